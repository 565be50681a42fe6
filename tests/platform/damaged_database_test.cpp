// A damaged design database: every request names the damage when it opens the file, before it
// reads the table's layout, and nothing is ever written into it (no row, no upgrade, no change
// of the data manager); the data manager may still read what can be read, read only.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QSqlQuery>
#include <string>

#include "damaged_file.h"
#include "platform/design_database.h"
#include "platform/design_database_table.h"
#include "temp_dir.h"

namespace veltrano {
namespace {

std::size_t Column(std::string_view name) { return static_cast<std::size_t>(RecordColumnIndex(name)); }

// A design's row with a calculation sheet of a few pages, as the record writer makes it.
DesignRecordRow Design(const std::string& model) {
  DesignRecordRow row;
  row[Column("电机型号")] = RecordCell::Of(model);
  row[Column("设计标准")] = RecordCell::Of(std::string(" 1"));
  row[Column("高温处理")] = RecordCell::Of(std::int64_t{1});
  std::string sheet;
  for (int i = 0; sheet.size() < 6500; ++i)
    sheet += model + " 定子齿磁密 Bt1 = " + std::to_string(11000 + i * 37) + "\r\n";
  row[Column("设计计算单")] = RecordCell::Of(sheet);
  return row;
}

const char* const kModels[] = {"YY-250", "YC-750", "YU-370"};

// Three designs stored; a test damages the file as it likes.
class DamagedDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    DesignDatabase store(path);
    for (const char* model : kModels) ASSERT_TRUE(store.Append(Design(model)).ok);
    sound = test::FileBytes(File());
    pageSize = test::SqlitePageSize(sound);
    ASSERT_GT(pageSize, 0u);
    ASSERT_GE(sound.size() / pageSize, 6u);  // the table and the sheets beyond page 5
  }

  std::string File() const { return path.toStdString(); }

  // The three designs as stored, with page `page` overwritten by random bytes.
  void Damage(std::size_t page) {
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(sound.data(), static_cast<qint64>(sound.size()));
    }
    ASSERT_TRUE(test::OverwritePage(File(), page, static_cast<std::uint32_t>(5800 + page)));
    damaged = test::FileBytes(File());
  }

  // The file named damaged, with what the designer can do; not a fault of the table's layout.
  void ExpectDamageNamed(const std::string& message) const {
    EXPECT_NE(message.find("设计数据库文件 " + File() + " 已损坏"), std::string::npos) << message;
    for (const char* what : {"不会再向它写入", "复制一份留底", "把完好的内容复制出来", "移到别处", "示例设计"})
      EXPECT_NE(message.find(what), std::string::npos) << what << "\n" << message;
    EXPECT_EQ(message.find("整数主键"), std::string::npos) << message;
  }

  // Nothing written: the bytes as damaged, and no journal or log left beside the file.
  void ExpectUntouched() const {
    EXPECT_TRUE(test::FileBytes(File()) == damaged);
    for (const char* beside : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(QFile::exists(path + beside)) << beside;
  }

  test::TempDir dir;
  QString path = DesignDatabasePath(QString::fromStdString(dir.path().string()));
  std::string sound, damaged;
  std::size_t pageSize = 0;
};

// Pages 2 to 5 hold the table's root, its rows and the sheets' overflow: each damaged in turn.
TEST_F(DamagedDatabase, EveryOpeningNamesTheDamageAndWritesNothing) {
  for (std::size_t page = 2; page <= 5; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    Damage(page);

    DesignDatabase store(path);
    const RecordStoreResult upgrade = store.UpgradeTable();
    EXPECT_FALSE(upgrade.ok);
    EXPECT_EQ(store.LastFault(), DatabaseFault::Damaged);
    ExpectDamageNamed(upgrade.message);

    const RecordStoreResult stored = store.Append(Design("YL-750"));
    EXPECT_FALSE(stored.ok);
    ExpectDamageNamed(stored.message);
    EXPECT_NE(stored.message.find("设计没有保存"), std::string::npos) << stored.message;

    // The data manager: what can be read, read only; or, when nothing can, the damage alone.
    DesignDatabaseTable table(path);
    StoredTable read;
    const RecordStoreResult opened = table.Open(read);
    ExpectDamageNamed(opened.message);
    EXPECT_EQ(table.ReadOnly(), opened.ok);
    if (opened.ok) {
      EXPECT_LE(read.rows.size(), 3u);
      const std::int64_t key = read.rows.empty() ? 1 : read.rows.front().key;
      const std::vector<ColumnValue> edit{{"电机型号", RecordCell::Of(std::string("改"))}};
      for (const RecordStoreResult& change : {table.Update(key, edit), table.Insert(edit), table.Remove(key)}) {
        EXPECT_FALSE(change.ok);
        ExpectDamageNamed(change.message);
      }
    }
    ExpectUntouched();
  }
}

// Garbage on the file's last page, where the third design's row is: the data manager says the
// file is damaged and shows the rows before it, read only, as they were stored.
TEST_F(DamagedDatabase, WhatCanBeReadIsShownReadOnly) {
  Damage(sound.size() / pageSize);
  DesignDatabaseTable table(path);
  StoredTable read;
  const RecordStoreResult opened = table.Open(read);
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_TRUE(table.ReadOnly());
  ExpectDamageNamed(opened.message);
  const std::size_t model = static_cast<std::size_t>(
      std::find(read.columns.begin(), read.columns.end(), "电机型号") - read.columns.begin());
  ASSERT_LT(model, read.columns.size());
  ASSERT_GE(read.rows.size(), 2u);
  for (std::size_t i = 0; i < read.rows.size(); ++i) EXPECT_EQ(read.rows[i].values[model], kModels[i]);
  EXPECT_TRUE(table.Read(read).ok);
  ExpectUntouched();
}

// The check costs a sound file nothing of what it did: it opens, stores and changes as before.
TEST_F(DamagedDatabase, ASoundFileOpensAndStoresAsBefore) {
  DesignDatabase store(path);
  EXPECT_TRUE(store.UpgradeTable().ok);
  EXPECT_EQ(store.LastFault(), DatabaseFault::None);
  DesignDatabaseTable table(path);
  StoredTable read;
  const RecordStoreResult opened = table.Open(read);
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_FALSE(table.ReadOnly());
  EXPECT_EQ(opened.message, "");
  EXPECT_EQ(read.rows.size(), 3u);
  const RecordStoreResult stored = store.Append(Design("YL-750"));
  EXPECT_TRUE(stored.ok) << stored.message;
  EXPECT_EQ(stored.rowCount, 4);
  EXPECT_TRUE(table.Update(read.rows.front().key, {{"电机型号", RecordCell::Of(std::string("改"))}}).ok);
  EXPECT_TRUE(table.Remove(read.rows.back().key).ok);
  EXPECT_EQ(table.Count(), 3);
  DesignDatabaseConnection check(path, 1000);
  ASSERT_TRUE(check.Open());
  QSqlDatabase db = check.Db();
  QSqlError error;
  EXPECT_TRUE(FileIsSound(db, &error)) << error.databaseText().toStdString();
}

}  // namespace
}  // namespace veltrano
