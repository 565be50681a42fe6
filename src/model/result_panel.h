// A result panel of the winding window: a display list of printed lines.
//
// The engine prints result lines into it with the same statements as the block files; a writer
// clears it first or appends below. The window draws the lines (the panel does not scroll;
// lines below its bottom edge are kept but not visible).
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "model/print.h"

namespace veltrano {

class ResultPanel {
 public:
  void Clear();
  void Print(std::initializer_list<PrintItem> items);
  // Replaces every line by `lines`, each a whole line of text (as Clear and one Print of each
  // would), reusing the panel's storage: a search redraws its progress lines for every candidate
  // without allocating once the lines have been shown.
  void ShowLines(std::span<const char* const> lines);

  // Every line, the last one possibly still open (without its line end).
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines joined with "\n" (a finished last line gets its "\n").
  std::string Text() const;

  // Called after every change, so that a window can redraw.
  std::function<void()> onChange;

 private:
  std::vector<std::string> lines_;
  bool lineOpen_ = false;
  int column_ = 0;
};

}  // namespace veltrano
