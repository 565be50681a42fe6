#include "engine/windings/aux_winding_block.h"

#include <charconv>
#include <functional>
#include <string>

#include "engine/forms/forms.h"
#include "engine/forms/winding_form.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

// `x` rounded to `digits` significant decimal digits (locale-free).
Double AtSignificantDigits(Double x, int digits) {
  char buf[64];
  const auto printed =
      std::to_chars(buf, buf + sizeof buf, Checked(x), std::chars_format::scientific, digits - 1);
  if (printed.ec != std::errc{}) throw ArithmeticFailure{"Print", x};
  Double v = 0.0;
  const auto read = std::from_chars(buf, printed.ptr, v);
  if (read.ec != std::errc{}) throw ArithmeticFailure{"Print", x};
  return v;
}

// A mass held in single precision at the value the sheet prints for it (7 significant digits),
// as the designer reads it beside the cost.
Double AsPrinted(Single mass) { return AtSignificantDigits(mass, 7); }

// The auxiliary winding as both the panel and the sheet show it: wire, coil list, slot room,
// turns ratio and turns, copper mass and resistance at 20 degC, and the branch capacitor. The
// sheet's block has a title and lists the coils right under the wire; the panel leaves a line
// between them.
void PrintWinding(const DesignState& s, MotorType type, const PrintSink& out, bool sheet) {
  Line([&] { out({}); });
  if (sheet) Line([&] { out({"付绕组数据"}); });
  Line([&] { out({"    付绕组直径da=", Semi, s.Da, Semi, "mm"}); });
  if (!sheet) Line([&] { out({}); });
  Line([&] { out({s.DistA + "    "}); });
  Line([&] { out({s.RoomA + "    "}); });
  Line([&] { out({}); });
  Line([&] {
    const Single a = Cut3(s.a);
    const Single wa = Cut3(s.Wa);
    out({"    有效匝比a=", Semi, a, Comma, "付线有效匝数", Semi, SignedText(wa), Comma, "付线总匝数",
         Semi, SignedText(s.Na)});
  });
  // The line stays open at the next print zone; the next print ends it.
  Line([&] {
    const Double gacu = Cut3(s.Gacu);
    // resistance brought back from working temperature to 20 degC
    const Single r20 = Cut(double(s.Ra1) * 25.0 / 31.0, 1000.0, 1000.0);
    out({"    付线铜重Gacu=", Semi, gacu, Semi, "Kg", Comma, "付绕组电阻Ra1=", Semi, r20, Comma});
  });
  switch (type) {
    case MotorType::YC:
      Line([&] { out({}); });
      Line([&] { out({"    起动电容C=", Semi, s.C, Semi, "uf"}); });
      break;
    case MotorType::YY:
    case MotorType::YL:
      Line([&] { out({}); });
      Line([&] { out({"    运转电容C=", Semi, s.C, Semi, "uf"}); });
      break;
    case MotorType::YU:
      break;
  }
  Line([&] { out({}); });
}

}  // namespace

Double CutCost(Double cost) {
  return Int(AtSignificantDigits(Checked(cost * 1000.0), 15)) / 1000.0;
}

// Auxiliary winding block and cost accounting. Shows the auxiliary wire (mm), the coil list,
// the slot room, the turns ratio a, the effective and total turns per pole, the copper mass
// (kg) and the resistance brought back to 20 degC (x 25/31), and the capacitor (uF). The sheet
// adds the costs in yuan of the steel consumed by the lamination blanks (Gfe g at the
// lamination price per kg), of the enamelled wire of both windings (Gcu kg at the wire price)
// and of the rotor aluminium (Gal g at its price), with their total, and the flux densities of
// the magnetic circuit (Gs). Figures are cut to three decimals.
//
// Costs are worked and held in double precision from the masses as the sheet prints them and
// the prices as typed, and cut at the 15 significant digits a double carries (CutCost), so
// that the printed figures are the products a designer works out from the printed figures.
void PrintAuxWindingResults(DesignContext& ctx) {
  DesignState& s = ctx.state;
  WindingInput& w = EnsureWindingInput(ctx);
  const MotorType type = EnsureDesignInput(ctx).motorType();

  ResultPanel& panel = ctx.auxPanel;
  panel.Clear();
  PrintWinding(s, type, [&](std::initializer_list<PrintItem> items) { panel.Print(items); },
               false);

  // A fresh fu.tmp that stays open for the performance blocks that follow. When it cannot be
  // created its lines are lost (and no earlier fu.tmp is left behind); the panel and the
  // buttons still follow.
  ctx.sheet.CloseAll();
  ctx.sheet.Delete(kFuFile);
  ctx.sheet.StartBlock(kFuChannel);
  const PrintSink file = [&](std::initializer_list<PrintItem> items) {
    ctx.sheet.Print(kFuChannel, items);
  };

  PrintWinding(s, type, file, true);
  Line([&] { file({"成本核算"}); });
  Line([&] {
    const Single gfe1 = static_cast<Single>(Int(s.Gfe1));
    const Single gfe2 = static_cast<Single>(Int(s.Gfe2));
    file({"    硅钢片总消耗", Semi, s.Gfe, Semi, "g", Semi, "  定子片净重", Semi, gfe1, Semi, "g", Semi,
          "  转子片净重", Semi, gfe2, Semi, "g"});
  });
  Line([&] {
    const Double wireMass = Int(Checked(1000.0 * s.Gcu));  // g
    file({"    漆包线总消耗", Semi, wireMass, Semi, "g", Semi, "  转子铝重", Semi, s.Gal, Semi, "g"});
  });
  Line([&] {
    // A price box that holds no number reads 0 and gives the cost 0.
    const Double laminations = AsPrinted(s.Gfe) * w.Number(WindingField("PriceSteel")) / 1000.0;
    const Double wire = w.Number(WindingField("PriceWire")) * s.Gcu;
    const Double aluminium = AsPrinted(s.Gal) * w.Number(WindingField("PriceAl")) / 1000.0;
    const Double total = laminations + wire + aluminium;
    file({"    冲片成本", Semi, CutCost(laminations), Semi, "元", Semi, "    漆包线成本", Semi,
          CutCost(wire), Semi, "元", Semi, "    转子铝成本", Semi, CutCost(aluminium), Semi, "元",
          Semi, "    总成本", Semi, CutCost(total), Semi, "元"});
  });
  Line([&] { file({}); });
  Line([&] { file({"**************************性能参数**************************"}); });
  Line([&] { file({}); });
  Line([&] { file({"电磁密度"}); });
  Line([&] {
    const Single bt1 = Cut3(s.Bt1);
    const Single bc1 = Cut3(s.Bc1);
    file({"    定子齿部磁密Bt1=", Semi, bt1, Semi, "Gs，定子轭部磁密Bc1=", Semi, bc1, Semi, "Gs"});
  });
  Line([&] {
    const Single bt2 = Cut3(s.Bt2);
    const Single bc2 = Cut3(s.Bc2);
    const Single bg = Cut3(s.Bg);
    file({"    转子齿部磁密Bt2=", Semi, bt2, Semi, "Gs，转子轭部磁密Bc2=", Semi, bc2, Semi,
          "Gs，气隙磁密Bg=", Semi, bg, Semi, "Gs"});
  });

  s.P2maxc = 0.0f;  // a two-winding maximum run is needed again
  if (s.Na >= 1) SwitchControls(ctx, ControlEvent::AuxWindingBlock);
}

}  // namespace veltrano
