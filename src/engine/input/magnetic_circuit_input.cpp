#include "engine/input/magnetic_circuit_input.h"

#include "engine/forms/forms.h"

namespace veltrano {

MagneticCircuitInput ReadMagneticCircuitInput(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);
  MagneticCircuitInput m;
  m.startType = IsStartType(in.motorType());
  if (in.SelectedIndex(kGroupStatorSlotShape) >= 0) m.slots.stator = in.statorSlot();
  if (in.SelectedIndex(kGroupRotorSlotShape) >= 0) m.slots.rotor = in.rotorSlot();
  m.steel = SteelCurveOf(in.steelGrade());
  m.keFallback = in.Number(WizardField("KeFallback"));
  m.stackingFactor = in.Number(WizardField("Kfe"));
  m.submersible = in.Checked(OptionOf(CoolingMode::Submersible));
  // the winding window after the wizard: creating the wizard would discard it
  m.mechanicalLoss = EnsureWindingInput(ctx).Number(WindingField("Pfw"));
  return m;
}

}  // namespace veltrano
