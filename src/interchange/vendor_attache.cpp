/*
 * Builds the Attache T5 lines in memory, employee by employee and day by day, then either writes
 * them all at once or refuses the whole file. create_attache_t5_file walks the Employee table in
 * id order and hands each listed day to a t5_writer. The writer splits the day's booked periods
 * into pay bands and lines, reusing one t5_record whose fields carry over from line to line unless
 * overwritten. After the walk, the writer's problem and leftover lists decide whether the file is
 * written and what the user is told.
 */
#include "interchange/vendor_attache.h"

#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "data/ztable_location.h"
#include "data/ztable_overtime_type.h"
#include "interchange/interchange_files.h"
#include "interchange/progress_guard.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_wages.h"
#include "roster/model/roster_week.h"

#include <QHash>
#include <QStringList>

namespace corvane {

namespace {

const QString vendor_attache_source = QStringLiteral("create_attache_t5_file");

// Day, abbreviated month name and four-digit year; used for the booking date in field 9, the week
// heading of each line and the leftover list.
QString t5_date(const QDate& date) {
    return date.toString(QStringLiteral("dd MMM yyyy"));
}

// Only a stored value of exactly 1 turns an option on; any other value leaves it off.
bool preference_on(const char* name) {
    return get_user_preference(QString::fromLatin1(name)) == 1;
}

// These are the characters build_t5_line cannot carry: it joins positions with commas and the file
// joins lines with CR LF, quoting nothing.
bool carries_separator(const QString& text) {
    return text.contains(u',') || text.contains(u'\r') || text.contains(u'\n');
}

// The walk over one export: builds the lines in memory and notes what cannot be written.
class t5_writer {
public:
    // The optional-field preferences cannot change during one export: they are read once.
    explicit t5_writer(const QDate& week_start)
        : week_start_(week_start), write_department_(preference_on("T5_Type_Locations")),
          write_start_stop_(preference_on("T5_Type_Start_Stop")),
          write_cost_centre_(preference_on("T5_Type_Cost_Centres")) {}

    // Adds the lines of one employee on one roster day (1 up to the range's day count) and notes
    // any booked hours left past the last band.
    void write_employee_day(const employee_record& employee, int employee_id, int pay_rate, int day);

    QStringList lines;
    QStringList refused;  // "employee: field" problems, each once
    QStringList leftover; // employees and days with hours past the last band

private:
    // A period counts as booked only inside 1..per_day and with a positive location id at this
    // writer's day and position, so a probe one past the day's last period reads as not booked.
    bool booked(int period) const {
        return period >= 1 && period <= current_week().periods.per_day &&
               current_week().data.days[day_].cells(period, position_).location_id > 0;
    }
    // Unlike booked, this reads the cell without a range check, so the period must lie on the
    // day's grid.
    int location_at(int period) const {
        return current_week().data.days[day_].cells(period, position_).location_id;
    }
    // Empty when cost centres are off; otherwise the location's cost centre cut to three
    // characters, looked up once per location and kept for the rest of the export.
    QString cost_centre_at(int period) {
        if (!write_cost_centre_)
            return QString();
        const int location_id = location_at(period);
        auto found = cost_centres_.constFind(location_id);
        if (found == cost_centres_.constEnd())
            found = cost_centres_.insert(location_id, get_location_cost_centre_by_id(location_id).left(3));
        return *found;
    }
    void set_booking_date();
    void write_line(int start, int end);
    void check_field(const QString& value, const QString& field_name);

