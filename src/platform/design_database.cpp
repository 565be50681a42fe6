#include "platform/design_database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <atomic>
#include <optional>

#include "platform/design_database_rebuild.h"

namespace veltrano {
namespace {

// SQLite's primary result codes that the messages tell apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADatabase = 26;
// The extended code of a database that cannot be written because its folder cannot: the
// journal file a write needs cannot be made there.
constexpr int kSqliteReadOnlyDirectory = kSqliteReadOnly | (6 << 8);
// The extended codes of a value that a unique index or the primary key already holds.
constexpr int kSqliteConstraintPrimaryKey = kSqliteConstraint | (6 << 8);
constexpr int kSqliteConstraintUnique = kSqliteConstraint | (8 << 8);

QString Table() { return QString::fromUtf8(kRecordTable); }
QString Key() { return QString::fromUtf8(kRecordKeyColumn); }
QString Name(const RecordColumn& c) {
  return QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
}

// One write transaction, taken at once (so that counting the rows and storing the new one see the
// same table); rolled back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(QSqlDatabase& db) : db_(db) {}
  ~WriteTransaction() {
    if (open_) ExecSql(db_, QStringLiteral("ROLLBACK"), nullptr);
  }
  bool Begin(QSqlError* error) { return open_ = ExecSql(db_, QStringLiteral("BEGIN IMMEDIATE"), error); }
  bool Commit(QSqlError* error) {
    if (!ExecSql(db_, QStringLiteral("COMMIT"), error)) return false;
    open_ = false;
    return true;
  }

 private:
  QSqlDatabase& db_;
  bool open_ = false;
};

bool HasColumn(const QStringList& columns, const QString& name) {
  return columns.contains(name, Qt::CaseInsensitive);
}

bool CreateTable(QSqlDatabase& db, QSqlError* error) {
  QStringList defs{QuoteIdentifier(Key()) + QStringLiteral(" INTEGER PRIMARY KEY")};
  for (const RecordColumn& c : kRecordColumns)
    defs << QuoteIdentifier(Name(c)) + QLatin1Char(' ') + SqlTypeOf(c.kind);
  return ExecSql(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteIdentifier(Table()), defs.join(", ")),
              error);
}

RecordStoreResult Failed(const QSqlError& error, const QString& path, const char* consequence) {
  RecordStoreResult r;
  r.message = (FaultText(FaultOf(error), path, error) + QString::fromUtf8(consequence)).toStdString();
  return r;
}

constexpr const char* kNothingStored = "\n设计没有保存，数据库中原有的记录没有改动。";

QString NumberColumn() {
  return Name(kRecordColumns[static_cast<std::size_t>(kRecordNumberColumn)]);
}

// Whether SQLite refused a row for a value of `编号` that another row holds (its words name the
// column: "UNIQUE constraint failed: 用户数据.编号").
bool NumberRefused(const QSqlError& error) {
  bool isNumber = false;
  const int code = error.nativeErrorCode().toInt(&isNumber);
  return isNumber && (code == kSqliteConstraintUnique || code == kSqliteConstraintPrimaryKey) &&
         error.databaseText().contains(QLatin1Char('.') + NumberColumn());
}

// Whether a row of the table holds `number` in `编号` (false when that cannot be read).
bool NumberInUse(QSqlDatabase& db, qlonglong number) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                .arg(QuoteIdentifier(Table()), QuoteIdentifier(NumberColumn())));
  q.addBindValue(number);
  return q.exec() && q.next();
}

constexpr const char* kNotUpgraded = "\n数据表没有升级。";

}  // namespace

DatabaseFault FaultOf(const QSqlError& error) {
  if (error.type() == QSqlError::NoError) return DatabaseFault::None;
  bool isNumber = false;
  const int extended = error.nativeErrorCode().toInt(&isNumber);
  if (!isNumber) return DatabaseFault::Other;
  if (extended == kSqliteReadOnlyDirectory) return DatabaseFault::FolderReadOnly;
  switch (extended & 0xFF) {  // the primary code in the low byte
    case kSqliteCantOpen: return DatabaseFault::CannotOpen;
    case kSqliteReadOnly: return DatabaseFault::ReadOnly;
    case kSqliteBusy:
    case kSqliteLocked: return DatabaseFault::Locked;
    case kSqliteFull: return DatabaseFault::DiskFull;
    case kSqliteCorrupt:
    case kSqliteNotADatabase: return DatabaseFault::Damaged;
    case kSqliteConstraint: return DatabaseFault::Constraint;
    default: return DatabaseFault::Other;
  }
}

