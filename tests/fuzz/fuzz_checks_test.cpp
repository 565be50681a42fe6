// The fuzz harness's own checks: its strict reading of printed figures and of typed boxes, and
// the ends of its children (a leak among them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "child_process.h"
#include "figure_reader.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

TEST(FuzzFigureReader, ReadsOnlyPlainFigures) {
  struct Case {
    const char* text;
    std::optional<double> value;
    double lastDigit;
  };
  const Case cases[] = {
      {"7.32", 7.32, 0.01},      {" .025 ", 0.025, 0.001}, {"-.5", -0.5, 0.1},
      {"1E+07", 1e7, 1e7},       {"2.17", 2.17, 0.01},     {"+3", 3.0, 1.0},
      {"250", 250.0, 1.0},       {"1e-30", 1e-30, 1e-30},
      // what the program printed as typed, or for a value it did not hold
      {"2,5", std::nullopt, 0},  {"inf", std::nullopt, 0}, {"-inf", std::nullopt, 0},
      {"NaN", std::nullopt, 0},  {"0x1", std::nullopt, 0}, {"6 90", std::nullopt, 0},
      {"690abc", std::nullopt, 0}, {"", std::nullopt, 0},  {"６", std::nullopt, 0},
      {"6。5", std::nullopt, 0}, {".", std::nullopt, 0},   {"1e", std::nullopt, 0},
      {"1e309", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<figures::Figure> f = figures::ReadFigure(c.text);
    ASSERT_EQ(f.has_value(), c.value.has_value());
    if (!f) continue;
    EXPECT_DOUBLE_EQ(f->value, *c.value);
    EXPECT_DOUBLE_EQ(f->lastDigit, c.lastDigit);
  }
}

TEST(FuzzFigureReader, ReadsTypedTextAsTheDesignerMeantIt) {
  using K = figures::Typed;
  struct Case {
    const char* text;
    K::Kind kind;
    double value;
  };
  const Case cases[] = {
      {"6.5", K::Number, 6.5},      {"6,5", K::Number, 6.5},     {"6，5", K::Number, 6.5},
      {"6。5", K::Number, 6.5},     {"6．5", K::Number, 6.5},    {"６.５", K::Number, 6.5},
      {"６９０", K::Number, 690},   {" 2.4e1 ", K::Number, 24},  {"-1", K::Number, -1},
      {"", K::Empty, 0},            {" \t", K::Empty, 0},        {" 6 90 ", K::NotANumber, 0},
      {"690abc", K::NotANumber, 0}, {"NaN", K::NotANumber, 0},   {"inf", K::NotANumber, 0},
      {"-inf", K::NotANumber, 0},   {"0x1", K::NotANumber, 0},   {"1,5,0", K::NotANumber, 0},
      {"1 2", K::NotANumber, 0},    {"1e309", K::TooLarge, 0},   {"abc", K::NotANumber, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const figures::Typed t = figures::ReadTyped(c.text);
    EXPECT_EQ(t.kind, c.kind);
    if (c.kind == K::Number) {
      EXPECT_DOUBLE_EQ(t.value, c.value);
    }
  }
}

TEST(FuzzFigureReader, FindsNanAndInfWhereverPrinted) {
  const std::pair<const char*, bool> cases[] = {
      {"    最高槽满率小于-inf%    最高电流密度小于8A/mm", true},
      {"    机械损耗及风耗NaNW    额定输出功率250W", true},
      {"    机械损耗及风耗infW", true},
      {"Infinity", true},
      {"   效率Eff= 85.3 %    电流密度Jm= 6.2 ", false},
      {"     单相电容运转电机 YY7114 设计计算单", false},
      {"    20度时估算电阻Rm1= 25.3     主绕组铜线重量(Kg)Gmcu= .312 ", false},
  };
  for (const auto& [line, holds] : cases) EXPECT_EQ(figures::HoldsNanOrInf(line), holds) << line;
}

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
