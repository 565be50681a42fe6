#include "engine/input/motor_start.h"

#include "engine/forms/forms.h"
#include "engine/input/geometry.h"

namespace veltrano {

void StartAcceptedMotor(DesignContext& ctx) {
  ctx.state.ClearResults();
  ClearOtherRotorShapes(ctx.state, EnsureDesignInput(ctx).rotorSlot());
  for (const char* block : {kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile})
    ctx.sheet.Delete(block);
}

}  // namespace veltrano
