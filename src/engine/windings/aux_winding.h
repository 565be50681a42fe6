// The auxiliary (starting or capacitor) winding as it stands.
//
// The auxiliary winding is a concentric winding like the main one, displaced by half a pole
// pitch: its coil of half-span y lies in the slots of the main coil of half-span S1/p/2 - y.
// CheckAuxWinding reads its wire and coil turns, forms the effective turns and the effective
// turns ratio `a` to the main winding, the mean span, the mean half-turn length, the
// resistance, the copper masses and how many of its conductors still fit each slot beside the
// main conductors, and puts the capacitor of its branch into the circuit.
//
// The current page of the winding window is the run mode: on page 0 ("自动设计") the check
// takes the coil turns from `NaCoil` as the caller left them and leaves the capacitor alone.
// It needs a checked main winding (`Wm`, `NmCoil`, `Dm`, `Gmcu`). The check ends at its first
// arithmetic failure with what it has computed so far; the caller goes on.
#pragma once
#include <array>
#include <string>

#include "model/context.h"
#include "model/winding_input.h"

namespace veltrano {

// How the auxiliary check ended. Done: it formed the winding's figures, or ended early without a
// refusal (at an arithmetic failure, with what it had computed; or finding no turns on the outer
// coil, with the figures of the winding before), and its caller goes on. Refused: a coil box,
// the winding's slot fill or the capacitor box was refused (its message shown on the window's
// pages; the capacitor after everything else was computed): there is no winding to go on with.
// Stopped: its capacitor model met a stop, and the run ends. Every caller reads it: a refused or
// stopped check ends the caller's step, as a failed magnetic circuit does.
enum class [[nodiscard]] AuxCheckEnd { Done, Refused, Stopped };

// Button "校算(&T)" of the auxiliary page (followed there by the auxiliary block), and every
// auxiliary design, point search and automatic run after it has set the auxiliary turns. The
// wire comes from the box `TxtDa`; a box without a positive number gives a default by motor
// type. On pages 1 and 2 a winding typed into the boxes whose fullest slot needs more copper
// than the slot holds is refused. A check that forms every figure notes the winding it read
// (checked_windings.h).
AuxCheckEnd CheckAuxWinding(DesignContext& ctx);

// The same check with the wire `da` (mm) as given, not the box.
AuxCheckEnd CheckAuxWindingWithWire(DesignContext& ctx, Single da);

// --- the check of a search candidate ---

// What the check reads from the two windows, read once before a search loop so that the check
// of each candidate looks up no box.
struct AuxCheckForm {
  MotorType type = MotorType::YY;
  bool unattended = true;          // page 0
  bool classA = false;             // the auxiliary page's hidden copy "OptFuAL"
  double wireBox = 0.0;            // TxtDa
  double slotFill = 0.0;           // TxtCaoman, per cent
  double mainWireBox = 0.0;        // TxtDm
  double capacitorVoltage = 0.0;   // TxtUc0
  double currentDensity = 0.0;     // TxtJm
  double capacitance = 0.0;        // TxtC2 for YC, TxtC1 otherwise
  double typedTanDelta = 0.0;      // the wizard's TxtCxishu
  // The coil boxes TxtNa(1) ... TxtNa(10) (index 0 unused): their numbers and whether shown.
  std::array<double, kMaxCoilsPerPole + 1> coilTurns{};
  std::array<bool, kMaxCoilsPerPole + 1> coilShown{};
};
AuxCheckForm ReadAuxCheckForm(DesignContext& ctx);

// What the check of a candidate forms.
enum class CandidateCheck {
  Figures,  // every figure and the branch capacitor, not the two coil texts
  Texts,    // every figure and the texts DistA and RoomA, not the capacitor (a repeat of the
            // last candidate's check, to leave its texts as a check leaves them)
};

// The check of a search candidate: its coil turns are in `NaCoil` (on every page: the search has
// formed them there and they are what its coil boxes show) and its wire is `da`. On pages 1 and
// 2 a coil that the window would refuse (a shown box of 0 turns or less, a coil beyond the
// tenth box, negative turns) refuses the candidate without a message box. False when refused.
bool CheckAuxCandidate(DesignContext& ctx, const AuxCheckForm& form, Single da,
                       CandidateCheck part);

// --- pieces of the check that the automatic searches share ---

// The coil list grows by "跨", 2y, "槽", the turns and "匝;" (numbers in signed text form).
void AppendCoilToList(std::string& list, Single y, Single turns);

// Slot room beside the main winding, for every position y from `Ymax` down to 0: the main coil
// that shares the slot has the half-span YShared = S1/p/2 - y and the turns Ns; the room (mm2)
// is `permittedArea` less what the Ns main conductors take and 3 mm2 between the windings (the
// whole `permittedArea` when Ns is 0), and NslotA = CInt(room / (Da + e(Da))^2) conductors of
// the auxiliary wire fit it; with `texts`, RoomA lists them ("可嵌约", NslotA, "匝;"). The check
// passes the slot area at the permitted fill, the optimisation the whole slot area. A figure
// that cannot be formed ends the forming (false) with `endAtFailure`, else is skipped.
bool FormAuxSlotRoom(DesignState& s, double permittedArea, bool texts, bool endAtFailure);

}  // namespace veltrano
