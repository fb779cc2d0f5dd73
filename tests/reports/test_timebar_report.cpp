// The time-bar roster: one row of quarter-hour marks per employee and day at the editor's
// location, the on-duty and required tallies per half hour, and the hour captions.
#include "app/preferences.h"
#include "reports/report_control.h"
#include "reports/report_engine.h"
#include "reports/report_files.h"
#include "reports/report_gannt_tables.h"
#include "reports/report_reader.h"
#include "reports/report_painter.h"
#include "reports/report_runs.h"
#include "reports/report_text_metrics.h"
#include "report_fixture.h"
#include "report_test_support.h"
#include "support/test_registry.h"
#include "support/week_selection.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::reports;

namespace test_timebar_report_file {
namespace {

// The marked columns of an employee's row on a day, as "first-last" runs.
QString marked_columns(int employee, int day) {
    QStringList columns;
    for (int p = 1; p <= 96; ++p)
        columns << QStringLiteral("\"%1\"").arg(p);
    db::query q(QStringLiteral("SELECT %1 FROM report_gannt WHERE Employee_Id = :e AND Day_Nr = :d")
                    .arg(columns.join(u',')));
    q.bind(QStringLiteral(":e"), employee).bind(QStringLiteral(":d"), day).exec();
    if (!q.next())
        return QStringLiteral("no row");
    QStringList runs;
    int start = 0;
    for (int p = 1; p <= 97; ++p) {
        const bool mark = p <= 96 && q.value(p - 1).toString() == QLatin1String("*");
        if (mark && !start)
            start = p;
        if (!mark && start) {
            runs << QStringLiteral("%1-%2").arg(start).arg(p - 1);
            start = 0;
        }
    }
    return runs.join(u' ');
}

QVariant tally(const QString& table, int day, int half_hour) {
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM %2 WHERE Day_Nr = :d").arg(half_hour).arg(table),
                      {{QStringLiteral(":d"), day}});
}

class test_timebar_report : public QObject {
    Q_OBJECT

private slots:
    void bars_tallies_and_captions_data();
    void bars_tallies_and_captions();
    void split_requirement_grid_follows_the_row();
    void prints_days_with_their_tallies_data();
    void prints_days_with_their_tallies();
};

void test_timebar_report::bars_tallies_and_captions_data() {
    QTest::addColumn<int>("periods_per_day");
    QTest::addColumn<int>("start_hour");
    QTest::addColumn<QString>("oneil_day1"); // marked columns; the market shift stays blank
    QTest::addColumn<QString>("first_caption");
    QTest::addColumn<QString>("last_caption");
    QTest::addColumn<int>("half_hour");      // the half hour of 08:00 to 08:30
    QTest::addColumn<bool>("standard_time"); // the editor shows "6am" rather than "600"

    QTest::newRow("quarter hours from 06:00") << 96 << 6 << "9-24"
                                              << "600"
                                              << "500" << 5 << false;
    QTest::newRow("quarter hours from midnight") << 96 << 0 << "33-48"
                                                 << "0"
                                                 << "2300" << 17 << false;
    // Half-hour days mark both quarter-hour columns of each half hour.
    QTest::newRow("half hours from 06:00") << 48 << 6 << "9-24"
                                           << "600"
                                           << "500" << 5 << false;
    // The captions are the hour grid's, which follows the editor's time style.
    QTest::newRow("standard time from 06:00") << 96 << 6 << "9-24"
                                              << "6am"
                                              << "5am" << 5 << true;
}

void test_timebar_report::bars_tallies_and_captions() {
    QFETCH(int, periods_per_day);
    QFETCH(int, start_hour);
    QFETCH(QString, oneil_day1);
    QFETCH(QString, first_caption);
    QFETCH(QString, last_caption);
    QFETCH(int, half_hour);
    QFETCH(bool, standard_time);
    test_environment env;
    update_user_preference(QStringLiteral("24 Hour"), standard_time ? 2 : 1);
    set_up_week(periods_per_day, start_hour);
    use_shipped_reports(env);
    add_organisation();
    if (periods_per_day == 48)
        add_requirement(1, barista, {{5, 3}});
    editor_state editor;
    recording_previews previews;
    report_control control;
    control.selection_formula = QStringLiteral("{Days.Day_Nr} = 3"); // left by an earlier run
    run_timebar_report(control);
    CORVANE_VERIFY_BOXES(env);
    // The grids are emptied before the shown day is drawn again.
    const QStringList& calls = editor.view.calls;
    QVERIFY(calls.contains(QStringLiteral("clear_roster_grids")));
    QVERIFY(calls.lastIndexOf(QStringLiteral("clear_roster_grids")) <
            calls.lastIndexOf(QStringLiteral("display_roster_day(1,0)")));

    const auto printed = previews.read_printed();
    QCOMPARE(marked_columns(oneil, 1), oneil_day1);
    QCOMPARE(
        db::scalar(QStringLiteral(
                       "SELECT Job_Description_Id FROM report_gannt WHERE Employee_Id = 3 AND Day_Nr = 1"))
            .toInt(),
        barista);
    QCOMPARE(marked_columns(dana, 2), oneil_day1); // the planned run; the attended one is not on view
    // Only people booked at the harbour as baristas; nobody else has a row.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM report_gannt")), 3);
    QCOMPARE(marked_columns(eve, 5), QStringLiteral("no row"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"1\" || '|' || \"24\" FROM report_gannt_hours")).toString(),
             first_caption + u'|' + last_caption);

