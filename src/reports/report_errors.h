#pragma once
// Errors of the report engine. They travel as run_time_error, so a report command shows them in
// its "Error#: " box with a number and a description like any other failure.
#include "platform/run_time_error.h"

namespace corvane {

inline constexpr int err_report_file = 20501;       // no such definition in the reports folder
inline constexpr int err_report_definition = 20502; // the definition cannot be read
inline constexpr int err_report_formula = 20503;    // the selection formula is refused
inline constexpr int err_report_query = 20504;      // the query is refused or fails
inline constexpr int err_report_output = 20505;     // the PDF or printer cannot be written

[[noreturn]] void raise_report_error(int number, const QString& description);

// What became of a report that could not read the file another planner keeps: a report reads its
// own copy of the file and writes only there.
inline QString report_not_made_outcome() {
    return QStringLiteral("No report was made, and nothing in the file was changed.");
}

} // namespace corvane
