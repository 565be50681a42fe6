// The data manager's window against a small database made in the test: its widgets mirror the
// record editor and hand it typing, clicks, keys, activation and the close; edits reach the file,
// failures of the file keep the user's edits, and the reload takes the shown record into the
// design windows; a damaged file is named and shown read only, and never written. The rules
// themselves are tested without Qt (tests/engine/record_editor_test).
#include "app/frm_shuju.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/example_designs.h"
#include "app/table_upgrade.h"
#include "damaged_file.h"
#include "engine/forms/forms.h"
#include "engine/record/record_writer.h"
#include "model/context.h"
#include "reference_motor.h"
#include "scratch_design.h"

namespace veltrano::test {
namespace {

// A row with the given columns set as text.
DesignRecordRow RowOf(const std::map<std::string, std::string>& texts) {
  DesignRecordRow row;
  for (const auto& [column, text] : texts) {
    const int i = RecordColumnIndex(column);
    if (i < 0) throw std::logic_error("no column " + column);
    row[static_cast<std::size_t>(i)] = RecordCell::Of(text);
  }
  return row;
}

class FrmShujuTest : public ::testing::Test, protected ScratchDesign {
 protected:
  void Store(const std::map<std::string, std::string>& texts) { ASSERT_TRUE(store.Append(RowOf(texts)).ok); }
  void StoreModels(int n) {
    for (int i = 1; i <= n; ++i) Store({{"电机型号", "M" + std::to_string(i)}});
  }

  // The window over the database as it is now, opened (made and activated).
  FrmShuju& Open(int busyTimeoutMs = 1000) {
    window.reset(new FrmShuju(ctx, store.Path(), busyTimeoutMs));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->Activate();
    return *window;
  }

  template <class W = QWidget>
  W* Control(const char* name) {
    auto* w = window->findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Box(const char* name) { return Control<QLineEdit>(name); }
  void Type(const char* box, const char* text) {
    Box(box)->clear();
    QTest::keyClicks(Box(box), QString::fromUtf8(text));
  }
  void Click(const char* button) { Control<QAbstractButton>(button)->click(); }
  std::string Counter() {
    return Control<QLabel>("Lblzo")->text().toStdString() + " " + Control<QLabel>("Lblno")->text().toStdString();
  }

  // A column of every stored row, in the table's order.
  std::vector<std::string> StoredColumn(const char* column) {
    std::vector<std::string> values;
    DesignDatabaseConnection c(store.Path(), 1000);
    if (!c.Open()) return values;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
               .arg(QuoteIdentifier(QString::fromUtf8(column)), QuoteIdentifier(QString::fromUtf8(kRecordTable))));
    while (q.next()) values.push_back(q.value(0).toString().toStdString());
    return values;
  }

  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    host.messages.clear();
    return texts;
  }

  DesignDatabase store{DesignDatabasePath(dir.path())};
  std::unique_ptr<FrmShuju> window;
};

const char* const kRecordButtons[] = {"Cmd1(0)", "Cmd1(1)", "Cmd1(2)", "Cmd1(3)", "Cmd1(5)", "Command1"};

TEST_F(FrmShujuTest, EmptyTableSaysSoOnEveryActivationAndDisablesTheRecordButtons) {
  Open();
  window->Activate();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kEmptyTableMessage, kEmptyTableMessage}));
  EXPECT_EQ(Counter(), "记录总数为：0 现在为第0笔记录");
  for (const char* b : kRecordButtons) EXPECT_FALSE(Control<QAbstractButton>(b)->isEnabled()) << b;
  EXPECT_EQ(window->windowTitle(), "数据管理器");
}

TEST_F(FrmShujuTest, ShowingTheWindowActivatesItOnce) {
  window.reset(new FrmShuju(ctx, store.Path()));
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !host.messages.empty(); }));
  EXPECT_EQ(Messages(), std::vector<std::string>{kEmptyTableMessage});
  EXPECT_EQ(Counter(), "记录总数为：0 现在为第0笔记录");
}