    QCOMPARE(count_rows(QStringLiteral("report_gannt_actual_tallies")), 7);
    QCOMPARE(count_rows(QStringLiteral("report_gannt_allocated_tallies")), 7);
    QCOMPARE(tally(QStringLiteral("report_gannt_actual_tallies"), 1, half_hour).toInt(), 1);
    QCOMPARE(tally(QStringLiteral("report_gannt_actual_tallies"), 1, 48).toInt(), 0);
    // Requirements are kept by roster period: 96 periods give the mean of periods 9 and 10, 48
    // periods the half hour's own value.
    if (periods_per_day == 96)
        QCOMPARE(tally(QStringLiteral("report_gannt_allocated_tallies"), 1, 5).toDouble(), 1.5);
    else
        QCOMPARE(tally(QStringLiteral("report_gannt_allocated_tallies"), 1, 5).toDouble(), 3.0);
    QCOMPARE(control.selection_formula, QString());
    QCOMPARE(control.data_files.size(), 9);
    QCOMPARE(previews.shown.size(), 1);
}

void test_timebar_report::split_requirement_grid_follows_the_row() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    add_requirement(1, baker, {{9, 4}, {10, 3}});
    editor_state editor;
    test::set_job_description_list({0, barista, baker}, 1);
    recording_previews previews;
    report_control control;
    current_week().periods.split_parameter_grid = -1;
    run_timebar_report(control);
    {
        const auto printed = previews.read_printed();
        QCOMPARE(tally(QStringLiteral("report_gannt_allocated_tallies"), 1, 5).toDouble(),
                 1.5); // the barista row
    }
    test::set_job_description_list({0, barista, baker}, 2);
    test::set_requirement_row(0, 0, baker);
    run_timebar_report(control);
    const auto printed = previews.read_printed();
    QCOMPARE(tally(QStringLiteral("report_gannt_allocated_tallies"), 1, 5).toDouble(), 3.5); // the baker row
    QCOMPARE(db::scalar(QStringLiteral(
                            "SELECT Job_Description_Id FROM report_gannt_allocated_tallies WHERE Day_Nr = 1"))
                 .toInt(),
             baker);
    CORVANE_VERIFY_BOXES(env);
}

// The printed days with their tallies. A tally is never cut or wrapped: the numbers take a type
// small enough for the widest of the report to fit its half hour with room between neighbours.
void test_timebar_report::prints_days_with_their_tallies_data() {
    QTest::addColumn<QString>("table"); // where a wider tally is put in before the report is laid out again
    QTest::addColumn<QString>("value");
    QTest::newRow("as run: a mean of two quarter hours") << ""
                                                         << "1.5";
    QTest::newRow("two digits and a half") << "report_gannt_allocated_tallies"
                                           << "12.5";
    QTest::newRow("three digits on duty") << "report_gannt_actual_tallies"
                                          << "100";
}

void test_timebar_report::prints_days_with_their_tallies() {
    QFETCH(QString, table);
    QFETCH(QString, value);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    recording_previews previews;
    report_control control;
    // The command's run nests into this one: the tables it fills stay for a second print.
    const report_run outer;
    run_timebar_report(control);
    std::shared_ptr<const report_document> document = control.last_document();
    if (!table.isEmpty()) {
        {
            const report_fill fill;
            db::execute(QStringLiteral("UPDATE %1 SET \"20\" = :tally WHERE Day_Nr = 1").arg(table),
                        {{QStringLiteral(":tally"), value.toDouble()}});
        }
        document = open_report(reports_folder_path() + QStringLiteral("R06-CORVANE-Timebar.rpt"), {});
    }
    const double half_hour = report_bars_width(*document) / 48;
    QStringList faults;
    for (const report_page& page : document->pages)
        for (const report_band& band : page.bands)
            if (band.kind == report_band_kind::tally_row)
                for (const QString& cell : band.cells.mid(document->columns.size()))
                    if (report_text_width(cell, band.number_type) > half_hour - report_metrics::tally_gap)
                        faults << cell;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u' ')));
    const QString pdf = env.home() + QStringLiteral("R06.pdf");
    write_report_pdf(*document, pdf);
    const QString text = pdf_text(pdf);
    for (const char* expected : {"Timebar Roster", "Week beginning 07 December 2026",
                                 "Monday 07 December 2026", "Tuesday 08 December 2026", "Sean O'Neil",
                                 "Dana Early", "Barista", "On duty", "Required", "600", "Page 1 of 1"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QStringLiteral("%1 missing in\n%2").arg(expected, text)));
    QVERIFY2(text.contains(value), qPrintable(QStringLiteral("%1 missing in\n%2").arg(value, text)));
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_MAIN(test_timebar_report)

} // namespace
} // namespace test_timebar_report_file

#include "test_timebar_report.moc"
#include "roster/model/roster_week.h"
