// The design database's table for the data manager: one connection kept open while the window
// lives, the whole table read in the order of the hidden key, and each save or delete one
// statement with bound values (SQLite runs it as one transaction).
//
// A damaged file (the check of the table upgrade finds it so) is opened on a connection that
// cannot write, and what can be read of it is shown: the rows up to the first that cannot be
// read. Every change is then refused with the damage named.
#pragma once
#include <QString>
#include <memory>

#include "model/record_table.h"
#include "platform/design_database.h"

namespace veltrano {

class DesignDatabaseTable : public RecordTable {
 public:
  // `busyTimeoutMs`: how long a save waits for another program's lock.
  explicit DesignDatabaseTable(QString path, int busyTimeoutMs = DesignDatabase::kDefaultBusyTimeoutMs);
  ~DesignDatabaseTable() override;

  RecordStoreResult Open(StoredTable& table) override;
  RecordStoreResult Read(StoredTable& table) override;
  std::optional<int> Count() override;
  RecordStoreResult Update(std::int64_t key, const std::vector<ColumnValue>& values) override;
  RecordStoreResult Insert(const std::vector<ColumnValue>& values) override;
  RecordStoreResult Remove(std::int64_t key) override;
  bool ReadOnly() const override { return readOnly_; }

 private:
  RecordStoreResult Failed(const QSqlError& error) const;
  // What is said of the damaged file, when it is opened and when a change is refused.
  RecordStoreResult Damaged() const;
  // The damaged file on a connection that cannot write.
  RecordStoreResult OpenDamaged(StoredTable& table);

  QString path_;
  int busyTimeoutMs_;
  std::unique_ptr<DesignDatabaseConnection> connection_;  // open once Open succeeded
  bool readOnly_ = false;  // the file is damaged: nothing is written into it
};

}  // namespace veltrano
