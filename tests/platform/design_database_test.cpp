// The design database file: created on first use, upgraded to every column of the record, rows
// stored whole with the user's text kept exactly, and every failure reported with nothing lost.
#include "platform/design_database.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <csignal>
#include <set>

#include "temp_dir.h"

namespace veltrano {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A database file in a fresh folder, read back through a connection of its own.
class DesignDatabaseTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  QString path = DesignDatabasePath(QString::fromStdString(dir.path().string()));

  // Runs `sql` on its own connection; fails the test when it fails.
  void Run(const QString& sql) {
    DesignDatabaseConnection c(path, 1000);
    ASSERT_TRUE(c.Open());
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
  }

  QStringList Columns() {
    DesignDatabaseConnection c(path, 1000);
    if (!c.Open()) return {};
    QSqlDatabase db = c.Db();
    return TableColumns(db, Q(kRecordTable));
  }

  // Every row by column name, in key order.
  std::vector<std::map<QString, QVariant>> Rows() {
    std::vector<std::map<QString, QVariant>> rows;
    DesignDatabaseConnection c(path, 1000);
    if (!c.Open()) return rows;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteIdentifier(Q(kRecordTable)))))
      return rows;
    while (q.next()) {
      std::map<QString, QVariant> row;
      const QSqlRecord r = q.record();
      for (int i = 0; i < r.count(); ++i) row[r.fieldName(i)] = r.value(i);
      rows.push_back(row);
    }
    return rows;
  }

  QByteArray FileBytes() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A table made elsewhere: the given columns of the record (by index), no key.
  void MakeTable(const std::vector<int>& present, const std::set<int>& upperCase = {}) {
    QStringList defs;
    for (int i : present) {
      QString name = Q(kRecordColumns[static_cast<std::size_t>(i)].name);
      if (upperCase.count(i)) name = name.toUpper();
      defs << QuoteIdentifier(name) + " " + SqlTypeOf(kRecordColumns[static_cast<std::size_t>(i)].kind);
    }
    Run(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteIdentifier(Q(kRecordTable)), defs.join(", ")));
  }

  static DesignRecordRow RowWithModel(const std::string& model) {
    DesignRecordRow row;
    row[static_cast<std::size_t>(RecordColumnIndex("电机型号"))] = RecordCell::Of(model);
    row[static_cast<std::size_t>(RecordColumnIndex("设计标准"))] = RecordCell::Of(std::string(" 2"));
    row[static_cast<std::size_t>(RecordColumnIndex("高温处理"))] = RecordCell::Of(std::int64_t{1});
    row[static_cast<std::size_t>(RecordColumnIndex("Nm1"))] = RecordCell::Of(std::string("0"));
    return row;
  }
};

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

TEST_F(DesignDatabaseTest, FirstSaveCreatesTheFileAndStoresRowOneAsWritten) {
  ASSERT_FALSE(QFile::exists(path));
  DesignDatabase store(path);
  const RecordStoreResult r = store.Append(RowWithModel("YY-120V"));
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.rowCount, 1);

  // The hidden key first, then every column of the record in the record's order.
  QStringList expected{Q(kRecordKeyColumn)};
  for (const RecordColumn& c : kRecordColumns) expected << Q(c.name);
  EXPECT_EQ(Columns(), expected);

  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("编号").toLongLong(), 1);
  EXPECT_EQ(rows[0].at("设计标准").toString(), " 2");  // the code keeps its blank
  EXPECT_EQ(rows[0].at("电机型号").toString(), "YY-120V");
  EXPECT_EQ(rows[0].at("高温处理").toLongLong(), 1);
  EXPECT_EQ(rows[0].at("Nm1").toString(), "0");
  EXPECT_TRUE(rows[0].at("注释").isNull());

  // The number counts rows: the second is 2.
  EXPECT_EQ(store.Append(RowWithModel("second")).rowCount, 2);
  EXPECT_EQ(Rows().at(1).at("编号").toLongLong(), 2);
}

