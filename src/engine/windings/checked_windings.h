// Whether the figures of the design state are of the windings the boxes hold.
//
// Every check that forms a winding's figures from start to end notes the winding as it read it
// (model/checked_winding.h); whatever else changes a winding's figures in the design state (the
// main design's turns, an optimisation step, a search's candidates, a check that ends part-way)
// forgets the note first. A step that works on a winding after a run or an edit asks whether the
// boxes still hold the noted winding; when they do not, the winding must be checked again from
// the boxes before the step computes anything with it.
#pragma once
#include "model/context.h"
#include "model/winding_input.h"

namespace veltrano {

// The main winding's figures are no longer those of a noted winding: neither are the auxiliary
// winding's, which were formed against them.
void ForgetCheckedMainWinding(DesignContext& ctx);
// The auxiliary winding's figures are no longer those of a noted winding.
void ForgetCheckedAuxWinding(DesignContext& ctx);

// The main check has formed the figures of the winding it read: the wire `Dm` and the turns
// `NmCoil` of its positions on the layout of the main page's copy of the winding type `w` gives.
void NoteMainWindingChecked(DesignContext& ctx, const WindingInput& w);
// The auxiliary check has formed the figures of the winding it read: the wire box's number
// `wireBox` (0 for an empty box) and the turns `NaCoil` on the layout of the auxiliary page's copy.
void NoteAuxWindingChecked(DesignContext& ctx, const WindingInput& w, double wireBox);

// The design state holds the figures of the main winding that the main page's wire and coil
// boxes (and its winding type) hold now, as a check from the boxes would read them.
bool MainFiguresOfTheBoxes(const DesignContext& ctx, const WindingInput& w);
// The same for the auxiliary winding and the auxiliary page's boxes.
bool AuxFiguresOfTheBoxes(const DesignContext& ctx, const WindingInput& w);

}  // namespace veltrano
