// The design database file: created on first use, upgraded to every column of the record, rows
// stored whole with the user's text kept exactly, and every failure reported with nothing lost.
#include "platform/design_database.h"
#include "platform/design_database_table.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <random>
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

// A table of an earlier version that wants every number once (UNIQUE(编号)) refuses the number
// the new row gets after a delete, the number of a row still there: the refusal names the
// number and says where to change it, in Chinese, and nothing is stored. Another constraint of
// such a table is told in Chinese as well, SQLite's words beside, and is not taken for the
// number even when that is taken too.
TEST_F(DesignDatabaseTest, ATakenNumberIsNamedWithWhatToDo) {
  QStringList defs;
  for (const RecordColumn& c : kRecordColumns) defs << QuoteIdentifier(Q(c.name)) + " " + SqlTypeOf(c.kind);
  Run(QStringLiteral("CREATE TABLE %1 (%2, UNIQUE(\"编号\"), CHECK(\"电机型号\" <> 'x'))")
          .arg(QuoteIdentifier(Q(kRecordTable)), defs.join(", ")));
  DesignDatabase store(path);
  for (const char* m : {"a", "b", "c"}) ASSERT_TRUE(store.Append(RowWithModel(m)).ok) << m;
  Run(QStringLiteral("DELETE FROM %1 WHERE \"电机型号\" = 'b'").arg(QuoteIdentifier(Q(kRecordTable))));
  const std::string nothingStored = "\n设计没有保存，数据库中原有的记录没有改动。";

  const RecordStoreResult r = store.Append(RowWithModel("d"));  // number 3, which "c" holds
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, NumberTakenText(3).toStdString() + nothingStored);
  EXPECT_NE(r.message.find("编号为 3 的记录"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("数据管理"), std::string::npos) << r.message;

  const RecordStoreResult other = store.Append(RowWithModel("x"));
  EXPECT_FALSE(other.ok);
  EXPECT_NE(other.message.find("约束条件"), std::string::npos) << other.message;
  EXPECT_NE(other.message.find("CHECK"), std::string::npos) << other.message;
  EXPECT_EQ(other.message.find("编号为"), std::string::npos) << other.message;
  EXPECT_TRUE(other.message.ends_with(nothingStored)) << other.message;

  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].at("电机型号").toString(), "c");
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