// The buttons and the navigator's arrows move alike; the labels and the boxes show the record.
TEST_F(FrmShujuTest, ButtonsAndNavigatorMoveThroughTheRecords) {
  StoreModels(5);
  Open();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Counter(), "记录总数为：5 现在为第1笔记录");
  for (const char* b : kRecordButtons) EXPECT_TRUE(Control<QAbstractButton>(b)->isEnabled()) << b;
  auto arrow = [this](const char* text) -> QAbstractButton* {
    for (QToolButton* b : window->findChildren<QToolButton*>())
      if (b->text() == QString::fromUtf8(text)) return b;
    ADD_FAILURE() << "no arrow " << text;
    return nullptr;
  };
  struct Step {
    const char* button;
    const char* arrow;
    int position;  // 1-based, as the label shows it
  };
  const Step steps[] = {{"Cmd1(1)", "◀", 1}, {"Cmd1(2)", "▶", 2}, {"Cmd1(2)", "▶", 3}, {"Cmd1(3)", "▶|", 5},
                        {"Cmd1(2)", "▶", 5}, {"Cmd1(1)", "◀", 4}, {"Cmd1(0)", "|◀", 1}};
  for (bool byArrow : {false, true}) {
    for (const Step& s : steps) {
      if (byArrow)
        arrow(s.arrow)->click();
      else
        Click(s.button);
      EXPECT_EQ(window->Position() + 1, s.position) << s.button;
      EXPECT_EQ(Box("TxtType")->text().toStdString(), "M" + std::to_string(s.position));
      EXPECT_EQ(Counter(), "记录总数为：5 现在为第" + std::to_string(s.position) + "笔记录");
    }
  }
  EXPECT_TRUE(Messages().empty());  // nothing was edited: no question
}

TEST_F(FrmShujuTest, ChangeQuestionComesBeforeAMoveAndDecidesWhetherTheEditIsStored) {
  StoreModels(3);
  Open();
  Type("TxtU", "115");
  host.messageAnswers = {MsgResult::No};
  Click("Cmd1(2)");
  EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion});
  EXPECT_EQ(window->Position(), 1);
  EXPECT_EQ(StoredColumn("电压"), (std::vector<std::string>{"", "", ""}));

  Type("TxtU", "230");
  Type("TxtType", "YY-90 'quoted'; --");
  host.messageAnswers = {MsgResult::Yes};
  Click("Cmd1(2)");
  EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion});
  EXPECT_EQ(window->Position(), 2);
  EXPECT_EQ(StoredColumn("电压"), (std::vector<std::string>{"", "230", ""}));
  EXPECT_EQ(StoredColumn("电机型号")[1], "YY-90 'quoted'; --");

  // back on the stored record: it shows what was stored, and moving on asks nothing
  Click("Cmd1(1)");
  EXPECT_EQ(Box("TxtU")->text(), "230");
  Click("Cmd1(0)");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FrmShujuTest, ClosingWithAnEditAsksAndYesStoresIt) {
  StoreModels(1);
  Open();
  Control<QPlainTextEdit>("Text1")->setPlainText(QString::fromUtf8("样机一号"));
  host.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion});
  EXPECT_EQ(StoredColumn("注释"), std::vector<std::string>{"样机一号"});
}

TEST_F(FrmShujuTest, KeyFiltersOfTheBoxes) {
  StoreModels(1);
  Open();
  struct Keys {
    const char* box;
    const char* typed;
    const char* shown;
  };
  const Keys cases[] = {{"TxtS1", "1a2.5", "125"}, {"TxtD1", "1.2.3x", "1.23"}, {"TxtNo", "7", "7"},
                        {"TxtType", "YY-90 a", "YY-90 a"}, {"Txtcl", "DW620-50", "DW620-50"},
                        {"TxtC1", "8abc", "8abc"}};
  for (const Keys& k : cases) {
    Type(k.box, k.typed);
    EXPECT_EQ(Box(k.box)->text().toStdString(), k.shown) << k.box;
  }
}

