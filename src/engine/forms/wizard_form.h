// The behaviour of the data-input wizard's form: load defaults, market presets, the rating,
// the slot-shape greying, the copy of D1, the focus proposals and the Enter keys that turn the
// page. The wizard window only mirrors the form and forwards keys, focus and clicks here.
#pragma once
#include <string>

#include "model/context.h"
#include "model/key_filter.h"

namespace veltrano {

// Installs the hooks of every option and box on a freshly made wizard form.
void InstallWizardBehaviour(DesignContext& ctx, DesignInput& in);

// The load defaults: China, class B, fan-cooled, YY, pear slots, "DR510-50"; then every open
// file is closed and data.tmp, zhu.tmp, fu.tmp, danxing.tmp and temtu are deleted (a
// danxing.tmp left behind would join the next motor's sheet).
void RunWizardLoadDefaults(DesignContext& ctx, DesignInput& in);

// The proposal a box makes when it receives the focus (D1x, D1y, L1, L2, the resistivities).
void WizardFocusIn(DesignContext& ctx, const std::string& control);

// What a typed character does in a wizard box: reaches the box or not, sends a Tab, turns the
// wizard to another page (-1: stays).
struct WizardKeyDecision {
  bool accept = false;
  bool sendTab = false;
  int turnToPage = -1;
  char32_t typed = 0;  // what reaches the box in place of the character (KeyDecision::typed)
};
WizardKeyDecision WizardKey(const DesignInput& in, const std::string& control, char32_t ch);

// "下一步(&N)" (`Next`): runs the input intake; whatever its outcome, no main winding is
// designed yet. The headless road presses the button, so that it runs what the window runs.
void WizardNext(DesignContext& ctx);

// "打开数据库(&O)" (`OpenDatabase`): hides the wizard and shows the data manager.
void OpenDatabaseClicked(DesignContext& ctx);

// The mechanical-loss estimate and the rated value that the rating hands to an existing
// winding form (nothing when the winding form does not exist).
void WriteRatingIntoWindingForm(DesignContext& ctx);

}  // namespace veltrano
