// The input block against the values the calculation used.
//
// Some lines of the input block (data.tmp) print a box's text as it stands: the rating, the
// typed rotor inner diameter, the stacking factor, the resistivities, the loss tangent. The
// calculation reads a number from each, and once replaced, clamped or misread it (a stacking
// factor of 0.9 computed as 0.95, a resistivity of -2.17 as 2). After a run, each such figure is
// compared with the value the calculation worked with, read back from what it computed: the
// rated output, the shaft hole of the rotor yoke, the stator yoke section (factor x L1 x Hc1),
// the resistivities in use (without the 13 % of the hot classes), the capacitor's loss
// resistance over its reactance.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/forms/forms.h"
#include "figure_reader.h"
#include "model/context.h"
#include "model/sheet_files.h"

namespace veltrano::test {

namespace input_block {

// The figure printed right after `label` in `block`, read by the harness's strict reader (not
// as a box reads its text: "2,5" is no figure), up to the end of its line or to `unit`, the
// text that follows the figure (the resistivities' "E-6欧*cm" is no exponent of theirs);
// std::nullopt when the label is not there; NaN when no plain figure follows it.
inline std::optional<double> After(std::string_view block, std::string_view label,
                                   std::string_view unit = "\r") {
  const std::size_t at = block.find(label);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t from = at + label.size();
  std::string_view text = block.substr(from);
  text = text.substr(0, std::min(text.find(unit), text.find('\r')));
  const std::optional<figures::Figure> f = figures::ReadFigure(text);
  return f ? f->value : std::nan("");
}

}  // namespace input_block

// One line per figure of the input block that differs from the value the run used; none when
// the design was refused (its block is not whole) or a value was never used.
inline std::vector<std::string> InputBlockMismatches(DesignContext& ctx) {
  std::vector<std::string> out;
  if (!ctx.winding || !ctx.input) return out;
  const DesignState& s = ctx.state;
  const DesignInput& in = *ctx.input;
  const std::string block = ctx.sheet.ReadWhole(kDataFile);
  const auto compare = [&](std::string_view label, std::optional<double> used,
                           std::string_view unit = "\r") {
    const std::optional<double> printed = input_block::After(block, label, unit);
    if (!printed || !used || !std::isfinite(*used)) return;
    const double scale = std::max(1e-12, std::fabs(*used));
    if (std::isnan(*printed) || std::fabs(*printed - *used) > 1e-5 * scale)
      out.push_back("input block: " + std::string(label) + " prints " +
                    (std::isnan(*printed) ? std::string("no plain figure") : std::to_string(*printed)) +
                    ", the calculation used " + std::to_string(*used));
  };
  const auto positive = [](double v) { return v != 0.0 ? std::optional<double>(v) : std::nullopt; };

  // the rating is the rated output where the market rates the output
  const MarketStandard market = in.market();
  if (market == MarketStandard::China || market == MarketStandard::Korea ||
      market == MarketStandard::Custom)
    compare("  输出功率", double(s.P2n), "W");
  // the shaft hole as typed: a two-pole rotor's yoke takes a third of it
  compare("  转子内径", double(s.Di2) * (s.p == 2 ? 3.0 : 1.0), "cm");
  // the stacking factor, from the stator yoke section of the last magnetic circuit
  if (s.Ayoke1 != 0.0f && s.L1 != 0.0f && s.Hc1 != 0.0f)
    compare("  叠压系数", double(s.Ayoke1) / (double(s.L1) * double(s.Hc1)), "  冲裁后");
  const InsulationClass cls = in.insulationClass();
  const double hot = cls == InsulationClass::F || cls == InsulationClass::H ? 1.13 : 1.0;
  compare("    绕组导体电阻率", positive(double(s.Rho) / hot), "E-6欧*cm");
  compare("  转子铝电阻率", positive(double(s.Rho2) / hot / 2.0), "E-6欧*cm");
  // the loss tangent of the last capacitor, where a capacitor was in the branch
  if (s.Xc < 0.0f) compare("  电容损耗角正切", -double(s.Rc) / double(s.Xc));
  return out;
}

}  // namespace veltrano::test
