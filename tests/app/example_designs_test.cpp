// The example motors built into the program seed a new design database: every example is in it,
// computed, and reloads into the two design windows as the example file types them.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/example_designs.h"
#include "engine/forms/forms.h"
#include "engine/record/record_writer.h"
#include "engine/record/reload.h"
#include "engine/run/design_road.h"
#include "fake_host.h"
#include "model/context.h"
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

  TempDir dir;
  DesignDatabase store{DesignDatabasePath(dir.path())};
};

TEST_F(ExampleDesigns, TheProgramCarriesEveryExampleOfTheProject) {
  std::vector<std::string> names;
  for (const ExampleDesign& e : BuiltInExampleDesigns()) names.push_back(e.name.toStdString());
  EXPECT_EQ(names, (std::vector<std::string>{"yc-4p-370w-na", "yl-4p-750w-cn", "yu-2p-400w-kr",
                                             "yu-4p-250w-eu", "yy-4p-370w-cn"}));
}

TEST_F(ExampleDesigns, ANewDatabaseHoldsEveryExampleComputedAndReloadable) {
  const std::vector<ExampleDesign> examples = BuiltInExampleDesigns();
  SeedNewDesignDatabase(store);
  const std::vector<StoredDesign> rows = Rows();
  ASSERT_EQ(rows.size(), examples.size());

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name = examples[i].name.toStdString();
    SCOPED_TRACE(name);
    const StoredDesign& row = rows[i];
    EXPECT_EQ(row.Value("编号"), std::to_string(i + 1));
    EXPECT_EQ(row.Value("注释"), ParseDesignFile(examples[i].text).description);
    // computed: the sheet holds the input block (with the motor's model) and the blocks after it
    const std::string& sheet = row.Value("设计计算单");
    EXPECT_NE(sheet.find(row.Value("电机型号")), std::string::npos);
    EXPECT_NE(sheet.find("电容与损耗"), std::string::npos);

    // The reload gives the windows that the example's road left.
    FakeHost typedHost;
    DesignContext typed(typedHost, dir.path() / "typed");
    ASSERT_TRUE(RunPlainDesignRoad(typed, ParseDesignFile(examples[i].text)).accepted);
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
