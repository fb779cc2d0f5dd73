/*
 * Drives grid_control with synthetic mouse, key and focus input, then checks the order of the
 * events it raises and the current cell and selection left behind. recorder connects to every
 * signal of a grid and writes one line per event into a shared log, so each test compares a whole
 * sequence. grid_window supplies a shown, active window whose edit box holds the focus first, so
 * that a first press on the grid logs GotFocus. Further cases cover row_col_change_hold,
 * grid_drawing_hold, an error thrown inside a handler, scrolling a grid that was never shown, and
 * the pixels of a painted sample.
 */
#include "platform/run_time_error.h"
#include "support/paint_counter.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/grid_control.h"
#include "widgets/picture_registry.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_grid_control_file {
namespace {

// Writes every event of a grid into one log, with the current cell where it matters.
struct recorder {
    // Shared by every grid attached, so the events of two grids interleave in the order they were
    // raised.
    QStringList log;

    // The object name is read once, at attach time, and put before each entry; an empty name
    // leaves the entries bare, which the key test relies on.
    void attach(grid_control& grid) {
        const QString name = grid.objectName();
        auto add = [this, name](const QString& entry) {
            log << (name.isEmpty() ? entry : name + u' ' + entry);
        };
        // Row and column are read when the signal arrives, so the entry shows the cell already
        // moved to, e.g. RowColChange 7,11 for a press on row 7, column 11.
        QObject::connect(&grid, &grid_control::RowColChange, &grid, [add, &grid] {
            add(QStringLiteral("RowColChange %1,%2").arg(grid.row()).arg(grid.col()));
        });
        QObject::connect(&grid, &grid_control::Click, &grid, [add] { add(QStringLiteral("Click")); });
        QObject::connect(&grid, &grid_control::DblClick, &grid, [add] { add(QStringLiteral("DblClick")); });
        QObject::connect(&grid, &grid_control::GotFocus, &grid, [add] { add(QStringLiteral("GotFocus")); });
        QObject::connect(&grid, &grid_control::LostFocus, &grid, [add] { add(QStringLiteral("LostFocus")); });
        // In the key test this handler is connected before the swallowing one, so it logs the code
        // before that handler sets it to 0.
        QObject::connect(&grid, &grid_control::KeyDown, &grid, [add](int& code, int shift) {
            add(QStringLiteral("KeyDown %1 %2").arg(code).arg(shift));
        });
        QObject::connect(&grid, &grid_control::KeyUp, &grid, [add](int& code, int shift) {
            add(QStringLiteral("KeyUp %1 %2").arg(code).arg(shift));
        });
        QObject::connect(&grid, &grid_control::KeyPress, &grid,
                         [add](int& ascii) { add(QStringLiteral("KeyPress %1").arg(ascii)); });
        // Builds the MouseDown and MouseUp handlers: button, shift state, then the position in
        // twips, which is left off when x is negative.
        auto mouse = [add](const char* what) {
            return [add, what](int button, int shift, float x, float y) {
                add(QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(button).arg(shift) +
                    (x >= 0 ? QStringLiteral(" %1,%2").arg(x).arg(y) : QString()));
            };
        };
        QObject::connect(&grid, &grid_control::MouseDown, &grid, mouse("MouseDown"));
        QObject::connect(&grid, &grid_control::MouseUp, &grid, mouse("MouseUp"));
        // Moves log only the button, so a drag's entries do not depend on the exact pixel path.
        QObject::connect(&grid, &grid_control::MouseMove, &grid, [add](int button, int, float, float) {
            add(QStringLiteral("MouseMove %1").arg(button));
        });
    }
};

// A window holding an edit box (which has the focus first) and one grid of the editor's shape.
struct grid_window {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    grid_control* grid = new grid_control(&window);

