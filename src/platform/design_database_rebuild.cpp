#include "platform/design_database_rebuild.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "platform/design_database.h"

namespace veltrano {
namespace {

// --- reading a stored definition ---

struct Token {
  enum class Kind { Word, Quoted, Open, Close, Dot, Comma, Other, End };
  Kind kind = Kind::End;
  qsizetype begin = 0, end = 0;
};

// The tokens of an SQL text as SQLite reads them, blanks and comments skipped: words, quoted
// names and strings ('...', "...", `...`, [...]), parentheses and single characters.
class SqlTokens {
 public:
  explicit SqlTokens(const QString& text) : s_(text) {}

  // The next token; std::nullopt for a quote that does not end.
  std::optional<Token> Next() {
    SkipBlanksAndComments();
    Token t;
    t.begin = i_;
    if (i_ >= s_.size()) return t;
    const QChar c = s_[i_];
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
      const QChar close = c == u'[' ? QChar(u']') : c;
      for (++i_;; ++i_) {
        if (i_ >= s_.size()) return std::nullopt;
        if (s_[i_] != close) continue;
        // a doubled quote stands for itself inside the quotes; brackets have no escape
        if (close != u']' && i_ + 1 < s_.size() && s_[i_ + 1] == close) {
          ++i_;
          continue;
        }
        break;
      }
      t.kind = Token::Kind::Quoted;
      t.end = ++i_;
      return t;
    }
    if (IsWordChar(c)) {
      while (i_ < s_.size() && IsWordChar(s_[i_])) ++i_;
      t.kind = Token::Kind::Word;
      t.end = i_;
      return t;
    }
    ++i_;
    t.end = i_;
    t.kind = c == u'('   ? Token::Kind::Open
             : c == u')' ? Token::Kind::Close
             : c == u'.' ? Token::Kind::Dot
             : c == u',' ? Token::Kind::Comma
                         : Token::Kind::Other;
    return t;
  }

  bool IsWord(const Token& t, const char* word) const {
    return t.kind == Token::Kind::Word &&
           s_.mid(t.begin, t.end - t.begin).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }

 private:
  static bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80;
  }

  void SkipBlanksAndComments() {
    while (i_ < s_.size()) {
      if (s_[i_].isSpace()) {
        ++i_;
      } else if (s_.mid(i_, 2) == QLatin1String("--")) {
        while (i_ < s_.size() && s_[i_] != u'\n') ++i_;
      } else if (s_.mid(i_, 2) == QLatin1String("/*")) {
        const qsizetype end = s_.indexOf(QLatin1String("*/"), i_ + 2);
        i_ = end < 0 ? s_.size() : end + 2;
      } else {
        return;
      }
    }
  }

  const QString& s_;
  qsizetype i_ = 0;
};

// --- the refusals ---

QSqlError Refusal(const QString& why) {
  return QSqlError(why, QString(), QSqlError::StatementError);
}

bool Refuse(QSqlError* error, const QString& why) {
  if (error) *error = Refusal(why);
  return false;
}

// Whether the file holds an object (table, index, view or trigger) of this name, compared as
// SQLite compares names.
std::optional<bool> NameTaken(QSqlDatabase& db, const QString& name, QSqlError* error) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE "
                           "UNION ALL SELECT 1 FROM sqlite_temp_master WHERE name = ? COLLATE NOCASE"));
  q.addBindValue(name);
  q.addBindValue(name);
  if (!q.exec()) {
    if (error) *error = q.lastError();
    return std::nullopt;
  }
  return q.next();
}

// Turns the rename's legacy mode on for its lifetime: the new table takes the old one's name
// without SQLite checking every view and trigger in between (a view that reads the table would
// otherwise fail the rename while the table is gone), and without rewriting any of them.
class LegacyRename {
 public:
  explicit LegacyRename(QSqlDatabase& db) : db_(db) {
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("PRAGMA legacy_alter_table")) && q.next()) was_ = q.value(0).toInt() != 0;
  }
  bool Begin(QSqlError* error) { return ExecSql(db_, QStringLiteral("PRAGMA legacy_alter_table = ON"), error); }
  ~LegacyRename() {
    if (!was_) ExecSql(db_, QStringLiteral("PRAGMA legacy_alter_table = OFF"), nullptr);
  }
  LegacyRename(const LegacyRename&) = delete;
  LegacyRename& operator=(const LegacyRename&) = delete;

 private:
  QSqlDatabase& db_;
  bool was_ = false;
};

}  // namespace

std::optional<QString> DefinitionWithKeyFirst(const QString& createSql, const QString& name,
                                              const QString& keyDefinition) {
  SqlTokens tokens(createSql);
  auto next = [&tokens]() -> Token {
    const std::optional<Token> t = tokens.Next();
    return t ? *t : Token{Token::Kind::Other, 0, 0};  // an open quote: nothing matches it
  };
  auto isName = [](const Token& t) { return t.kind == Token::Kind::Word || t.kind == Token::Kind::Quoted; };

  // CREATE TABLE [IF NOT EXISTS] [schema.]name (
  if (!tokens.IsWord(next(), "CREATE") || !tokens.IsWord(next(), "TABLE")) return std::nullopt;
  Token t = next();
  if (tokens.IsWord(t, "IF")) {
    if (!tokens.IsWord(next(), "NOT") || !tokens.IsWord(next(), "EXISTS")) return std::nullopt;
    t = next();
  }
  if (!isName(t)) return std::nullopt;
  t = next();
  if (t.kind == Token::Kind::Dot) {
    if (!isName(next())) return std::nullopt;
    t = next();
  }
  if (t.kind != Token::Kind::Open) return std::nullopt;
  const qsizetype open = t.begin;

  // the column list, to the parenthesis that closes it
  qsizetype close = -1;
  for (int depth = 1; close < 0;) {
    t = next();
    switch (t.kind) {
      case Token::Kind::Open: ++depth; break;
      case Token::Kind::Close:
        if (--depth == 0) close = t.begin;
        break;
      case Token::Kind::End: return std::nullopt;
      case Token::Kind::Other:
        if (createSql[t.begin] == u';') return std::nullopt;
        break;
      default: break;
    }
  }
  // after it only the table's options (WITHOUT ROWID, STRICT)
  for (t = next(); t.kind != Token::Kind::End; t = next())
    if (t.kind != Token::Kind::Word && t.kind != Token::Kind::Comma) return std::nullopt;

  return QStringLiteral("CREATE TABLE %1 (%2, %3)%4")
      .arg(QuoteIdentifier(name), keyDefinition, createSql.mid(open + 1, close - open - 1),
           createSql.mid(close + 1));
}