// Esc puts the stored value back into a box, a multi-line box and a check box.
TEST_F(FrmShujuTest, EscapeShowsTheStoredValueAgain) {
  Store({{"电压", "220"}, {"注释", "样机"}, {"小槽", " 1"}});
  Open();
  Type("TxtU", "2209");
  auto* note = Control<QPlainTextEdit>("Text1");
  QTest::keyClicks(note, "ab");
  auto* flats = Control<QCheckBox>("ChkCao");
  flats->click();
  EXPECT_TRUE(window->HasUnsavedEdits());
  QTest::keyClick(Box("TxtU"), Qt::Key_Escape);
  QTest::keyClick(note, Qt::Key_Escape);
  QTest::keyClick(flats, Qt::Key_Escape);
  EXPECT_EQ(Box("TxtU")->text(), "220");
  EXPECT_EQ(note->toPlainText(), "样机");
  EXPECT_TRUE(flats->isChecked());
  EXPECT_FALSE(window->HasUnsavedEdits());
}

// The widgets show the editor's state (options, enabled and shown boxes, labels, tool tips) and
// hand typing and clicks to it.
TEST_F(FrmShujuTest, WidgetsMirrorTheEditor) {
  Store({{"转子槽", " 3"}, {"额定点", " 3"}, {"小槽", " 1"}, {"定子直径", "14.5"}, {"X向尺寸", "14"}});
  Open();
  EXPECT_TRUE(Control<QRadioButton>("OptZhuanyx")->isChecked());
  EXPECT_FALSE(Box("TxtW20lx")->isEnabled());
  EXPECT_TRUE(Box("TxtW20yx")->isEnabled());
  EXPECT_EQ(Control<QLabel>("Label15")->text(), "A");
  EXPECT_TRUE(Control<QCheckBox>("ChkCao")->isChecked());
  EXPECT_EQ(Box("TxtD1x")->text(), "14");
  EXPECT_TRUE(Box("TxtKe")->isHidden());
  EXPECT_FALSE(Box("TxtPianYa")->toolTip().isEmpty());

  Click("OptZhuanpd");
  EXPECT_EQ(window->Field("转子槽"), "2");
  EXPECT_TRUE(Control<QRadioButton>("OptZhuanpd")->isChecked());
  EXPECT_FALSE(Control<QRadioButton>("OptZhuanyx")->isChecked());
  EXPECT_TRUE(Box("TxtW21pd")->isEnabled());
  EXPECT_FALSE(Box("TxtW20yx")->isEnabled());
  Click("OptRuGong");
  EXPECT_EQ(Control<QLabel>("Label15")->text(), "W");

  Type("TxtD1", "10");
  EXPECT_EQ(Box("TxtD1x")->text(), "10");
  Type("Txtmaster", "3");
  for (int i = 1; i <= 10; ++i) {
    const std::string m = "TxtNm(" + std::to_string(i) + ")";
    EXPECT_EQ(Box(m.c_str())->isHidden(), i > 3) << m;
  }
  EXPECT_EQ(window->ShownRecord().Value("主线个数"), "3");
}

TEST_F(FrmShujuTest, NewRecordOfAnEmptyTableIsStoredOnlyWhenTypedIntoAndConfirmed) {
  Open();
  Messages();
  host.messageAnswers = {MsgResult::No};
  Type("TxtType", "first");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(StoredColumn("电机型号").empty());

  Open();
  Messages();
  EXPECT_TRUE(window->close());  // nothing typed: no question
  EXPECT_TRUE(Messages().empty());

  Open();
  Messages();
  Type("TxtType", "first");
  Type("TxtNo", "1");
  host.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(StoredColumn("电机型号"), std::vector<std::string>{"first"});
  EXPECT_EQ(StoredColumn("编号"), std::vector<std::string>{"1"});
}

