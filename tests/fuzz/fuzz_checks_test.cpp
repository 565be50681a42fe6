// The fuzz harness's own checks: its strict reading of printed figures and of typed boxes, the
// input lines against the values used, the comparison of a chain's output with the last motor's
// alone, and the ends of its children (a leak among them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "figure_reader.h"
#include "input_block_check.h"
#include "motor_chains.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

// Each case gives the text, the value ReadFigure should find (none when the text is no figure) and
// the place of its last digit. That place is 10 raised to the exponent minus the count of
// decimals. "1E+07" has no decimals and exponent 7, so 1e7. " .025 " has three decimals, so 0.001.
TEST(FuzzFigureReader, ReadsOnlyPlainFigures) {
  struct Case {
    const char* text;
    std::optional<double> value;
    double lastDigit;
  };
  // "６" and "6。5" fail here but pass ReadTyped below: the strict reader stops at the first
  // non-ASCII byte. "1e309" has valid syntax but parses to infinity, which ReadFigure rejects. "."
  // has no digit, and "1e" has no exponent digits.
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
    // ASSERT_EQ ends the whole test at the first case that wrongly reads or rejects, so the value
    // checks below never see a missing figure.
    ASSERT_EQ(f.has_value(), c.value.has_value());
    if (!f) continue;
    EXPECT_DOUBLE_EQ(f->value, *c.value);
    EXPECT_DOUBLE_EQ(f->lastDigit, c.lastDigit);
  }
}

// ReadTyped maps "，", "。", "．", "," and the full-width digits to ASCII before the strict grammar.
// So "６.５" becomes "6.5", but "1,5,0" becomes "1.5.0", whose second point ends the figure early
// and makes it NotANumber.
TEST(FuzzFigureReader, ReadsTypedTextAsTheDesignerMeantIt) {
  using K = figures::Typed;
  struct Case {
    const char* text;
    K::Kind kind;
    double value;
  };
  // Letters pass TypedChar unchanged, so "NaN", "inf" and "abc" fail the grammar for want of a
  // digit and give NotANumber. Only "1e309", whose value overflows, gives TooLarge. Blank-only
  // text trims to empty and gives Empty.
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
    // The value is checked only for Number, since the other kinds leave it at 0.
    if (c.kind == K::Number) {
      EXPECT_DOUBLE_EQ(t.value, c.value);
    }
  }
}

// Letters are lowercased and gathered into runs of ASCII letters, so "NaNW" is tested as "nanw"
// and "-inf%" as "inf". Chinese text is not ASCII letters, and the runs "Eff", "Jm", "YY", "Rm",
// "Kg" and "Gmcu" hold neither word, so the last three lines give false.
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

// One printed line against the readings of one input line's box: what the harness says.
struct LineCase {
  const char* what;
  input_block::Sheet sheet;
  const char* text;
  const char* box;  // the input line's box
  // Each reading pairs the box text with the value the calculation used. An optional third text
  // names when the box was read, and that text appears in the expected fault, as in "read 0.53
  // before and 0.65 after".
  std::vector<input_block::Reading> readings;
  std::vector<std::string> faults;  // each expected among the faults; none: no fault
};

// The callback gives this case's readings only to the line whose box text matches c.box; every
// other line gets none. The comparison is by content, so a box text built by a separate call still
// matches.
std::vector<std::string> FaultsOf(const LineCase& c) {
  return input_block::FaultsInLine(c.text, c.sheet, [&](const input_block::Line& line) {
    return line.box && std::string_view(line.box) == c.box ? c.readings
                                                            : std::vector<input_block::Reading>{};
  });
}

