// Giving a table made elsewhere the hidden key column, by rebuilding it in place.
//
// SQLite cannot add a primary key to a table, so the table is made again: its stored definition
// with the key put first, under a scratch name that no object of the file has; the rows copied
// with their row ids as keys (so they keep their order); the old table dropped and the new one
// given its name; its indexes and triggers made again from their stored definitions. Every
// column, type and constraint comes from the stored definition text itself, so nothing of the
// table's definition is lost or pasted into SQL; other tables, their indexes, views and
// triggers are not touched. Runs inside the caller's transaction: a step that fails leaves the
// rest to the caller's rollback, so the file is then unchanged.
#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

namespace veltrano {

// The stored definition `createSql` of a table (as the file keeps it) made into the definition
// of a table named `name` whose first column is `keyDefinition`. std::nullopt when the text is
// not a plain CREATE TABLE with a column list, or has anything this reading does not
// understand: the caller then refuses rather than guess.
std::optional<QString> DefinitionWithKeyFirst(const QString& createSql, const QString& name,
                                              const QString& keyDefinition);

// Rebuilds `table` with `key` as its first column, an INTEGER PRIMARY KEY holding each row's row
// id. Refuses (false, `error` saying why in a sentence for the designer) a table whose
// definition cannot be read safely, that has a primary key of its own, or whose row id every
// name for it hides; `error` holds SQLite's error when a step failed.
bool AddKeyByRebuild(QSqlDatabase& db, const QString& table, const QString& key, QSqlError* error);

// A table that already has a column named `key`: true when that column is the table's INTEGER
// PRIMARY KEY, each row's row id under that name, by which a row is found again. Else false,
// `error` saying why (a plain column of that name, a key of another type or of several
// columns, a table without row ids), or holding SQLite's error when the reading failed.
bool KeyIsTheRowId(QSqlDatabase& db, const QString& table, const QString& key, QSqlError* error);

}  // namespace veltrano
