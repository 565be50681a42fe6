#include "engine/windings/main_winding.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/run/run_progress.h"
#include "engine/windings/checked_windings.h"
#include "engine/windings/coil_layout.h"
#include "engine/windings/main_winding_block.h"
#include "engine/windings/winding_limits.h"
#include "materials/enamel.h"
#include "model/checked.h"
#include "model/number_prompt.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// Largest turn total per pole that `Nm` can hold.
constexpr double kMaxTurnTotal = 32767.0;

// The layout of the main winding follows the hidden copy of the winding type on the main page.
enum class MainLayout { SineA, SineB, EqualTurns };

MainLayout MainWindingLayout(const WindingInput& w) {
  if (w.Checked(MainCopyOf(WindingType::SineA))) return MainLayout::SineA;
  if (w.Checked(MainCopyOf(WindingType::SingleLayerEqualTurns))) return MainLayout::EqualTurns;
  return MainLayout::SineB;
}

// Half-span of the outermost coil, slots: S1/p/2 for sine class A (its outer coil shares its
// slots with the next pole's), half a slot less for class B and the equal-turns winding.
void SetMainYmax(DesignContext& ctx, MainLayout layout) {
  DesignState& s = ctx.state;
  const double less = layout == MainLayout::SineA ? 0.0 : 0.5;
  Step(s.Ymax, [&] { return Div(Div(s.S1, s.p), 2.0) - less; });
}

// Coil k (0 = outermost): its half-span (slots) and its index in the coil arrays.
struct CoilPosition {
  Single y;
  int idx;
};
CoilPosition Coil(const DesignState& s, int k) {
  const Single y = PositionY(s.Ymax, k);
  return {y, PositionIndex(y)};
}

// Pitch angle of the coil of half-span y, rad, held in single precision as the coil loops take
// its sine; false (the angle as it was) without slots.
bool CoilAngle(const DesignState& s, Single y, Single& angle) {
  return Step(angle, [&] { return Div(s.p * Pi, s.S1) * y; });
}

// Mean half-turn length, cm: the stack plus the end turns of the mean span on the diameter Dav.
double HalfTurnLength(const DesignState& s) {
  return s.L1 + Div(Pi * s.Dav * s.Span * 1.4, s.S1);
}

void Warn(DesignContext& ctx, const std::string& text, const std::string& title) {
  ctx.host.Message(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}

// A refused value: the warning, then the winding window turns to `page` with the focus in
// `control` ("" when there is no box to focus).
void Refuse(DesignContext& ctx, WindingInput& w, const std::string& text,
            const std::string& title, int page, const std::string& control) {
  Warn(ctx, text, title);
  w.ChoosePage(page);
  ctx.host.ShowPage(WindowId::You, page, control, false);
}

constexpr const char* kCoilTurnsMessage = "主绕组匝数未正确输入，请重新输入";

}  // namespace

double MachineSizeEstimate(const DesignState& s, double c, double e) {
  return double(s.Di1) * s.Di1 * (double(s.L1) + s.L2) / 2.0 * Div(s.f, s.p) * c *
         Pow(s.f / 50.0, e);
}

namespace {

// Size factor of the tooth flux density from the size estimate of the rated power, W.
double SizeFactor(Single pest) {
  if (pest < 50) return 0.7;
  if (pest < 200) return 0.75;
  if (pest < 400) return 0.8;
  if (pest < 600) return 0.9;
  if (pest < 800) return 1.0;
  if (pest < 1000) return 1.1;
  return 1.15;
}

}  // namespace

