// Where each work window tells the frame how to create it.
#pragma once

namespace veltrano {

class MFrm;
class QtHost;
struct DesignContext;

// Registers the factory of every work window with the frame, for example
//   frame.RegisterWorkWindow(kFrmInData, [&ctx] { return new FrmInData(ctx); });
// A window is created on its first show, owned by the frame, and kept until the frame goes. Menu
// items and toolbar buttons of windows not registered here do nothing.
void RegisterWorkWindows(MFrm& frame, DesignContext& ctx, QtHost& host);

}  // namespace veltrano
