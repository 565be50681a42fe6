// The design database's table held in memory, for the tests of the data manager and of a design
// stored and reloaded: the record editor reads and writes it as the window's SQLite table, and
// the store behind "存到数据库(&U)" appends to it as the design database does.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/design_record.h"
#include "model/record_table.h"

namespace veltrano::test {

// The table in memory: every column of the record, rows in key order, keys never reused. While
// a refusal is set, every write fails with it as the message. While `damage` is set, the table
// opens read only with it as what Open says (its writes still work, and are counted, so that a
// test sees any that the editor tries).
class MemoryTable : public RecordTable {
 public:
  MemoryTable() {
    for (const RecordColumn& c : kRecordColumns) table.columns.emplace_back(c.name);
  }

  RecordStoreResult Open(StoredTable& out) override {
    RecordStoreResult r = Read(out);
    r.message = damage;
    return r;
  }
  bool ReadOnly() const override { return !damage.empty(); }
  RecordStoreResult Read(StoredTable& out) override {
    out = table;
    return {true, static_cast<int>(table.rows.size()), {}};
  }
  std::optional<int> Count() override { return static_cast<int>(table.rows.size()); }
  RecordStoreResult Update(std::int64_t key, const std::vector<ColumnValue>& values) override {
    if (Refused()) return {false, 0, refusal};
    writes.push_back(values);
    for (StoredRow& row : table.rows)
      if (row.key == key) Write(row, values);
    return {true, 0, {}};
  }
  RecordStoreResult Insert(const std::vector<ColumnValue>& values) override {
    if (Refused()) return {false, 0, refusal};
    writes.push_back(values);
    table.rows.push_back(NewRow());
    Write(table.rows.back(), values);
    return {true, 0, {}};
  }
  RecordStoreResult Remove(std::int64_t key) override {
    if (Refused()) return {false, 0, refusal};
    writes.push_back({});
    std::erase_if(table.rows, [key](const StoredRow& r) { return r.key == key; });
    return {true, 0, {}};
  }

  // A row stored by someone else, with the given columns.
  void Store(const std::map<std::string, std::string>& texts) {
    table.rows.push_back(NewRow());
    for (const auto& [column, text] : texts) Cell(table.rows.back(), column) = text;
  }
  // A column of every row, "<null>" for an empty cell.
  std::vector<std::string> Column(const std::string& column) {
    std::vector<std::string> values;
    for (StoredRow& row : table.rows) values.push_back(Cell(row, column).value_or("<null>"));
    return values;
  }

  StoredTable table;
  std::string refusal;
  std::string damage;
  std::vector<std::vector<ColumnValue>> writes;  // every update and insert; a remove writes none

 private:
  StoredRow NewRow() {
    StoredRow row;
    row.key = ++lastKey_;
    row.values.resize(table.columns.size());
    return row;
  }
  std::optional<std::string>& Cell(StoredRow& row, const std::string& column) {
    const auto it = std::find(table.columns.begin(), table.columns.end(), column);
    if (it == table.columns.end()) throw std::logic_error("no column " + column);
    return row.values[static_cast<std::size_t>(it - table.columns.begin())];
  }
  void Write(StoredRow& row, const std::vector<ColumnValue>& values) {
    for (const ColumnValue& v : values)
      Cell(row, v.column) = v.cell.type == RecordCell::Type::Integer ? std::to_string(v.cell.integer) : v.cell.text;
  }
  bool Refused() const { return !refusal.empty(); }
  std::int64_t lastKey_ = 0;
};

// The store of "存到数据库(&U)" over a table in memory: a stored row is one more row of `table`,
// its `编号` the number of rows before it plus 1, as the design database numbers it.
class MemoryRecordStore : public DesignRecordStore {
 public:
  explicit MemoryRecordStore(MemoryTable& t) : table(t) {}
  RecordStoreResult UpgradeTable() override { return {true, 0, {}}; }
  RecordStoreResult Append(const DesignRecordRow& row) override {
    std::vector<ColumnValue> values;
    for (std::size_t i = 0; i < row.size(); ++i) {
      RecordCell cell = row[i];
      if (std::string(kRecordColumns[i].name) == "编号") {
        cell.type = RecordCell::Type::Integer;
        cell.integer = static_cast<int>(table.table.rows.size()) + 1;
      }
      values.push_back({std::string(kRecordColumns[i].name), cell});
    }
    const RecordStoreResult r = table.Insert(values);
    return {r.ok, static_cast<int>(table.table.rows.size()), r.message};
  }
  MemoryTable& table;
};

}  // namespace veltrano::test
