/*
 * Keeps the six tool forms as unique_ptr slots of ToolForms and maps each tool window to its slot.
 * Ensure creates a form on first use and passes it the holder. WithSlot switches on the window id
 * and hands the slot, typed for that form, to a generic callable, so one lambda serves all six
 * form types. ToolForm only looks, EnsureToolForm creates, and DiscardToolForm hands the form to
 * the host, leaving the slot null.
 */
#include "tools/core/tool_forms.h"

#include <stdexcept>

#include "tools/core/end_ring.h"
#include "tools/core/lamination.h"
#include "tools/core/skew.h"
#include "tools/core/slot_fill.h"
#include "tools/core/unbalance.h"
#include "tools/core/wire_size.h"

namespace veltrano {
namespace {

template <class F>
F& Ensure(ToolForms& tools, std::unique_ptr<F>& form) {
  // A slot holds a form only once something has asked for it; the new form receives the whole
  // holder, so it can reach the context and the other tools.
  if (!form) form = std::make_unique<F>(tools);
  return *form;
}

// Calls `f` with the holder's slot of the window's form; false for a window without one.
template <class Fn>
bool WithSlot(ToolForms& t, WindowId window, Fn&& f) {
  switch (window) {
    // Each case passes a unique_ptr of a different form type, so `f` must be generic, as the auto&
    // lambdas of the callers are.
    case WindowId::Sheet: f(t.sheet); return true;
    case WindowId::Duan: f(t.duan); return true;
    case WindowId::SK: f(t.sk); return true;
    case WindowId::Cao: f(t.cao); return true;
    case WindowId::Dm: f(t.dm); return true;
    case WindowId::PingHeng: f(t.pingHeng); return true;
    case WindowId::Frame:
    case WindowId::InData:
    case WindowId::You:
    // The other windows are listed rather than left to a default, so the switch names every
    // WindowId.
    case WindowId::Shuju: break;
  }
  return false;
}

}  // namespace

FieldSource SourceOf(const Form& form, Host& host, WindowId window) {
  // The three lambdas capture the form and the host by reference. A box or option the form lacks
  // reads as empty text or as not selected, and focusing it does nothing.
  return FieldSource{[&form](const std::string& box) { return form.Has(box) ? form.Text(box) : std::string(); },
                     [&form](const std::string& option) { return form.Has(option) && form.Checked(option); },
                     [&form, &host, window](const std::string& box) {
                       if (form.Has(box)) host.ShowPage(window, form.Get(box).page, box, true);
                     }};
}

ToolForms::ToolForms(DesignContext& context) : ctx(context) {}
ToolForms::~ToolForms() = default;

LaminationForm& EnsureLaminationForm(ToolForms& t) { return Ensure(t, t.sheet); }
EndRingForm& EnsureEndRingForm(ToolForms& t) { return Ensure(t, t.duan); }
SkewForm& EnsureSkewForm(ToolForms& t) { return Ensure(t, t.sk); }
SlotFillForm& EnsureSlotFillForm(ToolForms& t) { return Ensure(t, t.cao); }
WireSizeForm& EnsureWireSizeForm(ToolForms& t) { return Ensure(t, t.dm); }
UnbalanceForm& EnsureUnbalanceForm(ToolForms& t) { return Ensure(t, t.pingHeng); }

Form* ToolForm(ToolForms& t, WindowId window) {
  Form* form = nullptr;
  WithSlot(t, window, [&](auto& slot) { form = slot.get(); });
  return form;
}

Form& EnsureToolForm(ToolForms& t, WindowId window) {
  Form* form = nullptr;
  if (!WithSlot(t, window, [&](auto& slot) { form = &Ensure(t, slot); }))
    throw std::logic_error("no tool form for this window");
  return *form;
}

void DiscardToolForm(ToolForms& t, WindowId window) {
  WithSlot(t, window, [&](auto& slot) {
    // Moving the pointer out leaves the slot null, so the next Ensure builds a new form with its
    // defaults.
    if (slot) t.ctx.host.DisposeLater(std::move(slot));
  });
}

}  // namespace veltrano
