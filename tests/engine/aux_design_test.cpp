// The automatic auxiliary designs on the reference motors: the pre-checks, the advice blocks of a
// search that finds nothing, a standing or raised stop, the fault of the shown empty coil box,
// and the candidate each search keeps, shown by walking its grid independently of the search.
#include "engine/searches/aux_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/magnetic_circuit_input.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/no_load.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/capacitor.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

constexpr const char* kYC = "yc-4p-750w-na";
constexpr const char* kYU = "yu-4p-180w-eu";
constexpr const char* kYY = "yy-4p-250w-cn";
constexpr const char* kYL = "yl-4p-550w-cn";

// A reference motor brought to its automatic auxiliary design as design-run --aux-design brings
// it: main winding designed or checked, for the start-type motors the main-only points, page 0.
struct Motor : test::ScratchDesign {
  explicit Motor(const std::string& name) {
    error = test::PrepareAuxDesign(ctx, name);
    host.messages.clear();
    host.pages.clear();
    host.events.clear();
    host.yields = 0;
  }
  WindingInput& W() { return *ctx.winding; }
  std::string error;
};

class AuxDesignTest : public ::testing::Test {
 protected:
  Motor& Ready(const std::string& name) {
    motor = std::make_unique<Motor>(name);
    EXPECT_EQ(motor->error, "");
    return *motor;
  }
  std::unique_ptr<Motor> motor;
};

AuxDesignChoice DesignByType(DesignContext& ctx) { return test::RoadAuxDesign(ctx); }

// --- the pre-checks ---

