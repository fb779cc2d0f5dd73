#pragma once
// The payroll time-sheet file of the Attache payroll package (T5 lines) for a range of up to
// seven days, written from the roster week in memory, whose day 1 the caller has loaded as the
// first day of the range.
//
// Each line is one run of an employee's booked periods on one day within one pay band: the
// ordinary hours of the day first (band 1, the class's Max_Hrs_Day), then each overtime band of
// the class in Sequence_Nr order. A run breaks where the bookings have a gap or change location.
// Booked periods past the last band are not written; the user is told which employees and days
// had such hours.
#include <QDate>
#include <QString>
#include <array>

namespace corvane {

// The line being built: fields 1 to 13 (element 0 unused). See build_t5_line for the positions.
struct t5_record {
    std::array<QString, 14> field;
};

// 0 when roster day day_offset + 1 is marked as a public holiday in memory, else the weekday of
// week_start + day_offset counted from Sunday (1 Sunday .. 7 Saturday).
int get_pay_day_type_code(int day_offset, const QDate& week_start);
// "PH" for 0, "SUNDAY" for 1, "SATURDAY" for 7, "NORMAL" otherwise.
QString get_pay_day_type_name(int code);
// 22 comma-terminated positions: "T5", field 1, field 2, "Week Beginning <week start>", fields
// 3 to 10, nine empty positions and field 13. Nothing is quoted.
QString build_t5_line(const t5_record& record);

// Writes the file at path (replacing it): the lines separated by CR LF, no line break after the
// last, in the Windows code page; no lines leave the file empty. A field that would carry a comma
// or a line break refuses the whole export with a message naming the employee and field, and
// nothing is written (false). Database and file failures raise run_time_error.
bool create_attache_t5_file(const QDate& from_date, const QDate& to_date, const QString& path);

} // namespace corvane
