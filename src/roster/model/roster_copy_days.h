#pragma once
// Copying a day or a week of the roster from other dates, and deleting the bookings of the shown
// day or week at one location, as the week editor's Edit menu does them. Each procedure is one
// transaction: when a statement fails nothing of it stays and the run-time error goes to the
// caller. None of them touches the roster week in memory; the caller resets and reloads it.
#include <QDate>

namespace corvane {

// What the extended copies copy: -1 set, 0 clear. Only the copy options dialog's OK writes it;
// the week editor keeps it between uses. Control data is kept as asked but never copied.
struct copy_roster_options_record {
    int copy_control_data = 0;
    int copy_workforce_requirements = 0;
    int copy_required_shifts = 0;
    int copy_roster_bookings = 0;
};

// The source date onto the target date, in this order: the requirement rows of every location
// (copy_workforce_requirements), the required shifts of the editor's current location, class and
// job description (copy_required_shifts), the planned bookings (copy_roster_bookings; the
// target's attendance stays).
void copy_roster_day_with_options(const QDate& source, const QDate& target,
                                  const copy_roster_options_record& options);
// Seven days from source_start onto seven days from target_start, each as above.
void copy_roster_week_with_options(const QDate& source_start, const QDate& target_start,
                                   const copy_roster_options_record& options);
// Seven days of planned bookings and requirement rows from source_start onto target_start.
void copy_roster_week(const QDate& source_start, const QDate& target_start);

// The bookings of both kinds on the seven days from week_start at the location (of the job
// description unless 0); those of employees who retain their bookings stay.
void delete_week_bookings_at_location(int location_id, const QDate& week_start, int job_description_id);

} // namespace corvane
