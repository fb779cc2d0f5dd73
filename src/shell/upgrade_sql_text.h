#pragma once
#include <QString>
#include <QStringList>

namespace corvane {

// SQL texts of the upgrade steps, read as SQLite reads them.

// Whether the text holds exactly one statement: after its first top-level ';' only blanks and
// comments may follow.
bool is_single_statement(const QString& sql);

// The statement's first word in capitals, after any blanks and comments ("VACUUM"); empty when
// it starts with something else.
QString first_keyword(const QString& sql);

// A table or column name as an SQLite identifier ("name", inner quotes doubled).
QString quoted_identifier(const QString& name);

// The parts of a CREATE TABLE statement: what stands before its column list, the column
// definitions and table constraints of that list, and what follows it.
struct create_table_parts {
    QString head;            // "CREATE TABLE name ("
    QStringList columns;     // each column definition as written
    QStringList constraints; // table constraints (PRIMARY KEY, UNIQUE, CHECK, FOREIGN KEY ...)
    QString tail;            // ")" and any table options
};
// Splits a CREATE TABLE statement; false when the text is not one.
bool split_create_table(const QString& sql, create_table_parts& parts);
// The column name a column definition starts with, without its quotes.
QString column_definition_name(const QString& definition);

} // namespace corvane
