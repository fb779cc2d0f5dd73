// The hour variance rows: requirement and booked hours of each roster day and their ratio.
#include "reports/report_engine.h"
#include "reports/report_files.h"
#include "reports/report_painter.h"
#include "reports/report_variance_tables.h"
#include "reports/report_work_tables.h"
#include "report_test_support.h"
#include "report_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::reports;

namespace test_hour_variance_tables_file {
namespace {

// Checks create_hour_variance_report_data's seven day rows in report_variance and the printed R07
// definition built from them.
class test_hour_variance_tables : public QObject {
    Q_OBJECT

private slots:
    void seven_rows_with_their_ratio_data();
    void seven_rows_with_their_ratio();
    void prints_the_days_and_ratios();
};

// Variance is booked hours over required hours, and 0.0 when nothing is required. With the week's
// 15-minute periods, day 3's four periods of 8 staff make 8 required hours against 6 booked,
// giving 6 / 8 = 0.75.
void test_hour_variance_tables::seven_rows_with_their_ratio_data() {
    QTest::addColumn<int>("day");
    // Expected text is the three columns joined by '|'. Only its first row.size() characters are
    // compared, so a longer tail of digits in the stored ratio passes.
    QTest::addColumn<QString>("row"); // requirement|booked|variance
    // Day 1: the fixture's half hour (0.75 staff hours) and O'Neil's 8 booked hours, the market's included.
    QTest::newRow("requirement and bookings") << 1 << "0.75|8.0|10.6666666666667";
    // Day 3: 8 hours required, 6 booked.
    QTest::newRow("ratio below one") << 3 << "8.0|6.0|0.75";
    // Day 2: 12 booked barista hours and no requirement.
    QTest::newRow("no requirement") << 2 << "0.0|12.0|0.0";
    // Day 7 has no bookings and no requirement, so all three columns stay zero.
    QTest::newRow("nothing at all") << 7 << "0.0|0.0|0.0";
}

void test_hour_variance_tables::seven_rows_with_their_ratio() {
    QFETCH(int, day);
    QFETCH(QString, row);
    test_environment env;
    set_up_week();
    add_organisation();
    // Ann's 2 hours and Finn's 4 hours of barista work put 6 booked hours on day 3. Ben's night
    // shift that day is a baker's and stays out of the barista figures.
    add_booking(ann, 3, QTime(8, 0), 120, harbour, barista);
    add_booking(finn, 3, QTime(8, 0), 240, harbour, barista);
    add_requirement(3, barista, {{1, 8}, {2, 8}, {3, 8}, {4, 8}});
    editor_state editor;
    // A leftover row from an earlier run. The count of 7 below proves the build empties the table
    // before filling it.
    run(QStringLiteral(
        "INSERT INTO report_variance (Dummy_Sort_Field, Day_Nr) VALUES (1, 99)")); // a last run's row
    create_hour_variance_report_data(harbour, 0, 0, barista);
    QCOMPARE(count_rows(QStringLiteral("report_variance")), 7);
    // Every one of the seven rows carries sort field 1 and a day number from 1 to 7, so the stale
    // day 99 is gone.
    QCOMPARE(
        count(QStringLiteral(
            "SELECT COUNT(*) FROM report_variance WHERE Dummy_Sort_Field = 1 AND Day_Nr BETWEEN 1 AND 7")),
        7);
    const QString got =
        db::scalar(QStringLiteral("SELECT Allocated_Hours || '|' || Actual_Hours || '|' || Variance"
                                  " FROM report_variance WHERE Day_Nr = :d"),
                   {{QStringLiteral(":d"), day}})
            .toString();
    QCOMPARE(got.left(row.size()), row);
    CORVANE_VERIFY_BOXES(env);
}

// Only Finn's 6 hours are booked against day 3's 8 required, so that row prints 08.00, 06.00 and
// 0.7500. The week line adds day 1's 0.75 to make 08.75.
void test_hour_variance_tables::prints_the_days_and_ratios() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    add_booking(finn, 3, QTime(8, 0), 360, harbour, barista);
    add_requirement(3, barista, {{1, 8}, {2, 8}, {3, 8}, {4, 8}});
    editor_state editor;
    // Supplies the date the heading prints as 07 December 2026.
    set_report_roster_week_beginning(week_start);
    create_hour_variance_report_data(harbour, 0, 0, barista);
    const QString pdf = env.home() + QStringLiteral("R07.pdf");
    write_report_pdf(*open_report(reports_folder_path() + QStringLiteral("R07-CORVANE-HourVariance.rpt")),
                     pdf);
    // simplified() folds the PDF's column spacing into single blanks, which is why each expected
    // row has one space between values.
    const QString text = pdf_text(pdf).simplified();
    for (const char* expected : {"Requirements to Allocation Variance", "Week beginning 07 December 2026",
                                 "3 08.00 06.00 0.7500", "Week 08.75"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QStringLiteral("%1 missing in\n%2").arg(expected, text)));
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_MAIN(test_hour_variance_tables)

} // namespace
} // namespace test_hour_variance_tables_file

#include "test_hour_variance_tables.moc"
