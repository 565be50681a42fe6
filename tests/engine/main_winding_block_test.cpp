// The main winding block: the result-panel lines, zhu.tmp (a golden text of a reference motor
// and the lines that depend on the motor type, the rated-point basis and the winding type), the
// figures cut to three decimals, and the maximum-point button it enables.
#include "engine/windings/main_winding_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/windings/main_winding.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

class MainWindingBlockTest : public test::ReferenceMotorFixture {
 protected:
  std::vector<std::string> ZhuLines() { return test::SplitCrLf(Zhu()); }
};

// The two-value capacitor motor of the reference designs with its given winding (0.75 mm,
// coils of 52, 46 and 34 turns on 36 slots, 4 poles, class B), checked on the main page.
// Figures by hand from the check's formulas with the motor's L1 = 7 cm and Dav = 9.7065 cm:
// Wm = 52 sin 80deg + 46 sin 60deg + 34 sin 40deg = 112.9019, Nm = 132, Span = 6.2727,
// Lav = 14.43866 cm, Rm1 = 2.17 * 8 * 132 * 14.43866e-4 / 0.4417865 = 7.48924 ohm
// (6.039 at 20 degC), Gmcu = 9.2 * 14.43866 * 132 * 8 * 0.4417865e-5 = 0.6197 kg.
TEST_F(MainWindingBlockTest, SheetOfTheTwoValueCapacitorMotor) {
  Load("yl-4p-550w-cn");
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  ASSERT_TRUE(host.messages.empty());

  const std::string coils = " 跨 8 槽 52 匝; 跨 6 槽 46 匝; 跨 4 槽 34 匝; 跨 2 槽 0 匝; 跨 0 槽 0 匝;    ";
  const std::string turns = "    每极计算有效匝数 112.901              每极总匝数 132 ";
  const std::string resistance = "    20度时估算电阻Rm1= 6.039              主绕组铜线重量(Kg)Gmcu= .619 ";
  const std::vector<std::string> golden = {
      "",
      "",
      "电容与损耗",
      "    起动电容100uf    运转电容16uf    机械损耗及风耗18W    额定输出功率550W",
      "",
      "材料价格",
      "    冲片价格7.2元/公斤    漆包线价格75元/公斤    转子铝价格22元/公斤",
      "",
      "绕组型式",
      "    正弦B类    主绕组每极3个线圈    付绕组每极3个线圈",
      "",
      "约束条件",
      "    效率大于73%    功因大于0.94    热负荷小于1494    转速大于1400r/min",
      "    起动电流小于21A    起动转矩倍数大于1.8倍    最大转矩倍数大于1.8倍",
      "    最高槽满率小于78%    最高电流密度小于8A/mm²    运转电容端电压小于430V",
      "",
      "**************************设计结果**************************",
      "",
      "主绕组参数",
      "    主绕组直径 .75 mm",
      coils,
      "",
      turns,
      resistance,
  };
  std::string expected;
  for (const std::string& l : golden) expected += l + "\r\n";
  EXPECT_EQ(Zhu(), expected);

  // The panel shows the same parameters, then the flux densities of the magnetic circuit.
  const std::vector<std::string>& panel = ctx.mainPanel.Lines();
  ASSERT_EQ(panel.size(), 12u);
  EXPECT_EQ(panel[0], "    主绕组直径 .75 mm");
  EXPECT_EQ(panel[1], coils);
  EXPECT_EQ(panel[2], "");
  EXPECT_EQ(panel[3], turns);
  EXPECT_EQ(panel[4], resistance);
  EXPECT_EQ(panel[5], "");
  EXPECT_EQ(panel[6], "                电  磁  密  度 ");
  EXPECT_EQ(panel[7].rfind("    定子齿部磁密Bt1= ", 0), 0u);
  EXPECT_NE(panel[7].find(" Gs，定子轭部磁密Bc1= "), std::string::npos);
  EXPECT_EQ(panel[8].rfind("    转子齿部磁密Bt2= ", 0), 0u);
  EXPECT_NE(panel[8].find(" Gs，气隙磁密Bg= "), std::string::npos);
  EXPECT_EQ(panel[9], "");
  EXPECT_EQ(panel[10], "请到下一步设计付绕组。然后可根据您自己的经验或软件提示返回来调整。");
  EXPECT_EQ(panel[11], "");
}

