// The auxiliary winding check: default wire by motor type, the coil loop (total and effective
// turns, turns ratio, mean span and half-turn length), the slot room beside the main coils,
// resistance and copper masses, the branch capacitor, the refusals, and the end at the first
// arithmetic failure.
#include "engine/windings/aux_winding.h"
#include "engine/windings/checked_windings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/magnetic_circuit_input.h"
#include "engine/windings/main_winding.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

constexpr int kAuto = WindingInput::kPageAuto;
constexpr int kAux = WindingInput::kPageAux;

const char* const kTurnsMessage = "付绕组匝数未正确输入，请重新输入";
const char* const kRunCapMessage = "请输入运转电容容量(uF)!";
const char* const kStartCapMessage = "请输入起动电容容量(uF)!";

class AuxWindingTest : public test::ReferenceMotorFixture {
 protected:
  // A reference design of the motor type under test, with a checked main winding of round
  // figures put into the design state (the main winding checked by hand in main_winding_test):
  // 24 slots, 4 poles, class B, coils of 135 and 99 turns (none on the innermost position),
  // Wm = 200.4036, wire `dm`, copper 0.25 kg; L1 = 6 cm, Dav = 8 cm, slot area 60 mm2,
  // Rho 2.17. The window: permitted fill 78 %, capacitor voltage limit 430 V, current-density
  // limit 8 A/mm2, capacitor boxes `c1`, `c2`; the last capacitor calculation left
  // Xc = -397.887 ohm (8 uF at 50 Hz). The auxiliary page is chosen.
  void LoadRound(const char* design, const char* dm = "0.5", const char* c1 = "8",
                 const char* c2 = "75") {
    Load(design);
    W().SetText("TxtCaoman", "78");
    W().SetText("TxtUc0", "430");
    W().SetText("TxtJm", "8");
    W().SetText("TxtC1", c1);
    W().SetText("TxtC2", c2);
    W().SetText("TxtDm", dm);
    DesignState& s = ctx.state;
    s.S1 = 24;
    s.p = 4;
    s.L1 = 6.0f;
    s.Dav = 8.0f;
    s.Aslot = 60.0f;
    s.Rho = 2.17f;
    s.Wm = 200.4036f;
    s.Nm = 234;
    s.Ymax = 2.5f;
    s.Dm = static_cast<Single>(ReadNumber(dm));
    s.Gmcu = 0.25f;
    CoilAt(s.NmCoil, 25) = 135.0f;
    CoilAt(s.NmCoil, 15) = 99.0f;
    CoilAt(s.NmCoil, 5) = 0.0f;
    s.Xc = -397.887f;
    // The boxes hold that main winding, as a main check has read and noted it: the auxiliary
    // page's buttons work on it as it stands.
    W().SetText("Txtmaster", "2");
    W().SetText(WindingInput::MainCoilBox(1), "135");
    W().SetText(WindingInput::MainCoilBox(2), "99");
    NoteMainWindingChecked(ctx, W());
    W().ChoosePage(kAux);
    ClearHost();
  }

  // The auxiliary winding as typed: the hidden copy of the winding type on the auxiliary page
  // ("OptFuAL", "OptFuBL"), the coil count (shows that many boxes), the turns and the wire.
  void TypeAux(const char* type, const char* coils, const std::vector<const char*>& turns,
               const char* da) {
    W().Select(type);
    W().SetText("Txtvice", coils);
    for (std::size_t i = 0; i < turns.size(); ++i)
      W().SetText(WindingInput::AuxCoilBox(static_cast<int>(i) + 1), turns[i]);
    W().SetText("TxtDa", da);
    ClearHost();
  }

  // Values no check result can have, to see what a check that ended early left alone.
  void MarkResults() {
    DesignState& s = ctx.state;
    s.Na = 777;
    s.Wa = 7.0f;
    s.a = 7.0f;
    s.Ra1 = 7.0f;
    s.Gacu = 7.0;
    s.RoomA = "old room";
    s.DistA = "old coils";
    s.C = 7.0f;
    s.Xc = -7.0f;
    s.Rc = 7.0f;
  }
};

// Expected values: an independent hand calculation of the check for LoadRound's main winding
// (values stored in single precision, arithmetic in double, pi = 3.14159265359).
struct WorkedCase {
  const char* name;
  const char* design;  // the reference design gives the motor type, frequency and loss tangent
  const char* dm;      // main wire box, mm
  const char* c1;
  const char* c2;
  const char* type;    // hidden winding-type copy of the auxiliary page
  const char* coils;   // Txtvice
  std::vector<const char*> turns;
  const char* da;      // TxtDa as typed
  float wire;          // Da taken, mm
  Integer na;
  float wa, a, span, lava, ra1;
  double gacu;
  const char* distA;
  const char* roomA;
  Integer lastRoom;     // NslotA of the last position
  float c, xc, rc;      // the branch capacitor afterwards
};

