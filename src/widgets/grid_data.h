#pragma once
// The state and rules of a grid of cells, without any window: current cell, selection, cell texts
// and pictures, row heights and column widths in twips, scrolling and the mapping between cells and
// pixels. The grid widget paints it and turns mouse and keys into calls of it; tests drive it
// directly.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace corvane {

// A row or column outside the grid: the run-time error the callers trap.
inline constexpr int err_grid_subscript_out_of_range = 9;

// Where a point lies: a cell, or -1 for a row or column outside the grid.
struct grid_cell_ref {
    int row = -1;
    int col = -1;
    bool valid() const { return row >= 0 && col >= 0; }
    bool operator==(const grid_cell_ref&) const = default;
};

// An inclusive range of cells, top <= bottom and left <= right.
struct grid_range {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

class grid_data {
public:
    static constexpr int default_row_height = 255;
    static constexpr int default_col_width = 960;

    grid_data();

    // Raised inside set_row/set_col (and a user's move of the current cell) when it changes.
    std::function<void()> row_col_change;
    // Anything that changes what is drawn; the widget schedules a repaint.
    std::function<void()> changed;
    // Raised after `changed` when the selection range, or whether the current cell lies in it,
    // is no longer what it was at the last raise: every path (code, mouse, keys, a shrink that
    // clamps it) ends in that one check.
    std::function<void()> selection_change;
    // Name used as the source of run-time errors.
    QString name;

    // Shape. Growing keeps the contents; shrinking drops cells and clamps the current cell,
    // the selection and the scroll position. Rows added or dropped at the end cost a constant each
    // over a run of them, however many rows the grid has.
    int rows() const { return rows_; }
    void set_rows(int rows);
    int cols() const { return cols_; }
    void set_cols(int cols);
    // Rows at the top that do not scroll and that the user cannot reach; code can still write them.
    int fixed_rows() const { return fixed_rows_; }
    void set_fixed_rows(int fixed_rows);
    // Columns on the left that stay in place when the grid scrolls sideways and take no clicks.
    int fixed_cols() const { return fixed_cols_; }
    void set_fixed_cols(int fixed_cols);

    // The current cell. A set from code keeps the selection.
    int row() const { return row_; }
    void set_row(int row);
    int col() const { return col_; }
    void set_col(int col);

    // The selection, stored as set: a range set end before start stays reversed until a fill
    // or selection() reads it normalised.
    int sel_start_row() const { return sel_start_row_; }
    void set_sel_start_row(int row);
    int sel_end_row() const { return sel_end_row_; }
    void set_sel_end_row(int row);
    int sel_start_col() const { return sel_start_col_; }
    void set_sel_start_col(int col);
    int sel_end_col() const { return sel_end_col_; }
    void set_sel_end_col(int col);
    grid_range selection() const;
    // Whether the current cell lies in the selection.
    bool cell_selected() const;

    // 0: Text and Picture sets write the current cell; 1: every cell of the selection.
    int fill_style() const { return fill_style_; }
    void set_fill_style(int style);
    QString text() const;
    void set_text(const QString& text);
    // A picture by its name in the picture registry; empty for none.
    QString picture() const;
    void set_picture(const QString& name);
    const QString& text_at(int row, int col) const;
    const QString& picture_at(int row, int col) const;

    // Whether the selection is drawn highlighted.
    bool high_light() const { return high_light_; }
    void set_high_light(bool on);

    // Sizes in twips. Grid lines are drawn inside the cells, so they add nothing to the pitch.
    int row_height(int row) const;
    void set_row_height(int row, int twips);
    int col_width(int col) const;
    void set_col_width(int col, int twips);
    int grid_line_width() const { return 0; }

    // The client area in pixels and the thickness of a scroll bar; the data decides which bars
    // are needed and what is left for the cells.
    void set_client_size(QSize pixels, int scroll_bar_extent);
    bool needs_vertical_bar() const;
    bool needs_horizontal_bar() const;
    QSize viewport_size() const;

    // Scrolling. A value past the last position that still fills the view is clamped to it.
    int top_row() const { return top_row_; }
    void set_top_row(int row);
    int left_col() const { return left_col_; }
    void set_left_col(int col);
    int max_top_row() const;
    int max_left_col() const;

    // The whole row lies inside the view (a partly shown row does not count).
    bool row_is_visible(int row) const;
    // Top of a row in twips from the top of the client area (negative when scrolled away).
    int row_pos(int row) const;
    int col_pos(int col) const;

    // Pixels inside the view.
    QRect cell_rect(int row, int col) const;
    grid_cell_ref cell_at(QPoint pixel) const;
    // The cell under a point, kept inside the rows and columns the user can reach.
    grid_cell_ref reachable_cell_at(QPoint pixel) const;
    // Rows and columns that are at least partly in the view.
    grid_range visible_cells() const;

    // What the user does; the widget calls these and raises its own events around them.
    // A press: current cell and selection become the cell; RowColChange when the cell moved.
    void user_press(grid_cell_ref cell);
    // A drag: the selection runs from the current cell to the given one; no event.
    void user_extend(grid_cell_ref cell);
    // The grid's own handling of a key; false when the key is not one the grid moves with.
    bool user_key(int key_code, int shift);
    void scroll_into_view(int row, int col);

private:
    void check_row(int row) const;
    void check_col(int col) const;
    [[noreturn]] void out_of_range(const char* what) const;
    void notify() const;
    // What selection_change reports on.
    struct selection_state {
        bool current_selected = true;
        int start_row = 0;
        int end_row = 0;
        int start_col = 0;
        int end_col = 0;
        bool operator==(const selection_state&) const = default;
    };
    void resize_cells(int rows, int cols);
    int row_edge(int row) const;
    int col_edge(int col) const;
    int row_top_px(int row) const;
    int row_bottom_px(int row) const;
    int col_left_px(int col) const;
    int col_right_px(int col) const;
    int page_rows() const;
    void clamp_scroll();
    void move_current(int row, int col, bool extend);
    std::size_t index(int row, int col) const { return static_cast<std::size_t>(row) * cols_ + col; }

    int rows_ = 2;
    int cols_ = 2;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int sel_start_row_ = 0;
    int sel_end_row_ = 0;
    int sel_start_col_ = 0;
    int sel_end_col_ = 0;
    int fill_style_ = 0;
    bool high_light_ = true;
    int top_row_ = 0;
    int left_col_ = 0;
    QSize client_;
    int bar_extent_ = 0;

    std::vector<QString> texts_;
    std::vector<QString> pictures_;
    std::vector<int> row_heights_;
    std::vector<int> col_widths_;
    // Cumulative twips: edge i is the top of row i (left of column i); built on demand, and kept
    // up to date as rows are added or dropped at the end.
    mutable std::vector<int> row_edges_;
    mutable std::vector<int> col_edges_;
    mutable bool row_edges_dirty_ = true;
    mutable bool col_edges_dirty_ = true;
    mutable selection_state raised_selection_; // as at the last selection_change
};

} // namespace corvane