// Line 4 (capacitors and losses) and line 15 (limits) of zhu.tmp and the panel's closing words
// follow the motor type.
TEST_F(MainWindingBlockTest, LinesThatFollowTheMotorType) {
  struct Case {
    const char* design;
    const char* losses;  // zhu.tmp line 4
    bool capacitorLimit;
    bool startType;
  };
  const Case cases[] = {
      {"yy-4p-250w-cn", "    运转电容8uf    机械损耗及风耗10W    额定输出功率250W", true, false},
      {"yc-4p-750w-na", "    起动电容", false, true},
      {"yu-4p-180w-eu", "    机械损耗及风耗", false, true},
      {"yu-2p-370w-kr", "    机械损耗及风耗", false, true},
      {"yl-4p-550w-cn", "    起动电容100uf    运转电容16uf", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Load(c.design);
    PrintMainWindingResults(ctx);
    const std::vector<std::string> lines = ZhuLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[3].rfind(c.losses, 0), 0u) << lines[3];
    const std::string limitsEnd = c.capacitorLimit ? "    运转电容端电压小于" + W().Text("TxtUc0") + "V"
                                                   : "    最高电流密度小于" + W().Text("TxtJm") + "A/mm²";
    EXPECT_EQ(lines[14].substr(lines[14].size() - limitsEnd.size()), limitsEnd);

    const std::vector<std::string>& panel = ctx.mainPanel.Lines();
    if (c.startType) {
      ASSERT_EQ(panel.size(), 13u);
      EXPECT_EQ(panel[10], "请点击右边的按钮计算性能，然后可根据您自己的经验或软件提示调整。");
      EXPECT_EQ(panel[11], "如果运行性能已达到要求，请到下一步设计付绕组。");
    } else {
      ASSERT_EQ(panel.size(), 12u);
      EXPECT_EQ(panel[10], "请到下一步设计付绕组。然后可根据您自己的经验或软件提示返回来调整。");
    }
  }
}

