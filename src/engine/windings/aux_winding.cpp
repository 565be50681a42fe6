#include "engine/windings/aux_winding.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/forms/forms.h"
#include "engine/run/run_progress.h"
#include "engine/windings/capacitor.h"
#include "engine/windings/checked_windings.h"
#include "engine/windings/coil_layout.h"
#include "engine/windings/winding_limits.h"
#include "materials/enamel.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

constexpr const char* kCoilTurnsMessage = "付绕组匝数未正确输入，请重新输入";
constexpr const char* kRunCapacitorMessage = "请输入运转电容容量(uF)!";
constexpr const char* kStartCapacitorMessage = "请输入起动电容容量(uF)!";

void Warn(DesignContext& ctx, const std::string& text, const std::string& title) {
  ctx.host.Message(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}

// A capacitance that reads 0 or less: the warning, then page 0 with the focus in its box.
void RefuseCapacitor(DesignContext& ctx, const char* text, const char* box) {
  Warn(ctx, text, "错误");
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  ctx.host.ShowPage(WindowId::You, WindingInput::kPageAuto, box, false);
}

// Default bare wire, mm, when no wire is given. A capacitor motor's auxiliary winding carries
// the capacitor current at the permitted capacitor voltage, I = Uc0 / |Xc| (Xc as the last
// capacitor calculation left it); its wire is the square root of the conductor area I / J at
// the current-density limit J, cut to 0.01 mm. A start winding takes a fraction of the main
// wire: 0.35 of it with a start capacitor, 0.2 for a resistance start, to 0.01 mm.
double DefaultWire(const DesignState& s, const AuxCheckForm& form) {
  switch (form.type) {
    case MotorType::YC:
      return Int(form.mainWireBox * 35.0 + 0.5) / 100.0;
    case MotorType::YU:
      return Int(form.mainWireBox * 20.0 + 0.5) / 100.0;
    case MotorType::YY:
    case MotorType::YL:
      break;
  }
  const double current = Div(-form.capacitorVoltage, s.Xc);
  return Int(Sqrt(Div(current, form.currentDensity)) * 100.0) / 100.0;
}

// How one run of the check goes.
struct CheckRun {
  double wire;          // the wire as given (the box or a candidate's); 0 or less: the default
  bool turnsFromArray;  // the coil turns are in NaCoil on every page (a search candidate)
  bool quiet;           // a refused coil refuses silently (a search candidate)
  bool texts;           // form DistA and RoomA
  bool capacitor;       // put the branch capacitor in place (pages 1 and 2)
  bool mustFit = false;  // a typed winding (boxes and wire) must fit its slots
};

// The fullest slot of the auxiliary winding as it now stands: each auxiliary coil's slot also
// holds the main coil of half-span S1/p/2 - y (the auxiliary winding lies half a pole pitch
// away), both poles' sides of it where that is the pole pitch (the outer coil of a sine class A
// main winding, beside the auxiliary coil of half-span 0).
SlotFill AuxFullestSlot(const DesignState& s, bool classA) {
  const int positions = std::min(PositionCount(s.YmaxA), kMaxCoilsPerPole);
  const double halfPitch = Div(Div(s.S1, s.p), 2.0);
  const double mainConductor = ConductorSection(s.Dm);
  return FullestSlot(
      positions, s.Da, classA,
      [&](int k) { return double(CoilValue(s.NaCoil, PositionIndex(PositionY(s.YmaxA, k)))); },
      [&](int k) {
        const Single y = PositionY(s.YmaxA, k);
        const double mainTurns = CoilValue(s.NmCoil, PositionIndex(halfPitch - y));
        return (y == 0.0f ? 2.0 : 1.0) * mainTurns * mainConductor;
      });
}

// How a check ended: run through, or ended early without a refusal (at an arithmetic failure,
// with what it had computed, or finding no turns on the outer coil, the figures of the winding
// before kept), or refused, the winding itself (a coil or its fill) or the branch capacitor
// (after everything else was computed), or stopped in its capacitor model (everything else
// computed).
enum class CheckEnd { Done, EndedEarly, WindingRefused, CapacitorRefused, Stopped };

// The check. Ends at the first arithmetic failure (Store and the checked helpers throw, Steps
// catches) or at a refusal.
CheckEnd Check(DesignContext& ctx, const AuxCheckForm& form, const CheckRun& run) {
  DesignState& s = ctx.state;
  bool refused = false;
  bool capacitorRefused = false;
  bool stopped = false;
  bool formed = false;  // every figure of the winding formed
  // The auxiliary figures about to change are of no winding that a check noted.
  ForgetCheckedAuxWinding(ctx);
  // A refused coil: the message and the focus on its box (0: none), unless quiet.
  const auto refuse = [&](const char* text, const char* title, int box) {
    refused = true;
    if (run.quiet) return;
    Warn(ctx, text, title);
    if (box > 0) ctx.host.ShowPage(WindowId::You, -1, WindingInput::AuxCoilBox(box), false);
  };

  Steps([&] {
    // Layout of the hidden copy of the winding type on the auxiliary page: the outer coil of a
    // class A winding spans the full pole pitch, the others half a slot less.
    const double less = form.classA ? 0.0 : 0.5;
    Store(s.YmaxA, Div(Div(s.S1, s.p), 2.0) - less);

    // Wire, mm. The default is not written back to the box.
    Store(s.Da, run.wire);
    if (s.Da <= 0.0f) Store(s.Da, DefaultWire(s, form));

    const Integer keptNa = s.Na;
    const Single keptWa = s.Wa;
    const Single keptA = s.a;
    s.Na = 0;
    s.Wa = 0.0f;
    s.a = 0.0f;
    if (run.texts) s.DistA.clear();
    s.SumNSpanA = 0.0f;

    // Coils from the outermost inwards. Turns as typed (not rounded); only the running total
    // Na is rounded after each coil.
    const int positions = PositionCount(s.YmaxA);
    for (int k = 0; k < positions; ++k) {
      const int i = k + 1;
      Single y = 0.0f;  // half-span, slots
      Store(y, double(s.YmaxA) - k);
      Integer idx = 0;
      Store(idx, CInt(10.0 * y));
      Single& coil = CoilAt(s.NaCoil, idx);

      if (!form.unattended) {
        // Only ten coil boxes exist: a winding with more positions cannot be read from them.
        if (i > kMaxCoilsPerPole) {
          refuse(kCoilTurnsMessage, "错误", 0);
          return;
        }
        const double typed = run.turnsFromArray ? double(coil) : form.coilTurns[i];
        if (form.coilShown[i] && typed <= 0.0) {
          refuse(kCoilTurnsMessage, "错误", i);
          return;
        }
        Store(coil, typed);  // a hidden box is read as well
      }
      const Single n = coil;
      if (n < 0.0f) {
        refuse("错误", kProgramTitle, 0);
        return;
      }
      if (n == 0.0f && k == 0) {  // no outer coil: no winding to check
        s.Na = keptNa;
        s.Wa = keptWa;
        s.a = keptA;
        return;
      }
      Store(s.Na, CInt(double(s.Na) + n));
      if (s.Na == 0) return;

      if (run.texts) AppendCoilToList(s.DistA, y, n);
      // Effective turns: each coil weighted by its pitch factor sin(p pi y / S1), the angle
      // held in single precision.
      Single angle = 0.0f;
      Store(angle, Div(s.p * Pi, s.S1) * y);
      Store(s.CoilNKpA, n * std::sin(angle));
      Store(s.Wa, double(s.Wa) + s.CoilNKpA);
      Store(s.CoilNSpan, n * 2.0 * y);
      Store(s.SumNSpanA, double(s.SumNSpanA) + s.CoilNSpan);
      Store(s.Span, Div(s.SumNSpanA, s.Na));
      Store(s.Lava, s.L1 + Div(Pi * s.Dav * s.Span * 1.4, s.S1));
      Store(s.a, Div(s.Wa, s.Wm));
    }

    // A winding typed into the boxes must fit its slots beside the main conductors (a winding
    // above the permitted fill but within the slot is computed).
    if (run.mustFit) {
      if (const auto r = RefusedOverfill(AuxFullestSlot(s, form.classA), s.Aslot, "付绕组",
                                         &WindingInput::AuxCoilBox, WindingInput::kPageAux)) {
        refused = true;
        Warn(ctx, r->message, "错误");
        ctx.host.ShowPage(WindowId::You, -1, r->box, false);
        return;
      }
    }

    // Slot room at the permitted share of the slot area (mm2).
    FormAuxSlotRoom(s, s.Aslot * form.slotFill / 100.0, run.texts, true);

    // Section (mm2), resistance of the 2p coil groups in series at working temperature (ohm;
    // Rho in 1e-6 ohm cm, Lava cm) and copper mass (kg), then the copper of both windings.
    Store(s.Aa, kQuarterPi * s.Da * s.Da);
    Store(s.Ra1, Div(double(s.Rho) * 2.0 * s.p * s.Na * s.Lava / 10000.0, s.Aa));
    Store(s.Gacu, 9.2 * s.Lava * s.Na * s.p * 2.0 * s.Aa * 1e-5);
    Store(s.Gcu, s.Gacu + s.Gmcu);
    formed = true;

    // The capacitor of the branch. An automatic run has set it already.
    switch (form.type) {
      case MotorType::YU:
        s.C = 0.0f;
        s.Xc = 0.0f;
        s.Rc = 0.0f;
        return;
      case MotorType::YY:
      case MotorType::YL:
      case MotorType::YC: {
        if (form.unattended || !run.capacitor) return;
        const bool start = form.type == MotorType::YC;
        if (form.capacitance <= 0.0) {
          capacitorRefused = true;
          if (!run.quiet)
            RefuseCapacitor(ctx, start ? kStartCapacitorMessage : kRunCapacitorMessage,
                            start ? WindingField("C2") : WindingField("C1"));
          return;
        }
        Store(s.C, form.capacitance);
        s.CLast = s.C;
        stopped = CalcCapacitor(ctx, form.typedTanDelta) != CalcOutcome::Done;
        return;
      }
    }
  });
  if (refused) return CheckEnd::WindingRefused;
  if (stopped) return CheckEnd::Stopped;
  if (capacitorRefused) return CheckEnd::CapacitorRefused;
  return formed ? CheckEnd::Done : CheckEnd::EndedEarly;
}

// The check of the winding of the boxes (or of the wire `wire` given). A check of the boxes that
// formed every figure notes the winding it read.
AuxCheckEnd CheckWith(DesignContext& ctx, std::optional<Single> wire) {
  const AuxCheckForm form = ReadAuxCheckForm(ctx);
  const CheckRun run{wire ? double(*wire) : form.wireBox, false, false, true, true,
                     !wire && !form.unattended};
  switch (Check(ctx, form, run)) {
    case CheckEnd::Done:
      if (!wire && ctx.winding) NoteAuxWindingChecked(ctx, *ctx.winding, form.wireBox);
      return AuxCheckEnd::Done;
    case CheckEnd::EndedEarly:
      return AuxCheckEnd::Done;
    case CheckEnd::WindingRefused:
    case CheckEnd::CapacitorRefused:
      return AuxCheckEnd::Refused;
    case CheckEnd::Stopped:
      break;
  }
  return AuxCheckEnd::Stopped;
}

}  // namespace