QString FaultText(DatabaseFault fault, const QString& path, const QSqlError& error) {
  const QString file = QDir::toNativeSeparators(path);
  const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  switch (fault) {
    case DatabaseFault::CannotOpen:
      return QStringLiteral("无法打开设计数据库文件 %1。请确认文件夹 %2 存在，并且可以在其中读写文件。")
          .arg(file, folder);
    case DatabaseFault::ReadOnly:
      return QStringLiteral("设计数据库文件 %1 是只读的。请让这个文件可以写入（去掉只读属性，或改由有写权限的用户使用），再试一次。")
          .arg(file);
    case DatabaseFault::FolderReadOnly:
      return QStringLiteral("设计数据库文件 %1 所在的文件夹 %2 不能写入：写数据库时要在这个文件夹中建立一个临时的日志文件。"
                            "请让这个文件夹可以写入，再试一次。")
          .arg(file, folder);
    case DatabaseFault::Locked:
      return QStringLiteral("设计数据库文件 %1 正被其他程序使用，请关闭使用它的程序，或稍后再试。").arg(file);
    case DatabaseFault::DiskFull:
      return QStringLiteral("磁盘已满，设计数据库文件 %1 写不下。请在文件夹 %2 所在的磁盘上腾出空间，再试一次。")
          .arg(file, folder);
    case DatabaseFault::Damaged:
      return QStringLiteral("设计数据库文件 %1 已损坏，或者不是数据库文件，程序不会再向它写入任何内容。"
                            "您可以：先把这个文件复制一份留底；在“数据管理”中查看还能读出的记录，把完好的内容复制出来，"
                            "或用“重新计算”把设计调回设计窗口；然后请用它的备份替换它，或把它移到别处，"
                            "程序下次启动时会新建一个设计数据库，其中有示例设计。")
          .arg(file);
    case DatabaseFault::Constraint:
      return QStringLiteral("设计数据库文件 %1 中的数据表有自己的约束条件，不允许这样保存（%2）。"
                            "请在“数据管理”中检查有关的记录；也可以把这个文件移到别处，程序下次启动时会新建一个设计数据库。")
          .arg(file, error.databaseText());
    case DatabaseFault::None:
    case DatabaseFault::Other: break;
  }
  return QStringLiteral("设计数据库文件 %1 出错：%2").arg(file, error.text());
}

QString NumberTakenText(qlonglong number) {
  return QStringLiteral("数据表中已有编号为 %1 的记录，而这个数据表要求编号不重复（新记录的编号是保存前的记录总数加 1，"
                        "删除过记录后就会与留下的编号相同）。请在“数据管理”中把编号为 %1 的记录改成不重复的编号"
                        "（例如比记录总数大的数），再保存。")
      .arg(number);
}

QString SqlTypeOf(RecordColumnKind kind) {
  switch (kind) {
    case RecordColumnKind::WholeNumber: return QStringLiteral("INTEGER");
    case RecordColumnKind::YesNo: return QStringLiteral("BOOLEAN");
    case RecordColumnKind::Code:
    case RecordColumnKind::Text:
    case RecordColumnKind::LongText:
    case RecordColumnKind::Number: break;
  }
  return QStringLiteral("TEXT");
}

QVariant BoundValue(const RecordCell& cell) {
  switch (cell.type) {
    case RecordCell::Type::Text: return QString::fromStdString(cell.text);
    case RecordCell::Type::Integer: return QVariant::fromValue<qlonglong>(cell.integer);
    case RecordCell::Type::Null: break;
  }
  return QVariant(QMetaType(QMetaType::QString));
}

bool ExecSql(QSqlDatabase& db, const QString& sql, QSqlError* error) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  if (error) *error = q.lastError();
  return false;
}

QString QuoteIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool FileIsSound(QSqlDatabase& db, QSqlError* error) {
  QSqlQuery q(db);
  // One fault is enough to know; a sound file gives the one row "ok".
  if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) {
    if (error)
      *error = q.lastError().isValid()
                   ? q.lastError()
                   : QSqlError(QStringLiteral("数据库检查没有结果"), QString(), QSqlError::StatementError,
                               QString::number(kSqliteCorrupt));
    return false;
  }
  const QString verdict = q.value(0).toString();
  if (verdict == QLatin1String("ok")) return true;
  if (error)
    *error = QSqlError(QStringLiteral("数据库文件已损坏"), verdict, QSqlError::StatementError,
                       QString::number(kSqliteCorrupt));
  return false;
}

// --- connection ---

DesignDatabaseConnection::DesignDatabaseConnection(const QString& path, int busyTimeoutMs,
                                                   DatabaseAccess access) {
  static std::atomic<int> counter{0};
  name_ = QStringLiteral("veltrano-designs-%1").arg(++counter);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db.setDatabaseName(path);
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
  if (access == DatabaseAccess::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db.setConnectOptions(options);
}

DesignDatabaseConnection::~DesignDatabaseConnection() {
  {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

bool DesignDatabaseConnection::Open() {
  QSqlDatabase db = Db();
  return db.open();
}

QSqlDatabase DesignDatabaseConnection::Db() const { return QSqlDatabase::database(name_, false); }

// --- table ---

QStringList TableColumns(QSqlDatabase& db, const QString& table, QSqlError* error) {
  QStringList names;
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)))) {
    if (error) *error = q.lastError();
    return names;
  }
  while (q.next()) names << q.value(1).toString();
  return names;
}

