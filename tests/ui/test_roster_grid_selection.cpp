// The allocation grid's selection lives in the week document: the editor publishes every change of
// Grid's selection, made with the mouse or asked for by the model, and the model answers from it.
#include "roster/model/roster_grid_selection.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSignalSpy>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_grid_selection_file {
namespace {

// Fixture bookings on Monday: Ava 09:00-13:00 (row 0), Dev 17:00-21:00 (row 3).
constexpr int ava_row = 0, dev_row = 3;
constexpr int waiter = 1;

int column_of(int hour, int minute = 0) {
    return hour * 4 + minute / 15;
}

grid_control& allocation_grid(roster_frm& editor) {
    return *test::editor_control<grid_control>(editor, "Grid");
}

// The week's selection is what the grid holds.
void verify_week_follows(const grid_control& grid) {
    QCOMPARE(current_week().grid_has_selection(), grid.cell_selected());
    QCOMPARE(current_week().grid_selection(),
             (roster_grid_selection{grid.sel_start_row(), grid.sel_end_row(), grid.sel_start_col(),
                                    grid.sel_end_col()}));
}

class test_roster_grid_selection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::start_editor_session(); }
    void cleanup() {
        test::unload_editor_and_main_windows();
        test::end_editor_session();
    }

    void a_selection_made_with_the_mouse_is_the_weeks() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = allocation_grid(editor);
        const int c = column_of(10);
        const QPoint from = test::cell_centre(grid, dev_row, c);
        const QPoint to = test::cell_centre(grid, ava_row, c + 2);
        QSignalSpy changes(&current_week(), &roster_week::selection_changed);

        // A press on Dev's free 10:00 selects that one cell.
        test::send_mouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCOMPARE(changes.count(), 1);
        QVERIFY(current_week().grid_has_selection());
        QCOMPARE(current_week().grid_selection(), (roster_grid_selection{dev_row, dev_row, c, c}));
        QVERIFY(!has_selected_bookings());

        // Dragging up to Ava's 10:30 takes in her booking.
        test::send_mouse(grid, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(changes.count(), 2);
        QVERIFY(current_week().grid_has_selection());
        QCOMPARE(current_week().grid_selection(), (roster_grid_selection{ava_row, dev_row, c, c + 2}));
        QVERIFY(has_selected_bookings());
        QVERIFY(has_selected_employees());

        // The release clears the booked range (read from the week) and repaints; the week still
        // holds what the grid shows after.
        test::send_mouse(grid, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QVERIFY(!test::day_cell(c + 1, ava_row + 1).location_id);
        QVERIFY(test::day_cell(c, ava_row + 1).location_id != 0);
        verify_week_follows(grid);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_selection_asked_for_by_the_model_is_the_weeks() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_organisation();
        grid_control& grid = allocation_grid(editor);
        roster_view& view = editor;
        const roster_grid_selection noon{ava_row, dev_row, column_of(12), column_of(12, 45)};
        QSignalSpy changes(&current_week(), &roster_week::selection_changed);

        view.set_grid_selection(noon);
        QCOMPARE(changes.count(), 1); // once, though the grid moved in steps
        QCOMPARE(grid.sel_start_row(), ava_row);
        QCOMPARE(grid.sel_end_col(), column_of(12, 45));
        QVERIFY(current_week().grid_has_selection());
        QCOMPARE(current_week().grid_selection(), noon);
        QVERIFY(has_selected_bookings());

        // The same selection again is no change.
        view.set_grid_selection(noon);
        QCOMPARE(changes.count(), 1);

        // Back to the first cell, which nobody works at midnight.
        view.reset_roster_grid_selection();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(current_week().grid_selection(), roster_grid_selection{});
        QVERIFY(current_week().grid_has_selection());
        QVERIFY(!has_selected_bookings());
        verify_week_follows(grid);

        // Moving the current cell out of the selection by code: nothing is selected any more.
        grid.set_row(dev_row);
        QCOMPARE(changes.count(), 3);
        QVERIFY(!current_week().grid_has_selection());
        verify_week_follows(grid);
        CORVANE_VERIFY_BOXES(env);
    }

    void closing_the_editor_leaves_nothing_selected() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_organisation();
        static_cast<roster_view&>(editor).set_grid_selection({ava_row, dev_row, 4, 8});
        QVERIFY(current_week().grid_selection() != roster_grid_selection{});
        test::unload_editor_and_main_windows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!current_week().grid_has_selection());
        QCOMPARE(current_week().grid_selection(), roster_grid_selection{});
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_RUNNER(test_roster_grid_selection) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    test_roster_grid_selection test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace
} // namespace test_roster_grid_selection_file

#include "test_roster_grid_selection.moc"
