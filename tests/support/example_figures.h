// The figures of a quick design that examples/designs/README.md gives for each example motor,
// read from the calculation sheet as the designer reads them, and the README's table of them;
// the start windings of the resistance-start examples and the README's table of those.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"

namespace veltrano::test {

// The number printed after `label` in `text` (blanks skipped; ".936" and "-1" read as printed),
// NaN when the label is absent.
inline double After(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  const char* from = text.c_str() + at + label.size();
  char* end = nullptr;
  const double v = std::strtod(from, &end);
  return end == from ? std::nan("") : v;
}

// The part of `text` from the last `heading` on (empty when there is none).
inline std::string LastBlock(const std::string& text, const std::string& heading) {
  const std::size_t at = text.rfind(heading);
  return at == std::string::npos ? std::string() : text.substr(at);
}

// A quick design at its rated point (the last running-performance block) and at standstill (the
// starting block), its maximum-torque multiple and its flux densities, as printed.
struct QuickDesignFigures {
  double output = 0;        // W
  double torque = 0;        // N m
  double current = 0;       // A
  double efficiency = 0;    // %
  double powerFactor = 0;
  double speed = 0;         // r/min
  double startCurrent = 0;  // A
  double startTorque = 0;   // N m
  double maxTorque = 0;     // multiple of the rated torque
  double bt1 = 0, bc1 = 0, bt2 = 0, bg = 0;  // Gs

  double StartCurrentMultiple() const { return startCurrent / current; }
  double StartTorqueMultiple() const { return startTorque / torque; }
};

// From the blocks of the auxiliary page and of the main winding's performance of a start-type
// motor: the text of fu.tmp followed by that of danxing.tmp.
inline QuickDesignFigures ReadQuickDesignFigures(const std::string& sheet, MotorType type) {
  const std::string rated = LastBlock(sheet, "运行性能");
  const std::string starting = LastBlock(sheet, "起动性能");
  QuickDesignFigures f;
  f.output = After(rated, "输出功率P2=");
  f.torque = After(rated, "扭矩T=");
  f.current = After(rated, "电流I1=");
  f.efficiency = After(rated, "效率Eff=");
  f.powerFactor = After(rated, IsStartType(type) ? "功率因数Cosn=" : "功率因数cos=");
  f.speed = After(rated, "转速N=");
  f.startCurrent = After(starting, "起动电流Isto=");
  f.startTorque = After(starting, "起动转矩Tsto=");
  f.maxTorque = After(sheet, "最大扭矩倍数");
  f.bt1 = After(sheet, "定子齿部磁密Bt1=");
  f.bc1 = After(sheet, "定子轭部磁密Bc1=");
  f.bt2 = After(sheet, "转子齿部磁密Bt2=");
  f.bg = After(sheet, "气隙磁密Bg=");
  return f;
}

// The head of the README's table of figures (its first row begins so).
inline constexpr std::string_view kFiguresTableHead = "| file | efficiency |";

// The README's row for the example `name`: the efficiency to 0.1 %, the power factor as printed,
// the current to 0.01 A, the speed to 1 r/min, the starting current to 0.1 and the starting and
// maximum torque to 0.01 of their rated values, the flux densities to 1 Gs.
inline std::string FiguresRow(const std::string& name, const QuickDesignFigures& f) {
  char cos[16];
  std::snprintf(cos, sizeof cos, "%.3f", f.powerFactor);
  const char* printed = cos[0] == '0' ? cos + 1 : cos;  // as the sheet prints it: ".936"
  char cells[256];
  std::snprintf(cells, sizeof cells,
                "| %.1f %% | %s | %.2f A | %.0f r/min | %.1f× | %.2f× | %.2f× | %.0f / %.0f / %.0f / "
                "%.0f |",
                f.efficiency, printed, f.current, f.speed, f.StartCurrentMultiple(),
                f.StartTorqueMultiple(), f.maxTorque, f.bt1, f.bc1, f.bt2, f.bg);
  return "| " + name + " " + cells;
}

// The start winding of a resistance-start motor as its quick design leaves it, and how hard
// it works at standstill, where the auxiliary branch carries its full current until the switch
// opens.
struct StartWindingFigures {
  int coils = 0;        // coils per pole that carry turns
  int turns = 0;        // turns per pole
  double wire = 0;      // mm, bare diameter
  double current = 0;   // A, auxiliary branch at standstill