TEST_F(AuxDesignTest, PreChecksRefuseInTheirOrder) {
  struct Case {
    const char* name;
    const char* design;
    std::function<void(Motor&)> setup;
    const char* text;
    const char* title;
    const char* focus;
  };
  const auto type = [](const char* box, const char* text) {
    return [=](Motor& m) { m.W().SetText(box, text); };
  };
  const char* const kError = "错误";
  const Case cases[] = {
      {"start capacitor", kYC, type("TxtC2", "0"), "起动电容未正确输入，请重新输入", kError, "TxtC2"},
      {"auxiliary coils, YC", kYC, type("Txtvice", "0"), "付绕组每极线圈个数未正确输入，请重新输入",
       kError, "Txtvice"},
      {"starting torque, YC", kYC, type("TxtTst", ""), "起动转矩倍数未正确输入，请重新输入", kError,
       "TxtTst"},
      {"starting current, YC", kYC, type("TxtIst", "-1"), "起动电流未正确输入，请重新输入", kError,
       "TxtIst"},
      // a text that is no number, before every other check
      {"auxiliary coils, YU", kYU, type("Txtvice", "abc"),
       "付绕组每极线圈个数应为一个整数，现在为abc，请重新输入", kError, "Txtvice"},
      {"starting torque, YU", kYU, type("TxtTst", "0"), "起动转矩倍数未正确输入，请重新输入", kError,
       "TxtTst"},
      {"starting current, YU", kYU, type("TxtIst", "0"), "起动电流未正确输入，请重新输入", kError,
       "TxtIst"},
      {"run capacitor", kYY, type("TxtC1", "0"), "运转电容未正确输入，请重新输入", kError, "TxtC1"},
      {"start capacitor of a two-value motor", kYL, type("TxtC2", ""),
       "起动电容未正确输入，请重新输入", kError, "TxtC2"},
      {"auxiliary coils, YY", kYY, type("Txtvice", "-2"), "付绕组每极线圈个数未正确输入，请重新输入",
       kError, "Txtvice"},
      {"starting torque, YL", kYL, type("TxtTst", "0"), "起动转矩倍数未正确输入，请重新输入", kError,
       "TxtTst"},
      // without them the wire step is 0: refused with the quick design's messages
      {"current density", kYY, type("TxtJm", "0"), "最高电流密度要求！", kProgramTitle, "TxtJm"},
      {"capacitor voltage", kYL, type("TxtUc0", "-5"), "空载电容端电压不可小于或等于零，请重新输入",
       kProgramTitle, "TxtUc0"},
      // values no motor can have, which the searches and their blocks read
      {"negative loss, YY", kYY, type("TxtPfw", "-32768"),
       "机械损耗及风耗应不小于0W且小于250W（额定输出功率），现在为-32768，请重新输入",
       kError, "TxtPfw"},
      {"negative price, YC", kYC, type("TxtJAQ", "-1"), "漆包线价格应不小于0元/kg，现在为-1，请重新输入", kError,
       "TxtJAQ"},
      {"slot fill no winding meets, YU", kYU, type("TxtCaoman", "0.5"),
       "请正确输入槽满率要求，应大于50%", kError, "TxtCaoman"},
      // no main design has stored its coil count and the box gives none
      {"main coils", kYL,
       [](Motor& m) {
         m.ctx.state.MainCoilsPerPole = 0;
         m.W().SetText("Txtmaster", "0");
       },
       "主绕组每极线圈个数输入错误，请重新输入", kError, "Txtmaster"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Motor& m = Ready(c.design);
    m.W().ChoosePage(WindingInput::kPageAux);
    c.setup(m);
    const std::string da = m.W().Text("TxtDa");
    const Single gcuBest = m.ctx.state.GcuBest = 1.5f;
    m.host.messages.clear();
    m.host.pages.clear();

    const AuxDesignChoice choice = DesignByType(m.ctx);
    EXPECT_FALSE(choice.found);
    ASSERT_EQ(m.host.messages.size(), 1u);
    EXPECT_EQ(m.host.messages[0].text, c.text);
    EXPECT_EQ(m.host.messages[0].title, c.title);
    EXPECT_EQ(m.W().CurrentPage(), WindingInput::kPageAuto);
    ASSERT_FALSE(m.host.pages.empty());
    EXPECT_EQ(m.host.pages.back().page, WindingInput::kPageAuto);
    EXPECT_EQ(m.host.pages.back().control, c.focus);
    EXPECT_EQ(m.ctx.state.GcuBest, gcuBest);  // no search ran
    EXPECT_EQ(m.W().Text("TxtDa"), da);
    EXPECT_EQ(m.host.yields, 0);
  }
}

// --- nothing found: the advice blocks ---

const std::vector<std::string> kCapStartAdvice = {
    "",
    "付绕组设计无法达到要求！请尝试以下操作：",
    "",
    "    1、改变起动电容值，一般可略增大些，有时也可以适当减小；",
    "    2、重新设计主绕组：",
    "       一般可调整槽满率，将线径增大；同时注意原磁密高则匝数可适当增加，反之则减少匝数；",
    "    3、降低起动性能指标要求：增大起动电流限值，或减小起动转矩倍数；",
    "    4、返回“数据输入”界面，增加定转子叠厚。 ",
};

TEST_F(AuxDesignTest, CapacitorStartWithoutResult) {
  Motor& m = Ready(kYC);
  m.W().SetText("TxtTst", "99");
  m.W().SetText("TxtDa", "0.66");
  m.W().SetText(WindingInput::AuxCoilBox(1), "41");

  EXPECT_FALSE(DesignAuxWindingCapStart(m.ctx).found);
  ASSERT_EQ(m.host.messages.size(), 1u);
  EXPECT_EQ(m.host.messages[0].text,
            "无法达到的要求！请重新设计主绕组、改变电容值或降低起动性能要求！");
  EXPECT_EQ(m.host.messages[0].title, kProgramTitle);
  EXPECT_EQ(m.host.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(m.ctx.auxPanel.Lines().empty());
  EXPECT_EQ(test::SplitCrLf(m.ctx.sheet.ReadWhole(kFuFile)), kCapStartAdvice);
  EXPECT_FALSE(m.ctx.sheet.IsOpen(kFuChannel));
  // the boxes keep what they held
  EXPECT_EQ(m.W().Text("TxtDa"), "0.66");
  EXPECT_EQ(m.W().Text(WindingInput::AuxCoilBox(1)), "41");
  EXPECT_EQ(m.ctx.state.GcuBest, 99999.0f);
}

TEST_F(AuxDesignTest, ResistanceStartWithoutResult) {
  Motor& m = Ready(kYU);
  m.W().SetText("TxtTst", "99");
  m.W().SetText("TxtDa", "0.66");

  EXPECT_FALSE(DesignAuxWindingResistanceStart(m.ctx).found);
  EXPECT_TRUE(m.host.messages.empty());  // no message box
  const std::vector<std::string> panel = {
      "",
      "付绕组设计无法达到要求！请尝试以下操作：",
      "",
      "    1、重新设计主绕组；",
      "       一般可调整槽满率，将线径增大；同时注意原磁密高则匝数可适当增加，反之则减少匝数；",
      "    2、降低起动性能指标要求：增大起动电流限值，或减小起动转矩倍数；",
      "    3、返回“数据输入”界面，改变（一般为增加）定转子叠厚。 ",
      "    4、返回“数据输入”界面，改变（一般为减小）定额计算点指标数值。 ",
  };
  EXPECT_EQ(m.ctx.auxPanel.Lines(), panel);
  const std::vector<std::string> file = {
      "",
      "付绕组设计无法达到要求！请尝试以下操作：",
      "",
      "    1、重新设计主绕组；",
      "       一般可调整槽满率，将线径增大；同时注意原磁密高则匝数可适当增加，反之则减少匝数；",
      "    2、降低起动性能指标要求：增大起动电流限值，或减小起动转矩倍数；",
      "    3、返回“数据输入”界面，改变定转子叠厚。 ",
  };
  EXPECT_EQ(test::SplitCrLf(m.ctx.sheet.ReadWhole(kFuFile)), file);
  EXPECT_EQ(m.W().Text("TxtDa"), "0.66");
  EXPECT_EQ(m.ctx.state.GcuBest, 9999.0f);
}

const std::vector<std::string> kCapRunPanelAdvice = {
    "",
    "    无法达到的要求！请尝试以下操作：",
    "",
    "    1、改变电容值，一般可略增大些；",
    "    2、返回“主相设计”界面，重新设计主绕组：",
    "       一般可调整槽满率，将线径增大；同时注意原磁密高则匝数可适当增加，反之则减少匝数；",
    "    3、降低起动性能指标保证值，增大电流密度限值，增大电容耐压限值；",
    "    4、返回“数据输入”界面，增加定转子叠厚。 ",
};
const std::vector<std::string> kCapRunFileAdvice = {
    "",
    "付绕组设计无法达到要求！请尝试以下操作：",
    "",
    "    1、改变电容值，一般可略增大些；",
    "    2、重新设计主绕组：",
    "       一般可调整槽满率，将线径增大；同时注意原磁密高则匝数可适当增加，反之则减少匝数；",
    "    3、降低起动性能指标保证值，增大电流密度限值，增大电容耐压限值；",
    "    4、返回“数据输入”界面，增加定转子叠厚。 ",
};

// Nothing found goes on into the result path with no ratio: the wire box gets "0" on the
// auxiliary page and 1.03 Q unattended (8 uF at 50 Hz, 430 V, 8 A/mm2: Q = 0.35 mm, 0.36), the
// first coil box "0"; the sheet, start and running-performance controls are disabled.
TEST_F(AuxDesignTest, CapacitorRunWithoutResult) {
  struct Case {
    int page;
    const char* wire;
  };
  for (const Case& c : {Case{WindingInput::kPageAuto, "0.36"}, Case{WindingInput::kPageAux, "0"}}) {
    SCOPED_TRACE(c.page);
    Motor& m = Ready(kYY);
    m.W().ChoosePage(c.page);
    m.W().SetText("TxtTst", "99");
    for (const char* control : {WindingControl("JoinSheet"), WindingControl("Starting"),
                                WindingControl("TwoWindingRunningFrame")})
      m.W().SetEnabled(control, true);
    m.host.messages.clear();

    EXPECT_FALSE(DesignAuxWindingCapRun(m.ctx).found);
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_EQ(m.ctx.auxPanel.Lines(), kCapRunPanelAdvice);
    EXPECT_EQ(test::SplitCrLf(m.ctx.sheet.ReadWhole(kFuFile)), kCapRunFileAdvice);
    EXPECT_EQ(m.W().Text("TxtDa"), c.wire);
    EXPECT_EQ(m.W().Text(WindingInput::AuxCoilBox(1)), "0");
    EXPECT_EQ(m.ctx.state.Na, 0);
    for (const char* control : {WindingControl("JoinSheet"), WindingControl("Starting"),
                                WindingControl("TwoWindingRunningFrame")}) {
      EXPECT_FALSE(m.W().Get(control).enabled) << control;
    }
  }
}

// --- stops ---

// A stop still standing from an earlier run ends every search at its first candidate, through
// the end of a run, without output: no message, no block, the boxes as they were.
TEST_F(AuxDesignTest, AStandingStopGivesNoOutput) {
  for (const char* design : {kYC, kYU, kYY, kYL}) {
    SCOPED_TRACE(design);
    Motor& m = Ready(design);
    m.ctx.sheet.StartBlock(kFuChannel);
    m.ctx.sheet.Print(kFuChannel, {"earlier"});
    m.ctx.sheet.CloseAll();
    m.W().SetText("TxtDa", "0.66");
    m.W().SetText(WindingInput::AuxCoilBox(1), "41");
    m.ctx.state.StopRequested = true;

    EXPECT_FALSE(DesignByType(m.ctx).found);
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_EQ(m.W().Text("TxtDa"), "0.66");
    EXPECT_EQ(m.W().Text(WindingInput::AuxCoilBox(1)), "41");
    const bool capacitorMotor = std::string(design) == kYY || std::string(design) == kYL;
    // the start-type searches have opened fu.tmp empty; the capacitor motors' leaves it
    EXPECT_EQ(m.ctx.sheet.ReadWhole(kFuFile), capacitorMotor ? "earlier\r\n" : "");
    EXPECT_NE(std::find(m.host.events.begin(), m.host.events.end(), "frame on"),
              m.host.events.end())
        << "the run was not ended";
  }
}

// A stop raised while the search runs ends it at the next candidate, without a result.
TEST_F(AuxDesignTest, AStopDuringTheSearchEndsIt) {
  for (const char* design : {kYC, kYU, kYY}) {
    SCOPED_TRACE(design);
    Motor& m = Ready(design);
    m.W().SetText("TxtDa", "0.66");
    m.host.StopAtYield(m.ctx.state, 40);
    EXPECT_FALSE(DesignByType(m.ctx).found);
    EXPECT_LT(m.host.yields, 60);
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_EQ(m.W().Text("TxtDa"), "0.66");
  }
}

// The progress marker: the capacitor-start search starts with the arrow at every run; the
// resistance-start search alternates a flag it keeps from run to run.
TEST_F(AuxDesignTest, ProgressMarkers) {
  struct Case {
    const char* design;
    const char* secondRun;
  };
  for (const Case& c : {Case{kYC, "                              ----->"},
                        Case{kYU, "                                    >>>>>"}}) {
    SCOPED_TRACE(c.design);
    Motor& m = Ready(c.design);
    for (const char* expected : {"                              ----->", c.secondRun}) {
      // the first candidate draws its marker; a stop comes at the next yield
      m.host.onYield = [&m] {
        if (!m.ctx.auxPanel.Lines().empty()) m.ctx.state.StopRequested = true;
      };
      DesignByType(m.ctx);
      ASSERT_EQ(m.ctx.auxPanel.Lines().size(), 2u);
      EXPECT_EQ(m.ctx.auxPanel.Lines()[1], expected);
      m.ctx.state.StopRequested = false;
      m.ctx.auxPanel.Clear();
    }
  }
}

// --- the fault of the shown empty coil box ---

// On the auxiliary page the check of each candidate reads the shown coil boxes. A third shown
// box whose coil gets no turns (the main winding has two coils, so its turn fractions give the
// third position nothing) refuses every candidate without a message box per candidate.
TEST_F(AuxDesignTest, AShownEmptyCoilBoxRefusesTheCandidateSilently) {
  Motor& m = Ready(kYY);
  m.W().ChoosePage(WindingInput::kPageAux);
  m.W().SetText("Txtvice", "3");
  m.host.messages.clear();
  EXPECT_FALSE(DesignAuxWindingCapRun(m.ctx).found);
  EXPECT_TRUE(m.host.messages.empty());
  EXPECT_EQ(m.ctx.auxPanel.Lines(), kCapRunPanelAdvice);
}

// --- the candidate kept, by an independent walk of the grids ---

struct Kept {
  Single a = 0.0f;
  Single da = 0.0f;
  Single mass = 0.0f;
  bool found = false;
};

// The candidate quantities as the designs define them, written out again.
struct Quantities {
  Integer na;
  Single aa, ra1;
  double gcu;
};
Quantities Candidate(const DesignState& s, Single a, Single da) {
  Quantities q;
  q.na = static_cast<Integer>(std::nearbyint(double(s.Nm) * a));
  q.aa = static_cast<Single>(0.7853981633975 * da * da);
  q.ra1 = static_cast<Single>(double(s.Rho) * 2 * s.p * q.na * s.Lav / 10000 / q.aa);
  q.gcu = 9.2 * s.Lav * q.na * s.p * 2 * q.aa * 1e-5 + s.Gmcu;
  return q;
}

// Start-type motors: every grid point, in the grid's order, gets its locked-rotor point; the
// passing one of lowest mass is kept, a later one only when its mass is below the
// single-precision mass kept (the pre-test of the search only saves work).
Kept WalkStartType(DesignContext& ctx, bool capacitorStart) {
  DesignState& s = ctx.state;
  WindingInput& w = *ctx.winding;
  const float minTst = static_cast<float>(w.Number("TxtTst"));
  const float maxIst = static_cast<float>(w.Number("TxtIst"));
  std::vector<std::pair<float, float>> grid;
  if (capacitorStart) {
    s.C = static_cast<float>(w.Number("TxtC2"));
    EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
    for (float a = 0.15f; a <= 2.1f; a = a + 0.025f) {
      const float limit = static_cast<float>(std::floor(s.Dm * 100.0 / a + 0.5) / 100.0);
      // as many wires as the accumulated counter tries, each its whole hundredths of a mm
      int hundredths = 15;
      for (float da = 0.15f; da <= limit; da = da + 0.02f, hundredths += 2)
        grid.emplace_back(a, static_cast<float>(hundredths) / 100.0f);
    }
  } else {
    s.Xc = 0.0f;
    s.Rc = 0.0f;
    const double i0 = s.U / double(s.Zk);
    const double ratio = maxIst / i0;
    double m = 0.13;
    if (ratio > 1.0) {
      const double k = 1.0 / std::sqrt(ratio * ratio - 1.0);
      const double r = k * k * (s.Rk + s.Zk * ratio);
      const double area = s.Rho * 2.0 * s.p * s.Nm * k * s.Lav / 10000.0 / r;
      m = std::floor(75.0 * 2.0 * std::sqrt(area / 3.14159265359)) / 100.0;
      if (m <= 0.0) m = 0.13;
    }
    for (float a = 0.05f; a <= 0.8f; a = a + 0.025f) {
      int hundredths = 13;
      for (float da = 0.13f; da <= static_cast<float>(1.5 * m); da = da + 0.02f, hundredths += 2)
        grid.emplace_back(a, static_cast<float>(hundredths) / 100.0f);
    }
  }
  Kept kept;
  kept.mass = capacitorStart ? 99999.0f : 9999.0f;
  for (const auto& [a, da] : grid) {
    const Quantities q = Candidate(s, a, da);
    s.a = a;
    s.Ra1 = q.ra1;
    EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
    if (s.Kst >= minTst && s.Ist <= maxIst && q.gcu < kept.mass) kept = {a, da, static_cast<Single>(q.gcu), true};
  }
  return kept;
}

// Capacitor motors: the steps of each candidate change what the next one sees (the no-load
// search recomputes the magnetic circuit; the ratio range follows the rated output it stores),
// so the walk goes the candidates in order with the copper pre-test: coil turns from the turn
// fractions, the check with the candidate's wire, unattended the no-load point (auxiliary
// current density and capacitor voltage within 1.05 times their limits), the starting point,
// Kst at least TxtTst / 1.05; a later candidate of the same mass replaces the one kept.
Kept WalkCapacitorMotor(DesignContext& ctx) {
  DesignState& s = ctx.state;
  WindingInput& w = *ctx.winding;
  const bool unattended = w.CurrentPage() == WindingInput::kPageAuto;
  const bool twoValue = ctx.input->motorType() == MotorType::YL;
  const float c1 = static_cast<float>(w.Number("TxtC1"));
  const double c2 = w.Number("TxtC2");
  const float minTst = static_cast<float>(w.Number("TxtTst") / 1.05);
  const float maxJa = static_cast<float>(1.05 * w.Number("TxtJm"));
  const float maxUc = static_cast<float>(1.05 * w.Number("TxtUc0"));
  const double auxCoils = w.Number("Txtvice");
  const double mainCoils = s.MainCoilsPerPole > 0 ? s.MainCoilsPerPole : w.Number("Txtmaster");
  const double coilFactor = std::pow(auxCoils / mainCoils, 1.0 / 3.0);
  s.Ymax = static_cast<float>(s.S1 / double(s.p) / 2.0 - (w.Checked("OptFuAL") ? 0.0 : 0.5));
  s.C = c1;
  EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
  const double q = std::floor(std::sqrt(-w.Number("TxtUc0") / s.Xc / 1.1 / w.Number("TxtJm")) * 100.0) / 100.0;

  Kept kept;
  kept.mass = 9999.0f;
  const float last = static_cast<float>(1.35 * q);
  const float step = static_cast<float>(q / 4.0);
  for (float da = static_cast<float>(q / 1.05); da <= last; da = da + step) {
    const int first = s.P2nInt <= 20 ? 75 : 105;
    const int end = s.P2nInt <= 20 ? 200 : 220;
    for (int i = first; i <= end; i += 5) {
      const float a = static_cast<float>(i / 100.0);
      const Quantities cq = Candidate(s, a, da);
      s.a = a;
      s.Da = da;
      s.Lava = s.Lav;
      s.Na = cq.na;
      s.Aa = cq.aa;
      s.Ra1 = cq.ra1;
      s.Gcu = cq.gcu;
      if (cq.gcu > kept.mass) continue;
      bool shownEmpty = false;
      for (int k = 0; k <= static_cast<int>(std::floor(s.Ymax)); ++k) {
        const int idx = static_cast<int>(std::nearbyint(10.0 * (s.Ymax - k)));
        const float turns =
            static_cast<float>(std::floor(CoilValue(s.FracCoil, idx) * s.Nm * a * coilFactor + 0.5));
        CoilAt(s.NaCoil, idx) = turns;
        if (k < kMaxCoilsPerPole) {
          const std::string box = WindingInput::AuxCoilBox(k + 1);
          w.SetText(box, PlainText(turns));
          if (!unattended && w.Get(box).shown && turns <= 0.0f) shownEmpty = true;
        }
      }
      if (shownEmpty) continue;
      if (CheckAuxWindingWithWire(ctx, da) != AuxCheckEnd::Done) continue;
      if (unattended) {
        s.C = c1;
        EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
        FindTwoWindingNoLoadPoint(ctx, ReadMagneticCircuitInput(ctx),
                                  [&] { return CheckAuxWindingWithWire(ctx, da); });
        if (s.Ja > maxJa || s.Uc > maxUc) continue;
        EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
      } else {
        s.C = twoValue ? static_cast<float>(c1 + c2) : c1;
        EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
        EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
        s.C = c1;
        EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
      }
      if (s.Kst < minTst) continue;
      if (s.Gcu <= kept.mass) kept = {s.a, da, static_cast<Single>(s.Gcu), true};
    }
  }
  return kept;
}

struct WalkCase {
  const char* design;
  int page;
  bool found;  // what the walk finds (a motor that meets none of the grid is a case too)
  bool again = false;  // a second design after a first one
};

class KeptCandidate : public ::testing::TestWithParam<WalkCase> {};

TEST_P(KeptCandidate, IsTheLightestThatPassesTheTests) {
  const WalkCase& c = GetParam();
  Motor searched(c.design);
  Motor walked(c.design);
  ASSERT_EQ(searched.error, "");
  ASSERT_EQ(walked.error, "");
  searched.W().ChoosePage(c.page);
  walked.W().ChoosePage(c.page);
  if (c.again) {
    DesignByType(searched.ctx);
    DesignByType(walked.ctx);
  }

  const AuxDesignChoice choice = DesignByType(searched.ctx);
  const MotorType type = walked.ctx.input->motorType();
  const Kept kept = IsCapacitorRun(type) ? WalkCapacitorMotor(walked.ctx)
                                         : WalkStartType(walked.ctx, type == MotorType::YC);

  ASSERT_EQ(kept.found, c.found) << "the walk";
  EXPECT_EQ(choice.found, kept.found);
  EXPECT_EQ(choice.a, kept.a);
  EXPECT_EQ(choice.da, kept.da);
  EXPECT_EQ(searched.ctx.state.GcuBest, kept.mass);
  if (kept.found) {
    EXPECT_EQ(searched.W().Text("TxtDa"),
              PlainText(static_cast<Single>(std::floor(kept.da * 100.0 + 0.5) / 100.0)));
    EXPECT_GE(searched.ctx.state.Na, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceMotors, KeptCandidate,
    ::testing::Values(WalkCase{kYC, WindingInput::kPageAuto, true},
                      WalkCase{kYU, WindingInput::kPageAuto, true},
                      WalkCase{"yu-2p-370w-kr", WindingInput::kPageAuto, true},
                      WalkCase{kYY, WindingInput::kPageAuto, true},
                      WalkCase{kYY, WindingInput::kPageAux, true},
                      // unattended, a two-value motor must start on its run capacitor alone
                      WalkCase{kYL, WindingInput::kPageAuto, false},
                      // its main winding is only checked from typed turns: no turn fractions
                      // have been formed, so every candidate's outer coil gets no turns and
                      // its shown box refuses it
                      WalkCase{kYL, WindingInput::kPageAux, false},
                      // after a first design the fractions are the auxiliary winding's
                      WalkCase{kYL, WindingInput::kPageAux, true, true},
                      WalkCase{kYY, WindingInput::kPageAuto, true, true}),
    [](const ::testing::TestParamInfo<WalkCase>& info) {
      std::string n = std::string(info.param.design) + "_page" + std::to_string(info.param.page) +
                      (info.param.again ? "_again" : "");
      for (char& ch : n)
        if (ch == '-') ch = '_';
      return n;
    });

}  // namespace
}  // namespace veltrano
