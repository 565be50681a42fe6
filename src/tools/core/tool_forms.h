// The forms of the six tool windows, and where the end-ring tool reads its sources.
//
// A tool window that does not exist is a null form; showing the window, or another tool reading
// its boxes, creates the form with its defaults. Closing a tool window discards its form, so the
// next showing starts from the defaults again. A discarded form goes to the host, which frees it
// once no handler can be using it any more (a tool may close its own window from one of its
// buttons).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "model/context.h"

namespace veltrano {

class LaminationForm;
class EndRingForm;
class SkewForm;
class SlotFillForm;
class WireSizeForm;
class UnbalanceForm;

// A window's boxes and options as another window reads them, by control name: the text of a
// box and whether an option is selected.
struct FieldSource {
  std::function<std::string(const std::string& box)> text;
  std::function<bool(const std::string& option)> selected;
  // Puts the focus into a box of the source, on its page, in its window (none: nothing).
  std::function<void(const std::string& box)> focus = {};
};
// A form read as a source (it must outlive the source's use), shown in `window`.
FieldSource SourceOf(const Form& form, Host& host, WindowId window);

struct ToolForms {
  explicit ToolForms(DesignContext& context);
  ~ToolForms();
  ToolForms(const ToolForms&) = delete;
  ToolForms& operator=(const ToolForms&) = delete;

  DesignContext& ctx;
  std::unique_ptr<LaminationForm> sheet;     // FrmSheet, lamination slot sizing
  std::unique_ptr<EndRingForm> duan;         // FrmDuan, end-ring sizing
  std::unique_ptr<SkewForm> sk;              // FrmSK, skew width and harmonics
  std::unique_ptr<SlotFillForm> cao;         // FrmCao, slot fill
  std::unique_ptr<WireSizeForm> dm;          // FrmDm, wire-size conversion
  std::unique_ptr<UnbalanceForm> pingHeng;   // FrmPingHeng, permitted residual unbalance

  // The data manager's current record, for the end-ring tool (creating the data manager when
  // it does not exist). Unset, the record reads as empty boxes and no selected option.
  std::function<FieldSource()> currentRecord;
};

// Each tool's form, created with its defaults when it does not exist yet.
LaminationForm& EnsureLaminationForm(ToolForms& tools);
EndRingForm& EnsureEndRingForm(ToolForms& tools);
SkewForm& EnsureSkewForm(ToolForms& tools);
SlotFillForm& EnsureSlotFillForm(ToolForms& tools);
WireSizeForm& EnsureWireSizeForm(ToolForms& tools);
UnbalanceForm& EnsureUnbalanceForm(ToolForms& tools);

// The same by window: the form when it exists (else null), the form created when absent, and
// discarding it (nothing when absent). Windows other than the six tools have no tool form.
Form* ToolForm(ToolForms& tools, WindowId window);
Form& EnsureToolForm(ToolForms& tools, WindowId window);
void DiscardToolForm(ToolForms& tools, WindowId window);

}  // namespace veltrano