// The boxes go into the sheet as the calculation read them (trimmed, a decimal comma as the
// point, full-width digits as digits), with the label and unit of the rated-point basis and the
// caption of the visible winding type; an empty box stays empty.
TEST_F(MainWindingBlockTest, BoxesAreCopiedAsRead) {
  struct Case {
    const char* basis;
    const char* type;
    const char* losses;   // end of line 4
    const char* winding;  // start of line 10
  };
  const Case cases[] = {
      {"OptChuGong", "OptAL", "    额定输出功率2.50W", "    正弦A类    主绕组每极"},
      {"OptRuGong", "OptBL", "    额定输入功率2.50W", "    正弦B类    主绕组每极"},
      {"OptRuLiu", "OptFZ", "    额定输入电流2.50A", "    单层等匝数绕组    主绕组每极"},
      {"OptZhuangSu", "OptBL", "    额定转速2.50r/min", "    正弦B类    主绕组每极"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    Load("yy-4p-250w-cn");
    W().Select(c.basis);
    W().SetText("Txt2n", " 2,50");
    W().Select(c.type);
    W().SetText("Txtmaster", "2");
    W().SetText("TxtTst", "");
    W().SetText("TxtEffn", "７０");
    PrintMainWindingResults(ctx);
    const std::vector<std::string> lines = ZhuLines();
    ASSERT_EQ(lines.size(), 24u);
    const std::string losses = c.losses;
    EXPECT_EQ(lines[3].substr(lines[3].size() - losses.size()), losses);
    EXPECT_EQ(lines[9].rfind(c.winding, 0), 0u) << lines[9];
    EXPECT_EQ(lines[12].rfind("    效率大于70%    功因大于", 0), 0u) << lines[12];
    EXPECT_NE(lines[13].find("    起动转矩倍数大于倍    最大转矩倍数大于"), std::string::npos);
  }
}

// The mechanical loss the magnetic circuit used: for 0 or nothing its estimate from the outer
// diameter, 5 (D1ef/10)^4 = 5 x 1.1^4 = 7.3205 W for the 250 W motor's 11 cm at 50 Hz, cut to two
// decimals and said to be one; the box keeps what it held, so that the next run estimates again.
TEST_F(MainWindingBlockTest, TheLossPrintedIsTheLossUsed) {
  struct Case {
    const char* typed;
    const char* printed;
    float used;
  } cases[] = {
      {"0", "    机械损耗及风耗7.32W（按外径估算）    额定输出功率", 7.3205f},
      {"", "    机械损耗及风耗7.32W（按外径估算）    额定输出功率", 7.3205f},
      {"10", "    机械损耗及风耗10W    额定输出功率", 10.0f},
      {"12,5", "    机械损耗及风耗12.5W    额定输出功率", 12.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ReadyMainWinding("yy-4p-250w-cn");
    W().SetText("TxtPfw", c.typed);
    ASSERT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
    ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
    EXPECT_FLOAT_EQ(ctx.state.Pfw, c.used);
    const std::vector<std::string> lines = ZhuLines();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_NE(lines[3].find(c.printed), std::string::npos) << lines[3];
    EXPECT_EQ(W().Text("TxtPfw"), c.typed);
  }
}

// Figures are cut to three decimals (towards minus infinity), the resistance brought to 20 degC
// by 250/310: 123.4567 shows as 123.456, and 31 ohm as 31 * 250/310 = 25.
TEST_F(MainWindingBlockTest, FiguresAreCutToThreeDecimals) {
  Load("yy-4p-250w-cn");
  DesignState& s = ctx.state;
  s.Wm = 123.4567f;
  s.Nm = 300;
  s.Rm1 = 31.0f;
  s.Gmcu = -0.0005f;
  s.Dm = 0.025f;
  s.DistM = "";
  PrintMainWindingResults(ctx);
  const std::vector<std::string> lines = ZhuLines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[19], "    主绕组直径 .025 mm");
  EXPECT_EQ(lines[20], "    ");
  EXPECT_EQ(lines[22], "    每极计算有效匝数 123.456              每极总匝数 300 ");
  EXPECT_EQ(lines[23], "    20度时估算电阻Rm1= 25   主绕组铜线重量(Kg)Gmcu=-.001 ");
  EXPECT_EQ(ctx.mainPanel.Lines()[3], lines[22]);
  EXPECT_EQ(ctx.mainPanel.Lines()[4], lines[23]);
}

// A written block enables "最大(&Z)" and leaves zhu.tmp open for the blocks that follow; a new
// block replaces the old content.
TEST_F(MainWindingBlockTest, WrittenBlockEnablesTheMaximumButtonAndStaysOpen) {
  Load("yy-4p-250w-cn");
  W().SetEnabled(WindingControl("MainMaximum"), false);
  ctx.sheet.StartBlock(kZhuChannel);
  ctx.sheet.Print(kZhuChannel, {"an older block"});
  PrintMainWindingResults(ctx);
  EXPECT_TRUE(W().Get(WindingControl("MainMaximum")).enabled);
  EXPECT_TRUE(ctx.sheet.IsOpen(kZhuChannel));
  ctx.sheet.Print(kZhuChannel, {"next block"});
  const std::vector<std::string> lines = ZhuLines();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[24], "next block");
}

// zhu.tmp cannot be created (a folder of that name is in the way): the panel is shown, the
// sheet part is lost without a message, and the button stays as it was.
TEST_F(MainWindingBlockTest, SheetThatCannotBeWrittenEndsTheBlock) {
  Load("yy-4p-250w-cn");
  W().SetEnabled(WindingControl("MainMaximum"), false);
  std::filesystem::create_directory(dir.path() / kZhuFile);
  PrintMainWindingResults(ctx);
  EXPECT_EQ(ctx.mainPanel.Lines().size(), 12u);
  EXPECT_FALSE(W().Get(WindingControl("MainMaximum")).enabled);
  EXPECT_FALSE(ctx.sheet.IsOpen(kZhuChannel));
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace veltrano