double UnattendedToothFluxDensity(const DesignInput& in, const DesignState& s) {
  const double k = SizeFactor(s.Pest);
  static constexpr double kInsulation[] = {0.9, 1.0, 1.1, 1.2};  // E, B, F, H
  static constexpr double kCooling[] = {1.2, 0.9, 1.0, 0.8};     // submersible, self, fan, hot
  const int ins = in.SelectedIndex(kGroupInsulationClass);
  const int cool = in.SelectedIndex(kGroupCooling);
  const double ki = ins >= 0 ? kInsulation[ins] : 0.0;
  const double kc = cool >= 0 ? kCooling[cool] : 0.0;
  const double ratio = Div(in.Number(WizardField("P2n")), s.Pest);
  const double kr = ratio < 1.0 ? 1.0 : ratio > 1.5 ? 1.1 : 1.05;
  return k * 16000.0 * ki * kc * kr;
}

bool MainWindingResistance(const DesignState& s, Single& rm1) {
  return Fits(rm1, fast::Div(double(s.Rho) * 2.0 * s.p * s.Nm * s.Lav * 1e-4,
                             kQuarterPi * s.Dm * s.Dm));
}

// The main design's checks, in their order, and on the winding pages the designer's stator-tooth
// flux density (Gs): the question proposes k KBt 16000 with the size factor k of the machine's
// size estimate, takes a whole number of gauss within kToothFluxDensity and asks again, with the
// answer, after a refusal. Nothing of the design state is changed before the answer, so that
// Cancel or Esc leaves everything as it was; a refusal writes what the checks read so far.
MainDesignStart StartMainDesign(DesignContext& ctx) {
  MainDesignStart start;
  DesignState& s = ctx.state;
  EnsureDesignInput(ctx);  // the wizard first: creating it would discard the winding window
  WindingInput& w = EnsureWindingInput(ctx);

  // Before anything else: a box that holds a text that is no number.
  if (const auto r = RefusedWindingText(w, 0)) {
    Refuse(ctx, w, r->message, kProgramTitle, r->page, r->box);
    return start;
  }
  const std::optional<Integer> coils = w.IntegerValue(WindingField("MainCoilsPerPole"));
  if (!coils || *coils <= 0) {
    if (coils) s.MainCoilsPerPole = *coils;
    Refuse(ctx, w, "主绕组每极线圈个数输入错误，请重新输入", kProgramTitle, WindingInput::kPageAuto,
           WindingField("MainCoilsPerPole"));
    return start;
  }
  if (w.Number(WindingField("MaxSlotFill")) <= 0) {
    s.MainCoilsPerPole = *coils;
    Refuse(ctx, w, "最大槽满率输入错误，请重新输入", kProgramTitle, WindingInput::kPageAuto,
           WindingField("MaxSlotFill"));
    return start;
  }
  // The mechanical loss reaches the magnetic circuit, the prices and limits the block; the
  // permitted fill sizes the wire; the coils are laid out on their positions; the check that
  // follows estimates the input power from the rated value.
  if (const auto r = RefusedWindingValue(
          w, s, kLossesPricesLimits | kPermittedSlotFill | kRatedValue | kCoilCounts)) {
    s.MainCoilsPerPole = *coils;
    Refuse(ctx, w, r->message, kProgramTitle, r->page, r->box);
    return start;
  }
  // The typed diameter only starts the design: it is replaced by the wire size.
  Single dm = 0.0f;
  if (!Fits(dm, w.Number(WindingField("Dm"))) || dm <= 0) {
    s.MainCoilsPerPole = *coils;
    Step(s.Dm, [&] { return w.Number(WindingField("Dm")); });
    Refuse(ctx, w, "请输入初始的主绕组导线直径，不为零即可，请输入！", kProgramTitle,
           WindingInput::kPageMain, WindingField("Dm"));
    return start;
  }
  start.coils = *coils;
  start.dm = dm;

  if (w.CurrentPage() != WindingInput::kPageAuto) {
    Single pest = s.Pest;
    Step(pest, [&] { return MachineSizeEstimate(s, 0.125, 2.0); });
    NumberPrompt question;
    question.prompt = "请输入定子齿部磁通密度值，为5位数字，单位Gs。";
    question.title = "定子齿部磁通密度";
    question.refusalTitle = "请重新输入";
    question.name = "定子齿部磁通密度";
    question.range = kToothFluxDensity;
    question.xTwips = 2345;
    question.yTwips = 30;
    question.taken = [](double b) { return CInt(b); };  // whole gauss
    const std::optional<double> b = AskNumber(
        ctx.host, question, PlainText(static_cast<Single>(SizeFactor(pest) * s.KBt * 16000.0)));
    if (!b) {
      start.cancelled = true;
      return start;
    }
    start.fluxDensity = *b;
  }
  start.go = true;
  return start;
}

