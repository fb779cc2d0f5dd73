/*
 * Keeps a grid's cell contents, current cell, selection, sizes and scroll position as plain data,
 * and maps between cells and pixels. Texts and pictures live in two flat row-major vectors indexed
 * as row * cols + col. Row heights and column widths in twips feed cumulative edge tables that are
 * rebuilt lazily, and every position or pixel computation reads them through row_edge and
 * col_edge. Setters validate their subscripts by throwing a subscript-out-of-range run-time error,
 * change state, and end in notify. Changes to shape, sizes, fixed counts or client size go through
 * clamp_scroll, so top_row_ and left_col_ stay between the first scrolling line and the last start
 * that still fills the view.
 */
#include "widgets/grid_data.h"

#include "platform/run_time_error.h"
#include "widgets/input_codes.h"
#include "widgets/twips.h"

#include <algorithm>

namespace corvane {

grid_data::grid_data() {
    // The vectors start empty, so this call takes the rebuild branch and gives the default 2 by 2
    // grid its cells, heights and widths.
    resize_cells(rows_, cols_);
}

void grid_data::out_of_range(const char* what) const {
    // An unnamed grid still reports a source, "grid", rather than an empty name.
    throw run_time_error(err_grid_subscript_out_of_range, name.isEmpty() ? QStringLiteral("grid") : name,
                         QStringLiteral("Subscript out of range (%1)").arg(QLatin1String(what)));
}

void grid_data::check_row(int row) const {
    if (row < 0 || row >= rows_)
        out_of_range("row");
}

void grid_data::check_col(int col) const {
    if (col < 0 || col >= cols_)
        out_of_range("column");
}

void grid_data::notify() const {
    if (changed)
        changed();
    // raised_selection_ starts as current-selected with all ends at 0, which matches a new grid,
    // so construction alone raises nothing.
    const selection_state now{cell_selected(), sel_start_row_, sel_end_row_, sel_start_col_, sel_end_col_};
    if (now == raised_selection_)
        return;
    raised_selection_ = now;
    if (selection_change)
        selection_change();
}

// ---- shape

void grid_data::resize_cells(int rows, int cols) {
    // Widened to size_t before multiplying, so the product is not taken in int.
    const std::size_t cells = static_cast<std::size_t>(rows) * cols;
    // The fast path needs the same column count and storage that still matches the old shape; a
    // new grid fails the size test and is built below.
    if (cols == cols_ && texts_.size() == static_cast<std::size_t>(rows_) * cols_) {
        // Rows come and go at the end, where the cells of the rows kept already lie: the vectors grow
        // by their own doubling, so a grid grown a row at a time costs a constant per row.
        texts_.resize(cells);
        pictures_.resize(cells);
    } else {
        // Any other change copies the overlapping top-left block into vectors laid out at the new
        // stride. Example: shrinking 3x4 to 3x2 moves cell (1,1) from index 5 to index 3.
        std::vector<QString> texts(cells);
        std::vector<QString> pictures(cells);
        const int keep_rows = std::min(rows, rows_);
        const int keep_cols = std::min(cols, cols_);
        if (!texts_.empty()) {
            for (int r = 0; r < keep_rows; ++r)
                for (int c = 0; c < keep_cols; ++c) {
                    const std::size_t to = static_cast<std::size_t>(r) * cols + c;
                    // index() still uses the old cols_ here because cols_ is assigned only further
                    // down; moving that assignment above this loop would read from the wrong
                    // cells.
                    texts[to] = std::move(texts_[index(r, c)]);
                    pictures[to] = std::move(pictures_[index(r, c)]);
                }
        }
        texts_ = std::move(texts);
        pictures_ = std::move(pictures);
    }
    // Captured before rows_ changes so that only the new rows' edges are added below.
    const int old_rows = rows_;
    // Column edges are rebuilt on the next col_edge call, because every column's cells and edges
    // shift when the count changes.
    if (cols != cols_)
        col_edges_dirty_ = true;
    rows_ = rows;
    cols_ = cols;
    row_heights_.resize(rows, default_row_height);
    col_widths_.resize(cols, default_col_width);
    // The edges of the rows kept stay as they are; only those of new rows are added.
    if (!row_edges_dirty_) {
        // Shrinking just cuts the table. Example: two rows of 255 twips have edges {0, 255, 510};
        // growing to four adds 765 and 1020.
        row_edges_.resize(static_cast<std::size_t>(rows) + 1);
        for (int r = old_rows; r < rows; ++r)
            row_edges_[r + 1] = row_edges_[r] + row_heights_[r];
    }

    // max(0, ...) makes an empty grid clamp indices to 0 rather than -1.
    const int last_row = std::max(0, rows_ - 1);
    const int last_col = std::max(0, cols_ - 1);
    fixed_rows_ = std::min(fixed_rows_, rows_);
    fixed_cols_ = std::min(fixed_cols_, cols_);
    row_ = std::min(row_, last_row);
    col_ = std::min(col_, last_col);
    sel_start_row_ = std::min(sel_start_row_, last_row);
    sel_end_row_ = std::min(sel_end_row_, last_row);
    sel_start_col_ = std::min(sel_start_col_, last_col);
    sel_end_col_ = std::min(sel_end_col_, last_col);
    // Runs last, because max_top_row and max_left_col read the new counts, fixed counts and edges.
    clamp_scroll();
}

void grid_data::set_rows(int rows) {
    if (rows < 0)
        throw run_time_error(err_invalid_argument, name, QStringLiteral("Invalid property value"));
    // An unchanged count returns early, so no changed or selection_change is raised.
    if (rows == rows_)
        return;
    resize_cells(rows, cols_);
    notify();
}

void grid_data::set_cols(int cols) {
    if (cols < 0)
        throw run_time_error(err_invalid_argument, name, QStringLiteral("Invalid property value"));
    if (cols == cols_)
        return;
    resize_cells(rows_, cols);
    notify();
}

void grid_data::set_fixed_rows(int fixed_rows) {
    // The count may equal rows_; then every row is fixed, and user_key, user_extend and
    // reachable_cell_at do nothing.
    if (fixed_rows < 0 || fixed_rows > rows_)
        out_of_range("fixed rows");
    fixed_rows_ = fixed_rows;
    clamp_scroll();
    notify();
}

void grid_data::set_fixed_cols(int fixed_cols) {
    if (fixed_cols < 0 || fixed_cols > cols_)
        out_of_range("fixed cols");
    fixed_cols_ = fixed_cols;
    clamp_scroll();
    notify();
}

// ---- current cell and selection

void grid_data::set_row(int row) {
    check_row(row);
    if (row == row_)
        return;
    row_ = row;
    // notify runs first, so selection_change (the current cell may have left the selection) comes
    // before row_col_change.
    notify();
    if (row_col_change)
        row_col_change();
}

void grid_data::set_col(int col) {
    check_col(col);
    if (col == col_)
        return;
    col_ = col;
    notify();
    if (row_col_change)
        row_col_change();
}

void grid_data::set_sel_start_row(int row) {
    check_row(row);
    // Stored as given, even past the end value; notify raises selection_change only if the state
    // really differs.
    sel_start_row_ = row;
    notify();
}

void grid_data::set_sel_end_row(int row) {
    check_row(row);
    sel_end_row_ = row;
    notify();
}

void grid_data::set_sel_start_col(int col) {
    check_col(col);
    sel_start_col_ = col;
    notify();
}

void grid_data::set_sel_end_col(int col) {
    check_col(col);
    sel_end_col_ = col;
    notify();
}

grid_range grid_data::selection() const {
    // Normalises a reversed range. Example: start row 5, end row 2 gives top 2, bottom 5.
    return {std::min(sel_start_row_, sel_end_row_), std::min(sel_start_col_, sel_end_col_),
            std::max(sel_start_row_, sel_end_row_), std::max(sel_start_col_, sel_end_col_)};
}

bool grid_data::cell_selected() const {
    const grid_range s = selection();
    return row_ >= s.top && row_ <= s.bottom && col_ >= s.left && col_ <= s.right;
}

// ---- contents

void grid_data::set_fill_style(int style) {
    if (style != 0 && style != 1)
        throw run_time_error(err_invalid_argument, name, QStringLiteral("Invalid property value"));
    fill_style_ = style;
}

QString grid_data::text() const {
    // Checked on each read because an empty grid still has row_ 0 but no cell to read.
    check_row(row_);
    check_col(col_);
    return texts_[index(row_, col_)];
}

QString grid_data::picture() const {
    check_row(row_);
    check_col(col_);
    return pictures_[index(row_, col_)];
}

void grid_data::set_text(const QString& text) {
    check_row(row_);
    check_col(col_);
    // With style 1 each selected row's part is contiguous in row-major storage, so one fill per
    // row covers it. Example: rows 1 to 2, columns 0 to 1 in a 3-column grid fill [3,5) and [6,8).
    if (fill_style_ == 1) {
        const grid_range s = selection();
        for (int r = s.top; r <= s.bottom; ++r)
            std::fill(texts_.begin() + index(r, s.left), texts_.begin() + index(r, s.right) + 1, text);
    } else {
        texts_[index(row_, col_)] = text;
    }
    notify();
}

void grid_data::set_picture(const QString& name_of_picture) {
    check_row(row_);
    check_col(col_);
    if (fill_style_ == 1) {
        const grid_range s = selection();
        for (int r = s.top; r <= s.bottom; ++r)
            std::fill(pictures_.begin() + index(r, s.left), pictures_.begin() + index(r, s.right) + 1,
                      name_of_picture);
    } else {
        pictures_[index(row_, col_)] = name_of_picture;
    }
    notify();
}

const QString& grid_data::text_at(int row, int col) const {
    check_row(row);
    check_col(col);
    // The reference points into texts_ and is only good until the next resize.
    return texts_[index(row, col)];
}

const QString& grid_data::picture_at(int row, int col) const {
    check_row(row);
    check_col(col);
    return pictures_[index(row, col)];
}

void grid_data::set_high_light(bool on) {
    if (on == high_light_)
        return;
    high_light_ = on;
    notify();
}

// ---- sizes

int grid_data::row_height(int row) const {
    check_row(row);
    return row_heights_[row];
}

void grid_data::set_row_height(int row, int twips) {
    check_row(row);
    if (twips < 0)
        throw run_time_error(err_invalid_argument, name, QStringLiteral("Invalid property value"));
    row_heights_[row] = twips;
    // Marks the table for a full rebuild on the next read, which costs one pass over all rows
    // rather than one per set.
    row_edges_dirty_ = true;
    clamp_scroll();
    notify();
}

int grid_data::col_width(int col) const {
    check_col(col);
    return col_widths_[col];
}

void grid_data::set_col_width(int col, int twips) {
    check_col(col);
    if (twips < 0)
        throw run_time_error(err_invalid_argument, name, QStringLiteral("Invalid property value"));
    col_widths_[col] = twips;
    col_edges_dirty_ = true;
    clamp_scroll();
    notify();
}

int grid_data::row_edge(int row) const {
    // Edge i is the sum of heights of rows 0..i-1, so callers may pass 0..rows_, and edge rows_ is
    // the total height.
    if (row_edges_dirty_) {
        row_edges_.assign(static_cast<std::size_t>(rows_) + 1, 0);
        for (int r = 0; r < rows_; ++r)
            row_edges_[r + 1] = row_edges_[r] + row_heights_[r];
        row_edges_dirty_ = false;
    }
    return row_edges_[row];
}

int grid_data::col_edge(int col) const {
    if (col_edges_dirty_) {
        col_edges_.assign(static_cast<std::size_t>(cols_) + 1, 0);
        for (int c = 0; c < cols_; ++c)
            col_edges_[c + 1] = col_edges_[c] + col_widths_[c];
        col_edges_dirty_ = false;
    }
    return col_edges_[col];
}

// ---- view

void grid_data::set_client_size(QSize pixels, int scroll_bar_extent) {
    if (pixels == client_ && scroll_bar_extent == bar_extent_)
        return;
    client_ = pixels;
    bar_extent_ = scroll_bar_extent;
    clamp_scroll();
}

// Totals are summed in twips and converted once, so rounding is applied a single time.
bool grid_data::needs_horizontal_bar() const {
    const int total = twips_to_px(col_edge(cols_));
    if (total > client_.width())
        return true;
    // A vertical bar takes width that the columns may then lack.
    const int total_height = twips_to_px(row_edge(rows_));
    // Example: a 200x100 client with 16-pixel bars, 190 pixels of columns and 150 of rows: the
    // columns fit alone, but the rows need a vertical bar, leaving 184 pixels, so a horizontal bar
    // is needed too.
    return total_height > client_.height() && total > client_.width() - bar_extent_;
}

bool grid_data::needs_vertical_bar() const {
    const int total = twips_to_px(row_edge(rows_));
    // needs_horizontal_bar already allows for a vertical bar, so the two tests do not call each
    // other in a loop.
    return total > client_.height() - (needs_horizontal_bar() ? bar_extent_ : 0);
}

QSize grid_data::viewport_size() const {
    const int w = client_.width() - (needs_vertical_bar() ? bar_extent_ : 0);
    const int h = client_.height() - (needs_horizontal_bar() ? bar_extent_ : 0);
    return QSize(std::max(0, w), std::max(0, h));
}

int grid_data::row_top_px(int row) const {
    if (row < fixed_rows_)
        return twips_to_px(row_edge(row));
    // Scrolling rows shift up by the edge of top_row_ and sit under the fixed block. Example: one
    // fixed row of 255 twips with top_row_ 3 puts row 3 at 255 and row 4 at 510 twips.
    return twips_to_px(row_edge(fixed_rows_) + row_edge(row) - row_edge(top_row_));
}

int grid_data::row_bottom_px(int row) const {
    if (row < fixed_rows_)
        return twips_to_px(row_edge(row + 1));
    return twips_to_px(row_edge(fixed_rows_) + row_edge(row + 1) - row_edge(top_row_));
}

int grid_data::col_left_px(int col) const {
    if (col < fixed_cols_)
        return twips_to_px(col_edge(col));
    return twips_to_px(col_edge(fixed_cols_) + col_edge(col) - col_edge(left_col_));
}

int grid_data::col_right_px(int col) const {
    if (col < fixed_cols_)
        return twips_to_px(col_edge(col + 1));
    return twips_to_px(col_edge(fixed_cols_) + col_edge(col + 1) - col_edge(left_col_));
}

namespace {

// The first of [first, last) at which the rest, from there to the end, fits in `room` pixels; `last`
// when none does. What is left only shrinks as the start moves on, so the search halves.
template <class RestPx> int first_start_that_fits(int first, int last, int room, RestPx rest_px) {
    // Finds the lowest index where rest_px fits, in O(log n) evaluations.
    int low = first;
    int high = last;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (rest_px(middle) <= room)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

int grid_data::max_top_row() const {
    // With every row fixed nothing scrolls; an empty grid gives 0.
    if (rows_ <= fixed_rows_)
        return std::max(0, rows_ - 1);
    // Room below the fixed rows. Example: 100 pixels and five 30-pixel rows: rows 2 to 4 need 90
    // and fit, rows 1 to 4 need 120, so the result is 2.
    const int room = viewport_size().height() - twips_to_px(row_edge(fixed_rows_));
    const int top = first_start_that_fits(
        fixed_rows_, rows_, room, [this](int t) { return twips_to_px(row_edge(rows_) - row_edge(t)); });
    // When even the last row is taller than the room, the search returns rows_, which is pulled
    // back to the last row.
    return std::min(top, rows_ - 1);
}

int grid_data::max_left_col() const {
    if (cols_ == 0)
        return 0;
    if (cols_ <= fixed_cols_)
        return cols_ - 1;
    const int room = viewport_size().width() - twips_to_px(col_edge(fixed_cols_));
    const int left = first_start_that_fits(
        fixed_cols_, cols_, room, [this](int l) { return twips_to_px(col_edge(cols_) - col_edge(l)); });
    return std::min(left, cols_ - 1);
}

void grid_data::clamp_scroll() {
    // The first scrolling row, or the last row when all are fixed, or 0 when empty. max(first,
    // ...) keeps the clamp's upper bound at or above the lower one, as std::clamp requires.
    const int first = std::min(fixed_rows_, std::max(0, rows_ - 1));
    top_row_ = std::clamp(top_row_, first, std::max(first, max_top_row()));
    const int first_col = std::min(fixed_cols_, std::max(0, cols_ - 1));
    left_col_ = std::clamp(left_col_, first_col, std::max(first_col, max_left_col()));
}

void grid_data::set_top_row(int row) {
    check_row(row);
    const int first = std::min(fixed_rows_, rows_ - 1);
    // An out-of-place but valid row is clamped, not rejected. A fixed row becomes the first
    // scrolling row, and a row too near the end becomes max_top_row.
    const int top = std::clamp(row, first, std::max(first, max_top_row()));
    if (top == top_row_)
        return;
    top_row_ = top;
    notify();
}

void grid_data::set_left_col(int col) {
    check_col(col);
    const int first = std::min(fixed_cols_, cols_ - 1);
    const int left = std::clamp(col, first, std::max(first, max_left_col()));
    if (left == left_col_)
        return;
    left_col_ = left;
    notify();
}

bool grid_data::row_is_visible(int row) const {
    check_row(row);
    // Scrolling rows above top_row_ are hidden behind the fixed block. Any other row counts only
    // if its bottom is within the viewport height.
    if (row >= fixed_rows_ && row < top_row_)
        return false;
    return row_bottom_px(row) <= viewport_size().height();
}

int grid_data::row_pos(int row) const {
    check_row(row);
    if (row < fixed_rows_)
        return row_edge(row);
    // The same offset as row_top_px, kept in twips.
    return row_edge(fixed_rows_) + row_edge(row) - row_edge(top_row_);
}

int grid_data::col_pos(int col) const {
    check_col(col);
    if (col < fixed_cols_)
        return col_edge(col);
    return col_edge(fixed_cols_) + col_edge(col) - col_edge(left_col_);
}

QRect grid_data::cell_rect(int row, int col) const {
    check_row(row);
    check_col(col);
    const int top = row_top_px(row);
    const int left = col_left_px(col);
    return QRect(left, top, col_right_px(col) - left, row_bottom_px(row) - top);
}

grid_cell_ref grid_data::cell_at(QPoint pixel) const {
    grid_cell_ref cell;
    if (pixel.y() >= 0) {
        const int fixed_bottom = twips_to_px(row_edge(fixed_rows_));
        // A point in the fixed band searches only the fixed rows; below it, the search covers rows
        // from top_row_ on. The first row whose bottom passes the point wins.
        const int first = pixel.y() < fixed_bottom ? 0 : top_row_;
        const int last = pixel.y() < fixed_bottom ? fixed_rows_ : rows_;
        for (int r = first; r < last; ++r)
            if (row_bottom_px(r) > pixel.y()) {
                cell.row = r;
                break;
            }
    }
    if (pixel.x() >= 0) {
        const int fixed_right = twips_to_px(col_edge(fixed_cols_));
        const int first = pixel.x() < fixed_right ? 0 : left_col_;
        const int last = pixel.x() < fixed_right ? fixed_cols_ : cols_;
        for (int c = first; c < last; ++c)
            if (col_right_px(c) > pixel.x()) {
                cell.col = c;
                break;
            }
    }
    // A point past the last row or column, or at a negative coordinate, leaves a -1, and the whole
    // reference comes back as the default (-1, -1).
    if (!cell.valid())
        return {};
    return cell;
}

grid_cell_ref grid_data::reachable_cell_at(QPoint pixel) const {
    if (rows_ <= fixed_rows_ || cols_ <= fixed_cols_)
        return {};
    grid_cell_ref cell;
    const int fixed_bottom = twips_to_px(row_edge(fixed_rows_));
    // A point over the fixed band maps to the first shown scrolling row, and one past the end maps
    // to the last row, so the result is always a reachable cell.
    if (pixel.y() < fixed_bottom) {
        cell.row = top_row_;
    } else {
        cell.row = rows_ - 1;
        for (int r = top_row_; r < rows_; ++r)
            if (row_bottom_px(r) > pixel.y()) {
                cell.row = r;
                break;
            }
    }
    if (pixel.x() < twips_to_px(col_edge(fixed_cols_))) {
        cell.col = left_col_;
    } else {
        cell.col = cols_ - 1;
        for (int c = left_col_; c < cols_; ++c)
            if (col_right_px(c) > pixel.x()) {
                cell.col = c;
                break;
            }
    }
    return cell;
}

grid_range grid_data::visible_cells() const {
    const QSize view = viewport_size();
    // Starts empty (bottom above top, right left of left), so with nothing in view the range stays
    // empty; fixed rows and columns are not included.
    grid_range range{top_row_, left_col_, top_row_ - 1, left_col_ - 1};
    for (int r = top_row_; r < rows_ && row_top_px(r) < view.height(); ++r)
        range.bottom = r;
    for (int c = left_col_; c < cols_ && col_left_px(c) < view.width(); ++c)
        range.right = c;
    return range;
}

// ---- what the user does

void grid_data::user_press(grid_cell_ref cell) {
    // Presses on fixed cells or outside the grid change nothing.
    if (!cell.valid() || cell.row < fixed_rows_ || cell.row >= rows_ || cell.col < fixed_cols_ ||
        cell.col >= cols_)
        return;
    const bool moved = cell.row != row_ || cell.col != col_;
    row_ = sel_start_row_ = sel_end_row_ = cell.row;
    col_ = sel_start_col_ = sel_end_col_ = cell.col;
    notify();
    if (moved && row_col_change)
        row_col_change();
}

void grid_data::user_extend(grid_cell_ref cell) {
    if (!cell.valid() || rows_ <= fixed_rows_ || cols_ <= fixed_cols_)
        return;
    // Clamped into the reachable area, and stored start at or before end.
    const int r = std::clamp(cell.row, fixed_rows_, rows_ - 1);
    const int c = std::clamp(cell.col, fixed_cols_, cols_ - 1);
    sel_start_row_ = std::min(row_, r);
    sel_end_row_ = std::max(row_, r);
    sel_start_col_ = std::min(col_, c);
    sel_end_col_ = std::max(col_, c);
    notify();
}

int grid_data::page_rows() const {
    int count = 0;
    for (int r = top_row_; r < rows_; ++r) {
        if (!row_is_visible(r))
            break;
        ++count;
    }
    // At least 1, so Page Up and Page Down move even when no row fits wholly in the view.
    return std::max(1, count);
}

void grid_data::scroll_into_view(int row, int col) {
    if (row >= fixed_rows_ && row < rows_) {
        if (row < top_row_)
            top_row_ = row;
        // Steps one row at a time until the row is wholly visible or becomes the top row. top_row_
        // is set here without clamp_scroll.
        while (top_row_ < row && !row_is_visible(row))
            ++top_row_;
    }
    if (col >= fixed_cols_ && col < cols_) {
        const int width = viewport_size().width();
        if (col < left_col_)
            left_col_ = col;
        while (left_col_ < col && col_right_px(col) > width)
            ++left_col_;
    }
    // Always notifies, even when nothing scrolled.
    notify();
}

bool grid_data::user_key(int key_code, int shift) {
    const bool extend = (shift & shift_mask) != 0;
    const bool ctrl = (shift & ctrl_mask) != 0;
    // Returns false while every row or every column is fixed, because no cell is reachable.
    if (rows_ <= fixed_rows_ || cols_ <= fixed_cols_)
        return false;
    // With Shift the far corner of the selection moves; the current cell stays its anchor.
    int r = row_;
    int c = col_;
    if (extend && cell_selected()) {
        const grid_range s = selection();
        // The corner opposite the current cell moves. Example: current cell (2,2) with rows 2 to 5
        // selected starts from row 5, so Down reaches 6. If code has moved the current cell out of
        // the selection, the move starts from the current cell.
        r = s.top == row_ ? s.bottom : s.top;
        c = s.left == col_ ? s.right : s.left;
    }
    switch (key_code) {
    case key_left:
        --c;
        break;
    case key_right:
        ++c;
        break;
    case key_up:
        --r;
        break;
    case key_down:
        ++r;
        break;
    case key_home:
        c = fixed_cols_;
        if (ctrl)
            r = fixed_rows_;
        break;
    case key_end:
        c = cols_ - 1;
        if (ctrl)
            r = rows_ - 1;
        break;
    case key_page_up:
        r -= page_rows();
        break;
    case key_page_down:
        r += page_rows();
        break;
    default:
        return false;
    }
    // Keeps the target inside the reachable area, so Up on the first scrolling row stays put.
    r = std::clamp(r, fixed_rows_, rows_ - 1);
    c = std::clamp(c, fixed_cols_, cols_ - 1);
    if (extend) {
        // The current cell stays as the anchor, so row_col_change is not raised, and the view
        // follows the moving corner.
        user_extend({r, c});
        scroll_into_view(r, c);
        return true;
    }
    const bool moved = r != row_ || c != col_;
    // Without Shift the selection collapses onto the new current cell. scroll_into_view supplies
    // the notify, so selection_change comes before row_col_change.
    row_ = sel_start_row_ = sel_end_row_ = r;
    col_ = sel_start_col_ = sel_end_col_ = c;
    scroll_into_view(r, c);
    if (moved && row_col_change)
        row_col_change();
    return true;
}

} // namespace corvane
