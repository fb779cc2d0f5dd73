#pragma once
// The grid control of the period grids, the employee lists, the calendar and the required-shift
// list: cells with a text and a picture each, a current cell and a selection, sizes in twips.
//
// Its events are signals named as the handlers know them. Connect them directly (the default on
// one thread): RowColChange is raised inside set_row()/set_col() when the value changes, SelChange
// whenever the selection or whether the current cell lies in it changes (before RowColChange), and the
// key events pass their codes by reference so that a handler can set them to 0.
#include "widgets/grid_data.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <utility>

class QPainter;

namespace corvane {

class grid_control : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit grid_control(QWidget* parent = nullptr);
    ~grid_control() override;

    int rows() const { return data_.rows(); }
    void set_rows(int rows);
    int cols() const { return data_.cols(); }
    void set_cols(int cols);
    int fixed_rows() const { return data_.fixed_rows(); }
    void set_fixed_rows(int fixed_rows);
    int fixed_cols() const { return data_.fixed_cols(); }
    void set_fixed_cols(int fixed_cols);

    int row() const { return data_.row(); }
    void set_row(int row) { data_.set_row(row); }
    int col() const { return data_.col(); }
    void set_col(int col) { data_.set_col(col); }

    int sel_start_row() const { return data_.sel_start_row(); }
    void set_sel_start_row(int row) { data_.set_sel_start_row(row); }
    int sel_end_row() const { return data_.sel_end_row(); }
    void set_sel_end_row(int row) { data_.set_sel_end_row(row); }
    int sel_start_col() const { return data_.sel_start_col(); }
    void set_sel_start_col(int col) { data_.set_sel_start_col(col); }
    int sel_end_col() const { return data_.sel_end_col(); }
    void set_sel_end_col(int col) { data_.set_sel_end_col(col); }
    bool cell_selected() const { return data_.cell_selected(); }

    int fill_style() const { return data_.fill_style(); }
    void set_fill_style(int style) { data_.set_fill_style(style); }
    QString text() const { return data_.text(); }
    void set_text(const QString& text) { data_.set_text(text); }
    QString picture() const { return data_.picture(); }
    void set_picture(const QString& name) { data_.set_picture(name); }

    bool high_light() const { return data_.high_light(); }
    void set_high_light(bool on) { data_.set_high_light(on); }

    int top_row() const;
    void set_top_row(int row);
    int left_col() const;
    void set_left_col(int col);
    bool row_is_visible(int row) const;
    int row_pos(int row) const;
    // The columns one step of the horizontal scroll bar moves (an arrow click; a wheel notch
    // moves a few steps): 1 unless the grid's owner keeps it on coarser stops.
    void set_horizontal_step(int cols);

    int row_height(int row) const { return data_.row_height(row); }
    void set_row_height(int row, int twips);
    int col_width(int col) const { return data_.col_width(col); }
    void set_col_width(int col, int twips);
    int grid_line_width() const { return data_.grid_line_width(); }

    // While the grid has the focus, its current cell is outlined.
    bool marks_current_cell() const { return marks_current_cell_; }
    void set_marks_current_cell(bool on);

    QColor back_color() const { return back_color_; }
    void set_back_color(const QColor& colour);

    // Paints now; everything else only schedules a repaint.
    void refresh();

    // While held, what the program changes in the grid (rows, cells, sizes, scrolling) neither
    // schedules a repaint nor moves the scroll bars: a long command may grow it row by row without
    // having it drawn at every chance the command gives the windows. What the window system asks
    // for (an uncovering, a restore) is still drawn, from the grid as it is then, and refresh()
    // still paints. When the last hold ends, a grid changed meanwhile is brought up to date once.
    // hold_drawing() nests; use grid_drawing_hold.
    void hold_drawing();
    void release_drawing();
    bool drawing_held() const { return drawing_holds_ > 0; }

    // Read-only views for painters and tests: no event, no move of the current cell.
    QString text_at(int row, int col) const { return data_.text_at(row, col); }
    QString picture_at(int row, int col) const { return data_.picture_at(row, col); }
    // In pixels of the cell area (its top-left is the grid's client top-left).
    QRect cell_rect(int row, int col) const;
    grid_cell_ref cell_at(QPoint pixel) const;

    const grid_data& data() const { return data_; }

    // While held, RowColChange is not raised on every move of the current cell: a painter that walks
    // the rows would make every handler follow each row. hold_row_col_change() nests;
    // release_row_col_change() ends one hold, and when the last ends raises RowColChange once if
    // the current cell moved meanwhile. Use row_col_change_hold.
    void hold_row_col_change();
    void release_row_col_change(bool raise = true);

Q_SIGNALS:
    void RowColChange();
    void SelChange();
    void Click();
    void DblClick();
    void KeyDown(int& key_code, int shift);
    void KeyUp(int& key_code, int shift);
    void KeyPress(int& key_ascii);
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void GotFocus();
    void LostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The data with the client size as it is now (a hidden grid gets no resize events).
    grid_data& synced() const;
    void sync_scroll_bars();
    void scroll_bar_moved();
    void paint_cell(QPainter& painter, int row, int col) const;
    void paint_focus_mark(QPainter& painter) const;

    mutable grid_data data_;
    QColor back_color_;
    bool dragging_ = false;
    bool after_double_click_ = false;
    bool syncing_bars_ = false;
    bool marks_current_cell_ = false;
    int row_col_holds_ = 0;
    bool moved_while_held_ = false;
    int drawing_holds_ = 0;
    bool changed_while_drawing_held_ = false;
};

// Holds a grid's drawing for a scope (see hold_drawing).
class grid_drawing_hold {
public:
    explicit grid_drawing_hold(grid_control& grid) : grid_(grid) { grid.hold_drawing(); }
    ~grid_drawing_hold() { grid_.release_drawing(); }
    grid_drawing_hold(const grid_drawing_hold&) = delete;
    grid_drawing_hold& operator=(const grid_drawing_hold&) = delete;

private:
    grid_control& grid_;
};

// Holds a grid's RowColChange for a scope (see hold_row_col_change). release() ends the hold and
// raises the event held back; leaving the scope without it (an exception) drops the event.
class row_col_change_hold {
public:
    explicit row_col_change_hold(grid_control& grid) : grid_(&grid) { grid.hold_row_col_change(); }
    ~row_col_change_hold() {
        if (grid_)
            grid_->release_row_col_change(false);
    }
    row_col_change_hold(const row_col_change_hold&) = delete;
    row_col_change_hold& operator=(const row_col_change_hold&) = delete;
    void release() {
        grid_control* grid = std::exchange(grid_, nullptr);
        if (grid)
            grid->release_row_col_change();
    }

private:
    grid_control* grid_;
};

} // namespace corvane
