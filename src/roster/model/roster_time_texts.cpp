/*
 * Turns the current week's in-memory booking cells into clock-time texts for one employee's day:
 * the first start, the last finish, and the start or end of a numbered shift. It also steps
 * "hh.nn" texts by a quarter hour, grows the allocation grid by one row and labels the 24 hour
 * columns. The shift texts share find_shifts, which cuts a position's periods into runs at one
 * location. Every period becomes text through the wrapped roster-period conversion of
 * roster_time.h.
 */
#include "roster/model/roster_time_texts.h"

#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

// The roster periods, both inclusive, of one run of cells booked at one location.
struct shift_span {
    int first_period;
    int last_period;
};

// The shifts of a position on a day, in order. With a location, cells at any other location count
// as free.
std::vector<shift_span> find_shifts(int day, int position, int location_id) {
    const roster_day_record& d = current_week().data.days[day];
    std::vector<shift_span> shifts;
    int running_location = 0;
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        int cell_location = d.cells(p, position).location_id;
        // Negative location ids count as free, like unbooked cells. A change between two positive
        // locations closes one shift and opens the next: locations 0,5,5,3,0 give shifts 2–3 and
        // 4–4.
        if (cell_location < 0 || (location_id != 0 && cell_location != location_id))
            cell_location = 0;
        if (cell_location != running_location) {
            if (cell_location > 0)
                shifts.push_back({p, p});
            running_location = cell_location;
        } else if (cell_location > 0) {
            shifts.back().last_period = p;
        }
    }
    return shifts;
}

// Positions count from 1. A position outside 1..employee_count makes every caller return the empty
// text.
bool is_on_day(int day, int position) {
    return position >= 1 && position <= current_week().data.days[day].employee_count;
}

bool is_digits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Hours come from the first two characters, padded when the second is the separator ("9.30" reads
// hour 9), and minutes from the last two. Only 00, 15, 30 and 45 step; other minutes stay as they
// are, though the hour is still rewritten with two digits and the separator. "23.45" up gives
// "00.00" and "09.00" down gives "08.45". Hours that are not digits return the text unchanged.
QString step_quarter_hour(const QString& time_text, const QString& separator, bool up) {
    QString hours = time_text.left(2);
    QString minutes = time_text.right(2);
    if (hours.size() == 2 && QStringView(hours).mid(1, 1) == separator)
        hours = QStringLiteral("0") + hours.left(1);
    if (!is_digits(hours))
        return time_text;
    int hour = hours.toInt();

    static const QStringList quarters{QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"),
                                      QStringLiteral("45")};
    const int quarter = static_cast<int>(quarters.indexOf(minutes));
    if (quarter >= 0) {
        if (up) {
            if (quarter == 3)
                ++hour;
            minutes = quarters[(quarter + 1) % 4];
        } else {
            if (quarter == 0)
                --hour;
            minutes = quarters[(quarter + 3) % 4];
        }
    }
    if (hour == 24)
        hour = 0;
    if (hour == -1)
        hour = 23;
    return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) + separator + minutes;
}

} // namespace

// The first period booked at location_id, or at any location when it is 0, given in the start
// form.
QString get_start_time_text_on_day_employee(int employee_id, int day, int location_id) {
    const int position = get_employee_position(employee_id, day);
    if (!is_on_day(day, position))
        return QString();
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        const int cell_location = d.cells(p, position).location_id;
        if (location_id == 0 ? cell_location > 0 : cell_location == location_id)
            return convert_roster_period_to_24_hour_time(p, period_start_form);
    }
    return QString();
}

// Unlike the start, this takes the last period booked at any location, given in the end form.
QString get_finish_time_text_on_day_employee(int employee_id, int day) {
    const int position = get_employee_position(employee_id, day);
    if (!is_on_day(day, position))
        return QString();
    const roster_day_record& d = current_week().data.days[day];
    for (int p = current_week().periods.per_day; p >= 1; --p) {
        if (d.cells(p, position).location_id > 0)
            return convert_roster_period_to_24_hour_time(p, period_end_form);
    }
    return QString();
}

// The shift_nr-th run (counted from 1) at any location, given by its first period's start time. A
// number past the last shift gives the empty text.
QString get_shift_times_text_on_day_employee(int employee_id, int day, int shift_nr) {
    const int position = find_employee_position(employee_id, day);
    if (!is_on_day(day, position) || shift_nr < 1)
        return QString();
    const std::vector<shift_span> shifts = find_shifts(day, position, 0);
    if (shift_nr > static_cast<int>(shifts.size()))
        return QString();
    return convert_roster_period_to_24_hour_time(shifts[shift_nr - 1].first_period, period_start_form).trimmed();
}

// Only runs at location_id count here (any location when it is 0), and the shift is given by its
// last period's end time.
QString get_shift_time_text_on_day_employee(int employee_id, int day, int shift_nr, int location_id) {
    const int position = find_employee_position(employee_id, day);
    if (!is_on_day(day, position) || shift_nr < 1)
        return QString();
    const std::vector<shift_span> shifts = find_shifts(day, position, location_id);
    if (shift_nr > static_cast<int>(shifts.size()))
        return QString();
    return convert_roster_period_to_24_hour_time(shifts[shift_nr - 1].last_period, period_end_form).trimmed();
}

QString increment_time_text_quarter_hour(const QString& time_text, const QString& separator) {
    return step_quarter_hour(time_text, separator, true);
}

QString decrement_time_text_quarter_hour(const QString& time_text, const QString& separator) {
    return step_quarter_hour(time_text, separator, false);
}

void add_roster_grid_row(int day) {
    roster_view& view = current_roster_view();
    const int rows = view.grid_rows();
    view.set_employee_list_rows(rows + 2);
    view.set_class_abrev_grid_rows(rows + 2);
    view.set_grid_rows(rows + 1);

    // Room for the new row; never fewer positions than the day already has, so a grid that lags
    // behind the day cannot cut employees' cells off.
    roster_cell_array& cells = current_week().data.days[day].cells;
    cells.redim_preserve_positions(std::max(rows + 1, cells.position_upper_bound()));

    view.set_employee_list_highlight(false);
    // Scrolls so that, once the grid holds more than 27 rows, its last rows are in view.
    view.set_grid_top_row(std::max(0, view.grid_rows() - 27));
    row_change();
}

QStringList hour_labels(int start_period, int periods_per_hour, bool twenty_four_hour) {
    // The first label is the hour holding start_period. For example, start_period 29 with 4
    // periods an hour gives hour 7, so the labels run "700" … "2300", "0" … "600" (or "7am" …
    // "0am" … "6am"). A count of 0 periods an hour starts at midnight.
    const int start_hour = periods_per_hour > 0 ? (start_period - 1) / periods_per_hour : 0;
    QStringList labels;
    for (int i = 0; i < 24; ++i) {
        int hour = start_hour + i;
        if (hour > 23)
            hour -= 24;
        if (twenty_four_hour)
            labels << QString::number(hour * 100);
        else if (hour < 12)
            labels << QString::number(hour) + QStringLiteral("am");
        else if (hour == 12)
            labels << QStringLiteral("12pm");
        else
            labels << QString::number(hour - 12) + QStringLiteral("pm");
    }
    return labels;
}

} // namespace corvane
