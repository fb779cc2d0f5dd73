#pragma once
// What the payroll export window does below its widgets: the From and To dates taken from the
// calendar, the checks of its OK, the export of the range through the T5 writer or the MYOB rows
// (user preference export_to), and the return of the roster week to the week the editor shows,
// also when the export fails. The window is modeless, so OK saves the shown day before it loads
// another range.
#include <QDate>
#include <QString>
#include <optional>

namespace corvane {

// The window's dates; empty until chosen.
struct payroll_export_range {
    std::optional<QDate> from;
    std::optional<QDate> to;
};

// After the calendar closed: the From date takes the picked date, and so does the To date while
// it is still empty. A cancelled calendar (no date) changes nothing. True when the date was taken.
bool take_from_date(payroll_export_range& range, const std::optional<QDate>& picked);
bool take_to_date(payroll_export_range& range, const std::optional<QDate>& picked);
// A chosen date as the window's labels show it: "Monday, Dec 7 2026".
QString export_date_label(const QDate& date);

// The editor command's check: every employee has an Employee_Number. Otherwise the message and
// false. When it passes the shown day is saved (an unedited day is not written: it is read again as
// the file holds it and drawn).
bool can_create_attache_t5_file();

// OK: checks the dates, asks for the output file, saves the shown day, loads the range (all
// locations when use_actual_punch_times), runs the export and puts the editor's week back, read
// again, and draws the shown day. A failure is reported and the week put back all the same. True when the
// export ran to its end.
bool create_payroll_export(const payroll_export_range& range, bool use_actual_punch_times);

} // namespace corvane
