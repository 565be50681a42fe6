// The result block of the lowest-copper optimisation (and of the quick design with identical
// windings) read back from the sheet: the winding it describes and the figures it prints. The
// tests set it beside the winding window's boxes, beside a stored and reloaded design and beside
// a check of its winding.
#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/numbers.h"

namespace veltrano::test {

// The numbers of a coil list "跨 8槽 52匝;跨 6槽 40匝;": the turns after each "槽".
inline std::vector<int> CoilTurns(const std::string& list) {
  std::vector<int> turns;
  const std::string slot = "槽";
  for (std::size_t at = list.find(slot); at != std::string::npos; at = list.find(slot, at + 1))
    turns.push_back(static_cast<int>(ReadNumber(list.substr(at + slot.size()))));
  return turns;
}

// The number after `label` on the first line of `text` that holds it (within its print zone).
inline std::optional<double> NumberAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + label.size();
  const std::size_t end = text.find_first_of("\r\n", from);
  return ReadNumber(text.substr(from, std::min<std::size_t>(end - from, 14)));
}

// The lines of `text` (CR LF or LF line ends) that start with `start`, without their line ends.
inline std::vector<std::string> LinesStarting(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(start, 0) == 0) lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

// The first line of `text` that starts with `start`, "" when none does.
inline std::string LineStarting(const std::string& text, const std::string& start) {
  const std::vector<std::string> lines = LinesStarting(text, start);
  return lines.empty() ? std::string() : lines.front();
}

// What a result block prints: the wires (mm), the coil turns of each winding from the outermost
// coil, and the figures: effective and total main turns per pole, the resistances at 20 degC
// (ohm), the main and total copper (kg) and the turns ratio.
struct ResultBlock {
  double dm = 0.0;
  double da = 0.0;
  std::vector<int> main;
  std::vector<int> aux;
  double wm = 0.0;
  double nm = 0.0;
  double rm1At20 = 0.0;
  double gmcu = 0.0;
  double a = 0.0;
  double ra1At20 = 0.0;
  double gcu = 0.0;
};

// The block in zhu.tmp and fu.tmp: the main winding in zhu.tmp, the auxiliary one after it (the
// start-type form) or in fu.tmp (the capacitor-run form). Nothing when zhu.tmp holds no result
// (the no-result or the cancelled block) or a figure is missing.
inline std::optional<ResultBlock> ReadResultBlock(const std::string& zhu, const std::string& fu) {
  if (zhu.find("主绕组直径") == std::string::npos) return std::nullopt;
  const std::string sheet = zhu + "\n" + fu;
  const std::vector<std::string> lists = LinesStarting(sheet, "跨");
  const std::string turnsLine = LineStarting(zhu, "    每极计算有效匝数");
  const std::optional<double> values[] = {
      NumberAfter(zhu, "主绕组直径"),         NumberAfter(sheet, "付绕组直径da="),
      NumberAfter(turnsLine, "每极计算有效匝数"), NumberAfter(turnsLine, "每极总匝数"),
      NumberAfter(zhu, "20度时估算电阻Rm1="), NumberAfter(zhu, "主绕组铜线重量(Kg)Gmcu="),
      NumberAfter(sheet, "有效匝比a="),       NumberAfter(sheet, "付绕组电阻Ra1="),
      NumberAfter(sheet, "铜重Gcu=")};
  if (lists.size() < 2) return std::nullopt;
  for (const std::optional<double>& v : values)
    if (!v) return std::nullopt;
  ResultBlock b;
  b.dm = *values[0];
  b.da = *values[1];
  b.main = CoilTurns(lists[0]);
  b.aux = CoilTurns(lists[1]);
  b.wm = *values[2];
  b.nm = *values[3];
  b.rm1At20 = *values[4];
  b.gmcu = *values[5];
  b.a = *values[6];
  b.ra1At20 = *values[7];
  b.gcu = *values[8];
  return b;
}

}  // namespace veltrano::test
