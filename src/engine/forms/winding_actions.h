// The calculations that the winding window's hooks and buttons start.
//
// The window's behaviours (its hooks, page rules and button handlers) call the calculations of
// the design through these functions only, one function per calculation. Each one hands over
// to the calculation named in its comment; until that calculation is part of the program its
// function does nothing.
#pragma once
#include "model/context.h"

namespace veltrano {

// --- hooks ---
// A change of the main wire diameter or the permitted slot fill, a click on a winding type:
// the slot-fill hint in the tooltips of the main coil boxes.
void RunShowSlotFillHint(DesignContext& ctx);

// --- main winding page ---
void RunDesignMainWinding(DesignContext& ctx);
// Also run when the auxiliary page is chosen while no main winding exists.
void RunCheckMainWinding(DesignContext& ctx);
void RunCalcMainMaximumPoints(DesignContext& ctx);
void RunCalcMainNoLoadPoint(DesignContext& ctx);
void RunCalcMainRatedPoint(DesignContext& ctx);
void RunDrawMainPerformanceCurves(DesignContext& ctx);

// --- auxiliary winding page ---
void RunDesignAuxWindingCapRun(DesignContext& ctx);
void RunDesignAuxWindingResistanceStart(DesignContext& ctx);
void RunDesignAuxWindingCapStart(DesignContext& ctx);
void RunCheckAuxWinding(DesignContext& ctx);
void RunPrintAuxWindingResults(DesignContext& ctx);
void RunCalcTwoWindingMaximumPoints(DesignContext& ctx);
void RunCalcTwoWindingNoLoadPoint(DesignContext& ctx);
void RunCalcTwoWindingRatedPoint(DesignContext& ctx);
void RunDrawTwoWindingPerformanceCurves(DesignContext& ctx);
void RunCalcStartingPerformance(DesignContext& ctx);

// --- whole runs and the buttons below the pages ---
// "快速自动设计(&K)": the quick automatic design chain.
void RunQuickDesignButton(DesignContext& ctx);
// "开始优化计算(&S)": start or cancel the lowest-copper optimisation.
void RunOptimisationButton(DesignContext& ctx);
// "存到数据库(&U)": append the design to the database.
void RunStoreDesignButton(DesignContext& ctx);
// "设计计算单(&D)": join the calculation sheet into the report pane.
void RunReportButton(DesignContext& ctx);
// "保存为图片(&P)": save the current page's result panel as a picture.
void RunSavePanelPictureButton(DesignContext& ctx);

}  // namespace veltrano
