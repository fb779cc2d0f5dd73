#pragma once
// Imports of what the business needs from comma-separated text files: workforce requirements
// straight into Parameter rows, the same file through the weighting rules into control figures
// and requirements, and a required-shift file into the shown day's required shifts.
//
// Workforce-requirement file: when the user preference Ignore_First_Line_of_Parameter_File is 2
// the first line is a heading. A data line is: date, location code, value count (24, 48 or 96:
// hourly, half-hourly or quarter-hourly values), then the values in period order from the start
// of the roster day.
//
// Required-shift file: the same heading rule; a data line is: staff required, start time, end
// time, times as hhmm, hh:mm or hh.mm.
//
// Every problem with a file gets a message that names the file, the line and what is wrong.
// Each imported line is written whole or not at all.
#include <QDate>
#include <QString>
#include <optional>

namespace corvane {

// One requirement row per data line (class 0, job description 0), each date confirmed by the
// user; closing message; then reloads the shown day's requirements and redraws the day.
void import_parameter_file(const QString& path);

// Spreads the values of `rest` (the line after its third field) over the 96 periods as `count`
// (24, 48 or 96) says and inserts one Parameter row of class 0 and job description 0 for the date
// and location. Fewer values than the count leave the missing periods at 0 (the import has said
// so once for the line, before its transaction: "There are less Parameters in the file then
// indicated in the 'Parameter Count' column :<count> (<n> missing; ...)"). The values must be
// numbers (whole numbers; fractions round half to even).
void save_parameter_line(const QDate& date, int location_id, const QString& rest, int count);

// Control figures and requirements per data line through the weighting rules, each date
// confirmed; closing message; then reloads and redraws the shown day. With
// use_current_job_description (the week editor passes true) only the editor's job description
// is imported.
void import_parameters_using_weighting_rules(const QString& path, int use_current_job_description);

// Turns one line into the location's control row of the date and one requirement row per
// (job description, class) pair of the location (only the given job description when there is
// one). The values must be numbers of staff (0 to 32767), as in the plain import. A problem with
// the line, or a weighted figure too large for a whole number ("Overflow"), raises run_time_error
// with a description of it; nothing is shown to the user here.
void apply_weighting_rules(const QDate& date, int location_id, const QString& rest, int count,
                           std::optional<int> job_description_id = std::nullopt);

// Replaces the required shifts of the shown day's date, location, class and job description by
// the file's shifts, numbered 1, 2, ... in file order; message. The shown day in memory is not
// touched: the editor reloads it afterwards.
void import_required_shifts_file(const QString& path);

} // namespace corvane
