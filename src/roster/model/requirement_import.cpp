/*
 * Reads comma-separated requirement and required-shift files line by line and writes them to the
 * database. Each requirement line gets its own db::transaction, while a required-shift file is
 * written in one transaction. Both requirement imports share parse_requirement_line, confirm_date
 * and report_missing_values, and differ only in the write. import_parameter_file replaces the
 * location's class-0 row through save_parameter_line, and import_parameters_using_weighting_rules
 * hands the line to apply_weighting_rules. Both writers end in insert_requirement_rows. The
 * required-shift import and the reloads after a requirement import take their day, location, class
 * and job description from current_week() and the editor's current selections, not from the file.
 */
#include "roster/model/requirement_import.h"

#include "app/preferences.h"
#include "data/import_text_file.h"
#include "data/ztable_control.h"
#include "data/ztable_location.h"
#include "data/ztable_parameter.h"
#include "data/ztable_roster_shift.h"
#include "data/ztable_weighting.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_view.h"
#include "roster/model/workforce_requirement_record.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"

#include <QLocale>
#include <array>
#include <span>
#include <vector>

namespace corvane {

namespace {

// Shown by report_missing_values, with the value count and the number missing appended.
const QString missing_values_text = QStringLiteral("There are less Parameters in the file then indicated in "
                                                   "the 'Parameter Count' column :");

// The first line of a requirement or required-shift file is a heading when this
// preference is 2.
int first_data_line_index() {
    return get_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File")) == 2 ? 1 : 0;
}

QString ddd_mmm_dd_yyyy(const QDate& date) {
    // QLocale::c() keeps the day and month abbreviations the same whatever the system locale is.
    return QLocale::c().toString(date, QStringLiteral("ddd MMM dd yyyy"));
}

bool confirm_date(const QString& lead_in, const QDate& date) {
    const QString text = lead_in + QStringLiteral("\r\n\r\n") + ddd_mmm_dd_yyyy(date) +
                         QStringLiteral("\r\n\r\n") +
                         QStringLiteral("Are you sure you want to import the data for this date?");
    // Any answer but Yes returns false. The callers then stop the whole import, and lines already
    // committed stay in place.
    return message_box(text, mb_yes_no | mb_exclamation, QStringLiteral("Check Date")) == mb_yes;
}

bool is_value_count(int count) {
    // These are the hourly, half-hourly and quarter-hourly value counts for a 96-period day; any
    // other count is rejected before a value is read.
    return count == 24 || count == 48 || count == 96;
}

// The periods a value h (1-based) of a line covers: count 24 fills the hour's
// four periods, 48 the half hour's two, 96 one period.
int first_period_of_value(int h, int count) {
    // Example: with count 24, value 3 starts at period 4*3-3 = 9 and, with 4 periods per value,
    // covers 9 to 12; with count 48, value 3 covers periods 5 and 6.
    switch (count) {
    case 24:
        return 4 * h - 3;
    case 48:
        return 2 * h - 1;
    default:
        return h;
    }
}
int periods_per_value(int count) {
    // Any count other than 24 or 48 is treated as 96, so callers check is_value_count first.
    return count == 24 ? 4 : count == 48 ? 2 : 1;
}

// The values of the rest of a line: the fields after the third, without the
// empty fields a line may end with (a spreadsheet writes "1,2,," for a short
// row). At most `count` are taken.
QStringList value_fields(const QString& rest, int count) {
    // An empty rest yields no fields rather than one empty field. Example: "1,2,," with count 24
    // becomes ["1", "2"], and 30 values with count 24 keep only the first 24.
    QStringList fields = rest.isEmpty() ? QStringList() : split_import_fields(rest);
    while (!fields.isEmpty() && fields.last().trimmed().isEmpty())
        fields.removeLast();
    if (fields.size() > count)
        fields = fields.mid(0, count);
    return fields;
}

// Checks the values of a line; describes the first that is not a number (or,
// for staff, not a number of staff).
QString check_values(const QString& rest, int count, bool staff) {
    const QStringList fields = value_fields(rest, count);
    for (int i = 0; i < fields.size(); ++i) {
        double value = 0;
        // Values are numbered from 1 in the message, counting from the first value rather than
        // from the start of the line.
        if (!parse_import_number(fields[i], value))
            return QStringLiteral("value %1 ('%2') is not a number.")
                .arg(i + 1)
                .arg(message_field(fields[i]));
        // 32767 is the largest signed 16-bit number; fractions within the range pass here and are
        // rounded when the values are written.
        if (staff && (value < 0 || value > 32767))
            return QStringLiteral("value %1 ('%2') is not a number of staff.")
                .arg(i + 1)
                .arg(message_field(fields[i]));
    }
    // An empty text means every taken value passed; values past `count` are never checked.
    return QString();
}

// A data line of a workforce-requirement file, checked for everything but its
// location.
struct requirement_line {
    QDate date;
    QString location_code;
    int count = 0;
    QString rest; // the line after its third field
};

QString parse_requirement_line(const QString& line, bool staff_values, requirement_line& parsed) {
    // Fields 1 to 3 are the date, the location code and the value count; fields.mid(3) below is
    // the fourth field onward, so import_field counts from 1 here.
    const QStringList fields = split_import_fields(line);
    const QString date_text = import_field(fields, 1);
    parsed.date = parse_import_date(date_text);
    if (!parsed.date.isValid())
        return QStringLiteral("'%1' is not a date.").arg(message_field(date_text.trimmed()));
    parsed.location_code = import_field(fields, 2).trimmed();
    if (parsed.location_code.isEmpty())
        return QStringLiteral("the location code is missing.");
    const QString count_text = import_field(fields, 3);
    // A count that is not a whole number, or not 24, 48 or 96, fails here, so the values are never
    // looked at.
    if (!parse_import_whole_number(count_text, parsed.count) || !is_value_count(parsed.count))
        return QStringLiteral("the value count '%1' is not 24, 48 or 96.")
            .arg(message_field(count_text.trimmed()));
    // The values are joined back with commas so later steps can split them again through
    // value_fields.
    parsed.rest = fields.size() > 3 ? fields.mid(3).join(u',') : QString();
    // Returns the first value problem, or an empty text when the line is usable; `parsed` is
    // already filled up to that point either way.
    return check_values(parsed.rest, parsed.count, staff_values);
}

void refresh_shown_day_requirements() {
    // Reloads only the current day's requirements for the editor's location and job description,
    // then redraws with the week's split-grid setting.
    load_day_requirements(current_week().current_day(), get_current_location_id(), 0,
                          get_current_job_description_id(), 0);
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void reload_shown_day() {
    // Heavier than refresh_shown_day_requirements: the week is reinitialised and the whole day is
    // loaded again with the current class and job description mode.
    initialise_roster_week();
    load_roster_day(current_week().current_day(), get_current_location_id(), is_class_job_description_mode(),
                    get_current_class_id(0), get_current_job_description_id());
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void insert_requirement_rows(const QDate& date, const std::vector<workforce_requirement_record>& rows) {
    for (const workforce_requirement_record& row : rows) {
        std::array<int, 96> periods{};
        // Record slots wr_period_offset+1 to wr_period_offset+96 hold periods 1 to 96; they are
        // copied into the 0-based array that insert_parameter_row takes.
        for (int p = 1; p <= 96; ++p)
            periods[p - 1] = row[p + wr_period_offset];
        insert_parameter_row(date, row[wr_class_id], row[wr_job_description_id], row[wr_location_id],
                             periods);
    }
}

// A time of a required-shift file as hhmm, or an empty text when it is no time of day (24:00 only
// as an end).
QString normalise_shift_time(const QString& text, bool is_end) {
    int hours = 0;
    int minutes = 0;
    if (!parse_import_time(text, hours, minutes) || (hours == 24 && !is_end))
        return QString();
    // Always four digits: 7:05 becomes "0705".
    return QStringLiteral("%1%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

// A line with fewer values than its count gets one message (not one per missing value), shown
// before its transaction opens; the missing periods stay 0.
void report_missing_values(const QString& rest, int count) {
    // Example: count 24 with 20 values gives 4 missing; a line with at least `count` values gives
    // no message.
    const qsizetype missing = count - value_fields(rest, count).size();
    if (missing > 0)
        message_box(missing_values_text + QString::number(count) +
                    QStringLiteral(" (%1 missing; their periods are set to 0)").arg(missing));
}

// The message of a line whose import failed part-way: it was taken back whole, and the import
// stops there.
void report_line_not_imported(const QString& procedure, const QString& path, int line_index,
                              const run_time_error& error) {
    // A busy database gets its own report; every other error becomes a critical message naming the
    // file and the 1-based line.
    if (is_database_busy(error)) {
        report_database_busy(error,
                             QStringLiteral("Line %1 of the file was not imported; the lines before it were.")
                                 .arg(line_index + 1));
        return;
    }
    message_box(
        import_line_error(procedure, path, line_index + 1,
                          error.description() +
                              QStringLiteral(" This line was not imported; the lines before it were.")),
        mb_critical);
}

} // namespace

void save_parameter_line(const QDate& date, int location_id, const QString& rest, int count) {
    // The record starts zeroed, so periods without a value stay 0, and every row written here has
    // class 0 and job description 0.
    workforce_requirement_record row{};
    row[wr_location_id] = location_id;
    row[wr_class_id] = 0;
    row[wr_job_description_id] = 0;
    // Checked again because this function is public, and periods_per_value would otherwise treat a
    // bad count as 96.
    if (!is_value_count(count))
        throw run_time_error(err_invalid_argument, QStringLiteral("save_parameter_line"),
                             QStringLiteral("the value count %1 is not 24, 48 or 96.").arg(count));
    const QStringList values = value_fields(rest, count);
    // Only the values present are spread; a short line leaves the later periods at 0.
    for (int h = 1; h <= count && h <= values.size(); ++h) {
        double value = 0;
        if (!parse_import_number(values[h - 1], value))
            throw run_time_error(
                err_invalid_argument, QStringLiteral("save_parameter_line"),
                QStringLiteral("value %1 ('%2') is not a number.").arg(h).arg(values[h - 1]));
        // Round half to even: 2.5 becomes 2 and 3.5 becomes 4.
        const int staff = round_half_even(value);
        const int first = first_period_of_value(h, count);
        // Example: count 48, h 3 and value 2.5 write 2 into periods 5 and 6.
        for (int p = first; p < first + periods_per_value(count); ++p)
            row[p + wr_period_offset] = staff;
    }
    // No transaction is opened here; the caller's transaction covers both the delete before this
    // call and this insert.
    insert_requirement_rows(date, {row});
}

void import_parameter_file(const QString& path) {
    const QString procedure = QStringLiteral("import_parameter_file");
    const import_text_file file = read_import_text_file_or_report(path, procedure);
    // An unreadable file ends the import here, with no closing message and no redraw.
    if (!file.ok())
        return;

    int imported = 0;
    bool any_failed = false;
    for (int i = first_data_line_index(); i < file.lines.size(); ++i) {
        const QString& line = file.lines[i];
        // Blank lines are skipped and do not count as failures.
        if (line.trimmed().isEmpty())
            continue;
        requirement_line parsed;
        const QString problem = parse_requirement_line(line, true, parsed);
        // An unreadable line is reported and skipped. The import goes on with the next line, but
        // it can no longer end with the success message.
        if (!problem.isEmpty()) {
            message_box(import_line_error(procedure, path, i + 1, problem), mb_critical);
            any_failed = true;
            continue;
        }
        const int location_id = get_Location_Id_by_Code(parsed.location_code);
        // An unknown location code skips the line without a message from this function and keeps
        // the import from being reported as a success.
        if (location_id == 0) {
            any_failed = true;
            continue;
        }
        // The question is asked for every line. No ends the import with the earlier lines
        // committed, and gives no closing message or redraw.
        if (!confirm_date(QStringLiteral("The nominated file if for date: "), parsed.date))
            return;
        report_missing_values(parsed.rest, parsed.count);
        try {
            // The delete and the insert share this transaction, so a throw from the insert leaves
            // it uncommitted and the old row of the date and location is kept.
            db::transaction transaction;
            // Removes the date and location's job-description-0 rows first, so importing the same
            // line twice leaves one row.
            delete_parameters_by_location_job_description(parsed.date, location_id, 0);
            save_parameter_line(parsed.date, location_id, parsed.rest, parsed.count);
            transaction.commit();
            ++imported;
        } catch (const run_time_error& error) {
            report_line_not_imported(procedure, path, i, error);
            refresh_shown_day_requirements();
            return;
        }
    }

    // Success only when every data line went in: a file with a skipped line is
    // not reported as imported, though each skipped line has had its own message.
    message_box(imported > 0 && !any_failed ? import_success_text : import_no_match_text);
    refresh_shown_day_requirements();
}

void apply_weighting_rules(const QDate& date, int location_id, const QString& rest, int count,
                           std::optional<int> job_description_id) {
    const QString procedure = QStringLiteral("apply_weighting_rules");
    // The count and values are checked before any SQL runs, so a bad line raises before anything
    // is deleted.
    if (!is_value_count(count))
        throw run_time_error(err_invalid_argument, procedure,
                             QStringLiteral("the value count %1 is not 24, 48 or 96.").arg(count));
    const QString values_problem = check_values(rest, count, true);
    if (!values_problem.isEmpty())
        throw run_time_error(err_invalid_argument, procedure, values_problem);

    // Every (job description, class) pair of the classes linked to the location's
    // departments, and a class-0 pair for every job description that has a pay
    // rate.
    QString sql = QStringLiteral("SELECT DISTINCT j_d.job_description_id, dep_cl.class_id"
                                 "  FROM class_job_description_pay_rate j_d, Department_Class AS dep_cl"
                                 " WHERE j_d.class_id = dep_cl.Class_Id"
                                 "   AND dep_cl.Department_Id IN (SELECT Department_Id FROM "
                                 "Department_Location"
                                 "                                 WHERE Location_Id = :location_id)");
    // The optional job description narrows both halves of the UNION.
    if (job_description_id)
        sql += QStringLiteral(" AND j_d.job_description_id = :job_description_id");
    // This half is not tied to the location: every job description with any pay-rate row gets a
    // class-0 row for this location.
    sql += QStringLiteral(" UNION SELECT DISTINCT cjdpr.job_description_id, 0 "
                          "FROM class_job_description_pay_rate cjdpr");
    if (job_description_id)
        sql += QStringLiteral(" WHERE cjdpr.job_description_id = :job_description_id2");
    // Rows come sorted by job description and then class, and are inserted in that order.
    sql += QStringLiteral(" ORDER BY 1, 2");
    db::query pairs(sql, procedure);
    pairs.bind(QStringLiteral(":location_id"), location_id);
    if (job_description_id) {
        pairs.bind(QStringLiteral(":job_description_id"), *job_description_id);
        // The second half has its own placeholder, bound to the same id.
        pairs.bind(QStringLiteral(":job_description_id2"), *job_description_id);
    }
    pairs.exec();

    // Split once; every pair reuses the same values.
    const QStringList values = value_fields(rest, count);
    std::vector<workforce_requirement_record> rows;
    while (pairs.next()) {
        // A zeroed record, so a pair whose job description has no weighting at all is also
        // inserted with every period at 0.
        workforce_requirement_record row{};
        const int pair_job_description_id = pairs.integer(0);
        const int pair_class_id = pairs.integer(1);
        row[wr_location_id] = location_id;
        row[wr_class_id] = pair_class_id;
        row[wr_job_description_id] = pair_job_description_id;

        if (exists_weighting_for_job_description(pair_job_description_id)) {
            // The location's rule for any class. Without one the job description has
            // no rule here: its row stays at 0, as for a job description without
            // rules (the rule of some other location or job description must not be
            // used instead).
            weighting_record rule;
            // Starting at -1 means the match below succeeds only when get_weighting_details has
            // written this location into the record.
            rule.location_id = -1;
            get_weighting_details(location_id, 0, pair_job_description_id, rule);
            if (rule.location_id == location_id && rule.job_description_id == pair_job_description_id) {
                // A control value of 0 would divide by zero below. Instead it raises, and the
                // line's transaction is left uncommitted.
                if (rule.control_value == 0)
                    throw run_time_error(err_invalid_argument, procedure,
                                         QStringLiteral("the weighting rule of location %1 and job "
                                                        "description %2 has a control "
                                                        "value of 0.")
                                             .arg(location_id)
                                             .arg(pair_job_description_id));
                // Rows are deleted only for job descriptions with a rule here. Inserts happen
                // after the loop, so repeating the delete for each class pair of the same job
                // description cannot remove rows built for an earlier pair.
                delete_parameters_by_location_job_description(date, location_id, pair_job_description_id);
                // There is one figure per value, kept at the value's first period only; with a
                // count of 24 or 48, the other periods stay 0 in both the control row and the
                // requirement row.
                std::array<double, 96> control{};
                for (int h = 1; h <= count && h <= values.size(); ++h) {
                    const int slot = first_period_of_value(h, count);
                    double value = 0;
                    // The result is not checked here because check_values has already accepted
                    // every taken value.
                    parse_import_number(values[h - 1], value);
                    const float figure = static_cast<float>(value);
                    control[slot - 1] = figure;
                    // Example: weighting 3, control value 2 and figure 4.5. round_half_even(4.5)
                    // is 4, and 3 / 2 * 4 is 6, so the period needs 6 staff.
                    row[slot + wr_period_offset] = round_half_even(
                        double(rule.weighting) / rule.control_value * round_half_even(figure));
                }
                // The control row is replaced once for each pair that has a rule, each time with
                // the same figures.
                delete_control_row(location_id, date);
                insert_control_row(location_id, date, control);
            }
        }
        rows.push_back(row);
    }
    // All rows are inserted together after every pair is built, so an exception in the loop leaves
    // no row inserted by this call.
    insert_requirement_rows(date, rows);
}

void import_parameters_using_weighting_rules(const QString& path, int use_current_job_description) {
    const QString procedure = QStringLiteral("import_parameters_using_weighting_rules");
    const import_text_file file = read_import_text_file_or_report(path, procedure);
    if (!file.ok())
        return;
    const int first = first_data_line_index();
    bool has_data = false;
    // Only this import rejects a file without a data line up front; the plain import just ends
    // with the no-match message.
    for (int i = first; i < file.lines.size(); ++i)
        has_data = has_data || !file.lines[i].trimmed().isEmpty();
    if (!has_data) {
        message_box(import_file_error(procedure, path, QStringLiteral("the file holds no data line.")),
                    mb_critical);
        return;
    }

    std::optional<int> job_description_id;
    // Any non-zero value selects the editor's job description; 0 imports every job description of
    // each location.
    if (use_current_job_description)
        job_description_id = get_current_job_description_id();

    int imported = 0;
    bool any_failed = false;
    for (int i = first; i < file.lines.size(); ++i) {
        const QString& line = file.lines[i];
        if (line.trimmed().isEmpty())
            continue;
        requirement_line parsed;
        const QString problem = parse_requirement_line(line, true, parsed);
        if (!problem.isEmpty()) {
            // A line that cannot be read ends the import; the lines before it stay
            // imported.
            message_box(import_line_error(procedure, path, i + 1, problem), mb_critical);
            return;
        }
        const int location_id = get_Location_Id_by_Code(parsed.location_code);
        // An unknown location code skips the line and keeps the import from being reported as a
        // success, as in the plain import.
        if (location_id == 0) {
            any_failed = true;
            continue;
        }
        if (!confirm_date(QStringLiteral("The nominated file/line data is for date: "), parsed.date))
            return;
        report_missing_values(parsed.rest, parsed.count);
        try {
            db::transaction transaction;
            // The line's control rows, deletes and requirement inserts all run inside this
            // transaction.
            apply_weighting_rules(parsed.date, location_id, parsed.rest, parsed.count, job_description_id);
            transaction.commit();
            ++imported;
        } catch (const run_time_error& error) {
            // Unlike the plain import, no reload follows a failure here.
            report_line_not_imported(procedure, path, i, error);
            return;
        }
    }

    message_box(imported > 0 && !any_failed ? import_success_text : import_no_match_text);
    reload_shown_day();
}

void import_required_shifts_file(const QString& path) {
    const QString procedure = QStringLiteral("import_required_shifts_file");
    // The date, location, class and job description come from the editor's shown day, not from the
    // file.
    const QDate date = roster_day_date(current_week().current_day());
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();

    const import_text_file file = read_import_text_file_or_report(path, procedure);
    if (!file.ok())
        return;

    // Every line is checked before anything changes: the date's shifts are
    // replaced whole or not at all.
    std::vector<required_shift_record> shifts;
    for (int i = first_data_line_index(); i < file.lines.size(); ++i) {
        const QString& line = file.lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = split_import_fields(line);
        // Every failure returns at once, before the transaction opens, so the stored shifts stay
        // as they were.
        const auto fail = [&](const QString& what) {
            message_box(import_line_error(procedure, path, i + 1,
                                          what + QStringLiteral(" No required shifts were imported.")),
                        mb_critical);
        };
        int staff = 0;
        const QString staff_text = import_field(fields, 1);
        // Same 0 to 32767 range as the requirement values, but fractions are refused here.
        if (!parse_import_whole_number(staff_text, staff) || staff < 0 || staff > 32767) {
            fail(QStringLiteral("the number of staff '%1' is not a whole number.").arg(staff_text.trimmed()));
            return;
        }
        const QString start_text = normalise_shift_time(import_field(fields, 2), false);
        if (start_text.isEmpty()) {
            fail(QStringLiteral("the start time '%1' is not a time of day.")
                     .arg(import_field(fields, 2).trimmed()));
            return;
        }
        const QString end_text = normalise_shift_time(import_field(fields, 3), true);
        if (end_text.isEmpty()) {
            fail(QStringLiteral("the end time '%1' is not a time of day.")
                     .arg(import_field(fields, 3).trimmed()));
            return;
        }
        required_shift_record shift;
        shift.date = date;
        shift.location_id = location_id;
        shift.class_id = class_id;
        shift.job_description_id = job_description_id;
        shift.required_staff_count = staff;
        // The start time is mapped with the start form and the end time with the end form of the
        // period conversion.
        shift.start_period = convert_24_hour_time_to_roster_period(start_text, period_start_form);
        shift.end_period = convert_24_hour_time_to_roster_period(end_text, period_end_form);
        // Equal periods pass, so a shift may cover a single period.
        if (shift.end_period < shift.start_period) {
            fail(QStringLiteral("the shift ends (%1) before it starts (%2) in the roster day.")
                     .arg(import_field(fields, 3).trimmed(), import_field(fields, 2).trimmed()));
            return;
        }
        // The stored times are rebuilt from the periods, so they fall on period edges rather than
        // copying the file's text.
        shift.start_time24hr = convert_roster_period_to_24_hour_time(shift.start_period, period_start_form);
        shift.end_time24hr = convert_roster_period_to_24_hour_time(shift.end_period, period_end_form);
        shift.fulfilled_staff_count = 0;
        shift.fulfilled = 0;
        shifts.push_back(shift);
    }
    // A file with only a heading or blank lines changes nothing.
    if (shifts.empty()) {
        message_box(
            import_file_error(procedure, path,
                              QStringLiteral("the file holds no required shift; nothing was changed.")),
            mb_critical);
        return;
    }

    try {
        db::transaction transaction;
        // Only the list the editor shows is replaced; other locations, classes and
        // job descriptions keep their shifts of the date.
        delete_required_shifts(date, location_id, class_id, job_description_id);
        for (required_shift_record& shift : shifts) {
            // The count is taken after the delete and after each insert, which numbers the shifts
            // 1, 2, 3 in file order.
            shift.schedule_sequence_nr =
                count_required_shifts(date, location_id, class_id, job_description_id) + 1;
            insert_required_shift(shift);
        }
        transaction.commit();
    } catch (const run_time_error& error) {
        // Any error leaves the transaction uncommitted, so the date's old shifts remain.
        report_import_failure(error, procedure, path, QStringLiteral("No required shifts were imported."));
        return;
    }
    message_box(import_success_text);
}

} // namespace corvane
