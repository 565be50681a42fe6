// A question whose answer is a number (an input box): its answer is read as every box is read
// (ReadBox), and asked for again until the designer gives one that can be taken, or none.
#pragma once
#include <optional>
#include <string>

#include "model/host.h"
#include "model/numbers.h"
#include "model/value_ranges.h"

namespace veltrano {

struct NumberPrompt {
  std::string prompt;
  std::string title;         // of the input box
  std::string refusalTitle;  // of the boxes that refuse an answer ("": the program's title)
  std::string name;          // the quantity, as the refusals name it
  ValueRange range;          // the answers taken (AskNumber)
  int xTwips = 0;            // where the input box stands on the screen
  int yTwips = 0;
  bool whole = false;        // a count: a whole number only (ReadBox)
  // The value a number answer is taken as, before its range is checked (a flux density in whole
  // gauss: CInt); none: as read.
  double (*taken)(double) = nullptr;
  // The value is held in single precision: a larger one is refused with the range it can have.
  bool single = false;
};

// The last answer to a question and its reading.
struct PromptAnswer {
  std::string text;
  BoxReading reading;  // Empty for Cancel, Esc or nothing typed
};

// Asks `p` with `proposal` as the default text until the answer is a number, too large a one or
// nothing: a text that is no number ("<name>应为一个数，现在为<answer>，请重新输入", or for a count
// "应为一个整数") is refused in a warning box and asked for again with the answer as its default.
PromptAnswer AskReading(UserDialogs& dialogs, const NumberPrompt& p, std::string proposal);

// The same, also refusing a number outside `p.range` (and, with `p.single`, one a single
// cannot hold) with the range and the answer, and asking again. std::nullopt for no answer,
// which keeps the meaning the question gives to no answer; otherwise the value taken.
std::optional<double> AskNumber(UserDialogs& dialogs, const NumberPrompt& p, std::string proposal);

}  // namespace veltrano
