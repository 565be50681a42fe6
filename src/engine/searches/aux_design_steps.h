// The steps that the three automatic auxiliary designs share: the pre-check refusals, the coil
// counts, the progress lines, the advice lines of a search that found nothing and the result
// path that turns the chosen ratio and wire into coil turns, checks and reports them.
#pragma once
#include <optional>
#include <span>

#include "engine/forms/winding_form.h"
#include "engine/searches/aux_candidate.h"
#include "model/context.h"

namespace veltrano::aux_design {

// A refused pre-check: the warning box with `message` under `title`, the winding window on
// page 0 ("自动设计") with the focus in `box`. Ends the search (the caller returns).
void Refuse(DesignContext& ctx, const char* message, const char* box,
            const char* title = "错误", MsgIcon icon = MsgIcon::Exclamation);

// The winding window's values that no motor can have and that the search reads (the loss, the
// prices and limits, the permitted slot fill: winding_limits.h), refused as its pre-checks are.
// False when one was refused.
bool PassWindingLimits(DesignContext& ctx);
// Before anything else of a search: no number box of the winding window holds a text that is no
// number (RefusedWindingText). False when one was refused.
bool PassWindingTexts(DesignContext& ctx);

// The auxiliary coils per pole of the box "Txtvice" (CInt of its number), stored as
// `AuxCoilsPerPole`; std::nullopt when it cannot be held in an Integer.
std::optional<Integer> ReadAuxCoilCount(DesignContext& ctx, const WindingInput& w);

// The main coils per pole the coil turns are formed with: `MainCoilsPerPole` as the main design
// (or an automatic design) stored it; while none has run since the program started (it is 0,
// for a main winding only checked from typed turns) the count in the box "Txtmaster", which is
// the count those turns were typed for. std::nullopt when neither gives a count above 0: the
// search refuses to run (the main design's message).
std::optional<Integer> MainCoilCount(const DesignState& s, const WindingInput& w);
inline constexpr const char* kMainCoilCountMessage = "主绕组每极线圈个数输入错误，请重新输入";

// Lines of text, one print statement each ("" an empty line), into the auxiliary result panel.
using Lines = std::span<const char* const>;
void PrintLines(ResultPanel& panel, Lines lines);
// The advice block of a search that found nothing: every open file closed, fu.tmp written from
// empty with `lines` and then `more` (and the line of PrintCircuitFailures when candidates
// failed in their magnetic circuit), every file closed again.
void WriteAdviceBlock(DesignContext& ctx, Lines lines, Lines more = {}, int circuitFailures = 0);

// Lines that several advice blocks share.
inline constexpr const char* kAdviceTitle = "付绕组设计无法达到要求！请尝试以下操作：";
inline constexpr const char* kMainWireAdvice =
    "       一般可调整槽满率，将线径增大；同时注意原磁密高则匝数可适当增加，反之则减少匝数；";

// The progress marker lines: an arrow and a chevron, alternating from candidate to candidate.
inline constexpr const char* kArrowMarker = "                              ----->";
inline constexpr const char* kChevronMarker = "                                    >>>>>";
// The marker of the alternating flag `ProgressToggle` (kept from run to run): the arrow when the
// flag is clear (the flag is then set), else the chevron (the flag is then cleared).
const char* NextToggledMarker(DesignState& s);

// The result path: the chosen ratio and wire become the auxiliary winding.
struct ResultPath {
  AuxLayout layout;
  Integer mainCoils = 0;       // MainCoilCount
  double turnsFactor = 1.0;    // 0.975 for the start-type motors, 1 for the capacitor motors
  bool roundedWire = false;    // Da itself takes the wire rounded to 0.01 mm (capacitor motors)
  ControlEvent designed = ControlEvent::AuxWindingDesigned;
};
// a = bestA, Da = bestDa; TxtDa = the wire rounded to 0.01 mm; the auxiliary turn distribution
// in KpCoil and FracCoil; for every position from Ymax down to 0 (box number i = 1, 2, ...):
// NaCoil(y) = Int(FracCoil(y) Nm a k (AuxCoilsPerPole / MainCoilsPerPole)^(1/3) + 0.5), TxtNa(i)
// its plain text (no box beyond the tenth), Na the running total; when Na is still 0 after a
// position the path ends there (no check, no report). Otherwise the auxiliary check and block,
// and with a winding (Na >= 1) the buttons that need one. A check that refuses the winding (or
// meets a stop) ends the path with no block and the wire and coil boxes as the search found
// them. False when the check ended the path so.
bool RunResultPath(DesignContext& ctx, const ResultPath& path, Single bestA, Single bestDa);

}  // namespace veltrano::aux_design
