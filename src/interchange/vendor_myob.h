#pragma once
// Rows for the MYOB accounting package: one row per employee and day for the ordinary hours of a
// range of up to seven days, and a second one when the employee worked overtime that day, added
// to report_myop_exp for outside use (the table is never emptied by the export). Works from the
// roster week in memory, whose day 1 the caller has loaded as the first day of the range.
#include <QDate>
#include <QString>
#include <QStringList>

namespace corvane {

// Adds one row: the number of column 1 and the fourteen texts of columns 2 to 15.
void insert_report_myob_row(int nr, const QStringList& row);

// Replaces the file at path with an empty one (the rows go to the table, not the file), adds the
// rows in one transaction and then tells the user how many were added. Returns that count.
// Database and file failures raise run_time_error with nothing added.
int create_myob_export(const QDate& from_date, const QDate& to_date, const QString& path);

} // namespace corvane