AuxCheckForm ReadAuxCheckForm(DesignContext& ctx) {
  const WindingInput& w = EnsureWindingInput(ctx);
  AuxCheckForm f;
  f.type = EnsureDesignInput(ctx).motorType();
  f.unattended = w.CurrentPage() == WindingInput::kPageAuto;
  f.classA = w.Checked(AuxCopyOf(WindingType::SineA));
  f.wireBox = w.Number(WindingField("Da"));
  f.slotFill = w.Number(WindingField("MaxSlotFill"));
  f.mainWireBox = w.Number(WindingField("Dm"));
  f.capacitorVoltage = w.Number(WindingField("MaxUc"));
  f.currentDensity = w.Number(WindingField("MaxJ"));
  f.capacitance = w.Number(f.type == MotorType::YC ? WindingField("C2") : WindingField("C1"));
  f.typedTanDelta = TypedTanDelta(ctx);
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
    const std::string box = WindingInput::AuxCoilBox(i);
    f.coilTurns[i] = w.Number(box);
    f.coilShown[i] = w.Get(box).shown;
  }
  return f;
}

void AppendCoilToList(std::string& list, Single y, Single turns) {
  list += "跨";
  list += SignedText(static_cast<Single>(2.0f * y));
  list += "槽";
  list += SignedText(turns);
  list += "匝;";
}

