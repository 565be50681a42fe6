// Print statements: the line layout shared by the calculation-sheet block files and the result
// panels.
//
// A statement is a list of items: texts, numbers (written in the print form of their type) and
// the two separators. After an item, `Semi` lets the next item follow directly and `Comma` moves
// it to the next 14-column print zone. A statement whose last item is a separator leaves the
// line open for the next statement; otherwise it ends the line. A statement with no items
// writes only a line end.
//
// Columns: a character counts as many columns as it takes bytes in GBK, the code page the
// sheet's layout was made for: 1 for ASCII, 2 for every other character (Chinese text, "φ",
// "η", "，", also one that GBK does not hold, such as "²"). The same rule lays out files and
// panels, so a panel line and its file line pad alike.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "model/types.h"

namespace veltrano {

struct SemiSep {};
struct CommaSep {};
inline constexpr SemiSep Semi{};
inline constexpr CommaSep Comma{};

using PrintItem = std::variant<std::string, Integer, Single, Double, SemiSep, CommaSep>;

inline constexpr int kPrintZoneWidth = 14;

// Columns a UTF-8 text takes by the rule above.
int TextColumns(std::string_view utf8);

// Lays out one statement starting at `column` (0-based, of the open line). Returns the UTF-8
// text to append (line ends not included) and whether the statement ends the line; `column` is
// left at the position after the text (0 when the line ended).
struct PrintedStatement {
  std::string text;
  bool endsLine = true;
};
PrintedStatement LayOutStatement(int& column, std::initializer_list<PrintItem> items);

}  // namespace veltrano