bool AddKeyByRebuild(QSqlDatabase& db, const QString& table, const QString& key, QSqlError* error) {
  const QString quotedTable = QuoteIdentifier(table);

  // The table's own definition, as the file keeps it.
  QString storedName, definition;
  {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    if (!q.exec()) {
      if (error) *error = q.lastError();
      return false;
    }
    if (!q.next()) return Refuse(error, QStringLiteral("“%1”不是数据表。").arg(table));
    storedName = q.value(0).toString();
    definition = q.value(1).toString();
  }

  // Its columns: a key of its own leaves no room for ours, and the copy needs a name for the row
  // id that no column hides.
  QStringList columns;
  QStringList rowIdNames{QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")};
  {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedTable))) {
      if (error) *error = q.lastError();
      return false;
    }
    while (q.next()) {
      const QString name = q.value(1).toString();
      if (q.value(5).toInt() > 0)
        return Refuse(error, QStringLiteral("数据表“%1”已有自己的主键（%2），无法再加上记录键 %3。")
                                 .arg(table, name, key));
      columns << QuoteIdentifier(name);
      rowIdNames.removeIf([&](const QString& r) { return r.compare(name, Qt::CaseInsensitive) == 0; });
    }
  }
  if (rowIdNames.isEmpty())
    return Refuse(error, QStringLiteral("数据表“%1”的列名占用了行号的全部名称（rowid、_rowid_、oid），"
                                        "无法加上记录键 %2。")
                             .arg(table, key));

  // A scratch name that nothing in the file has (the write lock keeps it so).
  QString scratch;
  for (int n = 1; scratch.isEmpty(); ++n) {
    const QString candidate = table + QStringLiteral("_rebuild") + (n > 1 ? QString::number(n) : QString());
    const std::optional<bool> taken = NameTaken(db, candidate, error);
    if (!taken) return false;
    if (!*taken) scratch = candidate;
  }

  const std::optional<QString> rebuilt =
      DefinitionWithKeyFirst(definition, scratch, QuoteIdentifier(key) + QStringLiteral(" INTEGER PRIMARY KEY"));
  if (!rebuilt)
    return Refuse(error, QStringLiteral("数据表“%1”的定义无法可靠地读懂，程序没有改动它。").arg(table));

  // The indexes and triggers that go with the table, to be made again after it.
  QStringList companions;
  {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type IN ('index', 'trigger') "
                             "AND sql IS NOT NULL ORDER BY rowid"));
    q.addBindValue(storedName);
    if (!q.exec()) {
      if (error) *error = q.lastError();
      return false;
    }
    while (q.next()) companions << q.value(0).toString();
  }

  const QString list = columns.join(QStringLiteral(", "));
  if (!ExecSql(db, *rebuilt, error) ||
      !ExecSql(db,
            QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, %3 FROM %5 ORDER BY %4")
                .arg(QuoteIdentifier(scratch), QuoteIdentifier(key), list, rowIdNames.front(), quotedTable),
            error))
    return false;
  {
    LegacyRename legacy(db);
    if (!legacy.Begin(error) || !ExecSql(db, QStringLiteral("DROP TABLE %1").arg(quotedTable), error) ||
        !ExecSql(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QuoteIdentifier(scratch), QuoteIdentifier(storedName)),
              error))
      return false;
  }
  for (const QString& sql : companions)
    if (!ExecSql(db, sql, error)) return false;
  return true;
}

bool KeyIsTheRowId(QSqlDatabase& db, const QString& table, const QString& key, QSqlError* error) {
  const QString quotedTable = QuoteIdentifier(table);
  QString type;
  int keyPart = 0, keyParts = 0;
  {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedTable))) {
      if (error) *error = q.lastError();
      return false;
    }
    while (q.next()) {
      const int part = q.value(5).toInt();  // its place in the primary key, 0 when none
      if (part > 0) ++keyParts;
      if (q.value(1).toString().compare(key, Qt::CaseInsensitive) == 0) {
        keyPart = part;
        type = q.value(2).toString();
      }
    }
  }
  // A single-column INTEGER PRIMARY KEY of a table with row ids is its row id; every row then
  // holds its own row id there (a table without row ids fails the reading of the row id).
  bool rowId = keyPart == 1 && keyParts == 1 && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
  if (rowId) {
    QSqlQuery q(db);
    rowId = q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT rowid").arg(quotedTable, QuoteIdentifier(key))) &&
            q.next() && q.value(0).toLongLong() == 0;
  }
  if (rowId) return true;
  return Refuse(error, QStringLiteral("数据表“%1”已有一列 %2，但它不是数据表的整数主键，程序无法用它找到记录；"
                                      "数据库没有改动。")
                           .arg(table, key));
}

}  // namespace veltrano
