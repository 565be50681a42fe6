// The numeric key filters, driven as a box's key handler drives them, and the edits (a paste, an
// input method's text) filtered as typed characters.
#include <gtest/gtest.h>

#include <string>

#include "model/gb18030.h"
#include "model/key_filter.h"

namespace veltrano {
namespace {

// Types `keys` into a box holding `text` through `filter`; returns the text and the Tabs sent.
template <class Filter>
std::pair<std::string, int> Type(Filter filter, std::string text, std::u32string keys) {
  int tabs = 0;
  for (char32_t k : keys) {
    KeyDecision d = filter(text, k);
    if (d.sendTab) ++tabs;
    if (!d.accept) continue;
    if (k == kKeyBackspace) {
      if (!text.empty()) text.pop_back();
    } else {
      AppendUtf8(text, d.typed ? d.typed : k);
    }
  }
  return {text, tabs};
}

TEST(KeyFilters, WhatReachesTheBox) {
  struct Case {
    bool decimal;
    std::string start;
    std::u32string keys;
    std::string text;
    int tabs;
  } cases[] = {
      {true, "", U"12.5.", "12.5", 0},   // the second point is dropped
      {true, "", U"-0.03", "0.03", 0},   // no sign can be typed
      {true, "", U"1e5 x+", "15", 0},    // letters, blanks and signs are dropped
      // the separators a designer types reach the box as its one point
      {true, "", U"6,5", "6.5", 0},      {true, "", U"0\uFF0C82", "0.82", 0},
      {true, "", U"6\u30025", "6.5", 0}, {true, "", U"6\uFF0E5", "6.5", 0},
      {true, "", U"1,2.3\u3002", "1.23", 0},  // a second one, of any kind, is dropped
      {true, "2,5", U".", "2,5", 0},    // a stored text's separator is its point
      // full-width digits reach it as the digits they are
      {true, "", U"\uFF11\uFF15.\uFF15", "15.5", 0},
      {false, "", U"\uFF12\uFF14", "24", 0},
      {false, "", U"2,4\u3002", "24", 0},  // an integer box takes no separator
      {true, "12.5", U"\b\b.", "12.", 0},
      {true, "", U"\r", "", 0},          // Enter in an empty box does nothing
      {true, "0", U"\r", "0", 0},        // nor in a box reading 0
      {true, "abc", U"\r", "abc", 0},
      {true, "220", U"\r", "220", 1},    // Enter moves on, never reaches the box
      {false, "", U"24.", "24", 0},      // an integer box drops the point
      {false, "24", U"\b", "2", 0},
      {false, "24", U"\r", "24", 1},
      {true, "\xEF", U"\t", "\xEF", 0},  // control characters are dropped
  };
  for (const Case& c : cases) {
    auto [text, tabs] = c.decimal ? Type(FilterDecimalKey, c.start, c.keys)
                                  : Type(FilterIntegerKey, c.start, c.keys);
    EXPECT_EQ(text, c.text) << c.start;
    EXPECT_EQ(tabs, c.tabs) << c.start;
  }
}

// An edit filtered as if its characters were typed at its place: what it put in is filtered, what
// it removed and the rest stay.
TEST(KeyFilters, PastedAndComposedTextIsFilteredAsTyped) {
  struct Case {
    bool decimal;
    const char* before;
    const char* after;  // the box's text after the edit, unfiltered
    const char* text;
    std::size_t cursor;
  } cases[] = {
      {true, "", "6,5", "6.5", 3},               // a pasted decimal comma
      {true, "", "１２，５", "12.5", 4},          // an input method's full-width number
      {true, "12", "12。5", "12.5", 4},           // its full stop
      {true, "", "-1e5 abc", "15", 2},           // what a key would drop
      {true, "1.5", "1.5,3", "1.53", 4},         // one point per box
      {true, "10", "1,50", "1.50", 3},           // pasted in the middle
      {true, "12.5", "1x", "1", 1},              // replacing a selection
      {true, "12.5", "12", "12", 2},             // an edit that only removes
      {false, "", "２4.5", "245", 3},            // an integer box: digits only
      {true, "", "2\r\n", "2", 1},               // a line end moves nothing
  };
  for (const Case& c : cases) {
    std::size_t cursor = 0;
    const std::string text = FilterInsertedText(c.decimal ? FilterDecimalKey : FilterIntegerKey,
                                                c.before, c.after, &cursor);
    EXPECT_EQ(text, c.text) << c.before << " -> " << c.after;
    EXPECT_EQ(cursor, c.cursor) << c.before << " -> " << c.after;
  }
}

}  // namespace
}  // namespace veltrano
