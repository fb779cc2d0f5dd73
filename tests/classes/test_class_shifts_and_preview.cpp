/*
 * Tests class shift templates and the shift-length preview. The template tests load the class
 * fixture, then add, read back and step templates through the class_shift functions, checking that
 * each accepted step is stored with its roster period. The preview tests feed
 * shift_preview_inputs, built by eight_hour_class or read from class_boxes, to
 * shift_length_preview_points. One test fixes the random seed so the draws repeat, and cleanup
 * clears that seed after every test function.
 */
#include "app/preferences.h"
#include "class_fixture.h"
#include "classes/class_fields.h"
#include "classes/class_shift_preview.h"
#include "classes/class_shift_templates.h"
#include "platform/random.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>

using namespace corvane;
using corvane::test::test_environment;

namespace test_class_shifts_and_preview_file {
namespace {

// Builds preview inputs for a class working 4 to 12 hours a day, optimally 6 to 10 around a mean
// of 8; only the deviation varies, and readable is set as for boxes that parsed.
shift_preview_inputs eight_hour_class(float deviation = 1) {
    shift_preview_inputs in;
    in.min_hrs_day = 4;
    in.max_hrs_day = 12;
    in.optimal_minimum_hours = 6;
    in.optimal_maximum_hours = 10;
    in.optimal_mean_hours = 8;
    in.standard_deviation = deviation;
    in.readable = true;
    return in;
}

class test_class_shifts_and_preview : public QObject {
    Q_OBJECT
private slots:
    // Qt runs cleanup after each test function, so a seed fixed in one test cannot leak into the
    // next.
    void cleanup() { set_fixed_random_seed(std::nullopt); }

    void search_takes_the_longest_template() {
        test_environment env;
        test::add_class_fixture();
        run_search_checks();
    }

    void new_template_and_quarter_hour_steps() {
        test_environment env;
        test::add_class_fixture();
        // Each call appends one template for class 2, giving rows 2 and 3 after the fixture's two,
        // both at period 1 and with the same start time.
        add_class_shift(2);
        add_class_shift(2);
        QList<class_shift_row> rows = load_class_shifts();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(2).shift.class_id, 2);
        QCOMPARE(rows.at(2).shift.start_period, 1);
        QCOMPARE(rows.at(2).shift.end_period, 1);
        QCOMPARE(rows.at(3).shift.start_time24hr, rows.at(2).shift.start_time24hr);

        class_shift_row row = rows.at(0);
        // Times are "HH.mm" text and a step of 1 moves a quarter hour, so 06.45 becomes 07.00; the
        // start period is recomputed from it and the change is stored, as the reload shows.
        row.shift.start_time24hr = QStringLiteral("06.45");
        QVERIFY(step_class_shift_time(row, shift_start_time, 1));
        QCOMPARE(row.shift.start_time24hr, QStringLiteral("07.00"));
        QCOMPARE(row.shift.start_period, convert_24_hour_time_to_roster_period(QStringLiteral("07.00"), 0));
        QCOMPARE(load_class_shifts().at(0).shift.start_time24hr, QStringLiteral("07.00"));

        // A step that would end the template before it starts is refused.
        row = load_class_shifts().at(1);
        // A step of 0 is accepted with the edited start 09.45. The end step of -1 would bring
        // 10.00 down to 09.45, equal to the start, and is refused too, leaving the stored end at
        // 10.00; the start can still step back to 09.30.
        row.shift.start_time24hr = QStringLiteral("09.45");
        QVERIFY(step_class_shift_time(row, shift_start_time, 0));
        QVERIFY(!step_class_shift_time(row, shift_end_time, -1));
        QCOMPARE(load_class_shifts().at(1).shift.end_time24hr, QStringLiteral("10.00"));
        QVERIFY(step_class_shift_time(row, shift_start_time, -1));
        QCOMPARE(load_class_shifts().at(1).shift.start_time24hr, QStringLiteral("09.30"));
    }

