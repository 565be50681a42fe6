// The design database's table as the data manager sees it: every stored row in the order of its
// key, read and written whole. The windows' side implements it over the SQLite file
// (platform/design_database_table.h); the core's record editor works with it and knows no SQL.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/design_record.h"

namespace veltrano {

// One stored row: its hidden key and its values, one per column of the table; a value is the
// text the database gives for it (a number as its shortest text: 1, 0.85, 1e+30), absent for an
// empty (NULL) cell.
struct StoredRow {
  std::int64_t key = 0;
  std::vector<std::optional<std::string>> values;
};

// The whole table: its columns as the table names them (the hidden key not among them) and its
// rows in the order of their keys.
struct StoredTable {
  std::vector<std::string> columns;
  std::vector<StoredRow> rows;
};

// One value to write into the column of that name.
struct ColumnValue {
  std::string column;
  RecordCell cell;
};

class RecordTable {
 public:
  virtual ~RecordTable() = default;
  // Opens the table, creating or upgrading it first, and reads it whole. On a failure `message`
  // says what is wrong (the caller says what did not happen). A table whose file is damaged
  // opens read only, with what can still be read of it: the result is then ok, ReadOnly() true
  // and `message` says what is wrong with the file.
  virtual RecordStoreResult Open(StoredTable& table) = 0;
  // True while the table is open read only: Update, Insert and Remove then change nothing and
  // say why.
  virtual bool ReadOnly() const { return false; }
  // Reads the open table again, whole.
  virtual RecordStoreResult Read(StoredTable& table) = 0;
  // The number of rows now; std::nullopt when it cannot be read.
  virtual std::optional<int> Count() = 0;
  // Each is one statement: the whole change is stored or nothing is.
  virtual RecordStoreResult Update(std::int64_t key, const std::vector<ColumnValue>& values) = 0;
  virtual RecordStoreResult Insert(const std::vector<ColumnValue>& values) = 0;
  virtual RecordStoreResult Remove(std::int64_t key) = 0;
};

}  // namespace veltrano
