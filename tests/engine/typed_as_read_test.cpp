// What is typed is what is read: every kind of number box, answer, stored record and design file
// against the texts a designer's keyboard, input method or clipboard gives (a decimal comma, a
// full-width digit, an input method's full stop, inner blanks, letters, NaN, inf, hex, nothing)
// and the edges of the box's range. A box is wholly one number, the separators read as the point
// and full-width digits as digits, or it is refused with its text before anything is computed or
// printed: the check's own message where that shows the value, else "<box>应为一个数，现在为<text>，
// 请重新输入" ("应为一个整数" for a count). What the calculation then uses is what the sheet prints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/design_file.h"
#include "engine/record/record_writer.h"
#include "engine/record/reload.h"
#include "harness_road.h"
#include "reference_motor_fixture.h"
#include "stored_design.h"

namespace veltrano {
namespace {

// The reference motor of every case: a two-value capacitor motor whose file gives its main
// winding (0.75 mm, 52, 46 and 34 turns), checked on the main page.
constexpr const char* kMotor = "yl-4p-550w-cn";

const std::string kNaN = "应为一个数，现在为";
const std::string kNaW = "应为一个整数，现在为";
const std::string kAgain = "，请重新输入";

// The text after `label` in a block up to `unit` (the box as the sheet prints it).
std::string Printed(const std::string& block, const std::string& label, const std::string& unit) {
  const std::size_t at = block.find(label);
  if (at == std::string::npos) return "(no " + label + ")";
  const std::size_t from = at + label.size();
  return block.substr(from, block.find(unit, from) - from);
}

// One typed text in one box and what comes of it: refused with `refusal` (the first message),
// or taken, the run then showing `used` through `shown`.
struct Case {
  const char* box;
  std::string text;
  std::string refusal;  // "" when the text is taken
  std::string used = {};
};

// A box kind: where its box is, how the run that reads it is started, and what of the taken
// value the run shows (the design state or the sheet).
struct BoxKind {
  const char* what;
  bool winding;  // a box of the winding window, read by the main check on the main page
  std::function<std::string(DesignContext&)> shown;
  std::vector<Case> cases;
};

std::string StateText(Single v) { return PlainText(v); }
std::string StateText(Integer v) { return PlainText(v); }

std::vector<BoxKind> Kinds() {
  const std::string L1 = "定子叠长L1";
  const std::string S1 = "定子槽数S1";
  const std::string cosPhi =
      "功率因数输入错误或没有输入,应输入大于0且小于1的数据,请重新输入！现在功率因数为";
  const std::string eta = "效率输入错误或没有输入,请输入在15到90之间的数,请重新输入！现在效率为";
  const std::string ist = "起动电流限值";
  const std::string price = "漆包线价格";
  const std::string dm = "主绕组导线直径";
  const std::string turns = "主绕组第1个线圈匝数";
  return {
      {"wizard size", false, [](DesignContext& c) { return StateText(c.state.L1); },
       {{"TxtL1", "6,5", "", "6.5"},
        {"TxtL1", "６.５", "", "6.5"},
        {"TxtL1", "6。5", "", "6.5"},
        {"TxtL1", "6．5", "", "6.5"},
        {"TxtL1", "6 5", L1 + kNaN + "6 5" + kAgain},
        {"TxtL1", "6.5cm", L1 + kNaN + "6.5cm" + kAgain},
        {"TxtL1", "NaN", L1 + kNaN + "NaN" + kAgain},
        {"TxtL1", "inf", L1 + kNaN + "inf" + kAgain},
        {"TxtL1", "0x7", L1 + kNaN + "0x7" + kAgain},
        {"TxtL1", "", "定子叠长输入错误或没有输入，请重新输入"},
        {"TxtL1", "0", "定子叠长输入错误或没有输入，请重新输入"},
        {"TxtL1", "100", "", "100"},
        {"TxtL1", "100.01", L1 + "应大于0cm且不大于100cm，现在为100.01" + kAgain}}},
      {"count", false, [](DesignContext& c) { return StateText(c.state.S1); },
       {{"TxtS1", "３６", "", "36"},
        {"TxtS1", "36,0", "", "36"},
        {"TxtS1", "3.6e1", "", "36"},
        {"TxtS1", "36.5", S1 + kNaW + "36.5" + kAgain},
        {"TxtS1", "3 6", S1 + kNaW + "3 6" + kAgain},
        {"TxtS1", "36槽", S1 + kNaW + "36槽" + kAgain},
        {"TxtS1", "NaN", S1 + kNaW + "NaN" + kAgain},
        {"TxtS1", "inf", S1 + kNaW + "inf" + kAgain},
        {"TxtS1", "0x24", S1 + kNaW + "0x24" + kAgain},
        {"TxtS1", "", "定子槽数输入错误或没有输入，请重新输入"},
        {"TxtS1", "0", "定子槽数输入错误或没有输入，请重新输入"},
        {"TxtS1", "32768", "定子槽数输入错误或没有输入，请重新输入"}}},
      {"ratio", false, [](DesignContext& c) { return StateText(c.state.CosPhi); },
       {{"TxtCosn", "0,94", "", "0.94"},
        {"TxtCosn", "０.９４", "", "0.94"},
        {"TxtCosn", "0。94", "", "0.94"},
        {"TxtCosn", "0 .94", cosPhi + "0 .94"},
        {"TxtCosn", "abc", cosPhi + "abc"},
        {"TxtCosn", "NaN", cosPhi + "NaN"},
        {"TxtCosn", "inf", cosPhi + "inf"},
        {"TxtCosn", "0x1", cosPhi + "0x1"},
        {"TxtCosn", "", cosPhi + "空"},
        {"TxtCosn", "0", cosPhi + "0"},
        {"TxtCosn", "0.999", "", "0.999"},
        {"TxtCosn", "1", cosPhi + "1"}}},
      {"per cent", false, [](DesignContext& c) { return StateText(c.state.Effn); },
       {{"TxtEff", "７３", "", "0.73"},
        {"TxtEff", "72,5", "", "0.725"},
        {"TxtEff", "7 3", eta + "7 3"},
        {"TxtEff", "NaN", eta + "NaN"},
        {"TxtEff", "14.99", eta + "14.99"},
        {"TxtEff", "15", "", "0.15"},
        {"TxtEff", "90", "", "0.9"},
        {"TxtEff", "90,01", eta + "90,01"}}},
      {"winding window limit", true,
       [](DesignContext& c) { return Printed(c.sheet.ReadWhole(kZhuFile), "起动电流小于", "A"); },
       {{"TxtIst", "21,5", "", "21.5"},
        {"TxtIst", "２１", "", "21"},
        {"TxtIst", "21。5", "", "21.5"},
        {"TxtIst", "2 1", ist + kNaN + "2 1" + kAgain},
        {"TxtIst", "21A", ist + kNaN + "21A" + kAgain},
        {"TxtIst", "NaN", ist + kNaN + "NaN" + kAgain},
        {"TxtIst", "inf", ist + kNaN + "inf" + kAgain},
        {"TxtIst", "0x15", ist + kNaN + "0x15" + kAgain},
        {"TxtIst", "", "", ""},
        {"TxtIst", "0", "", "0"},
        {"TxtIst", "-0.1", ist + "应不小于0A，现在为-0.1" + kAgain}}},
      {"price", true,
       [](DesignContext& c) { return Printed(c.sheet.ReadWhole(kZhuFile), "漆包线价格", "元"); },
       {{"TxtJAQ", "75,5", "", "75.5"},
        {"TxtJAQ", "７５", "", "75"},
        {"TxtJAQ", "7 5", price + kNaN + "7 5" + kAgain},
        {"TxtJAQ", "75元", price + kNaN + "75元" + kAgain},
        {"TxtJAQ", "NaN", price + kNaN + "NaN" + kAgain},
        {"TxtJAQ", "-inf", price + kNaN + "-inf" + kAgain},
        {"TxtJAQ", "0x4B", price + kNaN + "0x4B" + kAgain},
        {"TxtJAQ", "0", "", "0"},
        {"TxtJAQ", "-1", price + "应不小于0元/kg，现在为-1" + kAgain}}},
      {"wire", true, [](DesignContext& c) { return StateText(c.state.Dm); },
       {{"TxtDm", "0,75", "", "0.75"},
        {"TxtDm", "０.７５", "", "0.75"},
        {"TxtDm", "0。75", "", "0.75"},
        {"TxtDm", "0 75", dm + kNaN + "0 75" + kAgain},
        {"TxtDm", "0.75mm", dm + kNaN + "0.75mm" + kAgain},
        {"TxtDm", "NaN", dm + kNaN + "NaN" + kAgain},
        {"TxtDm", "inf", dm + kNaN + "inf" + kAgain},
        {"TxtDm", "0x1", dm + kNaN + "0x1" + kAgain},
        {"TxtDm", "", "主绕组导线直径未正确输入，请重新输入"},
        {"TxtDm", "0", "主绕组导线直径未正确输入，请重新输入"},
        {"TxtDm", "5.01", dm + "应大于0mm且不大于5mm（圆漆包线最粗为5mm），现在为5.01" + kAgain}}},
      {"coil turns", true, [](DesignContext& c) { return StateText(c.state.Nm); },
       {{"TxtNm(1)", "５２", "", "132"},
        {"TxtNm(1)", "52,0", "", "132"},
        {"TxtNm(1)", "52.5", turns + kNaW + "52.5" + kAgain},
        {"TxtNm(1)", "5 2", turns + kNaW + "5 2" + kAgain},
        {"TxtNm(1)", "52匝", turns + kNaW + "52匝" + kAgain},
        {"TxtNm(1)", "NaN", turns + kNaW + "NaN" + kAgain},
        {"TxtNm(1)", "inf", turns + kNaW + "inf" + kAgain},
        {"TxtNm(1)", "0x34", turns + kNaW + "0x34" + kAgain},
        {"TxtNm(1)", "", "主绕组匝数未正确输入，请重新输入"},
        {"TxtNm(1)", "0", "主绕组匝数未正确输入，请重新输入"},
        {"TxtNm(1)", "1", "", "81"}}},
  };
}

class TypedAsRead : public test::ReferenceMotorFixture {};

// Each kind of box against each kind of text: taken as the number it means, or refused with its
// text, the focus in the box on its page, nothing of the run printed.
TEST_F(TypedAsRead, EveryBoxKindTakesOneNumberOrRefusesTheText) {
  const DesignFile file = ReadDesignFile(test::ReferenceDesignPath(kMotor));
  for (const BoxKind& kind : Kinds()) {
    for (const Case& c : kind.cases) {
      SCOPED_TRACE(std::string(kind.what) + ": " + c.box + " = \"" + c.text + "\"");
      DiscardWindingInput(ctx);
      DiscardDesignInput(ctx);
      ClearHost();
      ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
      if (!kind.winding) EnsureDesignInput(ctx).SetText(c.box, c.text);
      EnsureDesignInput(ctx).Click(WizardControl("Next"));
      if (kind.winding) {
        ASSERT_NE(ctx.winding, nullptr);
        ASSERT_TRUE(ApplyWindingInput(file, W()).empty());
        W().SetText(c.box, c.text);
        ClearHost();
        W().ChoosePage(WindingInput::kPageMain);
        W().Click(WindingControl("CheckMain"));
      }
      if (c.refusal.empty()) {
        EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
        EXPECT_EQ(kind.shown(ctx), c.used);
        continue;
      }
      ASSERT_FALSE(host.messages.empty());
      EXPECT_EQ(host.messages.front().text, c.refusal);
      ASSERT_FALSE(host.pages.empty());
      EXPECT_EQ(host.pages.front().control, c.box);
      if (kind.winding) {
        EXPECT_EQ(W().CurrentPage(), W().Get(c.box).page);
        EXPECT_TRUE(Zhu().empty()) << "a refused check prints no block";
      } else {
        EXPECT_EQ(In().CurrentPage(), In().Get(c.box).page);
        EXPECT_EQ(ctx.winding, nullptr);
      }
    }
  }
}

// The starting prompt's external resistor and the main design's tooth flux density: an answer
// is one number as a box is, a refused one asked for again with it; nothing is taken as no
// answer.
TEST_F(TypedAsRead, PromptAnswers) {
  struct Answer {
    std::vector<std::string> answers;
    std::string refusal;  // of the first answer; "" when it is taken
    std::string used;
  };
  const std::string resistor = "外串电阻";
  const std::string flux = "定子齿部磁通密度";
  struct Prompt {
    const char* what;
    std::function<void()> ask;
    std::function<std::string()> used;
    std::vector<Answer> answers;
  } prompts[] = {
      {"external resistor",
       [&] { W().Click(WindingControl("Starting")); },
       [&] { return Printed(ctx.auxPanel.Lines().back(), "外串电阻 ", " 欧"); },
       {{{"12,5"}, "", "12.5"},
        {{"１２"}, "", "12"},
        {{"12。5"}, "", "12.5"},
        {{"1 2", "12"}, resistor + kNaN + "1 2" + kAgain, "12"},
        {{"12Ω", ""}, resistor + kNaN + "12Ω" + kAgain, "0"},
        {{"NaN", ""}, resistor + kNaN + "NaN" + kAgain, "0"},
        {{"inf", ""}, resistor + kNaN + "inf" + kAgain, "0"},
        {{"0xC", ""}, resistor + kNaN + "0xC" + kAgain, "0"},
        {{""}, "", "0"},
        {{"0"}, "", "0"},
        {{"-0.1", "0"}, resistor + "应不小于0欧，现在为-0.1" + kAgain, "0"}}},
      {"tooth flux density",
       [&] {
         W().ChoosePage(WindingInput::kPageMain);
         W().Click(WindingControl("DesignMain"));
       },
       [&] { return PlainText(ctx.state.Bt1Set); },
       {{{"14500"}, "", "14500"},
        {{"１４５００"}, "", "14500"},
        {{"1,45e4"}, "", "14500"},
        {{"14 500", "14500"}, flux + kNaN + "14 500" + kAgain, "14500"},
        {{"14500Gs", "14500"}, flux + kNaN + "14500Gs" + kAgain, "14500"},
        {{"NaN", "14500"}, flux + kNaN + "NaN" + kAgain, "14500"},
        {{"0x3894", "14500"}, flux + kNaN + "0x3894" + kAgain, "14500"},
        {{"8000"}, "", "8000"},
        {{"25000"}, "", "25000"},
        {{"7999", "8000"}, flux + "应在8000到25000Gs之间，现在为7999" + kAgain, "8000"},
        {{"25001", "25000"}, flux + "应在8000到25000Gs之间，现在为25001" + kAgain, "25000"}}},
  };
  for (Prompt& p : prompts) {
    // a resistance-start motor for the resistor, the main design of a two-value motor for the
    // flux density
    if (std::string(p.what) == "external resistor") ReadyBothWindings("yu-4p-180w-eu");
    else ReadyMainWinding(kMotor);
    for (const Answer& a : p.answers) {
      SCOPED_TRACE(std::string(p.what) + ": \"" + a.answers.front() + "\"");
      ClearHost();
      if (std::string(p.what) == "external resistor") W().ChoosePage(WindingInput::kPageAux);
      for (const std::string& answer : a.answers) host.inputAnswers.push_back(answer);
      p.ask();
      EXPECT_EQ(host.inputs.size(), a.answers.size());
      if (a.refusal.empty()) {
        EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
      } else {
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages.front().text, a.refusal);
      }
      EXPECT_EQ(p.used(), a.used);
    }
  }
}

// A stored record is read by the same rule once it is back in the windows: a decimal comma is
// the point, a text that is no number is refused where it is read.
TEST_F(TypedAsRead, AStoredRecord) {
  ReadyMainWinding(kMotor);
  const StoredDesign base = test::Shown(BuildDesignRecord(ctx));
  struct Row {
    const char* column;
    const char* stored;
    std::string refusal;  // at the wizard's Next or the main check; "" when taken
  } rows[] = {
      {"定子叠厚", "7,5", ""},
      {"定子叠厚", "７", ""},
      {"电压", "220abc", "电压U" + kNaW + "220abc" + kAgain},
      {"电压", "2 20", "电压U" + kNaW + "2 20" + kAgain},
      {"效率大于", "NaN", "效率要求" + kNaN + "NaN" + kAgain},
      {"热负荷小于", "0x5D6", "热负荷限值" + kNaN + "0x5D6" + kAgain},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.column) + " = " + r.stored);
    StoredDesign shown = base;
    shown.values[r.column] = r.stored;
    ReloadStoredDesign(ctx, shown);
    ClearHost();
    In().Click(WizardControl("Next"));
    if (host.messages.empty()) {  // accepted: the winding window's check
      W().ChoosePage(WindingInput::kPageMain);
      W().Click(WindingControl("CheckMain"));
    }
    if (r.refusal.empty()) {
      EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
      EXPECT_EQ(PlainText(ctx.state.L1), NumberText(r.stored));
      EXPECT_NE(Zhu().find("主绕组参数"), std::string::npos);
    } else {
      ASSERT_FALSE(host.messages.empty());
      EXPECT_EQ(host.messages.front().text, r.refusal);
      EXPECT_TRUE(Zhu().empty());
    }
  }
}

