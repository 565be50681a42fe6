// How often the Qt host really gives the event loop a pass.
//
// A run asks for a pass before every model evaluation, every run of the magnetic circuit and
// every candidate of a search: hundreds of thousands of times in one optimisation. The host
// passes at most once per interval and must answer every other request at next to no cost, so
// the time is read from the coarse monotonic clock (a few nanoseconds; it moves in steps of the
// kernel tick, 1 to 4 ms) rather than the precise one (tens of nanoseconds on a virtual
// machine, more where the clock is not read in user space).
//
// The throttle lives in the host, not in the calculations: the core calls its yield at every
// point the design rules name, so that a scripted host sees every one of them.
#pragma once
#include <time.h>

#include <cstdint>

namespace veltrano {

class YieldThrottle {
 public:
  explicit constexpr YieldThrottle(int intervalMs) : intervalMs_(intervalMs) {}

  // True when the interval has gone by since the last pass, and before the first one.
  bool Due() const { return !passed_ || NowMs() - lastPassMs_ >= intervalMs_; }
  // Records a pass that has just ended.
  void Passed() {
    lastPassMs_ = NowMs();
    passed_ = true;
  }

 private:
  static std::int64_t NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
  }

  int intervalMs_;
  std::int64_t lastPassMs_ = 0;
  bool passed_ = false;
};

}  // namespace veltrano