    QDate week_start_;
    bool write_department_;
    bool write_start_stop_;
    bool write_cost_centre_;
    QHash<int, QString> cost_centres_; // by location, for this export
    // One record is reused for every line, so a field keeps its last value until a later step
    // overwrites it; fields 11 and 12 are never set.
    t5_record record_;
    // Employee, roster day and grid position of the day being written; write_employee_day sets
    // them before any helper reads them.
    int employee_id_ = 0;
    int day_ = 0;
    int position_ = 0;
};

// Field 9 is the calendar date of roster day day_, moved one date on when the day wraps (an offset
// above 1) and the employee's first start lies at or past the wrap: day 3 with wrap 40 and a first
// start of 44 gives the week start plus 3 days.
void t5_writer::set_booking_date() {
    const int wrap = get_roster_day_wrap_offset();
    const int first = get_first_start_period(employee_id_, day_);
    const bool next_date = wrap > 1 && first >= wrap;
    record_.field[9] = t5_date(week_start_.addDays(day_ - 1 + (next_date ? 1 : 0)));
}

// Each distinct problem is kept once. The value is simplified so a line break inside it cannot
// split the message line, and a missing employee name leaves the name empty.
void t5_writer::check_field(const QString& value, const QString& field_name) {
    if (!carries_separator(value))
        return;
    const QString problem = QStringLiteral("%1 (employee id %2): the %3 \"%4\"")
                                .arg(get_employee_name_by_id(employee_id_).value_or(QString()))
                                .arg(employee_id_)
                                .arg(field_name, value.simplified());
    if (!refused.contains(problem))
        refused << problem;
}

// Field 5 is the run's length in hours: periods 10 to 17 at 4 periods an hour give 8 / 4 = 2. When
// start and stop times are off, fields 6 and 7 are cleared so a value from an earlier line does
// not carry over.
void t5_writer::write_line(int start, int end) {
    record_.field[5] = number_text(double(end - start + 1) / current_week().periods.per_hour);
    if (write_start_stop_) {
        record_.field[6] = convert_roster_period_to_24_hour_time(start, 0);
        record_.field[7] = convert_roster_period_to_24_hour_time(end, -1);
    } else {
        record_.field[6].clear();
        record_.field[7].clear();
    }
    // Only the four fields taken from stored text are checked; the rest are numbers, times, dates
    // or fixed text. A refused line is still built, because a non-empty refused list later stops
    // the whole file.
    check_field(record_.field[1], QStringLiteral("Department Code"));
    check_field(record_.field[2], QStringLiteral("Employee Number"));
    check_field(record_.field[4], QStringLiteral("pay type (Overtime Code)"));
    check_field(record_.field[10], QStringLiteral("Cost Centre"));
    lines << build_t5_line(record_);
}

// Fills bands in order from the first booked period: band 1 takes up to the class's daily maximum,
// then each overtime band takes its duration. Periods are counted across gaps, so one band may
// give several lines. s is the next period still to pay and moves past each band's end.
void t5_writer::write_employee_day(const employee_record& employee, int employee_id, int pay_rate, int day) {
    employee_id_ = employee_id;
    day_ = day;
    position_ = get_employee_position(employee_id, day);
    int s = get_first_start_period(employee_id, day, position_);
    if (s <= 0)
        return; // on the day without a booked period: nothing to pay
    const int class_id = employee.Class_Id;
    // One ordinary band plus one per overtime type of the class: a class with two overtime types
    // gives bands 1 to 3.
    const int bands = count_overtime_types(class_id) + 1;
    const int day_penalty = get_day_penalty(day, week_start_, class_id);
    const bool penalty_override = get_class_penalty_override_by_id(class_id) != 0;
    const int last = get_last_end_period(employee_id, day);
    set_booking_date();

    for (int band = 1; band <= bands; ++band) {
        if (s > last)
            break;
        int length = 0;
        if (band == 1) {
            // Band 1's length in periods: a daily maximum of 8 hours at 4 periods an hour is 32.
            length = get_class_max_hrs_day_by_id(class_id) * current_week().periods.per_hour;
            record_.field[4] = get_pay_day_type_name(get_pay_day_type_code(day - 1, week_start_));
            // Pay_Rate / 100 scaled by the day penalty percentage, four decimals: a Pay_Rate of
            // 2500 with a day penalty of 150 gives 37.5000.
            record_.field[8] = QString::number(pay_rate / 100.0 * day_penalty / 100.0, 'f', 4);
        } else {
            const int sequence_nr = band - 1;
            // An overtime duration of 1.5 hours at 4 periods an hour gives 6 periods; a half
            // period rounds to even.
            length = round_half_even(current_week().periods.per_hour *
                                     hours_value(get_overtime_type_duration(class_id, sequence_nr)));
            record_.field[4] = get_overtime_type_code(class_id, sequence_nr);
            // With the class's penalty override set, field 8 keeps the band 1 day rate. Otherwise
            // the day rate is scaled again by the overtime penalty: 37.5 at 150 gives 56.2500.
            if (!penalty_override)
                record_.field[8] =
                    QString::number(pay_rate / 100.0 * day_penalty / 100.0 *
                                        get_overtime_type_penalty(class_id, sequence_nr) / 100.0,
                                    'f', 4);
        }
        // A band without periods takes nothing: the walk below would never fill it.
        if (length <= 0)
            continue;
        // Field 3 is always "O" and field 13 always empty; the department code goes in field 1,
        // cut to three characters, only when that option is on.
        record_.field[2] = get_employee_number_by_id(employee_id);
        record_.field[3] = QStringLiteral("O");
        record_.field[1] =
            write_department_ ? get_department_code_by_id(employee.Department_Id).left(3) : QString();
        record_.field[13].clear();

        // n probes one period ahead of the run being gathered, taken counts the band's periods
        // walked so far, and e becomes the band's last period when the walk stops.
        int n = s;
        int taken = 0;
        int e = s;
        bool written_in_pass = false;
        for (;;) {
            // Tells, after the loop, whether the final step already wrote the run up to its end,
            // so that run is not written twice.
            written_in_pass = false;
            ++n;
            ++taken;
            // The cost centre follows the location of the run's first period, s, which moves each
            // time a line is written.
            record_.field[10] = cost_centre_at(s);
            // At a gap or the day's end: past last, the band ends at n - 1; otherwise the run so
            // far is written and the walk jumps to the employee's next period, so a gap adds
            // nothing to taken. With bookings 10-12 and 15-20 and a length of 8, the lines are
            // 10-12 and 15-19.
            if (!booked(n)) {
                if (n > last) {
                    e = n - 1;
                    break;
                }
                write_line(s, n - 1);
                written_in_pass = true;
                s = n = get_next_period_on(employee_id, day, n);
            }
            // A location change between n - 1 and n ends the line at n - 1, so each line keeps one
            // location and cost centre; n > s skips this check right after a jump.
            if (n > s && booked(n - 1) && location_at(n - 1) != location_at(n)) {
                write_line(s, n - 1);
                written_in_pass = true;
                s = n;
            }
            // With bookings 10 to 20 and a length of 8, the band is full at n = 18, so the line is
            // 10 to 17 and the next band starts at 18.
            if (taken == length) {
                e = n - 1;
                break;
            }
        }
        // Writes the open run up to e unless the last step already wrote it.
        if (!written_in_pass)
            write_line(s, e);
        s = e + 1;
    }

    // Periods from s to last that no band reached. Only booked ones count toward the leftover
    // hours, so 6 booked periods at 4 an hour are listed as 1.5 hours.
    if (s >= 1 && s <= last) {
        int rest = 0;
        for (int p = s; p <= last; ++p)
            rest += booked(p) ? 1 : 0;
        leftover << QStringLiteral("%1, %2: %3 hours")
                        .arg(get_employee_name_by_id(employee_id).value_or(QString()),
                             t5_date(week_start_.addDays(day - 1)),
                             number_text(double(rest) / current_week().periods.per_hour));
    }
}

} // namespace

// Offset 0 is roster day 1, so the holiday flag is read at day_offset + 1. Qt counts Monday 1 to
// Sunday 7, and % 7 + 1 turns that into Sunday 1, Monday 2, up to Saturday 7.
int get_pay_day_type_code(int day_offset, const QDate& week_start) {
    if (current_week().data.days[day_offset + 1].public_holiday != 0)
        return 0;
    return week_start.addDays(day_offset).dayOfWeek() % 7 + 1;
}

QString get_pay_day_type_name(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("PH");
    case 1:
        return QStringLiteral("SUNDAY");
    case 7:
        return QStringLiteral("SATURDAY");
    default:
        return QStringLiteral("NORMAL");
    }
}

