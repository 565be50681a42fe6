// The data manager's rules without its window, over a table held in memory: browsing and the
// counter, the change question and what a save writes, the option codes, the hooks of its
// boxes, the keys, and deleting.
#include "engine/record/record_editor.h"

#include <gtest/gtest.h>

#include <map>

#include "control_table_check.h"
#include "fake_host.h"
#include "memory_record_table.h"

namespace veltrano {
namespace {

using test::MemoryTable;

const char* const kRecordButtons[] = {RecordControl("First"),  RecordControl("Previous"),
                                      RecordControl("Next"),   RecordControl("Last"),
                                      RecordControl("Delete"), RecordControl("Recalculate")};
const char* const kCodeColumns[] = {"电机型式", "绝缘级别", "冷却方式", "设计标准",
                                    "定子槽",   "转子槽",   "额定点",   "绕组型式"};

class RecordEditorTest : public ::testing::Test {
 protected:
  void StoreModels(int n) {
    for (int i = 1; i <= n; ++i) table.Store({{"电机型号", "M" + std::to_string(i)}});
  }
  RecordEditor& Open() {
    editor.Open();
    editor.Activate();
    return editor;
  }
  Form& F() { return editor.form(); }
  std::string Counter() {
    return F().Get(RecordControl("RecordCount")).caption + " " +
           F().Get(RecordControl("RecordPosition")).caption;
  }
  bool ButtonsEnabled(bool on) {
    for (const char* b : kRecordButtons)
      if (F().Get(b).enabled != on) return false;
    return true;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    host.messages.clear();
    return texts;
  }

  test::FakeHost host;
  DesignContext ctx{host};
  MemoryTable table;
  RecordEditor editor{ctx, table};
};

TEST_F(RecordEditorTest, ControlsEachReadableNameAndControlOnceAndEveryActingControlNamed) {
  EXPECT_EQ(test::ControlTableFaults<NamedControl>(kRecordEditorControls, F()),
            std::vector<std::string>{});
}

TEST_F(RecordEditorTest, EmptyTableSaysSoOnEveryActivationAndStartsANewRecord) {
  Open();
  editor.Activate();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kEmptyTableMessage, kEmptyTableMessage}));
  EXPECT_EQ(Counter(), "记录总数为：0 现在为第0笔记录");
  EXPECT_TRUE(ButtonsEnabled(false));
  EXPECT_EQ(editor.Position(), -1);
  // the new record is stored only when something was typed into it
  EXPECT_TRUE(editor.Validate());
  EXPECT_TRUE(table.writes.empty());
}

TEST_F(RecordEditorTest, MovesThroughFiveRecordsAndStopsAtBothEnds) {
  StoreModels(5);
  Open();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Counter(), "记录总数为：5 现在为第1笔记录");
  EXPECT_TRUE(ButtonsEnabled(true));
  struct Step {
    void (RecordEditor::*move)();
    int position;  // 1-based, as the label shows it
  };
  const Step steps[] = {{&RecordEditor::Previous, 1}, {&RecordEditor::Next, 2}, {&RecordEditor::Next, 3},
                        {&RecordEditor::Last, 5},     {&RecordEditor::Next, 5}, {&RecordEditor::Previous, 4},
                        {&RecordEditor::First, 1}};
  for (const Step& s : steps) {
    (editor.*s.move)();
    EXPECT_EQ(editor.Position() + 1, s.position);
    EXPECT_EQ(F().Text("TxtType"), "M" + std::to_string(s.position));
    EXPECT_EQ(Counter(), "记录总数为：5 现在为第" + std::to_string(s.position) + "笔记录");
  }
  EXPECT_TRUE(Messages().empty());  // nothing was edited: no question
  EXPECT_TRUE(table.writes.empty());
}

