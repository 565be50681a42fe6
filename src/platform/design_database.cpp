#include "platform/design_database.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <atomic>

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
constexpr int kSqliteNotADatabase = 26;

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
constexpr const char* kNotUpgraded = "\n数据表没有升级。";

}  // namespace

DatabaseFault FaultOf(const QSqlError& error) {
  if (error.type() == QSqlError::NoError) return DatabaseFault::None;
  bool isNumber = false;
  const int code = error.nativeErrorCode().toInt(&isNumber) & 0xFF;  // extended codes keep it low
  if (!isNumber) return DatabaseFault::Other;
  switch (code) {
    case kSqliteCantOpen: return DatabaseFault::CannotOpen;
    case kSqliteReadOnly: return DatabaseFault::ReadOnly;
    case kSqliteBusy:
    case kSqliteLocked: return DatabaseFault::Locked;
    case kSqliteFull: return DatabaseFault::DiskFull;
    case kSqliteCorrupt:
    case kSqliteNotADatabase: return DatabaseFault::Damaged;
    default: return DatabaseFault::Other;
  }
}

QString FaultText(DatabaseFault fault, const QString& path, const QSqlError& error) {
  const QString file = QDir::toNativeSeparators(path);
  switch (fault) {
    case DatabaseFault::CannotOpen: return QStringLiteral("无法打开设计数据库文件 %1。").arg(file);
    case DatabaseFault::ReadOnly: return QStringLiteral("设计数据库文件 %1 是只读的。").arg(file);
    case DatabaseFault::Locked:
      return QStringLiteral("设计数据库文件 %1 正被其他程序使用，请稍后再试。").arg(file);
    case DatabaseFault::DiskFull: return QStringLiteral("磁盘已满，设计数据库文件 %1 写不下。").arg(file);
    case DatabaseFault::Damaged:
      return QStringLiteral("设计数据库文件 %1 已损坏，或者不是数据库文件。").arg(file);
    case DatabaseFault::None:
    case DatabaseFault::Other: break;
  }
  return QStringLiteral("设计数据库文件 %1 出错：%2").arg(file, error.text());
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

// --- connection ---

DesignDatabaseConnection::DesignDatabaseConnection(const QString& path, int busyTimeoutMs) {
  static std::atomic<int> counter{0};
  name_ = QStringLiteral("veltrano-designs-%1").arg(++counter);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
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
  DesignDatabaseConnection connection(path_, busyTimeoutMs_);
  if (!connection.Open()) return Failed(connection.Db().lastError(), path_, consequence);
  QSqlDatabase db = connection.Db();
  if (afterOpen) afterOpen(db);
  QSqlError error;
  RecordStoreResult r;
  {
    WriteTransaction transaction(db);
    if (!transaction.Begin(&error)) return Failed(error, path_, consequence);
    EnsureRecordTable(db, &error);
    if (error.isValid()) return Failed(error, path_, consequence);
    qlonglong before = 0;
    {
      QSqlQuery count(db);
      if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QuoteIdentifier(Table()))) ||
          !count.next())
        return Failed(count.lastError(), path_, consequence);
      before = count.value(0).toLongLong();
    }
    r.rowCount = static_cast<int>(before);
    if (step && !step(db, before, error)) return Failed(error, path_, consequence);
    if (!transaction.Commit(&error)) return Failed(error, path_, consequence);
  }
  r.ok = true;
  return r;
}

RecordStoreResult DesignDatabase::UpgradeTable() { return Write(kNotUpgraded, nullptr); }

RecordStoreResult DesignDatabase::Append(const DesignRecordRow& row) {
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
      return false;
    }
    if (beforeCommit) beforeCommit();
    return true;
  });
  if (r.ok) ++r.rowCount;
  return r;
}

QString DesignDatabasePath(const QString& folder) {
  return QDir(folder).filePath(QString::fromUtf8(kDesignDatabaseFile));
}

QString DesignDatabasePath(const std::filesystem::path& folder) {
  return DesignDatabasePath(QString::fromStdString(folder.string()));
}

}  // namespace veltrano
