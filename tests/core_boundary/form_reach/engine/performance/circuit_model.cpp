// Fixture of the numerical-core check: includes a form header directly.
#include "model/context.h"
#include "model/winding_input.h"
