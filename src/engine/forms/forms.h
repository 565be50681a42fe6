// Creating the two input forms on demand.
//
// A window that "does not exist" is a form that has not been created. Reading or writing a box
// of such a window creates it with its defaults first; these functions are that creation.
#pragma once
#include "model/context.h"
#include "model/design_input.h"
#include "model/winding_input.h"

namespace veltrano {

// The wizard's form, created (with its load effects) when it does not exist yet.
DesignInput& EnsureDesignInput(DesignContext& ctx);
// The winding window's form, created (with its defaults) when it does not exist yet. The two
// result panels belong to that window: a new form starts with both empty (lines, drawing and
// picture), so no result of an earlier form is taken for one of the new input. The
// creation is made once: its defaults give the event loop a pass, in which the user may discard
// the new form again (another motor type); the form returned then lives on until the event loop
// is back (the host disposes of it), and the caller finds `ctx.winding` gone after its next
// yield, as after any yield.
WindingInput& EnsureWindingInput(DesignContext& ctx);

// Both forms, each created when absent, in the one safe order: the wizard's first (its load
// defaults select a motor type, which discards the winding form), then the winding window's
// (whose defaults read the wizard). Fetched the other way round, creating the wizard would
// discard the winding form just made.
struct DesignForms {
  DesignInput& input;
  WindingInput& winding;
};
DesignForms EnsureDesignForms(DesignContext& ctx);

// Discards a form; the next Ensure... re-creates it with its defaults. The old form is handed
// to the host, which frees it once no handler can be using it any more; a calculation still
// holding it reads a form that no window shows. The winding window's result panels go with
// it: their lines, drawing and picture are erased, so that a new window starts blank.
inline void DiscardWindingInput(DesignContext& ctx) {
  if (!ctx.winding) return;
  ctx.host.DisposeLater(std::move(ctx.winding));
  ctx.mainPanel.ClearAll();
  ctx.auxPanel.ClearAll();
}
inline void DiscardDesignInput(DesignContext& ctx) {
  if (ctx.input) ctx.host.DisposeLater(std::move(ctx.input));
}

}  // namespace veltrano
