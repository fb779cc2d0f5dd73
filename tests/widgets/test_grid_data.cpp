/*
 * Tests grid_data, a cell grid that stores a text and a picture name per cell and tracks a current
 * cell, a selection, fixed rows and columns, scroll positions and pixel geometry. Most tests are
 * Qt Test slots fed by a matching _data table. counted_grid counts row_col_change callbacks so a
 * test can assert how many events each step raises, and error_number_of turns a thrown
 * run_time_error into its number. Geometry checks derive expected pixels from twips through
 * twips_to_px. scanned_max_start recomputes the last scroll position by brute force and is
 * compared with max_top_row and max_left_col. The last test checks wrapped_column_runs against a
 * painted grid.
 */
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "support/test_registry.h"
#include "widgets/grid_data.h"
#include "widgets/grid_runs.h"
#include "widgets/input_codes.h"
#include "widgets/twips.h"

#include <QTest>
#include <functional>

using namespace corvane;

namespace test_grid_data_file {
namespace {

// A grid of the given shape whose RowColChange events are counted.
struct counted_grid {
    grid_data grid;
    // Counts row_col_change calls; a test may reset it to zero so that it counts only what the
    // next step raises.
    int events = 0;
    counted_grid(int rows, int cols) {
        grid.set_rows(rows);
        grid.set_cols(cols);
        // The callback captures this, so a counted_grid must stay where it was built: a copy's
        // grid would still count into the original. Tests that replace row_col_change take over
        // the counting themselves.
        grid.row_col_change = [this] { ++events; };
    }
};

// Runs the action and returns the number of the run_time_error it throws, or 0 when it returns
// normally; any other exception type passes through.
int error_number_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const run_time_error& error) {
        return error.number();
    }
    return 0;
}

// Reads every cell through picture_at and counts exact name matches, so an empty name counts the
// cells that have no picture.
int pictured_cells(const grid_data& grid, const QString& name) {
    int count = 0;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            count += grid.picture_at(r, c) == name ? 1 : 0;
    return count;
}

// The sizes of `count` rows (or columns) in twips: `sizes` itself when it names every one, else
// `sizes` repeated from the first.
QList<int> sizes_of(int count, const QList<int>& sizes) {
    if (sizes.size() == count)
        return sizes;
    // Repeats the pattern cyclically, e.g. sizes_of(5, {255, 600}) gives 255, 600, 255, 600, 255.
    QList<int> all;
    for (int i = 0; i < count; ++i)
        all << sizes[i % sizes.size()];
    return all;
}

// The last position a grid may scroll to along one direction, found the plain way: from the first
// line that scrolls (past the fixed ones), the first whose lines up to the end fit in what the view
// leaves beside the fixed lines; the last line when none does, and when every line is fixed.
int scanned_max_start(const QList<int>& sizes, int fixed, int view_px) {
    const int count = int(sizes.size());
    // Covers an empty list (returns 0) and a list with every line fixed (returns the last index),
    // because no line scrolls.
    if (count <= fixed)
        return std::max(0, count - 1);
    int fixed_twips = 0;
    for (int i = 0; i < fixed; ++i)
        fixed_twips += sizes[i];
    // room goes negative when the fixed lines are larger than the view; then no start fits and the
    // loop falls through to the last line.
    const int room = view_px - twips_to_px(fixed_twips);
    for (int start = fixed; start < count; ++start) {
        int rest_twips = 0;
        for (int i = start; i < count; ++i)
            rest_twips += sizes[i];
        // Sums twips first and converts once, as the grid does, so rounding is the same. Example:
        // 20 lines of 255 twips are 5100 twips, which is 340 px, so with a 340 px view and 30
        // lines the first start that fits is 10.
        if (twips_to_px(rest_twips) <= room)
            return start;
    }
    // Reached when even the last line alone is larger than room.
    return count - 1;
}

