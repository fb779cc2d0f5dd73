#include "platform/clock.h"
// The shipped database scripts: the layout of every table, the rows a new program database
// holds, the sample organisation and the upgrade database.

#include "platform/db/database.h"
#include "platform/db/sql_script.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_schema_file {
namespace {

// Returns prefix + n + suffix for every n from first to last inclusive, and an empty list when
// first > last. For example ("Period_", 1, 3) gives Period_1, Period_2, Period_3, and an empty
// prefix gives bare numbers such as report_gannt's "1" to "96".
QStringList numbered(const QString& prefix, int first, int last, const QString& suffix = QString()) {
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n) + suffix;
    return names;
}

// The names are converted as Latin-1 and keep the given order, which matters because column lists
// are compared in order.
QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* name : list)
        result << QString::fromLatin1(name);
    return result;
}

// Every table of the program database with its columns in table order. The order matters: the
// rows of several tables were historically written by position.
QList<QPair<QString, QStringList>> expected_tables() {
    // employee_id and sequence_nr come first, then four columns for each of days 1 to 7 (start,
    // finish, description1, description2), which makes 30 in all.
    QStringList timeslot = names({"employee_id", "sequence_nr"});
    for (int d = 1; d <= 7; ++d) {
        const QString day = QStringLiteral("day%1_").arg(d);
        timeslot << day + QStringLiteral("start") << day + QStringLiteral("finish")
                 << day + QStringLiteral("description1") << day + QStringLiteral("description2");
    }
    // One column list is shared by the seven report_<weekday> tables added after the main list.
    const QStringList report_day = names(
        {"employee_Id", "1_From", "1_To", "2_From", "2_To", "hours_on", "wages", "day_nr", "description"});
    QList<QPair<QString, QStringList>> t = {
        {QStringLiteral("Preferences"), names({"Preference_Name", "Preference_Nr", "Description"})},
        {QStringLiteral("User_Preferences"), names({"Preference_Type", "Preference_Nr"})},
        {QStringLiteral("database_backup"), names({"date", "filename_location"})},
        {QStringLiteral("upgrade"),
         names({"upgrade_id", "from_version", "to_version", "successful_implementation"})},
        {QStringLiteral("access_operator"), names({"operator_id", "update_password", "operator_name",
                                                   "password", "role_id", "is_employee", "employee_id"})},
        {QStringLiteral("access_role"), names({"role_id", "role_name"})},
        {QStringLiteral("access_role_facility"), names({"role_id", "facility_id", "access_level"})},
        {QStringLiteral("access_facility"),
         names({"facility_id", "facility_name", "form_id", "menu_id", "function_id"})},
        {QStringLiteral("access_form"), names({"form_id", "form_name"})},
        {QStringLiteral("access_menu"), names({"menu_id", "menu_name", "form_id"})},
        {QStringLiteral("access_function"), names({"function_id", "function_name", "form_id"})},
        {QStringLiteral("Department"), names({"Department_Id", "Department_Name", "Department_Code"})},
        {QStringLiteral("Location"), names({"Location_Id", "Location_Name", "Location_Code", "Cost_Centre"})},
        {QStringLiteral("Department_Location"), names({"Department_Id", "Location_Id"})},
        {QStringLiteral("Department_Class"), names({"Department_Id", "Class_Id"})},
        {QStringLiteral("Class"), names({"Class_Id",
                                         "Class_Name",
                                         "Abbreviation",
                                         "Max_Hrs_Week",
                                         "Min_Hrs_Week",
                                         "Max_Hrs_Day",
                                         "Min_Hrs_Day",
                                         "Hrs_Before_Break",
                                         "Length_Of_Compulsory_Break",
                                         "Saturday_Penalty",
                                         "Sunday_Penalty",
                                         "Public_Holiday_Penalty",
                                         "Overtime_Penalty",
                                         "General_Penalty",
                                         "Penalty_Override",
                                         "Hours_Between_Shifts",
                                         "has_compulsory_break",
                                         "optimal_minimum_hours",
                                         "optimal_maximum_hours",
                                         "optimal_mean_hours",
                                         "standard_deviation",
                                         "require_minimum_hours_between_shifts",
                                         "minimum_hours_between_shifts"})},
        {QStringLiteral("Work_Rules"),
         names({"Class_Id", "Maximum_Days", "For_Duration", "Preference_Work_Rule"})},
        {QStringLiteral("Job_Description"), names({"Job_Description_Id", "Description"})},
        {QStringLiteral("class_job_description_pay_rate"),
         names({"class_id", "job_description_id", "pay_rate"})},
        {QStringLiteral("Overtime_Type"),
         names({"Class_Id", "Sequence_Nr", "Duration", "Penalty", "Overtime_Code"})},
        {QStringLiteral("class_shift"),
         names({"class_id", "start_period", "start_time24hr", "end_period", "end_time24hr"})},
        {QStringLiteral("Department_Type"),
         names({"Department_Id"}) + numbered(QStringLiteral("reference_data_type_id_"), 1, 10)},
        {QStringLiteral("reference_field"),
         names({"reference_table_id", "reference_field_Id", "reference_field_Label", "reference_data_type_Id",
                "Cardinality", "Required", "system"})},
        {QStringLiteral("reference_field_value"),
         names({"reference_table_id", "reference_field_Id", "Data"})},
        {QStringLiteral("reference_table"), names({"reference_table_Id", "reference_table_name", "system"})},
        {QStringLiteral("reference_data_type"), names({"reference_data_type_Id", "Data_Type", "null_value"})},
        {QStringLiteral("Public_Holiday"), names({"Holiday_Name", "Date"})},
        {QStringLiteral("Days"), names({"Day_Nr", "Day_Name", "Schedule_Sequence_Nr"})},
        {QStringLiteral("defined_shift"),
         names({"defined_shift_id", "defined_shift_name", "abbreviation", "start_period", "start_time24hr",
                "end_period", "end_time24hr"})},
        {QStringLiteral("defined_shift_job_description"), names({"defined_shift_id", "job_description_id"})},
        {QStringLiteral("Weighting"),
         names({"location_id", "class_id", "job_description_id", "control_value", "weighting", "minimum"})},
        {QStringLiteral("employee_select_order"), names({"sequence_nr", "field_label", "ordinal_direction"})},
        {QStringLiteral("Employee"),
         names({"Employee_Id", "Department_Id", "Employee_Name", "Employee_Number", "Class_Id",
                "Description_Id", "Pay_Rate"}) +
             numbered(QStringLiteral("Definite_Day_Off_"), 1, 7) +
             numbered(QStringLiteral("Preferred_Day_Off_"), 1, 7) + names({"Unused_Text"}) +
             numbered(QStringLiteral("General_"), 1, 10) +
             names({"Retain_Bookings_On_Auto_Roster", "Total_Definite_Days_Off", "cti_agent_id"})},
        {QStringLiteral("Employee_Job_Description"),
         names({"Employee_Id", "Job_Description_Id", "Job_Description", "Skill_Level"})},
        {QStringLiteral("Leave"),
         names({"Employee_Id", "From_Date", "To_Date", "Rationale", "alternate_day_off"})},
        {QStringLiteral("alternate_day_off"),
         names({"employee_id", "day_nr", "every_nth_week", "start_date", "next_date"})},
        {QStringLiteral("preference_times"),
         names({"employee_id", "day_nr", "start_period", "end_period", "print_text_start", "print_text_end",
                "start_time24hr", "end_time24hr", "use_date", "date", "use_defined_shift", "defined_shift_id",
                "start_datetime", "end_datetime"})},
        {QStringLiteral("Roster_Booking"),
         names({"Employee_Id", "Date", "Location_Id", "Job_Description_Id", "Actual", "break_period_count",
                "start_time", "finish_time", "start_datetime", "finish_datetime"})},
        {QStringLiteral("Parameter"), names({"Date", "Class_Id", "Job_Description_Id", "Location_Id"}) +
                                          numbered(QStringLiteral("Period_"), 1, 96)},
        {QStringLiteral("Control"),
         names({"Date", "Location_Id"}) + numbered(QStringLiteral("Period_"), 1, 96)},
        {QStringLiteral("required_shift"),
         names({"date", "location_id", "class_id", "job_description_id", "schedule_sequence_nr",
                "required_staff_count", "start_period", "start_time24hr", "end_period", "end_time24hr",
                "fulfilled_staff_count", "fulfilled"})},
        {QStringLiteral("employee_list"),
         names({"employee_id", "minimum_hours_per_week", "max_to_min_hours_per_week_ratio",
                "preferred_start_period", "preferred_end_period", "pay_rate", "skill_level",
                "total_definite_days_off", "total_allocated_hours", "unused_value",
                "require_minimum_hours_between_shifts", "minimum_hours_between_shifts",
                "hours_since_last_allocated_shift"})},
        {QStringLiteral("report_employee_id"), names({"Employee_Id"})},
        {QStringLiteral("Report_Line"), names({"Line_Nr", "line_text", "week_day_nr"})},
        {QStringLiteral("report_roster_week_beginning"),
         names({"roster_week_beginning", "current_location_name", "date", "first_day_nr"})},
        {QStringLiteral("report_total_hours"), names({"Employee_Id", "Hours"})},
        {QStringLiteral("report_control_totals"), numbered(QStringLiteral("Day_"), 1, 7)},
        {QStringLiteral("report_gannt"),
         names({"Day_Nr", "Location_Id", "Employee_Id", "Job_Description_Id"}) + numbered(QString(), 1, 96)},
        {QStringLiteral("report_gannt_actual_tallies"),
         names({"Day_Nr", "Location_Id"}) + numbered(QString(), 1, 48)},
        {QStringLiteral("report_gannt_allocated_tallies"),
         names({"Day_Nr", "Job_Description_Id", "Location_Id"}) + numbered(QString(), 1, 48)},
        {QStringLiteral("report_gannt_hours"), numbered(QString(), 1, 24)},
        {QStringLiteral("report_variance"),
         names({"Dummy_Sort_Field", "Day_Nr", "Allocated_Hours", "Actual_Hours", "Variance"})},
        {QStringLiteral("report_timeslot_description"), timeslot},
        {QStringLiteral("report_myop_exp"),
         names({"line_flag", "employee_number", "blank_3", "employee_name", "department_code", "blank_6",
                "blank_7", "pay_type", "hours", "units", "rate", "blank_12", "blank_13", "blank_14",
                "blank_15"})},
        {QStringLiteral("Clock_In"), names({"Employee_Number", "Date_Time", "Punch_Code", "Error_Code"})},
        {QStringLiteral("timeclock"), names({"Employee_Number", "Date_Time", "Punch_Code", "Error_Code"})},
    };
    // The weekday report tables are added last. Their position in the list does not matter,
    // because the table-set check sorts both sides.
    for (const char* day : {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
        t.append({QStringLiteral("report_") + QString::fromLatin1(day), report_day});
    return t;
}

// Every option of the program with the value a new database starts with.
QList<QPair<const char*, int>> shipped_options() {
    // Options are matched without regard to case, but each name must appear exactly once. Several
    // of them hold -1, the value that also appears in the {-1, 0} choice lists below.
    return {
        {"roster_period_count", 96},
        {"roster_start_time_as_actual_period", 1},
        {"start_day", 1},
        {"24 Hour", 1},
        {"workforce_requirements_by", 96},
        {"gridline_width", 1},
        {"view_required_shifts", 0},
        {"use_required_shifts", 0},
        {"view_bookings_by_job_description", 0},
        {"View Bookings By", 0},
        {"view_employee_preference_times", 0},
        {"view_employee_preference_times_over_bookings", 0},
        {"Show_Class_Abbreviations", 1},
        {"split_parameter_grid", 1},
        {"control_grid", 0},
        {"toolbar_corvane_standard", -1},
        {"include_breaks_in_total_hours", 0},
        {"Last_Location", 0},
        {"be_strict_with_preference_times", 0},
        {"use_bell_curve_optimum_random_durations", 0},
        {"use_bidirectional_auto_scheduling", 1},
        {"Roster_Least_Expensive_First", 1},
        {"roster_higher_skill_level_first", 0},
        {"use_optimum_booking_lengths", 0},
        {"use_current_week_for_work_rules", 0},
        {"crystal_reports_XI_installed", -1},
        {"export_to", 1},
        {"T5_Type_Locations", 2},
        {"T5_Type_Cost_Centres", 2},
        {"T5_Type_Start_Stop", 2},
        {"Pivot_Time_For_T&A", 7},
        {"export_report_tna_to_minute", 0},
        {"Ignore_First_Line_of_Parameter_File", 1},
        {"multiple_availability_ranges", 0},
        {"use_security_permissions", 0},
        {"show_help_text_class_form", -1},
        {"Getting Started", 0},
        {"startup", -1},
        {"show_demo_database_combo", -1},
        {"Use Demo Database", 0},
        {"allow_use_evaluation_database_combo", -1},
        {"allow_visible_use_evaluation_database_menu_option", -1},
        {"show_easy_guide_picture", -1},
        {"show_change_this_image_employee_image", -1},
    };
}

// Any failure aborts the whole test program through qFatal rather than failing one test. The
// returned query stands before its first row.
QSqlQuery run(const QString& sql, const QString& connection = db::main_connection) {
    QSqlQuery q(db::database(connection));
    if (!q.exec(sql))
        qFatal("%s failed", qPrintable(sql));
    return q;
}

QStringList column_names(const QString& table, const QString& connection = db::main_connection) {
    // table_info returns one row per column in declared order, with the name in field 1. The table
    // name is double-quoted so that names such as "Leave" are read as identifiers. An unknown
    // table returns no rows, so it gives an empty list.
    QSqlQuery q = run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), connection);
    QStringList columns;
    while (q.next())
        columns << q.value(1).toString();
    return columns;
}

