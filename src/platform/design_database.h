// The design database: the SQLite file mUser.db in the program's data folder, with the one table
// 用户数据 whose columns the design record lists (model/design_record.h).
//
// The program creates the file and the table when they are absent, and brings an older table up
// to every column of the record at start-up. Every request opens the file afresh and runs in one
// transaction; every value the user typed goes in as a bound value of a prepared statement. A
// request that fails changes nothing and says in words the designer understands what failed and
// what to do: the file cannot be opened, is read-only, lies in a folder that cannot be written
// (a write makes a journal file beside the database), is locked by another program, is damaged,
// the disk is full, or the table's own constraints refuse the row (an older table that wants
// every `编号` once, when the number the new row gets is taken).
//
// Every request checks the file first (SQLite's quick check), before it reads the table's
// layout or writes anything: a damaged file is named damaged and nothing is ever written into
// it, neither a row nor an upgrade of its table. The data manager may still read it, on a
// connection that cannot write (DesignDatabaseTable).
#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>
#include <functional>

#include "model/design_record.h"

namespace veltrano {

inline constexpr const char* kDesignDatabaseFile = "mUser.db";
// The hidden key of every row (SQLite's row id). The data manager's bound view finds the row it
// writes or deletes by it: two rows may hold the same values, and `编号` repeats after a delete.
inline constexpr const char* kRecordKeyColumn = "RecordKey";

// Why a request failed.
enum class DatabaseFault {
  None,
  CannotOpen,
  ReadOnly,
  FolderReadOnly,
  Locked,
  DiskFull,
  Damaged,
  Constraint,
  Other
};

DatabaseFault FaultOf(const QSqlError& error);
// What is wrong with the file at `path` and what to do about it, for a message box (no
// consequence: the caller adds what was not done).
QString FaultText(DatabaseFault fault, const QString& path, const QSqlError& error);
// The store's refusal of a row whose `编号` is taken in a table that wants every number once.
QString NumberTakenText(qlonglong number);

// The SQL type of a record column: text for every text, code and number column (a code keeps its
// leading blank), an integer for `编号`, a yes/no for the annealing flag.
QString SqlTypeOf(RecordColumnKind kind);
// A name as a quoted SQL identifier.
QString QuoteIdentifier(const QString& name);
// A cell as the value bound to a prepared statement (an empty cell: NULL).
QVariant BoundValue(const RecordCell& cell);
// Runs one SQL statement on `db`; false, with SQLite's error in `error`, when it failed.
bool ExecSql(QSqlDatabase& db, const QString& sql, QSqlError* error);

// Whether SQLite finds the file sound: its quick check of every page (the structure of every
// table and index, their cells, the overflow chains, the free pages; not what the texts say).
// False, with `error` naming the first fault as damage (FaultOf: Damaged), when it is not;
// false with SQLite's own error when the check could not run. Reads only.
bool FileIsSound(QSqlDatabase& db, QSqlError* error);

// How a connection opens its file: to read and write, or to read only (SQLite then never
// writes the file, neither a change nor the replay of a journal left by a broken write).
enum class DatabaseAccess { ReadWrite, ReadOnly };

// One open connection to a database file, closed and removed when this goes. Queries made on
// `Db()` must be gone before it.
class DesignDatabaseConnection {
 public:
  DesignDatabaseConnection(const QString& path, int busyTimeoutMs,
                           DatabaseAccess access = DatabaseAccess::ReadWrite);
  ~DesignDatabaseConnection();
  DesignDatabaseConnection(const DesignDatabaseConnection&) = delete;
  DesignDatabaseConnection& operator=(const DesignDatabaseConnection&) = delete;

  // False when the file cannot be opened (the error is then `Db().lastError()`).
  bool Open();
  QSqlDatabase Db() const;

 private:
  QString name_;
};

// Creates the table with every column when it is absent; otherwise adds the hidden key when the
// table lacks it (by rebuilding the table from its own stored definition, rows and their order,
// constraints, indexes and triggers kept, nothing else in the file touched; a table that cannot
// be rebuilt so is refused with the reason) and appends every column of the record that it
// lacks, in the record's order. Runs inside the caller's transaction.
// Returns the columns it added (the key not counted); `error` is set when a step failed.
QStringList EnsureRecordTable(QSqlDatabase& db, QSqlError* error);

// The columns of the table in the table's order; empty when it does not exist.
QStringList TableColumns(QSqlDatabase& db, const QString& table, QSqlError* error = nullptr);

class DesignDatabase : public DesignRecordStore {
 public:
  // How long a request waits for another program's lock before it gives up.
  static constexpr int kDefaultBusyTimeoutMs = 3000;

  explicit DesignDatabase(QString path, int busyTimeoutMs = kDefaultBusyTimeoutMs);

  const QString& Path() const { return path_; }
  int BusyTimeoutMs() const { return busyTimeoutMs_; }

  RecordStoreResult UpgradeTable() override;
  RecordStoreResult Append(const DesignRecordRow& row) override;

  // Why the last request failed (None after one that succeeded).
  DatabaseFault LastFault() const { return lastFault_; }

  // Test seams: run on every connection right after it opened, and inside the append's
  // transaction after the row went in, before the commit.
  std::function<void(QSqlDatabase&)> afterOpen;
  std::function<void()> beforeCommit;

 private:
  // One step inside the write transaction, given the number of rows before it; false (with the
  // error) rolls everything back.
  using WriteStep = std::function<bool(QSqlDatabase& db, qlonglong rowsBefore, QSqlError& error)>;
  // Opens the file, takes the write lock, brings the table up to every column, runs `step` and
  // commits. The result's row count is the count before the step.
  RecordStoreResult Write(const char* consequence, const WriteStep& step);

  QString path_;
  int busyTimeoutMs_;
  DatabaseFault lastFault_ = DatabaseFault::None;
};

// The design database file in `folder` (the program's data folder, where the block files are).
QString DesignDatabasePath(const QString& folder);
QString DesignDatabasePath(const std::filesystem::path& folder);

}  // namespace veltrano