    // The default 50 rows and 101 columns, each column given width 145, are what the scrolled and
    // clamped cases below count on.
    explicit grid_window(int rows = 50, int cols = 101) {
        grid->setObjectName(QStringLiteral("Grid"));
        grid->set_rows(rows);
        grid->set_cols(cols);
        for (int c = 0; c < cols; ++c)
            grid->set_col_width(c, 145);
        window.resize(520, 360);
        edit->setGeometry(0, 0, 100, 20);
        grid->setGeometry(0, 30, 500, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The edit takes the focus, so the grid's first press or setFocus raises GotFocus in the
        // log.
        edit->setFocus();
    }

    // Centre of the rect cell_rect gives; the tests pass it as a point in the grid's viewport.
    QPoint centre_of(int row, int col) const { return grid->cell_rect(row, col).center(); }
};

void send_mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                Qt::MouseButtons held) {
    // The event is built by hand so the pressed button and the held buttons can be set
    // independently, e.g. a move that still reports the left button held after a box took the
    // release; sendEvent delivers it before returning.
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A modal box that closes itself as soon as it runs.
void open_modal_box(QWidget* parent) {
    QDialog box(parent);
    // The zero-time accept is queued on the box and runs inside exec's own event loop, so exec
    // returns almost at once, but only after a modal loop has really run.
    QTimer::singleShot(0, &box, &QDialog::accept);
    box.exec();
}

QString twips_text(QPoint at) {
    // Each pixel coordinate goes through px_to_twips, the unit the mouse events report, so
    // expected log lines match the grid's output for the same point.
    return QStringLiteral("%1,%2").arg(px_to_twips(at.x())).arg(px_to_twips(at.y()));
}

class test_grid_control : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_left_press_moves_the_cell_before_mouse_down_on_a_scrolled_grid() {
        grid_window w;
        // Rows 0 to 4 and columns 0 to 7 are scrolled out of view; the scroll bar values equal the
        // top row and the left column.
        w.grid->set_top_row(5);
        w.grid->set_left_col(8);
        QCOMPARE(w.grid->verticalScrollBar()->value(), 5);
        QCOMPARE(w.grid->horizontalScrollBar()->value(), 8);
        recorder r;
        r.attach(*w.grid);
        const QPoint at = w.centre_of(7, 11);
        // Row 7 lies two rows below top row 5, so its top is two rows of 255 twips down the
        // viewport.
        QCOMPARE(w.grid->cell_rect(7, 11).top(), twips_to_px(2 * 255));

        // The press on an unfocused grid takes the focus and moves the current cell to 7,11, and
        // only then raises MouseDown with button 1, shift 0 and the point in twips.
        QTest::mousePress(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(r.log,
                 (QStringList{QStringLiteral("Grid GotFocus"), QStringLiteral("Grid RowColChange 7,11"),
                              QStringLiteral("Grid MouseDown 1 0 ") + twips_text(at)}));
        QCOMPARE(w.grid->sel_start_row(), 7);
        QCOMPARE(w.grid->sel_end_col(), 11);
        QCOMPARE(w.grid->top_row(), 5); // a press does not scroll

        r.log.clear();
        QTest::mouseRelease(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(r.log, (QStringList{QStringLiteral("Grid MouseUp 1 0 ") + twips_text(at),
                                     QStringLiteral("Grid Click")}));

        // Pressing the current cell again moves nothing and raises no RowColChange.
        r.log.clear();
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
        // With Shift held, the shift argument reads 1.
        QCOMPARE(r.log.first(), QStringLiteral("Grid MouseDown 1 1 ") + twips_text(at));
    }

    void a_right_press_raises_mouse_down_only() {
        grid_window w;
        w.grid->set_row(2);
        w.grid->set_col(3);
        recorder r;
        r.attach(*w.grid);
        const QPoint at = w.centre_of(6, 9);
        // The right button reports as 2 and Control as shift state 2; the press takes the focus
        // but neither moves the cell nor raises Click after MouseUp.
        QTest::mouseClick(w.grid->viewport(), Qt::RightButton, Qt::ControlModifier, at);
        QCOMPARE(r.log, (QStringList{QStringLiteral("Grid GotFocus"),
                                     QStringLiteral("Grid MouseDown 2 2 ") + twips_text(at),
                                     QStringLiteral("Grid MouseUp 2 2 ") + twips_text(at)}));
        QCOMPARE(w.grid->row(), 2);
        QCOMPARE(w.grid->col(), 3);
        // sel_start_row stays 0 though code set the row to 2, and the right press leaves it there
        // too.
        QCOMPARE(w.grid->sel_start_row(), 0);
    }

    void a_drag_moves_the_far_corner_only_data() {
        QTest::addColumn<QPoint>("from"); // cell as (col, row)
        QTest::addColumn<QPoint>("to");   // cell as (col, row), or a pixel outside with outside set
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QRect>("selection"); // cells (col, row)
        QTest::newRow("left to right")
            << QPoint(2, 1) << QPoint(9, 1) << false << QRect(QPoint(2, 1), QPoint(9, 1));
        QTest::newRow("right to left")
            << QPoint(9, 4) << QPoint(3, 4) << false << QRect(QPoint(3, 4), QPoint(9, 4));
        QTest::newRow("bottom to top")
            << QPoint(5, 8) << QPoint(2, 3) << false << QRect(QPoint(2, 3), QPoint(5, 8));
        // From row 47 with top row 40, a target 5000 pixels down lies below the last row; the far
        // corner clamps to row 49, the last of 50, in column 3, where the pixel's x falls, while
        // the anchor stays at 1,47.
        QTest::newRow("past the last row is clamped")
            << QPoint(1, 47) << QPoint(30, 5000) << true << QRect(QPoint(1, 47), QPoint(3, 49));
    }
    void a_drag_moves_the_far_corner_only() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, outside);
        QFETCH(QRect, selection);
        grid_window w;
        // Top row 40 keeps rows 47 to 49 in view for the clamped case; the other rows start
        // unscrolled.
        w.grid->set_top_row(outside ? 40 : 0);
        recorder r;
        r.attach(*w.grid);
        QTest::mousePress(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w.centre_of(from.y(), from.x()));
        r.log.clear();
        const QPoint target = outside ? QPoint(w.centre_of(49, 3).x(), 5000) : w.centre_of(to.y(), to.x());
        // A move to the midpoint first, so the far corner passes through an intermediate cell
        // before it reaches the target.
        QTest::mouseMove(w.grid->viewport(), (w.centre_of(from.y(), from.x()) + target) / 2);
        QTest::mouseMove(w.grid->viewport(), target);
        // Each move logs only MouseMove with button 1; there is no RowColChange, since the current
        // cell stays where the press put it.
        QCOMPARE(r.log,
                 (QStringList{QStringLiteral("Grid MouseMove 1"), QStringLiteral("Grid MouseMove 1")}));
        QCOMPARE(w.grid->row(), from.y());
        QCOMPARE(w.grid->col(), from.x());
        // The selection comes out normalised, e.g. a drag from column 9 to column 3 on row 4 gives
        // columns 3 to 9, with the anchor still the current cell.
        QCOMPARE(QRect(QPoint(w.grid->sel_start_col(), w.grid->sel_start_row()),
                       QPoint(w.grid->sel_end_col(), w.grid->sel_end_row())),
                 selection);
        QVERIFY(w.grid->cell_selected());
        QTest::mouseRelease(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, target);
        // mid(2) skips the two MouseMove entries; the release then gives MouseUp at the target
        // followed by Click.
        QCOMPARE(r.log.mid(2), (QStringList{QStringLiteral("Grid MouseUp 1 0 ") + twips_text(target),
                                            QStringLiteral("Grid Click")}));
    }

    // MouseUp handlers open modal boxes and pop-up menus; the drag must be over before they run.
    void the_drag_ends_before_mouse_up_is_raised() {
        grid_window w;
        QPoint moved_to;
        // The handler's move reports the left button still held; had the drag still been running,
        // it would stretch the selection to 9,9.
        QObject::connect(w.grid, &grid_control::MouseUp, w.grid, [&] {
            open_modal_box(&w.window);
            // A move with the button still reported held, as after a box took the release.
            send_mouse(w.grid->viewport(), QEvent::MouseMove, w.centre_of(9, 9), Qt::NoButton,
                       Qt::LeftButton);
        });
        QTest::mousePress(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.centre_of(2, 2));
        QTest::mouseMove(w.grid->viewport(), w.centre_of(3, 4));
        QTest::mouseRelease(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.centre_of(3, 4));
        // A later move with no button must leave the selection alone as well.
        send_mouse(w.grid->viewport(), QEvent::MouseMove, w.centre_of(6, 7), Qt::NoButton, Qt::NoButton);
        // The far corner is still the cell of the release, 3,4, and the current row is still the
        // pressed row 2.
        QCOMPARE(w.grid->sel_end_row(), 3);
        QCOMPARE(w.grid->sel_end_col(), 4);
        QCOMPARE(w.grid->row(), 2);
    }

    void a_release_taken_by_a_box_in_mouse_down_ends_the_drag_at_the_next_move() {
        grid_window w;
        w.grid->setFocus();
        recorder r;
        r.attach(*w.grid);
        // The box runs during MouseDown, so the release that would follow the press is never
        // delivered to the grid.
        QObject::connect(w.grid, &grid_control::MouseDown, w.grid, [&] { open_modal_box(&w.window); });
        send_mouse(w.grid->viewport(), QEvent::MouseButtonPress, w.centre_of(4, 4), Qt::LeftButton,
                   Qt::LeftButton);
        // The release never reaches the grid; the next move comes without a button.
        send_mouse(w.grid->viewport(), QEvent::MouseMove, w.centre_of(8, 8), Qt::NoButton, Qt::NoButton);
        // The buttonless move ends the drag without moving the far corner, which stays at the
        // pressed cell 4,4 rather than going to 8,8.
        QCOMPARE(w.grid->sel_end_row(), 4);
        QCOMPARE(w.grid->sel_end_col(), 4);
        // The box did not count as a focus move.
        QCOMPARE(r.log.filter(QStringLiteral("Focus")), QStringList());
    }

    void a_double_click_raises_dbl_click_in_place_of_the_second_mouse_down() {
        grid_window w;
        w.grid->setFocus();
        recorder r;
        r.attach(*w.grid);
        const QPoint at = w.centre_of(1, 1);
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The log must show DblClick where a second MouseDown would stand, with no second Click;
        // the explicit release after it gives the final MouseUp.
        QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const QString where = QStringLiteral(" 1 0 ") + twips_text(at);
        QCOMPARE(r.log, (QStringList{
                            QStringLiteral("Grid RowColChange 1,1"), QStringLiteral("Grid MouseDown") + where,
                            QStringLiteral("Grid MouseUp") + where, QStringLiteral("Grid Click"),
                            QStringLiteral("Grid DblClick"), QStringLiteral("Grid MouseUp") + where}));
    }

    void key_down_can_swallow_the_grids_own_handling_data() {
        QTest::addColumn<int>("qt_key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("swallow");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QPoint>("cell"); // (col, row) afterwards
        // From row 3, column 5, Right moves to column 6, reported as RowColChange 3,6 (row first)
        // between KeyDown and KeyUp.
        QTest::newRow("right moves") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << false
                                     << QStringList{QStringLiteral("KeyDown 39 0"),
                                                    QStringLiteral("RowColChange 3,6"),
                                                    QStringLiteral("KeyUp 39 0")}
                                     << QPoint(6, 3);
        QTest::newRow("right swallowed")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers() << true
            << QStringList{QStringLiteral("KeyDown 39 0"), QStringLiteral("KeyUp 39 0")} << QPoint(5, 3);
        // Shift itself logs its own KeyDown and KeyUp, and its KeyUp reports shift state 0 since
        // Shift is up by then; Down with Shift extends the selection but leaves the current cell,
        // so no RowColChange is raised.
        QTest::newRow("shift+down extends without an event")
            << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
            << QStringList{QStringLiteral("KeyDown 16 1"), QStringLiteral("KeyDown 40 1"),
                           QStringLiteral("KeyUp 40 1"), QStringLiteral("KeyUp 16 0")}
            << QPoint(5, 3);
        // A letter adds KeyPress between KeyDown and KeyUp, carrying the character 97 for an
        // unshifted a instead of the key code.
        QTest::newRow("a letter is pressed")
            << int(Qt::Key_A) << Qt::KeyboardModifiers() << false
            << QStringList{QStringLiteral("KeyDown 65 0"), QStringLiteral("KeyPress 97"),
                           QStringLiteral("KeyUp 65 0")}
            << QPoint(5, 3);
    }
    void key_down_can_swallow_the_grids_own_handling() {
        QFETCH(int, qt_key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, swallow);
        QFETCH(QStringList, log);
        QFETCH(QPoint, cell);
        grid_window w;
        // Clearing the name leaves the log entries unprefixed, as the data rows expect.
        w.grid->setObjectName(QString());
        // The click makes row 3, column 5 current before the recorder is attached, so its
        // RowColChange and focus events stay out of the log.
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.centre_of(3, 5));
        recorder r;
        r.attach(*w.grid);
        if (swallow)
            QObject::connect(w.grid, &grid_control::KeyDown, w.grid, [](int& code, int) { code = 0; });
        QTest::keyClick(w.grid, static_cast<Qt::Key>(qt_key), modifiers);
        QCOMPARE(r.log, log);
        QCOMPARE(QPoint(w.grid->col(), w.grid->row()), cell);
    }

    void focus_moves_between_controls_raise_got_and_lost_focus() {
        grid_window w;
        auto* second = new grid_control(&w.window);
        second->setObjectName(QStringLiteral("Employee_List"));
        second->setGeometry(0, 335, 200, 20);
        second->show();
        recorder r;
        r.attach(*w.grid);
        r.attach(*second);
        // setFocus logs the grid's GotFocus; the modal box then takes the activation, and the
        // window is activated again after it.
        w.grid->setFocus(Qt::TabFocusReason);
        open_modal_box(&w.window);
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.grid->hasFocus()); // back, without a second GotFocus
        // A click on the second grid moves the focus, logging LostFocus for the first grid before
        // GotFocus for the second.
        QTest::mouseClick(second->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(r.log.filter(QStringLiteral("Focus")),
                 (QStringList{QStringLiteral("Grid GotFocus"), QStringLiteral("Grid LostFocus"),
                              QStringLiteral("Employee_List GotFocus")}));
    }

    void code_sets_raise_row_col_change_at_once() {
        grid_control grid;
        grid.set_rows(5);
        grid.set_cols(5);
        int events = 0;
        QObject::connect(&grid, &grid_control::RowColChange, &grid, [&] { ++events; });
        // A code set raises RowColChange before it returns; setting the row the grid already has
        // raises nothing.
        grid.set_row(3);
        QCOMPARE(events, 1);
        grid.set_row(3);
        QCOMPARE(events, 1);
    }

    // A hold keeps RowColChange back while the current cell walks: one event when the last hold
    // ends, none when the cell did not move, none when the scope is left without release().
    void a_hold_raises_row_col_change_once() {
        grid_control grid;
        grid.set_rows(5);
        grid.set_cols(5);
        QStringList events;
        QObject::connect(&grid, &grid_control::RowColChange, &grid,
                         [&] { events << QStringLiteral("%1,%2").arg(grid.row()).arg(grid.col()); });
        {
            // Holds nest: releasing the inner one raises nothing while the outer one is still
            // held.
            row_col_change_hold outer(grid);
            {
                row_col_change_hold inner(grid);
                for (int row = 1; row <= 4; ++row)
                    grid.set_row(row);
                grid.set_col(2);
                inner.release();
            }
            QCOMPARE(events, QStringList());
            outer.release();
        }
        // The walk through rows 1 to 4 and the column change give one event, carrying the final
        // cell.
        QCOMPARE(events, QStringList{QStringLiteral("4,2")});
        {
            row_col_change_hold held(grid);
            // Row 4 is already current, so the release finds no move and raises nothing.
            grid.set_row(4);
            held.release();
        }
        QCOMPARE(events.size(), 1);
        {
            row_col_change_hold held(grid);
            // Leaving the scope without release drops the pending change, so row 0 is reached
            // silently.
            grid.set_row(0);
        }
        QCOMPARE(events.size(), 1);
        // The grid is not left held: the next set raises at once.
        grid.set_row(1);
        QCOMPARE(events.size(), 2);
    }

    void an_error_in_a_handler_is_reported_and_the_grid_goes_on() {
        test_environment env(database_kind::none);
        grid_window w;
        // rows() is one past the last row, so the handler's set throws.
        QObject::connect(w.grid, &grid_control::MouseDown, w.grid,
                         [&] { w.grid->set_row(w.grid->rows()); }); // out of range
        // The failure comes out as a run-time error box, which env checks; the move to row 2 made
        // before MouseDown still stands.
        env.boxes().expect(QStringLiteral("Run-time error 9: "));
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.centre_of(2, 2));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(w.grid->row(), 2);
    }