QStringList EnsureRecordTable(QSqlDatabase& db, QSqlError* error) {
  QSqlError failure;
  QStringList added;
  const QStringList columns = TableColumns(db, Table(), &failure);
  if (failure.isValid()) {
    if (error) *error = failure;
    return added;
  }
  if (columns.empty()) {
    if (!CreateTable(db, &failure) && error) *error = failure;
    return added;
  }
  // The key finds a row again: a table made elsewhere gets it, and one whose column of that
  // name is not its row id is refused (every row would read as one key, and a change made by it
  // would change no row or several).
  if (HasColumn(columns, Key()) ? !KeyIsTheRowId(db, Table(), Key(), &failure)
                                : !AddKeyByRebuild(db, Table(), Key(), &failure)) {
    if (error) *error = failure;
    return added;
  }
  for (const RecordColumn& c : kRecordColumns) {
    if (HasColumn(columns, Name(c))) continue;
    if (!ExecSql(db,
              QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                  .arg(QuoteIdentifier(Table()), QuoteIdentifier(Name(c)), SqlTypeOf(c.kind)),
              &failure)) {
      if (error) *error = failure;
      return added;
    }
    added << Name(c);
  }
  return added;
}

// --- the store ---

DesignDatabase::DesignDatabase(QString path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}

RecordStoreResult DesignDatabase::Write(const char* consequence, const WriteStep& step) {
  lastFault_ = DatabaseFault::None;
  const auto failed = [&](const QSqlError& e) {
    lastFault_ = FaultOf(e);
    return Failed(e, path_, consequence);
  };
  DesignDatabaseConnection connection(path_, busyTimeoutMs_);
  if (!connection.Open()) return failed(connection.Db().lastError());
  QSqlDatabase db = connection.Db();
  if (afterOpen) afterOpen(db);
  QSqlError error;
  RecordStoreResult r;
  {
    WriteTransaction transaction(db);
    if (!transaction.Begin(&error)) return failed(error);
    // Checked under the write lock and before the table's layout is read: a damaged page is
    // named damage, not taken for a table of another layout, and nothing is written into it.
    // The transaction has written nothing yet, so its rollback leaves the file as it was.
    if (!FileIsSound(db, &error)) return failed(error);
    EnsureRecordTable(db, &error);
    if (error.isValid()) return failed(error);
    qlonglong before = 0;
    {
      QSqlQuery count(db);
      if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QuoteIdentifier(Table()))) ||
          !count.next())
        return failed(count.lastError());
      before = count.value(0).toLongLong();
    }
    r.rowCount = static_cast<int>(before);
    if (step && !step(db, before, error)) return failed(error);
    if (!transaction.Commit(&error)) return failed(error);
  }
  r.ok = true;
  return r;
}

RecordStoreResult DesignDatabase::UpgradeTable() { return Write(kNotUpgraded, nullptr); }

RecordStoreResult DesignDatabase::Append(const DesignRecordRow& row) {
  std::optional<qlonglong> taken;  // the row's number, when the table refused it as taken
  RecordStoreResult r = Write(kNothingStored, [&](QSqlDatabase& db, qlonglong before, QSqlError& error) {
    QStringList names, marks;
    for (const RecordColumn& c : kRecordColumns) {
      names << QuoteIdentifier(Name(c));
      marks << QStringLiteral("?");
    }
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QuoteIdentifier(Table()), names.join(", "), marks.join(", ")))) {
      error = insert.lastError();
      return false;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
      const RecordCell cell = static_cast<int>(i) == kRecordNumberColumn
                                  ? RecordCell::Of(static_cast<std::int64_t>(before + 1))
                                  : row[i];
      insert.addBindValue(BoundValue(cell));
    }
    if (!insert.exec()) {
      error = insert.lastError();
      if (NumberRefused(error) && NumberInUse(db, before + 1)) taken = before + 1;
      return false;
    }
    if (beforeCommit) beforeCommit();
    return true;
  });
  if (r.ok) ++r.rowCount;
  if (!r.ok && taken) r.message = (NumberTakenText(*taken) + QString::fromUtf8(kNothingStored)).toStdString();
  return r;
}

QString DesignDatabasePath(const QString& folder) {
  return QDir(folder).filePath(QString::fromUtf8(kDesignDatabaseFile));
}

QString DesignDatabasePath(const std::filesystem::path& folder) {
  return DesignDatabasePath(QString::fromStdString(folder.string()));
}

}  // namespace veltrano