QStringList table_names(const QString& connection = db::main_connection) {
    // The names come back in SQLite's binary order, so callers that compare sets sort them again.
    QSqlQuery q =
        run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), connection);
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    return tables;
}

// The columns each query returns, one line per row, fields joined by '|'.
QStringList rows_of(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds = {}) {
    // Always runs on the main connection. Each value is converted with toString, so NULL and ''
    // both become empty fields: a row (1, 'Administrator', NULL) reads "1|Administrator|". A query
    // that cannot be prepared or run aborts the program.
    QSqlQuery q(db::database());
    if (!q.prepare(sql))
        qFatal("%s cannot be prepared", qPrintable(sql));
    for (const auto& [name, value] : binds)
        q.bindValue(name, value);
    if (!q.exec())
        qFatal("%s failed", qPrintable(sql));
    QStringList rows;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << q.value(i).toString();
        rows << fields.join(u'|');
    }
    return rows;
}

int count_of(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds = {}) {
    // The first value is converted with toInt, so a missing or non-numeric value reads as 0.
    return db::scalar(sql, binds).toInt();
}

// Monday of the week the sample database was built in: its script dates everything from the
// day of building, which in tests is the fixed clock's day.
QDate sample_week_monday() {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so 1 - dayOfWeek steps back to Monday: a
    // Thursday (4) moves 3 days back, a Monday stays put and a Sunday moves 6 days back.
    const QDate today = corvane::clock_today();
    return today.addDays(1 - today.dayOfWeek());
}

