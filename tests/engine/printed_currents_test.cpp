// The currents a two-winding point prints add up: the line current is the sum of the main and the
// auxiliary branch current as phasors, so its in-phase part I1·cos equals Im·cos Vm + Ia·cos Va
// and its quadrature part I1·sin equals Im·sin Vm + Ia·sin Va, to the digits the sheet prints.
// An angle taken as arctan(Im/Re) of a branch whose real part is negative (the main winding of
// a capacitor motor near no load gives power back) lies 180 degrees off and breaks the sums.
//
// Every reference motor and every example is taken along the roads that print two-winding
// points: its own windings checked, the automatic auxiliary design and the quick design. The
// points that print the branch currents are the no-load and rated points of both windings; the
// starting block and the curves print no branch currents. The figures are read from the block
// file the points are written to, as the designer reads the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/design_file.h"
#include "harness_road.h"
#include "model/sheet_files.h"
#include "reference_motor.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// The number printed after `label` on `line`; nothing when the label is absent or no number
// follows it (blanks before the number skipped, nothing else).
std::optional<double> After(const std::string& line, const std::string& label) {
  const std::size_t at = line.find(label);
  if (at == std::string::npos) return std::nullopt;
  const char* begin = line.c_str() + at + label.size();
  while (*begin == ' ') ++begin;
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  return v;
}

// One printed point: the line current and power factor, the branch currents and angles (deg).
struct PrintedPoint {
  double i1 = 0, cos = 0;
  double im = 0, vm = 0;
  double ia = 0, va = 0;
};

// The two-winding points of a block file's text, in the order printed. A point's lines are its
// input-power line (current and power factor), then its main and auxiliary current lines.
std::vector<PrintedPoint> PointsOf(const std::string& text) {
  std::vector<PrintedPoint> points;
  std::optional<PrintedPoint> open;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(from, end - from);
    from = end + 1;
    if (const auto i1 = After(line, "电流I1="), cos = After(line, "功率因数cos="); i1 && cos) {
      open = PrintedPoint{*i1, *cos};
    } else if (const auto im = After(line, "主相电流Im="), vm = After(line, "主相电流角度Vm=");
               im && vm && open) {
      open->im = *im;
      open->vm = *vm;
    } else if (const auto ia = After(line, "付相电流Ia="), va = After(line, "付相电流角度Va=");
               ia && va && open) {
      open->ia = *ia;
      open->va = *va;
      points.push_back(*open);
      open.reset();
    }
  }
  return points;
}

constexpr double kCurrentDigit = 0.001;  // currents and the power factor are cut to 0.001
constexpr double kAngleDigit = 0.1 * std::numbers::pi / 180.0;  // angles cut to 0.1 degree
constexpr double kSlack = 1e-9;

// A printed figure is cut towards minus infinity: the value lies in [printed, printed + digit).
// What the branch currents' parts can be: their sum from the printed figures, give or take what
// the cuts can hide (a current's last digit, and the current times an angle's last digit).
double BranchSlack(const PrintedPoint& p) {
  return 2 * kCurrentDigit + (p.im + kCurrentDigit) * kAngleDigit +
         (p.ia + kCurrentDigit) * kAngleDigit + kSlack;
}

void ExpectAddsUp(const PrintedPoint& p, const std::string& where) {
  const double deg = std::numbers::pi / 180.0;
  const double inPhase = p.im * std::cos(p.vm * deg) + p.ia * std::cos(p.va * deg);
  const double quadrature = p.im * std::sin(p.vm * deg) + p.ia * std::sin(p.va * deg);
  const double e = BranchSlack(p);

  // The line's parts within the cuts of I1 and cos.
  const double i1Low = p.i1, i1High = p.i1 + kCurrentDigit;
  const double cosLow = p.cos, cosHigh = std::min(1.0, p.cos + kCurrentDigit);
  const double inPhaseLow = std::min(i1Low * cosLow, i1High * cosLow);
  const double inPhaseHigh = std::max(i1Low * cosHigh, i1High * cosHigh);
  const double sinLow = std::sqrt(std::max(0.0, 1 - std::max(cosLow * cosLow, cosHigh * cosHigh)));
  const double sinHigh = std::sqrt(std::max(0.0, 1 - std::min(cosLow * cosLow, cosHigh * cosHigh)));
  const double quadratureLow = i1Low * sinLow, quadratureHigh = i1High * sinHigh;

  const std::string printed = where + ": I1 " + std::to_string(p.i1) + " cos " +
                              std::to_string(p.cos) + ", Im " + std::to_string(p.im) + " at " +
                              std::to_string(p.vm) + ", Ia " + std::to_string(p.ia) + " at " +
                              std::to_string(p.va);
  EXPECT_TRUE(inPhase + e >= inPhaseLow - kSlack && inPhase - e <= inPhaseHigh + kSlack)
      << printed << ": in phase " << inPhase << " against " << inPhaseLow << "..." << inPhaseHigh;
  // The power factor gives the line's quadrature part without its sign.
  EXPECT_TRUE(std::fabs(quadrature) + e >= quadratureLow - kSlack &&
              std::fabs(quadrature) - e <= quadratureHigh + kSlack)
      << printed << ": quadrature " << quadrature << " against " << quadratureLow << "..."
      << quadratureHigh;
}

TEST(PrintedCurrents, BranchesAddUpToTheLine) {
  bool mainGivesPowerBack = false;  // the quadrant the arc tangent of the ratio confuses is met
  bool anyPoint = false;
  for (const fs::path& path : test::EveryReferenceAndExampleMotor()) {
    const DesignFile file = ReadDesignFile(path);
    ASSERT_TRUE(file.errors.empty()) << path;
    for (const char* roadName : {"plain", "aux-design", "quick"}) {
      const std::string where = path.stem().string() + " (" + roadName + ")";
      test::ScratchDesign scratch;
      DesignContext& ctx = scratch.ctx;
      ASSERT_TRUE(test::TypeDesignInput(ctx, file).empty()) << where;
      ASSERT_TRUE(ctx.winding) << where << ": the intake refused the motor";
      test::RunWindingRoad(ctx, file, *test::RoadNamed(roadName));
      for (const PrintedPoint& p : PointsOf(ctx.sheet.ReadWhole(kFuFile))) {
        anyPoint = true;
        if (std::cos(p.vm * std::numbers::pi / 180.0) < 0) mainGivesPowerBack = true;
        ExpectAddsUp(p, where);
      }
    }
  }
  EXPECT_TRUE(anyPoint);
  EXPECT_TRUE(mainGivesPowerBack);
}

}  // namespace
}  // namespace veltrano
