#include "engine/forms/forms.h"

#include "engine/forms/winding_defaults.h"
#include "engine/forms/winding_form.h"
#include "engine/forms/wizard_form.h"

namespace veltrano {

DesignInput& EnsureDesignInput(DesignContext& ctx) {
  if (!ctx.input) {
    ctx.input = std::make_unique<DesignInput>();
    InstallWizardBehaviour(ctx, *ctx.input);
    RunWizardLoadDefaults(ctx, *ctx.input);
  }
  return *ctx.input;
}

namespace {

// The winding window's creation: empty result panels, its behaviours, then its defaults from
// the wizard's input as it stands, the creation's own switch (identical windings for YY and YL
// only), then the rating and the mechanical-loss estimate of the wizard's rating field.
WindingInput& CreateWindingInput(DesignContext& ctx) {
  EnsureDesignInput(ctx);  // the defaults read the wizard
  // The panels are the window's: a new window shows none of the results of the one before.
  ctx.mainPanel.ClearAll();
  ctx.auxPanel.ClearAll();
  ctx.winding = std::make_unique<WindingInput>();
  WindingInput& created = *ctx.winding;
  InstallWindingBehaviours(ctx, created);
  SetDesignDefaults(ctx);
  // the defaults give the event loop a pass (capacitor model), in which the window may go
  if (ctx.winding.get() != &created) return created;
  SwitchControls(ctx, ControlEvent::Created);
  WriteRatingIntoWindingForm(ctx);
  return created;
}

}  // namespace

WindingInput& EnsureWindingInput(DesignContext& ctx) {
  return ctx.winding ? *ctx.winding : CreateWindingInput(ctx);
}

DesignForms EnsureDesignForms(DesignContext& ctx) {
  DesignInput& input = EnsureDesignInput(ctx);
  return {input, EnsureWindingInput(ctx)};
}

}  // namespace veltrano
