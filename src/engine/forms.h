// Creating the two input forms on demand.
//
// A window that "does not exist" is a form that has not been created. Reading or writing a box
// of such a window creates it with its defaults first; these functions are that creation.
#pragma once
#include "model/context.h"

namespace veltrano {

// The wizard's form, created (with its load effects) when it does not exist yet.
DesignInput& EnsureDesignInput(DesignContext& ctx);
// The winding window's form, created (with its defaults) when it does not exist yet.
WindingInput& EnsureWindingInput(DesignContext& ctx);

// Discards a form; the next Ensure... re-creates it with its defaults.
inline void DiscardWindingInput(DesignContext& ctx) { ctx.winding.reset(); }
inline void DiscardDesignInput(DesignContext& ctx) { ctx.input.reset(); }

}  // namespace veltrano