  // A/mm2 on the bare wire.
  double Density() const { return current / (std::numbers::pi * wire * wire / 4.0); }

  // K/s. A start lasts a second or a few: far too short for the heat to leave the copper
  // through the slot insulation, so the copper heats by itself at J^2 rho / (c gamma). rho is
  // copper's resistivity at about 100 degC, 2.3e-8 ohm m (1.72e-8 at 20 degC rising by 0.39 %
  // per K): while it heats, a start winding passes from the temperature of a warm motor to
  // the limit of its insulation class, some 60-80 K higher, and 100 degC stands for that range.
  // c = 385 J/(kg K) and gamma = 8900 kg/m3 are copper's specific heat and density. The
  // program's README gives the same figures in "What it does not do".
  double HeatingRate() const {
    constexpr double kRho = 2.3e-8;      // ohm m
    constexpr double kHeat = 385.0;      // J/(kg K)
    constexpr double kDensity = 8900.0;  // kg/m3
    const double j = Density() * 1e6;    // A/m2
    return j * j * kRho / (kHeat * kDensity);
  }
};

// The head of the README's table of start windings (its first row begins so).
inline constexpr std::string_view kStartWindingTableHead = "| design | start winding";

// `value` to two significant figures, as text: the heating rate, whose constants are known to
// a few per cent.
inline std::string TwoFigures(double value) {
  char text[32];
  if (!(value > 0) || !std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  const int exponent = static_cast<int>(std::floor(std::log10(value))) - 1;  // of the last figure
  const double step = std::pow(10.0, exponent);
  std::snprintf(text, sizeof text, "%.*f", exponent < 0 ? -exponent : 0,
                std::round(value / step) * step);
  return text;
}

// The README's row of the start winding of the run `label`: the wire to 0.01 mm, the current
// to 0.1 A, the density to 1 A/mm2, the heating rate to two figures.
inline std::string StartWindingRow(const std::string& label, const StartWindingFigures& f) {
  char cells[160];
  std::snprintf(cells, sizeof cells,
                "%d coil%s per pole, %d turns of %.2f mm | %.1f A | %.0f A/mm² | ", f.coils,
                f.coils == 1 ? "" : "s", f.turns, f.wire, f.current, f.Density());
  return "| " + label + " | " + cells + "about " + TwoFigures(f.HeatingRate()) + " K/s |";
}

// Where the row whose first cell is `cell` stands in the table of `readme` whose head begins
// with `head`: its first character and its length without the line end; npos when the table
// has no such row.
struct RowPlace {
  std::size_t at = std::string::npos;
  std::size_t length = 0;
};
inline RowPlace TableRowPlace(const std::string& readme, std::string_view head,
                              const std::string& cell) {
  std::size_t line = readme.find(head);
  while (line != std::string::npos) {
    const std::size_t next = readme.find('\n', line);
    if (next == std::string::npos) break;
    line = next + 1;
    if (readme.compare(line, 1, "|") != 0) break;  // the end of the table
    const std::size_t end = readme.find('\n', line);
    const std::size_t length = (end == std::string::npos ? readme.size() : end) - line;
    if (readme.compare(line, cell.size() + 4, "| " + cell + " |") == 0) return {line, length};
  }
  return {};
}

// The first cells of the rows of the table of `readme` whose head begins with `head`, the
// line under the head left out.
inline std::vector<std::string> TableFirstCells(const std::string& readme, std::string_view head) {
  std::vector<std::string> cells;
  std::size_t line = readme.find(head);
  if (line != std::string::npos) line = readme.find('\n', line);  // the line under the head
  if (line != std::string::npos) line = readme.find('\n', line + 1);
  while (line != std::string::npos && readme.compare(line + 1, 2, "| ") == 0) {
    const std::size_t from = line + 3;
    const std::size_t end = readme.find(" |", from);
    if (end == std::string::npos) break;
    cells.push_back(readme.substr(from, end - from));
    line = readme.find('\n', from);
  }
  return cells;
}

// Where the row of the example `name` stands in the table of figures of `readme`.
inline RowPlace FiguresRowPlace(const std::string& readme, const std::string& name) {
  return TableRowPlace(readme, kFiguresTableHead, name);
}

}  // namespace veltrano::test