TEST_F(FrmShujuTest, SheetKeepsItsLineEndsAndShowingItIsNoEdit) {
  const std::string sheet = "  单相电容运转电机 设计计算单\r\n\r\n  电压 220 V\r\n";
  Store({{"设计计算单", sheet}, {"电机型号", "A"}});
  StoreModels(1);
  Open();
  EXPECT_EQ(Control<QPlainTextEdit>("TxtQDan")->toPlainText().toStdString(),
            "  单相电容运转电机 设计计算单\n\n  电压 220 V\n");
  EXPECT_FALSE(window->HasUnsavedEdits());
  EXPECT_EQ(window->Field("设计计算单"), sheet);
  Type("TxtType", "B");  // saving another edit keeps the sheet as it was
  Click("Cmd1(2)");
  EXPECT_EQ(StoredColumn("设计计算单")[0], sheet);
}

TEST_F(FrmShujuTest, DesignsStoredMeanwhileAppearOnTheNextActivation) {
  StoreModels(2);
  Open();
  Click("Cmd1(3)");
  Store({{"电机型号", "M3"}});
  window->Activate();
  EXPECT_EQ(Counter(), "记录总数为：3 现在为第2笔记录");
  EXPECT_EQ(Box("TxtType")->text(), "M2");
}

TEST_F(FrmShujuTest, DamagedFileIsReportedAndTheWindowStaysEmpty) {
  {
    std::FILE* f = std::fopen(store.Path().toStdString().c_str(), "wb");
    for (int i = 0; i < 40; ++i) std::fputs("not a database at all\n", f);
    std::fclose(f);
  }
  Open();
  const std::vector<std::string> said = Messages();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("已损坏"), std::string::npos) << said[0];
  EXPECT_EQ(said[1], kEmptyTableMessage);
  EXPECT_EQ(Control<QLabel>("Lblzo")->text(), kNoDatabaseLabel1);
  EXPECT_EQ(Control<QLabel>("Lblno")->text(), kNoDatabaseLabel2);
  for (const char* b : kRecordButtons) EXPECT_FALSE(Control<QAbstractButton>(b)->isEnabled()) << b;
  EXPECT_TRUE(window->close());
}

TEST_F(FrmShujuTest, SaveThatTheDatabaseRefusesKeepsTheEditOnScreen) {
  StoreModels(2);
  Open(50);
  Type("TxtU", "230");
  DesignDatabaseConnection other(store.Path(), 1000);
  ASSERT_TRUE(other.Open());
  {
    QSqlDatabase db = other.Db();
    ASSERT_TRUE(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
  }
  host.messageAnswers = {MsgResult::Yes};
  Click("Cmd1(2)");
  std::vector<std::string> said = Messages();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[1].find("正被其他程序使用"), std::string::npos) << said[1];
  EXPECT_EQ(window->Position(), 0);  // no move
  EXPECT_EQ(Box("TxtU")->text(), "230");
  host.messageAnswers = {MsgResult::Yes};
  EXPECT_FALSE(window->close());  // refused again: the window stays
  Messages();
  {
    QSqlDatabase db = other.Db();
    ASSERT_TRUE(QSqlQuery(db).exec("ROLLBACK"));
  }
  host.messageAnswers = {MsgResult::Yes};
  Click("Cmd1(2)");
  EXPECT_EQ(window->Position(), 1);
  EXPECT_EQ(StoredColumn("电压"), (std::vector<std::string>{"230", ""}));
}