const WorkedCase kWorkedCases[] = {
    // YY, no wire typed: I = 430 / 397.887 = 1.0807 A at 8 A/mm2, sqrt(0.13509) = 0.3675,
    // cut to 0.36 mm. The outermost auxiliary coil lies in the slot of the innermost main
    // position, which has no turns: the whole permitted area 46.8 mm2 / (0.36 + 0.06)^2 = 265.
    {"YY, default wire from the capacitor current", "yy-4p-250w-cn", "0.5", "8", "75", "OptFuBL",
     "2", {"110", "80"}, "", 0.36f, 190, 162.82037f, 0.81246233f, 4.1578946f, 12.095792f,
     39.196087f, 0.17217125444883394, "跨 5槽 110匝;跨 3槽 80匝;跨 1槽 0匝;",
     "可嵌约 265匝;可嵌约 72匝;可嵌约 8匝;", 8, 8.0f, -397.88736f, 19.894367f},
    // YC, no wire typed: 0.35 of the main wire, Int(0.5 * 35 + 0.5) / 100 = 0.18 mm; the start
    // capacitor of 100 uF at 60 Hz with the typed loss tangent 0.08.
    {"YC, default wire 0.35 of the main wire", "yc-4p-750w-na", "0.5", "16", "100", "OptFuBL", "2",
     {"110", "80"}, "", 0.18f, 190, 162.82037f, 0.81246233f, 4.1578946f, 12.095792f, 156.78435f,
     0.043042813612208485, "跨 5槽 110匝;跨 3槽 80匝;跨 1槽 0匝;",
     "可嵌约 967匝;可嵌约 264匝;可嵌约 30匝;", 30, 100.0f, -26.525824f, 2.1220658f},
    // YU, class A: four positions from the full pitch (half-span 3) inwards, the fourth coil
    // box hidden and empty; default wire 0.2 of the main wire, Int(0.63 * 20 + 0.5) / 100 = 0.13.
    // The main coils of 0.63 mm wire overfill their slots: the room beside them is negative.
    // No capacitor: C, Xc and Rc become 0.
    {"YU, class A, default wire 0.2 of the main wire", "yu-4p-180w-eu", "0.63", "8", "75",
     "OptFuAL", "3", {"60", "50", "30"}, "", 0.13f, 140, 118.30127f, 0.5903151f, 4.428571f,
     12.492624f, 228.74673f, 0.017085830040078076, "跨 6槽 60匝;跨 4槽 50匝;跨 2槽 30匝;跨 0槽 0匝;",
     "可嵌约 1828匝;可嵌约-184匝;可嵌约-873匝;", -873, 0.0f, 0.0f, 0.0f},
    // YL, typed wire; turns taken as typed (70.5 enters Wa and DistA as it is), only the running
    // total is rounded, halves to even: CInt(70.5) = 70, then 132, then 178.
    {"YL, typed wire and a fractional coil", "yl-4p-550w-cn", "0.5", "16", "100", "OptFuBL", "3",
     {"70.5", "62", "46"}, "0.6", 0.6f, 178, 123.84407f, 0.61797327f, 3.2837079f, 10.814167f,
     11.818719f, 0.4005745110171556, "跨 5槽 70.5匝;跨 3槽 62匝;跨 1槽 46匝;",
     "可嵌约 104匝;可嵌约 28匝;可嵌约 3匝;", 3, 16.0f, -198.94368f, 9.9471836f},
};