TEST_F(RecordEditorTest, ChangeQuestionDecidesAndASaveWritesTheChangedColumnsOnly) {
  table.Store({{"电机型号", "M1"}, {"设计标准", " 2"}, {"小槽", "1"}});
  StoreModels(2);
  Open();
  F().SetText("TxtU", "115");
  host.messageAnswers = {MsgResult::No};
  editor.Next();
  EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion});
  EXPECT_EQ(editor.Position(), 1);
  EXPECT_EQ(table.Column("电压"), (std::vector<std::string>{"<null>", "<null>", "<null>"}));

  editor.First();
  F().SetText("TxtU", "230");
  F().SetChecked("Check1", true);
  host.messageAnswers = {MsgResult::Yes};
  editor.Next();
  EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion});
  EXPECT_EQ(editor.Position(), 1);
  EXPECT_EQ(table.Column("电压"), (std::vector<std::string>{"230", "<null>", "<null>"}));
  // The columns whose text changed: the typed box, the annealing flag (a yes/no, written as 1)
  // and the code " 2", which its option wrote back as "2" when it was shown (the same code: no
  // edit by itself). The check box that reads as stored is not written.
  ASSERT_EQ(table.writes.size(), 1u);
  std::vector<std::string> written;
  for (const ColumnValue& v : table.writes[0]) written.push_back(v.column);
  EXPECT_EQ(written, (std::vector<std::string>{"设计标准", "电压", "高温处理"}));
  EXPECT_EQ(table.writes[0][2].cell, RecordCell::Of(std::int64_t{1}));
  EXPECT_EQ(table.Column("设计标准")[0], "2");

  // back on the stored record: it shows what was stored, and moving on asks nothing
  editor.Previous();
  EXPECT_EQ(F().Text("TxtU"), "230");
  editor.Last();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RecordEditorTest, CodesSelectTheirOptionsAndAClickStoresPlainDigits) {
  table.Store({{"电机型号", "written"}, {"设计标准", " 3"}, {"电机型式", " 2"}});
  table.Store({{"电机型号", "no code"}, {"设计标准", ""}});
  table.Store({{"电机型号", "bad code"}, {"设计标准", "9"}});
  table.Store({{"电机型号", "north america"}, {"设计标准", " 2"}});
  Open();
  EXPECT_TRUE(F().Checked("OptOther"));
  EXPECT_TRUE(F().Checked("OptYCmodle"));
  EXPECT_EQ(editor.Field("设计标准"), "3");
  editor.Next();  // an empty code clears the group
  EXPECT_EQ(editor.Field("设计标准"), "");
  editor.Last();
  EXPECT_TRUE(F().Checked("OptNEMA"));
  editor.Previous();  // a code of 9 leaves the group as the previous record had it
  EXPECT_EQ(editor.Field("设计标准"), "2");
  editor.Last();
  EXPECT_TRUE(Messages().empty());  // showing " 2" as option 2 is no edit

  struct Choice {
    const char* option;
    const char* stored;
  };
  for (const Choice& c : {Choice{"OptOU", "4"}, Choice{"OptRi", "5"}, Choice{"OptHan", "6"}}) {
    F().Select(c.option);  // a click
    host.messageAnswers = {MsgResult::Yes};
    editor.First();
    EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion}) << c.option;
    EXPECT_EQ(table.Column("设计标准")[3], c.stored);
    editor.Last();
  }
}

// A code of blanks only (a full-width one too) is no code: the group shows none; blanks around
// a code do not count.
TEST_F(RecordEditorTest, BlankCodeClearsItsGroup) {
  const char* const blanks[] = {" ", "\t", "\r\n", "\u3000", " \u3000 "};
  for (const char* blank : blanks) {
    table.Store({{"设计标准", " 2"}});
    table.Store({{"设计标准", blank}});
  }
  table.Store({{"设计标准", "\u30003\u3000"}});
  Open();
  for (const char* blank : blanks) {
    EXPECT_EQ(editor.Field("设计标准"), "2");
    editor.Next();
    EXPECT_EQ(editor.Field("设计标准"), "") << "'" << blank << "'";
    EXPECT_FALSE(editor.HasUnsavedEdits());
    editor.Next();
  }
  EXPECT_EQ(editor.Field("设计标准"), "3");
}

// A stored code far outside its group (a number no option has, however large) is ignored like
// any unknown code: the group stays as the record before left it, and showing it is no edit.
TEST(DataManagerCodes, HugeNumberIsIgnored) {
  test::FakeHost host;
  DesignContext ctx{host};
  MemoryTable table;
  const char* const huge[] = {"1e30", "-1e30", "99999999999", " 2147483648", "-2147483649", "1e999"};
  for (const char* column : kCodeColumns) {
    for (const char* value : huge) {
      table.Store({{column, " 2"}});
      table.Store({{column, value}});
    }
  }
  RecordEditor editor(ctx, table);
  editor.Open();
  for (const char* column : kCodeColumns) {
    for (const char* value : huge) {
      EXPECT_EQ(editor.Field(column), "2") << column;
      editor.Next();
      EXPECT_EQ(editor.Field(column), "2") << column << " = " << value;
      EXPECT_FALSE(editor.HasUnsavedEdits()) << column << " = " << value;
      editor.Next();
    }
  }
  EXPECT_TRUE(host.messages.empty());
}

