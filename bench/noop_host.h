// The benchmarks' host: nothing in front of it, so that a benchmark measures only the calculation.
#pragma once
#include "model/silent_host.h"

namespace veltrano::bench {

using NoOpHost = SilentHost;

}  // namespace veltrano::bench
