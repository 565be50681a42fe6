// "保存为图片(&P)": the result panel of the page shown, saved as a numbered picture file.
#include "engine/run/panel_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

// The model text becomes the file name with the characters no file name can hold replaced.
TEST(PanelPictureFileName, ModelTextAndCount) {
  struct Case {
    const char* model;
    int count;
    const char* name;
  };
  const Case cases[] = {
      {"YY71", 1, "YY71-1.bmp"},
      {"YY71", 12, "YY71-12.bmp"},
      {"(型号未定)", 1, "(型号未定)-1.bmp"},
      {"YC 90/4 1.5kW", 2, "YC 90_4 1.5kW-2.bmp"},
      {"a\\b:c*d?e\"f<g>h|i", 3, "a_b_c_d_e_f_g_h_i-3.bmp"},
      {"tab\there\r\n", 1, "tab_here__-1.bmp"},
      {"..", 1, "_-1.bmp"},  // not the parent folder
      {"", 1, "_-1.bmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelPictureFileName(c.model, c.count), c.name) << c.model;
}

class PanelPictureTest : public test::ReferenceMotorFixture {
 protected:
  void Save() {
    host.yields = 0;
    W().Click(WindingControl("SavePicture"));
  }
  std::filesystem::path FileOf(int n) {
    return std::filesystem::absolute(ctx.sheet.PathOf(ctx.state.MotorModel + "-" + std::to_string(n) + ".bmp"));
  }
  std::string SavedMessage(int n) {
    return "     图片已经保存为" + FileOf(n).string() +
           "\n\n    如果这幅图有用，建议您立即对它进行重命名或编号管理，防止丢失或混淆。";
  }
};

// Two pictures on the main page and one on the auxiliary page are numbered 1, 2 and 3; each is
// what its panel showed (lines over the picture), the user is told where it went after the
// event loop had its passes, and the panel is left empty. Page 0 does nothing at all.
TEST_F(PanelPictureTest, NumberedPicturesOfThePageShown) {
  ReadyBothWindings("yl-4p-550w-cn");
  W().ChoosePage(WindingInput::kPageAuto);
  Save();
  EXPECT_TRUE(host.savedPanels.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(W().Tupian, 0);
  EXPECT_EQ(host.yields, 0);

  struct Step {
    int page;
    const char* line;
  };
  const Step steps[] = {{WindingInput::kPageMain, "main, first"},
                        {WindingInput::kPageMain, "main, second"},
                        {WindingInput::kPageAux, "auxiliary"}};
  std::size_t messagesAtAPass = 0;  // the messages out while the event loop had a pass
  host.onYield = [&] { messagesAtAPass += host.messages.size(); };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    ++n;
    W().ChoosePage(step.page);
    ResultPanel& panel = step.page == WindingInput::kPageMain ? ctx.mainPanel : ctx.auxPanel;
    Picture chart;
    chart.Line(0, 0, 100, 100);
    panel.ClearAll();
    panel.SetPicture(chart);
    panel.Print({step.line});
    ClearHost();
    host.savedPanels.clear();
    Save();

    ASSERT_EQ(host.savedPanels.size(), 1u);
    EXPECT_EQ(host.savedPanels[0].file, FileOf(n));
    EXPECT_EQ(host.savedPanels[0].lines, std::vector<std::string>{step.line});
    EXPECT_EQ(host.savedPanels[0].picture, chart);
    EXPECT_GT(host.yields, 0);
    EXPECT_EQ(messagesAtAPass, 0u);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, SavedMessage(n));
    EXPECT_EQ(host.messages[0].title, kProgramTitle);
    EXPECT_EQ(panel.Background(), nullptr);
    EXPECT_TRUE(panel.Lines().empty());
  }

  // a new window numbers from 1 again
  W().Click(WindingControl("Back"));
  ASSERT_EQ(test::LoadReferenceMotor(ctx, "yl-4p-550w-cn"), "");
  ClearHost();
  host.savedPanels.clear();
  W().ChoosePage(WindingInput::kPageMain);
  Save();
  ASSERT_EQ(host.savedPanels.size(), 1u);
  EXPECT_EQ(host.savedPanels[0].file, FileOf(1));
}

// A picture that cannot be written is reported with its path, and the panel keeps what it shows
// so that the user can try again; the next picture takes the next number.
TEST_F(PanelPictureTest, AFileThatCannotBeWrittenIsReported) {
  ReadyMainWinding("yc-4p-750w-na");
  ctx.mainPanel.Clear();
  ctx.mainPanel.Print({"a line"});
  host.picturesCanBeSaved = false;
  Save();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "图片没有保存到 " + FileOf(1).string());
  EXPECT_EQ(ctx.mainPanel.Lines(), std::vector<std::string>{"a line"});

  host.picturesCanBeSaved = true;
  Save();
  ASSERT_EQ(host.savedPanels.size(), 1u);
  EXPECT_EQ(host.savedPanels[0].file, FileOf(2));
  EXPECT_EQ(host.savedPanels[0].lines, std::vector<std::string>{"a line"});
}

}  // namespace
}  // namespace veltrano
