#include "model/print.h"

#include "model/numbers.h"

namespace veltrano {

int TextColumns(std::string_view s) {
  int cols = 0;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    cols += c < 0x80 ? 1 : 2;
    i += len;
  }
  return cols;
}

PrintedStatement LayOutStatement(int& column, std::initializer_list<PrintItem> items) {
  PrintedStatement out;
  bool lastWasSeparator = false;
  auto put = [&](const std::string& t) {
    out.text += t;
    column += TextColumns(t);
    lastWasSeparator = false;
  };
  for (const PrintItem& item : items) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            put(v);
          } else if constexpr (std::is_same_v<T, SemiSep>) {
            lastWasSeparator = true;
          } else if constexpr (std::is_same_v<T, CommaSep>) {
            int next = (column / kPrintZoneWidth + 1) * kPrintZoneWidth;
            out.text.append(static_cast<std::size_t>(next - column), ' ');
            column = next;
            lastWasSeparator = true;
          } else {
            put(PrintForm(v));
          }
        },
        item);
  }
  out.endsLine = !lastWasSeparator;
  if (out.endsLine) column = 0;
  return out;
}

}  // namespace veltrano
