#pragma once
#include "maintenance/employee_lists.h"

#include <QDate>
#include <QList>
#include <QString>

namespace corvane {

// The employee windows' leave: the rows the leave tab and the leave window add, the check on a
// period's two days, and the leave diary's three lists.

// An empty allocation ("<New Leave Allocation>", no dates) for the employee, in one transaction.
void add_leave_allocation(int employee_id);
// A one-day "Day Off" on the date.
void add_day_off(int employee_id, const QDate& date);
// The leave window's empty item ("<New Leave Item>"). Refused with a message, adding nothing,
// when no employee has the id.
bool add_leave_item(int employee_id);
// The text the leave window shows before it adds an item.
QString leave_item_statement_text(int employee_id);

// Empty when a period may be stored with these days; else why not. Either day may be empty.
QString check_leave_period(const QDate& first_day, const QDate& last_day);

// The diary of the shown day D in the roster week from W: who is off the whole week (leave
// covering W to W + 6), whose leave includes D without covering the week, and who has a one-day
// leave on D. One item per matching leave row, by name; rows without dates match nothing.
struct leave_diary {
    QList<id_text> whole_week;
    QList<id_text> includes_day;
    QList<id_text> day_off;
};
leave_diary read_leave_diary(const QDate& week_start, const QDate& shown_day);
// The headings of the day's two lists.
QString leave_day_off_heading(const QDate& shown_day);
QString leave_includes_day_heading(const QDate& shown_day);

} // namespace corvane