TEST_F(AuxWindingTest, WorkedCasesByMotorType) {
  for (const WorkedCase& c : kWorkedCases) {
    SCOPED_TRACE(c.name);
    LoadRound(c.design, c.dm, c.c1, c.c2);
    TypeAux(c.type, c.coils, c.turns, c.da);
    ctx.state.C = 5.0f;  // what an earlier calculation left
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);

    EXPECT_TRUE(host.messages.empty());
    const DesignState& s = ctx.state;
    EXPECT_FLOAT_EQ(s.Da, c.wire);
    EXPECT_EQ(W().Text("TxtDa"), c.da);  // a default is not written back
    EXPECT_EQ(s.Na, c.na);
    EXPECT_FLOAT_EQ(s.Wa, c.wa);
    EXPECT_FLOAT_EQ(s.a, c.a);
    EXPECT_FLOAT_EQ(s.Span, c.span);
    EXPECT_FLOAT_EQ(s.Lava, c.lava);
    EXPECT_FLOAT_EQ(s.Aa, static_cast<float>(0.7853981633975 * c.wire * c.wire));
    EXPECT_FLOAT_EQ(s.Ra1, c.ra1);
    EXPECT_NEAR(s.Gacu, c.gacu, 1e-7);
    EXPECT_NEAR(s.Gcu, c.gacu + 0.25, 1e-7);
    EXPECT_EQ(s.DistA, c.distA);
    EXPECT_EQ(s.RoomA, c.roomA);
    EXPECT_EQ(s.NslotA, c.lastRoom);
    EXPECT_FLOAT_EQ(s.C, c.c);
    EXPECT_FLOAT_EQ(s.Xc, c.xc);
    EXPECT_FLOAT_EQ(s.Rc, c.rc);
    if (c.c != 0.0f) {
      EXPECT_FLOAT_EQ(s.CLast, c.c);
    }
  }
}

TEST_F(AuxWindingTest, YmaxAFollowsTheAuxiliaryPagesWindingType) {
  struct Case {
    const char* type;
    float ymaxA;
  };
  for (const Case& c : {Case{"OptFuAL", 3.0f}, Case{"OptFuBL", 2.5f}, Case{"OptFuFZ", 2.5f}}) {
    SCOPED_TRACE(c.type);
    LoadRound("yy-4p-250w-cn");
    TypeAux(c.type, "2", {"110", "80"}, "0.4");
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
    EXPECT_FLOAT_EQ(ctx.state.YmaxA, c.ymaxA);
  }
}

// Each refusal: its message, title and focus, and how far the check had come. Coil refusals
// end it before the slot room and the resistance; capacitor refusals come last and leave the
// branch capacitor as it was.
struct Refusal {
  const char* name;
  const char* design;
  std::function<void(WindingInput&)> setup;
  const char* text;
  const char* title;
  int pageCalls;         // ShowPage calls: 0, or 1 with `page` and `focus`
  int page;
  const char* focus;
  bool resistanceFormed;  // Ra1 and RoomA written before the refusal
};

const Refusal kRefusals[] = {
    {"a shown coil box with 0 turns", "yy-4p-250w-cn",
     [](WindingInput& w) { w.SetText(WindingInput::AuxCoilBox(2), "0"); }, kTurnsMessage, "错误",
     1, -1, "TxtNa(2)", false},
    {"a shown coil box holding no number", "yy-4p-250w-cn",
     [](WindingInput& w) { w.SetText(WindingInput::AuxCoilBox(1), "abc"); }, kTurnsMessage,
     "错误", 1, -1, "TxtNa(1)", false},
    {"a shown coil box with negative turns", "yy-4p-250w-cn",
     [](WindingInput& w) { w.SetText(WindingInput::AuxCoilBox(1), "-40"); }, kTurnsMessage,
     "错误", 1, -1, "TxtNa(1)", false},
    // a hidden box is read as well; negative turns there are refused under the program's title
    {"a hidden coil box with negative turns", "yy-4p-250w-cn",
     [](WindingInput& w) { w.SetText(WindingInput::AuxCoilBox(3), "-5"); }, "错误", "Veltrano", 0,
     0, "", false},
    {"run capacitor 0 (YY)", "yy-4p-250w-cn", [](WindingInput& w) { w.SetText("TxtC1", "0"); },
     kRunCapMessage, "错误", 1, kAuto, "TxtC1", true},
    {"run capacitor empty (YL)", "yl-4p-550w-cn", [](WindingInput& w) { w.SetText("TxtC1", ""); },
     kRunCapMessage, "错误", 1, kAuto, "TxtC1", true},
    {"start capacitor negative (YC)", "yc-4p-750w-na",
     [](WindingInput& w) { w.SetText("TxtC2", "-75"); }, kStartCapMessage, "错误", 1, kAuto, "TxtC2",
     true},
};

