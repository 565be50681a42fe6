#include "engine/performance/operating_point.h"

#include "engine/performance/point_report.h"

namespace veltrano {

void OperatingPoint::Report(DesignContext& ctx) const {
  if (two_) {
    PrintTwoWindingPoint(ctx);
  } else {
    PrintStartMotorPoint(ctx);
  }
}

}  // namespace veltrano
