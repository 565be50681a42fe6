// Failures at the error boundary where Qt calls the core, in the window tests.
//
// The test runners make every failure a test failure (`FailOnCoreFailure`), so that an
// exception out of a hook is never passed over. A test that expects failures records them for
// its scope with `CoreFailures`.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "windows/core_call.h"

namespace veltrano::test {

inline void FailOnCoreFailure() {
  SetCoreFailureNotice([](const std::string& action, const std::string& what) {
    ADD_FAILURE() << "unexpected failure at the core boundary: " << action << ": " << what;
  });
}

class CoreFailures {
 public:
  struct Failure {
    std::string action, what;
    friend bool operator==(const Failure&, const Failure&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Failure& f) {
      return out << f.action << ": " << f.what;
    }
  };
  CoreFailures()
      : previous_(SetCoreFailureNotice([this](const std::string& action, const std::string& what) {
          failures.push_back({action, what});
        })) {}
  ~CoreFailures() { SetCoreFailureNotice(std::move(previous_)); }
  CoreFailures(const CoreFailures&) = delete;
  CoreFailures& operator=(const CoreFailures&) = delete;

  std::vector<Failure> failures;

 private:
  CoreFailureNotice previous_;
};

}  // namespace veltrano::test
