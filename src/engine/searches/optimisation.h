// The lowest-copper optimisation: the main winding designed anew for a range of stator-tooth
// flux densities, the auxiliary side searched for each, the lightest design (main plus
// auxiliary copper) that meets the limits of the winding window kept.
//
// The sweep runs the tooth flux density from 1.1 B0 down to B0/1.5 in steps of 200 Gs, B0 being
// the flux density the unattended main design would take. Each step forms the main winding of
// that flux density (coil turns from the turn distribution, the wire from the whole slot area
// and the outermost coil's turns), runs the magnetic circuit in its fast mode and evaluates the
// auxiliary side for the motor type:
//   start-type (YC, YU)         the running tests once on the main winding alone, then a grid of
//                               turns ratio and auxiliary wire for the starting limits;
//   capacitor-run (YY, YL)      a grid of auxiliary wire and ratio, each candidate with its own
//                               no-load point, maximum torque, starting point and rated point;
//   identical windings (YY, YL) the auxiliary winding equal to the main one, checked in full;
//                               the best step is kept and written by the caller.
// zhu.tmp starts with the no-result block; a design at least as light as the best so far
// replaces it and writes fu.tmp. The sweep yields at every step and every candidate and ends on
// a stop, the files holding the best design found so far.
#pragma once
#include "engine/searches/optimisation_blocks.h"
#include "model/context.h"

namespace veltrano {

// The flux densities of the sweep (Gs) for the base flux density `b0`: first CInt(1.1 B0),
// last CInt(B0/1.5), by -200; `steps` of them; and the progress bar's maximum
// Int((1.3 B0 - B0/1.3)/200).
struct SweepBounds {
  int first = 0;
  int last = 0;
  int steps = 0;
  int progressMax = 0;
};
SweepBounds OptimisationSweepBounds(int b0);

// The entry checks, the run capacitor (YY, YL) or start capacitor (YC), the main turn
// distribution of the visible winding-type options, the sweep, then EndCalcRun when the run's
// scope is left, however it ends (it announces the end and loads the report unless the run was
// stopped). The wire and coil boxes of both pages then hold the winding the result block
// prints (also when the run was stopped after it found one), or what they held before the
// click when it found none. With identical windings the best winding found goes into both
// pages, is checked and written as the quick design writes it (a stopped run still ends as
// stopped).
void RunOptimisation(DesignContext& ctx);

// The main turn distribution from the visible winding type ("OptAL", "OptFZ") over the
// `MainCoilsPerPole` outermost positions: Ymax, KpCoil, FracCoil, SumKp, SumFK, Span, Lav.
void FormOptimisationDistribution(DesignContext& ctx);

// The sweep itself (the caller has made the distribution and set the capacitor). When it finds
// nothing (or is stopped first) zhu.tmp holds the block that says so, also with identical
// windings, whose steps' main checks wrote their own blocks. Returns the winding of the result
// block written last (none with identical windings: their best is NBest, DmBest).
OptimisedWinding OptimiseWindings(DesignContext& ctx);

// The winding of a result block into the wire and coil boxes of both pages (nothing for none).
void PutOptimisedWinding(DesignContext& ctx, const OptimisedWinding& wound);

// True when an identical-windings sweep found a winding (CandidateKept of GcuBest).
bool IdenticalWindingFound(const DesignState& s);

// The best identical winding of the sweep (NBest, DmBest) into the coil boxes and wire boxes
// of both pages and into NmCoil/NaCoil, both checks, and the quick design's result block in
// zhu.tmp and fu.tmp. False when a check ended it (a failed magnetic circuit, a refused or
// stopped auxiliary check): no block of the winding stays after the input block, and the caller
// puts back the boxes.
bool ApplyBestIdenticalWinding(DesignContext& ctx);

// The quick automatic design with identical windings: the coil-count checks, the run
// capacitor, the distribution, the sweep, and the best winding applied when one was found.
void QuickAutoDesignIdentical(DesignContext& ctx);

}  // namespace veltrano