class TableUpgradeColumns : public DesignDatabaseTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(TableUpgradeColumns, AddsExactlyTheMissingColumnsOnceAndKeepsTheRows) {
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
    Tables, TableUpgradeColumns,
    ::testing::Values(
        UpgradeCase{"BaseColumnsOnly", Range(0, kBaseRecordColumns), {}},
        // stopped halfway before, and one column further on already there
        UpgradeCase{"SomeLaterColumns", BasePlus({60, 61, 62, 63, 90}), {}},
        UpgradeCase{"EveryColumn", Range(0, kRecordColumnCount), {}},
        // names match without regard to letter case: "DM", "NM1" are Dm and Nm1
        UpgradeCase{"UpperCaseNames", BasePlus({81, 82}), {81, 82, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a table made elsewhere, without the key: rebuilt in place, or refused untouched ---

class TableUpgrade : public DesignDatabaseTest {
 protected:
  struct SchemaObject {
    QString type, name, table, sql;
    bool operator==(const SchemaObject&) const = default;
    friend void PrintTo(const SchemaObject& o, std::ostream* os) {
      *os << o.type.toStdString() << " " << o.name.toStdString() << ": " << o.sql.toStdString();
    }
  };

  // Runs the statements in one transaction on one connection; fails the test when one fails.
  void RunAll(const QStringList& statements) {
    DesignDatabaseConnection c(path, 1000);
    ASSERT_TRUE(c.Open());
    QSqlDatabase db = c.Db();
    for (const QString& sql : QStringList{"BEGIN"} + statements + QStringList{"COMMIT"}) {
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
    }
  }

  // The objects of the file that belong to `table` (`of`), or those that do not, in the order
  // the file lists them.
  std::vector<SchemaObject> SchemaOf(const QString& table, bool of) {
    std::vector<SchemaObject> objects;
    DesignDatabaseConnection c(path, 1000);
    if (!c.Open()) return objects;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    q.exec("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    while (q.next()) {
      SchemaObject o{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
      if ((o.table == table) == of) objects.push_back(o);
    }
    return objects;
  }

  // The first column of every row that `sql` gives, as text (the error's text when it fails).
  QStringList Values(const QString& sql) {
    QStringList values;
    DesignDatabaseConnection c(path, 1000);
    if (!c.Open()) return values;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    if (!q.exec(sql)) return {q.lastError().text()};
    while (q.next()) values << q.value(0).toString();
    return values;
  }
  bool Runs(const QString& sql) {
    DesignDatabaseConnection c(path, 1000);
    if (!c.Open()) return false;
    QSqlDatabase db = c.Db();
    return QSqlQuery(db).exec(sql);
  }

  // The declared type of each column of the record table, by name.
  std::map<QString, QString> Types() {
    std::map<QString, QString> types;
    DesignDatabaseConnection c(path, 1000);
    if (!c.Open()) return types;
    QSqlDatabase db = c.Db();
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(Q(kRecordTable))));
    while (q.next()) types[q.value(1).toString()] = q.value(2).toString();
    return types;
  }
};

// The key is added by rebuilding 用户数据 alone: a user's tables named as a scratch copy might
// be, other tables' indexes and triggers, and the views stay as they were; the table keeps its
// rows in their order, its constraints, its index and its trigger.
TEST_F(TableUpgrade, LeavesEveryOtherTableAndIndexAlone) {
  RunAll({
      "CREATE TABLE \"用户数据\" (\"电机型号\" TEXT NOT NULL UNIQUE, "
      "\"电压\" TEXT DEFAULT '220' CHECK (\"电压\" <> 'bad'), \"编号\" INTEGER)",
      "CREATE INDEX \"按电压\" ON \"用户数据\" (\"电压\")",
      "INSERT INTO \"用户数据\" (\"电机型号\", \"编号\") VALUES ('first', 1), ('gone', 2), ('third', 3)",
      "DELETE FROM \"用户数据\" WHERE \"电机型号\" = 'gone'",
      "CREATE TABLE \"用户数据_copy\" (\"笔记\" TEXT)",
      "INSERT INTO \"用户数据_copy\" VALUES ('mine'), ('also mine')",
      "CREATE INDEX \"笔记索引\" ON \"用户数据_copy\" (\"笔记\")",
      "CREATE TABLE \"用户数据_rebuild\" (x)",
      "INSERT INTO \"用户数据_rebuild\" VALUES (42)",
      "CREATE TABLE \"日志\" (\"型号\" TEXT)",
      "CREATE TRIGGER \"记下\" AFTER INSERT ON \"用户数据\" BEGIN INSERT INTO \"日志\" VALUES (new.\"电机型号\"); END",
      "CREATE TRIGGER \"数一数\" AFTER INSERT ON \"日志\" BEGIN SELECT COUNT(*) FROM \"用户数据\"; END",
      "CREATE VIEW \"型号表\" AS SELECT \"电机型号\" FROM \"用户数据\"",
  });
  const QString table = Q(kRecordTable);
  const std::vector<SchemaObject> others = SchemaOf(table, false);
  const std::vector<SchemaObject> own = SchemaOf(table, true);
  ASSERT_EQ(own.size(), 4u);  // the table, its UNIQUE's index, its index, its trigger

  DesignDatabase store(path);
  const RecordStoreResult r = store.UpgradeTable();
  ASSERT_TRUE(r.ok) << r.message;

  EXPECT_EQ(SchemaOf(table, false), others);
  EXPECT_EQ(Values("SELECT \"笔记\" FROM \"用户数据_copy\" ORDER BY rowid"), (QStringList{"mine", "also mine"}));
  EXPECT_EQ(Values("SELECT x FROM \"用户数据_rebuild\""), QStringList{"42"});

  // The table: its stored definition with the key first, then its indexes and its trigger as
  // they were.
  const std::vector<SchemaObject> rebuilt = SchemaOf(table, true);
  ASSERT_EQ(rebuilt.size(), own.size());
  const QString stored = own.front().sql;
  const QString columns = stored.mid(stored.indexOf('(') + 1).chopped(1);  // the record's columns follow
  EXPECT_TRUE(rebuilt.front().sql.startsWith(
      QStringLiteral("CREATE TABLE \"用户数据\" (\"RecordKey\" INTEGER PRIMARY KEY, ") + columns))
      << rebuilt.front().sql.toStdString();
  for (std::size_t i = 1; i < own.size(); ++i) EXPECT_EQ(rebuilt[i], own[i]);

  // The rows, each keyed by the row id it had, in their order; the view reads them.
  EXPECT_EQ(Values("SELECT \"电机型号\" || ' ' || \"RecordKey\" FROM \"用户数据\" ORDER BY \"RecordKey\""),
            (QStringList{"first 1", "third 3"}));
  EXPECT_EQ(Values("SELECT * FROM \"型号表\""), (QStringList{"first", "third"}));
  // The constraints and the trigger still act.
  EXPECT_FALSE(Runs("INSERT INTO \"用户数据\" (\"电机型号\") VALUES ('first')"));             // UNIQUE
  EXPECT_FALSE(Runs("INSERT INTO \"用户数据\" (\"电机型号\", \"电压\") VALUES ('x', 'bad')"));  // CHECK
  EXPECT_FALSE(Runs("INSERT INTO \"用户数据\" (\"电压\") VALUES ('110')"));                   // NOT NULL
  ASSERT_TRUE(Runs("INSERT INTO \"用户数据\" (\"电机型号\") VALUES ('fourth')"));
  EXPECT_EQ(Values("SELECT \"电压\" FROM \"用户数据\" WHERE \"电机型号\" = 'fourth'"), QStringList{"220"});
  EXPECT_EQ(Values("SELECT \"型号\" FROM \"日志\""), QStringList{"fourth"});
  EXPECT_EQ(Values("PRAGMA integrity_check"), QStringList{"ok"});
}

// Definitions that a careless reading would break: each is kept as stored, the key put first.
TEST_F(TableUpgrade, KeepsEveryDefinitionAsStored) {
  const char* const definitions[] = {
      // types holding a semicolon or a quote
      R"(("电机型号" [TEXT; DROP TABLE "用户数据_copy"], "电压" "VARCHAR(8);", "频率" "a""b"))",
      // parentheses, commas and quotes inside strings, names and comments
      "(\"电机型号\" TEXT DEFAULT 'a), (b''' /* ) */, [电压)] TEXT -- a comment )\n, `频率(` TEXT)",
      // constraints of the table after the columns, nested parentheses
      R"(("电机型号" TEXT, "电压" TEXT, CHECK ((length("电压") < 9) OR ("电压" IS NULL)), UNIQUE ("电机型号", "电压")))",
      // columns that hide the row id under two of its names
      R"(("电机型号" TEXT, rowid TEXT, OID TEXT))",
      // lower-case keywords and blanks as typed
      R"((  "电机型号"   text collate nocase  ,"电压"/**/text))",
  };
  const QString table = QuoteIdentifier(Q(kRecordTable));
  for (const char* columns : definitions) {
    SCOPED_TRACE(columns);
    QFile::remove(path);
    Run("CREATE TABLE \"用户数据_copy\" (x)");
    Run(QStringLiteral("create table %1 ").arg(table) + QString::fromUtf8(columns));
    Run(QStringLiteral("INSERT INTO %1 (\"电机型号\") VALUES ('one'), ('two')").arg(table));
    const std::map<QString, QString> types = Types();
    const QStringList before = Columns();

    DesignDatabase store(path);
    const RecordStoreResult r = store.UpgradeTable();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(Columns().mid(0, before.size() + 1), QStringList{Q(kRecordKeyColumn)} + before);
    std::map<QString, QString> after = Types();
    for (const auto& [name, type] : types) EXPECT_EQ(after[name], type) << name.toStdString();
    EXPECT_EQ(Values(QStringLiteral("SELECT \"电机型号\" FROM %1 ORDER BY \"RecordKey\"").arg(table)),
              (QStringList{"one", "two"}));
    EXPECT_EQ(Values("SELECT COUNT(*) FROM \"用户数据_copy\""), QStringList{"0"});
  }
}

// A table that cannot take the key so: the upgrade says why, and the file is as it was.
TEST_F(TableUpgrade, RefusesATableItCannotRebuildAndChangesNothing) {
  struct Case {
    const char* what;
    QStringList make;
    const char* reason;
  };
  const Case cases[] = {
      {"its own integer key", {"CREATE TABLE \"用户数据\" (id INTEGER PRIMARY KEY, \"电机型号\" TEXT)"}, "已有自己的主键"},
      {"a key of two columns",
       {"CREATE TABLE \"用户数据\" (\"电机型号\" TEXT, \"电压\" TEXT, PRIMARY KEY (\"电机型号\", \"电压\"))"},
       "已有自己的主键"},
      {"no row ids", {"CREATE TABLE \"用户数据\" (\"电机型号\" TEXT PRIMARY KEY) WITHOUT ROWID"}, "已有自己的主键"},
      {"every name of the row id taken", {"CREATE TABLE \"用户数据\" (rowid, _rowid_, oid, \"电机型号\")"}, "行号"},
      {"a view of that name",
       {"CREATE TABLE t (\"电机型号\" TEXT)", "CREATE VIEW \"用户数据\" AS SELECT * FROM t"},
       "不是数据表"},
      {"a virtual table", {"CREATE VIRTUAL TABLE \"用户数据\" USING fts5(\"电机型号\")"}, "无法可靠地读懂"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path);
    RunAll(c.make);
    RunAll({"CREATE TABLE \"用户数据_copy\" (x)", "INSERT INTO \"用户数据_copy\" VALUES (1)"});
    const QByteArray before = FileBytes();
    DesignDatabase store(path);
    const RecordStoreResult r = store.UpgradeTable();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("数据表没有升级"), std::string::npos) << r.message;
    EXPECT_EQ(FileBytes(), before);
  }
}

// A table that already has a column named RecordKey which is not its row id: every row would read
// as one key and a delete or an edit by it would change no row (or several). The upgrade refuses
// it with the reason and leaves the file as it was, and so does the data manager's opening; a
// RecordKey that is the table's INTEGER PRIMARY KEY is taken as the key.
TEST_F(TableUpgrade, RefusesARecordKeyThatIsNotTheRowId) {
  struct Case {
    const char* what;
    QStringList make;
    bool refused;
  };
  const Case cases[] = {
      {"a plain column",
       {"CREATE TABLE \"用户数据\" (RecordKey, \"电机型号\" TEXT)",
        "INSERT INTO \"用户数据\" VALUES (NULL, 'a')", "INSERT INTO \"用户数据\" VALUES (NULL, 'b')"},
       true},
      {"an integer column without the key, named in other letters",
       {"CREATE TABLE \"用户数据\" (recordkey INTEGER, \"电机型号\" TEXT)",
        "INSERT INTO \"用户数据\" VALUES (1, 'a')"},
       true},
      {"a key of text", {"CREATE TABLE \"用户数据\" (RecordKey TEXT PRIMARY KEY, \"电机型号\" TEXT)"}, true},
      {"a key of two columns",
       {"CREATE TABLE \"用户数据\" (RecordKey INTEGER, \"电机型号\" TEXT, PRIMARY KEY (RecordKey, \"电机型号\"))"},
       true},
      {"the row id under that name",
       {"CREATE TABLE \"用户数据\" (RecordKey INTEGER PRIMARY KEY, \"电机型号\" TEXT)",
        "INSERT INTO \"用户数据\" VALUES (7, 'a')"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path);
    RunAll(c.make);
    const QByteArray before = FileBytes();
    const RecordStoreResult r = DesignDatabase(path).UpgradeTable();
    StoredTable read;
    const RecordStoreResult opened = DesignDatabaseTable(path).Open(read);
    if (!c.refused) {
      EXPECT_TRUE(r.ok) << r.message;
      ASSERT_TRUE(opened.ok) << opened.message;
      ASSERT_EQ(read.rows.size(), 1u);
      EXPECT_EQ(read.rows[0].key, 7);
      continue;
    }
    for (const RecordStoreResult& refused : {r, opened}) {
      EXPECT_FALSE(refused.ok);
      EXPECT_NE(refused.message.find("不是数据表的整数主键"), std::string::npos) << refused.message;
    }
    EXPECT_NE(r.message.find("数据表没有升级"), std::string::npos) << r.message;
    EXPECT_EQ(FileBytes(), before);
  }
}

// Definitions made at random from pieces that a careless rebuild breaks (quotes, parentheses
// and semicolons in names, types, defaults and comments; constraints; keys of their own), with
// an index, a trigger, a view and tables named like a scratch copy beside them: each table is
// either rebuilt with everything kept, or refused with the file unchanged.
TEST_F(TableUpgrade, RandomDefinitionsAreRebuiltOrRefusedUnchanged) {
  const char* const names[] = {"\"电压\"", "[频率 (Hz)]", "`极数;`", "\"a\"\"b\"", "rowid", "\"x,y\"", "oid"};
  const char* const types[] = {"", " TEXT", " VARCHAR(20)", " [TEXT; DROP TABLE t]", " \"a\"\"b\"",
                               " NUMERIC(10, 2)", " INTEGER"};
  const char* const constraints[] = {"", " NOT NULL DEFAULT ''", " UNIQUE", " DEFAULT 'a,(b'''",
                                     " COLLATE NOCASE", " /* ) , */", " -- ) ,\n", " PRIMARY KEY",
                                     " CHECK (1 > 0)", " DEFAULT (1 + 2)"};
  const char* const tableConstraints[] = {"", ", UNIQUE (\"电机型号\")", ", CHECK ((1))", ", PRIMARY KEY (\"电机型号\")"};
  std::mt19937 random(20240611);
  auto pick = [&random](const auto& from) { return from[random() % std::size(from)]; };
  int rebuilt = 0, refused = 0;
  for (int n = 0; n < 25; ++n) {
    QFile::remove(path);
    QString columns = QStringLiteral("\"电机型号\"") + pick(types) + pick(constraints);
    std::set<QString> used;
    for (int c = static_cast<int>(random() % 4); c > 0; --c) {
      const QString name = QString::fromUtf8(pick(names));
      if (!used.insert(name).second) continue;
      columns += QStringLiteral(", ") + name + pick(types) + pick(constraints);
    }
    const QString definition = QStringLiteral("CREATE TABLE \"用户数据\" (%1%2)").arg(columns, QString::fromUtf8(pick(tableConstraints)));
    SCOPED_TRACE(definition.toStdString());
    // not a table SQLite takes, or rows it does not (texts in an integer key)
    if (!Runs(definition) || !Runs("INSERT INTO \"用户数据\" (\"电机型号\") VALUES ('a'), ('b'), ('c')")) continue;
    RunAll({"DELETE FROM \"用户数据\" WHERE \"电机型号\" = 'b'",
            "CREATE INDEX \"按型号\" ON \"用户数据\" (\"电机型号\" DESC)",
            "CREATE TABLE \"用户数据_rebuild\" (x)", "CREATE TABLE \"用户数据_copy\" (x)",
            "CREATE TABLE \"日志\" (x)",
            "CREATE TRIGGER \"记下\" AFTER DELETE ON \"用户数据\" BEGIN INSERT INTO \"日志\" VALUES (old.\"电机型号\"); END",
            "CREATE VIEW \"型号表\" AS SELECT \"电机型号\" FROM \"用户数据\""});
    const QString table = Q(kRecordTable);
    const std::vector<SchemaObject> others = SchemaOf(table, false);
    const std::vector<SchemaObject> own = SchemaOf(table, true);
    const std::map<QString, QString> types = Types();
    const QStringList before = Columns();
    const QByteArray bytes = FileBytes();

    const RecordStoreResult r = DesignDatabase(path).UpgradeTable();
    if (!r.ok) {
      ++refused;
      EXPECT_NE(r.message.find("数据表没有升级"), std::string::npos) << r.message;
      EXPECT_EQ(FileBytes(), bytes);
      continue;
    }
    ++rebuilt;
    EXPECT_EQ(Columns().mid(0, before.size() + 1), QStringList{Q(kRecordKeyColumn)} + before);
    std::map<QString, QString> after = Types();
    for (const auto& [name, type] : types) EXPECT_EQ(after[name], type) << name.toStdString();
    EXPECT_EQ(SchemaOf(table, false), others);
    const std::vector<SchemaObject> now = SchemaOf(table, true);
    ASSERT_EQ(now.size(), own.size());
    for (std::size_t i = 1; i < own.size(); ++i) {
      if (!own[i].sql.isEmpty()) {  // the indexes of constraints have no SQL and are renamed
        EXPECT_EQ(now[i], own[i]);
      }
    }
    EXPECT_EQ(Values("SELECT \"电机型号\" || \"RecordKey\" FROM \"用户数据\" ORDER BY \"RecordKey\""),
              (QStringList{"a1", "c3"}));
    EXPECT_EQ(Values("PRAGMA integrity_check"), QStringList{"ok"});
  }
  std::printf("random definitions: %d rebuilt, %d refused\n", rebuilt, refused);
  EXPECT_GT(rebuilt, 0);
  EXPECT_GT(refused, 0);
}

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
  EXPECT_NE(r.message.find("请让这个文件可以写入"), std::string::npos) << r.message;  // what to do
  EXPECT_NE(r.message.find("设计没有保存"), std::string::npos);
  ExpectNothingLost();
}

// A database file anyone may write, in a folder no one but its owner may write: a save needs a
// journal file beside the database, and SQLite says the database is read-only. The message
// names the folder, not the file, as what to make writable. Run as a user who may not write the
// folder (root may write anything, so a root run makes its save as the unprivileged "nobody").
TEST_F(DatabaseFailure, WritableFileInAFolderThatCannotBeWrittenNamesTheFolder) {
  const std::filesystem::path folder = dir.path();
  std::filesystem::permissions(path.toStdString(), std::filesystem::perms::all);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(2);
    const RecordStoreResult r = DesignDatabase(path).Append(RowWithModel("three"));
    const std::string said = r.ok ? std::string("stored") : r.message;
    if (write(pipeEnds[1], said.data(), said.size()) < 0) _exit(3);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save as another user did not run";

  const std::string folderText = QDir::toNativeSeparators(QString::fromStdString(folder.string())).toStdString();
  EXPECT_NE(said.find("所在的文件夹 " + folderText + " 不能写入"), std::string::npos) << said;
  EXPECT_NE(said.find("请让这个文件夹可以写入"), std::string::npos) << said;
  EXPECT_EQ(said.find("是只读的"), std::string::npos) << said;
  EXPECT_NE(said.find("设计没有保存"), std::string::npos) << said;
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
  EXPECT_NE(r.message.find("请用它的备份替换它"), std::string::npos) << r.message;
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
  EXPECT_NE(r.message.find("腾出空间"), std::string::npos) << r.message;
  ExpectNothingLost();
}

TEST_F(DatabaseFailure, FolderThatCannotHoldTheFileSaysCannotOpen) {
  DesignDatabase store(path + "-missing-folder/mUser.db");
  const RecordStoreResult r = store.Append(RowWithModel("three"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("无法打开"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("-missing-folder 存在"), std::string::npos) << r.message;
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