TEST_F(FrmShujuTest, RecalculateReloadsTheShownRecordAndTheRenamedGradeIsStoredOnYes) {
  {
    DesignContext design(host, dir.path());
    ASSERT_EQ(LoadReferenceMotor(design, "yc-4p-750w-na"), "");
    DesignRecordRow row = BuildDesignRecord(design);
    row[static_cast<std::size_t>(RecordColumnIndex("冲片材料"))] = RecordCell::Of(std::string("DW620-50"));
    ASSERT_TRUE(store.Append(row).ok);
  }
  Open();
  Messages();
  host.events.clear();
  host.messageAnswers = {MsgResult::Yes};
  Click("Command1");
  EXPECT_EQ(Messages(), std::vector<std::string>{kChangeQuestion});  // the grade's new name
  EXPECT_TRUE(window->isHidden());
  ASSERT_TRUE(ctx.input && ctx.winding);
  EXPECT_EQ(ctx.input->steelGrade(), "50W600");
  EXPECT_EQ(ctx.input->Text("TxtType"), "CS56-1HP-4P");
  EXPECT_EQ(ctx.input->motorType(), MotorType::YC);
  EXPECT_EQ(ctx.winding->Text("TxtC2"), "470");
  EXPECT_EQ(StoredColumn("冲片材料"), std::vector<std::string>{"50W600"});
  EXPECT_EQ(host.pages.back().window, WindowId::InData);
}

// Every page with the example motors stored, as PNG files in $VELTRANO_SNAPSHOT_DIR.
TEST_F(FrmShujuTest, Snapshots) {
  const QString dirName = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
  if (dirName.isEmpty()) GTEST_SKIP() << "VELTRANO_SNAPSHOT_DIR not set";
  for (const char* name : {"yc-4p-750w-na", "yy-4p-250w-cn", "yl-4p-550w-cn", "yu-2p-370w-kr"}) {
    DesignContext design(host, dir.path());
    ASSERT_EQ(PrepareReferenceMotor(design, name), "");
    design.records = &store;
    StoreDesign(design);
  }
  Open();
  window->show();
  QApplication::processEvents();
  for (int page = 0; page < 5; ++page) {
    window->Tabs()->setCurrentIndex(page);
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(dirName + QString("/shuju-page%1.png").arg(page + 1)));
  }
  std::printf("window %dx%d\n", window->frameGeometry().width(), window->frameGeometry().height());
}

// A damaged design database on the program's road: the start-up neither seeds nor upgrades it,
// "存到数据库(&U)" names the damage and stores nothing, the data manager names it when it opens
// the file and shows what can still be read, read only, and "重新计算(&N)" takes such a record
// back; the file's bytes never change.
class DamagedDatabase : public FrmShujuTest {
 protected:
  // Three designs stored from the winding window; the design windows keep the third.
  void SetUp() override {
    ctx.records = &store;
    for (const char* name : {"yy-4p-250w-cn", "yc-4p-750w-na", "yu-2p-370w-kr"}) {
      ASSERT_EQ(PrepareReferenceMotor(ctx, name), "");
      models.push_back(ctx.input->Text("TxtType"));
      ctx.winding->Click(WindingControl("Store"));
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{"保存成功，编号为1", "保存成功，编号为2", "保存成功，编号为3"}));
    sound = FileBytes(File());
    ASSERT_GE(sound.size() / SqlitePageSize(sound), 5u);  // pages 2 to 5 hold the table
  }

  std::string File() const { return store.Path().toStdString(); }

  // The three designs as stored, with page `page` overwritten by random bytes.
  void Damage(std::size_t page) {
    {
      QFile f(store.Path());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(sound.data(), static_cast<qint64>(sound.size()));
    }
    ASSERT_TRUE(OverwritePage(File(), page, static_cast<std::uint32_t>(5800 + page)));
    damaged = FileBytes(File());
  }

  void ExpectDamageNamed(const std::string& message) const {
    EXPECT_NE(message.find("设计数据库文件 " + File() + " 已损坏"), std::string::npos) << message;
    EXPECT_NE(message.find("复制一份留底"), std::string::npos) << message;
    EXPECT_NE(message.find("移到别处"), std::string::npos) << message;
  }

  void ExpectUntouched() const {
    EXPECT_TRUE(FileBytes(File()) == damaged);
    for (const char* beside : {"-journal", "-wal", "-shm"})
      EXPECT_FALSE(QFile::exists(store.Path() + beside)) << beside;
  }

  std::vector<std::string> models;
  std::string sound, damaged;
};