TEST_F(AuxWindingTest, Refusals) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    LoadRound(r.design);
    TypeAux("OptFuBL", "2", {"110", "80"}, "0.4");
    r.setup(W());
    ClearHost();
    MarkResults();
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Refused);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, r.text);
    EXPECT_EQ(host.messages[0].title, r.title);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    ASSERT_EQ(host.pages.size(), static_cast<std::size_t>(r.pageCalls));
    if (r.pageCalls == 1) {
      EXPECT_EQ(host.pages[0].window, WindowId::You);
      EXPECT_EQ(host.pages[0].page, r.page);
      EXPECT_EQ(host.pages[0].control, r.focus);
    }
    EXPECT_EQ(W().CurrentPage(), r.page == kAuto && r.pageCalls == 1 ? kAuto : kAux);
    const DesignState& s = ctx.state;
    if (r.resistanceFormed) {
      EXPECT_EQ(s.Na, 190);
      EXPECT_NE(s.Ra1, 7.0f);
      EXPECT_NE(s.RoomA, "old room");
    } else {
      EXPECT_EQ(s.Ra1, 7.0f);
      EXPECT_EQ(s.RoomA, "old room");
    }
    // the capacitor is never touched by a refusal
    EXPECT_EQ(s.C, 7.0f);
    EXPECT_EQ(s.Xc, -7.0f);
    EXPECT_EQ(s.Rc, 7.0f);
  }
}

// The check button refuses what no motor can have before it checks: the block would print the
// costs of negative prices, the slot room of a fill no winding meets, a wire that no slot takes.
// Nothing is checked and fu.tmp is not written.
TEST_F(AuxWindingTest, TheButtonRefusesValuesNoMotorCanHave) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
    int page;
  };
  const Case cases[] = {
      {"TxtJAP", "-32768", "冲片价格应不小于0元/kg，现在为-32768，请重新输入", kAuto},
      {"TxtPfw", "-1", "机械损耗及风耗应不小于0W且小于250W（额定输出功率），现在为-1，请重新输入", kAuto},
      {"TxtCaoman", "0.5", "请正确输入槽满率要求，应大于50%", kAuto},
      {"TxtDa", "100000", "付绕组导线直径应大于0mm且不大于5mm（圆漆包线最粗为5mm），现在为100000，请重新输入",
       kAux},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    LoadRound("yy-4p-250w-cn");
    TypeAux("OptFuBL", "2", {"110", "80"}, "0.4");
    W().SetText(c.box, c.text);
    ClearHost();
    MarkResults();
    W().Click(WindingControl("CheckAux"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "错误");
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].page, c.page);
    EXPECT_EQ(host.pages[0].control, c.box);
    EXPECT_EQ(W().CurrentPage(), c.page);
    EXPECT_EQ(ctx.state.Ra1, 7.0f);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kFuFile));
  }
}

// Ten coil boxes exist. A class A winding of 40 slots and 2 poles has eleven positions; from the
// boxes it cannot be read in full, so it is refused like a missing coil (with no box to focus).
// A typed auxiliary winding must fit its slots beside the main conductors: each auxiliary coil of
// half-span y shares its slot with the main coil of half-span S1/p/2 - y (here coil 2 with the
// main coil of 99 turns, 99 x pi/4 0.5^2 = 19.44 mm2; coil 3 with the one of 135). A refused
// winding prints no block.
TEST_F(AuxWindingTest, TypedWindingThatOverfillsItsSlotIsRefused) {
  struct Case {
    const char* da;
    const char* message;  // nullptr: checked and printed
  };
  const Case cases[] = {
      // coil 1: 110 x pi/4 0.8^2 = 55.29; coil 2: 80 x 0.5027 + 19.44 = 59.65 mm2
      {"0.8", nullptr},
      // coil 2: 80 x pi/4 0.81^2 + 19.44 = 60.66 mm2, fuller than coil 1's 56.68
      {"0.81",
       "付绕组第2个线圈所在的槽需要导线截面积60.66平方毫米（槽满率101.1%），超过了槽内可放导线的面积"
       "60平方毫米，请减少匝数或减小线径"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.da);
    LoadRound("yy-4p-250w-cn");
    TypeAux("OptFuBL", "2", {"110", "80"}, c.da);
    MarkResults();
    W().Click(WindingControl("CheckAux"));
    if (!c.message) {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_NE(ctx.state.Ra1, 7.0f);
      EXPECT_TRUE(std::filesystem::exists(dir.path() / kFuFile));
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "错误");
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].control, "TxtNa(2)");
    EXPECT_EQ(ctx.state.Ra1, 7.0f);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kFuFile));
  }
}

