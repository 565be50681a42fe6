#include "platform/design_database_table.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace veltrano {
namespace {

QString Table() { return QuoteIdentifier(QString::fromUtf8(kRecordTable)); }
QString Key() { return QString::fromUtf8(kRecordKeyColumn); }
QString Column(const std::string& name) { return QuoteIdentifier(QString::fromStdString(name)); }

}  // namespace

DesignDatabaseTable::DesignDatabaseTable(QString path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}

DesignDatabaseTable::~DesignDatabaseTable() = default;

RecordStoreResult DesignDatabaseTable::Failed(const QSqlError& error) const {
  RecordStoreResult r;
  r.message = FaultText(FaultOf(error), path_, error).toStdString();
  return r;
}

RecordStoreResult DesignDatabaseTable::Damaged() const {
  RecordStoreResult r;
  r.message = FaultText(DatabaseFault::Damaged, path_, QSqlError()).toStdString();
  return r;
}

RecordStoreResult DesignDatabaseTable::Open(StoredTable& table) {
  connection_.reset();
  readOnly_ = false;
  // The file is checked, and the file and the table are made, and brought up to every column,
  // when they are not.
  DesignDatabase database(path_, busyTimeoutMs_);
  const RecordStoreResult ready = database.UpgradeTable();
  if (!ready.ok) return database.LastFault() == DatabaseFault::Damaged ? OpenDamaged(table) : ready;
  auto connection = std::make_unique<DesignDatabaseConnection>(path_, busyTimeoutMs_);
  if (!connection->Open()) return Failed(connection->Db().lastError());
  connection_ = std::move(connection);
  const RecordStoreResult r = Read(table);
  if (!r.ok) connection_.reset();
  return r;
}

RecordStoreResult DesignDatabaseTable::OpenDamaged(StoredTable& table) {
  const RecordStoreResult damaged = Damaged();
  auto connection = std::make_unique<DesignDatabaseConnection>(path_, busyTimeoutMs_, DatabaseAccess::ReadOnly);
  if (!connection->Open()) return damaged;
  connection_ = std::move(connection);
  readOnly_ = true;
  RecordStoreResult r = Read(table);
  if (!r.ok) {
    // Nothing of it can be read: only the damage is told.
    connection_.reset();
    readOnly_ = false;
    return damaged;
  }
  r.message = damaged.message;
  return r;
}

RecordStoreResult DesignDatabaseTable::Read(StoredTable& table) {
  if (!connection_) return Failed(QSqlError());
  QSqlDatabase db = connection_->Db();
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(Table(), QuoteIdentifier(Key()))))
    return Failed(q.lastError());
  const QSqlRecord fields = q.record();
  const int keyField = fields.indexOf(Key());
  if (keyField < 0)
    return Failed(QSqlError(QStringLiteral("数据表没有记录键 %1。").arg(Key()), QString(), QSqlError::StatementError));
  StoredTable read;
  for (int i = 0; i < fields.count(); ++i)
    if (i != keyField) read.columns.push_back(fields.fieldName(i).toStdString());
  while (q.next()) {
    StoredRow row;
    row.key = q.value(keyField).toLongLong();
    row.values.reserve(read.columns.size());
    for (int i = 0; i < fields.count(); ++i) {
      if (i == keyField) continue;
      const QVariant v = q.value(i);
      if (v.isNull())
        row.values.emplace_back();
      else
        row.values.emplace_back(v.toString().toStdString());
    }
    read.rows.push_back(std::move(row));
  }
  // The rows of a damaged file up to the first that cannot be read are what can be shown of it.
  if (q.lastError().isValid() && !(readOnly_ && !read.rows.empty())) return Failed(q.lastError());
  table = std::move(read);
  RecordStoreResult r;
  r.ok = true;
  r.rowCount = static_cast<int>(table.rows.size());
  return r;
}

std::optional<int> DesignDatabaseTable::Count() {
  if (!connection_) return std::nullopt;
  QSqlDatabase db = connection_->Db();
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table())) || !q.next()) return std::nullopt;
  return q.value(0).toInt();
}

namespace {

// Runs one prepared statement with its values bound in order. With `missing`, a statement that
// changed no row failed: the row it was to change is no longer there (`missing` says so).
RecordStoreResult RunBound(QSqlDatabase db, const QString& sql, const std::vector<QVariant>& values,
                           const std::function<RecordStoreResult(const QSqlError&)>& failed,
                           const QString& missing = {}) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) return failed(q.lastError());
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) return failed(q.lastError());
  if (!missing.isEmpty() && q.numRowsAffected() == 0)
    return failed(QSqlError(missing, QString(), QSqlError::StatementError));
  RecordStoreResult r;
  r.ok = true;
  return r;
}

// The text of a change that found no row of its key.
QString NoRowOf(const char* change, std::int64_t key) {
  return QStringLiteral("没有找到要%1的记录（记录键 %2），数据库没有改动。")
      .arg(QString::fromUtf8(change), QString::number(key));
}

}  // namespace

RecordStoreResult DesignDatabaseTable::Update(std::int64_t key, const std::vector<ColumnValue>& values) {
  if (!connection_) return Failed(QSqlError());
  if (readOnly_) return Damaged();
  if (values.empty()) return {true, 0, {}};
  QStringList sets;
  std::vector<QVariant> bound;
  for (const ColumnValue& v : values) {
    sets << Column(v.column) + QStringLiteral(" = ?");
    bound.push_back(BoundValue(v.cell));
  }
  bound.push_back(QVariant::fromValue<qlonglong>(key));
  return RunBound(connection_->Db(),
                  QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(Table(), sets.join(QStringLiteral(", ")), QuoteIdentifier(Key())),
                  bound, [this](const QSqlError& e) { return Failed(e); }, NoRowOf("修改", key));
}

RecordStoreResult DesignDatabaseTable::Insert(const std::vector<ColumnValue>& values) {
  if (!connection_) return Failed(QSqlError());
  if (readOnly_) return Damaged();
  if (values.empty())
    return RunBound(connection_->Db(), QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Table()), {},
                    [this](const QSqlError& e) { return Failed(e); });
  QStringList names, marks;
  std::vector<QVariant> bound;
  for (const ColumnValue& v : values) {
    names << Column(v.column);
    marks << QStringLiteral("?");
    bound.push_back(BoundValue(v.cell));
  }
  return RunBound(connection_->Db(),
                  QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Table(), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  bound, [this](const QSqlError& e) { return Failed(e); });
}

RecordStoreResult DesignDatabaseTable::Remove(std::int64_t key) {
  if (!connection_) return Failed(QSqlError());
  if (readOnly_) return Damaged();
  return RunBound(connection_->Db(), QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Table(), QuoteIdentifier(Key())),
                  {QVariant::fromValue<qlonglong>(key)}, [this](const QSqlError& e) { return Failed(e); },
                  NoRowOf("删除", key));
}

}  // namespace veltrano