// The week heading takes the roster week's start date for every line, not the booking date in
// field 9; fields 11 and 12 are not placed.
QString build_t5_line(const t5_record& record) {
    QStringList positions;
    positions << QStringLiteral("T5") << record.field[1] << record.field[2]
              << QStringLiteral("Week Beginning ") + t5_date(get_roster_week_start_date());
    for (int f = 3; f <= 10; ++f)
        positions << record.field[f];
    for (int p = 13; p <= 21; ++p)
        positions << QString();
    positions << record.field[13];
    return positions.join(u',') + u',';
}

bool create_attache_t5_file(const QDate& from_date, const QDate& to_date, const QString& path) {
    // The guard closes the window on every way out, a raised run_time_error included.
    progress_guard progress(progress_kind::t5_export);
    // Days counted inclusively, so a range that starts and ends on the same date gives 1; these
    // map to roster days 1 up to days.
    const int days = int(from_date.daysTo(to_date)) + 1;
    const int total = count_employees();
    t5_writer writer(get_roster_week_start_date());

    db::query rows(QStringLiteral("SELECT Employee_Id, Pay_Rate FROM Employee ORDER BY Employee_Id"), vendor_attache_source);
    rows.exec();
    int k = 0;
    while (rows.next()) {
        ++k;
        // Share of employees walked: the 3rd of 12 shows 25, and with no employees it shows 100.
        progress->set_value(total > 0 ? round_half_even(double(k) / total * 100) : 100);
        progress->refresh();
        const int employee_id = rows.integer(0);
        employee_record employee;
        get_employee_details_by_id(employee_id, employee);
        for (int d = 1; d <= days; ++d) {
            if (get_employee_position(employee_id, d) > current_week().data.days[d].employee_count)
                continue;
            writer.write_employee_day(employee, employee_id, rows.integer(1), d);
        }
    }

    // Any refused field stops the export before the write, so an existing file at path is left as
    // it was. The window is closed now; the guard would close it only after the user answers.
    if (!writer.refused.isEmpty()) {
        progress.close();
        message_box(
            QStringLiteral("The ATTACHE T5 file was not created: a field of the file cannot hold a comma "
                           "or a line break.\r\n\r\n") +
                writer.refused.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n\r\nCorrect these values and create the file again."),
            mb_ok_only | mb_critical);
        return false;
    }
    // An empty lines list writes an empty file.
    write_file_replacing(path, encode_windows_1252(writer.lines.join(QStringLiteral("\r\n"))), vendor_attache_source);
    progress.close();
    // Leftover hours are reported after the write and do not stop the export, which still returns
    // true.
    if (!writer.leftover.isEmpty())
        message_box(
            QStringLiteral("These booked hours lie past the last overtime band of the employee's class "
                           "and are not in the ATTACHE T5 file:\r\n\r\n") +
                writer.leftover.join(QStringLiteral("\r\n")),
            mb_ok_only | mb_information);
    return true;
}

} // namespace corvane