// The rated value's unit follows the stored basis and a click on another basis, as in the
// winding window: an input current of 13 is "13 A", not "13 W".
TEST_F(RecordEditorTest, RatedValueUnitFollowsTheBasis) {
  table.Store({{"额定点", " 3"}, {"额定值", "13"}});
  table.Store({{"额定点", " 1"}, {"额定值", "550"}});
  table.Store({{"额定点", " 4"}, {"额定值", "1400"}});
  Open();
  auto unit = [this] { return F().Get(RecordControl("RatedValueUnit")).caption; };
  EXPECT_EQ(unit(), "A");
  editor.Next();
  EXPECT_EQ(unit(), "W");
  editor.Next();
  EXPECT_EQ(unit(), "r/min");
  F().Select("OptRuGong");
  EXPECT_EQ(unit(), "W");
}

// "输出功率" is selected when the window is made, without its code: a first record with no
// rated-point code leaves it so.
TEST_F(RecordEditorTest, OutputPowerIsSelectedBeforeAnyCodeIsShown) {
  EXPECT_TRUE(F().Checked("OptChuGong"));
  table.Store({{"额定点", ""}});
  table.Store({{"额定点", " 2"}});
  table.Store({{"额定点", ""}});
  Open();
  EXPECT_EQ(editor.Field("额定点"), "1");
  EXPECT_FALSE(editor.HasUnsavedEdits());
  editor.Next();
  EXPECT_EQ(editor.Field("额定点"), "2");
  editor.Next();  // an empty code now clears the group
  EXPECT_EQ(editor.Field("额定点"), "");
}

TEST_F(RecordEditorTest, SlotShapesEnableTheirBoxes) {
  table.Store({{"定子槽", " 2"}, {"转子槽", " 3"}});
  Open();
  auto usable = [this](const char* box) {
    const Control& c = F().Get(box);
    EXPECT_EQ(c.backColour, c.enabled ? kDefaultColour : kButtonFace) << box;
    return c.enabled;
  };
  EXPECT_TRUE(usable("TxtW13"));
  EXPECT_FALSE(usable("TxtR13"));
  EXPECT_TRUE(usable("TxtW10"));
  for (const char* b : {"TxtW20yx", "Txtd20yx", "Txtr21yx"}) EXPECT_TRUE(usable(b)) << b;
  for (const char* b : {"TxtW20lx", "Txtr23lx", "TxtW21pd", "Txtd24pd"}) EXPECT_FALSE(usable(b)) << b;
  F().Select("OptZhuanpd");
  EXPECT_EQ(editor.Field("转子槽"), "2");
  EXPECT_TRUE(usable("TxtW21pd"));
  EXPECT_FALSE(usable("TxtW20yx"));
}

TEST_F(RecordEditorTest, D1IsCopiedIntoTheSizesButAShownRecordKeepsItsOwn) {
  table.Store({{"定子直径", "14.5"}, {"X向尺寸", "14"}, {"Y向尺寸", "13.6"}});
  Open();
  EXPECT_EQ(F().Text("TxtD1x"), "14");
  EXPECT_EQ(F().Text("TxtD1y"), "13.6");
  EXPECT_FALSE(editor.HasUnsavedEdits());
  F().SetText("TxtD1", "10");
  EXPECT_EQ(F().Text("TxtD1x"), "10");
  EXPECT_EQ(F().Text("TxtD1y"), "10");
  F().SetText("TxtD1x", "9.5");
  EXPECT_EQ(F().Text("TxtD1x"), "9.5");
}

TEST_F(RecordEditorTest, CoilCountShowsAsManyTurnsBoxes) {
  StoreModels(1);
  Open();
  const std::pair<const char*, int> counts[] = {{"3", 3}, {"0", 0}, {"", 0}, {"abc", 0}, {"12", 10}, {"2.5", 2}};
  for (const auto& [text, shown] : counts) {
    F().SetText("Txtmaster", text);
    F().SetText("Txtvice", text);
    for (int i = 1; i <= 10; ++i) {
      const std::string m = "TxtNm(" + std::to_string(i) + ")", a = "TxtNa(" + std::to_string(i) + ")";
      EXPECT_EQ(F().Get(m).shown, i <= shown) << text << " " << m;
      EXPECT_EQ(F().Get(a).shown, i <= shown) << text << " " << a;
    }
  }
}