// The design state as text, variable by variable.
std::vector<std::string> StateLines(const DesignState& s) {
  std::vector<std::string> lines;
  s.ForEach([&](const char* name, const auto& v) {
    std::string line = std::string(name) + " =";
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, std::string>) {
      line += " " + v;
    } else if constexpr (std::is_arithmetic_v<T>) {
      line += " " + std::to_string(static_cast<double>(v));
    } else {
      for (const auto& e : v) line += " " + std::to_string(static_cast<double>(e));
    }
    lines.push_back(line);
  });
  return lines;
}

// A design file's "L1 = 6,5" gives exactly what "L1 = 6.5" gives, on every road of design-run:
// the design state, the messages and every block of the sheet.
TEST_F(TypedAsRead, ADesignFileWithADecimalCommaGivesWhatItsPointGives) {
  const auto edited = [](const char* field, const char* text, bool winding) {
    DesignFile file = ReadDesignFile(test::ReferenceDesignPath(kMotor));
    for (DesignFileField& f : winding ? file.windingInput : file.designInput)
      if (f.name == field) f.text = text;
    return file;
  };
  struct Pair {
    DesignFile comma, point;
  } pairs[] = {
      {edited("L1", "6,5", false), edited("L1", "6.5", false)},
      {edited("RhoW", "２，２", false), edited("RhoW", "2.2", false)},
      {edited("Dm", "0。75", true), edited("Dm", "0.75", true)},
  };
  for (const Pair& pair : pairs) {
    for (const test::NamedRoad& road : test::DesignRunRoads()) {
      // the stator stack on every road, the others on the plain one
      if (&pair != &pairs[0] && std::string(road.name) != "plain") continue;
      SCOPED_TRACE(road.name);
      std::vector<std::string> runs[2];
      for (int k = 0; k < 2; ++k) {
        test::ScratchDesign run;
        run.ctx.today = [] { return CalendarDate{2024, 3, 14}; };
        const DesignFile& file = k == 0 ? pair.comma : pair.point;
        ASSERT_TRUE(test::TypeDesignInput(run.ctx, file).empty());
        ASSERT_NE(run.ctx.winding, nullptr);
        ASSERT_TRUE(test::RunWindingRoad(run.ctx, file, road.options).empty());
        runs[k] = StateLines(run.ctx.state);
        for (const auto& m : run.host.messages) runs[k].push_back("message " + m.text);
        for (const char* block : {kDataFile, kZhuFile, kFuFile, kDanxingFile})
          runs[k].push_back(std::string(block) + ": " + run.ctx.sheet.ReadWhole(block));
      }
      EXPECT_EQ(runs[0], runs[1]);
    }
  }
}

}  // namespace
}  // namespace veltrano