// The auxiliary check weighs its winding against the main one: without a main winding (its check
// refused it) the button says so and prints nothing.
TEST_F(AuxWindingTest, TheButtonNeedsAMainWinding) {
  LoadRound("yy-4p-250w-cn");
  TypeAux("OptFuBL", "2", {"110", "80"}, "0.4");
  ctx.state.Nm = 0;
  MarkResults();
  W().Click(WindingControl("CheckAux"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "还没有主绕组（主绕组校算没有通过），请先设计或校算主绕组");
  EXPECT_EQ(W().CurrentPage(), WindingInput::kPageMain);
  EXPECT_EQ(ctx.state.Ra1, 7.0f);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / kFuFile));
}

TEST_F(AuxWindingTest, MoreThanTenPositionsAreRefusedFromTheBoxes) {
  LoadRound("yy-4p-250w-cn");
  ctx.state.S1 = 40;
  ctx.state.p = 2;
  TypeAux("OptFuAL", "10", std::vector<const char*>(10, "10"), "0.4");
  MarkResults();
  EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Refused);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kTurnsMessage);
  EXPECT_TRUE(host.pages.empty());
  EXPECT_EQ(ctx.state.Ra1, 7.0f);
}

// No turns in the outermost coil (the coil count 0 hides and empties every box): no winding;
// the turns and the ratio of the last check come back, silently.
TEST_F(AuxWindingTest, NoOuterCoilRestoresTheTurnsSilently) {
  LoadRound("yy-4p-250w-cn");
  TypeAux("OptFuBL", "0", {}, "0.4");
  MarkResults();
  EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
  EXPECT_TRUE(host.messages.empty());
  const DesignState& s = ctx.state;
  EXPECT_EQ(s.Na, 777);
  EXPECT_EQ(s.Wa, 7.0f);
  EXPECT_EQ(s.a, 7.0f);
  EXPECT_EQ(s.DistA, "");  // cleared before the loop
  EXPECT_EQ(s.Ra1, 7.0f);
}

// Turns that round to a total of 0 end the check there.
TEST_F(AuxWindingTest, ATotalOfZeroTurnsEndsTheCheck) {
  LoadRound("yy-4p-250w-cn");
  TypeAux("OptFuBL", "2", {"0.4", "80"}, "0.4");
  MarkResults();
  EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ctx.state.Na, 0);
  EXPECT_EQ(ctx.state.DistA, "");
  EXPECT_EQ(ctx.state.Ra1, 7.0f);
}

// Page 0: the turns come from NaCoil as the caller left them (the boxes are not read), and no
// capacitor box is read: an empty run capacitor is no refusal and the branch stays as set.
TEST_F(AuxWindingTest, UnattendedCheckTakesTheTurnsFromTheCoilArray) {
  LoadRound("yy-4p-250w-cn");
  TypeAux("OptFuBL", "2", {"0", "-3"}, "0.4");
  W().SetText("TxtC1", "");
  W().ChoosePage(kAuto);
  DesignState& s = ctx.state;
  CoilAt(s.NaCoil, 25) = 110.0f;
  CoilAt(s.NaCoil, 15) = 80.0f;
  CoilAt(s.NaCoil, 5) = 0.0f;
  ClearHost();
  MarkResults();
  EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);

  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.Na, 190);
  EXPECT_FLOAT_EQ(s.a, 0.81246233f);  // as the YY worked case
  EXPECT_EQ(s.DistA, "跨 5槽 110匝;跨 3槽 80匝;跨 1槽 0匝;");
  EXPECT_EQ(s.C, 7.0f);
  EXPECT_EQ(s.Xc, -7.0f);
  EXPECT_EQ(s.Rc, 7.0f);
}

TEST_F(AuxWindingTest, UnattendedCheckRefusesNegativeTurns) {
  LoadRound("yy-4p-250w-cn");
  TypeAux("OptFuBL", "2", {"110", "80"}, "0.4");
  W().ChoosePage(kAuto);
  CoilAt(ctx.state.NaCoil, 25) = 110.0f;
  CoilAt(ctx.state.NaCoil, 15) = -80.0f;
  ClearHost();
  EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Refused);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "错误");
  EXPECT_EQ(host.messages[0].title, "Veltrano");
}