TEST_F(RecordEditorTest, KeysOfTheBoxes) {
  table.Store({{"电压", "220"}, {"小槽", " 1"}});
  Open();
  struct Case {
    const char* box;
    const char* text;  // the box's text before the key
    char32_t key;
    bool accept, sendTab;
  };
  const Case cases[] = {
      {"TxtS1", "12", U'a', false, false},      {"TxtS1", "12", U'.', false, false},
      {"TxtS1", "12", U'3', true, false},       {"TxtD1", "1.2", U'.', false, false},
      {"TxtD1", "1", U'.', true, false},        {"TxtD1", "1.2", kKeyEnter, false, true},
      {"TxtD1", "", kKeyEnter, false, false},   {"TxtNo", "", U'7', true, false},
      {"TxtType", "", kKeyEnter, true, true},   {"Txtcl", "DW", U'-', true, false},
      {"TxtC1", "8", U'a', true, false},        {"TxtC1", "8", kKeyEnter, true, false},
      {"TxtD1", "1", kKeyBackspace, true, false}, {"TxtD1", "1", U'\x7f', true, false},
  };
  for (const Case& c : cases) {
    F().SetText(c.box, c.text);
    const KeyDecision d = editor.Key(c.box, c.key);
    EXPECT_EQ(d.accept, c.accept) << c.box << " " << static_cast<int>(c.key);
    EXPECT_EQ(d.sendTab, c.sendTab) << c.box << " " << static_cast<int>(c.key);
  }
  // Esc takes the key and puts the stored value back.
  F().SetText("TxtU", "2209");
  EXPECT_FALSE(editor.Key("TxtU", kKeyEscape).accept);
  EXPECT_EQ(F().Text("TxtU"), "220");
  F().SetChecked("ChkCao", false);
  editor.Revert("ChkCao");
  EXPECT_TRUE(F().Checked("ChkCao"));
}

TEST_F(RecordEditorTest, DeleteAsksThenRemovesTheRecordAndGoesToTheLast) {
  StoreModels(3);
  Open();
  host.messageAnswers = {MsgResult::No};
  editor.Delete();
  EXPECT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
  EXPECT_EQ(table.Column("电机型号").size(), 3u);

  F().SetText("TxtU", "999");  // an edit is dropped with the record: no change question
  editor.Delete();
  EXPECT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
  EXPECT_EQ(table.Column("电机型号"), (std::vector<std::string>{"M2", "M3"}));
  EXPECT_EQ(Counter(), "记录总数为：2 现在为第2笔记录");
  EXPECT_EQ(F().Text("TxtType"), "M3");

  editor.Delete();
  editor.Delete();
  EXPECT_TRUE(table.Column("电机型号").empty());
  EXPECT_EQ(Counter(), "记录总数为：0 现在为第0笔记录");
  EXPECT_EQ(F().Text("TxtType"), "");
  EXPECT_TRUE(ButtonsEnabled(false));
  editor.Delete();  // nothing to delete: nothing asked
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(RecordEditorTest, RefusedDeleteSaysWhyAndShowsTheRecordAsStored) {
  StoreModels(2);
  Open();
  F().SetText("TxtType", "edited");
  table.refusal = "设计数据库文件 mUser.db 正被其他程序使用，请稍后再试。";
  editor.Delete();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kDeleteQuestion, table.refusal + "\n记录没有删除。"}));
  EXPECT_EQ(table.Column("电机型号"), (std::vector<std::string>{"M1", "M2"}));
  EXPECT_EQ(editor.Position(), 0);
  EXPECT_EQ(F().Text("TxtType"), "M1");
}

TEST_F(RecordEditorTest, RefusedSaveKeepsTheEditsAndTheMoveDoesNotHappen) {
  StoreModels(2);
  Open();
  F().SetText("TxtU", "230");
  table.refusal = "设计数据库文件 mUser.db 是只读的。";
  editor.Next();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kChangeQuestion, table.refusal + "\n记录没有保存，修改还在窗口中。"}));
  EXPECT_EQ(editor.Position(), 0);
  EXPECT_EQ(F().Text("TxtU"), "230");
  EXPECT_FALSE(editor.Validate());  // the close is refused the same way
  table.refusal.clear();
  Messages();
  editor.Next();
  EXPECT_EQ(editor.Position(), 1);
  EXPECT_EQ(table.Column("电压"), (std::vector<std::string>{"230", "<null>"}));
}