TEST(FuzzInputLines, FlagAFigureThatWasNotUsed) {
  using input_block::Sheet;
  const char* pfw = WindingField("Pfw");
  // In the second case, 7.3205 printed as "7.32" has its last digit at 0.01, so it is read as the
  // value cut to its digits, and the case expects no fault. In the first case, "0" printed for a
  // calculation that used 7.3205 expects a fault.
  const LineCase cases[] = {
      {"the estimate used for 0, the 0 printed", Sheet::Winding,
       "    运转电容8uf    机械损耗及风耗0W    额定输出功率250W", pfw, {{"0", 7.3205}},
       {"机械损耗及风耗 prints '0', the calculation used 7.3205"}},
      {"the estimate printed as used", Sheet::Winding,
       "    运转电容8uf    机械损耗及风耗7.32W（按外径估算）    额定输出功率250W", pfw,
       {{"0", 7.3205}}, {}},
      {"an empty box: nothing printed", Sheet::Winding, "    机械损耗及风耗W    额定输出功率250W",
       pfw, {{"", 7.3205}}, {"机械损耗及风耗 prints '' where a figure belongs"}},
      {"inf printed and read as 0", Sheet::Winding, "    机械损耗及风耗infW", pfw, {{"inf", 7.3205}},
       {"机械损耗及风耗 prints 'inf' where a figure belongs",
        "机械损耗及风耗 its box holds 'inf', which is no number"}},
      {"a box typed with its unit", Sheet::Winding, "    机械损耗及风耗10W", pfw, {{"10", 10}}, {}},
      {"a decimal comma read by its first digit", Sheet::Data,
       "    绕组导体电阻率2,5E-6欧*cm  转子铝电阻率4.34E-6欧*cm  电容损耗角正切0.05",
       WizardField("RhoW"), {{"2,5", 2}},
       {"绕组导体电阻率 prints '2,5' where a figure belongs",
        "绕组导体电阻率 its box holds '2,5' (2.5), the calculation used 2"}},
      {"a resistivity with an exponent", Sheet::Data,
       "    绕组导体电阻率1e-30E-6欧*cm  转子铝电阻率4.34E-6欧*cm", WizardField("RhoW"),
       {{"1e-30", 1e-30}}, {}},
      {"NaN typed for a limit", Sheet::Winding,
       "    效率大于NaN%    功因大于0.92    热负荷小于1494    转速大于1400r/min",
       WindingField("MinEff"), {{"NaN", 0}},
       {"效率大于 prints 'NaN' where a figure belongs"}},
      {"-inf typed for the slot fill", Sheet::Winding,
       "    最高槽满率小于-inf%    最高电流密度小于8A/mm    运转电容端电压小于430V",
       WindingField("MaxSlotFill"), {{"-inf", 0}},
       {"最高槽满率小于 its box holds '-inf', which is no number"}},
      {"a limit without unit ends at the next label", Sheet::Winding,
       "    效率大于67%    功因大于0.92    热负荷小于1494    转速大于1400r/min",
       WindingField("MinCos"), {{"0.92", 0.92}}, {}},
      {"an empty limit prints nothing for its 0", Sheet::Winding,
       "    效率大于67%    功因大于0.92    热负荷小于    转速大于1400r/min",
       WindingField("MaxAJ"), {{"", 0}}, {}},
      {"a size read by its first digit", Sheet::Data,
       "    定子槽数 24 槽  转子槽数 30 槽  定子叠长 6 cm  转子叠长 6.2 cm", WizardField("L1"),
       {{"6,5", 6}}, {"定子叠长 its box holds '6,5' (6.5), the calculation used 6"}},
      {"letters after a number", Sheet::Data, "    电压 690 V  频率 50 Hz  极数 4 极", WizardField("U"),
       {{"690abc", 690}}, {"电压 its box holds '690abc', which is no number"}},
      {"a box the run changed: its text before or after", Sheet::Winding, "主绕组直径 .8 mm",
       WindingField("Dm"), {{"0.53", 0.53}, {"0.8", 0.8}}, {}},
      {"a wire printed that the box does not hold", Sheet::Winding, "主绕组直径 .8 mm",
       WindingField("Dm"), {{"0.53", 0.53, "before"}, {".65", 0.65, "after"}},
       {"主绕组直径 prints '.8', its box read 0.53 before and 0.65 after"}},
      {"a wire box of 0 stands for the wire the check works out", Sheet::Winding,
       "    付绕组直径da= .36 mm", WindingField("Da"), {{"0", 0, "before the road"}}, {}},
      {"a wire box misread as 0: the misreading is the fault", Sheet::Winding,
       "    付绕组直径da= .51 mm", WindingField("Da"), {{"0,6", 0, "before the road"}},
       {"付绕组直径da= its box holds '0,6' (0.6), the program read it as 0"}},
      {"the capacitor of the auxiliary block is no input line", Sheet::Winding,
       "    运转电容C= 10 uf", WindingField("C1"), {{"8", 8}}, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = FaultsOf(c);
    if (c.faults.empty()) {
      // gtest builds the streamed message only when the check fails, so faults.front() is reached
      // only when faults is not empty.
      EXPECT_TRUE(faults.empty()) << faults.front();
    }
    // Each expected text must be among the faults found, and further faults are allowed. The
    // message shows only the first one found, or "none".
    for (const std::string& expected : c.faults)
      EXPECT_NE(std::find(faults.begin(), faults.end(), expected), faults.end())
          << expected << "\n  found: " << (faults.empty() ? std::string("none") : faults.front());
  }
}

// A wire the program chose is printed and left in its box with at most two decimals; a wire the
// designer typed with more is his own.
TEST(FuzzInputLines, FlagAChosenWireWithMoreThanTwoDecimals) {
  struct Case {
    const char* what;
    const char* block;
    const char* typedDa;  // the auxiliary wire box before the road
    std::size_t faults;
  };
  const Case cases[] = {
      {"the start-type optimisation's sum of steps", "付绕组直径da= .7899995 mm    可适当调整", "", 1},
      {"the same wire whole", "付绕组直径da= .79 mm    可适当调整", "", 0},
      {"a main wire of three decimals that no box held", "主绕组直径 .567 mm", "", 1},
      {"an auxiliary wire the designer typed", "    付绕组直径da= .567 mm", "0.567", 0},
      {"no wire line", "    有效匝比a= 1.149        付绕组电阻Ra1= 2.565", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindingBoxes before;
    // Only the auxiliary wire box is set before the run. It is empty unless the designer typed the
    // wire, as in "0.567".
    before[WindingField("Da")] = {c.typedDa, std::nullopt};
    // The test checks only the count of faults, not their text.
    EXPECT_EQ(WireFaults("fu.tmp", c.block, before, nullptr).size(), c.faults);
  }
}

TEST(FuzzChains, TellWhatDiffers) {
  const std::string alone = "a = 1\nb = 3\n--- data.tmp ---\nx\n--- danxing.tmp ---\n";
  EXPECT_FALSE(OutputDifference(alone, alone));
  EXPECT_EQ(OutputDifference("a = 1\nb = 2\n--- data.tmp ---\nx\n--- danxing.tmp ---\n", alone),
            "2 lines differ (state 2); first at line 2: after the chain 'b = 2', alone 'b = 3'");
  EXPECT_EQ(OutputDifference(alone + "最大扭矩Tmax= 1.2\n", alone),
            "1 lines differ (danxing.tmp 1); first at line 6: after the chain '最大扭矩Tmax= 1.2', "
            "alone '(end)'");
}

// A child's end as the harness tells it, for a child that ends cleanly, leaks, crashes or ends
// with another status.
TEST(FuzzChildren, TellHowAChildEnded) {
  struct Case {
    const char* what;
    int (*body)();  // the child's work; its result is the status it exits with
    const char* kind;
  };
  // The leak case exists only when AddressSanitizer is on, since without it a leak leaves no trace
  // for EndingFault to find.
  const Case cases[] = {
      {"clean", [] { return 0; }, ""},
#if defined(__SANITIZE_ADDRESS__)
      {"leak",
       [] {
         // Each pass allocates 64 bytes with new[] and drops the pointer. The write through a
         // volatile pointer keeps the allocation from being removed.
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
  // One directory serves every case, and each child writes its error stream to the same "err"
  // path.
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string err = (dir.path() / "err").string();
    // The function pointer is copied into a local so the lambda can capture it by value.
    int (*body)() = c.body;
    // A nonzero status from the body ends the child through EndChild with that status. A zero
    // status lets it return "done\n" as its output.
    Child child = StartChild(60, err, [body]() -> std::string {
      const int status = body();
      if (status != 0) EndChild(status);
      return "done\n";
    });
    char buffer[256];
    // The output pipe is drained until it closes, so the child is never left blocked on a full
    // pipe before waitpid.
    while (read(child.out, buffer, sizeof buffer) > 0) {
    }
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
    // EndingFault sorts the wait status together with the error text: "" for a clean end, or one
    // of kLeak, kCrash and kExitStatus. The error text is shown when the kind does not match.
    EXPECT_STREQ(EndingFault(status, ReadWholeFile(err)), c.kind) << ReadWholeFile(err);
  }
}

}  // namespace
}  // namespace veltrano::test
