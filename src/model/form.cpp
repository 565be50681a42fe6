/*
 * Form keeps its controls by name, in the order they were added, and groups option controls by
 * group name. Each setter changes a control's state and then calls Notify so observers see the
 * change. SetText, Select and SetChecked then run the control's hook. SetTextSilently, Deselect
 * and the cosmetic setters never run one. RunScope counts nested hook runs and calls onRunState
 * only when the outermost run starts and ends.
 */
#include "model/form.h"

#include <stdexcept>

namespace veltrano {

// The name is copied before `c` is moved into the map. A group's members are kept in the order
// they were added, which is the numbering SelectedIndex reports.
Control& Form::Add(Control c) {
  std::string name = c.name;
  if (controls_.count(name)) throw std::logic_error("control defined twice: " + name);
  if (!c.group.empty()) groups_[c.group].push_back(name);
  order_.push_back(name);
  return controls_[name] = std::move(c);
}

// Each option's value is its enum name: from kWindingTypes, "OptBL" gets value "SineB", so
// SelectValue(group, "SineB") selects "OptBL".
void Form::AddOptionGroup(const std::string& group, std::span<const EnumOption> options, int page) {
  for (const EnumOption& o : options) {
    Control c;
    c.name = std::string(o.option);
    c.kind = ControlKind::Option;
    c.page = page;
    c.caption = std::string(o.caption);
    c.group = group;
    c.value = std::string(o.name);
    Add(std::move(c));
  }
}

const Control& Form::Get(const std::string& name) const {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + name);
  return it->second;
}

void Form::OnChange(const std::string& name, Hook hook) {
  if (!Has(name)) throw std::out_of_range("hook for no control " + name);
  hooks_[name] = std::move(hook);
}

Control& Form::Mut(const std::string& name) {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + name);
  return it->second;
}

// Returns the first checked option in group order, or an empty string when none is checked.
std::string Form::Selected(const std::string& group) const {
  auto it = groups_.find(group);
  if (it == groups_.end()) throw std::out_of_range("no option group " + group);
  for (const std::string& o : it->second)
    if (Get(o).checked) return o;
  return {};
}

std::string Form::SelectedValue(const std::string& group) const {
  std::string o = Selected(group);
  return o.empty() ? std::string{} : Get(o).value;
}

// For a group built from one table, the index is the table position. For kMotorTypes with
// "OptYCmodle" checked, it returns 1; with none checked, it returns -1.
int Form::SelectedIndex(const std::string& group) const {
  auto it = groups_.find(group);
  if (it == groups_.end()) throw std::out_of_range("no option group " + group);
  for (std::size_t i = 0; i < it->second.size(); ++i)
    if (Get(it->second[i]).checked) return static_cast<int>(i);
  return -1;
}

// Only the step from depth 0 to 1 reports. A hook that sets another control runs nested and does
// not report a second time.
Form::RunScope::RunScope(Form& form) : form_(form) {
  if (form_.runDepth_++ == 0 && form_.onRunState) form_.onRunState();
}

// A behaviour that throws ends its run too. The form outlives its behaviours: a form discarded
// by one of them is freed only once control is back in the event loop (Host::DisposeLater).
Form::RunScope::~RunScope() {
  if (--form_.runDepth_ == 0 && form_.onRunState) form_.onRunState();
}

void Form::RunHook(const std::string& name) {
  auto it = hooks_.find(name);
  if (it != hooks_.end() && it->second) {
    Hook hook = it->second;  // a hook may replace itself while it runs
    // The scope keeps the depth raised until the hook returns or throws.
    RunScope run(*this);
    hook();
  }
}

void Form::SetText(const std::string& name, const std::string& text) {
  Mut(name).text = text;
  Notify(name);
  RunHook(name);
}

void Form::SetTextSilently(const std::string& name, const std::string& text) {
  Mut(name).text = text;
  Notify(name);
}

// The other checked options are cleared and notified before this one is checked. The hook runs
// even if this option was already checked.
void Form::Select(const std::string& option) {
  Control& c = Mut(option);
  if (c.kind != ControlKind::Option) throw std::logic_error(option + " is no option");
  for (const std::string& o : groups_[c.group]) {
    Control& other = Mut(o);
    if (other.checked && o != option) {
      other.checked = false;
      Notify(o);
    }
  }
  c.checked = true;
  Notify(option);
  RunHook(option);
}

// Unlike Select, this runs no hook, and it does nothing for an option that is already clear.
void Form::Deselect(const std::string& option) {
  Control& c = Mut(option);
  if (c.kind != ControlKind::Option) throw std::logic_error(option + " is no option");
  if (!c.checked) return;
  c.checked = false;
  Notify(option);
}

// Returns false for an unknown group or value rather than throwing, as Selected does.
bool Form::SelectValue(const std::string& group, const std::string& value) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return false;
  for (const std::string& o : it->second) {
    if (Get(o).value == value) {
      Select(o);
      return true;
    }
  }
  return false;
}

void Form::SetChecked(const std::string& name, bool checked) {
  Mut(name).checked = checked;
  Notify(name);
  RunHook(name);
}

// The empty name is notified, as SetBusyPointer does, for a change that belongs to no single
// control. The page hook then runs inside its own RunScope.
void Form::ChoosePage(int page) {
  page_ = page;
  Notify("");
  if (pageHook_) {
    Hook hook = pageHook_;
    RunScope run(*this);
    hook();
  }
}

void Form::SetEnabled(const std::string& name, bool on) {
  Mut(name).enabled = on;
  Notify(name);
}
void Form::SetShown(const std::string& name, bool on) {
  Mut(name).shown = on;
  Notify(name);
}
void Form::SetCaption(const std::string& name, const std::string& caption) {
  Mut(name).caption = caption;
  Notify(name);
}
void Form::SetUnit(const std::string& name, const std::string& unit) {
  Mut(name).unit = unit;
  Notify(name);
}
void Form::SetToolTip(const std::string& name, const std::string& tip) {
  Mut(name).toolTip = tip;
  Notify(name);
}
void Form::SetBackColour(const std::string& name, std::uint32_t colour) {
  Mut(name).backColour = colour;
  Notify(name);
}
// Both progress setters notify under kProgressUpdate rather than a control name.
void Form::SetProgress(int value) {
  progress_ = value;
  Notify(kProgressUpdate);
}
void Form::SetProgressMax(int value) {
  progressMax_ = value;
  Notify(kProgressUpdate);
}
void Form::SetBusyPointer(bool on) {
  busyPointer_ = on;
  Notify("");
}
void Form::SetEscPresses(const std::string& name, bool on) {
  Mut(name).escPresses = on;
  Notify(name);
}

}  // namespace veltrano