// A table whose file is damaged opens read only: the damage is said once with the read-only
// note, the records are browsed, and nothing the user does writes into the table.
TEST_F(RecordEditorTest, ATableOpenedReadOnlyIsBrowsedAndNeverWritten) {
  StoreModels(2);
  table.damage = "设计数据库文件 mUser.db 已损坏。";
  Open();
  EXPECT_EQ(Messages(), std::vector<std::string>{table.damage + kReadOnlyNote});
  EXPECT_TRUE(editor.ReadOnly());
  EXPECT_EQ(Counter(), "记录总数为：2 现在为第1笔记录");
  for (const char* b : kRecordButtons)
    EXPECT_EQ(F().Get(b).enabled, std::string_view(b) != RecordControl("Delete")) << b;
  for (const char* c : {"OptYYmodle", "OptHClass", "OptChinaGB", "OptDinglx", "OptZhuanyx", "OptChuGong", "OptAL",
                        "ChkCao", "Check1"})
    EXPECT_FALSE(F().Get(c).enabled) << c;
  // No key types into a box; Enter still moves on where it does.
  struct Case {
    const char* box;
    char32_t key;
    bool accept, sendTab;
  };
  const Case cases[] = {{"TxtU", U'5', false, false},        {"TxtType", U'a', false, false},
                        {"Text1", U'说', false, false},       {"TxtQDan", U'x', false, false},
                        {"TxtD1", kKeyBackspace, false, false}, {"TxtType", kKeyEnter, true, true}};
  for (const Case& c : cases) {
    const KeyDecision d = editor.Key(c.box, c.key);
    EXPECT_EQ(d.accept, c.accept) << c.box << " " << static_cast<int>(c.key);
    EXPECT_EQ(d.sendTab, c.sendTab) << c.box << " " << static_cast<int>(c.key);
  }
  // An edit that came some other way (a paste, the program) is dropped at a move, unasked.
  F().SetText("TxtU", "230");
  F().Select("OptYCmodle");
  editor.Next();
  EXPECT_EQ(editor.Position(), 1);
  editor.Previous();
  EXPECT_EQ(F().Text("TxtU"), "");
  EXPECT_EQ(F().Text(RecordControl("MotorTypeCode")), "");
  F().SetText("TxtType", "改");
  EXPECT_TRUE(editor.Validate());  // the close
  editor.Delete();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(table.writes.empty());
  EXPECT_EQ(table.Column("电机型号"), (std::vector<std::string>{"M1", "M2"}));
}

// An empty table of a damaged file gets no new record to fill.
TEST_F(RecordEditorTest, AnEmptyTableOpenedReadOnlyGetsNoNewRecord) {
  table.damage = "设计数据库文件 mUser.db 已损坏。";
  Open();
  EXPECT_EQ(Messages(), (std::vector<std::string>{table.damage + kReadOnlyNote, kEmptyTableMessage}));
  EXPECT_EQ(editor.Position(), -1);
  EXPECT_FALSE(editor.HasUnsavedEdits());
  F().SetText("TxtType", "新");
  EXPECT_TRUE(editor.Validate());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(table.writes.empty());
}

TEST_F(RecordEditorTest, EmptyColumnAfterAFilledOneShowsEmpty) {
  table.Store({{"电机型号", "A"}, {"w20yx", "0.3"}});
  table.Store({});
  Open();
  editor.Next();
  EXPECT_EQ(F().Text("TxtType"), "");
  EXPECT_EQ(F().Text("TxtW20yx"), "");
  EXPECT_FALSE(editor.HasUnsavedEdits());
}

TEST_F(RecordEditorTest, ShownRecordIsReadByColumnAndByControl) {
  table.Store({{"转子内径", "2.2"}, {"转子槽", " 1"}, {"小槽", " 1"}, {"高温处理", "1"}});
  Open();
  EXPECT_EQ(editor.BoxText("TxtDi2"), "2.2");
  EXPECT_EQ(editor.BoxText("ChkCao"), "");  // no box
  EXPECT_TRUE(editor.OptionSelected("OptZhuanlx"));
  EXPECT_FALSE(editor.OptionSelected("OptZhuanpd"));
  EXPECT_EQ(editor.Field("转子槽"), "1");
  EXPECT_EQ(editor.Field("小槽"), "1");
  EXPECT_EQ(editor.Field("高温处理"), "1");
  EXPECT_TRUE(F().Checked("ChkCao"));
  F().SetText("TxtDi2", "2.4");  // edits not yet written are part of what is shown
  EXPECT_EQ(editor.ShownRecord().Value("转子内径"), "2.4");
}

TEST_F(RecordEditorTest, DesignsStoredMeanwhileAppearOnTheNextActivationUnlessEditing) {
  StoreModels(2);
  Open();
  editor.Last();
  table.Store({{"电机型号", "M3"}});
  F().SetText("TxtU", "1");
  editor.Activate();  // an edit holds the table as it was read
  EXPECT_EQ(Counter(), "记录总数为：2 现在为第2笔记录");
  F().SetText("TxtU", "");
  editor.Activate();
  EXPECT_EQ(Counter(), "记录总数为：3 现在为第2笔记录");
  EXPECT_EQ(F().Text("TxtType"), "M2");
}

}  // namespace
}  // namespace veltrano
