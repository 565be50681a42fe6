#include "engine/forms.h"

namespace veltrano {

DesignInput& EnsureDesignInput(DesignContext& ctx) {
  if (!ctx.input) ctx.input = std::make_unique<DesignInput>();
  return *ctx.input;
}

WindingInput& EnsureWindingInput(DesignContext& ctx) {
  if (!ctx.winding) ctx.winding = std::make_unique<WindingInput>();
  return *ctx.winding;
}

}  // namespace veltrano
