#include "engine/input/rating_readings.h"

#include "engine/forms/forms.h"
#include "model/numbers.h"

namespace veltrano {

RatingReadings ReadRatings(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);
  return {double(ReadIntegerOr0(in.Text("TxtS1"))),
          double(ReadIntegerOr0(in.Text("Txtp"))),
          in.Number("TxtP2"),
          in.Number("TxtEff"),
          double(ReadIntegerOr0(in.Text("TxtU"))),
          in.Number("TxtCosn"),
          double(ReadIntegerOr0(in.Text("Txtf")))};
}

}  // namespace veltrano