bool FormAuxSlotRoom(DesignState& s, double permittedArea, bool texts, bool endAtFailure) {
  if (texts) s.RoomA.clear();
  const auto store = [&](auto& target, double v) {
    if (Fits(target, v)) return true;
    if (endAtFailure) {
      ArithmeticFailure failure{"Store", v};
      failure.target = &target;
      throw failure;
    }
    return false;
  };
  try {
    const double mainWire = double(s.Dm) + CalcEnamelIncrease(s.Dm);
    const double auxWire = double(s.Da) + CalcEnamelIncrease(s.Da);
    const int positions = PositionCount(s.Ymax);
    for (int k = 0; k < positions; ++k) {
      const double y = double(s.Ymax) - k;
      if (s.p == 0) throw ArithmeticFailure{"Div", double(s.S1), 0.0};
      store(s.YShared, double(s.S1) / s.p / 2.0 - y);
      store(s.IdxShared, CInt(10.0 * s.YShared));
      const double mainTurns = CoilValue(s.NmCoil, s.IdxShared);
      double room = permittedArea;
      if (mainTurns > 0.0) room -= mainWire * mainWire * mainTurns + 3.0;
      store(s.NslotA, CInt(room / (auxWire * auxWire)));
      if (texts) {
        s.RoomA += "可嵌约";
        s.RoomA += SignedText(s.NslotA);
        s.RoomA += "匝;";
      }
    }
  } catch (const ArithmeticFailure&) {
    if (endAtFailure) throw;
    return false;
  }
  return true;
}

