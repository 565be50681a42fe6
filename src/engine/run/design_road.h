// The road of a design file through the program, as a designer walks it without choosing
// anything: the shared steps of the end-to-end harness, the tests and the benchmarks, and the
// quick design with which the example designs seed a new design database.
//
// Every step works on page 0 of the winding window (the unattended mode of the quick design)
// unless it says otherwise, and re-reads the winding form before each use: a calculation may
// have replaced it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/design_file.h"
#include "engine/run/run_control.h"
#include "engine/searches/aux_design.h"
#include "model/context.h"

namespace veltrano {

// True when the [WindingInput] section gives `field` a non-empty text.
bool Gives(const DesignFile& file, std::string_view field);

// The file without its auxiliary wire and turns (the automatic auxiliary design ignores them).
DesignFile WithoutAuxWinding(DesignFile file);

// The main winding: with the file's wire and coil turns, the main page's check button with the
// main page chosen, then back to page 0; otherwise the main design unattended (the form is still
// on page 0, where the intake created it) and the check button, unless the design's magnetic
// circuit failed. After a failed circuit the later steps of the road do not start
// (CircuitMissing).
void RoadMainWinding(DesignContext& ctx, const DesignFile& file);

// Maximum, no-load and rated point on the main winding alone. A no-load search that met a stop
// or a failed magnetic circuit ends the road there: its outcome (Done otherwise).
CalcOutcome RoadMainOnlyPoints(DesignContext& ctx);

// Maximum, no-load and rated point on both windings; the outcome as above.
CalcOutcome RoadTwoWindingPoints(DesignContext& ctx);

// The automatic auxiliary design of the motor's type, in the current run mode.
AuxDesignChoice RoadAuxDesign(DesignContext& ctx);

// After the main winding: the points on the main winding alone (for a start-type motor, or when
// the file gives no auxiliary winding), then the auxiliary page's check button with the file's
// auxiliary winding and, for a capacitor-run motor, the points on both windings. The outcome of
// the points that ended the road, Done otherwise.
CalcOutcome RoadCheckedAuxWinding(DesignContext& ctx, const DesignFile& file);

// The quick design of a design file with its windings settled, as the example designs are
// stored: the wizard typed from the file and its Next button (the intake), the winding window's
// fields typed over its defaults, then the quick design ("快速自动设计") twice on page 0. The
// first starts its main design from the wire the window holds (the file's, or the window's
// proposal) and leaves the one it designed; the second starts from that and gives the design
// that one more quick design gives again: both windings with their wires, the capacitors and
// every block of the sheet. Returns the fields that could not be typed; `accepted` tells whether
// the intake took the design (nothing after it runs if not).
struct DesignRoadResult {
  bool accepted = false;
  std::vector<std::string> errors;
};
DesignRoadResult RunSettledQuickDesign(DesignContext& ctx, const DesignFile& file);

// How many quick designs settle a design's windings.
inline constexpr int kSettlingQuickDesigns = 2;

}  // namespace veltrano
