// The auxiliary winding block: the result panel, fu.tmp started afresh with the winding data,
// the capacitor, the cost accounting and the flux densities, the reset of the two-winding
// maximum and the buttons that a complete design enables.
#include "engine/windings/aux_winding_block.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

class AuxBlockTest : public test::ReferenceMotorFixture {
 protected:
  std::vector<std::string> FuLines() { return test::SplitCrLf(Fu()); }

  // The fu.tmp line that starts with `head` ("" when there is none).
  std::string FuLine(const std::string& head) {
    for (const std::string& l : FuLines())
      if (l.rfind(head, 0) == 0) return l;
    return "";
  }

  // A checked auxiliary winding of round figures put into the state, for the lines that do not
  // depend on how it was checked.
  void SetWinding() {
    DesignState& s = ctx.state;
    s.Da = 0.45f;
    s.DistA = "跨 5槽 110匝;跨 3槽 80匝;跨 1槽 0匝;";
    s.RoomA = "可嵌约 265匝;可嵌约 72匝;可嵌约 8匝;";
    s.a = 0.8124623f;
    s.Wa = 162.8204f;
    s.Na = 190;
    s.Gacu = 0.1721712;
    s.Ra1 = 39.19609f;
    s.C = 33.0f;
  }
};

// The two-value capacitor reference motor comes with both windings typed: its main winding is
// checked with the main page's button, then its auxiliary winding with the auxiliary page's
// button, as the designer does. The auxiliary figures and the costs below were worked by hand
// from the state the check leaves (Dm 0.75 mm and Da 0.6 mm, main coils 52/46/34 and
// auxiliary coils 70/62/46 on 36 slots, 4 poles, class B; Wm = 112.902, Dav = 9.7065 cm,
// L1 = 7 cm, slot area 53.594 mm2, Rho 2.17, Gmcu = 0.61971 kg; intake masses Gfe 9003 g,
// Gfe1 2324.86 g, Gfe2 1840.58 g, Gal 300 g; prices 7.2, 75 and 22 yuan/kg):
//   Wa = 70 sin 80 + 62 sin 60 + 46 sin 40 = 152.198, a = 152.198 / 112.902 = 1.348,
//   span (70*8 + 62*6 + 46*4) / 178 = 6.2697, Lava = 7 + pi 9.7065 6.2697 1.4 / 36 = 14.435 cm,
//   Ra1 = 2.17 * 8 * 178 * 14.435 / 1e4 / 0.28274 = 15.776 ohm, at 20 degC x 25/31 = 12.722,
//   Gacu = 9.2 * 14.435 * 178 * 8 * 0.28274e-5 = 0.5347 kg, Gcu = 1.15441 kg;
//   room 53.594 * 0.78 / (0.6 + 0.07)^2 = 93.1 in every slot: with 9 slots a pole the
//   auxiliary coils sit at half-spans 0.5, 1.5, ... from the main axis, where no main coil is;
//   costs 9003 * 7.2 / 1000 = 64.8216, 75 * 1.15441 = 86.5808, 300 * 22 / 1000 = 6.6,
//   total 158.0024, each cut to three decimals.
// The flux densities are those of the magnetic circuit that the main check ran.
TEST_F(AuxBlockTest, GoldenSheetOfTheTwoValueCapacitorMotor) {
  Load("yl-4p-550w-cn");
  W().Click(WindingControl("CheckMain"));
  W().ChoosePage(WindingInput::kPageAux);
  W().Click(WindingControl("CheckAux"));
  ASSERT_TRUE(host.messages.empty());

  const std::vector<std::string> winding = {
      "",
      "    付绕组直径da= .6 mm",
      "",
      "跨 8槽 70匝;跨 6槽 62匝;跨 4槽 46匝;跨 2槽 0匝;跨 0槽 0匝;    ",
      "可嵌约 93匝;可嵌约 93匝;可嵌约 93匝;可嵌约 93匝;可嵌约 93匝;    ",
      "",
      "    有效匝比a= 1.348        付线有效匝数 152.198        付线总匝数 178",
      // left open at the next print zone by its last ","
      "    付线铜重Gacu= .534 Kg   付绕组电阻Ra1= 12.722       ",
      "    运转电容C= 16 uf",
      "",
  };
  // The sheet's block has its title, and its coil list follows the wire line directly: only
  // the panel leaves a line between them.
  std::vector<std::string> sheet = winding;
  sheet.erase(sheet.begin() + 2);
  sheet.insert(sheet.begin() + 1, "付绕组数据");
  for (const char* line : {
           "成本核算",
           "    硅钢片总消耗 9003 g  定子片净重 2324 g  转子片净重 1840 g",
           "    漆包线总消耗 1154 g  转子铝重 300 g",
           "    冲片成本 64.821 元    漆包线成本 86.58 元    转子铝成本 6.6 元    总成本 158.002 元",
           "",
           "**************************性能参数**************************",
           "",
           "电磁密度",
           "    定子齿部磁密Bt1= 15377.79 Gs，定子轭部磁密Bc1= 13934.49 Gs",
           "    转子齿部磁密Bt2= 14698.72 Gs，转子轭部磁密Bc2= 7848.575 Gs，气隙磁密Bg= 6466.937 Gs",
       })
    sheet.push_back(line);

  EXPECT_EQ(Fu(), JoinCrLf(sheet));
  EXPECT_EQ(ctx.auxPanel.Lines(), winding);
  EXPECT_EQ(ctx.auxPanel.Text(), [&] {
    std::string t;
    for (const std::string& l : winding) t += l + "\n";
    return t;
  }());
}

