#pragma once
// Reading the comma-separated text files that users make by hand or get from other programs
// (employee details and preferences, workforce requirements, required shifts).
//
// The files are single-byte text in the Windows code page (Windows-1252), or UTF-8 (with or
// without a byte-order mark) as spreadsheets also save them: bytes that are valid UTF-8 are read
// as UTF-8, any others as Windows-1252. Any line end is
// accepted (CR LF, LF or CR); a file that ends with a line end has no empty last line.
// Fields are separated by commas with no quoting: a comma always ends a field, and a missing
// field reads as an empty text.
#include <QDate>
#include <QString>
#include <QStringList>

namespace corvane {

class run_time_error;

// The file's lines, decoded; `error` explains why the file could not be read (it is not there,
// it is a folder, it is too large, it cannot be opened) and is empty when it was.
struct import_text_file {
    QString path;
    QStringList lines;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Import files are a few hundred kilobytes; a larger file than this is refused unread.
inline constexpr qint64 import_file_size_limit = 20 * 1024 * 1024;
// Why such a file is refused: "the file is too large to import: an import file may hold at most 20 MB."
QString import_file_too_large_text();

import_text_file read_import_text_file(const QString& path);
// The same, for an import that stops on a file it cannot use: when the file cannot be read it has
// shown "Error: <procedure>: <path>: <why>" (critical) already.
import_text_file read_import_text_file_or_report(const QString& path, const QString& procedure);

// The fields of a line. Unlike a reader that keeps the comma of a line ending in one with the
// last field, a final comma here only ends that field (a spreadsheet's "a,b," is a, b and an
// empty field).
QStringList split_import_fields(const QString& line);
// Field n (1-based) of the fields, or an empty text when the line has fewer.
QString import_field(const QStringList& fields, int n);

// A number as a user writes it: optional sign, digits, an optional full stop and decimals, blanks
// around allowed. No exponents, no thousands separators, nothing else.
bool parse_import_number(const QString& text, double& value);
// The same for a whole number (no full stop).
bool parse_import_whole_number(const QString& text, int& value);

// A time of day as the files write it: hhmm, hh:mm or hh.mm (a one-digit hour allowed), blanks
// around allowed. 24:00 (the end of the day) is the only time past 23:59. hours and minutes are
// set only when the text is a time.
bool parse_import_time(const QString& text, int& hours, int& minutes);

// A date in the forms spreadsheets and people write: 2026-12-07, 2026/12/07, 7/12/2026,
// 07-12-2026, 7.12.2026 (day first), 7 Dec 2026, 07-Dec-2026, 7 December 2026, Dec 7 2026,
// each optionally followed by a time of day (which is ignored). Invalid QDate when it is none.
QDate parse_import_date(const QString& text);

// The closing messages of an import: everything went in, or not (each problem has had its own
// message before).
inline const QString import_success_text = QStringLiteral("File Import: Successful");
inline const QString import_no_match_text =
    QStringLiteral("The selected file does not match the required file format for Parameter data import.");

// The closing message of an import that took `imported` lines and left out `skipped` after their
// own messages: "File Import: Successful" only when nothing was left out; the "does not match"
// message when nothing was taken; else how many lines were and were not imported.
QString import_closing_text(int imported, int skipped);

// "Error: <procedure>: <path>, line <n>: <what>": the message of a bad line.
QString import_line_error(const QString& procedure, const QString& path, int line_number,
                          const QString& what);
// "Error: <procedure>: <path>: <what>": the message of a file that cannot be used at all.
QString import_file_error(const QString& procedure, const QString& path, const QString& what);
// Tells why an import's writes failed, taken back whole (`not_imported`: "Nothing was imported."):
// database_busy_text(not_imported) when the file stayed busy, otherwise the import_file_error box
// with the engine's description and `not_imported`.
void report_import_failure(const run_time_error& error, const QString& procedure, const QString& path,
                           const QString& not_imported);

} // namespace corvane
