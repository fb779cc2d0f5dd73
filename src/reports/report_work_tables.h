#pragma once
// The week roster work tables: report_monday to report_sunday (one per roster day, named after
// get_day_name of the day number), report_total_hours and report_control_totals, and the
// one-row heading table report_roster_week_beginning. Every value is bound.
#include <QDate>
#include <QString>
#include <QVariant>

#include <array>

namespace corvane {

// "report_" + the weekday name of roster day d (1 to 7): report_monday holds roster day 1.
QString report_day_table(int roster_day);

// Empties a work table of the reports; a name that is not one of them raises run_time_error.
void clear_report_table(const QString& table);
void clear_report_total_hours();
void clear_report_control_totals();

// One row of a day table. Times are written "hh:nn", a missing one "-"; description keeps its first 10
// characters, trimmed; hours and wages that are missing are written as 0.
void insert_report_day_row(const QString& day_name, int employee_id, const QString& from_1,
                           const QString& to_1, const QString& from_2, const QString& to_2,
                           const QVariant& hours, const QVariant& wages, int day_nr,
                           const QString& description);
// The week's hours as text ("0" when missing).
void insert_report_total_hours(int employee_id, const QVariant& hours);
void insert_report_control_totals(const std::array<float, 7>& day_totals);

// The heading row: the date as "dd mmmm yyyy" (English month names), the editor's current
// location name, the date, and the weekday weeks start on (user preference start_day).
void set_report_roster_week_beginning(const QDate& date);

// A time as the day tables hold it, "hh:nn": the model's "hh.nn" with a colon; others unchanged.
QString report_time_text(const QString& time);

// "dd mmmm yyyy" and "dd mmm yyyy" with English month names.
QString english_date_text(const QDate& date, bool long_month);

} // namespace corvane
