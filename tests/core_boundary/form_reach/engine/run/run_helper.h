// Fixture of the numerical-core check: a helper outside the core that includes a form header.
#pragma once
#include "engine/forms/forms.h"
