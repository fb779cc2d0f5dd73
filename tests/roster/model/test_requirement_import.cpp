// Workforce requirements and required shifts from files: the plain import, the import through
// the weighting rules and the required-shift import, with their good files and bad lines.
#include "app/preferences.h"
#include "data/ztable_parameter.h"
#include "platform/db/database.h"
#include "roster/model/requirement_import.h"
#include "roster/model/import_fixture.h"
#include "roster/model/roster_day_fixture.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_requirement_import_file {
namespace {

// Every test works in the week that starts on this Monday. editor_state resets the roster model to
// it, and the import lines used here name it or one of the two days after it, in day-first or in
// year-first form.
const QDate monday(2026, 12, 7);
constexpr int main_location = 1;  // code MAIN
constexpr int other_location = 2; // code EAST
constexpr int cook = 1;           // weighting rule at MAIN: control value 4, weighting 1.0
constexpr int waiter = 2;         // no weighting rule anywhere
constexpr int cleaner = 3;        // a rule at EAST only
// These class ids match the Class rows in add_organisation. Casual pays only cooks, so the
// weighting import gives Casual a row only for cooks, while Full Time gets one for every job
// description.
constexpr int casual = 1;
constexpr int full_time = 2;

// Locations MAIN and EAST; department 1 at MAIN with class Casual, department 2 at MAIN and EAST
// with class Full Time; Casual pays cooks, Full Time cooks, waiters and cleaners.
void add_organisation() {
    // Rows are inserted with fixed ids so the constants above can name them. The pay rates decide
    // which class rows the weighting import writes for each job description. The two Weighting
    // rows carry class 0: cook has a rule at MAIN, and cleaner has one only at EAST, so a rule
    // kept elsewhere can be shown not to apply.
    run(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre)"
                       " VALUES (1, 'Main Street', 'MAIN', 'CC1'), (2, 'East Side', 'EAST', 'CC2')"));
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                       " VALUES (1, 'Kitchen', 'KIT'), (2, 'Front', 'FOH')"));
    run(QStringLiteral(
        "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 1), (2, 1), (2, 2)"));
    run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (2, 2)"));
    run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation) VALUES (1, 'Casual', 'CAS'),"
                       " (2, 'Full Time', 'FT')"));
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Cook'),"
                       " (2, 'Waiter'), (3, 'Cleaner')"));
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (1, 1, 2000), (2, 1, 2500), (2, 2, 2200), (2, 3, 2100)"));
    run(QStringLiteral(
        "INSERT INTO Weighting (location_id, class_id, job_description_id, control_value, weighting,"
        " minimum) VALUES (1, 0, 1, 4, 1.0, 1), (2, 0, 3, 2, 3.0, 1)"));
}

// The Parameter rows of the date as "location/class/job: values of periods 1..96".
struct parameter_row {
    int location_id;
    int class_id;
    int job_description_id;
    // This list always has 96 entries, Period_1 first, as parameter_rows fills it.
    QList<int> periods;
};
QList<parameter_row> parameter_rows(const QDate& date) {
    // Rows are sorted by location, then job description, then class, with rowid last. Two rows
    // with the same key therefore come out in insert order. The weighting tests build their key
    // lists from this order.
    db::query q(
        QStringLiteral("SELECT Location_Id, Class_Id, Job_Description_Id, ") + parameter_period_columns() +
        QStringLiteral(
            " FROM Parameter WHERE \"Date\" = :d ORDER BY Location_Id, Job_Description_Id, Class_Id, rowid"));
    q.bind(QStringLiteral(":d"), date).exec();
    QList<parameter_row> rows;
    while (q.next()) {
        parameter_row row{q.integer(0), q.integer(1), q.integer(2), {}};
        for (int p = 1; p <= 96; ++p)
            row.periods << q.integer(2 + p);
        rows << row;
    }
    return rows;
}
// 96 period values from hourly, half-hourly or quarter-hourly values as the plain import spreads them.
QList<int> spread(const QList<int>& values) {
    QList<int> periods;
    // A day has 96 periods, so each value fills 96 / size of them: 4 for 24 hourly values, 2 for
    // 48 half-hourly values and 1 for 96 values. The size must be one of these three for the
    // result to hold exactly 96 entries.
    const int each = 96 / int(values.size());
    for (int v : values)
        for (int i = 0; i < each; ++i)
            periods << v;
    return periods;
}

// These are 24 hourly staff figures that rise from zero to four around midday. spread(hourly)
// gives the 96 periods the plain import must store for a line of them.
const QList<int> hourly{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0};

