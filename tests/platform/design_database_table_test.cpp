// The data manager's view of the design database: the table read whole in key order with its
// values as text, and the writes of a save or a delete, each one statement with bound values.
#include "platform/design_database_table.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include "temp_dir.h"

namespace veltrano {
namespace {

class DesignDatabaseTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesignRecordRow row;
    row[static_cast<std::size_t>(RecordColumnIndex("电机型号"))] = RecordCell::Of(std::string("first"));
    row[static_cast<std::size_t>(RecordColumnIndex("设计标准"))] = RecordCell::Of(std::string(" 2"));
    row[static_cast<std::size_t>(RecordColumnIndex("高温处理"))] = RecordCell::Of(std::int64_t{1});
    ASSERT_TRUE(store.Append(row).ok);
    row[static_cast<std::size_t>(RecordColumnIndex("电机型号"))] = RecordCell::Of(std::string("second"));
    ASSERT_TRUE(store.Append(row).ok);
  }

  // A column of the table as read now.
  std::vector<std::optional<std::string>> Column(DesignDatabaseTable& t, const std::string& column) {
    StoredTable read;
    EXPECT_TRUE(t.Read(read).ok);
    const auto it = std::find(read.columns.begin(), read.columns.end(), column);
    std::vector<std::optional<std::string>> values;
    if (it == read.columns.end()) return values;
    for (const StoredRow& r : read.rows) values.push_back(r.values[static_cast<std::size_t>(it - read.columns.begin())]);
    return values;
  }

  test::TempDir dir;
  QString path = DesignDatabasePath(QString::fromStdString(dir.path().string()));
  DesignDatabase store{path};
};

TEST_F(DesignDatabaseTableTest, ReadsEveryRowInKeyOrderWithItsValuesAsText) {
  DesignDatabaseTable table(path);
  StoredTable read;
  ASSERT_TRUE(table.Open(read).ok);
  std::vector<std::string> columns;
  for (const RecordColumn& c : kRecordColumns) columns.emplace_back(c.name);
  EXPECT_EQ(read.columns, columns);  // the hidden key is not among them
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_LT(read.rows[0].key, read.rows[1].key);
  EXPECT_EQ(Column(table, "电机型号"), (std::vector<std::optional<std::string>>{"first", "second"}));
  EXPECT_EQ(Column(table, "编号"), (std::vector<std::optional<std::string>>{"1", "2"}));  // a whole number
  EXPECT_EQ(Column(table, "高温处理")[0], "1");
  EXPECT_EQ(Column(table, "设计标准")[0], " 2");
  EXPECT_EQ(Column(table, "注释")[0], std::nullopt);  // never written
  EXPECT_EQ(table.Count(), 2);
}

TEST_F(DesignDatabaseTableTest, WritesTheGivenColumnsAsBoundValues) {
  DesignDatabaseTable table(path);
  StoredTable read;
  ASSERT_TRUE(table.Open(read).ok);
  const std::string model = "Robert'); DROP TABLE \"用户数据\"; --";
  ASSERT_TRUE(table.Update(read.rows[1].key, {{"电机型号", RecordCell::Of(model)},
                                              {"高温处理", RecordCell::Of(std::int64_t{0})}})
                  .ok);
  EXPECT_EQ(Column(table, "电机型号"), (std::vector<std::optional<std::string>>{"first", model}));
  EXPECT_EQ(Column(table, "高温处理"), (std::vector<std::optional<std::string>>{"1", "0"}));
  EXPECT_EQ(Column(table, "设计标准")[1], " 2");  // not given: untouched

  ASSERT_TRUE(table.Insert({{"电机型号", RecordCell::Of(std::string("third"))}}).ok);
  ASSERT_TRUE(table.Insert({}).ok);  // a record with nothing typed
  EXPECT_EQ(Column(table, "电机型号"),
            (std::vector<std::optional<std::string>>{"first", model, "third", std::nullopt}));
  ASSERT_TRUE(table.Remove(read.rows[0].key).ok);
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(Column(table, "电机型号").front(), model);
}

// A save or a delete whose row is no longer there (another program deleted it meanwhile)
// changed nothing: it reports that it failed rather than success.
TEST_F(DesignDatabaseTableTest, AChangeThatFindsNoRowFails) {
  DesignDatabaseTable table(path);
  StoredTable read;
  ASSERT_TRUE(table.Open(read).ok);
  const std::int64_t gone = read.rows[0].key;
  {
    DesignDatabaseConnection other(path, 1000);
    ASSERT_TRUE(other.Open());
    QSqlDatabase db = other.Db();
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare("DELETE FROM \"用户数据\" WHERE RecordKey = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(gone));
    ASSERT_TRUE(q.exec());
  }
  const RecordStoreResult edit = table.Update(gone, {{"电机型号", RecordCell::Of(std::string("x"))}});
  EXPECT_FALSE(edit.ok);
  EXPECT_NE(edit.message.find("没有找到要修改的记录"), std::string::npos) << edit.message;
  const RecordStoreResult removal = table.Remove(gone);
  EXPECT_FALSE(removal.ok);
  EXPECT_NE(removal.message.find("没有找到要删除的记录"), std::string::npos) << removal.message;
  EXPECT_EQ(Column(table, "电机型号"), (std::vector<std::optional<std::string>>{"second"}));
}

TEST_F(DesignDatabaseTableTest, WriteThatTheFileRefusesSaysWhyAndChangesNothing) {
  DesignDatabaseTable table(path, 50);
  StoredTable read;
  ASSERT_TRUE(table.Open(read).ok);
  DesignDatabaseConnection other(path, 1000);
  ASSERT_TRUE(other.Open());
  {
    QSqlDatabase db = other.Db();
    ASSERT_TRUE(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
  }
  for (const RecordStoreResult& r :
       {table.Update(read.rows[0].key, {{"电机型号", RecordCell::Of(std::string("x"))}}),
        table.Insert({{"电机型号", RecordCell::Of(std::string("x"))}}), table.Remove(read.rows[0].key)}) {
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("正被其他程序使用"), std::string::npos) << r.message;
  }
  {
    QSqlDatabase db = other.Db();
    ASSERT_TRUE(QSqlQuery(db).exec("ROLLBACK"));
  }
  EXPECT_EQ(Column(table, "电机型号"), (std::vector<std::optional<std::string>>{"first", "second"}));
}

}  // namespace
}  // namespace veltrano
