// Compiled by the tests alone, never built into a program: a business rule that names a box by
// a field, or a button, label or frame by what it does, that its form's table lacks must fail to
// compile, for the reason the lookup gives.
#include <string_view>

#include "model/control_tables.h"
#include "model/field_tables.h"

using veltrano::WindingControl;
using veltrano::WindingField;
using veltrano::WizardControl;
using veltrano::WizardField;

#if defined(UNKNOWN_WIZARD_FIELD)
constexpr const char* kBox = WizardField("D2");
#elif defined(UNKNOWN_WINDING_FIELD)
constexpr const char* kBox = WindingField("Dm1");
#elif defined(FIELD_OF_THE_OTHER_FORM)
constexpr const char* kBox = WindingField("D1");
#elif defined(INDEXED_COIL_BOXES)
constexpr const char* kBox = WindingField("MainCoilTurns");
#elif defined(UNKNOWN_WINDING_CONTROL)
constexpr const char* kButton = WindingControl("Maximum");
#elif defined(CONTROL_OF_THE_OTHER_FORM)
constexpr const char* kButton = WindingControl("OpenDatabase");
#elif defined(FIELD_AS_CONTROL)
constexpr const char* kButton = WizardControl("D1");
#else
// Known names resolve, also where both forms have a box of one name.
static_assert(std::string_view(WizardField("D1")) == "TxtD1");
static_assert(std::string_view(WizardField("CosPhi")) == "TxtCosn");
static_assert(std::string_view(WindingField("MinCos")) == "TxtCosn");
static_assert(std::string_view(WindingField("IdenticalWindings")) == "Check2");
// ... and so do the controls, one control name serving two forms for different acts.
static_assert(std::string_view(WizardControl("OpenDatabase")) == "Command2");
static_assert(std::string_view(WindingControl("MainMaximum")) == "Command2");
static_assert(std::string_view(WindingControl("TwoWindingRunningFrame")) == "Frame6");
#endif