void KeepOnlyTheInputBlock(DesignContext& ctx) {
  ctx.sheet.CloseAll();
  for (const char* name : {kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile})
    ctx.sheet.Delete(name);
}

CalcOutcome DesignMainWinding(DesignContext& ctx) {
  const MainDesignStart start = StartMainDesign(ctx);
  if (!start.go) return CalcOutcome::Done;
  return DesignMainWinding(ctx, start);
}

// Main winding design. From the supply (U V, f Hz), the lamination (S1, Wt1, Di1, L1, L2 cm),
// the conductor room of a slot (Aslot mm2) and the winding window's coil count, permitted slot
// fill and start wire (mm) it forms the turns of each concentric coil and a bare wire diameter.
// The tooth flux density (Gs) fixes the flux per pole; the voltage with an assumed EMF ratio Ke0
// fixes the effective turns Wm; these are spread over the coils in proportion to their pitch
// factors (sine windings) or equally (equal-turns winding); the wire is the largest that lets
// the outermost coil's conductors fill a slot to the permitted fill. Then the check runs.
CalcOutcome DesignMainWinding(DesignContext& ctx, const MainDesignStart& start) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  DesignState& s = ctx.state;
  // The wizard first: creating it would discard the winding window.
  const DesignInput& in = EnsureDesignInput(ctx);
  WindingInput& w = EnsureWindingInput(ctx);
  s.MainCoilsPerPole = start.coils;
  ForgetCheckedMainWinding(ctx);  // until the check of the winding designed
  s.Dm = start.dm;
  Step(s.Am, [&] { return kQuarterPi * s.Dm * s.Dm; });
  Step(s.Jm0, [&] { return Div(s.ImEst, s.Am); });
  // The coil boxes and the wire as the click found them: they get them back when the check of
  // the designed winding fails, so that the next design or check does not start from it.
  const WindingBoxTexts before(w);

  const MainLayout layout = MainWindingLayout(w);
  SetMainYmax(ctx, layout);
  s.StopRequested = false;

  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const int idx = PositionIndex(PositionY(s.Ymax, k));
    CoilAt(s.KpCoil, idx) = 0.0f;
    CoilAt(s.FracCoil, idx) = 0.0f;
  }

  // The coils take the outermost positions; coils beyond the last position have none and are
  // left out.
  const int coilCount = std::min<int>(positions, s.MainCoilsPerPole);

  // Pitch factors. The outer coil of a class A winding shares its slots with the next pole's
  // outer coil, so it counts half.
  s.SumKp = 0.0f;
  for (int k = 0; k < coilCount; ++k) {
    const auto [y, idx] = Coil(s, k);
    Single angle = 0.0f;
    if (!CoilAngle(s, y, angle)) continue;
    double kp = std::sin(angle);
    if (k == 0 && layout == MainLayout::SineA) kp /= 2.0;
    Single& kpCoil = CoilAt(s.KpCoil, idx);
    kpCoil = static_cast<Single>(kp);
    Step(s.SumKp, [&] { return double(s.SumKp) + kpCoil; });
  }

  // Turn weights: equal for the equal-turns winding, by pitch factor for the sine windings.
  for (int k = 0; k < coilCount; ++k) {
    const int idx = Coil(s, k).idx;
    const double weight = layout == MainLayout::EqualTurns ? 1.0 : CoilValue(s.KpCoil, idx);
    Step(CoilAt(s.FracCoil, idx), [&] { return Div(weight, s.SumKp); });
  }
  if (layout == MainLayout::SineA && coilCount > 0) {
    Single& outer = CoilAt(s.KpCoil, PositionIndex(s.Ymax));
    outer = outer * 2.0f;
  }
  s.SumFK = 0.0f;
  s.Span = 0.0f;
  for (int k = 0; k < coilCount; ++k) {
    const auto [y, idx] = Coil(s, k);
    const double frac = CoilValue(s.FracCoil, idx);
    Step(s.SumFK, [&] { return s.SumFK + frac * CoilValue(s.KpCoil, idx); });
    Step(s.Span, [&] { return s.Span + frac * 2.0 * y; });
  }

  Step(s.Lav, [&] { return HalfTurnLength(s); });
  Step(s.Pest, [&] { return MachineSizeEstimate(s, 0.125, 2.0); });

  // Stator-tooth flux density, Gs: the designer's on the winding pages.
  double b = start.fluxDensity;
  if (w.CurrentPage() == WindingInput::kPageAuto) {
    try {
      b = CInt(UnattendedToothFluxDensity(in, s));
    } catch (const ArithmeticFailure&) {
      b = 0.0;
    }
  }

  s.Bt1Set = 0;
  s.PhiSet = 0.0f;
  s.Pest = 0.0f;
  s.Ke0 = 0.0f;
  s.Wm = 0.0f;
  s.Nm = 0;
  Step(s.Bt1Set, [&] { return b; });
  // Flux per pole, Mx: the teeth of a pole carry it at the tooth flux density (sine field).
  Step(s.PhiSet, [&] {
    return Div(0.95 * (double(s.L1) + s.L2) / 2.0 * s.S1 * s.Wt1 * s.Bt1Set * (2.0 / Pi), s.p);
  });
  Step(s.Pest, [&] { return MachineSizeEstimate(s, 0.1, 1.55); });
  // EMF ratio: the resistive drop of the estimated current, 1 - Rho Lav / (6.6 Am U).
  Step(s.Ke0, [&] {
    const double u = s.U;
    return 1.0 - s.Pest * Div(Div(double(s.Rho) * s.Lav, s.Am) * u / 6.6, s.Pest) / (u * u);
  });
  if (s.Ke0 < 0.7) s.Ke0 = 0.7f;
  // Effective turns per pole that the voltage needs at that flux.
  Step(s.Wm, [&] {
    return Div(Div(Div(4.5 * s.U * s.Ke0, s.f), s.PhiSet) * 1e7, s.p) / 2.0;
  });

  // Coil turns; the boxes show them (there are ten boxes: further positions are not shown).
  double scale = 0.0;
  Step(scale, [&] { return Div(s.Wm, s.SumFK); });
  s.SumN2 = 0.0f;
  s.DistM.clear();
  s.Nm = 0;
  s.Ksq = 0.0f;
  for (int kpos = 0; kpos < positions; ++kpos) {
    const int i = kpos + 1;
    const Single y = PositionY(s.Ymax, kpos);
    const int idx = PositionIndex(y);
    const double frac = CoilValue(s.FracCoil, idx);
    Step(CoilAt(s.NmCoil, idx), [&] { return Int(frac * scale + 0.5); });
    const Single turns = CoilValue(s.NmCoil, idx);
    Step(s.Nm, [&] { return CInt(double(s.Nm) + turns); });
    if (i <= kMaxCoilsPerPole) w.SetText(WindingInput::MainCoilBox(i), SignedText(turns));
    s.DistM += "跨" + SignedText(static_cast<Single>(2.0f * y)) + "槽" + SignedText(turns) + "匝;";
    Step(s.SumN2, [&] {
      const double n = Int(turns + 0.5);
      return s.SumN2 + n * n;
    });
    Step(s.Ksq, [&] { return Div(Div(s.SumN2, double(s.Wm) * s.Wm) * s.S1 / 4.0, s.p); });
  }

  // Wire: the insulated diameter that lets the outer coil's conductors fill the slot area to the
  // permitted fill, raised by 0.02 mm and cut to two decimals; a class A outer coil shares its
  // slot with the next pole's, so its wire is 1/sqrt(2) of that. Then the bare wire under the
  // enamel, rounded to two decimals.
  Single d = 0.0f;
  if (Step(d, [&] {
        const double perConductor = Div(s.Aslot * w.Number(WindingField("MaxSlotFill")) / 100.0,
                                        w.Number(WindingInput::MainCoilBox(1)));
        return Int(Sqrt(perConductor) * 100.0 + 2.0) / 100.0;
      })) {
    if (w.Checked(OptionOf(WindingType::SineA))) d = static_cast<Single>(d / std::sqrt(2.0));
    const Single enamel = CalcEnamelIncrease(d);
    Step(s.Dm, [&] { return Int((double(d) - enamel) * 100.0 + 0.5) / 100.0; });
  }
  Step(s.Am, [&] { return kQuarterPi * s.Dm * s.Dm; });
  Step(s.Jm0, [&] { return Div(s.ImEst, s.Am); });
  w.SetText(WindingField("Dm"), PlainText(s.Dm));

  const CalcOutcome checked = CheckMainWinding(ctx);
  if (checked != CalcOutcome::Done) {
    before.PutBack(ctx.winding.get());  // re-read: the check yields to the event loop
    return checked;
  }
  PrintMainWindingResults(ctx);
  s.P2max = 0.0f;  // a new winding needs a new maximum-point run
  return checked;
}