// The result has the stored date-time form at midnight, for example "2026-12-07 00:00:00". Because
// it is a text in that form, a BETWEEN on the stored dates compares them correctly.
QString stored_date(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

class test_schema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---------------------------------------------------------------------------------------
    // Layout
    // ---------------------------------------------------------------------------------------

    void table_columns_in_order_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        for (const auto& [table, columns] : expected_tables())
            QTest::newRow(qPrintable(table)) << table << columns;
    }
    void table_columns_in_order() {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        // database_kind::empty is a new program database holding only its shipped rows.
        test_environment env(database_kind::empty);
        QCOMPARE(column_names(table), columns);
    }

    // Declared types decide how SQLite stores a bound value: hours and fractional tallies must not
    // be cut to integers, date texts must stay texts.
    void column_types_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        // addRow names each row "table.column", so a failure names the column.
        const auto row = [](const char* table, const char* column, const char* type) {
            QTest::addRow("%s.%s", table, column)
                << QString::fromLatin1(table) << QString::fromLatin1(column) << QString::fromLatin1(type);
        };
        row("Roster_Booking", "Date", "TEXT");
        row("Roster_Booking", "Actual", "INTEGER");
        row("Class", "Max_Hrs_Day", "REAL");
        row("Class", "Saturday_Penalty", "INTEGER");
        row("Overtime_Type", "Duration", "REAL");
        row("Weighting", "weighting", "REAL");
        row("Employee", "Pay_Rate", "INTEGER");
        row("Employee", "Employee_Number", "TEXT");
        row("Parameter", "Period_96", "INTEGER");
        row("Control", "Period_1", "REAL");
        row("report_gannt", "96", "TEXT");
        row("report_gannt_allocated_tallies", "48", "REAL");
        row("report_total_hours", "Hours", "REAL");
        row("access_role_facility", "access_level", "INTEGER");
        row("Clock_In", "Employee_Number", "INTEGER");
        row("preference_times", "start_datetime", "TEXT");
    }
    void column_types() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, type);
        test_environment env(database_kind::empty);
        QCOMPARE(rows_of(QStringLiteral("SELECT type FROM pragma_table_info(:t) WHERE name = :c"),
                         {{QStringLiteral(":t"), table}, {QStringLiteral(":c"), column}}),
                 QStringList{type});
    }

    void no_table_beyond_the_listed_ones() {
        test_environment env(database_kind::empty);
        QStringList expected;
        for (const auto& entry : expected_tables())
            expected << entry.first;
        // Both sides are sorted without regard to case, so the order of expected_tables does not
        // matter, but each table name must still match exactly, case included.
        expected.sort(Qt::CaseInsensitive);
        QStringList actual = table_names();
        actual.sort(Qt::CaseInsensitive);
        QCOMPARE(actual, expected);
    }

    void sample_shares_the_program_layout() {
        // A program database is built in a separate file and attached as "empty". For every table,
        // the attached file and the sample must give the same columns, in cid order, with the same
        // name, type, NOT NULL, default and primary-key setting. Only objects of type 'table' are
        // compared.
        test_environment env(database_kind::sample);
        const QString empty_file = env.home() + QStringLiteral("empty.kdb");
        test_environment::build_database_file(empty_file, database_kind::empty);
        run(QStringLiteral("ATTACH DATABASE '%1' AS empty").arg(empty_file));
        const QString layout =
            QStringLiteral("SELECT m.name, p.cid, p.name, p.type, p.\"notnull\", p.dflt_value, p.pk"
                           "  FROM %1.sqlite_master m, pragma_table_info(m.name, '%1') p"
                           " WHERE m.type = 'table' ORDER BY m.name, p.cid");
        QCOMPARE(rows_of(layout.arg(QStringLiteral("main"))), rows_of(layout.arg(QStringLiteral("empty"))));
        // The detach leaves the connection holding only its own database again.
        run(QStringLiteral("DETACH DATABASE empty"));
    }

    // Every text column compares without regard to case, so look-ups by name find their rows.
    void text_columns_ignore_case_data() {
        QTest::addColumn<QString>("table");
        for (const auto& entry : expected_tables())
            QTest::newRow(qPrintable(entry.first)) << entry.first;
    }
    void text_columns_ignore_case() {
        QFETCH(QString, table);
        test_environment env(database_kind::empty);
        // Reads the table's CREATE TABLE text as stored in sqlite_master.
        const QString sql =
            db::scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :t"),
                       {{QStringLiteral(":t"), table}})
                .toString();
        QVERIFY(!sql.isEmpty());
        // Finds the upper-case word TEXT when it is not followed by COLLATE NOCASE. "Employee_Name
        // TEXT COLLATE NOCASE" passes, while "Date TEXT NOT NULL" is a match and fails the test.
        const QRegularExpression plain_text(QStringLiteral("\\bTEXT\\b(?!\\s+COLLATE\\s+NOCASE\\b)"));
        const QRegularExpressionMatch m = plain_text.match(sql);
        if (m.hasMatch()) {
            // lastIndexOf gives -1 when there is no newline before the match, so adding 1 makes 0
            // and the first line is handled. The message shows that line up to the end of TEXT,
            // for example "Date TEXT".
            const qsizetype line_start = sql.lastIndexOf(u'\n', m.capturedStart()) + 1;
            QFAIL(qPrintable(QStringLiteral("case-sensitive text column: ") +
                             sql.mid(line_start, m.capturedEnd() - line_start).trimmed()));
        }
    }

    // Each value differs in case from the shipped row it should find. Adding an "x" must then find
    // nothing, which shows the match is an equality that ignores case and not a prefix match.
    void look_ups_ignore_case_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("value");
        QTest::newRow("preference written 24 hour")
            << QStringLiteral("SELECT COUNT(*) FROM User_Preferences WHERE Preference_Type = :v")
            << QStringLiteral("24 hour");
        QTest::newRow("choice list named start_day")
            << QStringLiteral("SELECT COUNT(*) FROM Preferences WHERE Preference_Name = :v")
            << QStringLiteral("start_day");
        QTest::newRow("operator name in capitals")
            << QStringLiteral("SELECT COUNT(*) FROM access_operator WHERE operator_name = :v")
            << QStringLiteral("ADMINISTRATOR");
        QTest::newRow("menu key in other case")
            << QStringLiteral("SELECT COUNT(*) FROM access_menu WHERE menu_name IN (:v)")
            << QStringLiteral("MNUOPTION_EMPLOYEE-WHEREIS...");
        QTest::newRow("blank reference field")
            << QStringLiteral("SELECT COUNT(*) FROM reference_field WHERE reference_field_Label = :v")
            << QStringLiteral("nullval");
    }
    void look_ups_ignore_case() {
        QFETCH(QString, sql);
        QFETCH(QString, value);
        test_environment env(database_kind::empty);
        QVERIFY(count_of(sql, {{QStringLiteral(":v"), value}}) > 0);
        QCOMPARE(count_of(sql, {{QStringLiteral(":v"), value + QStringLiteral("x")}}), 0);
    }

    // The stored forms are enforced: a flag holds 0 or 1, a date-time 'yyyy-MM-dd HH:mm:ss'.
    void stored_forms_are_enforced_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        const QString booking = QStringLiteral("Roster_Booking");
        QTest::newRow("date at midnight") << booking << QStringLiteral("\"Date\"")
                                          << QVariant(QStringLiteral("2026-12-07 00:00:00")) << true;
        QTest::newRow("date with a T") << booking << QStringLiteral("\"Date\"")
                                       << QVariant(QStringLiteral("2026-12-07T00:00:00")) << false;
        QTest::newRow("date without time")
            << booking << QStringLiteral("\"Date\"") << QVariant(QStringLiteral("2026-12-07")) << false;
        QTest::newRow("date as day, month name, year")
            << booking << QStringLiteral("start_datetime") << QVariant(QStringLiteral("07 Dec 2026 09:00:00"))
            << false;
        QTest::newRow("flag true") << booking << QStringLiteral("Actual") << QVariant(1) << true;
        QTest::newRow("flag as -1") << booking << QStringLiteral("Actual") << QVariant(-1) << false;
        // A null string variant binds NULL, so the dates of Leave accept NULL.
        QTest::newRow("leave without dates") << QStringLiteral("Leave") << QStringLiteral("From_Date")
                                             << QVariant(QMetaType(QMetaType::QString)) << true;
        // -1 is refused for the Actual flag but must be accepted by these columns.
        QTest::newRow("preference value -1")
            << QStringLiteral("User_Preferences") << QStringLiteral("Preference_Nr") << QVariant(-1) << true;
        QTest::newRow("access level -1") << QStringLiteral("access_role_facility")
                                         << QStringLiteral("access_level") << QVariant(-1) << true;
    }
    void stored_forms_are_enforced() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        test_environment env(database_kind::empty);
        QSqlQuery q(db::database());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (:v)").arg(table, column)));
        q.bindValue(QStringLiteral(":v"), value);
        // exec returns false when a constraint refuses the value.
        QCOMPARE(q.exec(), accepted);
    }

    // ---------------------------------------------------------------------------------------
    // Rows of a new program database
    // ---------------------------------------------------------------------------------------

    void versions() {
        // Both versions are compared as text, so every digit counts: "10.053" and "10.0514" must
        // match exactly.
        test_environment env(database_kind::empty);
        QCOMPARE(rows_of(QStringLiteral("SELECT Description FROM Preferences "
                                        "WHERE Preference_Name = 'database_version' AND Preference_Nr = 1")),
                 QStringList{QStringLiteral("10.053")});
        QCOMPARE(rows_of(QStringLiteral(
                     "SELECT Description FROM Preferences WHERE Preference_Name = 'application_version'")),
                 QStringList{QStringLiteral("10.0514")});
    }

    void user_preferences_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("value");
        // Each row is named after the option, so a failure names it.
        for (const auto& [option, value] : shipped_options())
            QTest::newRow(option) << QString::fromLatin1(option) << value;
    }
    void user_preferences() {
        QFETCH(QString, option);
        QFETCH(int, value);
        test_environment env(database_kind::empty);
        // Exactly one row is expected for each option, and its value is compared as text, for
        // example "96" for roster_period_count.
        QCOMPARE(
            rows_of(QStringLiteral("SELECT Preference_Nr FROM User_Preferences WHERE Preference_Type = :o"),
                    {{QStringLiteral(":o"), option}}),
            QStringList{QString::number(value)});
    }

    // Both sides are lowercased and sorted, so letter case does not count. Two rows whose names
    // differ only in case would still show up as an extra entry.
    void no_user_preference_beyond_the_listed_ones() {
        test_environment env(database_kind::empty);
        QStringList expected;
        for (const auto& option : shipped_options())
            expected << QString::fromLatin1(option.first).toLower();
        expected.sort();
        QStringList actual;
        for (const QString& row : rows_of(QStringLiteral("SELECT Preference_Type FROM User_Preferences")))
            actual << row.toLower();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    // Options offered as lists: the choice numbers, and the shipped value is one of them (a value
    // that matches no choice leaves the window's list without a selection).
    void choice_lists_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<int>>("choices");
        // automatic_scheduling_method has choices but no user preference row, so its stored column
        // is false. "Start_Day" finds the shipped "start_day" row because the look-up ignores
        // case.
        QTest::addColumn<bool>("stored"); // whether a user preference of that name holds the choice
        const QList<int> two{1, 2};
        const QList<int> truth{-1, 0};
        QTest::newRow("Start_Day") << QStringLiteral("Start_Day") << QList<int>{1, 2, 3, 4, 5, 6, 7} << true;
        QTest::newRow("24 Hour") << QStringLiteral("24 Hour") << two << true;
        QTest::newRow("Use Demo Database") << QStringLiteral("Use Demo Database") << truth << true;
        QTest::newRow("automatic_scheduling_method")
            << QStringLiteral("automatic_scheduling_method") << two << false;
        QTest::newRow("use_security_permissions")
            << QStringLiteral("use_security_permissions") << truth << true;
        QTest::newRow("export_report_tna_to_minute")
            << QStringLiteral("export_report_tna_to_minute") << truth << true;
        QTest::newRow("multiple_availability_ranges")
            << QStringLiteral("multiple_availability_ranges") << truth << true;
        QTest::newRow("T5_Type_Locations") << QStringLiteral("T5_Type_Locations") << two << true;
        QTest::newRow("T5_Type_Start_Stop") << QStringLiteral("T5_Type_Start_Stop") << two << true;
        QTest::newRow("T5_Type_Cost_Centres") << QStringLiteral("T5_Type_Cost_Centres") << two << true;
        QTest::newRow("split_parameter_grid") << QStringLiteral("split_parameter_grid") << two << true;
    }
    void choice_lists() {
        QFETCH(QString, option);
        QFETCH(QList<int>, choices);
        QFETCH(bool, stored);
        test_environment env(database_kind::empty);
        // The choices, in Preference_Nr order, must equal the list exactly, and each one needs a
        // text that is not blank.
        QSqlQuery q(db::database());
        QVERIFY(q.prepare(QStringLiteral("SELECT Preference_Nr, Description FROM Preferences "
                                         "WHERE Preference_Name = :o ORDER BY Preference_Nr")));
        q.bindValue(QStringLiteral(":o"), option);
        QVERIFY(q.exec());
        QList<int> numbers;
        while (q.next()) {
            numbers << q.value(0).toInt();
            QVERIFY2(!q.value(1).toString().trimmed().isEmpty(), "every choice has a text to show");
        }
        QCOMPARE(numbers, choices);
        const QStringList current = rows_of(QStringLiteral("SELECT Preference_Nr FROM User_Preferences "
                                                           "WHERE Preference_Type = :o"),
                                            {{QStringLiteral(":o"), option}});
        // There must be at most one stored value. When there is one, it must be one of the
        // choices.
        QCOMPARE(current.size(), stored ? 1 : 0);
        if (stored)
            QVERIFY2(choices.contains(current.first().toInt()), qPrintable(current.first()));
    }

    void weekdays() {
        test_environment env(database_kind::empty);
        // Names and numbers must both match: 1 is Monday and 7 is Sunday.
        QCOMPARE(rows_of(QStringLiteral("SELECT Day_Nr || ' ' || Day_Name FROM Days ORDER BY Day_Nr")),
                 names({"1 Monday", "2 Tuesday", "3 Wednesday", "4 Thursday", "5 Friday", "6 Saturday",
                        "7 Sunday"}));
        // Automatic scheduling needs each position 1..7 exactly once.
        QCOMPARE(
            rows_of(QStringLiteral("SELECT Schedule_Sequence_Nr FROM Days ORDER BY Schedule_Sequence_Nr")),
            numbered(QString(), 1, 7));
    }

    // Each row gives the number of distinct menu or function names that belong to a form.
    void access_keys_by_form_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("keys");
        QTest::newRow("main window menus")
            << QStringLiteral("main_corvane_frm") << QStringLiteral("menu") << 20;
        QTest::newRow("main window functions")
            << QStringLiteral("main_corvane_frm") << QStringLiteral("function") << 0;
        QTest::newRow("week editor menus") << QStringLiteral("roster_frm") << QStringLiteral("menu") << 37;
        QTest::newRow("week editor functions")
            << QStringLiteral("roster_frm") << QStringLiteral("function") << 10;
        QTest::newRow("employee window menus")
            << QStringLiteral("edit_employee_frm") << QStringLiteral("menu") << 0;
        QTest::newRow("employee window functions")
            << QStringLiteral("edit_employee_frm") << QStringLiteral("function") << 16;
    }
    void access_keys_by_form() {
        QFETCH(QString, form);
        QFETCH(QString, kind);
        QFETCH(int, keys);
        test_environment env(database_kind::empty);
        // kind picks both the table and its column prefix: "menu" reads access_menu and menu_name,
        // and "function" reads access_function and function_name (%1 is the kind, %2 the table).
        const QString key_table = QStringLiteral("access_") + kind;
        // The second count must equal the first, so every key of the form has exactly one facility
        // with a name that matches its id and form, and role 1 holds that facility at level -1
        // exactly once.
        QCOMPARE(count_of(QStringLiteral(
                              "SELECT COUNT(DISTINCT k.%1_name) FROM %2 k JOIN access_form f USING (form_id) "
                              "WHERE f.form_name = :f")
                              .arg(kind, key_table),
                          {{QStringLiteral(":f"), form}}),
                 keys);
        // One facility per key, named, and the administrator may use each one.
        QCOMPARE(count_of(QStringLiteral(
                              "SELECT COUNT(*) FROM %2 k JOIN access_form f USING (form_id)"
                              " WHERE f.form_name = :f AND 1 = (SELECT COUNT(*) FROM access_facility a"
                              "  WHERE a.%1_id = k.%1_id AND a.form_id = k.form_id AND a.facility_name <> ''"
                              "    AND 1 = (SELECT COUNT(*) FROM access_role_facility r"
                              "              WHERE r.facility_id = a.facility_id AND r.role_id = 1 AND "
                              "r.access_level = -1))")
                              .arg(kind, key_table),
                          {{QStringLiteral(":f"), form}}),
                 keys);
    }

    void administrator() {
        test_environment env(database_kind::empty);
        // There must be exactly one operator: id 1, named Administrator, with an empty password
        // (NULL or '' reads the same here), role 1 and every flag 0.
        QCOMPARE(rows_of(QStringLiteral(
                     "SELECT o.operator_id, o.operator_name, o.password, r.role_id, r.role_name,"
                     "       o.update_password, o.is_employee, o.employee_id"
                     "  FROM access_operator o JOIN access_role r USING (role_id)")),
                 QStringList{QStringLiteral("1|Administrator||1|Administrator|0|0|0")});
        // The facility names the permission editor lists are distinct, and no facility lacks a key.
        QCOMPARE(
            count_of(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT facility_name) FROM access_facility")),
            0);
        // This counts the facilities whose menu_id matches no menu and whose function_id matches
        // no function. The count must be 0.
        QCOMPARE(count_of(QStringLiteral(
                     "SELECT COUNT(*) FROM access_facility a WHERE NOT EXISTS"
                     " (SELECT 1 FROM access_menu m WHERE m.menu_id = a.menu_id) AND NOT EXISTS"
                     " (SELECT 1 FROM access_function f WHERE f.function_id = a.function_id)")),
                 0);
    }

    // Each row names a reference table and field by number, together with the single Data text
    // they must hold.
    void reference_settings_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("data");
        QTest::newRow("control data unit") << 3 << 2 << QStringLiteral("Sales $");
        QTest::newRow("picture shown") << 5 << 1 << QStringLiteral("1");
        QTest::newRow("picture") << 5 << 2 << QStringLiteral("EMPLOYEE-RETAIL");
    }
    void reference_settings() {
        QFETCH(int, table);
        QFETCH(int, field);
        QFETCH(QString, data);
        test_environment env(database_kind::empty);
        QCOMPARE(rows_of(QStringLiteral("SELECT Data FROM reference_field_value "
                                        "WHERE reference_table_id = %1 AND reference_field_Id = %2")
                             .arg(table)
                             .arg(field)),
                 QStringList{data});
    }

    // The tables must be 0, 1, 2, 3 and 5, with no 4, and only table 1 has system = 0. There is
    // exactly one reference_field row, table 1 field 1, marked as system. Only data type 1 has
    // null_value = 0.
    void reference_tables() {
        test_environment env(database_kind::empty);
        // Table 1 takes user fields; the report chooser's names come from table 2.
        QCOMPARE(rows_of(QStringLiteral("SELECT reference_table_Id FROM reference_table WHERE system = 0")),
                 QStringList{QStringLiteral("1")});
        QCOMPARE(rows_of(QStringLiteral("SELECT reference_table_Id FROM reference_table ORDER BY 1")),
                 names({"0", "1", "2", "3", "5"}));
        QVERIFY(
            count_of(QStringLiteral("SELECT COUNT(*) FROM reference_field_value WHERE reference_table_id = 2 "
                                    "AND trim(Data) <> ''")) > 0);
        QCOMPARE(rows_of(QStringLiteral(
                     "SELECT reference_table_id, reference_field_Id, system FROM reference_field")),
                 QStringList{QStringLiteral("1|1|1")});
        // The text type is the one offered for new fields.
        QCOMPARE(rows_of(QStringLiteral(
                     "SELECT reference_data_type_Id FROM reference_data_type WHERE null_value = 0")),
                 QStringList{QStringLiteral("1")});
    }

    // These tables must hold exactly one row in a new database.
    void single_row_tables_data() {
        QTest::addColumn<QString>("table");
        QTest::newRow("report heading") << QStringLiteral("report_roster_week_beginning");
        QTest::newRow("hour captions") << QStringLiteral("report_gannt_hours");
    }
    void single_row_tables() {
        QFETCH(QString, table);
        test_environment env(database_kind::empty);
        QCOMPARE(count_of(QStringLiteral("SELECT COUNT(*) FROM ") + table), 1);
    }

    // A new program database starts with these tables empty.
    void no_master_data_data() {
        QTest::addColumn<QString>("table");
        for (const char* t : {"Employee", "Location", "Department", "Class", "Job_Description",
                              "Roster_Booking", "Parameter", "Leave", "preference_times", "Weighting"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void no_master_data() {
        QFETCH(QString, table);
        test_environment env(database_kind::empty);
        QCOMPARE(count_of(QStringLiteral("SELECT COUNT(*) FROM ") + table), 0);
    }

    // ---------------------------------------------------------------------------------------
    // The sample organisation
    // ---------------------------------------------------------------------------------------

    void sample_size_and_options() {
        // The sample must have exactly 17 employees and 3 locations, and at least 3 departments
        // and 3 classes. Its Use Demo Database option is -1.
        test_environment env(database_kind::sample);
        QCOMPARE(count_of(QStringLiteral("SELECT COUNT(*) FROM Employee")), 17);
        QCOMPARE(count_of(QStringLiteral("SELECT COUNT(*) FROM Location")), 3);
        QVERIFY(count_of(QStringLiteral("SELECT COUNT(*) FROM Department")) >= 3);
        QVERIFY(count_of(QStringLiteral("SELECT COUNT(*) FROM Class")) >= 3);
        QCOMPARE(
            rows_of(QStringLiteral(
                "SELECT Preference_Nr FROM User_Preferences WHERE Preference_Type = 'Use Demo Database'")),
            QStringList{QStringLiteral("-1")});
        // The version row must match, or the program refuses to switch to the sample.
        QCOMPARE(rows_of(QStringLiteral("SELECT Description FROM Preferences "
                                        "WHERE Preference_Name = 'database_version' AND Preference_Nr = 1")),
                 QStringList{QStringLiteral("10.053")});
    }

    void sample_roster_week_is_the_current_week() {
        test_environment env(database_kind::sample);
        // The bounds are Monday and Sunday at midnight. Booking dates are stored at midnight too,
        // so Sunday's bookings equal :last and are counted.
        const QDate monday = sample_week_monday();
        const auto binds = {
            std::pair<QString, QVariant>{QStringLiteral(":first"), stored_date(monday)},
            std::pair<QString, QVariant>{QStringLiteral(":last"), stored_date(monday.addDays(6))}};
        const int bookings = count_of(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
        QVERIFY(bookings > 0);
        // Comparing with the total means that every booking lies in that week, not only some of
        // them.
        QCOMPARE(count_of(QStringLiteral(
                              "SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" BETWEEN :first AND :last"),
                          binds),
                 bookings);
        // Requirements cover each day of the week at the location the editor opens on.
        QCOMPARE(
            count_of(
                QStringLiteral(
                    "SELECT COUNT(DISTINCT \"Date\") FROM Parameter "
                    "WHERE \"Date\" BETWEEN :first AND :last AND Location_Id = "
                    "(SELECT Preference_Nr FROM User_Preferences WHERE Preference_Type = 'Last_Location')"),
                binds),
            7);
        // Some employee works a shift split by a break: two planned runs on one day, the first
        // counting the break periods that follow it.
        QVERIFY(count_of(QStringLiteral(
                    "SELECT COUNT(*) FROM Roster_Booking a JOIN Roster_Booking b"
                    "    ON b.Employee_Id = a.Employee_Id AND b.\"Date\" = a.\"Date\" AND b.Actual = a.Actual"
                    "   AND b.start_datetime > a.finish_datetime"
                    " WHERE a.Actual = 0 AND a.break_period_count * 15 = "
                    "       CAST(round((julianday(b.start_datetime) - julianday(a.finish_datetime)) * 1440) "
                    "AS INTEGER)")) > 0);
    }

    // Each query lists sample rows that break a rule the program relies on; none may come back.
    void sample_is_consistent_data() {
        // Each row's query lists the sample rows that break a rule, and the test expects none to
        // come back.
        QTest::addColumn<QString>("violations");
        // strftime('%w') gives 0 for Sunday through 6 for Saturday. Values 1 to 6 map to
        // Definite_Day_Off_1 to _6, and Sunday falls to the ELSE and maps to _7, so _1 is Monday.
        QTest::newRow("booking on a definite day off") << QStringLiteral(
            "SELECT b.Employee_Id, b.\"Date\" FROM Roster_Booking b JOIN Employee e USING (Employee_Id)"
            " WHERE CASE CAST(strftime('%w', b.\"Date\") AS INTEGER)"
            "       WHEN 1 THEN e.Definite_Day_Off_1 WHEN 2 THEN e.Definite_Day_Off_2 WHEN 3 THEN "
            "e.Definite_Day_Off_3"
            "       WHEN 4 THEN e.Definite_Day_Off_4 WHEN 5 THEN e.Definite_Day_Off_5 WHEN 6 THEN "
            "e.Definite_Day_Off_6"
            "       ELSE e.Definite_Day_Off_7 END = 1");
        QTest::newRow("booking during leave") << QStringLiteral(
            "SELECT b.Employee_Id, b.\"Date\" FROM Roster_Booking b JOIN Leave l"
            "    ON l.Employee_Id = b.Employee_Id AND b.\"Date\" BETWEEN l.From_Date AND l.To_Date");
        QTest::newRow("booking for a job the employee cannot do") << QStringLiteral(
            "SELECT b.Employee_Id FROM Roster_Booking b WHERE NOT EXISTS (SELECT 1 FROM "
            "Employee_Job_Description j"
            " WHERE j.Employee_Id = b.Employee_Id AND j.Job_Description_Id = b.Job_Description_Id)");
        QTest::newRow("booking where the department does not work")
            << QStringLiteral("SELECT b.Employee_Id FROM Roster_Booking b JOIN Employee e USING (Employee_Id)"
                              " WHERE NOT EXISTS (SELECT 1 FROM Department_Location dl"
                              "                    WHERE dl.Department_Id = e.Department_Id AND "
                              "dl.Location_Id = b.Location_Id)");
        // (w + 6) % 7 + 1 turns strftime's 0 to 6 into day_nr 1 = Monday to 7 = Sunday.
        // Availability times such as "09.00" become "09:00" and are then compared as text with the
        // booking's zero-padded times.
        QTest::newRow("booking outside availability") << QStringLiteral(
            "SELECT b.Employee_Id, b.\"Date\", b.start_time FROM Roster_Booking b WHERE NOT EXISTS ("
            " SELECT 1 FROM preference_times p WHERE p.employee_id = b.Employee_Id"
            "    AND p.day_nr = (CAST(strftime('%w', b.\"Date\") AS INTEGER) + 6) % 7 + 1"
            "    AND replace(p.start_time24hr, '.', ':') <= b.start_time"
            "    AND replace(p.end_time24hr, '.', ':') >= b.finish_time)");
        // Both ends must fall on a quarter hour (minutes divisible by 15), and the start must have
        // 00 seconds.
        QTest::newRow("booking off the quarter hours") << QStringLiteral(
            "SELECT * FROM Roster_Booking WHERE CAST(strftime('%M', start_datetime) AS INTEGER) % 15 <> 0"
            " OR CAST(strftime('%M', finish_datetime) AS INTEGER) % 15 <> 0 OR strftime('%S', "
            "start_datetime) <> '00'");
        // The first 11 characters of Date are "yyyy-MM-dd ", so a booking on 2026-12-07 starting
        // at 09:00 must have start_datetime "2026-12-07 09:00:00". It must also finish after it
        // starts.
        QTest::newRow("booking texts disagree with its times")
            << QStringLiteral("SELECT * FROM Roster_Booking WHERE start_datetime <> substr(\"Date\", 1, 11) "
                              "|| start_time || ':00'"
                              " OR finish_datetime <> substr(\"Date\", 1, 11) || finish_time || ':00' OR "
                              "finish_datetime <= start_datetime");
        // A run's length in hours, taken from julianday, may exceed Hrs_Before_Break by no more
        // than 0.001, which absorbs the rounding of julianday.
        QTest::newRow("run longer than the class allows without a break") << QStringLiteral(
            "SELECT b.Employee_Id, b.\"Date\" FROM Roster_Booking b JOIN Employee e USING (Employee_Id)"
            "  JOIN Class c ON c.Class_Id = e.Class_Id"
            " WHERE (julianday(b.finish_datetime) - julianday(b.start_datetime)) * 24 > c.Hrs_Before_Break + "
            "0.001");
        QTest::newRow("primary job description without a skill row") << QStringLiteral(
            "SELECT e.Employee_Id FROM Employee e WHERE NOT EXISTS (SELECT 1 FROM Employee_Job_Description j"
            " WHERE j.Employee_Id = e.Employee_Id AND j.Job_Description_Id = e.Description_Id)");
        QTest::newRow("skill row with a stale description")
            << QStringLiteral("SELECT j.Employee_Id FROM Employee_Job_Description j JOIN Job_Description d "
                              "USING (Job_Description_Id)"
                              " WHERE j.Job_Description <> d.Description");
        QTest::newRow("days-off count wrong")
            << QStringLiteral("SELECT Employee_Id FROM Employee WHERE Total_Definite_Days_Off <> "
                              "Definite_Day_Off_1 + Definite_Day_Off_2"
                              " + Definite_Day_Off_3 + Definite_Day_Off_4 + Definite_Day_Off_5 + "
                              "Definite_Day_Off_6 + Definite_Day_Off_7");
        // The LEFT JOIN gives NULL when no class rate exists, and IS NOT treats NULL as a value,
        // so an employee with no rate row also counts as a violation.
        QTest::newRow("pay rate not the class rate") << QStringLiteral(
            "SELECT e.Employee_Id FROM Employee e LEFT JOIN class_job_description_pay_rate r"
            "    ON r.class_id = e.Class_Id AND r.job_description_id = e.Description_Id"
            " WHERE r.pay_rate IS NOT e.Pay_Rate");
        QTest::newRow("class not offered by the department") << QStringLiteral(
            "SELECT e.Employee_Id FROM Employee e WHERE NOT EXISTS (SELECT 1 FROM Department_Class dc"
            " WHERE dc.Department_Id = e.Department_Id AND dc.Class_Id = e.Class_Id)");
        // Periods are quarter hours numbered from 1: the start period is hours × 4 + minutes / 15
        // + 1, and the end period leaves out the + 1. So 09.00 starts period 37 and 17.00 ends
        // period 68.
        QTest::newRow("availability periods disagree with their times") << QStringLiteral(
            "SELECT * FROM preference_times"
            " WHERE start_period <> CAST(substr(start_time24hr, 1, 2) AS INTEGER) * 4"
            "                       + CAST(substr(start_time24hr, 4, 2) AS INTEGER) / 15 + 1"
            "    OR end_period <> CAST(substr(end_time24hr, 1, 2) AS INTEGER) * 4"
            "                     + CAST(substr(end_time24hr, 4, 2) AS INTEGER) / 15");
        // A dated availability row must carry the day_nr of its date's weekday, counted 1 = Monday
        // as above.
        QTest::newRow("dated availability on the wrong weekday") << QStringLiteral(
            "SELECT * FROM preference_times"
            " WHERE use_date = 1 AND day_nr <> (CAST(strftime('%w', \"date\") AS INTEGER) + 6) % 7 + 1");
        QTest::newRow("department without its type row") << QStringLiteral(
            "SELECT Department_Id FROM Department d WHERE 1 <> (SELECT COUNT(*) FROM Department_Type t"
            " WHERE t.Department_Id = d.Department_Id)");
        // Each alternate-day-off rule must have a one-day Leave row, marked alternate_day_off = 1,
        // on its next_date.
        QTest::newRow("alternate day off without its leave row") << QStringLiteral(
            "SELECT a.employee_id FROM alternate_day_off a WHERE NOT EXISTS (SELECT 1 FROM Leave l"
            " WHERE l.Employee_Id = a.employee_id AND l.alternate_day_off = 1 AND l.From_Date = a.next_date"
            "   AND l.To_Date = a.next_date)");
    }
    void sample_is_consistent() {
        QFETCH(QString, violations);
        test_environment env(database_kind::sample);
        // An empty list passes. On failure, the offending rows are shown in '|'-joined form.
        QCOMPARE(rows_of(violations), QStringList());
    }

    // ---------------------------------------------------------------------------------------
    // The upgrade database
    // ---------------------------------------------------------------------------------------

    void upgrade_database() {
        // database_kind::none leaves the test to build the upgrade database itself from
        // upgrade_schema.sql, at a path under the test home. The test opens it on its own named
        // connection and closes that connection at the end.
        test_environment env(database_kind::none);
        const QString file =
            env.home() + QStringLiteral("corvanedatabase/corvanedatabaseupgrade/corvanedatabaseupgrade.kdb");
        db::build_database(
            file, {QDir(test_environment::scripts_folder()).filePath(QStringLiteral("upgrade_schema.sql"))});
        const QString connection = QStringLiteral("test_schema_upgrade");
        db::open_database(file, connection);
        QCOMPARE(table_names(connection), names({"upgrade", "upgrade_sql"}));
        QCOMPARE(column_names(QStringLiteral("upgrade"), connection),
                 names({"upgrade_id", "from_version", "to_version", "successful_implementation"}));
        QCOMPARE(column_names(QStringLiteral("upgrade_sql"), connection),
                 names({"upgrade_id", "sequence_nr", "upgrade_type", "table_name", "field_name",
                        "ordinal_position", "sql_string", "code_to_execute"}));
        // The sum of both row counts must be 0, so both tables start empty. The connection
        // argument makes the query read the upgrade file, not the main database.
        QCOMPARE(db::scalar(QStringLiteral(
                                "SELECT (SELECT COUNT(*) FROM upgrade) + (SELECT COUNT(*) FROM upgrade_sql)"),
                            {}, QString(), connection)
                     .toInt(),
                 0);
        db::close_database(connection);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_schema)

} // namespace
} // namespace test_schema_file

#include "test_schema.moc"
#include "roster/model/roster_week.h"
