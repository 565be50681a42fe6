// Fixture of the numerical-core check: reaches a form header through another header.
#pragma once
#include <string>

#include "engine/run/run_helper.h"
