#include "roster/model/run_booking.h"

#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_booking_record.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <QLocale>

namespace corvane {

namespace {

// Minutes of one period as roster_period_count says (30 for 48, 15 for 96).
int period_minutes() {
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    return count > 0 ? round_half_even(1440.0 / count) : 15;
}

} // namespace

QString booking_date_text(int day) {
    return QLocale::c().toString(roster_day_date(day), QStringLiteral("dd MMM yyyy"));
}

run_bookings::run_bookings(int day)
    : day_(day), date_text_(booking_date_text(day)), minutes_per_period_(period_minutes()),
      day_start_(make_datetime(roster_day_date(day))
                     .addSecs(static_cast<qint64>(get_roster_start_time_as_actual_period() - 1) *
                              minutes_per_period_ * 60)) {}

void run_bookings::fill(roster_booking_record& b, int position, int first, int last) const {
    const roster_day_record& d = current_week().data.days[day_];
    const roster_cell& cell = d.cells(first, position);
    // The hours read back from the file add this count to the run's own: each break cell is
    // counted once, by the run it follows, and only where work follows it.
    const int breaks = get_breaks_before_next_booking(day_, position, last);

    b.employee_id = d.employees[position].employee_Id;
    b.date = date_text_;
    b.location_id = cell.location_id;
    b.job_description_id = cell.job_description_id;
    b.start_period = first;
    b.end_period = last;
    b.break_period_count = breaks;
    b.start_time = get_cell_start_time_text(day_, first, position);
    b.finish_time = get_cell_finish_time_text(day_, last, position);
    b.start_datetime = day_start_.addSecs(static_cast<qint64>(first - 1) * minutes_per_period_ * 60);
    b.finish_datetime = day_start_.addSecs(static_cast<qint64>(last) * minutes_per_period_ * 60);
}

} // namespace corvane
