#pragma once
#include <QString>
#include <QStringList>

namespace corvane::db {

// Splits a script into statements at semicolons outside quotes and comments; drops comments.
QStringList split_sql_script(const QString& script);

// Runs the statements of script files, in order, in one transaction on an open connection.
// Raises a run_time_error naming the file and the statement that failed; nothing is kept then.
void run_sql_scripts(const QStringList& files, const QString& connection);

// Builds a new database file from scripts (the file must not exist yet). The scripts may read the
// day of building (clock_today()) as build_clock.today, 'yyyy-MM-dd'.
void build_database(const QString& path, const QStringList& script_files);

} // namespace corvane::db
