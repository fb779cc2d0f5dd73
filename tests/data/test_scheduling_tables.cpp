/*
 * Checks the scheduling look-up helpers against the database each test sets up through its own
 * test_environment. Report lines are numbered in order of insertion, day names are written either
 * plainly or starting from the start-day preference, and a class's shift template is looked up by
 * the period it ends in. Each slot writes the rows it needs through SQL or the helpers and then
 * reads the tables back directly.
 */
#include "app/preferences.h"
#include "data/ztable_class_shift.h"
#include "data/ztable_days.h"
#include "data/ztable_report_line.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_scheduling_tables_file {
namespace {

class test_scheduling_tables : public QObject {
    Q_OBJECT

private slots:
    // Line_Nr counts 1, 2, 3 in order of insertion, whatever week day is passed in. A doubled
    // quote is halved on the way in ('' becomes '), while a single quote is kept as it is. After
    // delete_all_report_line the one new row reads 1, so numbering starts again from an empty
    // table.
    void report_lines_are_numbered_on() {
        test_environment env;
        insert_report_line(QStringLiteral("first"), 3);
        insert_report_line(
            QStringLiteral("There are no errors. All ''Required Shifts'' have been fulfilled."), 5);
        insert_report_line(QStringLiteral("O'Brien's shift"), 5);
        QCOMPARE(count(QStringLiteral("SELECT MAX(Line_Nr) FROM Report_Line")), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT line_text FROM Report_Line WHERE Line_Nr = 2")).toString(),
                 QStringLiteral("There are no errors. All 'Required Shifts' have been fulfilled."));
        QCOMPARE(db::scalar(QStringLiteral("SELECT line_text FROM Report_Line WHERE Line_Nr = 3")).toString(),
                 QStringLiteral("O'Brien's shift"));
        QCOMPARE(count(QStringLiteral("SELECT week_day_nr FROM Report_Line WHERE Line_Nr = 1")), 3);
        delete_all_report_line();
        QCOMPARE(count_rows(QStringLiteral("Report_Line")), 0);
        insert_report_line(QStringLiteral("again"), 1);
        QCOMPARE(count(QStringLiteral("SELECT Line_Nr FROM Report_Line")), 1);
    }

    // With from_start_day false, Day_Nr 1 to 7 always read Monday to Sunday. With it true, Day_Nr
    // 1 takes the start day's name: start_day 3 gives Wednesday at 1 and Tuesday at 7, and
    // start_day 7 gives Sunday at 1 and Saturday at 7.
    void day_names_data() {
        QTest::addColumn<bool>("from_start_day");
        QTest::addColumn<int>("start_day");
        QTest::addColumn<QString>("day1");
        QTest::addColumn<QString>("day7");
        QTest::newRow("plain") << false << 3 << "Monday"
                               << "Sunday";
        QTest::newRow("from Wednesday") << true << 3 << "Wednesday"
                                        << "Tuesday";
        QTest::newRow("from Sunday") << true << 7 << "Sunday"
                                     << "Saturday";
    }
    void day_names() {
        QFETCH(bool, from_start_day);
        QFETCH(int, start_day);
        QFETCH(QString, day1);
        QFETCH(QString, day7);
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), start_day);
        // Every name is overwritten with 'x' first, so the names checked afterwards must have been
        // written by update_days_day_name and cannot be left over from the database.
        run(QStringLiteral("UPDATE Days SET Day_Name = 'x'"));
        update_days_day_name(from_start_day);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Day_Name FROM Days WHERE Day_Nr = 1")).toString(), day1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Day_Name FROM Days WHERE Day_Nr = 7")).toString(), day7);
    }

    // Three templates end at period 68: class 1 starts at 49 and at 37, and class 2 starts at 33.
    // For class 1 the longest one, starting at 37, wins. Class 0 takes any class, so the earliest
    // start, 33, wins. With no template ending at 70 the call returns false, and the -5 placed in
    // start_period beforehand shows that the record is left untouched.
    void class_shift_by_end_period_data() {
        QTest::addColumn<int>("class_id");
        QTest::addColumn<int>("end_period");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("start_period");
        QTest::newRow("longest of the class") << 1 << 68 << true << 37;
        QTest::newRow("any class") << 0 << 68 << true << 33;
        QTest::newRow("no template ends there") << 1 << 70 << false << -5;
    }
    void class_shift_by_end_period() {
        QFETCH(int, class_id);
        QFETCH(int, end_period);
        QFETCH(bool, found);
        QFETCH(int, start_period);
        test_environment env;
        run(QStringLiteral(
            "INSERT INTO class_shift VALUES (1, 49, '12.00', 68, '17.00'), (1, 37, '09.00', 68, '17.00'),"
            " (2, 33, '08.00', 68, '17.00')"));
        class_shift_record record;
        record.start_period = -5;
        QCOMPARE(get_class_shift_details_by_end_period(class_id, end_period, record), found);
        QCOMPARE(record.start_period, start_period);
        // The start time is compared only when a template was found, and it must belong to the
        // same row as the start period that was chosen.
        if (found)
            QCOMPARE(record.start_time24hr,
                     start_period == 37 ? QStringLiteral("09.00") : QStringLiteral("08.00"));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_scheduling_tables)

} // namespace
} // namespace test_scheduling_tables_file

#include "test_scheduling_tables.moc"
