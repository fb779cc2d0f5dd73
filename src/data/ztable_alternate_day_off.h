#pragma once
#include "data/alternate_day_off_record.h"

#include <QDate>

namespace corvane {

struct employee_record;

// alternate_day_off: one rule per employee and weekday (employee_id, day_nr, every_nth_week,
// start_date, next_date). Each occurrence of a rule becomes a generated one-day Leave row.

// Adds the rule row and the generated leave row of its next_date, in one transaction.
void insert_alternate_day_off(const alternate_day_off_record& rule);

// The employee's rule for the weekday; its generated leave rows stay.
void delete_alternate_day_off(const employee_record& employee, int weekday);

bool exists_alternate_day_off(const employee_record& employee, int weekday);

// Fills the rule from the row of the employee and weekday and sets enabled to -1; without a row
// the record is left as it was.
void get_alternate_day_off_details_by_employee_day(int employee_id, int weekday,
                                                   alternate_day_off_record& rule);

// The first date on or after the reference date that lies a whole number of cycles
// (7 x every_nth_week days) from start_date, backward as well as forward. With read_rule the rule
// of the employee and weekday is read from the table (without a row there is none) and `rule` is
// not used; otherwise the result is worked out from `rule`. A rule without a start date or with a
// cycle below one week has no next day off: the result is an invalid date.
QDate calculate_next_alternate_day_off_date(int employee_id, int weekday, const QDate& reference_date,
                                            const alternate_day_off_record& rule, bool read_rule);

// Rebuilds the generated leave rows around the shown week (week_start to week_end): removes those
// dated in the shown week before the end of the current week (the start_day week holding today),
// then, for every rule whose employee exists, adds the next day off counted from today when it
// falls in the current week (and stores it as the rule's next_date), or else the day off of the
// shown week when the rule has one there. A generated row already present for the employee and
// date is not added again. One transaction.
void generate_alternate_day_off_leave_for_week(const QDate& week_start, const QDate& week_end);

} // namespace corvane
