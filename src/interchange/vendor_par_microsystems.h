#pragma once
// The import of a PAR Microsystems punch file into Clock_In, with the check of every employee's
// punch sequence. The file is read one line at a time (an import file may hold at most 20 MB) and
// checked whole before anything is stored; the user confirms each
// header's date; the punches are stored in one transaction, skipping those stored by an earlier
// import, and the sequence check runs inside it, so a failing check keeps nothing. The week
// editor's current day is redrawn however the import ends.
#include <QString>

namespace corvane {

enum class par_import_result {
    imported,       // "File Import: Successful"
    missing_file,   // the file could not be read
    too_large,      // larger than an import file may be, refused unread
    refused,        // lines not in the format, listed to the user
    no_header,      // no header line at all
    cancelled,      // No at "Check Date"
    sequence_error, // the punch order check failed: "File Import: Unsuccessful"
    failed,         // a database error, reported
};

par_import_result import_par_time_and_attendance_file(const QString& path);

} // namespace corvane