    // A held grid grows and changes undrawn, its scroll bar left as it was; what the window system
    // asks for is still drawn, and the release draws the grid once, with its bar brought up to date.
    void a_held_grid_is_drawn_only_when_asked_until_the_release() {
        // Starting with five rows means that growing to 400 changes the range of the vertical bar.
        grid_window w(5, 101);
        corvane::test::paint_counter paints;
        w.grid->viewport()->installEventFilter(&paints);
        // Flushes the paints that showing the window queued, so counting starts from a quiet grid.
        QCoreApplication::processEvents();
        const int bar_maximum = w.grid->verticalScrollBar()->maximum();
        {
            const grid_drawing_hold held(*w.grid);
            const int before = paints.count;
            // Events are processed after each row count, so any paint that got queued would arrive
            // and be counted.
            for (int rows = 6; rows <= 400; ++rows) {
                w.grid->set_rows(rows);
                QCoreApplication::processEvents();
            }
            w.grid->set_row(300);
            w.grid->set_text(QStringLiteral("x"));
            QCoreApplication::processEvents();
            QCOMPARE(paints.count, before);
            QCOMPARE(w.grid->verticalScrollBar()->maximum(), bar_maximum);

            w.grid->viewport()->update(); // as an uncovering asks
            QCoreApplication::processEvents();
            // A request from the window system is still honoured during the hold: exactly one
            // paint.
            QCOMPARE(paints.count, before + 1);
        }
        // Leaving the scope released the hold; the single redraw it queued arrives at the next
        // event processing, and the bar's maximum catches up to max_top_row for 400 rows.
        const int at_release = paints.count;
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, at_release + 1);
        QCOMPARE(w.grid->verticalScrollBar()->maximum(), w.grid->data().max_top_row());
        QVERIFY(w.grid->verticalScrollBar()->maximum() > bar_maximum);
    }

    void a_hidden_grid_scrolls_by_its_set_geometry() {
        grid_control grid; // never shown: no resize event arrives
        grid.set_rows(100);
        grid.set_cols(3);
        // Room for ten rows of 17 pixels; the set geometry alone decides how many rows fit.
        grid.resize(300, 17 * 10);
        grid.set_top_row(95);
        // Top row 95 would leave fewer rows below it than fit, so it is clamped to max_top_row,
        // somewhere from 90 to 94, with the last row, 99, still in view.
        QCOMPARE(grid.top_row(), grid.data().max_top_row());
        QVERIFY(grid.top_row() >= 90 && grid.top_row() < 95);
        QVERIFY(grid.row_is_visible(99));
    }

    // A sample of the editor's allocation grid, saved as grid_sample.png beside the test.
    void a_painted_sample_grid_shows_bands_texts_grey_cells_and_the_highlight() {
        grid_control grid;
        grid.setObjectName(QStringLiteral("Grid"));
        grid.set_rows(8);
        grid.set_cols(40);
        // Row 0 is fixed; colour_at later reads it back as grey 192.
        grid.set_fixed_rows(1);
        grid.resize(600, 8 * 17);
        for (int c = 0; c < 40; ++c)
            grid.set_col_width(c, 145);
        // Under fill style 1, set_picture fills the whole selection, which the paint lambda sets
        // to one row, from column from to column to, before the call.
        grid.set_fill_style(1);
        auto paint = [&grid](int row, int from, int to, const QString& picture) {
            grid.set_sel_start_row(row);
            grid.set_sel_end_row(row);
            grid.set_sel_start_col(from);
            grid.set_sel_end_col(to);
            grid.set_row(row);
            grid.set_col(from);
            grid.set_picture(picture);
        };
        paint(1, 4, 20, QStringLiteral("BAR12"));
        paint(2, 8, 30, QStringLiteral("BAR-ADHERANCE"));
        // Row 3 is filled across all 40 columns, then columns 10 to 18 are painted over with
        // another picture.
        paint(3, 0, 39, QStringLiteral("PALEGREENBAR"));
        paint(3, 10, 18, QStringLiteral("BAR5"));
        paint(4, 12, 24, QStringLiteral("BAR_REQUIRED_SHIFT"));
        paint(5, 0, 15, QStringLiteral("YELLOWBAR"));
        for (int r = 1; r < 8; ++r)
            paint(r, 36, 39, QStringLiteral("GreyBar"));
        // Fill style is 0 for the texts; the header checks show each text landed in its own cell
        // only, with column 4 of row 0 dark and column 5 blank.
        grid.set_fill_style(0);
        grid.set_row(0);
        for (int c = 0; c < 40; c += 4) {
            grid.set_col(c);
            // Every fourth header column gets a number, e.g. column 4 gets 8, which dark_pixels
            // finds below.
            grid.set_text(QString::number(c / 4 + 7));
        }
        grid.set_row(2);
        grid.set_col(14);
        grid.set_text(QStringLiteral("b"));
        grid.set_sel_start_row(6);
        grid.set_sel_end_row(7);
        grid.set_sel_start_col(22);
        // The end column lies left of the start, yet the highlight covers columns 5 to 22 in rows
        // 6 and 7, so column 10 is tinted and column 23 stays white.
        grid.set_sel_end_col(5);
        grid.set_high_light(true);

        const QImage shot = grid.grab().toImage();
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("grid_sample.png"));
        QVERIFY(shot.save(file));
        qInfo("sample grid saved as %s", qPrintable(file));

        // Samples one pixel, 3 pixels inside the cell's left edge and dy below its top.
        auto colour_at = [&](int row, int col, int dy) {
            const QRect cell = grid.cell_rect(row, col);
            return QColor(shot.pixel(cell.left() + 3, cell.top() + dy));
        };
        const QImage bar = named_picture(QStringLiteral("BAR12")).toImage();
        // Inside the band the colour is the picture's own pixel at the same height; one pixel
        // below the band the cell is white, and so is column 2, before the bar starts at column 4.
        QCOMPARE(colour_at(1, 10, bar_band_top).rgb(), QColor(bar.pixel(3, bar_band_top)).rgb());
        QCOMPARE(colour_at(1, 10, bar_band_top + bar_band_height + 1), QColor(Qt::white)); // below the band
        QCOMPARE(colour_at(1, 2, bar_band_top), QColor(Qt::white));                        // before the bar
        QCOMPARE(colour_at(0, 1, 8), QColor(192, 192, 192));                               // fixed row
        QCOMPARE(colour_at(1, 37, 8), QColor(255, 224, 192));                              // GreyBar
        QCOMPARE(colour_at(5, 3, 8), QColor(255, 255, 0));                                 // YELLOWBAR
        auto dark_pixels = [&](int row, int col) {
            const QRect cell = grid.cell_rect(row, col);
            int count = 0;
            // Counts pixels darker than grey 80, leaving out the rect's last pixel row and column,
            // since QRect's bottom and right are inclusive.
            for (int y = cell.top(); y < cell.bottom(); ++y)
                for (int x = cell.left(); x < cell.right(); ++x)
                    count += qGray(shot.pixel(x, y)) < 80 ? 1 : 0;
            return count;
        };
        QVERIFY(dark_pixels(0, 4) > 0); // the text "8"
        QCOMPARE(dark_pixels(0, 5), 0); // no text
        // The highlight tints the selection and nothing else.
        QVERIFY(colour_at(6, 10, 8) != QColor(Qt::white));
        QCOMPARE(colour_at(6, 23, 8), QColor(Qt::white));
        // With the highlight off, the same cell reads white, showing that the tint came from the
        // highlight alone.
        grid.set_high_light(false);
        const QImage plain = grid.grab().toImage();
        const QRect cell = grid.cell_rect(6, 10);
        QCOMPARE(QColor(plain.pixel(cell.left() + 3, cell.top() + 8)), QColor(Qt::white));
    }
};

CORVANE_TEST_MAIN(test_grid_control)

} // namespace
} // namespace test_grid_control_file

#include "test_grid_control.moc"
