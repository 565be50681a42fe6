// A headless form: the state of every control of one window, and the change behaviour that
// runs whenever the program or the user writes into a control.
//
// Every write goes through the form: SetText, Select, SetChecked, ChoosePage. Each runs the
// control's hook at once, also when the value does not change, exactly as a typed change or a
// click would. The window that shows the form mirrors it: it forwards the user's keystrokes and
// clicks to these calls and redraws a control when `onUpdate` names it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/numbers.h"

namespace veltrano {

enum class ControlKind { TextBox, Option, CheckBox, ComboBox, Label, Button, Frame, ProgressBar };
enum class KeyFilter { None, Decimal, Integer };

inline constexpr std::uint32_t kDefaultColour = 0xFFFFFFFFu;  // the control's own colour
inline constexpr std::uint32_t kSkyBlue = 0x80FFFFu;           // 0xRRGGBB of the blue boxes
inline constexpr std::uint32_t kCyan = 0x00FFFFu;
inline constexpr std::uint32_t kButtonFace = 0xFFFFFFFEu;     // the system's button-face colour

// What `Form::onUpdate` receives after a change of the progress value: no control has this name.
inline const std::string kProgressUpdate = "<progress>";

struct Control {
  std::string name;
  ControlKind kind = ControlKind::TextBox;
  int page = -1;           // tab page that holds it; -1 outside the tabs
  std::string text;        // box text, or the selected item of a combo box
  std::string caption;     // caption of a label, button, option, check box or frame
  std::string unit;        // unit label shown after a box
  std::string group;       // option group of an option button
  std::string value;       // an option's value name ("YY", "Pear", ...)
  bool checked = false;    // option selected / box checked
  bool enabled = true;
  bool escPresses = false;  // the Esc key presses this button
  bool shown = true;
  std::string toolTip;
  std::uint32_t backColour = kDefaultColour;
  KeyFilter filter = KeyFilter::None;
  bool integer = false;    // read with rounding to a 16-bit integer
  std::vector<std::string> items;  // combo box list
};

// A box that holds a count or a whole number: read as a 16-bit integer, or typed through the
// integer key filter.
inline bool WholeNumberBox(const Control& c) {
  return c.integer || c.filter == KeyFilter::Integer;
}

class Form {
 public:
  virtual ~Form() = default;

  // --- building (the form's definition) ---
  Control& Add(Control c);
  // Adds one option button per enumeration entry to `group`.
  void AddOptionGroup(const std::string& group, std::span<const EnumOption> options, int page);

  bool Has(const std::string& name) const { return controls_.count(name) != 0; }
  const Control& Get(const std::string& name) const;
  const std::vector<std::string>& Order() const { return order_; }

  // --- hooks and observers ---
  using Hook = std::function<void()>;
  // The change behaviour of a box, the click behaviour of an option, check box or button.
  // Throws std::out_of_range when the form has no control of that name: a hook stored under a
  // mistyped name would never run.
  void OnChange(const std::string& name, Hook hook);
  void OnPageChange(Hook hook) { pageHook_ = std::move(hook); }
  // Called with the control's name after every change of its state ("" for the page and the
  // pointer, kProgressUpdate for the progress value alone).
  std::function<void(const std::string&)> onUpdate;
  // Called when a behaviour starts while none runs, and when the outermost one has returned
  // (see Running).
  std::function<void()> onRunState;

