/*
 * Asks for a number through UserDialogs until the answer can be taken. AskReading repeats the
 * input box while the text reads as NotANumber. AskNumber builds on it and also refuses values
 * outside the range, and, for single precision, values beyond FLT_MAX. Each refusal shows a
 * warning box and puts the refused text back as the next default, so the designer edits the answer
 * rather than retyping it.
 */
#include "model/number_prompt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace veltrano {
namespace {

// A refused answer: the box, then the question again with the answer as its default.
void RefuseAnswer(UserDialogs& dialogs, const NumberPrompt& p, const std::string& message,
                  const std::string& answer, std::string& proposal) {
  dialogs.Message(message, p.refusalTitle, MsgIcon::Exclamation, MsgButtons::Ok);
  proposal = answer;
}

}  // namespace

PromptAnswer AskReading(UserDialogs& dialogs, const NumberPrompt& p, std::string proposal) {
  for (;;) {
    PromptAnswer a;
    a.text = dialogs.InputBox(p.prompt, p.title, proposal, p.xTwips, p.yTwips);
    a.reading = ReadBox(a.text, p.whole);
    if (a.reading.kind != BoxText::NotANumber) return a;
    RefuseAnswer(dialogs, p, NotANumberMessage(p.name, a.text, p.whole), a.text, proposal);
  }
}

std::optional<double> AskNumber(UserDialogs& dialogs, const NumberPrompt& p, std::string proposal) {
  for (;;) {
    const PromptAnswer a = AskReading(dialogs, p, proposal);
    const BoxReading& r = a.reading;
    // Cancel, Esc or a blank answer returns no value and shows no refusal.
    if (r.kind == BoxText::Empty) return std::nullopt;
    // Only a number is converted: with CInt, 2.5 becomes 2 before the range check. A TooLarge
    // reading is not a number, so it is refused as out of range.
    const double value = r.IsNumber() && p.taken ? p.taken(r.value) : r.value;
    const std::string& answer = a.text;
    if (!r.IsNumber() || !p.range.Holds(value)) {
      RefuseAnswer(dialogs, p, OutOfRangeMessage(p.name, p.range, answer), answer, proposal);
    } else if (p.single && !(std::fabs(value) <= FLT_MAX)) {
      // The refusal names the range narrowed to what a single holds; a high bound of 1e300 is
      // shown as FLT_MAX.
      ValueRange held = p.range;
      held.low = std::max(held.low, double(-FLT_MAX));
      held.high = std::min(held.high, double(FLT_MAX));
      RefuseAnswer(dialogs, p, OutOfRangeMessage(p.name, held, answer), answer, proposal);
    } else {
      return value;
    }
  }
}

}  // namespace veltrano
