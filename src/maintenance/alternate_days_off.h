#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace corvane {

struct alternate_day_off_record;

// The edit window's alternate-day-off grid without the grid: the dates a key step works with, the
// steps themselves on one weekday's rule, and what a row and the help label show.

// The reference date of the next day off: the start_day weekday of the Monday-to-Sunday week that
// holds today.
QDate alternate_day_off_reference_date(const QDate& today, int start_day);
// Where a new or restarted rule of the weekday starts: the first date on or after today that falls
// on that weekday.
QDate default_alternate_day_off_start(const QDate& today, int weekday);

// Shift+Up (`up`) or Shift+Down on a column of the weekday's rule. Column 1 grows a rule by one
// week (a new rule starts at every second week from the default start, whatever the slot held
// before), shrinks it (restarting from the default start) or, below every second week, ends it;
// column 2 moves the start a week on or back (a weekday without a rule is left alone). The next
// day off follows every change. True when the slot changed.
bool step_alternate_day_off(alternate_day_off_record& slot, int weekday, int column, bool up,
                            const QDate& today, int start_day);

// Columns 1 to 3 of a weekday's row: the cycle, the start and the next day off ("dd/MM/yyyy"), or a
// full stop each when no rule is in force.
QStringList alternate_day_off_row_texts(const alternate_day_off_record& slot);
// The key help under the grid for the current column.
QString alternate_day_off_help_text(int column);

} // namespace corvane
