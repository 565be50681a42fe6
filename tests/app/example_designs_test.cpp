// The example motors built into the program seed a new design database: every example is in it,
// whole as its quick design leaves it, and a reload with one quick design gives it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/example_designs.h"
#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "engine/record/record_writer.h"
#include "engine/record/reload.h"
#include "engine/run/design_road.h"
#include "example_figures.h"
#include "fake_host.h"
#include "model/context.h"
#include "model/numbers.h"
#include "platform/design_database.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

class ExampleDesigns : public ::testing::Test {
 protected:
  // Every row of the table, each as column name → text ("" for an empty column).
  std::vector<StoredDesign> Rows() {
    std::vector<StoredDesign> rows;
    DesignDatabaseConnection c(store.Path(), 1000);
    if (!c.Open()) return rows;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                    .arg(QuoteIdentifier(QString::fromUtf8(kRecordTable)),
                         QString::fromUtf8(kRecordKeyColumn))))
      return rows;
    while (q.next()) {
      StoredDesign row;
      for (int i = 0; i < q.record().count(); ++i)
        row.values[q.record().fieldName(i).toStdString()] =
            q.value(i).isNull() ? std::string() : q.value(i).toString().toStdString();
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // The examples' README with its table of figures.
  static std::string ReadReadme() {
    std::ifstream in(VELTRANO_EXAMPLES_README, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TempDir dir;
  DesignDatabase store{DesignDatabasePath(dir.path())};
};

TEST_F(ExampleDesigns, TheProgramCarriesEveryExampleOfTheProject) {
  std::vector<std::string> names;
  for (const ExampleDesign& e : BuiltInExampleDesigns()) names.push_back(e.name.toStdString());
  EXPECT_EQ(names, (std::vector<std::string>{"yc-4p-370w-na", "yl-4p-750w-cn", "yu-2p-400w-kr",
                                             "yu-4p-250w-eu", "yy-4p-370w-cn"}));
}

// Each record holds its example whole, as the quick design leaves it once its windings have
// settled: both windings, the capacitors and every block of the sheet, the starting block
// included. The reload gives the windows that design left, and the designer's Next and one quick
// design give the stored sheet again and the figures the examples' README gives.
TEST_F(ExampleDesigns, ANewDatabaseHoldsEveryExampleWholeAsItsQuickDesignGivesItAgain) {
  const std::vector<ExampleDesign> examples = BuiltInExampleDesigns();
  SeedNewDesignDatabase(store);
  const std::vector<StoredDesign> rows = Rows();
  ASSERT_EQ(rows.size(), examples.size());
  const std::string readme = ReadReadme();

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name = examples[i].name.toStdString();
    SCOPED_TRACE(name);
    const StoredDesign& row = rows[i];
    EXPECT_EQ(row.Value("编号"), std::to_string(i + 1));
    EXPECT_EQ(row.Value("注释"), ParseDesignFile(examples[i].text).description);
    for (const char* column : {"Dm", "Nm1", "Da", "Na1", "运转电容", "起动电容"})
      EXPECT_GT(ReadNumber(row.Value(column)), 0.0) << column;
    const std::string& sheet = row.Value("设计计算单");
    for (const char* block : {row.Value("电机型号").c_str(), "主绕组", "付绕组数据", "电容与损耗",
                              "运行性能", "\r\n起动性能\r\n"})
      EXPECT_NE(sheet.find(block), std::string::npos) << block;

    // The reload gives the windows that the example's quick design left.
    std::filesystem::create_directories(dir.path() / "typed");
    std::filesystem::create_directories(dir.path() / "reloaded");
    FakeHost typedHost;
    DesignContext typed(typedHost, dir.path() / "typed");
    ASSERT_TRUE(RunSettledQuickDesign(typed, ParseDesignFile(examples[i].text)).accepted);
    FakeHost reloadHost;
    DesignContext reloaded(reloadHost, dir.path() / "reloaded");
    ReloadStoredDesign(reloaded, row);
    ASSERT_NE(reloaded.winding, nullptr);
    const DesignRecordRow want = BuildDesignRecord(typed);
    const DesignRecordRow got = BuildDesignRecord(reloaded);
    for (std::size_t c = 0; c < kRecordColumns.size(); ++c) {
      const RecordSource source = kRecordColumns[c].source;
      if (source != RecordSource::Wizard && source != RecordSource::Winding) continue;
      EXPECT_TRUE(got[c] == want[c]) << kRecordColumns[c].name << ": " << got[c].text << " != "
                                      << want[c].text;
    }

    // Next and one quick design: the stored sheet, and the README's figures.
    EnsureDesignInput(reloaded).Click(WizardControl("Next"));
    ASSERT_NE(reloaded.winding, nullptr);
    reloaded.winding->ChoosePage(WindingInput::kPageAuto);
    reloaded.winding->Click(WindingControl("QuickDesign"));
    const std::string again = RecordSheetText(reloaded);
    if (again != sheet) {
      std::size_t at = 0;
      while (at < again.size() && at < sheet.size() && again[at] == sheet[at]) ++at;
      const std::size_t from = sheet.rfind('\n', at) == std::string::npos ? 0 : sheet.rfind('\n', at);
      ADD_FAILURE() << "the quick design after the reload gives another sheet; stored:\n"
                    << sheet.substr(from, 200) << "\nnow:\n" << again.substr(from, 200);
    }
    const test::RowPlace place = test::FiguresRowPlace(readme, name);
    ASSERT_NE(place.at, std::string::npos);
    const std::string blocks =
        reloaded.sheet.ReadWhole(kFuFile) + reloaded.sheet.ReadWhole(kDanxingFile);
    EXPECT_EQ(test::FiguresRow(name, test::ReadQuickDesignFigures(blocks, reloaded.input->motorType())),
              readme.substr(place.at, place.length));
  }
}

TEST_F(ExampleDesigns, AnExistingDatabaseIsNeverSeeded) {
  SeedNewDesignDatabase(store);
  SeedNewDesignDatabase(store);  // the second start of the program
  EXPECT_EQ(Rows().size(), BuiltInExampleDesigns().size());

  TempDir other;
  const QString path = DesignDatabasePath(other.path());
  {
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));  // a file of the user's, even an empty one
  }
  DesignDatabase existing(path);
  SeedNewDesignDatabase(existing);
  EXPECT_EQ(QFile(path).size(), 0);
}

TEST_F(ExampleDesigns, AnExampleTheIntakeRefusesIsLeftOut) {
  std::vector<ExampleDesign> examples = BuiltInExampleDesigns();
  ASSERT_GE(examples.size(), 2u);
  examples[0].text += "\n[DesignInput]\nU =\n";  // no supply voltage: the intake refuses it
  EXPECT_EQ(StoreExampleDesigns(store, examples), static_cast<int>(examples.size()) - 1);
}

}  // namespace
}  // namespace veltrano::test
