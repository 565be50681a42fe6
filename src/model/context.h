// The design context: everything a calculation works on, passed by reference.
//
// One design state, the two input forms (a form that "does not exist" is a null pointer; the
// engine creates it with its defaults when it is first needed), the calculation-sheet files,
// the two result panels of the winding window, the host, the design database and the clock for
// the date on the sheet. There are no globals: each test builds a fresh context.
//
// The two forms are only named here: code that reads or writes a form includes its header
// (model/design_input.h, model/winding_input.h, or engine/forms/forms.h, which creates them).
// The numerical core gets what the forms hold from its callers and never includes them.
#pragma once
#include <functional>
#include <memory>

#include "model/checked_winding.h"
#include "model/design_record.h"
#include "model/design_state.h"
#include "model/enums.h"
#include "model/host.h"
#include "model/result_panel.h"
#include "model/sheet_files.h"

namespace veltrano {

class DesignInput;
class WindingInput;

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// Today's local date.
CalendarDate LocalToday();

// The calculation the user started (a button's action), as the engine's RunProgress keeps it:
// how many RunProgress scopes are open, and whether a step met a stop or the magnetic circuit's
// error exit since the outermost one opened. The outermost scope ends the run, once. Both notes
// stay after the run until the next one opens, so that a chain of runs (the quick design) can
// tell how the last one ended.
struct CalcRunRecord {
  int depth = 0;
  bool stopMet = false;
  bool circuitFailed = false;
  // While a search evaluates its candidates: where a magnetic circuit that takes its error exit
  // is counted, as a candidate that fails, instead of failing the user's run. Null otherwise.
  int* candidateFailures = nullptr;
};

struct DesignContext {
  explicit DesignContext(Host& h, std::filesystem::path dir = ".");
  ~DesignContext();
  DesignContext(const DesignContext&) = delete;
  DesignContext& operator=(const DesignContext&) = delete;

  DesignState state;
  std::unique_ptr<DesignInput> input;     // the wizard's form, null until created
  std::unique_ptr<WindingInput> winding;  // the winding window's form, null until created
  SheetFiles sheet;
  ResultPanel mainPanel;  // Picture1, page "设计主绕组"
  ResultPanel auxPanel;   // Picture2, page "设计付绕组"
  Host& host;
  // The design database; null when the program has none (the record writer then says so).
  DesignRecordStore* records = nullptr;
  std::function<CalendarDate()> today = LocalToday;
  CalcRunRecord calcRun;
  // The main winding in the design state has no magnetic circuit: its circuit took the error
  // exit, or a run ended at that exit, and no main design or check has formed one since. The
  // performance calculations and the auxiliary designs do not start while it stands (their
  // figures would be those of a failed circuit or of an earlier winding).
  bool circuitMissing = false;
  // The windings whose figures the design state holds, as their checks read them
  // (engine/windings/checked_windings.h compares them with the boxes).
  CheckedWindings checked;
};

}  // namespace veltrano
