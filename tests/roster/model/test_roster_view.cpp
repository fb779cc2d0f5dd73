/*
 * Checks that the roster model's display calls and queries go to whichever roster_view is
 * installed, and that with none installed they do nothing and answer 0 or empty.
 * scoped_roster_view installs a view for one scope and puts the previous one back when the scope
 * ends. set_roster_view does the same swap directly and returns the view it replaced. The fake
 * view records each call by name so their order can be compared.
 */
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;

namespace test_roster_view_file {
namespace {

class test_roster_view : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void without_an_editor_nothing_is_shown_or_painted() {
        scoped_roster_view none(nullptr);
        int day = 3;
        // With no view installed, the day passed in is left as it was, which is checked below.
        display_roster_day(day, -1);
        fill_employee_list(3, 2);
        redraw_tally_grid(3);
        row_change();
        QCOMPARE(day, 3);
        QCOMPARE(get_last_visible_roster_grid_row(), 0);
        QCOMPARE(is_class_job_description_mode(), 0);
        QCOMPARE(get_current_location_id(), 0);
        QCOMPARE(current_week().job_description_count(), 0);
        QVERIFY(!current_week().grid_has_selection());
        QVERIFY(current_week().requirement_rows().empty());
        QVERIFY(!has_selected_bookings());
        QVERIFY(!has_selected_employees());
    }

    void the_installed_editor_gets_every_request() {
        fake_roster_view view;
        view.last_visible_row = 23;
        current_week().set_class_job_description_mode(1);
        {
            scoped_roster_view installed(&view);
            QCOMPARE(&current_roster_view(), static_cast<roster_view*>(&view));
            int day = 5;
            display_roster_day(day, -1);
            fill_employee_list(5, 8);
            redraw_tally_grid(5);
            row_change();
            QCOMPARE(get_last_visible_roster_grid_row(), 23);
            QCOMPARE(is_class_job_description_mode(), 1);
        }
        // Only the calls that reached the view are recorded, in order.
        // is_class_job_description_mode answered 1 from the current week's setting, not from the
        // view, so it has no entry.
        QCOMPARE(
            view.calls,
            (QStringList{QStringLiteral("display_roster_day(5,-1)"),
                         QStringLiteral("fill_employee_list(5,8)"), QStringLiteral("redraw_tally_grid(5)"),
                         QStringLiteral("row_change"), QStringLiteral("get_last_visible_roster_grid_row")}));
        // Out of scope the previous (no) view is back.
        QCOMPARE(get_last_visible_roster_grid_row(), 0);
    }

    // The scan runs from the last grid row upward and stops at the first visible one. Visible rows
    // at or beyond the row count are ignored, and nothing visible or an empty grid gives 0.
    void last_visible_row_scans_up_from_the_bottom_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("visible");
        QTest::addColumn<int>("expected");
        QTest::newRow("rows 3 to 9 on screen") << 20 << QList<int>{3, 4, 5, 6, 7, 8, 9} << 9;
        QTest::newRow("the last row on screen") << 12 << QList<int>{0, 1, 2, 10, 11} << 11;
        QTest::newRow("a row past the grid does not count") << 5 << QList<int>{2, 3, 7} << 3;
        QTest::newRow("only row 0 on screen") << 6 << QList<int>{0} << 0;
        QTest::newRow("nothing on screen") << 6 << QList<int>{} << 0;
        QTest::newRow("an empty grid") << 0 << QList<int>{0, 1} << 0;
    }
    void last_visible_row_scans_up_from_the_bottom() {
        QFETCH(int, rows);
        QFETCH(QList<int>, visible);
        QFETCH(int, expected);
        fake_roster_view view;
        view.rows = rows;
        view.visible_rows = visible;
        QCOMPARE(last_visible_grid_row(view), expected);
    }

    void set_roster_view_returns_the_previous_one() {
        fake_roster_view first;
        fake_roster_view second;
        roster_view* original = set_roster_view(&first);
        QCOMPARE(set_roster_view(&second), static_cast<roster_view*>(&first));
        // Putting the original view back leaves later tests with the view they started with.
        QCOMPARE(set_roster_view(original), static_cast<roster_view*>(&second));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_view)

} // namespace
} // namespace test_roster_view_file

#include "test_roster_view.moc"
