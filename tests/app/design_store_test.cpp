// The design database on the program's road: the frame's load brings an older table up to every
// column, and the winding window's "存到数据库(&U)" stores the design into a fresh data folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/mframe.h"
#include "model/context.h"
#include "platform/design_database.h"
#include "reference_motor.h"
#include "scratch_design.h"

namespace veltrano::test {
namespace {

class DesignStoreRoad : public ::testing::Test, protected ScratchDesign {
 protected:
  QString Folder() const { return QString::fromStdString(dir.path().string()); }

  // The first row of the table, by column name.
  std::map<QString, QVariant> FirstRow() {
    std::map<QString, QVariant> row;
    DesignDatabaseConnection c(store.Path(), 1000);
    if (!c.Open()) return row;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT * FROM %1").arg(QuoteIdentifier(QString::fromUtf8(kRecordTable)))) &&
        q.next())
      for (int i = 0; i < q.record().count(); ++i) row[q.record().fieldName(i)] = q.value(i);
    return row;
  }

  DesignDatabase store{DesignDatabasePath(Folder())};
};

TEST_F(DesignStoreRoad, FrameLoadAddsTheLaterColumnsToAnOlderTable) {
  {
    DesignDatabaseConnection c(store.Path(), 1000);
    ASSERT_TRUE(c.Open());
    QStringList base;
    for (int i = 0; i < kBaseRecordColumns; ++i)
      base << QuoteIdentifier(QString::fromUtf8(kRecordColumns[static_cast<std::size_t>(i)].name.data()));
    QSqlDatabase db = c.Db();
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE %1 (%2)")
                                       .arg(QuoteIdentifier(QString::fromUtf8(kRecordTable)), base.join(", "))));
  }
  ctx.records = &store;
  FrameServices quiet;
  MFrm frame(ctx, quiet);
  DesignDatabaseConnection c(store.Path(), 1000);
  ASSERT_TRUE(c.Open());
  QSqlDatabase db = c.Db();
  const QStringList columns = TableColumns(db, QString::fromUtf8(kRecordTable));
  EXPECT_EQ(columns.size(), 1 + kRecordColumnCount);
  EXPECT_EQ(columns.last(), "Na10");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DesignStoreRoad, FirstStoreOfANorthAmericanCapacitorRunDesignInAFreshFolder) {
  ctx.records = &store;
  ASSERT_EQ(PrepareReferenceMotor(ctx, "yy-4p-250w-cn"), "");
  ctx.input->Select(MarketStandard::NorthAmerica);
  // danxing.tmp lies in the folder from an earlier start-type design; a YY sheet leaves it out
  std::FILE* stale = std::fopen((dir.path() / kDanxingFile).c_str(), "wb");
  std::fputs("stale danxing", stale);
  std::fclose(stale);
  const std::string sheet = ctx.sheet.ReadWhole(kDataFile) + ctx.sheet.ReadWhole(kZhuFile) +
                            ctx.sheet.ReadWhole(kFuFile);
  ASSERT_FALSE(QFile::exists(store.Path()));
  host.messages.clear();

  ctx.winding->Click(WindingControl("Store"));

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "保存成功，编号为1");
  const auto row = FirstRow();
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.at("编号").toLongLong(), 1);
  EXPECT_EQ(row.at("设计标准").toString(), " 2");
  EXPECT_EQ(row.at("电机型式").toString(), " 1");
  EXPECT_EQ(row.at("设计计算单").toString().toStdString(), sheet);
  EXPECT_EQ(row.at("定子直径").toString().toStdString(), ctx.input->Text("TxtD1"));
  EXPECT_EQ(row.at("Nm1").toString().toStdString(),
            PlainText(ctx.winding->Number(WindingInput::MainCoilBox(1))));
}

}  // namespace
}  // namespace veltrano::test
