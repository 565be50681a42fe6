#include "engine/windings/main_winding_block.h"

#include <string>

#include "engine/forms/forms.h"
#include "engine/forms/winding_form.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

// The main-winding parameters as both the panel and the sheet show them: the wire, the coil
// list, the turns, the resistance at 20 degC and the copper mass.
struct MainFigures {
  Single wm = 0.0f;    // effective turns per pole, cut
  Single r20 = 0.0f;   // ohm at 20 degC, cut
  Single gmcu = 0.0f;  // kg, cut
};

}  // namespace

// Main-winding block. Shows the wire diameter (mm), the coil list, the effective and total
// turns per pole, the resistance brought back from working temperature to 20 degC (x 250/310)
// and the copper mass (kg), then the flux densities of the five parts of the magnetic circuit
// (Gs); figures are cut to three decimals. zhu.tmp receives the winding window's inputs exactly
// as typed, followed by the same main-winding parameters.
void PrintMainWindingResults(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);  // first: creating it discards the window
  WindingInput& w = EnsureWindingInput(ctx);
  const int type = in.SelectedIndex(kGroupMotorType);
  const bool startType = IsStartType(in.motorType());
  ResultPanel& panel = ctx.mainPanel;

  bool written = false;
  const bool finished = Steps([&] {
    MainFigures fig;
    panel.Clear();
    panel.Print({"    主绕组直径", Semi, s.Dm, Semi, "mm"});
    panel.Print({s.DistM + "    "});
    panel.Print({});
    fig.wm = Cut3(s.Wm);
    panel.Print({"    每极计算有效匝数", Semi, fig.wm, Comma, "每极总匝数", Semi, s.Nm});
    fig.r20 = Cut(double(s.Rm1) * 250.0 / 310.0, 1000.0, 1000.0);
    fig.gmcu = Cut3(s.Gmcu);
    panel.Print({"    20度时估算电阻Rm1=", Semi, fig.r20, Comma, "主绕组铜线重量(Kg)Gmcu=", Semi,
                 fig.gmcu});
    panel.Print({});
    panel.Print({"                电  磁  密  度 "});
    const Single bt1 = Cut3(s.Bt1);
    const Single bc1 = Cut3(s.Bc1);
    panel.Print({"    定子齿部磁密Bt1=", Semi, bt1, Semi, "Gs，定子轭部磁密Bc1=", Semi, bc1, Semi, "Gs"});
    const Single bt2 = Cut3(s.Bt2);
    const Single bc2 = Cut3(s.Bc2);
    const Single bg = Cut3(s.Bg);
    panel.Print({"    转子齿部磁密Bt2=", Semi, bt2, Semi, "Gs，转子轭部磁密Bc2=", Semi, bc2, Semi,
                 "Gs，气隙磁密Bg=", Semi, bg, Semi, "Gs"});
    panel.Print({});
    if (startType) {
      panel.Print({"请点击右边的按钮计算性能，然后可根据您自己的经验或软件提示调整。"});
      panel.Print({"如果运行性能已达到要求，请到下一步设计付绕组。"});
    } else {
      panel.Print({"请到下一步设计付绕组。然后可根据您自己的经验或软件提示返回来调整。"});
    }
    panel.Print({});

    // The sheet's main part: a fresh zhu.tmp that stays open for the blocks that follow.
    if (!ctx.sheet.StartBlock(kZhuChannel)) return;  // no file: the sheet part is lost
    auto line = [&](std::initializer_list<PrintItem> items) { ctx.sheet.Print(kZhuChannel, items); };
    auto box = [&](const char* name) { return w.Text(name); };

    line({});
    line({});
    line({"电容与损耗"});
    std::string losses;
    switch (type) {
      case static_cast<int>(MotorType::YY):
        losses = "    运转电容" + box(WindingField("C1")) + "uf";
        break;
      case static_cast<int>(MotorType::YC):
        losses = "    起动电容" + box(WindingField("C2")) + "uf";
        break;
      case static_cast<int>(MotorType::YL):
        losses = "    起动电容" + box(WindingField("C2")) + "uf" + "    运转电容" +
                 box(WindingField("C1")) + "uf";
        break;
      default:  // YU: no capacitor
        break;
    }
    static constexpr const char* kBasisLabel[] = {"    额定输出功率", "    额定输入功率",
                                                  "    额定输入电流", "    额定转速"};
    int basis = w.SelectedIndex(kGroupRatedPointBasis);
    if (basis < 0) basis = static_cast<int>(RatedPointBasis::OutputPower);
    losses += "    机械损耗及风耗" + box(WindingField("Pfw")) + "W" + kBasisLabel[basis] +
              box(WindingField("RatedPointValue")) +
              std::string(kRatedPointUnits[static_cast<std::size_t>(basis)]);
    line({losses});
    line({});
    line({"材料价格"});
    line({"    冲片价格" + box(WindingField("PriceSteel")) + "元/公斤" + "    漆包线价格" +
          box(WindingField("PriceWire")) + "元/公斤" + "    转子铝价格" +
          box(WindingField("PriceAl")) + "元/公斤"});
    line({});
    line({"绕组型式"});
    const std::string windingType = w.Checked(OptionOf(WindingType::SineA))   ? "    正弦A类"
                                    : w.Checked(OptionOf(WindingType::SineB)) ? "    正弦B类"
                                                                              : "    单层等匝数绕组";
    line({windingType + "    主绕组每极" + box(WindingField("MainCoilsPerPole")) + "个线圈" +
          "    付绕组每极" + box(WindingField("AuxCoilsPerPole")) + "个线圈"});
    line({});
    line({"约束条件"});
    line({"    效率大于" + box(WindingField("MinEff")) + "%" + "    功因大于" +
          box(WindingField("MinCos")) + "    热负荷小于" + box(WindingField("MaxAJ")) +
          "    转速大于" + box(WindingField("MinSpeed")) + "r/min"});
    line({"    起动电流小于" + box(WindingField("MaxIst")) + "A" + "    起动转矩倍数大于" +
          box(WindingField("MinTst")) + "倍" + "    最大转矩倍数大于" +
          box(WindingField("MinTmax")) + "倍"});
    std::string limits = "    最高槽满率小于" + box(WindingField("MaxSlotFill")) + "%" +
                         "    最高电流密度小于" + box(WindingField("MaxJ")) + "A/mm²";
    if (!startType) limits += "    运转电容端电压小于" + box(WindingField("MaxUc")) + "V";
    line({limits});
    line({});
    line({"**************************设计结果**************************"});
    line({});
    line({"主绕组参数"});
    line({"    主绕组直径", Semi, s.Dm, Semi, "mm"});
    line({s.DistM + "    "});
    line({});
    line({"    每极计算有效匝数", Semi, fig.wm, Comma, "每极总匝数", Semi, s.Nm});
    line({"    20度时估算电阻Rm1=", Semi, fig.r20, Comma, "主绕组铜线重量(Kg)Gmcu=", Semi, fig.gmcu});
    written = true;
  });

  if (finished && written) SwitchControls(ctx, ControlEvent::MainWindingBlock);
}

}  // namespace veltrano
