// The fuzz harness's own checks: the ends of its children (a leak among them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

// A child's end as the harness tells it, for a child that ends cleanly, leaks, crashes or ends
// with another status.
TEST(FuzzChildren, TellHowAChildEnded) {
  struct Case {
    const char* what;
    int (*body)();  // the child's work; its result is the status it exits with
    const char* kind;
  };
  const Case cases[] = {
      {"clean", [] { return 0; }, ""},
#if defined(__SANITIZE_ADDRESS__)
      {"leak",
       [] {
         for (int i = 0; i < 64; ++i) {
           volatile int* lost = new int[16];
           lost[0] = i;
         }
         return 0;
       },
       kLeak},
#endif
      {"abort", []() -> int { std::abort(); }, kCrash},
      {"exit status", [] { return 3; }, kExitStatus},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string err = (dir.path() / "err").string();
    int (*body)() = c.body;
    Child child = StartChild(60, err, [body]() -> std::string {
      const int status = body();
      if (status != 0) EndChild(status);
      return "done\n";
    });
    char buffer[256];
    while (read(child.out, buffer, sizeof buffer) > 0) {
    }
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
    EXPECT_STREQ(EndingFault(status, ReadWholeFile(err)), c.kind) << ReadWholeFile(err);
  }
}

}  // namespace
}  // namespace veltrano::test