// The capacitor line names the start capacitor for YC and the run capacitor for YY and YL; a
// resistance-start motor has none, and the line of the copper mass is then ended by the blank
// line that closes the winding part.
TEST_F(AuxBlockTest, CapacitorLineByMotorType) {
  struct Case {
    const char* design;
    std::vector<std::string> after;  // panel lines after the copper-mass line
  };
  const Case cases[] = {
      {"yy-4p-250w-cn", {"    运转电容C= 33 uf", ""}},
      {"yc-4p-750w-na", {"    起动电容C= 33 uf", ""}},
      {"yu-4p-180w-eu", {}},
      {"yl-4p-550w-cn", {"    运转电容C= 33 uf", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Load(c.design);
    SetWinding();
    PrintAuxWindingResults(ctx);

    const std::vector<std::string>& panel = ctx.auxPanel.Lines();
    ASSERT_EQ(panel.size(), 8 + c.after.size());
    EXPECT_EQ(panel[7], "    付线铜重Gacu= .172 Kg   付绕组电阻Ra1= 31.609       ");
    EXPECT_EQ(std::vector<std::string>(panel.begin() + 8, panel.end()), c.after);

    std::vector<std::string> file = FuLines();
    ASSERT_GE(file.size(), 9 + c.after.size());
    std::vector<std::string> expected = c.after;
    expected.push_back("成本核算");
    EXPECT_EQ(std::vector<std::string>(file.begin() + 8, file.begin() + 8 + expected.size()),
              expected);
  }
}

// The cost line. Costs are worked in double precision from the masses as the sheet prints them
// and the prices as typed, then cut to three decimals: a cost that is a whole number of
// thousandths prints as such (0.3 kg at 28 is 8.4, not 8.399), any other is cut, not rounded.
TEST_F(AuxBlockTest, CostAccounting) {
  struct Case {
    const char* name;
    float gfe;
    double gcu;
    float gal;
    const char *steel, *wire, *al;  // price boxes, yuan/kg
    const char* line;
  };
  const Case cases[] = {
      {"the example of 1500 g at 6.7 and 0.3 kg at 28", 1500.0f, 0.3, 500.0f, "6.7", "28", "14",
       "    冲片成本 10.05 元    漆包线成本 8.4 元    转子铝成本 7 元    总成本 25.45 元"},
      // 1234.1 g is held as 1234.09998 g, 0.29 * 28 as 8.11999...: the products a designer
      // works out from the printed figures are 12.341 and 8.12
      {"products of whole thousandths", 1234.1f, 0.29, 321.5f, "10", "28", "22",
       "    冲片成本 12.341 元    漆包线成本 8.12 元    转子铝成本 7.073 元    总成本 27.534 元"},
      {"0.35 kg at 78", 1500.0f, 0.35, 500.0f, "7", "78", "14",
       "    冲片成本 10.5 元    漆包线成本 27.3 元    转子铝成本 7 元    总成本 44.8 元"},
      // 16.8888816, 9.2592, 7.3326, total 33.4806816: cut, not rounded
      {"cut to three decimals", 2345.678f, 0.123456, 333.3f, "7.2", "75", "22",
       "    冲片成本 16.888 元    漆包线成本 9.259 元    转子铝成本 7.332 元    总成本 33.48 元"},
      {"price boxes without a number", 1500.0f, 0.3, 500.0f, "", "abc", "0",
       "    冲片成本 0 元    漆包线成本 0 元    转子铝成本 0 元    总成本 0 元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("yy-4p-250w-cn");
    SetWinding();
    DesignState& s = ctx.state;
    s.Gfe = c.gfe;
    s.Gcu = c.gcu;
    s.Gal = c.gal;
    W().SetText("TxtJAP", c.steel);
    W().SetText("TxtJAQ", c.wire);
    W().SetText("TxtJAZ", c.al);
    PrintAuxWindingResults(ctx);
    EXPECT_EQ(FuLine("    冲片成本"), c.line);
  }
}

TEST_F(AuxBlockTest, CutCostKeepsWholeThousandthsAndCutsTheRest) {
  struct Case {
    double cost, printed;
  };
  const Case cases[] = {
      {0.3 * 28, 8.4},     {0.29 * 28, 8.12},      {0.35 * 78, 27.3},  {1500 * 6.7 / 1000, 10.05},
      {8.3996, 8.399},     {16.8888816, 16.888},   {0.0, 0.0},         {123456.78951, 123456.789},
      {-1.2341, -1.235},  // towards minus infinity, like Int
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    EXPECT_DOUBLE_EQ(CutCost(c.cost), c.printed);
  }
}

// The masses lines: the steel consumed as held, the net lamination masses and the wire mass in
// whole grams (cut), the aluminium as held.
TEST_F(AuxBlockTest, MassLines) {
  Load("yy-4p-250w-cn");
  SetWinding();
  DesignState& s = ctx.state;
  s.Gfe = 2500.5f;
  s.Gfe1 = 1234.9f;
  s.Gfe2 = 876.99f;
  s.Gcu = 0.4569;
  s.Gal = 210.25f;
  PrintAuxWindingResults(ctx);
  EXPECT_EQ(FuLine("    硅钢片总消耗"),
            "    硅钢片总消耗 2500.5 g  定子片净重 1234 g  转子片净重 876 g");
  EXPECT_EQ(FuLine("    漆包线总消耗"), "    漆包线总消耗 456 g  转子铝重 210.25 g");
}

// fu.tmp is started afresh, whatever was there, after every open block file was closed; it
// stays open, so that the performance blocks of later calculations are appended to it.
TEST_F(AuxBlockTest, StartsFuTmpAfreshAndLeavesItOpen) {
  Load("yy-4p-250w-cn");
  SetWinding();
  {
    std::ofstream old(ctx.sheet.PathOf(kFuFile), std::ios::binary);
    old << "an earlier design\r\n";
  }
  ASSERT_TRUE(ctx.sheet.StartBlock(kZhuChannel));
  PrintAuxWindingResults(ctx);
  EXPECT_FALSE(ctx.sheet.IsOpen(kZhuChannel));
  ASSERT_TRUE(ctx.sheet.IsOpen(kFuChannel));
  ctx.sheet.Print(kFuChannel, {"next block"});

  const std::string text = Fu();
  EXPECT_EQ(text.find("an earlier design"), std::string::npos);
  EXPECT_EQ(text.rfind("\r\n付绕组数据\r\n", 0), 0u);
  const std::string tail = "Gs\r\nnext block\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Every block resets the two-winding maximum; a block with an auxiliary winding enables the
// report, database and starting buttons, disables the auxiliary page's maximum button (a new
// maximum run comes after the starting one) and, for the capacitor-run types, enables the
// running-performance frame. Without a winding the buttons stay as they were.
TEST_F(AuxBlockTest, ResetsTheMaximumAndSwitchesTheButtons) {
  struct Case {
    const char* design;
    Integer na;
    bool cmdok, shuju, start, maximum, frame6;  // afterwards
  };
  const Case cases[] = {
      {"yy-4p-250w-cn", 190, true, true, true, false, true},
      {"yl-4p-550w-cn", 1, true, true, true, false, true},
      {"yc-4p-750w-na", 190, true, true, true, false, false},
      {"yu-4p-180w-eu", 190, true, true, true, false, false},
      {"yy-4p-250w-cn", 0, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " Na " + std::to_string(c.na));
    Load(c.design);
    SetWinding();
    ctx.state.Na = c.na;
    ctx.state.P2maxc = 321.0f;
    for (const char* off : {WindingControl("JoinSheet"), WindingControl("Store"),
                            WindingControl("Starting"), WindingControl("TwoWindingRunningFrame")})
      W().SetEnabled(off, false);
    W().SetEnabled(WindingControl("TwoWindingMaximum"), true);
    PrintAuxWindingResults(ctx);

    EXPECT_EQ(ctx.state.P2maxc, 0.0f);
    EXPECT_EQ(W().Get(WindingControl("JoinSheet")).enabled, c.cmdok);
    EXPECT_EQ(W().Get(WindingControl("Store")).enabled, c.shuju);
    EXPECT_EQ(W().Get(WindingControl("Starting")).enabled, c.start);
    EXPECT_EQ(W().Get(WindingControl("TwoWindingMaximum")).enabled, c.maximum);
    EXPECT_EQ(W().Get(WindingControl("TwoWindingRunningFrame")).enabled, c.frame6);
  }
}

}  // namespace
}  // namespace veltrano
