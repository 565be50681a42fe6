// The record writer: the row built from the two windows and the calculation sheet, and what the
// designer is told after a store.
#include "engine/record/record_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

// A store that keeps the rows it is given and answers as told.
class FakeStore : public DesignRecordStore {
 public:
  RecordStoreResult UpgradeTable() override { return {true, static_cast<int>(rows.size()), {}}; }
  RecordStoreResult Append(const DesignRecordRow& row) override {
    if (!refusal.empty()) return {false, 0, refusal};
    rows.push_back(row);
    return {true, static_cast<int>(rows.size()), {}};
  }
  std::vector<DesignRecordRow> rows;
  std::string refusal;
};

class RecordWriterTest : public test::ReferenceMotorFixture {
 protected:
  void SetUp() override {
    Load("yy-4p-250w-cn");
    ctx.records = &store;
  }

  // The cell of `column` in the row built now.
  RecordCell Cell(std::string_view column) {
    const int i = RecordColumnIndex(column);
    EXPECT_GE(i, 0) << column;
    return BuildDesignRecord(ctx)[static_cast<std::size_t>(i)];
  }
  static RecordCell Text(const char* t) { return RecordCell::Of(std::string(t)); }

  void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  }

  FakeStore store;
};

struct CodeCase {
  const char* column;
  bool winding;        // the option is the winding window's
  const char* option;  // selected (a check box is checked)
  const char* stored;
};

class StoredCodes : public RecordWriterTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(StoredCodes, OptionCodeInSignedTextForm) {
  const CodeCase& c = GetParam();
  Form& form = c.winding ? static_cast<Form&>(W()) : In();
  if (form.Get(c.option).kind == ControlKind::CheckBox)
    form.SetChecked(c.option, true);
  else
    form.Select(c.option);
  EXPECT_EQ(Cell(c.column), Text(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, StoredCodes,
    ::testing::Values(CodeCase{"设计标准", false, "OptNEMA", " 2"},
                      CodeCase{"设计标准", false, "OptOther", " 3"},
                      CodeCase{"设计标准", false, "OptHan", " 6"},
                      CodeCase{"电机型式", false, "OptYLmodle", " 4"},
                      CodeCase{"绝缘级别", false, "OptAClass", " 1"},
                      CodeCase{"冷却方式", false, "OptAutoCool", " 2"},
                      CodeCase{"冷却方式", false, "OptFan", " 3"},
                      CodeCase{"定子槽", false, "OptDingpd", " 2"},
                      CodeCase{"转子槽", false, "OptZhuanyx", " 3"},
                      CodeCase{"小槽", false, "ChkCao", " 1"},
                      CodeCase{"额定点", true, "OptZhuangSu", " 4"},
                      CodeCase{"绕组型式", true, "OptBL", " 2"}));

TEST_F(RecordWriterTest, CheckBoxesOffAndAGroupWithNothingSelected) {
  In().SetChecked("ChkCao", false);
  In().SetChecked("Check1", false);
  for (const EnumOption& o : kWindingTypes) W().Deselect(std::string(o.option));
  const DesignRecordRow row = BuildDesignRecord(ctx);
  EXPECT_EQ(row[0], Text(" 0"));  // 小槽
  EXPECT_EQ(row[static_cast<std::size_t>(RecordColumnIndex("高温处理"))], RecordCell::Of(std::int64_t{0}));
  EXPECT_EQ(row[static_cast<std::size_t>(RecordColumnIndex("绕组型式"))], RecordCell{});
  In().SetChecked("Check1", true);
  EXPECT_EQ(Cell("高温处理"), RecordCell::Of(std::int64_t{1}));
}

struct NumberCase {
  const char* control;
  const char* typed;
  const char* stored;
};

TEST_F(RecordWriterTest, WindingNumbersAreStoredAsTheirReading) {
  const NumberCase cases[] = {
      {"TxtNm(4)", "", "0"},        // an empty turns box stores 0
      {"TxtNa(10)", "", "0"},
      {"TxtC1", "12,5", "12.5"},    // a decimal comma is the point
      {"TxtJAP", "6.70", "6.7"},
      {"Txt2n", "１２", "12"},      // full-width digits
      {"TxtDm", ".56", "0.56"},     // plain text form keeps the zero
      {"TxtCosn", "-0.5", "-0.5"},  // the winding window's power factor limit
      {"TxtIst", "9999", "9999"},
  };
  const std::map<std::string, std::string> columnOf{
      {"TxtNm(4)", "Nm4"}, {"TxtNa(10)", "Na10"}, {"TxtC1", "运转电容"}, {"TxtJAP", "冲片价格"},
      {"Txt2n", "额定值"}, {"TxtDm", "Dm"},     {"TxtCosn", "功因大于"}, {"TxtIst", "起动电流小于"}};
  for (const NumberCase& c : cases) {
    W().SetText(c.control, c.typed);
    EXPECT_EQ(Cell(columnOf.at(c.control)), Text(c.stored)) << c.control << " \"" << c.typed << "\"";
  }
}

TEST_F(RecordWriterTest, WizardTextsAndTheMechanicalLossAreStoredAsTyped) {
  In().SetText("TxtType", "YY-90\"4'; DROP TABLE 用户数据");
  In().SetText("TxtD1", "14.50");
  In().SetText("TxtD1y", "13.9 ");
  W().SetText("TxtPfw", "20.0");
  In().SetText("TxtPianYa", "");
  const DesignRecordRow row = BuildDesignRecord(ctx);
  auto at = [&](const char* column) { return row[static_cast<std::size_t>(RecordColumnIndex(column))]; };
  EXPECT_EQ(at("电机型号"), Text("YY-90\"4'; DROP TABLE 用户数据"));
  EXPECT_EQ(at("定子直径"), Text("14.50"));
  EXPECT_EQ(at("X向尺寸"), Text("14.50"));  // the copy of D1
  EXPECT_EQ(at("Y向尺寸"), Text("13.9 "));
  EXPECT_EQ(at("风耗"), Text("20.0"));     // a text column, not read as a number
  EXPECT_EQ(at("kfe"), Text(""));
  EXPECT_EQ(at("冲片材料"), Text("DR510-50"));
  EXPECT_EQ(at("输出功率"), Text(In().Text("TxtErDing").c_str()));
  EXPECT_EQ(at("编号"), RecordCell{});  // numbered by the store
  EXPECT_EQ(at("注释"), RecordCell{});  // the data manager's
}

TEST_F(RecordWriterTest, SheetOfACapacitorRunMotorLeavesDanxingOut) {
  WriteFile(kDataFile, "data end without line end");
  WriteFile(kZhuFile, "|zhu\r\n");
  WriteFile(kFuFile, "fu\r\n");
  WriteFile(kDanxingFile, "danxing\r\n");
  EXPECT_EQ(Cell("设计计算单"), Text("data end without line end|zhu\r\nfu\r\n"));
}

TEST_F(RecordWriterTest, SheetOfStartTypeMotorsAddsDanxingAndAbsentFilesReadEmpty) {
  for (const char* type : {"OptYCmodle", "OptYUmodle"}) {
    In().Select(type);
    WriteFile(kDataFile, "data|");
    ctx.sheet.Delete(kZhuFile);
    WriteFile(kFuFile, "fu|");
    WriteFile(kDanxingFile, "danxing");
    EXPECT_EQ(Cell("设计计算单"), Text("data|fu|danxing")) << type;
  }
}

TEST_F(RecordWriterTest, SheetBlockStillOpenIsClosedAndStoredWhole) {
  ctx.sheet.Delete(kDataFile);
  ctx.sheet.Delete(kZhuFile);
  ASSERT_TRUE(ctx.sheet.StartBlock(kFuChannel));
  ctx.sheet.Print(kFuChannel, {"  起动转矩倍数", 1.5});
  EXPECT_EQ(Cell("设计计算单"), Text("  起动转矩倍数 1.5 \r\n"));
  EXPECT_FALSE(ctx.sheet.IsOpen(kFuChannel));
}

TEST_F(RecordWriterTest, StoreSaysTheNumberOnlyWhenTheRowWasStored) {
  StoreDesign(ctx);
  StoreDesign(ctx);
  ASSERT_EQ(store.rows.size(), 2u);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, "保存成功，编号为2");
  EXPECT_EQ(host.messages[1].title, kProgramTitle);

  store.refusal = "设计数据库文件 mUser.db 是只读的。\n设计没有保存。";
  StoreDesign(ctx);
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[2].text, store.refusal);
  EXPECT_EQ(host.messages[2].icon, MsgIcon::Exclamation);

