// The steps of the design-run road (engine/run/design_road.h), under the names the harness, the
// tests and the benchmarks use.
#pragma once
#include "engine/run/design_road.h"

namespace veltrano::test {

using veltrano::Gives;
using veltrano::RoadAuxDesign;
using veltrano::RoadCheckedAuxWinding;
using veltrano::RoadMainOnlyPoints;
using veltrano::RoadMainWinding;
using veltrano::RoadTwoWindingPoints;
using veltrano::WithoutAuxWinding;

}  // namespace veltrano::test
