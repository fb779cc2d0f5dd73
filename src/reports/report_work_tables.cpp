/*
 * Writes the week roster work tables with bound values, never splicing a caller's text into SQL as
 * a table name. known_table matches any requested name against a fixed list and returns the list's
 * own spelling, or throws. Day rows normalise their times and numbers before insertion. The
 * heading row is rewritten in place with an UPDATE. Small text helpers turn the model's times and
 * dates into the forms the reports print.
 */
#include "reports/report_work_tables.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_selection.h"

namespace corvane {

namespace {

const QString report_work_tables_source = QStringLiteral("report work tables");

// The tables the reports may empty; a name is taken from this list, never from a caller's text.
const QStringList& work_tables() {
    // Built once on first use; only these names are ever placed into SQL text.
    static const QStringList tables = {
        QStringLiteral("report_monday"),
        QStringLiteral("report_tuesday"),
        QStringLiteral("report_wednesday"),
        QStringLiteral("report_thursday"),
        QStringLiteral("report_friday"),
        QStringLiteral("report_saturday"),
        QStringLiteral("report_sunday"),
        QStringLiteral("report_total_hours"),
        QStringLiteral("report_control_totals"),
        QStringLiteral("report_gannt"),
        QStringLiteral("report_gannt_actual_tallies"),
        QStringLiteral("report_gannt_allocated_tallies"),
        QStringLiteral("report_timeslot_description"),
    };
    return tables;
}

QString known_table(const QString& name) {
    for (const QString& table : work_tables())
        if (table.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return table;
    // Thrown before any SQL is built, so an unlisted name never reaches the database.
    throw run_time_error(err_invalid_argument, report_work_tables_source, QStringLiteral("Not a report work table: ") + name);
}

QString time_or_dash(const QString& time) {
    // A blank time becomes "-"; any other time goes through report_time_text.
    return time.trimmed().isEmpty() ? QStringLiteral("-") : report_time_text(time);
}

QVariant number_or_zero(const QVariant& value) {
    // Null, invalid or blank values are replaced by 0; other values pass through unchanged.
    return value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty() ? QVariant(0) : value;
}

} // namespace

QString report_day_table(int roster_day) {
    // Goes through known_table as well, so a day number whose lowercased name is not in the list
    // throws.
    return known_table(QStringLiteral("report_") + get_day_name(roster_day).toLower());
}

void clear_report_table(const QString& table) {
    db::execute(QStringLiteral("DELETE FROM ") + known_table(table), {}, report_work_tables_source);
}

void clear_report_total_hours() {
    clear_report_table(QStringLiteral("report_total_hours"));
}

void clear_report_control_totals() {
    clear_report_table(QStringLiteral("report_control_totals"));
}

void insert_report_day_row(const QString& day_name, int employee_id, const QString& from_1,
                           const QString& to_1, const QString& from_2, const QString& to_2,
                           const QVariant& hours, const QVariant& wages, int day_nr,
                           const QString& description) {
    // The day name is trimmed and checked here, then substituted for %1, while every column value
    // is bound.
    const QString table = known_table(QStringLiteral("report_") + day_name.trimmed());
    db::execute(
        QStringLiteral("INSERT INTO %1 (employee_Id, \"1_From\", \"1_To\", \"2_From\", \"2_To\", hours_on,"
                       " wages, day_nr, description) VALUES (:e, :f1, :t1, :f2, :t2, :h, :w, :d, :text)")
            .arg(table),
        {{QStringLiteral(":e"), employee_id},
         {QStringLiteral(":f1"), time_or_dash(from_1)},
         {QStringLiteral(":t1"), time_or_dash(to_1)},
         {QStringLiteral(":f2"), time_or_dash(from_2)},
         {QStringLiteral(":t2"), time_or_dash(to_2)},
         {QStringLiteral(":h"), number_or_zero(hours)},
         {QStringLiteral(":w"), number_or_zero(wages)},
         {QStringLiteral(":d"), day_nr},
         {QStringLiteral(":text"), description.left(10).trimmed()}},
        report_work_tables_source);
}

void insert_report_total_hours(int employee_id, const QVariant& hours) {
    // Unlike the day rows, hours are stored as trimmed text, with "0" for null, invalid or blank
    // input.
    const QString text = hours.isNull() || !hours.isValid() || hours.toString().trimmed().isEmpty()
                             ? QStringLiteral("0")
                             : hours.toString().trimmed();
    db::execute(QStringLiteral("INSERT INTO report_total_hours (Employee_Id, Hours) VALUES (:e, :h)"),
                {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":h"), text}}, report_work_tables_source);
}

void insert_report_control_totals(const std::array<float, 7>& t) {
    db::execute(
        QStringLiteral("INSERT INTO report_control_totals (Day_1, Day_2, Day_3, Day_4, Day_5, Day_6, Day_7)"
                       " VALUES (:d1, :d2, :d3, :d4, :d5, :d6, :d7)"),
        {{QStringLiteral(":d1"), double(t[0])},
         {QStringLiteral(":d2"), double(t[1])},
         {QStringLiteral(":d3"), double(t[2])},
         {QStringLiteral(":d4"), double(t[3])},
         {QStringLiteral(":d5"), double(t[4])},
         {QStringLiteral(":d6"), double(t[5])},
         {QStringLiteral(":d7"), double(t[6])}},
        report_work_tables_source);
}

QString report_time_text(const QString& time) {
    QString text = time.trimmed();
    // Only strings of exactly five characters in the form dd.dd change: "08.30" becomes "08:30",
    // while "8.30" or "08.300" stay as they are.
    if (text.size() == 5 && text[2] == u'.' && text[0].isDigit() && text[1].isDigit() && text[3].isDigit() &&
        text[4].isDigit())
        text[2] = u':';
    return text;
}

QString english_date_text(const QDate& date, bool long_month) {
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // An invalid date returns empty text before the month table is indexed.
    if (!date.isValid())
        return {};
    // month() runs from 1 to 12, so subtracting 1 indexes the table; the short form keeps three
    // letters, for example "Sep".
    const QString month = QLatin1String(months[date.month() - 1]);
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(long_month ? month : month.left(3))
        .arg(date.year());
}

void set_report_roster_week_beginning(const QDate& date) {
    // Read here rather than through the location getter: the editor's "All Locations" entry has
    // no row, and its name is then simply empty (no box while a report's tables are written).
    const QString location =
        db::scalar(QStringLiteral("SELECT Location_Name FROM Location WHERE Location_Id = :id"),
                   {{QStringLiteral(":id"), get_current_location_id()}}, report_work_tables_source)
            .toString()
            .trimmed();
    // There is no WHERE clause, so every row of the heading table gets these values.
    db::execute(QStringLiteral("UPDATE report_roster_week_beginning SET roster_week_beginning = :text,"
                               " current_location_name = :location, \"date\" = :date, first_day_nr = :start"),
                {{QStringLiteral(":text"), english_date_text(date, true)},
                 {QStringLiteral(":location"), location},
                 {QStringLiteral(":date"), date},
                 {QStringLiteral(":start"), get_user_preference(QStringLiteral("start_day"))}},
                report_work_tables_source);
}

} // namespace corvane
