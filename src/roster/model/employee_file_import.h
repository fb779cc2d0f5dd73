#pragma once
// Employees from comma-separated text files (Windows-1252 or UTF-8 text, any line end, no
// quoting; a missing field reads as empty). Every line is checked, and every message shown,
// before anything is written; what the file adds is then written in one short transaction.
//
// Employee details file, every line a data line: name, number, department code, class name,
// job description, skill level, and four personal-information texts (General 1 to 4). A file
// written by the details export (five fields) can be read back: its employees get skill level 1.
//
// Employee preferences file: a heading line, then per employee: fields 1, 2 and 4 unused, field 3
// the employee number, fields 5 to 18 the start and end times of roster days 1 to 7 (hh.mm). A
// day whose start and end are both empty or 00.00 is a definite day off with the whole roster day
// as its range.
#include <QString>

namespace corvane {

// Adds one employee per line, with seven whole-day weekly availability ranges; blank lines are
// skipped. A line whose name an employee already has is skipped after "Employee Name -'<name>'
// already exists in the database.". An empty name, a department, class, job description or pay
// rate that cannot be found, a skill level that is not a whole number, or a text field (1 to 10)
// holding a character no name may hold (a control character such as NUL, tab or escape, or an
// invisible one: name_characters.h) stops the import with its message; the employees of the lines before it
// are imported. A database failure takes back the whole file ("... Nothing was imported."). Closing message
// (import_closing_text): "File Import: Successful" only when no line was skipped; none after a stop.
void import_employee_details(const QString& path);

// Rewrites the weekly availability of each listed employee (every range of the employee and
// weekday takes the file's times) and sets definite days off (never clears one). A line without
// an employee number is skipped silently, one with an unknown number, a time that is no time of
// day, a start that begins no period of the day (24.00) or an end whose period comes before the
// start's (09.00 to 08.45, or 12.00 to 12.00) after its message. The whole-day form (both times
// empty or 00.00) and 00.00 as a start (midnight) are read as before. Closing message as
// above.
void import_employee_preferences(const QString& path);

} // namespace corvane
