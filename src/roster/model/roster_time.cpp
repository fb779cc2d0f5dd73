#include "roster/model/roster_time.h"

#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <cmath>
#include <optional>

namespace corvane {

namespace {

// N: periods in a day as roster_period_count says. Only 48 means half hours; any other value
// reads as the quarter hours every day in memory is laid out for, so no conversion divides by 0.
int day_period_count() {
    return get_user_preference(QStringLiteral("roster_period_count")) == 48 ? 48 : 96;
}

int periods_per_hour() {
    return day_period_count() / 24;
}

// A part of a time text read as a number the way the run time converts text ("9." reads 9).
int time_part_to_integer(const QString& part) {
    if (!is_numeric_text(part))
        throw run_time_error(err_type_mismatch, QStringLiteral("convert_24_hour_time_to_actual_period"),
                             QStringLiteral("Type mismatch"));
    return round_half_even(part.trimmed().toDouble());
}

// The actual period of a time text, or nothing after the error box when it cannot be read.
std::optional<int> actual_period_of_time_text(const QString& time_text, int end_form) {
    try {
        const int r = periods_per_hour();
        int hours = time_part_to_integer(time_text.left(2));
        int minutes = time_part_to_integer(time_text.right(2));
        // Midnight in the end form is the end of the day.
        if (hours + minutes == 0 && end_form != 0) {
            hours = 24;
            minutes = 0;
        }
        int start;
        if (r == 4) {
            // To the nearest quarter hour; 53 to 59 minutes reach the next hour.
            start = 4 * hours + round_half_even(minutes / 15.0) + 1;
        } else {
            // To the nearest half hour; 15 and 45 minutes, halfway, go to the later boundary.
            start = 2 * hours + static_cast<int>(std::floor((minutes + 15) / 30.0)) + 1;
        }
        return end_form != 0 ? start - 1 : start;
    } catch (const run_time_error& error) {
        // The period count is read from the file: one another planner keeps is no bad time text.
        if (is_database_busy(error))
            throw;
        report_error(QStringLiteral("Error: convert_24_hour_time_to_actual_period:") + error.description(),
                     QStringLiteral("convert_24_hour_time_to_actual_period"));
        return std::nullopt;
    }
}

QString two_digits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Roster start and wrap

int get_roster_start_time_as_actual_period() {
    return get_user_preference(QStringLiteral("roster_start_time_as_actual_period"));
}

void set_roster_start_time_as_actual_period(int actual_period) {
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), actual_period);
}

int get_roster_day_wrap_offset() {
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    const int n = (count == 48 || count == 96) ? count : 0;
    const int s = get_roster_start_time_as_actual_period();
    return s == 1 ? 1 : n - s + 2;
}

int get_last_roster_actual_period() {
    return get_roster_start_time_as_actual_period() + 95;
}

// ---------------------------------------------------------------------------------------------
// Between the scales

int convert_roster_period_to_actual_period(int roster_period) {
    const int s = get_roster_start_time_as_actual_period();
    return s == 1 ? roster_period : s + roster_period - 1;
}

int convert_actual_period_to_roster_period(int actual_period) {
    const int s = get_roster_start_time_as_actual_period();
    if (s == 1)
        return actual_period;
    int b = actual_period - s + 1;
    if (b < 1)
        b += day_period_count();
    return b > roster_period_slots ? roster_period_slots : b;
}

// ---------------------------------------------------------------------------------------------
// Time texts to periods

int convert_24_hour_time_to_actual_period(const QString& time_text, int end_form) {
    return actual_period_of_time_text(time_text, end_form).value_or(0);
}

int convert_24_hour_time_to_roster_period(const QString& time_text, int end_form) {
    const std::optional<int> a = actual_period_of_time_text(time_text, end_form);
    // A text that could not be read stays 0 rather than turning into a real period.
    if (!a)
        return 0;
    const int s = get_roster_start_time_as_actual_period();
    if (s == 1)
        return *a;
    const int w = get_roster_day_wrap_offset();
    return *a < s ? *a + w - 1 : *a - s + 1;
}

// ---------------------------------------------------------------------------------------------
// Periods to time texts

QString convert_actual_period_to_24_hour_time(int actual_period, int end_form, const QString& separator) {
    const int n = end_form != 0 ? actual_period : actual_period - 1;
    const int total_minutes = n * 60 / periods_per_hour();
    int hours = total_minutes / 60;
    const int minutes = total_minutes % 60;
    if (hours >= 24)
        hours -= 24;
    return two_digits(hours) + separator + two_digits(minutes);
}

QString convert_roster_period_to_24_hour_time(int roster_period, int end_form, const QString& separator) {
    const int s = get_roster_start_time_as_actual_period();
    int a = roster_period;
    if (s != 1) {
        const int w = get_roster_day_wrap_offset();
        a = roster_period < w ? s + roster_period - 1 : roster_period - w + 1;
    }
    return convert_actual_period_to_24_hour_time(a, end_form, separator);
}

QString convert_actual_period_to_12_hour_time(int actual_period, int end_form) {
    const int n = end_form != 0 ? actual_period : actual_period - 1;
    double h = static_cast<double>(n) / periods_per_hour();
    if (h >= 24)
        h -= 24;
    const int whole_hour = static_cast<int>(std::floor(h));
    QString suffix = QStringLiteral("am");
    double value = h;
    if (whole_hour >= 13) {
        suffix = QStringLiteral("pm");
        value = h - 12;
    } else if (whole_hour == 12) {
        suffix = QStringLiteral("pm");
    }
    const double whole = std::floor(value);
    const double fraction = value - whole;
    QString minutes;
    if (fraction == 0.25)
        minutes = QStringLiteral(".15");
    else if (fraction == 0.5)
        minutes = QStringLiteral(".30");
    else if (fraction == 0.75)
        minutes = QStringLiteral(".45");
    return QString::number(static_cast<int>(whole)) + minutes + suffix;
}

QString convert_roster_period_offset_to_12_hour_time(int period, int offset, int end_form) {
    int b = period + offset - 1;
    if (current_week().periods.per_hour == 2 && b > 48)
        b -= 48;
    else if (current_week().periods.per_hour == 4 && b > 96)
        b -= 96;
    return convert_actual_period_to_12_hour_time(b, end_form);
}

QString convert_period_count_to_hours_text(int period_count) {
    return number_text(static_cast<double>(period_count) / current_week().periods.per_hour);
}

// ---------------------------------------------------------------------------------------------
// Time and attendance

QDateTime round_ta_datetime_to_period(const QDateTime& time) {
    const int minutes_per_period = 1440 / day_period_count();
    const int pivot = get_user_preference(QStringLiteral("Pivot_Time_For_T&A"));
    // The pivot is given in minutes of a quarter hour; a half-hour period scales it in proportion.
    const int threshold = pivot * minutes_per_period / 15;
    const int hour = time.time().hour();
    const int minute = time.time().minute();
    int whole_periods = minute / minutes_per_period;
    if (minute % minutes_per_period >= threshold)
        ++whole_periods;
    const int periods_per_hour_here = 60 / minutes_per_period;
    return make_datetime(time.date())
        .addSecs(60LL * minutes_per_period * (periods_per_hour_here * hour + whole_periods));
}

} // namespace corvane