    // Seeded draws of optimal 6 to 10 hours around 8 gather near 32 quarter hours.
    void seeded_preview_gathers_near_the_mean() {
        test_environment env;
        // The seed makes the draws repeat. per_hour is set to 2 and checked afterwards, so the
        // preview must leave the current week's periods per hour as it found them.
        set_fixed_random_seed(20261212);
        current_week().periods.per_hour = 2;
        const QList<QPointF> points = shift_length_preview_points(eight_hour_class());
        QCOMPARE(current_week().periods.per_hour, 2);
        QCOMPARE(points.size(), shift_preview_draws);
        // Keeps the point with the smallest y.
        QPointF highest = points.first();
        for (const QPointF& point : points) {
            if (point.y() < highest.y())
                highest = point;
        }
        // x is scaled by 4 quarter hours times the 12-hour daily maximum, so x = 0.6667 gives 32
        // quarter hours, 8 hours; the check allows 4 quarter hours either side.
        const double length = highest.x() * 4 * 12;
        QVERIFY2(std::fabs(length - 32) <= 4, qPrintable(QString::number(length)));
        QVERIFY(highest.y() < 0.2);
    }

    // Every row must yield no points: a deviation of 0, a deviation of 1/sqrt(2π), for which
    // 1/(σ·sqrt(2π)) is exactly 1, a negative deviation, and a daily maximum of 0.
    void preview_draws_nothing_data() {
        QTest::addColumn<float>("deviation");
        QTest::addColumn<float>("maximum");
        QTest::newRow("deviation 0") << 0.0f << 12.0f;
        QTest::newRow("base of 1") << static_cast<float>(1 / std::sqrt(2 * M_PI)) << 12.0f;
        QTest::newRow("negative deviation") << -1.0f << 12.0f;
        QTest::newRow("daily maximum 0") << 1.0f << 0.0f;
    }
    void preview_draws_nothing() {
        QFETCH(float, deviation);
        QFETCH(float, maximum);
        test_environment env;
        shift_preview_inputs in = eight_hour_class(deviation);
        in.max_hrs_day = maximum;
        QVERIFY(shift_length_preview_points(in).isEmpty());
    }

    void preview_reads_whole_numbers() {
        // field3 and field4 hold whole numbers; the same boxes are readable in the add window but
        // not in the edit window. A minimum text with two points is unreadable, while 7.5 reads as
        // 7.5.
        class_boxes boxes = new_class_boxes();
        boxes.field3 = QStringLiteral("12");
        boxes.field4 = QStringLiteral("4");
        QVERIFY(read_shift_preview_inputs(class_window::add, boxes).readable);
        QVERIFY(!read_shift_preview_inputs(class_window::edit, boxes).readable);
        boxes.optimal_min_hrs_text = QStringLiteral("7.5.1");
        QVERIFY(!read_shift_preview_inputs(class_window::add, boxes).readable);
        boxes.optimal_min_hrs_text = QStringLiteral("7.5");
        QCOMPARE(read_shift_preview_inputs(class_window::add, boxes).optimal_minimum_hours, 7.5f);
    }

private:
    static void run_search_checks() {
        class_shift_record found;
        // Class 3 has a template ending at period 40 that starts at 30; none ends at 39.
        QVERIFY(get_class_shift_details_by_end_period(3, 40, found));
        QCOMPARE(found.start_period, 30);
        QVERIFY(!get_class_shift_details_by_end_period(3, 39, found));
        // Adds a class 1 template running from period 20 to 40. Searching with class 0 then
        // returns it, the longer of the two ending at 40 (20 periods against 10), while searching
        // class 3 still returns class 3's own.
        test::run(QStringLiteral("INSERT INTO class_shift VALUES (1, 20, '05.00', 40, '10.00')"));
        QVERIFY(get_class_shift_details_by_end_period(0, 40, found));
        QCOMPARE(found.class_id, 1);
        QVERIFY(get_class_shift_details_by_end_period(3, 40, found));
        QCOMPARE(found.class_id, 3);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_class_shifts_and_preview)

} // namespace
} // namespace test_class_shifts_and_preview_file

#include "test_class_shifts_and_preview.moc"