  ctx.records = nullptr;
  StoreDesign(ctx);
  EXPECT_EQ(host.messages.back().text, kNoDatabaseMessage);
  EXPECT_EQ(store.rows.size(), 2u);
}

// A number box that holds a text that is no number would be stored as 0: the store refuses it,
// stores nothing and puts the focus into the box, on its page.
TEST_F(RecordWriterTest, ATextThatIsNoNumberIsNotStoredAsZero) {
  const struct {
    const char* box;
    const char* text;
    const char* message;
    int page;
  } cases[] = {
      {"TxtC1", "16uf", "运转电容值应为一个数，现在为16uf，请重新输入", WindingInput::kPageAuto},
      {"TxtDa", "0 45", "付绕组导线直径应为一个数，现在为0 45，请重新输入", WindingInput::kPageAux},
      {"TxtNm(1)", "52.5", "主绕组第1个线圈匝数应为一个整数，现在为52.5，请重新输入",
       WindingInput::kPageMain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const std::string kept = W().Text(c.box);
    W().Get(c.box).shown ? void() : W().SetShown(c.box, true);
    W().SetText(c.box, c.text);
    ClearHost();
    StoreDesign(ctx);
    EXPECT_TRUE(store.rows.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    ASSERT_FALSE(host.pages.empty());
    EXPECT_EQ(host.pages.back().control, c.box);
    EXPECT_EQ(W().CurrentPage(), c.page);
    W().SetText(c.box, kept);
  }
}

TEST_F(RecordWriterTest, TheWindingWindowsButtonStores) {
  W().Click(WindingControl("Store"));
  ASSERT_EQ(store.rows.size(), 1u);
  EXPECT_EQ(host.messages.back().text, "保存成功，编号为1");
}

}  // namespace
}  // namespace veltrano