TEST_F(DesignDatabaseTest, NumberCountsRowsNotTheHighestNumberInUse) {
  DesignDatabase store(path);
  for (const char* m : {"a", "b", "c"}) ASSERT_TRUE(store.Append(RowWithModel(m)).ok);
  Run(QStringLiteral("DELETE FROM %1 WHERE \"电机型号\" = 'a'").arg(QuoteIdentifier(Q(kRecordTable))));
  const RecordStoreResult r = store.Append(RowWithModel("d"));
  EXPECT_EQ(r.rowCount, 3);
  EXPECT_EQ(Rows().back().at("编号").toLongLong(), 3);  // repeats the number of "c"
}

TEST_F(DesignDatabaseTest, TextWithQuotesSemicolonsAndSqlIsStoredAndReadBackUnchanged) {
  const std::vector<std::string> models{
      "Robert'); DROP TABLE 用户数据; --",
      "\"YY\" 90; SELECT * FROM sqlite_master;",
      "a' OR '1'='1",
      "  leading and trailing blanks  ",
      "line\r\nbreak\ttab \\ backslash % _ ?",
  };
  DesignDatabase store(path);
  for (const std::string& m : models) ASSERT_TRUE(store.Append(RowWithModel(m)).ok) << m;
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), models.size());
  for (std::size_t i = 0; i < models.size(); ++i)
    EXPECT_EQ(rows[i].at("电机型号").toString().toStdString(), models[i]);
}

struct UpgradeCase {
  const char* name;
  std::vector<int> present;   // record columns the old table has, by index
  std::set<int> upperCase;    // of those, written in upper case
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class TableUpgrade : public DesignDatabaseTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(TableUpgrade, AddsExactlyTheMissingColumnsOnceAndKeepsTheRows) {
  const UpgradeCase& c = GetParam();
  MakeTable(c.present, c.upperCase);
  Run(QStringLiteral("INSERT INTO %1 (\"电机型号\", \"编号\") VALUES ('first', 1), ('second', 2)")
          .arg(QuoteIdentifier(Q(kRecordTable))));
  const QStringList before = Columns();

  DesignDatabase store(path);
  const RecordStoreResult r = store.UpgradeTable();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.rowCount, 2);

  // The key first, the old columns in their order, then the missing ones in the record's order.
  QStringList expected{Q(kRecordKeyColumn)};
  expected << before;
  const std::set<int> present(c.present.begin(), c.present.end());
  for (int i = 0; i < kRecordColumnCount; ++i)
    if (!present.count(i)) expected << Q(kRecordColumns[static_cast<std::size_t>(i)].name);
  const QStringList after = Columns();
  EXPECT_EQ(after, expected);

  // A second start adds nothing.
  ASSERT_TRUE(store.UpgradeTable().ok);
  EXPECT_EQ(Columns(), after);

  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("电机型号").toString(), "first");
  EXPECT_EQ(rows[1].at("电机型号").toString(), "second");
  EXPECT_EQ(rows[1].at(Q(kRecordKeyColumn)).toLongLong(), 2);
  // and a design can be stored into the upgraded table
  EXPECT_EQ(store.Append(RowWithModel("third")).rowCount, 3);
}