// Pages 2 to 5 hold the table's root, the rows and their sheets: each damaged in turn.
TEST_F(DamagedDatabase, EachOpeningNamesTheDamageAndNothingIsWritten) {
  for (std::size_t page = 2; page <= 5; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    Damage(page);

    // The start-up: no examples seeded into it, no upgrade, nothing said (the upgrade at load
    // reports nothing; the store and the data manager do).
    SeedNewDesignDatabase(store);
    AddUserTableFields(ctx);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    ctx.winding->Click(WindingControl("Store"));
    std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 1u);
    ExpectDamageNamed(said[0]);
    EXPECT_NE(said[0].find("设计没有保存"), std::string::npos) << said[0];

    // The data manager: what can be read, read only; or the damage and an empty window.
    Open();
    said = Messages();
    ASSERT_GE(said.size(), 1u);
    ExpectDamageNamed(said[0]);
    if (window->RecordCount() > 0) {
      EXPECT_NE(said[0].find(kReadOnlyNote), std::string::npos) << said[0];
      QTest::keyClicks(Box("TxtU"), QStringLiteral("9"));
      Control<QAbstractButton>("Cmd1(2)")->click();
      window->Delete();
    } else {
      EXPECT_NE(said[0].find("数据管理器无法打开设计数据库"), std::string::npos) << said[0];
      EXPECT_EQ(said.back(), kEmptyTableMessage);
    }
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    window.reset();
    ExpectUntouched();
  }
}

// Garbage on the file's last page, where the third design is: the first two are shown read only
// and can be taken back into the design windows.
TEST_F(DamagedDatabase, TheDataManagerShowsWhatCanBeReadAndTakesItBack) {
  Damage(sound.size() / SqlitePageSize(sound));
  Open();
  const std::vector<std::string> said = Messages();
  ASSERT_EQ(said.size(), 1u);
  ExpectDamageNamed(said[0]);
  EXPECT_NE(said[0].find(kReadOnlyNote), std::string::npos) << said[0];
  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("只读")));
  ASSERT_GE(window->RecordCount(), 2);
  EXPECT_EQ(Box("TxtType")->text().toStdString(), models[0]);

  // Read only: the texts stay selectable, nothing takes an edit, only the delete is off.
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
  for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
    EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
  EXPECT_FALSE(Control<QPlainTextEdit>("TxtQDan")->toPlainText().isEmpty());
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) EXPECT_FALSE(option->isEnabled());
  for (QCheckBox* check : window->findChildren<QCheckBox*>()) EXPECT_FALSE(check->isEnabled());
  for (const char* b : {"Cmd1(0)", "Cmd1(1)", "Cmd1(2)", "Cmd1(3)", "Command1"})
    EXPECT_TRUE(Control<QAbstractButton>(b)->isEnabled()) << b;
  EXPECT_FALSE(Control<QAbstractButton>("Cmd1(5)")->isEnabled());

  QTest::keyClicks(Box("TxtU"), QStringLiteral("9"));
  QTest::keyClick(Box("TxtU"), Qt::Key_Backspace);
  Control<QAbstractButton>("Cmd1(2)")->click();
  EXPECT_EQ(window->Position(), 1);
  EXPECT_EQ(Box("TxtType")->text().toStdString(), models[1]);
  EXPECT_EQ(Messages(), std::vector<std::string>{});

  window->Recalculate();
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_TRUE(window->isHidden());
  ASSERT_TRUE(ctx.input);
  EXPECT_EQ(ctx.input->Text("TxtType"), models[1]);
  window.reset();
  ExpectUntouched();
}

}  // namespace
}  // namespace veltrano::test