class test_grid_data : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fills_write_the_current_cell_or_the_whole_selection_data() {
        QTest::addColumn<int>("fill_style");
        QTest::addColumn<int>("sel_start_col");
        QTest::addColumn<int>("sel_end_col");
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("first_col");
        QTest::addColumn<int>("last_col");
        // Rows 1..2 are selected; the current cell is (2, 4).
        QTest::newRow("style 0 writes the current cell only") << 0 << 3 << 6 << 1 << 4 << 4;
        QTest::newRow("style 1 writes the selection") << 1 << 3 << 6 << 8 << 3 << 6;
        QTest::newRow("style 1 with a reversed range writes min..max") << 1 << 6 << 3 << 8 << 3 << 6;
        QTest::newRow("style 1 with one column") << 1 << 5 << 5 << 2 << 5 << 5;
    }
    void fills_write_the_current_cell_or_the_whole_selection() {
        QFETCH(int, fill_style);
        QFETCH(int, sel_start_col);
        QFETCH(int, sel_end_col);
        QFETCH(int, filled);
        QFETCH(int, first_col);
        QFETCH(int, last_col);
        counted_grid g(5, 10);
        g.grid.set_fill_style(fill_style);
        g.grid.set_sel_start_row(2);
        // The rows are set reversed (start 2, end 1) to show the fill uses min..max while the
        // getters keep the raw order.
        g.grid.set_sel_end_row(1);
        g.grid.set_sel_start_col(sel_start_col);
        g.grid.set_sel_end_col(sel_end_col);
        // The current cell is placed after the selection, matching the painters' order; (2, 4)
        // lies inside the selection in every data row.
        g.grid.set_row(2);
        g.grid.set_col(4);
        // Both the picture and the text assignment follow fill_style, so both must reach the same
        // cells.
        g.grid.set_picture(QStringLiteral("BAR3"));
        g.grid.set_text(QStringLiteral("b"));

        QCOMPARE(pictured_cells(g.grid, QStringLiteral("BAR3")), filled);
        QCOMPARE(g.grid.picture_at(2, first_col), QStringLiteral("BAR3"));
        QCOMPARE(g.grid.text_at(2, last_col), QStringLiteral("b"));
        // The neighbours one column outside the filled span, and row 0 outside the selected rows,
        // must stay empty.
        QCOMPARE(g.grid.picture_at(2, first_col - 1), QString());
        QCOMPARE(g.grid.picture_at(2, last_col + 1), QString());
        QCOMPARE(g.grid.picture_at(0, first_col), QString());
        // The selection reads back exactly as it was set, reversed or not.
        QCOMPARE(g.grid.sel_start_row(), 2);
        QCOMPARE(g.grid.sel_end_row(), 1);
        QCOMPARE(g.grid.sel_start_col(), sel_start_col);
        QCOMPARE(g.grid.sel_end_col(), sel_end_col);
    }

    // Text and picture are stored per cell, not in current-cell state: clearing one leaves the
    // other, and moving away and back reads the stored values again.
    void texts_and_pictures_are_independent_and_stay_until_set_again() {
        counted_grid g(3, 3);
        g.grid.set_row(1);
        g.grid.set_col(1);
        g.grid.set_picture(QStringLiteral("YELLOWBAR"));
        g.grid.set_text(QStringLiteral("2"));
        g.grid.set_picture(QString());
        QCOMPARE(g.grid.text(), QStringLiteral("2"));
        QCOMPARE(g.grid.picture(), QString());
        g.grid.set_picture(QStringLiteral("GREENBAR"));
        g.grid.set_row(0);
        g.grid.set_row(1);
        QCOMPARE(g.grid.picture(), QStringLiteral("GREENBAR"));
        QCOMPARE(g.grid.text(), QStringLiteral("2"));
    }

    // The painters select a range, then place the current cell, then assign.
    void setting_the_current_cell_keeps_the_selection_and_raises_one_event_per_change_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("events");
        // The grid starts at (0, 0), so (3, 7) changes both coordinates and raises 2 events, (3,
        // 0) changes the row only and raises 1, and (0, 0) changes nothing and raises 0.
        QTest::newRow("both change") << 3 << 7 << 2;
        QTest::newRow("row only") << 3 << 0 << 1;
        QTest::newRow("same values") << 0 << 0 << 0;
    }
    void setting_the_current_cell_keeps_the_selection_and_raises_one_event_per_change() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, events);
        counted_grid g(6, 12);
        g.grid.set_fill_style(1);
        g.grid.set_sel_start_row(3);
        g.grid.set_sel_end_row(3);
        g.grid.set_sel_start_col(2);
        g.grid.set_sel_end_col(9);
        QCOMPARE(g.events, 0);
        g.grid.set_row(row);
        g.grid.set_col(col);
        QCOMPARE(g.events, events);
        g.grid.set_picture(QStringLiteral("PALEGREENBAR"));
        // Row 3, columns 2..9 makes 8 cells wherever the current cell is, which shows that placing
        // the current cell does not collapse the selection.
        QCOMPARE(pictured_cells(g.grid, QStringLiteral("PALEGREENBAR")), 8);
        QCOMPARE(g.grid.picture_at(3, 2), QStringLiteral("PALEGREENBAR"));
        QCOMPARE(g.grid.picture_at(3, 9), QStringLiteral("PALEGREENBAR"));
        // cell_selected is true only when the current cell lies inside the selection rectangle.
        QCOMPARE(g.grid.cell_selected(), row == 3 && col >= 2 && col <= 9);
    }

    void a_handler_that_sets_the_column_again_raises_one_nested_event() {
        counted_grid g(4, 10);
        int depth = 0;
        int deepest = 0;
        // The handler re-enters set_col. The outer set_col(2) raises the first event, and the
        // handler's set_col(5) changes the column again, which raises a nested second event at
        // depth 2. Inside that, set_col(5) finds the same value and raises nothing, so the
        // recursion stops.
        g.grid.row_col_change = [&] {
            ++g.events;
            ++depth;
            deepest = std::max(deepest, depth);
            g.grid.set_col(5); // the handler snaps the column
            --depth;
        };
        g.grid.set_col(2);
        QCOMPARE(g.events, 2);
        QCOMPARE(deepest, 2);
        QCOMPARE(g.grid.col(), 5);
    }

    void indices_outside_the_grid_are_run_time_error_9_data() {
        QTest::addColumn<int>("case_nr");
        // Each case number indexes the actions vector in the test below, so the two lists must
        // stay in the same order.
        QTest::newRow("Row = Rows") << 0;
        QTest::newRow("Row = -1") << 1;
        QTest::newRow("Col = Cols") << 2;
        QTest::newRow("TopRow = -1") << 3;
        QTest::newRow("TopRow = Rows") << 4;
        QTest::newRow("LeftCol = Cols") << 5;
        QTest::newRow("SelEndRow = Rows") << 6;
        QTest::newRow("SelStartCol = -1") << 7;
        QTest::newRow("RowHeight(Rows)") << 8;
    }
    void indices_outside_the_grid_are_run_time_error_9() {
        QFETCH(int, case_nr);
        counted_grid g(10, 20);
        // The grid is 10 × 20, so 10 is one past the last row and 20 one past the last column;
        // set_row_height(10, …) addresses row Rows.
        const std::vector<std::function<void()>> actions = {
            [&] { g.grid.set_row(10); },
            [&] { g.grid.set_row(-1); },
            [&] { g.grid.set_col(20); },
            [&] { g.grid.set_top_row(-1); },
            [&] { g.grid.set_top_row(10); },
            [&] { g.grid.set_left_col(20); },
            [&] { g.grid.set_sel_end_row(10); },
            [&] { g.grid.set_sel_start_col(-1); },
            [&] { g.grid.set_row_height(10, 255); },
        };
        QCOMPARE(error_number_of(actions[case_nr]), err_grid_subscript_out_of_range);
        // A rejected index must leave the state untouched and raise no event.
        QCOMPARE(g.events, 0);
        QCOMPARE(g.grid.row(), 0);
        QCOMPARE(g.grid.top_row(), 0);
    }

    void scrolling_past_the_end_is_clamped_and_reads_back_clamped() {
        // Rows keep the default 255 twips (17 px) and the 101 columns are 145 twips each, so
        // neither direction fits in the 400 × 340 client.
        counted_grid g(30, 101);
        for (int c = 0; c < 101; ++c)
            g.grid.set_col_width(c, 145);
        // 20 rows of 17 px and 40 columns of about 9.7 px fit; no scroll bars inside the client.
        g.grid.set_client_size(QSize(400, 340), 16);
        // 25 lies past the last position from which the remaining rows fit, so it clamps to
        // max_top_row. From there row 29 must be whole in view and the row above the top must be
        // off the view.
        g.grid.set_top_row(25);
        QCOMPARE(g.grid.top_row(), g.grid.max_top_row());
        QVERIFY(g.grid.row_is_visible(29));
        QVERIFY(!g.grid.row_is_visible(g.grid.top_row() - 1));
        // A position inside the range is kept as given.
        g.grid.set_top_row(3);
        QCOMPARE(g.grid.top_row(), 3);
        g.grid.set_left_col(100);
        QCOMPARE(g.grid.left_col(), g.grid.max_left_col());
        // At max_left_col, the right edge of the last column still lies inside the viewport.
        QVERIFY(g.grid.cell_rect(0, 100).right() < g.grid.viewport_size().width());
        QCOMPARE(g.events, 0); // scrolling raises nothing and leaves the current cell
        QCOMPARE(g.grid.row(), 0);
    }

    // The last top row and left column a grid scrolls to, over shapes of every kind, down the rows
    // and across the columns alike, against a plain scan of the sizes; setting a position past the
    // end clamps to the same line.
    void the_last_scroll_position_is_the_first_from_which_the_rest_fits_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QList<int>>("sizes"); // twips, repeated when fewer than count
        QTest::addColumn<int>("extent");       // the client's pixels along the direction
        QTest::addColumn<int>("crosswise");    // and across it: below one line's size, a bar takes room
        // A value of -1 means the row is checked only against scanned_max_start.
        QTest::addColumn<int>("expected");     // worked out by hand, where a shape makes it plain
        const QList<int> line{255};            // 17 px
        QTest::newRow("empty") << 0 << 0 << line << 100 << 1000 << 0;
        QTest::newRow("one line that fits") << 1 << 0 << line << 100 << 1000 << 0;
        QTest::newRow("one line larger than the view") << 1 << 0 << QList<int>{3000} << 100 << 1000 << 0;
        QTest::newRow("the view exactly twenty lines") << 30 << 0 << line << 340 << 1000 << 10;
        QTest::newRow("a pixel short of twenty lines") << 30 << 0 << line << 339 << 1000 << 11;
        QTest::newRow("a pixel past twenty lines") << 30 << 0 << line << 341 << 1000 << 10;
        // 10 lines of 17 px fill 170 px exactly, so from 0 everything fits. In the next row the
        // view is larger than the grid and the single fixed line makes 1 the first scrolling line.
        QTest::newRow("the view exactly the whole grid") << 10 << 0 << line << 170 << 1000 << 0;
        QTest::newRow("the view larger than the grid") << 10 << 1 << line << 2000 << 1000 << 1;
        QTest::newRow("mixed sizes") << 40 << 0 << QList<int>{255, 600, 120, 1000, 45} << 300 << 1000 << -1;
        QTest::newRow("mixed sizes with fixed lines")
            << 41 << 2 << QList<int>{400, 255, 600, 120, 1000, 45} << 300 << 1000 << -1;
        QTest::newRow("mixed sizes, a bar across")
            << 40 << 1 << QList<int>{255, 600, 120, 1000, 45} << 300 << 10 << -1;
        QTest::newRow("sizes off the pixels (rounding)")
            << 50 << 0 << QList<int>{7, 22, 38} << 20 << 1000 << -1;
        QTest::newRow("hidden lines among the others")
            << 30 << 1 << QList<int>{255, 0, 0, 510} << 200 << 1000 << -1;
        QTest::newRow("hidden lines at the end")
            << 12 << 0 << QList<int>{255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0} << 40 << 1000 << 7;
        // Every line is 0 twips, so the rest fits from the first line: 0.
        QTest::newRow("every line hidden") << 20 << 0 << QList<int>{0} << 50 << 1000 << 0;
        QTest::newRow("every line fixed") << 5 << 5 << line << 50 << 1000 << 4;
        // Three fixed lines of 100 px exceed 150 px, leaving negative room, so the result is the
        // last line, 9.
        QTest::newRow("fixed lines larger than the view") << 10 << 3 << QList<int>{1500} << 150 << 1000 << 9;
        // The 200 px last line never fits in 100 px, so the answer is the last line itself, 5.
        QTest::newRow("the last line alone larger than the view")
            << 6 << 0 << QList<int>{255, 255, 255, 255, 255, 3000} << 100 << 1000 << 5;
        QTest::newRow("a long list") << 2000 << 1 << QList<int>{255, 270, 240} << 500 << 10 << -1;
    }
    void the_last_scroll_position_is_the_first_from_which_the_rest_fits() {
        QFETCH(int, count);
        QFETCH(int, fixed);
        QFETCH(QList<int>, sizes);
        QFETCH(int, extent);
        QFETCH(int, crosswise);
        QFETCH(int, expected);
        const QList<int> all = sizes_of(count, sizes);
        // Each shape runs twice with the same sizes, once down the rows and once across the
        // columns, so both directions must agree with the scan.
        for (const bool across : {false, true}) {
            grid_data grid;
            // One line the other way: 17 px high, 64 px wide.
            grid.set_rows(across ? 1 : count);
            grid.set_cols(across ? count : 1);
            for (int i = 0; i < count; ++i)
                across ? grid.set_col_width(i, all[i]) : grid.set_row_height(i, all[i]);
            across ? grid.set_fixed_cols(fixed) : grid.set_fixed_rows(fixed);
            // The viewport is read after set_client_size, so any room a scroll bar takes is
            // counted the same way by the scan and by the grid.
            grid.set_client_size(across ? QSize(extent, crosswise) : QSize(crosswise, extent), 16);
            const QSize view = grid.viewport_size();
            const int scanned = scanned_max_start(all, fixed, across ? view.width() : view.height());
            const int found = across ? grid.max_left_col() : grid.max_top_row();
            const QString where = across ? QStringLiteral("columns") : QStringLiteral("rows");
            QVERIFY2(found == scanned,
                     qPrintable(QStringLiteral("%1: %2, scanned %3").arg(where).arg(found).arg(scanned)));
            if (expected >= 0)
                QVERIFY2(scanned == expected, qPrintable(where));
            // With no lines there is no index to set.
            if (count == 0)
                continue;
            // Setting the last index must clamp to the same position the scan found.
            across ? grid.set_left_col(count - 1) : grid.set_top_row(count - 1);
            QCOMPARE(across ? grid.left_col() : grid.top_row(), scanned);
        }
    }

    // The editor's lists grow a row at a time while a week is read (one row per employee put on a
    // day): the cells already there stay where they are, but for the few times the storage doubles,
    // and the grid ends as one given its size at once, as it does after rows dropped again.
    void a_grid_grown_a_row_at_a_time_keeps_its_cells_in_place_and_ends_as_one_sized_at_once() {
        const int cols = 97;
        const auto shaped = [](counted_grid& g) {
            g.grid.set_fixed_rows(1);
            g.grid.set_row_height(0, 300);
            g.grid.set_client_size(QSize(600, 400), 16);
        };
        const auto write = [](counted_grid& g, int row, const QString& text) {
            g.grid.set_row(row);
            g.grid.set_col(row % cols);
            g.grid.set_text(text);
        };
        counted_grid grown(1, cols);
        shaped(grown);
        write(grown, 0, QStringLiteral("first"));
        int moves = 0;
        // text_at returns a reference, so its address identifies the storage; a new address after
        // set_rows means the cells were moved.
        const QString* first_cell = &grown.grid.text_at(0, 0);
        for (int rows = 2; rows <= 3000; ++rows) {
            grown.grid.set_rows(rows);
            if (&grown.grid.text_at(0, 0) != first_cell) {
                ++moves;
                first_cell = &grown.grid.text_at(0, 0);
            }
            // Rows 6, 13, 20 and so on are written, at column row % cols, e.g. row 97 at column 0.
            if (rows % 7 == 0)
                write(grown, rows - 1, QString::number(rows - 1));
        }
        // 2999 single-row growth steps may move the storage at most 40 times.
        QVERIFY2(moves <= 40, qPrintable(QStringLiteral("the cells moved %1 times").arg(moves)));

        counted_grid sized(3000, cols);
        shaped(sized);
        // Compares scrolling, positions, hit-testing and the visible range of the grown grid with
        // a grid given its size at once; (30, 390) lies inside the 400 px high client.
        const auto same_shape = [&](int rows) {
            QCOMPARE(grown.grid.rows(), rows);
            QCOMPARE(grown.grid.max_top_row(), sized.grid.max_top_row());
            QVERIFY(grown.grid.needs_vertical_bar());
            grown.grid.set_top_row(rows - 1);
            sized.grid.set_top_row(rows - 1);
            QCOMPARE(grown.grid.top_row(), sized.grid.top_row());
            QCOMPARE(grown.grid.row_pos(rows - 1), sized.grid.row_pos(rows - 1));
            QCOMPARE(grown.grid.cell_rect(rows - 1, 3), sized.grid.cell_rect(rows - 1, 3));
            QCOMPARE(grown.grid.cell_at(QPoint(30, 390)), sized.grid.cell_at(QPoint(30, 390)));
            QCOMPARE(grown.grid.visible_cells().bottom, sized.grid.visible_cells().bottom);
        };
        same_shape(3000);
        QCOMPARE(grown.grid.text_at(0, 0), QStringLiteral("first"));
        for (int r = 6; r < 3000; r += 7)
            QCOMPARE(grown.grid.text_at(r, r % cols), QString::number(r));
        // Row 7 is not a multiple-of-seven-minus-one row, so it was never written.
        QCOMPARE(grown.grid.text_at(7, 7), QString());

        // Dropped and grown again: the rows come back empty.
        grown.grid.set_rows(1000);
        sized.grid.set_rows(1000);
        same_shape(1000);
        grown.grid.set_rows(2000);
        sized.grid.set_rows(2000);
        same_shape(2000);
        QCOMPARE(grown.grid.text_at(993, 993 % cols), QString::number(993));
        QCOMPARE(grown.grid.text_at(1001, 1001 % cols), QString());
    }

    void a_partly_shown_row_is_not_visible() {
        counted_grid g(10, 2);
        // 59 px holds rows 0..2 (51 px) and 8 px of row 3.
        g.grid.set_client_size(QSize(600, 17 * 3 + 8), 16); // three rows and half of the fourth
        QVERIFY(g.grid.row_is_visible(2));
        QVERIFY(!g.grid.row_is_visible(3));
        // y = 53 falls in row 3, which is hit-tested even though it is not counted as visible.
        QCOMPARE(g.grid.cell_at(QPoint(5, 17 * 3 + 2)).row, 3); // it still takes clicks
        g.grid.set_client_size(QSize(600, 17 * 3), 16);         // exactly three rows
        QVERIFY(g.grid.row_is_visible(2));
        // Row 2 ends at 51 px, so 50 px leaves it partly shown.
        g.grid.set_client_size(QSize(600, 17 * 3 - 1), 16); // one pixel short
        QVERIFY(!g.grid.row_is_visible(2));
    }

    void row_positions_count_from_the_client_top_past_the_fixed_rows() {
        counted_grid g(40, 3);
        g.grid.set_fixed_rows(1);
        // The fixed row 0 is 300 twips (20 px), and scrolling rows start right below it.
        g.grid.set_row_height(0, 300);
        g.grid.set_client_size(QSize(600, 200), 16);
        g.grid.set_top_row(5);
        QCOMPARE(g.grid.row_pos(0), 0);
        // row_pos is in twips from the client top: row 5 is the top row, so it sits just under the
        // fixed row, and row 4 sits one row height above that, hidden behind the fixed row.
        QCOMPARE(g.grid.row_pos(5), 300);
        QCOMPARE(g.grid.row_pos(7), 300 + 2 * 255);
        QCOMPARE(g.grid.row_pos(4), 300 - 255);
        // y = 1 lies inside the 20 px fixed row, and y = 20 is the first pixel past it, i.e. the
        // top row 5.
        QCOMPARE(g.grid.cell_at(QPoint(1, 1)).row, 0);
        QCOMPARE(g.grid.cell_at(QPoint(1, 20)).row, 5);
        // TopRow cannot go into the fixed rows.
        g.grid.set_top_row(0);
        QCOMPARE(g.grid.top_row(), 1);
    }

    void a_point_maps_to_its_cell_with_the_grid_scrolled() {
        counted_grid g(50, 101);
        for (int c = 0; c < 101; ++c)
            g.grid.set_col_width(c, 145);
        g.grid.set_client_size(QSize(500, 300), 16);
        // There are no fixed lines, so (7, 11) sits 2 rows and 3 columns past the scroll origin at
        // (5, 8).
        g.grid.set_top_row(5);
        g.grid.set_left_col(8);
        const QRect rect = g.grid.cell_rect(7, 11);
        QCOMPARE(rect.top(), twips_to_px(2 * 255));
        QCOMPARE(rect.left(), twips_to_px(3 * 145));
        QCOMPARE(g.grid.cell_at(rect.center()), (grid_cell_ref{7, 11}));
        QCOMPARE(g.grid.cell_at(rect.topLeft()), (grid_cell_ref{7, 11}));
        QCOMPARE(g.grid.cell_at(rect.bottomRight()), (grid_cell_ref{7, 11}));
        // Points left of the grid, or below the last row, map to the empty grid_cell_ref.
        QCOMPARE(g.grid.cell_at(QPoint(-1, 5)), grid_cell_ref{});
        QCOMPARE(g.grid.cell_at(QPoint(5, twips_to_px(50 * 255))), grid_cell_ref{});
    }

    // Columns of a period grid must end where the hour columns above them end. Edges are
    // cumulative twips converted once, so 145-twip columns do not drift by rounding.
    void period_columns_stay_on_the_hour_columns_data() {
        QTest::addColumn<int>("periods_per_hour");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("expected_width");
        // Width = (580 - G) / P, halves to even, with the shipped allowance G = 1.
        QTest::newRow("96 periods") << 4 << 101 << 145;
        QTest::newRow("48 periods") << 2 << 53 << 290;
    }
    void period_columns_stay_on_the_hour_columns() {
        QFETCH(int, periods_per_hour);
        QFETCH(int, columns);
        QFETCH(int, expected_width);
        const int gridline_width = 1;
        // (580 - 1) / 4 = 144.75 rounds to 145, and (580 - 1) / 2 = 289.5 rounds to even 290.
        // Either way P columns add up to exactly the 580 twips of one hour column.
        const int width = round_half_even((580.0 - gridline_width) / periods_per_hour);
        QCOMPARE(width, expected_width);
        grid_data periods;
        periods.set_rows(1);
        periods.set_cols(columns);
        grid_data hours;
        hours.set_rows(1);
        hours.set_cols(26);
        for (int c = 0; c < columns; ++c)
            periods.set_col_width(c, width);
        for (int c = 0; c < 26; ++c)
            hours.set_col_width(c, 580);
        // 101 / 4 gives 25 whole hours and 53 / 2 gives 26, which the 26 hour columns cover.
        const int hour_count = columns / periods_per_hour;
        for (int h = 0; h < hour_count; ++h)
            QCOMPARE(periods.cell_rect(0, (h + 1) * periods_per_hour - 1).right(),
                     hours.cell_rect(0, h).right());
        // The last column ends within a pixel of its width in twips.
        const double exact = columns * width / 15.0;
        QVERIFY(qAbs(periods.cell_rect(0, columns - 1).right() + 1 - exact) <= 1.0);
        // The grid itself reports no line width by default.
        QCOMPARE(periods.grid_line_width(), 0);
    }

    void growing_keeps_contents_and_shrinking_clamps() {
        counted_grid g(5, 5);
        g.grid.set_row(4);
        g.grid.set_col(4);
        g.grid.set_text(QStringLiteral("corner"));
        g.grid.set_row(1);
        g.grid.set_col(2);
        g.grid.set_picture(QStringLiteral("BAR1"));
        g.grid.set_row_height(1, 400);
        g.grid.set_rows(8);
        g.grid.set_cols(9);
        QCOMPARE(g.grid.text_at(4, 4), QStringLiteral("corner"));
        QCOMPARE(g.grid.picture_at(1, 2), QStringLiteral("BAR1"));
        QCOMPARE(g.grid.row_height(1), 400);
        // Rows added by growing get the default height of 255 twips.
        QCOMPARE(g.grid.row_height(7), 255);
        QCOMPARE(g.grid.text_at(7, 8), QString());

        g.grid.set_sel_start_row(1);
        g.grid.set_sel_end_row(7);
        g.grid.set_sel_start_col(8);
        g.grid.set_sel_end_col(0);
        g.grid.set_row(7);
        g.grid.set_col(8);
        const int events = g.events;
        // Shrinking to 3 × 2 clamps row 7 to 2, column 8 to 1, the selection's end row 7 to 2 and
        // its start column 8 to 1. The end column 0 is already in range.
        g.grid.set_rows(3);
        g.grid.set_cols(2);
        QCOMPARE(g.events, events); // no event for the clamp
        QCOMPARE(g.grid.row(), 2);
        QCOMPARE(g.grid.col(), 1);
        QCOMPARE(g.grid.sel_end_row(), 2);
        QCOMPARE(g.grid.sel_start_col(), 1);
        QCOMPARE(g.grid.sel_end_col(), 0);
        // Column 2 was dropped by the shrink, so its picture is gone, and growing back gives an
        // empty cell.
        QCOMPARE(g.grid.picture_at(1, 1), QString());
        g.grid.set_cols(3);
        QCOMPARE(g.grid.picture_at(1, 2), QString()); // dropped cells do not come back
    }

    void fixed_rows_are_writable_by_code_but_not_reachable_by_the_user() {
        counted_grid g(6, 4);
        g.grid.set_fixed_rows(1);
        // Code may place the current cell on a fixed row and write into it.
        g.grid.set_row(0);
        g.grid.set_text(QStringLiteral("Start")); // a heading written by code
        QCOMPARE(g.grid.text_at(0, 0), QStringLiteral("Start"));
        g.grid.set_row(2);
        const int events = g.events;
        // A press on the fixed row is ignored entirely: no move and no event.
        g.grid.user_press({0, 1});
        QCOMPARE(g.grid.row(), 2);
        QCOMPARE(g.events, events);
        g.grid.user_press({1, 1});
        // Up from row 1 is handled (true) but stops at the first non-fixed row.
        QVERIFY(g.grid.user_key(key_up, 0));
        QCOMPARE(g.grid.row(), 1);
        // A drag into the fixed row clamps the selection's top to row 1.
        g.grid.user_extend({0, 3});
        QCOMPARE(g.grid.selection().top, 1);
    }

    void fixed_cols_stay_in_place_and_are_not_reachable_by_the_user() {
        counted_grid g(4, 30);
        g.grid.set_fixed_cols(1);
        g.grid.set_col_width(0, 1500); // 100 pixels of headings
        for (int c = 1; c < 30; ++c)
            g.grid.set_col_width(c, 600); // 40 pixels
        g.grid.set_client_size(QSize(300, 200), 16);
        // Column 0 is 100 px of headings and the others are 40 px, so with left column 10, column
        // 10 starts right after the fixed column.
        g.grid.set_left_col(10);
        QCOMPARE(g.grid.col_pos(0), 0);
        QCOMPARE(g.grid.col_pos(10), 1500);
        QCOMPARE(g.grid.cell_rect(1, 0), QRect(0, 17, 100, 17));
        QCOMPARE(g.grid.cell_rect(1, 10).left(), 100);
        QCOMPARE(g.grid.cell_at(QPoint(50, 20)).col, 0);
        // x = 120 is 20 px past the fixed column, inside column 10.
        QCOMPARE(g.grid.cell_at(QPoint(120, 20)).col, 10);
        // LeftCol cannot go into the fixed columns.
        g.grid.set_left_col(0);
        QCOMPARE(g.grid.left_col(), 1);
        // Code writes the headings; the user cannot reach them by click, key or drag.
        g.grid.set_row(1);
        g.grid.set_col(0);
        g.grid.set_text(QStringLiteral("Mon"));
        QCOMPARE(g.grid.text_at(1, 0), QStringLiteral("Mon"));
        g.grid.set_col(3);
        const int events = g.events;
        g.grid.user_press({2, 0});
        QCOMPARE(g.grid.col(), 3);
        QCOMPARE(g.events, events);
        // Home goes to the first non-fixed column, and Left from there stays on it.
        QVERIFY(g.grid.user_key(key_home, 0));
        QCOMPARE(g.grid.col(), 1);
        QVERIFY(g.grid.user_key(key_left, 0));
        QCOMPARE(g.grid.col(), 1);
        g.grid.user_extend({2, 0});
        QCOMPARE(g.grid.selection().left, 1);
    }

    void keys_move_the_cell_and_shift_extends_the_selection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("events");
        // The rectangle stores columns as x and rows as y, so QRect(QPoint(6, 3), …) is row 3,
        // column 6.
        QTest::addColumn<QRect>("selection"); // left, top, right, bottom as x1, y1, x2, y2
        // Start: current cell (3, 5), selection just that cell.
        QTest::newRow("right") << key_right << 0 << 3 << 6 << 1 << QRect(QPoint(6, 3), QPoint(6, 3));
        QTest::newRow("left") << key_left << 0 << 3 << 4 << 1 << QRect(QPoint(4, 3), QPoint(4, 3));
        QTest::newRow("up") << key_up << 0 << 2 << 5 << 1 << QRect(QPoint(5, 2), QPoint(5, 2));
        QTest::newRow("down") << key_down << 0 << 4 << 5 << 1 << QRect(QPoint(5, 4), QPoint(5, 4));
        QTest::newRow("home") << key_home << 0 << 3 << 0 << 1 << QRect(QPoint(0, 3), QPoint(0, 3));
        QTest::newRow("end") << key_end << 0 << 3 << 19 << 1 << QRect(QPoint(19, 3), QPoint(19, 3));
        // Ctrl+Home goes to (0, 0). End goes to column 19, the last of 20.
        QTest::newRow("ctrl+home") << key_home << ctrl_mask << 0 << 0 << 1
                                   << QRect(QPoint(0, 0), QPoint(0, 0));
        // A shift move keeps the current cell, raises no row_col_change and stretches the
        // selection from (3, 5).
        QTest::newRow("shift+right") << key_right << shift_mask << 3 << 5 << 0
                                     << QRect(QPoint(5, 3), QPoint(6, 3));
        QTest::newRow("shift+up") << key_up << shift_mask << 3 << 5 << 0 << QRect(QPoint(5, 2), QPoint(5, 3));
        QTest::newRow("shift+home") << key_home << shift_mask << 3 << 5 << 0
                                    << QRect(QPoint(0, 3), QPoint(5, 3));
    }
    void keys_move_the_cell_and_shift_extends_the_selection() {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, events);
        QFETCH(QRect, selection);
        counted_grid g(40, 20);
        g.grid.set_client_size(QSize(800, 400), 16);
        // The press makes (3, 5) both the current cell and the whole selection; events is cleared
        // after it so that only the key's events are counted.
        g.grid.user_press({3, 5});
        g.events = 0;
        QVERIFY(g.grid.user_key(key, shift));
        QCOMPARE(g.grid.row(), row);
        QCOMPARE(g.grid.col(), col);
        QCOMPARE(g.events, events);
        const grid_range s = g.grid.selection();
        QCOMPARE(QRect(QPoint(s.left, s.top), QPoint(s.right, s.bottom)), selection);
    }

    void selection_change_is_raised_once_per_change_by_any_path_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("raises");
        // Start: current cell (2, 3) inside the selection rows 1..3, columns 2..5.
        QTest::newRow("a bound set by code") << 0 << 1;
        // Setting a bound to its current value raises nothing.
        QTest::newRow("a bound set to what it is") << 1 << 0;
        // Row 1 is inside rows 1..3, so the selection is unchanged; row 5 lies outside it and the
        // change is raised.
        QTest::newRow("the current cell moves inside the selection") << 2 << 0;
        QTest::newRow("the current cell leaves the selection") << 3 << 1;
        QTest::newRow("a text written") << 4 << 0;
        QTest::newRow("a press") << 5 << 1;
        QTest::newRow("a drag") << 6 << 1;
        QTest::newRow("a key move") << 7 << 1;
        QTest::newRow("a shift key move") << 8 << 1;
        // Shrinking to 3 rows clamps the selection's end row 3 to 2 and raises. Five rows still
        // contain the selection, so nothing changes.
        QTest::newRow("shrinking clamps the selection") << 9 << 1;
        QTest::newRow("shrinking below the selection") << 10 << 0;
    }
    void selection_change_is_raised_once_per_change_by_any_path() {
        QFETCH(int, action);
        QFETCH(int, raises);
        counted_grid g(6, 8);
        g.grid.set_client_size(QSize(800, 400), 16);
        g.grid.set_row(2);
        g.grid.set_col(3);
        g.grid.set_sel_start_row(1);
        g.grid.set_sel_end_row(3);
        g.grid.set_sel_start_col(2);
        g.grid.set_sel_end_col(5);
        int raised = 0;
        QRect seen;
        bool seen_selected = false;
        // The handler records the selection and cell_selected at the moment it is called;
        // comparing them afterwards shows the change was complete before the event.
        g.grid.selection_change = [&] {
            ++raised;
            const grid_range s = g.grid.selection();
            seen = QRect(QPoint(s.left, s.top), QPoint(s.right, s.bottom));
            seen_selected = g.grid.cell_selected();
        };
        switch (action) {
        case 0:
            g.grid.set_sel_end_col(6);
            break;
        case 1:
            g.grid.set_sel_end_col(5);
            break;
        case 2:
            g.grid.set_row(1);
            break;
        case 3:
            g.grid.set_row(5);
            break;
        case 4:
            g.grid.set_text(QStringLiteral("b"));
            break;
        case 5:
            g.grid.user_press({4, 6});
            break;
        case 6:
            g.grid.user_extend({4, 7});
            break;
        case 7:
            QVERIFY(g.grid.user_key(key_right, 0));
            break;
        case 8:
            QVERIFY(g.grid.user_key(key_down, shift_mask));
            break;
        case 9:
            g.grid.set_rows(3);
            break;
        case 10:
            g.grid.set_rows(5);
            break;
        default:
            QFAIL("unknown action");
        }
        QCOMPARE(raised, raises);
        if (raised > 0) {
            // Raised with the change complete.
            const grid_range s = g.grid.selection();
            QCOMPARE(seen, QRect(QPoint(s.left, s.top), QPoint(s.right, s.bottom)));
            QCOMPARE(seen_selected, g.grid.cell_selected());
        }
    }

    void a_second_shift_move_goes_on_from_the_far_corner() {
        counted_grid g(10, 10);
        // The press makes (5, 5) the anchor. Two shift-lefts give columns 3..5, then shift-up
        // gives rows 4..5, so each shift move carries on from the far corner it reached.
        g.grid.user_press({5, 5});
        g.grid.user_key(key_left, shift_mask);
        g.grid.user_key(key_left, shift_mask);
        g.grid.user_key(key_up, shift_mask);
        const grid_range s = g.grid.selection();
        QCOMPARE(s.left, 3);
        QCOMPARE(s.right, 5);
        QCOMPARE(s.top, 4);
        QCOMPARE(s.bottom, 5);
        // A key the grid does not move with returns false.
        QVERIFY(!g.grid.user_key(key_a, 0)); // not a key the grid moves with
    }

    void a_key_move_scrolls_the_cell_into_view_before_its_event() {
        counted_grid g(50, 4);
        // Exactly 10 rows fit, rows 0..9.
        g.grid.set_client_size(QSize(400, 17 * 10), 16); // ten whole rows
        g.grid.user_press({9, 0});
        int top_seen = -1;
        g.grid.row_col_change = [&] { top_seen = g.grid.top_row(); };
        // Moving from row 9 to 10 scrolls the top to 1 before row_col_change runs, so the handler
        // already sees the new top row.
        g.grid.user_key(key_down, 0);
        QCOMPARE(g.grid.row(), 10);
        QCOMPARE(top_seen, 1);
        QVERIFY(g.grid.row_is_visible(10));
        // Page Down moves one page of 10 rows, from 10 to 20, and keeps it in view.
        g.grid.user_key(key_page_down, 0);
        QCOMPARE(g.grid.row(), 20);
        QVERIFY(g.grid.row_is_visible(20));
        g.grid.user_key(key_home, ctrl_mask);
        QCOMPARE(g.grid.top_row(), 0);
    }

    // An availability range that wraps past the end of the roster day.
    void wrapped_ranges_are_painted_as_two_runs_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("day_cols");
        QTest::addColumn<QList<int>>("runs"); // from, to, from, to
        // When start > end the range splits into start..day_cols-1 and 0..end. An end past the day
        // clamps to day_cols-1, and a day of 0 columns yields no runs.
        QTest::newRow("plain") << 10 << 20 << 96 << QList<int>{10, 20};
        QTest::newRow("one column") << 7 << 7 << 96 << QList<int>{7, 7};
        QTest::newRow("wraps") << 80 << 8 << 96 << QList<int>{80, 95, 0, 8};
        QTest::newRow("wraps at 48") << 40 << 3 << 48 << QList<int>{40, 47, 0, 3};
        QTest::newRow("ends on the first column") << 95 << 0 << 96 << QList<int>{95, 95, 0, 0};
        QTest::newRow("past the day is clamped") << 90 << 120 << 96 << QList<int>{90, 95};
        QTest::newRow("no day") << 3 << 5 << 0 << QList<int>{};
    }
    void wrapped_ranges_are_painted_as_two_runs() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, day_cols);
        QFETCH(QList<int>, runs);
        QList<int> got;
        for (const auto& [from, to] : wrapped_column_runs(start, end, day_cols))
            got << from << to;
        QCOMPARE(got, runs);

        // Painted that way, the middle of the day stays free.
        if (start > end && day_cols > 0) {
            grid_data grid;
            grid.set_rows(1);
            grid.set_cols(day_cols + 5);
            grid.set_fill_style(1);
            for (const auto& [from, to] : wrapped_column_runs(start, end, day_cols)) {
                grid.set_sel_start_col(from);
                grid.set_sel_end_col(to);
                grid.set_col(from);
                grid.set_picture(QStringLiteral("PALEGREENBAR"));
            }
            QCOMPARE(grid.picture_at(0, end + 1), QString());
            QCOMPARE(grid.picture_at(0, start - 1), QString());
            QCOMPARE(grid.picture_at(0, day_cols), QString()); // greyed columns beyond the day
            // The run lengths add up, e.g. 80..95 and 0..8 give 16 + 9 = 25 = (96 - 80) + 8 + 1.
            QCOMPARE(pictured_cells(grid, QStringLiteral("PALEGREENBAR")), (day_cols - start) + end + 1);
        }
    }
};

CORVANE_TEST_GUILESS_MAIN(test_grid_data)

} // namespace
} // namespace test_grid_data_file

#include "test_grid_data.moc"