// Main winding check. From the wire diameter (mm) and the coil turns in the winding window (or,
// unattended, in `NmCoil`) it forms the effective turns per pole Wm (turns weighted by their
// pitch factors), the total turns Nm, the turn-weighted mean span (slots), the mean half-turn
// length Lav (cm), the slot-leakage factor Ksq, the resistance Rm1 at working temperature (ohm)
// and, from an input-power estimate (W), the EMF ratio Ke = 1 - P Rm1 / U^2; then the magnetic
// circuit and the main-winding block.
CalcOutcome CheckMainWinding(DesignContext& ctx, RefusalTold tell) {
  RunProgress run(ctx);
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);  // before the window: see DesignMainWinding
  WindingInput& w = EnsureWindingInput(ctx);
  const int page = w.CurrentPage();
  const bool typedTurns = page != WindingInput::kPageAuto;  // read from the boxes
  const bool told = page == WindingInput::kPageMain || tell == RefusalTold::Everywhere;

  // Before anything else: a box that holds a text that is no number (silent off the main page,
  // as below).
  if (const auto r = RefusedWindingText(w, typedTurns ? kMainWire : 0u)) {
    if (told) Refuse(ctx, w, r->message, "错误", r->page, r->box);
    return CalcOutcome::Done;
  }
  Single dm = 0.0f;
  if (!Fits(dm, w.Number(WindingField("Dm"))) || dm <= 0.0f) {
    // Opening the auxiliary page runs the check before any winding exists: that stays silent.
    if (told)
      Refuse(ctx, w, "主绕组导线直径未正确输入，请重新输入", "错误", WindingInput::kPageMain,
             WindingField("Dm"));
    return CalcOutcome::Done;
  }
  // The loss, prices, limits, rated value and coil counts that the magnetic circuit, the input
  // power estimate and the block read must describe a motor, and a winding typed into the boxes
  // must be one (the designs size theirs from the slot). Silent off the main page, as above: the
  // runs that check unattended have refused them already.
  if (const auto r = RefusedWindingValue(
          w, s, kLossesPricesLimits | kRatedValue | kCoilCounts | (typedTurns ? kMainWire : 0u))) {
    if (told) Refuse(ctx, w, r->message, "错误", r->page, r->box);
    return CalcOutcome::Done;
  }
  // The main figures about to change are of no winding a check noted, until this one has formed
  // them all.
  ForgetCheckedMainWinding(ctx);
  s.Dm = dm;
  Step(s.Am, [&] { return kQuarterPi * s.Dm * s.Dm; });
  Step(s.Jm0, [&] { return Div(s.ImEst, s.Am); });
  const MainLayout layout = MainWindingLayout(w);
  SetMainYmax(ctx, layout);
  // A half-span that is no position of this winding holds no main turns, whatever winding was
  // checked before: the auxiliary coils look up by half-span the main coil sharing their slot.
  ClearOffPositions(s.NmCoil, s.Ymax);

  const Single keptWm = s.Wm;
  const Integer keptNm = s.Nm;
  s.Wm = 0.0f;
  s.Nm = 0;
  double total = 0.0;
  s.DistM.clear();
  s.SumN2 = 0.0f;
  s.SumNSpanM = 0.0f;

  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const int i = k + 1;
    const auto [y, idx] = Coil(s, k);

    double n = 0.0;
    if (page == WindingInput::kPageAuto) {
      n = CInt(CoilValue(s.NmCoil, idx));
      if (total + n > kMaxTurnTotal) {
        Warn(ctx, "错误", kProgramTitle);
        return CalcOutcome::Done;
      }
    } else {
      // Only ten coil boxes exist: a winding with more positions cannot be checked from them.
      if (i > kMaxCoilsPerPole) {
        Refuse(ctx, w, kCoilTurnsMessage, "错误", WindingInput::kPageMain, "");
        return CalcOutcome::Done;
      }
      const std::string box = WindingInput::MainCoilBox(i);
      const std::optional<Integer> typed = w.IntegerValue(box);
      if ((w.Get(box).shown && w.Number(box) <= 0) || !typed || total + *typed > kMaxTurnTotal) {
        Refuse(ctx, w, kCoilTurnsMessage, "错误", WindingInput::kPageMain, box);
        return CalcOutcome::Done;
      }
      n = *typed;
    }
    if (n == 0.0 && k == 0) {  // no outer coil: no winding to check
      s.Wm = keptWm;
      s.Nm = keptNm;
      return CalcOutcome::Done;
    }
    if (n < 0.0) {
      Warn(ctx, "错误", kProgramTitle);
      return CalcOutcome::Done;
    }

    Step(CoilAt(s.NmCoil, idx), [&] { return n; });
    if (Single angle = 0.0f; CoilAngle(s, y, angle)) {
      Step(s.CoilNKp, [&] { return n * std::sin(angle); });
      Step(s.Wm, [&] { return double(s.Wm) + s.CoilNKp; });
    }
    total += n;
    s.DistM += " 跨" + SignedText(static_cast<Single>(2.0f * y)) + " 槽" +
               SignedText(Int(n + 0.5)) + " 匝;";
    Step(s.CoilNSpan, [&] { return n * 2.0 * y; });
    Step(s.SumNSpanM, [&] { return double(s.SumNSpanM) + s.CoilNSpan; });
    Step(s.Span, [&] { return Div(s.SumNSpanM, total); });
    Step(s.Lav, [&] { return HalfTurnLength(s); });
    Step(s.SumN2, [&] { return s.SumN2 + n * n; });
  }

  // Typed turns must fit their slots with the typed wire (the designs size it from the slot).
  if (typedTurns) {
    const SlotFill fullest = FullestSlot(
        std::min(positions, kMaxCoilsPerPole), s.Dm, layout == MainLayout::SineA,
        [&](int k) { return double(CoilValue(s.NmCoil, Coil(s, k).idx)); },
        [](int) { return 0.0; });
    if (const auto r = RefusedOverfill(fullest, s.Aslot, "主绕组", &WindingInput::MainCoilBox,
                                       WindingInput::kPageMain)) {
      if (told) Refuse(ctx, w, r->message, "错误", r->page, r->box);
      return CalcOutcome::Done;
    }
  }

  Step(s.Nm, [&] { return total; });
  Step(s.Ksq, [&] { return Div(Div(s.SumN2, double(s.Wm) * s.Wm) * s.S1 / 4.0, s.p); });
  s.StopRequested = false;

  // Input-power estimate, W, by what the rated point is given as; the size estimate when that
  // gives 20 W or less.
  switch (static_cast<RatedPointBasis>(w.SelectedIndex(kGroupRatedPointBasis))) {
    case RatedPointBasis::OutputPower:
      Step(s.Pest, [&] {
        return Div(w.Number(WindingField("RatedPointValue")), in.Number(WizardField("Eta"))) *
               100.0;
      });
      break;
    case RatedPointBasis::InputPower:
      Step(s.Pest, [&] {
        return Int(Div(in.Number(WizardField("P2n")), in.Number(WizardField("Eta"))) * 100.0);
      });
      break;
    case RatedPointBasis::Speed:
      Step(s.Pest, [&] { return MachineSizeEstimate(s, 0.125, 2.0); });
      break;
    case RatedPointBasis::InputCurrent:
      Step(s.Pest, [&] { return w.Number(WindingField("RatedPointValue")) * s.U * s.CosPhi; });
      break;
  }
  if (s.Pest <= 20) Step(s.Pest, [&] { return MachineSizeEstimate(s, 0.125, 2.0); });

  // Resistance of the 2p coil groups in series, ohm (Rho in 1e-6 ohm cm, Lav cm, Dm mm).
  MainWindingResistance(s, s.Rm1);
  Step(s.Ke, [&] { return 1.0 - Div(double(s.Pest) * s.Rm1, double(s.U) * s.U); });

  s.P2max = 0.0f;  // the maximum of an earlier winding is none of this one's
  const CalcOutcome circuit = CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx));
  if (circuit == CalcOutcome::CircuitFailed) {
    // No main winding block: its copper and flux densities would be the failed circuit's. Nor
    // any block or chart of an earlier winding (or motor) after the input block: the sheet of a
    // main winding without a circuit holds its input only. A search leaves its files to itself.
    ctx.circuitMissing = true;
    if (!EvaluatingCandidates(ctx)) KeepOnlyTheInputBlock(ctx);
    return circuit;
  }
  if (circuit == CalcOutcome::Done) {
    ctx.circuitMissing = false;
    // the form the check read, unless the circuit's yields let the window go meanwhile
    if (ctx.winding.get() == &w) NoteMainWindingChecked(ctx, w);
  }
  PrintMainWindingResults(ctx);
  return circuit;
}