  // --- values ---
  const std::string& Text(const std::string& name) const { return Get(name).text; }
  // The number of the box (ReadBox): 0 for an empty box and for a text that is no number.
  Double Number(const std::string& name) const { return ReadBoxNumber(Text(name)); }
  // The box read as a whole-number field (ReadInteger): 0 when empty; nullopt for a text that is
  // no whole number or one outside 16 bits.
  std::optional<Integer> IntegerValue(const std::string& name) const { return ReadInteger(Text(name)); }
  // What the box holds by the one reading of every box, a whole-number box (WholeNumberBox) taking
  // a whole number only.
  BoxReading Reading(const std::string& name) const {
    const Control& c = Get(name);
    return ReadBox(c.text, WholeNumberBox(c));
  }
  bool Checked(const std::string& name) const { return Get(name).checked; }
  // The selected option of a group ("" when none is selected).
  std::string Selected(const std::string& group) const;
  // The value name of the selected option ("" when none).
  std::string SelectedValue(const std::string& group) const;
  // Index of the selected option in its group's order, -1 when none.
  int SelectedIndex(const std::string& group) const;

  // --- writes that run the control's behaviour ---
  void SetText(const std::string& name, const std::string& text);
  // Selects an option (deselecting the others of its group) and runs its click behaviour.
  void Select(const std::string& option);
  // Sets an option off without running any behaviour (only a selection runs the option's click);
  // its group may then have none selected.
  void Deselect(const std::string& option);
  // Selects the option whose value name is `value` in `group`; false when there is none.
  bool SelectValue(const std::string& group, const std::string& value);
  void SetChecked(const std::string& name, bool checked);
  // A click on a button.
  void Click(const std::string& name) { RunHook(name); }
  int CurrentPage() const { return page_; }
  void ChoosePage(int page);

  // --- per-control state, no behaviour ---
  void SetEnabled(const std::string& name, bool on);
  void SetShown(const std::string& name, bool on);
  void SetCaption(const std::string& name, const std::string& caption);
  void SetUnit(const std::string& name, const std::string& unit);
  void SetToolTip(const std::string& name, const std::string& tip);
  void SetBackColour(const std::string& name, std::uint32_t colour);
  // Writes the text without running the behaviour: for the window echoing a keystroke that
  // the form has already seen, and for the intake's own bookkeeping where no box changes.
  void SetTextSilently(const std::string& name, const std::string& text);

  // The run's progress value; a change is announced as kProgressUpdate, so that a window
  // redraws its progress bar and nothing else.
  int Progress() const { return progress_; }
  void SetProgress(int value);
  // The value of a full bar (announced like the value).
  int ProgressMax() const { return progressMax_; }
  void SetProgressMax(int value);

  // The hourglass pointer over the window while a run that disabled it lasts.
  bool BusyPointer() const { return busyPointer_; }
  void SetBusyPointer(bool on);
  void SetEscPresses(const std::string& name, bool on);

  // --- the run lock ---
  // True while a behaviour of the form runs (a hook or the page rules, however deeply nested).
  // A behaviour may run a long calculation that gives the event loop its turns; during those
  // the user must start nothing else, turn no page and change no box, since the page is the
  // run mode and the boxes are its inputs. The program's own writes during the run go on as
  // always; a window asks UserMayAct before it hands the user's action to the form.
  bool Running() const { return runDepth_ > 0; }
  // Whether the user's action on `name` may reach the form now: always while nothing runs;
  // during a run only on the control that Esc presses (the run's cancel).
  bool UserMayAct(const std::string& name) const {
    return runDepth_ == 0 || (Has(name) && Get(name).escPresses);
  }

 private:
  // Counts a behaviour as running for its lifetime; the first and the last call onRunState.
  class RunScope {
   public:
    explicit RunScope(Form& form);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    Form& form_;
  };

  Control& Mut(const std::string& name);
  void RunHook(const std::string& name);
  void Notify(const std::string& name) {
    if (onUpdate) onUpdate(name);
  }

  std::map<std::string, Control> controls_;
  std::vector<std::string> order_;
  std::map<std::string, std::vector<std::string>> groups_;
  std::map<std::string, Hook> hooks_;
  Hook pageHook_;
  int page_ = 0;
  int progress_ = 0;
  int progressMax_ = 100;
  bool busyPointer_ = false;
  int runDepth_ = 0;
};

}  // namespace veltrano