// Auxiliary winding check. From the wire (mm), the coil turns per pole of the concentric
// auxiliary coils, the stack length L1 and end-turn diameter Dav (cm), the winding
// resistivity Rho and the main winding (effective turns Wm, coil turns, wire Dm, copper mass
// Gmcu) it forms: the total turns Na, the effective turns Wa (turns weighted by pitch factor)
// and the ratio a = Wa/Wm, the turn-weighted mean span (slots, left in the shared `Span`), the
// mean half-turn length Lava (cm), the conductors that still fit each slot beside the main
// ones, the section Aa (mm2), the resistance Ra1 (ohm), the copper masses Gacu and Gcu (kg),
// and from the window's capacitor box the capacitance C (uF) with its Xc and Rc.
AuxCheckEnd CheckAuxWinding(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  return CheckWith(ctx, std::nullopt);
}

AuxCheckEnd CheckAuxWindingWithWire(DesignContext& ctx, Single da) {
  RunProgress run(ctx);
  return CheckWith(ctx, da);
}

bool CheckAuxCandidate(DesignContext& ctx, const AuxCheckForm& form, Single da,
                       CandidateCheck part) {
  const bool texts = part == CandidateCheck::Texts;
  return Check(ctx, form, {double(da), true, true, texts, !texts}) == CheckEnd::Done;
}

}  // namespace veltrano
