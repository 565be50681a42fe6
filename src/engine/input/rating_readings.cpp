/*
 * Builds a RatingReadings from the wizard's rating boxes each time a calculation asks.
 */
#include "engine/input/rating_readings.h"

#include "engine/forms/forms.h"
#include "model/numbers.h"

namespace veltrano {

RatingReadings ReadRatings(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);
  // Aggregate initialisation: the values must stay in the struct's field order, S1, p, P2n, Eta,
  // U, CosPhi, f.
  return {double(ReadIntegerOr0(in.Text(WizardField("S1")))),
          double(ReadIntegerOr0(in.Text(WizardField("p")))),
          in.Number(WizardField("P2n")),
          in.Number(WizardField("Eta")),
          double(ReadIntegerOr0(in.Text(WizardField("U")))),
          in.Number(WizardField("CosPhi")),
          double(ReadIntegerOr0(in.Text(WizardField("f"))))};
}

}  // namespace veltrano