// Builds one CSV line in Latin-1: date, location code, the declared value count and then the
// values, ending in CR LF. The count is passed separately from the values, so a test can declare
// more values than it writes.
QByteArray line_of(const QString& date, const QString& code, int count, const QList<int>& values) {
    QStringList fields{date, code, QString::number(count)};
    for (int v : values)
        fields << QString::number(v);
    return fields.join(u',').toLatin1() + "\r\n";
}

// Sets up the roster editor that the imports reload and redraw. The fake view records each display
// call, so tests can count redraws of the shown day.
struct editor_state {
    fake_roster_view view;
    // This member is declared after view, so it is built once the view exists and is destroyed
    // before the view.
    scoped_roster_view installed{&view};
    editor_state() {
        // Makes Monday (day 1) at MAIN the shown day, with cook and waiter as the editor's job
        // descriptions and cook in requirement row 0. The weighting import with -1 and the
        // required-shift import write for this selection.
        reset_roster_model(monday);
        current_week().set_current_day(1);
        current_week().set_location_id(main_location);
        test::set_job_description_list({cook, waiter});
        test::set_requirement_row(0, 0, cook);
    }
};

// Queues a yes answer to the per-date confirmation. A file naming three dates needs times = 3,
// because each date is confirmed once.
void expect_yes(test_environment& env, int times = 1) {
    for (int i = 0; i < times; ++i)
        env.boxes().expect(QStringLiteral("Are you sure you want to import the data for this date?"), mb_yes);
}

struct shift_row {
    // start and end are period numbers within the roster day. start_text and end_text hold the
    // clock times as HH.MM.
    int location_id, class_id, job_description_id, sequence, staff, start, end;
    QString start_text, end_text;
};
// Rows are sorted by location, class, job description and sequence, so a test can pick out the
// shifts of one date by position.
QList<shift_row> shift_rows(const QDate& date) {
    db::query q(QStringLiteral("SELECT location_id, class_id, job_description_id, schedule_sequence_nr,"
                               " required_staff_count, start_period, end_period, start_time24hr, end_time24hr"
                               " FROM required_shift WHERE \"date\" = :d"
                               " ORDER BY location_id, class_id, job_description_id, schedule_sequence_nr"));
    q.bind(QStringLiteral(":d"), date).exec();
    QList<shift_row> rows;
    while (q.next())
        rows << shift_row{q.integer(0),
                          q.integer(1),
                          q.integer(2),
                          q.integer(3),
                          q.integer(4),
                          q.integer(5),
                          q.integer(6),
                          q.text(QStringLiteral("start_time24hr")),
                          q.text(QStringLiteral("end_time24hr"))};
    return rows;
}
// Inserts a one-staff shift covering periods 1 to 4, from 00.00 to 01.00. Its end period of 4 lets
// a test tell a kept old shift from an imported one.
void add_shift(const QDate& date, int location_id, int class_id, int job_description_id, int sequence) {
    db::execute(QStringLiteral(
                    "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
                    " schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period,"
                    " end_time24hr, fulfilled_staff_count, fulfilled)"
                    " VALUES (:d, :l, :c, :j, :s, 1, 1, '00.00', 4, '01.00', 0, 0)"),
                {{QStringLiteral(":d"), date},
                 {QStringLiteral(":l"), location_id},
                 {QStringLiteral(":c"), class_id},
                 {QStringLiteral(":j"), job_description_id},
                 {QStringLiteral(":s"), sequence}});
}

