// The numeric key filters, driven as a box's key handler drives them.
#include <gtest/gtest.h>

#include <string>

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
      text.push_back(static_cast<char>(k));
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
      {true, "", U"1e5 x,", "15", 0},    // letters, blanks and commas are dropped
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

}  // namespace
}  // namespace veltrano