// Slot-fill hint: how many conductors of the wire in the box fit the conductor area of a slot
// (mm2) at the permitted fill (%), over the insulated diameter (mm). The outer coil of a class
// A winding shares its slot, so its box offers half of that.
void ShowSlotFillHint(DesignContext& ctx) {
  if (!ctx.winding) return;  // a hook of the winding window: nothing to hint without it
  WindingInput& w = *ctx.winding;
  DesignState& s = ctx.state;
  Step(s.Dm, [&] { return w.Number(WindingField("Dm")); });
  const double insulated = double(s.Dm) + CalcEnamelIncrease(s.Dm);
  // No count for a diameter that gives none (the tips keep what they said).
  if (!Step(s.Nslot, [&] {
        return Int(Div(s.Aslot * w.Number(WindingField("MaxSlotFill")), insulated * insulated) /
                       100.0 +
                   0.5);
      }))
    return;
  const bool sineA = w.Checked(OptionOf(WindingType::SineA));
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
    const std::string n =
        i == 1 && sineA ? PlainText(Int(s.Nslot / 2.0 + 0.5)) : PlainText(s.Nslot);
    w.SetToolTip(WindingInput::MainCoilBox(i), "按设定的槽满率和线径计算，可以嵌" + n + "根导线。");
  }
}

}  // namespace veltrano
