#include "engine/input/motor_start.h"

#include "engine/forms/forms.h"
#include "engine/input/geometry.h"

namespace veltrano {

void StartMotorAfresh(DesignContext& ctx) {
  ctx.state.ClearMotor();
  ctx.circuitMissing = false;
  ctx.checked = {};
  ctx.calcRun.stopMet = false;
  ctx.calcRun.circuitFailed = false;
  ctx.sheet.CloseAll();
  for (const char* block : {kDataFile, kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile})
    ctx.sheet.Delete(block);
}

void StartAcceptedMotor(DesignContext& ctx) {
  ctx.state.ClearResults();
  ClearOtherRotorShapes(ctx.state, EnsureDesignInput(ctx).rotorSlot());
}

}  // namespace veltrano