std::vector<int> BasePlus(std::vector<int> later) {
  std::vector<int> v = Range(0, kBaseRecordColumns);
  v.insert(v.end(), later.begin(), later.end());
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableUpgrade,
    ::testing::Values(
        UpgradeCase{"BaseColumnsOnly", Range(0, kBaseRecordColumns), {}},
        // stopped halfway before, and one column further on already there
        UpgradeCase{"SomeLaterColumns", BasePlus({60, 61, 62, 63, 90}), {}},
        UpgradeCase{"EveryColumn", Range(0, kRecordColumnCount), {}},
        // names match without regard to letter case: "DM", "NM1" are Dm and Nm1
        UpgradeCase{"UpperCaseNames", BasePlus({81, 82}), {81, 82, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignDatabaseTest, UpgradeCreatesTheTableInAnEmptyFile) {
  DesignDatabase store(path);
  ASSERT_TRUE(store.UpgradeTable().ok);
  EXPECT_EQ(Columns().size(), static_cast<qsizetype>(kRecordColumnCount + 1));
  EXPECT_TRUE(Rows().empty());
}

// --- failures: a clear message, and nothing lost ---

// A database with two stored designs, the state every failure must leave as it is.
class DatabaseFailure : public DesignDatabaseTest {
 protected:
  void SetUp() override {
    DesignDatabase store(path);
    ASSERT_TRUE(store.Append(RowWithModel("one")).ok);
    ASSERT_TRUE(store.Append(RowWithModel("two")).ok);
    bytesBefore = FileBytes();
  }

  void ExpectNothingLost() {
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("电机型号").toString(), "one");
    EXPECT_EQ(rows[1].at("电机型号").toString(), "two");
  }

  static DesignRecordRow BigRow(int megabytes) {
    DesignRecordRow row = RowWithModel("big");
    std::string sheet;
    for (int i = 0; sheet.size() < static_cast<std::size_t>(megabytes) << 20; ++i)
      sheet += "  定子齿磁密 Bt1 = " + std::to_string(static_cast<long long>(i) * 7919 % 100003) + "\r\n";
    row[static_cast<std::size_t>(RecordColumnIndex("设计计算单"))] = RecordCell::Of(sheet);
    return row;
  }

  QByteArray bytesBefore;
};

TEST_F(DatabaseFailure, FileThatRefusesWritesSaysReadOnly) {
  DesignDatabase store(path);
  // What SQLite does with a file it may only read (the tests run with every permission, so the
  // connection is told to refuse writes).
  store.afterOpen = [](QSqlDatabase& db) { QSqlQuery(db).exec("PRAGMA query_only = ON"); };
  const RecordStoreResult r = store.Append(RowWithModel("three"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("只读"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("设计没有保存"), std::string::npos);
  ExpectNothingLost();
}

TEST_F(DatabaseFailure, DamagedFileSaysSoAndIsLeftAlone) {
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("these are the designer's notes, not a database\n").repeated(50));
  }
  const QByteArray damaged = FileBytes();
  DesignDatabase store(path);
  EXPECT_FALSE(store.UpgradeTable().ok);
  const RecordStoreResult r = store.Append(RowWithModel("three"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("已损坏"), std::string::npos) << r.message;
  EXPECT_EQ(FileBytes(), damaged);  // neither replaced nor repaired
}

TEST_F(DatabaseFailure, FileLockedByAnotherProgramSaysSoAndStoresOnceFree) {
  DesignDatabaseConnection other(path, 1000);
  ASSERT_TRUE(other.Open());
  {
    QSqlDatabase db = other.Db();
    ASSERT_TRUE(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
  }
  DesignDatabase store(path, 50);
  const RecordStoreResult r = store.Append(RowWithModel("three"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("正被其他程序使用"), std::string::npos) << r.message;
  {
    QSqlDatabase db = other.Db();
    ASSERT_TRUE(QSqlQuery(db).exec("ROLLBACK"));
  }
  ExpectNothingLost();
  EXPECT_EQ(store.Append(RowWithModel("three")).rowCount, 3);
}

TEST_F(DatabaseFailure, FullDiskSaysSo) {
  DesignDatabase store(path);
  // The disk is full once the file reaches its present size.
  store.afterOpen = [](QSqlDatabase& db) {
    QSqlQuery q(db);
    q.exec("PRAGMA page_count");
    q.next();
    const int pages = q.value(0).toInt();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
  };
  const RecordStoreResult r = store.Append(BigRow(1));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("磁盘已满"), std::string::npos) << r.message;
  ExpectNothingLost();
}

TEST_F(DatabaseFailure, FolderThatCannotHoldTheFileSaysCannotOpen) {
  DesignDatabase store(path + "-missing-folder/mUser.db");
  const RecordStoreResult r = store.Append(RowWithModel("three"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("无法打开"), std::string::npos) << r.message;
  ExpectNothingLost();
}

TEST_F(DatabaseFailure, ProcessKilledInTheMiddleOfASaveLeavesTheEarlierRows) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A row large enough that SQLite writes part of it into the file before the commit; the
    // process dies before committing.
    DesignDatabase store(path);
    store.beforeCommit = [] { std::raise(SIGKILL); };
    store.Append(BigRow(8));
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // The save had begun: its journal is there, and the file was written into.
  EXPECT_TRUE(QFile::exists(path + "-journal"));
  EXPECT_NE(FileBytes(), bytesBefore);

  // The next connection rolls the half-made save back.
  ExpectNothingLost();
  DesignDatabase store(path);
  EXPECT_EQ(store.Append(RowWithModel("three")).rowCount, 3);
}

}  // namespace
}  // namespace veltrano
