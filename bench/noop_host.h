// The benchmarks' host: nothing in front of it, so that a benchmark measures only the calculation.
#pragma once
#include "model/silent_host.h"

namespace veltrano::bench {

using NoOpHost = SilentHost;

// The host that also counts the event-loop passes a run asks for.
class CountingHost : public NoOpHost {
 public:
  void Yield() override { ++yields; }
  long yields = 0;
};

}  // namespace veltrano::bench
