#include "engine/windings/aux_winding.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/windings/capacitor.h"
#include "engine/forms/forms.h"
#include "materials/enamel.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

constexpr double kQuarterPi = 0.7853981633975;  // pi/4 as the conductor sections take it

constexpr const char* kCoilTurnsMessage = "付绕组匝数未正确输入，请重新输入";
constexpr const char* kRunCapacitorMessage = "请输入运转电容容量(uF)!";
constexpr const char* kStartCapacitorMessage = "请输入起动电容容量(uF)!";

// Coil positions of a pole: the half-spans ymax, ymax - 1, ... down to the last one >= 0.
int PositionCount(Single ymax) {
  if (!(ymax >= 0.0f)) return 0;
  return static_cast<int>(std::floor(ymax)) + 1;
}
// Index CInt(10 y) of the half-span y in the coil arrays.
double CoilIndex(double y) { return CInt(10.0 * y); }

void Warn(DesignContext& ctx, const std::string& text, const std::string& title) {
  ctx.host.Message(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}

// A capacitance that reads 0 or less: the warning, then page 0 with the focus in its box.
void RefuseCapacitor(DesignContext& ctx, WindingInput& w, const char* text, const char* box) {
  Warn(ctx, text, "错误");
  w.ChoosePage(WindingInput::kPageAuto);
  ctx.host.ShowPage(WindowId::You, WindingInput::kPageAuto, box, false);
}

// Default bare wire, mm, when no wire is given. A capacitor motor's auxiliary winding carries
// the capacitor current at the permitted capacitor voltage, I = Uc0 / |Xc| (Xc as the last
// capacitor calculation left it); its wire is the square root of the conductor area I / J at
// the current-density limit J, cut to 0.01 mm. A start winding takes a fraction of the main
// wire: 0.35 of it with a start capacitor, 0.2 for a resistance start, to 0.01 mm.
double DefaultWire(const DesignState& s, const WindingInput& w, MotorType type) {
  switch (type) {
    case MotorType::YC:
      return Int(w.Number("TxtDm") * 35.0 + 0.5) / 100.0;
    case MotorType::YU:
      return Int(w.Number("TxtDm") * 20.0 + 0.5) / 100.0;
    case MotorType::YY:
    case MotorType::YL:
      break;
  }
  const double current = Div(-w.Number("TxtUc0"), s.Xc);
  return Int(Sqrt(Div(current, w.Number("TxtJm"))) * 100.0) / 100.0;
}

// The check. `wire` replaces the box TxtDa when given. Ends at the first arithmetic failure
// (Store and the checked helpers throw, Steps catches) or at a refusal.
void Check(DesignContext& ctx, std::optional<Single> wire) {
  DesignState& s = ctx.state;
  WindingInput& w = EnsureWindingInput(ctx);
  const MotorType type = EnsureDesignInput(ctx).motorType();
  const bool unattended = w.CurrentPage() == WindingInput::kPageAuto;

  Steps([&] {
    // Layout of the hidden copy of the winding type on the auxiliary page: the outer coil of a
    // class A winding spans the full pole pitch, the others half a slot less.
    const double less = w.Checked("OptFuAL") ? 0.0 : 0.5;
    Store(s.YmaxA, Div(Div(s.S1, s.p), 2.0) - less);

    // Wire, mm. The default is not written back to the box.
    Store(s.Da, wire ? double(*wire) : w.Number("TxtDa"));
    if (s.Da <= 0.0f) Store(s.Da, DefaultWire(s, w, type));

    const Integer keptNa = s.Na;
    const Single keptWa = s.Wa;
    const Single keptA = s.a;
    s.Na = 0;
    s.Wa = 0.0f;
    s.a = 0.0f;
    s.DistA.clear();
    s.SumNSpanA = 0.0f;

    // Coils from the outermost inwards. Turns as typed (not rounded); only the running total
    // Na is rounded after each coil.
    const int positions = PositionCount(s.YmaxA);
    for (int k = 0; k < positions; ++k) {
      const int i = k + 1;
      Store(s.CoilY, double(s.YmaxA) - k);
      Store(s.CoilIdx, CoilIndex(s.CoilY));
      Single& coil = CoilAt(s.NaCoil, s.CoilIdx);

      if (!unattended) {
        // Only ten coil boxes exist: a winding with more positions cannot be read from them.
        if (i > kMaxCoilsPerPole) {
          Warn(ctx, kCoilTurnsMessage, "错误");
          return;
        }
        const std::string box = WindingInput::AuxCoilBox(i);
        if (w.Get(box).shown && w.Number(box) <= 0.0) {
          Warn(ctx, kCoilTurnsMessage, "错误");
          ctx.host.ShowPage(WindowId::You, -1, box, false);
          return;
        }
        Store(coil, w.Number(box));  // a hidden box is read as well
      }
      const Single n = coil;
      if (n < 0.0f) {
        Warn(ctx, "错误", kProgramTitle);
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

      s.DistA += "跨" + SignedText(static_cast<Single>(2.0f * s.CoilY)) + "槽" + SignedText(n) +
                 "匝;";
      // Effective turns: each coil weighted by its pitch factor sin(p pi y / S1).
      Store(s.BCurve, Div(s.p * Pi, s.S1) * s.CoilY);
      Store(s.CoilNKpA, n * std::sin(s.BCurve));
      Store(s.Wa, double(s.Wa) + s.CoilNKpA);
      Store(s.CoilNSpan, n * 2.0 * s.CoilY);
      Store(s.SumNSpanA, double(s.SumNSpanA) + s.CoilNSpan);
      Store(s.Span, Div(s.SumNSpanA, s.Na));
      Store(s.Lava, s.L1 + Div(Pi * s.Dav * s.Span * 1.4, s.S1));
      Store(s.a, Div(s.Wa, s.Wm));
    }

    // Slot room, per position of the main winding: the permitted share of the slot area (mm2)
    // less what the main coil in that slot takes (and 3 mm2 for the insulation between the
    // windings), over the square of the insulated auxiliary wire.
    s.RoomA.clear();
    const double fill = w.Number("TxtCaoman");
    const double mainWire = double(s.Dm) + CalcEnamelIncrease(s.Dm);
    const double auxWire = double(s.Da) + CalcEnamelIncrease(s.Da);
    const int mainPositions = PositionCount(s.Ymax);
    for (int k = 0; k < mainPositions; ++k) {
      const double y = double(s.Ymax) - k;
      Store(s.YShared, Div(Div(s.S1, s.p), 2.0) - y);
      Store(s.IdxShared, CoilIndex(s.YShared));
      const double mainTurns = CoilValue(s.NmCoil, s.IdxShared);
      double room = s.Aslot * fill / 100.0;
      if (mainTurns > 0.0) room -= mainWire * mainWire * mainTurns + 3.0;
      Store(s.NslotA, CInt(Div(room, auxWire * auxWire)));
      s.RoomA += "可嵌约" + SignedText(s.NslotA) + "匝;";
    }

    // Section (mm2), resistance of the 2p coil groups in series at working temperature (ohm;
    // Rho in 1e-6 ohm cm, Lava cm) and copper mass (kg), then the copper of both windings.
    Store(s.Aa, kQuarterPi * s.Da * s.Da);
    Store(s.Ra1, Div(double(s.Rho) * 2.0 * s.p * s.Na * s.Lava / 10000.0, s.Aa));
    Store(s.Gacu, 9.2 * s.Lava * s.Na * s.p * 2.0 * s.Aa * 1e-5);
    Store(s.Gcu, s.Gacu + s.Gmcu);

    // The capacitor of the branch. An automatic run has set it already.
    switch (type) {
      case MotorType::YU:
        s.C = 0.0f;
        s.Xc = 0.0f;
        s.Rc = 0.0f;
        return;
      case MotorType::YY:
      case MotorType::YL:
      case MotorType::YC: {
        if (unattended) return;
        const bool start = type == MotorType::YC;
        const char* box = start ? "TxtC2" : "TxtC1";
        const double c = w.Number(box);
        if (c <= 0.0) {
          RefuseCapacitor(ctx, w, start ? kStartCapacitorMessage : kRunCapacitorMessage, box);
          return;
        }
        Store(s.C, c);
        s.CLast = s.C;
        CalcCapacitor(ctx);
        return;
      }
    }
  });
}

}  // namespace

// Auxiliary winding check. From the wire (mm), the coil turns per pole of the concentric
// auxiliary coils, the stack length L1 and end-turn diameter Dav (cm), the winding
// resistivity Rho and the main winding (effective turns Wm, coil turns, wire Dm, copper mass
// Gmcu) it forms: the total turns Na, the effective turns Wa (turns weighted by pitch factor)
// and the ratio a = Wa/Wm, the turn-weighted mean span (slots, left in the shared `Span`), the
// mean half-turn length Lava (cm), the conductors that still fit each slot beside the main
// ones, the section Aa (mm2), the resistance Ra1 (ohm), the copper masses Gacu and Gcu (kg),
// and from the window's capacitor box the capacitance C (uF) with its Xc and Rc.
void CheckAuxWinding(DesignContext& ctx) { Check(ctx, std::nullopt); }

void CheckAuxWindingWithWire(DesignContext& ctx, Single da) { Check(ctx, da); }

}  // namespace veltrano
