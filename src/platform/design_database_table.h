// The design database's table for the data manager: one connection kept open while the window
// lives, the whole table read in the order of the hidden key, and each save or delete one
// statement with bound values (SQLite runs it as one transaction).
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

 private:
  RecordStoreResult Failed(const QSqlError& error) const;

  QString path_;
  int busyTimeoutMs_;
  std::unique_ptr<DesignDatabaseConnection> connection_;  // open once Open succeeded
};

}  // namespace veltrano