// Each slot builds its own test_environment, organisation and editor_state, queues the boxes it
// expects, imports, and then checks the boxes shown, the rows written and the redraws counted.
class test_requirement_import : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --- the plain import ---

    void plain_import_of_the_golden_file() {
        // Going by the checks below, the golden file has a heading and then lines for Monday by
        // the hour, Tuesday by the half hour and Wednesday by the quarter hour. Each date is
        // confirmed before the closing success box.
        test_environment env;
        add_organisation();
        editor_state editor;
        // A value of 2 makes the import skip the file's first line. At the default, the heading is
        // read as data, as a_heading_read_as_data_is_reported_and_the_rest_imported shows.
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), 2);
        expect_yes(env, 3);
        env.boxes().expect(import_success);
        import_parameter_file(QFINDTESTDATA("../../data/files/requirement_import.csv"));
        CORVANE_VERIFY_BOXES(env);

        // The first box shown is Monday's confirmation, and its text, title and yes/no exclamation
        // style are checked exactly.
        const auto first = env.boxes().shown().first();
        QCOMPARE(first.text, QStringLiteral("The nominated file if for date: \r\n\r\nMon Dec 07 2026\r\n\r\n"
                                            "Are you sure you want to import the data for this date?"));
        QCOMPARE(first.title, QStringLiteral("Check Date"));
        QCOMPARE(first.style, int(mb_yes_no | mb_exclamation));

        const QList<parameter_row> monday_rows = parameter_rows(monday);
        QCOMPARE(monday_rows.size(), 1);
        QCOMPARE(monday_rows[0].location_id, main_location);
        // The plain import writes one row per date and location, with class 0 and job description
        // 0.
        QCOMPARE(monday_rows[0].class_id, 0);
        QCOMPARE(monday_rows[0].job_description_id, 0);
        QCOMPARE(monday_rows[0].periods, spread(hourly));

        // These are 48 half-hour values: 14 zeros, 16 values rising to 3 and falling back, then 18
        // zeros. spread turns each into two periods.
        QList<int> half = QList<int>(14, 0)
                          << 1 << 1 << 2 << 2 << 2 << 2 << 3 << 3 << 3 << 3 << 2 << 2 << 2 << 2 << 1 << 1;
        half << QList<int>(18, 0);
        QCOMPARE(parameter_rows(monday.addDays(1)).value(0).periods, spread(half));
        // The 96 quarter-hour values are stored one to one, so the expected list is compared
        // without spread.
        const QList<int> quarter = QList<int>(32, 0) << QList<int>(8, 1) << QList<int>(16, 2)
                                                     << QList<int>(8, 1) << QList<int>(32, 0);
        QCOMPARE(parameter_rows(monday.addDays(2)).value(0).periods, quarter);

        // The shown day's requirements are reloaded and redrawn.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,")), 1);
    }

    void importing_a_date_again_replaces_its_row() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // The same Monday line is imported twice. The second import must replace the first row,
        // not add a second one.
        const QString path =
            write_import_file(env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("MAIN"), 24, hourly));
        for (int run = 0; run < 2; ++run) {
            expect_yes(env);
            env.boxes().expect(import_success);
            import_parameter_file(path);
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(parameter_rows(monday).size(), 1);
    }

    void a_heading_read_as_data_is_reported_and_the_rest_imported() {
        test_environment env;
        add_organisation();
        editor_state editor;
        env.boxes().expect(QStringLiteral(", line 1: 'Date' is not a date."));
        expect_yes(env, 3);
        env.boxes().expect(import_no_match); // not every line went in
        import_parameter_file(QFINDTESTDATA("../../data/files/requirement_import.csv"));
        CORVANE_VERIFY_BOXES(env);
        // One row is written for each of the three dates in the file.
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 3);
    }

    void a_file_with_no_data_line_does_not_match_data() {
        // After the heading is skipped, each of these files has no data line left.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("heading only") << QByteArray("Date,Location,Count\r\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("Date\r\n\r\n  \r\n");
    }
    void a_file_with_no_data_line_does_not_match() {
        QFETCH(QByteArray, bytes);
        test_environment env;
        add_organisation();
        editor_state editor;
        // Skipping the heading leaves nothing to import, so only the no-match box appears and
        // nothing is confirmed.
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), 2);
        env.boxes().expect(import_no_match);
        import_parameter_file(write_import_file(env, bytes));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 0);
    }

    void a_file_that_is_not_there() {
        test_environment env;
        editor_state editor;
        // No organisation rows are needed here, because the import stops at the file that is not
        // there.
        const QString path = env.home() + QStringLiteral("nowhere.csv");
        env.boxes().expect(QStringLiteral("Error: import_parameter_file: ") + path +
                           QStringLiteral(": the file is not there."));
        import_parameter_file(path);
        CORVANE_VERIFY_BOXES(env);
        // A failed open must not redraw the shown day.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 0);
    }

    void bad_lines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message");
        // Each line has one error. The message is the text after the path, and lines are counted
        // from 1 because the heading is not skipped.
        QTest::newRow("not a date") << QByteArray("32/12/2026,MAIN,24,1")
                                    << "line 1: '32/12/2026' is not a date.";
        QTest::newRow("no location code")
            << QByteArray("07/12/2026,,24,1") << "line 1: the location code is missing.";
        // 12 is refused as a count, because only 24, 48 and 96 divide evenly into the 96 periods.
        QTest::newRow("count not allowed")
            << QByteArray("07/12/2026,MAIN,12,1,2") << "line 1: the value count '12' is not 24, 48 or 96.";
        QTest::newRow("count not a number")
            << QByteArray("07/12/2026,MAIN,x,1") << "line 1: the value count 'x' is not 24, 48 or 96.";
        QTest::newRow("count missing")
            << QByteArray("07/12/2026,MAIN") << "line 1: the value count '' is not 24, 48 or 96.";
        QTest::newRow("value not a number")
            << QByteArray("07/12/2026,MAIN,24,1,two,3") << "line 1: value 2 ('two') is not a number.";
        // An empty field between two values is an error. Empty fields after the last value are
        // not, as a_trailing_comma_is_not_a_value shows.
        QTest::newRow("empty value inside the line")
            << QByteArray("07/12/2026,MAIN,24,1,,3") << "line 1: value 2 ('') is not a number.";
        QTest::newRow("negative staff")
            << QByteArray("07/12/2026,MAIN,24,-1") << "line 1: value 1 ('-1') is not a number of staff.";
        // A line of empty fields counts as a data line and fails on its empty date.
        QTest::newRow("blank line") << QByteArray(",,,") << "line 1: '' is not a date.";
    }
    void bad_lines() {
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        test_environment env;
        add_organisation();
        editor_state editor;
        const QString path = write_import_file(env, line + "\r\n");
        // The error box names the function, the path and the message. The no-match box follows
        // because no line was imported.
        env.boxes().expect(QStringLiteral("Error: import_parameter_file: ") + path + QStringLiteral(", ") +
                           message);
        env.boxes().expect(import_no_match);
        import_parameter_file(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 0);
    }

    void an_unknown_location_skips_its_line_and_the_file_is_not_reported_imported() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // Monday's line names an unknown location code and Tuesday's is good, so only Tuesday is
        // confirmed and written.
        const QString path = write_import_file(
            env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("NOWHERE"), 24, hourly) +
                     line_of(QStringLiteral("08/12/2026"), QStringLiteral("MAIN"), 24, hourly));
        env.boxes().expect(QStringLiteral("No Location exists for the Location_Code"));
        expect_yes(env);
        // One skipped line is enough for the file to be reported as not matching, even though
        // Tuesday's row was written.
        env.boxes().expect(import_no_match);
        import_parameter_file(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(parameter_rows(monday).size(), 0);
        QCOMPARE(parameter_rows(monday.addDays(1)).size(), 1);
    }

    void answering_no_ends_the_import_at_once() {
        test_environment env;
        add_organisation();
        editor_state editor;
        const QString path = write_import_file(
            env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("MAIN"), 24, hourly) +
                     line_of(QStringLiteral("08/12/2026"), QStringLiteral("MAIN"), 24, hourly) +
                     line_of(QStringLiteral("09/12/2026"), QStringLiteral("MAIN"), 24, hourly));
        expect_yes(env);
        // Tuesday's confirmation is answered no. Tuesday and Wednesday are not written, and no
        // closing box follows.
        env.boxes().expect(QStringLiteral("Tue Dec 08 2026"), mb_no);
        import_parameter_file(path);
        CORVANE_VERIFY_BOXES(env); // no closing message
        QCOMPARE(parameter_rows(monday).size(), 1);
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 1);
        // Monday, the shown day, was written, but it is not redrawn when the import ends on a no.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 0);
    }

    void fewer_values_than_the_count() {
        test_environment env;
        add_organisation();
        editor_state editor;
        QList<int> values;
        // 90 values of i % 5 (1, 2, 3, 4, 0, 1, ...) are written against a declared count of 96,
        // so 6 values are missing.
        for (int i = 1; i <= 90; ++i)
            values << i % 5;
        expect_yes(env);
        // One message for the line, not one per missing value.
        env.boxes().expect(
            QStringLiteral("There are less Parameters in the file then indicated in the "
                           "'Parameter Count' column :96 (6 missing; their periods are set to 0)"));
        env.boxes().expect(import_success);
        import_parameter_file(write_import_file(
            env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("MAIN"), 96, values)));
        CORVANE_VERIFY_BOXES(env);
        // The missing periods 91 to 96 are stored as 0.
        QCOMPARE(parameter_rows(monday).value(0).periods, values + QList<int>(6, 0));
    }

    void a_trailing_comma_is_not_a_value() {
        test_environment env;
        add_organisation();
        editor_state editor;
        expect_yes(env);
        env.boxes().expect(import_success);
        // Two commas before the line end add two empty fields after the 24 values. They are
        // neither counted as values nor reported.
        import_parameter_file(
            write_import_file(env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("MAIN"), 24, hourly)
                                       .replace("\r\n", ",,\r\n")));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(parameter_rows(monday).value(0).periods, spread(hourly));
    }

    void a_failing_line_is_not_half_written() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // Tuesday's old row must survive the failed replacement.
        run(QStringLiteral(
            "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_1)"
            " VALUES ('2026-12-08 00:00:00', 0, 0, 1, 9)"));
        // The trigger aborts any insert for Tuesday, so Tuesday's line fails while it is being
        // written. The old row with Period_1 = 9 must survive, so the line's replacement of that
        // row has to be undone along with the failed insert.
        run(QStringLiteral(
            "CREATE TRIGGER refuse_tuesday BEFORE INSERT ON Parameter"
            " WHEN NEW.\"Date\" = '2026-12-08 00:00:00' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QString path = write_import_file(
            env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("MAIN"), 24, hourly) +
                     line_of(QStringLiteral("08/12/2026"), QStringLiteral("MAIN"), 24, hourly) +
                     line_of(QStringLiteral("09/12/2026"), QStringLiteral("MAIN"), 24, hourly));
        // Monday and Tuesday are confirmed. Wednesday is never asked about, because the failing
        // line ends the import.
        expect_yes(env, 2);
        env.boxes().expect(QStringLiteral(", line 2: "));
        import_parameter_file(path);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(env.boxes().shown().last().text.endsWith(
            QStringLiteral("This line was not imported; the lines before it were.")));
        QCOMPARE(parameter_rows(monday).size(), 1);
        QCOMPARE(parameter_rows(monday.addDays(1)).size(), 1);
        // Period_1 still holds the old 9, not the 0 that the hourly line would have written.
        QCOMPARE(parameter_rows(monday.addDays(1)).value(0).periods.value(0), 9);
        QCOMPARE(parameter_rows(monday.addDays(2)).size(), 0);
        // Monday, the shown day, was written before the failure, so it is redrawn once.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 1);
    }

    // --- through the weighting rules ---

    void weighting_import_of_the_worked_example() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // An old row of a pair with a rule is replaced; one of a job description without rules stays.
        run(QStringLiteral(
            "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_1)"
            " VALUES ('2026-12-07 00:00:00', 1, 1, 1, 9), ('2026-12-07 00:00:00', 2, 2, 1, 5)"));
        // The weighting file names one date, so one confirmation is expected, matched on its
        // opening text and answered yes.
        env.boxes().expect(
            QStringLiteral("The nominated file/line data is for date: \r\n\r\nMon Dec 07 2026"), mb_yes);
        env.boxes().expect(import_success);
        // The second argument 0 writes rows for every job description. With -1, only the editor's
        // job description is written, as the next test shows.
        import_parameters_using_weighting_rules(QFINDTESTDATA("../../data/files/requirement_weighting.csv"),
                                                0);
        CORVANE_VERIFY_BOXES(env);

        // Each hourly figure is divided by the cook rule's control value 4, multiplied by its
        // weighting 1.0, rounded and placed at the first period of its hour. The expected figures
        // round halves to the even number.
        QList<int> cooks(96, 0);
        cooks[0] = 2; // 10 / 4 = 2.5 -> 2
        cooks[4] = 4; // 14 / 4 = 3.5 -> 4
        cooks[8] = 1; // 3 / 4 = 0.75 -> 1
        const QList<parameter_row> rows = parameter_rows(monday);
        // Cook: class 0, Casual and Full Time; waiter: the old row, class 0 and Full Time with zeros;
        // cleaner (a rule at EAST only): class 0 and Full Time with zeros.
        QCOMPARE(rows.size(), 8);
        // Each key is location/job description/class, in the order parameter_rows sorts the rows.
        QList<QString> keys;
        for (const parameter_row& row : rows)
            keys << QStringLiteral("%1/%2/%3")
                        .arg(row.location_id)
                        .arg(row.job_description_id)
                        .arg(row.class_id);
        // Waiters and cleaners get only class 0 and Full Time rows, because Casual pays only
        // cooks. The two 1/2/2 keys are the old waiter row, which stays, and the new one.
        QCOMPARE(keys,
                 (QList<QString>{"1/1/0", "1/1/1", "1/1/2", "1/2/0", "1/2/2", "1/2/2", "1/3/0", "1/3/2"}));
        // The class 0, Casual and Full Time cook rows all hold the weighted figures, so the old
        // Casual row with 9 has been replaced.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rows[i].periods, cooks);
        QCOMPARE(rows[3].periods, QList<int>(96, 0));
        // The two 1/2/2 rows come out in rowid order, so the old one is found by its value 5
        // instead of by position.
        const int old_waiter_rows = int(std::count_if(rows.begin(), rows.end(), [](const parameter_row& r) {
            return r.job_description_id == waiter && r.periods.value(0) == 5;
        }));
        QCOMPARE(old_waiter_rows, 1);
        // The cleaner's class 0 row is all zeros, because cleaner has no rule at MAIN.
        QCOMPARE(rows[6].periods, QList<int>(96, 0));

        // The control row holds the figures at the first period of each hour.
        QCOMPARE(count_rows(QStringLiteral("Control")), 1);
        // Period_1, Period_5 and Period_9 are the first periods of hours 1 to 3 and hold the raw
        // figures. Period_2, which lies inside hour 1, stays 0.
        db::query control(QStringLiteral(
            "SELECT Location_Id, Period_1, Period_2, Period_5, Period_9, Period_13 FROM Control"));
        control.exec();
        QVERIFY(control.next());
        QCOMPARE(control.integer(0), main_location);
        QCOMPARE(control.real(QStringLiteral("Period_1")), 10.0);
        QCOMPARE(control.real(QStringLiteral("Period_2")), 0.0);
        QCOMPARE(control.real(QStringLiteral("Period_5")), 14.0);
        QCOMPARE(control.real(QStringLiteral("Period_9")), 3.0);
        QCOMPARE(control.real(QStringLiteral("Period_13")), 0.0);

        // The week is reset and the shown day loaded and redrawn.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,")), 1);
    }

    void weighting_import_for_the_editors_job_description_only() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // The confirmation is matched on the date alone and answered yes.
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        env.boxes().expect(import_success);
        import_parameters_using_weighting_rules(QFINDTESTDATA("../../data/files/requirement_weighting.csv"),
                                                -1);
        CORVANE_VERIFY_BOXES(env);
        QList<QString> keys;
        for (const parameter_row& row : parameter_rows(monday))
            keys << QStringLiteral("%1/%2").arg(row.job_description_id).arg(row.class_id);
        // Only cook rows are written: class 0, Casual and Full Time.
        QCOMPARE(keys, (QList<QString>{"1/0", "1/1", "1/2"}));
    }

    void weighting_import_puts_hourly_values_at_the_first_period_of_the_hour() {
        test_environment env;
        add_organisation();
        editor_state editor;
        QList<int> values;
        // Every figure divides exactly by the control value, so rounding plays no part in where
        // the values land.
        for (int h = 1; h <= 24; ++h)
            values << 4 * h; // 4h / 4 x 1.0 = h staff
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        env.boxes().expect(import_success);
        import_parameters_using_weighting_rules(
            write_import_file(env, line_of(QStringLiteral("07/12/2026"), QStringLiteral("MAIN"), 24, values)),
            -1);
        CORVANE_VERIFY_BOXES(env);
        QList<int> expected(96, 0);
        // Hour h lands at index 4h - 4, so hour 1 is at index 0 and hour 24 at index 92. The other
        // three periods of each hour stay 0.
        for (int h = 1; h <= 24; ++h)
            expected[4 * h - 4] = h; // periods 1, 5, ..., 93
        QCOMPARE(parameter_rows(monday).value(0).periods, expected);
    }

    void weighting_import_errors_end_the_import_data() {
        // Every row ends the weighting import with a single error box, with no confirmation and no
        // closing box.
        QTest::addColumn<int>("ignore_first_line");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("heading read as data")
            << 1 << QByteArray("Date,Location,Count\n07/12/2026,MAIN,24,4\n")
            << ", line 1: 'Date' is not a date.";
        // A value of 2 skips the heading and leaves no data line. The weighting import reports
        // this as an error, whereas the plain import only shows the no-match box.
        QTest::newRow("heading only")
            << 2 << QByteArray("Date,Location,Count\n") << ": the file holds no data line.";
        QTest::newRow("value not a number")
            << 1 << QByteArray("07/12/2026,MAIN,24,4,x\n") << ", line 1: value 2 ('x') is not a number.";
        QTest::newRow("count not allowed") << 1 << QByteArray("07/12/2026,MAIN,30,4\n")
                                           << ", line 1: the value count '30' is not 24, 48 or 96.";
        // Figures become staff requirements: as in the plain import, they must be numbers of staff.
        QTest::newRow("negative figure") << 1 << QByteArray("2026-12-07,MAIN,24,-40,-8\n")
                                         << ", line 1: value 1 ('-40') is not a number of staff.";
        // Twenty digits are beyond even the signed 64-bit range, and the figure gets the same
        // message as a negative one.
        QTest::newRow("20-digit figure")
            << 1 << QByteArray("2026-12-07,MAIN,24,12345678901234567890\n")
            << ", line 1: value 1 ('12345678901234567890') is not a number of staff.";
    }
    void weighting_import_errors_end_the_import() {
        QFETCH(int, ignore_first_line);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        test_environment env;
        add_organisation();
        editor_state editor;
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), ignore_first_line);
        const QString path = write_import_file(env, bytes);
        env.boxes().expect(QStringLiteral("Error: import_parameters_using_weighting_rules: ") + path +
                           message);
        import_parameters_using_weighting_rules(path, 0);
        CORVANE_VERIFY_BOXES(env);
        // Nothing is written: there is no Parameter row and no Control row afterwards.
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 0);
        QCOMPARE(count_rows(QStringLiteral("Control")), 0);
    }

    void a_short_weighting_line_has_one_message() {
        test_environment env;
        add_organisation();
        editor_state editor;
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        // Three values against a count of 24 leave 21 missing. This is reported in one box, and
        // the missing hours become 0.
        env.boxes().expect(
            QStringLiteral("There are less Parameters in the file then indicated in the "
                           "'Parameter Count' column :24 (21 missing; their periods are set to 0)"));
        env.boxes().expect(import_success);
        import_parameters_using_weighting_rules(
            write_import_file(env, QByteArray("07/12/2026,MAIN,24,10,14,3\n")), 0);
        CORVANE_VERIFY_BOXES(env);
        QList<int> cooks(96, 0);
        cooks[0] = 2;
        cooks[4] = 4;
        cooks[8] = 1;
        // The figures 10, 14 and 3 give 2, 4 and 1 at periods 1, 5 and 9, the same as in the
        // worked example.
        QCOMPARE(parameter_rows(monday).value(0).periods, cooks);
    }

    void a_rule_with_control_value_0_leaves_its_line_unwritten() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // The control value divides every figure, so a value of 0 must stop the line before
        // anything is written.
        run(QStringLiteral(
            "UPDATE Weighting SET control_value = 0 WHERE location_id = 1 AND job_description_id = 1"));
        const QString path = write_import_file(env, QByteArray("07/12/2026,MAIN,24,10,14,3\n"));
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        // The short-line message still comes first, before the rule's control value is reported.
        env.boxes().expect(QStringLiteral("column :24 (21 missing"));
        env.boxes().expect(
            QStringLiteral("Error: import_parameters_using_weighting_rules: ") + path +
            QStringLiteral(", line 1: the weighting rule of location 1 and job description 1 has a "
                           "control value of 0."));
        import_parameters_using_weighting_rules(path, 0);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 0);
        QCOMPARE(count_rows(QStringLiteral("Control")), 0);
    }

    void a_rule_of_another_location_is_not_used() {
        // Cleaners have a rule at EAST only: at MAIN they get zeros and no control row, whatever
        // rule was read last.
        test_environment env;
        add_organisation();
        editor_state editor;
        // With only cleaners in the list, the -1 import writes cleaner rows alone.
        test::set_job_description_list({cleaner});
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        env.boxes().expect(import_success);
        import_parameters_using_weighting_rules(QFINDTESTDATA("../../data/files/requirement_weighting.csv"),
                                                -1);
        CORVANE_VERIFY_BOXES(env);
        const QList<parameter_row> rows = parameter_rows(monday);
        // Two rows are written, for class 0 and Full Time, both all zeros. There is no Control
        // row, because no rule at MAIN applies.
        QCOMPARE(rows.size(), 2);
        for (const parameter_row& row : rows)
            QCOMPARE(row.periods, QList<int>(96, 0));
        QCOMPARE(count_rows(QStringLiteral("Control")), 0);
    }

    // --- required shifts ---

    void required_shifts_of_the_golden_file() {
        test_environment env;
        add_organisation();
        editor_state editor;
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), 2);
        // Makes Wednesday the shown day. The required-shift file is imported for that day's date,
        // at MAIN and for cook.
        current_week().set_current_day(3); // Wednesday 9 December
        const QDate wednesday = monday.addDays(2);
        add_shift(wednesday, main_location, 0, cook, 1);   // replaced
        add_shift(wednesday, main_location, 0, cook, 2);   // replaced
        add_shift(wednesday, other_location, 0, cook, 1);  // another location: kept
        add_shift(wednesday, main_location, 0, waiter, 1); // another job description: kept
        add_shift(monday, main_location, 0, cook, 1);      // another date: kept
        // This import asks no confirmation and shows only the success box.
        env.boxes().expect(import_success);
        import_required_shifts_file(QFINDTESTDATA("../../data/files/required_shifts.csv"));
        CORVANE_VERIFY_BOXES(env);

        const QList<shift_row> rows = shift_rows(wednesday);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].job_description_id, cook);
        QCOMPARE(rows[0].sequence, 1);
        QCOMPARE(rows[0].staff, 2);
        // 09.00 starts at period 9 x 4 + 1 = 37, and 17.30 ends at period 17.5 x 4 = 70. The end
        // period is the last quarter hour the shift covers.
        QCOMPARE(rows[0].start, 37);
        QCOMPARE(rows[0].end, 70);
        QCOMPARE(rows[0].start_text, QStringLiteral("09.00"));
        QCOMPARE(rows[0].end_text, QStringLiteral("17.30"));
        QCOMPARE(rows[1].sequence, 2);
        QCOMPARE(rows[1].start, 37);
        // This shift runs from 09.00 to 13.00, which is periods 37 to 52.
        QCOMPARE(rows[1].end, 52);
        QCOMPARE(rows[2].sequence, 3);
        QCOMPARE(rows[2].staff, 3);
        QCOMPARE(rows[2].start, 69);
        // This shift runs from 17.00 to midnight, periods 69 to 96, and its end is written as
        // 00.00.
        QCOMPARE(rows[2].end, 96);
        QCOMPARE(rows[2].end_text, QStringLiteral("00.00"));
        // After the three imported cook shifts come the kept MAIN waiter shift and then the kept
        // EAST cook shift, in the sort order of shift_rows.
        QCOMPARE(rows[3].job_description_id, waiter);
        QCOMPARE(rows[4].location_id, other_location);
        QCOMPARE(shift_rows(monday).size(), 1);
        // The shown day in memory is not touched.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 0);
    }

    void required_shifts_across_midnight_of_a_day_that_starts_at_six() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // Starting the roster at period 25 makes the roster day run from 06.00 to 06.00, and
        // periods are counted from 06.00.
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 25);
        env.boxes().expect(import_success);
        // Each line is staff, start as HHMM and end as HHMM. There is no heading, because the
        // preference is at its default.
        import_required_shifts_file(write_import_file(env, QByteArray("1,2200,0200\r\n1,0600,0800\r\n")));
        CORVANE_VERIFY_BOXES(env);
        const QList<shift_row> rows = shift_rows(monday);
        QCOMPARE(rows.size(), 2);
        // 22.00 starts at (22 - 6) x 4 + 1 = 65, and 02.00 the next morning ends at (26 - 6) x 4 =
        // 80. A shift across midnight therefore still ends after it starts.
        QCOMPARE(rows[0].start, 65);
        QCOMPARE(rows[0].end, 80);
        QCOMPARE(rows[0].start_text, QStringLiteral("22.00"));
        QCOMPARE(rows[0].end_text, QStringLiteral("02.00"));
        // 06.00 starts at period 1, and 08.00 ends at period 8.
        QCOMPARE(rows[1].start, 1);
        QCOMPARE(rows[1].end, 8);
    }

    void bad_required_shift_lines_change_nothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The first line is good, but the bad second line still keeps the whole file out.
        QTest::newRow("staff not a number") << QByteArray("1,0900,1000\ntwo,0900,1000\n")
                                            << "line 2: the number of staff 'two' is not a whole number.";
        QTest::newRow("staff negative")
            << QByteArray("-1,0900,1000\n") << "line 1: the number of staff '-1' is not a whole number.";
        QTest::newRow("start not a time")
            << QByteArray("1,9am,1000\n") << "line 1: the start time '9am' is not a time of day.";
        // A line with only the staff count has an empty start time.
        QTest::newRow("start missing")
            << QByteArray("1\n") << "line 1: the start time '' is not a time of day.";
        QTest::newRow("end past midnight")
            << QByteArray("1,0900,2500\n") << "line 1: the end time '2500' is not a time of day.";
        QTest::newRow("minutes past 59")
            << QByteArray("1,0960,1000\n") << "line 1: the start time '0960' is not a time of day.";
        // 24.00 is refused as a start time.
        QTest::newRow("start at the end of the day")
            << QByteArray("1,2400,2400\n") << "line 1: the start time '2400' is not a time of day.";
        // With the default roster start at midnight, a shift from 17.00 to 09.00 would end before
        // it starts.
        QTest::newRow("ends before it starts")
            << QByteArray("1,1700,0900\n")
            << "line 1: the shift ends (0900) before it starts (1700) in the roster day.";
    }
    void bad_required_shift_lines_change_nothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        test_environment env;
        add_organisation();
        editor_state editor;
        // This shift must survive every bad file, so its end period of 4 is checked afterwards.
        add_shift(monday, main_location, 0, cook, 1);
        const QString path = write_import_file(env, bytes);
        // The box names the function, the path and the line's message, and then says that no shift
        // was imported.
        env.boxes().expect(QStringLiteral("Error: import_required_shifts_file: ") + path +
                           QStringLiteral(", ") + message +
                           QStringLiteral(" No required shifts were imported."));
        import_required_shifts_file(path);
        CORVANE_VERIFY_BOXES(env);
        const QList<shift_row> rows = shift_rows(monday);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].end, 4); // the shift that was there
    }

    void a_required_shift_file_without_shifts_changes_nothing() {
        test_environment env;
        add_organisation();
        editor_state editor;
        // The heading is skipped and nothing follows it, so the import reports that the file has
        // no required shift and keeps Monday's shift.
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), 2);
        add_shift(monday, main_location, 0, cook, 1);
        const QString path = write_import_file(env, QByteArray("Staff,Start,End\r\n"));
        env.boxes().expect(QStringLiteral("Error: import_required_shifts_file: ") + path +
                           QStringLiteral(": the file holds no required shift; nothing was changed."));
        import_required_shifts_file(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(shift_rows(monday).size(), 1);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_requirement_import)

} // namespace
} // namespace test_requirement_import_file

#include "test_requirement_import.moc"