// The check ends at its first arithmetic failure and keeps what it had computed; no message.
TEST_F(AuxWindingTest, EndsAtTheFirstArithmeticFailure) {
  // The capacitor-run default wire while no capacitor has been calculated (Xc = 0): the check
  // ends at the wire, before it clears the turns.
  {
    SCOPED_TRACE("default wire without a capacitor reactance");
    LoadRound("yy-4p-250w-cn");
    TypeAux("OptFuBL", "2", {"110", "80"}, "");
    MarkResults();
    ctx.state.Xc = 0.0f;
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ctx.state.Da, 0.0f);
    EXPECT_FLOAT_EQ(ctx.state.YmaxA, 2.5f);
    EXPECT_EQ(ctx.state.Na, 777);
    EXPECT_EQ(ctx.state.Ra1, 7.0f);
    EXPECT_EQ(ctx.state.Xc, 0.0f);
  }
  // No main winding (Wm = 0): the ratio of the first coil fails; its turns and span stand.
  {
    SCOPED_TRACE("no main effective turns");
    LoadRound("yy-4p-250w-cn");
    TypeAux("OptFuBL", "2", {"110", "80"}, "0.4");
    MarkResults();
    ctx.state.Wm = 0.0f;
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ctx.state.Na, 110);
    EXPECT_FLOAT_EQ(ctx.state.Span, 5.0f);
    EXPECT_EQ(ctx.state.a, 0.0f);
    EXPECT_EQ(ctx.state.DistA, "跨 5槽 110匝;");
    EXPECT_EQ(ctx.state.RoomA, "old room");
    EXPECT_EQ(ctx.state.Ra1, 7.0f);
  }
  // A default wire of 0 (YC without a main wire): no conductor section, so no resistance.
  {
    SCOPED_TRACE("a start winding without main wire");
    LoadRound("yc-4p-750w-na", "", "16", "100");
    TypeAux("OptFuBL", "2", {"110", "80"}, "");
    MarkResults();
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ctx.state.Da, 0.0f);
    EXPECT_EQ(ctx.state.Ra1, 7.0f);
    EXPECT_EQ(ctx.state.Gacu, 7.0);
    EXPECT_EQ(ctx.state.C, 7.0f);
  }
  // Turns beyond what a 16-bit total can hold.
  {
    SCOPED_TRACE("a turn total beyond 32767");
    LoadRound("yy-4p-250w-cn");
    TypeAux("OptFuBL", "2", {"30000", "30000"}, "0.4");
    MarkResults();
    EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ctx.state.Na, 30000);
    EXPECT_EQ(ctx.state.Ra1, 7.0f);
  }
}

// The capacitor-run search checks each candidate with its own wire, whatever the box holds.
TEST_F(AuxWindingTest, ACandidateWireReplacesTheBox) {
  LoadRound("yy-4p-250w-cn");
  TypeAux("OptFuBL", "2", {"110", "80"}, "0.6");
  EXPECT_EQ(CheckAuxWindingWithWire(ctx, 0.45f), AuxCheckEnd::Done);
  EXPECT_FLOAT_EQ(ctx.state.Da, 0.45f);
  EXPECT_FLOAT_EQ(ctx.state.Aa, static_cast<float>(0.7853981633975 * 0.45f * 0.45f));
  EXPECT_EQ(W().Text("TxtDa"), "0.6");
}

// The mean span is shared: after the auxiliary check the magnetic circuit forms the end leakage
// and the pitch ratio with the auxiliary span, until the main check sets its own again. The
// two-value reference motor comes with both windings typed.
TEST_F(AuxWindingTest, TheMagneticCircuitUsesTheSpanLeftByTheAuxiliaryCheck) {
  Load("yl-4p-550w-cn");
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  DesignState& s = ctx.state;
  ASSERT_GT(s.Nm, 0);
  const Single mainSpan = s.Span;
  const Single mainLamEnd = s.LamEnd;
  const Single mainKy = s.Ky;
  W().ChoosePage(kAux);
  EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
  ASSERT_EQ(s.Na, 178);  // 70 + 62 + 46
  const Single auxSpan = s.Span;
  ASSERT_NE(auxSpan, mainSpan);
  EXPECT_EQ(CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx)), CalcOutcome::Done);
  EXPECT_NE(s.LamEnd, mainLamEnd);
  EXPECT_NE(s.Ky, mainKy);
  // LamEnd = 1.2362 Dav Span / S1 / p; Ky = Span / (S1 / p) below a full pitch
  EXPECT_FLOAT_EQ(s.LamEnd, static_cast<float>(1.2362 * s.Dav * auxSpan / s.S1 / s.p));
  EXPECT_FLOAT_EQ(s.Ky, static_cast<float>(auxSpan / (double(s.S1) / s.p)));
  EXPECT_FLOAT_EQ(mainLamEnd, static_cast<float>(1.2362 * s.Dav * mainSpan / s.S1 / s.p));
}

}  // namespace
}  // namespace veltrano
