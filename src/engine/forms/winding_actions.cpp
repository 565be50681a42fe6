/*
 * Gives the winding window's hooks and buttons one entry per calculation, each passing the design
 * context to the engine function it names and returning nothing. None of them deletes sheet files,
 * switches controls or rechecks changed windings first, as the form's own button handlers do
 * around the same calls.
 */
#include "engine/forms/winding_actions.h"

#include "engine/windings/aux_winding.h"
#include "engine/windings/aux_winding_block.h"
#include "engine/windings/main_winding.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/performance_curves.h"
#include "engine/performance/rated_point.h"
#include "engine/performance/starting.h"
#include "engine/record/record_writer.h"
#include "engine/searches/aux_design.h"
#include "engine/run/panel_picture.h"
#include "engine/run/report_join.h"
#include "engine/run/run_buttons.h"

namespace veltrano {

void RunShowSlotFillHint(DesignContext& ctx) { ShowSlotFillHint(ctx); }

// Unlike the main page's design button, this skips StartMainDesign's checks and flux-density
// question, so it opens no start-type block and cannot be cancelled.
void RunDesignMainWinding(DesignContext& ctx) { DesignMainWinding(ctx); }
void RunCheckMainWinding(DesignContext& ctx) { CheckMainWinding(ctx); }
void RunCalcMainMaximumPoints(DesignContext& ctx) { CalcMainMaximumPoints(ctx); }
// The point search's outcome is dropped, as the main page's no-load button drops it.
void RunCalcMainNoLoadPoint(DesignContext& ctx) { CalcMainNoLoadPoint(ctx); }
void RunCalcMainRatedPoint(DesignContext& ctx) { CalcMainRatedPoint(ctx); }
void RunDrawMainPerformanceCurves(DesignContext& ctx) { DrawMainPerformanceCurves(ctx); }

// The auxiliary design button picks one of these three by motor type; here the caller picks.
void RunDesignAuxWindingCapRun(DesignContext& ctx) { DesignAuxWindingCapRun(ctx); }
void RunDesignAuxWindingResistanceStart(DesignContext& ctx) {
  DesignAuxWindingResistanceStart(ctx);
}
void RunDesignAuxWindingCapStart(DesignContext& ctx) { DesignAuxWindingCapStart(ctx); }
// The check's AuxCheckEnd is dropped; the auxiliary check button prints results only after a Done
// end.
void RunCheckAuxWinding(DesignContext& ctx) { CheckAuxWinding(ctx); }
void RunPrintAuxWindingResults(DesignContext& ctx) { PrintAuxWindingResults(ctx); }
void RunCalcTwoWindingMaximumPoints(DesignContext& ctx) { CalcTwoWindingMaximumPoints(ctx); }
void RunCalcTwoWindingNoLoadPoint(DesignContext& ctx) { CalcTwoWindingNoLoadPoint(ctx); }
void RunCalcTwoWindingRatedPoint(DesignContext& ctx) { CalcTwoWindingRatedPoint(ctx); }
void RunDrawTwoWindingPerformanceCurves(DesignContext& ctx) {
  DrawTwoWindingPerformanceCurves(ctx);
}
void RunCalcStartingPerformance(DesignContext& ctx) { CalcStartingPerformance(ctx); }

// The same handlers that the form's QuickDesign, Optimise, Store, JoinSheet and SavePicture
// controls call; Back has no entry here.
void RunQuickDesignButton(DesignContext& ctx) { QuickDesignClicked(ctx); }
void RunOptimisationButton(DesignContext& ctx) { OptimisationClicked(ctx); }
void RunStoreDesignButton(DesignContext& ctx) { StoreDesign(ctx); }
void RunReportButton(DesignContext& ctx) { JoinSheetIntoReport(ctx); }
void RunSavePanelPictureButton(DesignContext& ctx) { SaveResultPanelPicture(ctx); }

}  // namespace veltrano
