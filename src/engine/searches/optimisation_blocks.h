// The blocks of the optimisation and of the quick design with identical windings in zhu.tmp and
// fu.tmp: the no-result block the sweep starts with, the result block of the lowest-copper
// design (one form for the start-type motors, one for the capacitor-run motors) and the quick
// design's result block.
#pragma once
#include <array>

#include "model/context.h"
#include "model/winding_input.h"

namespace veltrano {

// The result block's form: the start-type motors' (a capacitor-start motor's with its start
// capacitor; a resistance-start motor has none, and its block names none), or the form of the
// motors that run on both windings (a capacitor-run motor's with its run capacitor only, a
// two-value capacitor motor's with its run and its start capacitor).
enum class OptimisationForm { CapacitorStart, ResistanceStart, CapacitorRun, TwoValue };
inline bool IsStartTypeForm(OptimisationForm form) {
  return form == OptimisationForm::CapacitorStart || form == OptimisationForm::ResistanceStart;
}

// The candidate a result block describes: its ratio, wire (mm), resistance (ohm), branch
// capacitor (uF) and total copper (kg), as they stood when it passed.
struct OptimisationResult {
  bool any = false;
  Single a = 0.0f;
  Single da = 0.0f;
  Single ra1 = 0.0f;
  Single c = 0.0f;
  Double gcu = 0.0;
};

// The winding a result block describes, as the winding window's boxes take it: the main wire
// as the block prints it, the auxiliary wire to 0.01 mm where the capacitor-run form prints it
// so (else as printed), and the turns of each coil box of both pages (box 1 the outermost coil)
// for the winding's positions, at most ten. Fixed size: forming it allocates nothing.
struct OptimisedWinding {
  bool any = false;  // a result block was written
  Single dm = 0.0f;
  Single da = 0.0f;
  int boxes = 0;  // coil boxes the winding's positions fill
  std::array<Single, kMaxCoilsPerPole> main{};
  std::array<Single, kMaxCoilsPerPole> aux{};
};

// Writes the no-result block into zhu.tmp, which is open on its channel (and stays open).
void WriteOptimisationFailureBlock(DesignContext& ctx);

// zhu.tmp afresh with the block of a run the user cancelled before a winding was found: every
// file closed, the block written, every file closed.
void WriteOptimisationCancelledBlock(DesignContext& ctx);

// The coil list DistA (from NaCoil) and the slot room RoomA (the whole slot area, the result's
// wire) of the result, then its block: every file closed, zhu.tmp and fu.tmp written afresh,
// every file closed. The main winding is the step's (Dm, DistM, Wm, Nm, Rm1, Gmcu), the limits
// the window's boxes as typed. Returns the winding the block describes.
OptimisedWinding WriteOptimisationResult(DesignContext& ctx, OptimisationForm form,
                                         const OptimisationResult& result);

// The quick design's result block from what the two checks left: every file closed, zhu.tmp
// and fu.tmp written afresh, every file closed.
void WriteQuickDesignResultBlock(DesignContext& ctx);

}  // namespace veltrano
