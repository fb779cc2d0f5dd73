/*
 * Draws and drives a grid_data model as a scroll area. grid_data holds the cells, sizes, current
 * cell and selection, and reports changes through three callbacks. The control turns those
 * callbacks into repaints and signals, keeps the scroll bars in step, paints the visible cells and
 * feeds mouse and key input back to the model. Every read that depends on layout goes through
 * synced(), which first hands grid_data the current client size. Two nestable counters defer work:
 * drawing holds postpone repaints and bar updates, and RowColChange holds postpone that event
 * until the last release.
 */
#include "widgets/grid_control.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "widgets/guarded_slot.h"
#include "widgets/input_codes.h"
#include "widgets/input_conversion.h"
#include "widgets/picture_registry.h"
#include "widgets/twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <exception>

namespace corvane {

namespace {

const QColor fixed_cell_colour(192, 192, 192);
const QColor grid_line_colour(192, 192, 192);
const QColor fixed_line_colour(128, 128, 128);

// Handlers run inside Qt's event dispatch, which an exception must not cross.
template <class F> void at_event_boundary(F&& body) {
    // Input handlers wrap their bodies in this, so an exception thrown by a signal's handler stops
    // there.
    run_guarded("grid", std::forward<F>(body));
}

float twips_of(double pixels) {
    // Mouse positions reach MouseDown, MouseMove and MouseUp as float twips.
    return static_cast<float>(px_to_twips(pixels));
}

} // namespace

grid_control::grid_control(QWidget* parent) : QAbstractScrollArea(parent), back_color_(Qt::white) {
    // Both bars start off; sync_scroll_bars turns one on once grid_data says the cells need it.
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Under a drawing hold, a change only sets the flag, and release_drawing brings the grid up to
    // date later.
    data_.changed = [this] {
        if (drawing_holds_ > 0)
            changed_while_drawing_held_ = true;
        else
            viewport()->update();
    };
    // The focus mark is repainted even while RowColChange is held; only the event waits.
    data_.row_col_change = [this] {
        if (marks_current_cell_)
            viewport()->update();
        if (row_col_holds_ > 0)
            moved_while_held_ = true;
        else
            Q_EMIT RowColChange();
    };
    data_.selection_change = [this] { Q_EMIT SelChange(); };
    // This keeps data_.name equal to the widget's object name.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) { data_.name = name; });
    // A user move of either bar goes back to the model. syncing_bars_ stops the bars' own setRange
    // and setValue from echoing back.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scroll_bar_moved(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scroll_bar_moved(); });
}

grid_control::~grid_control() = default;

grid_data& grid_control::synced() const {
    // data_ is mutable, so this const method can update it. The width hint of the vertical bar is
    // passed along with the client size.
    data_.set_client_size(contentsRect().size(), verticalScrollBar()->sizeHint().width());
    return data_;
}

void grid_control::sync_scroll_bars() {
    // The bars are left alone during a hold; release_drawing calls this again.
    if (drawing_holds_ > 0) {
        changed_while_drawing_held_ = true;
        return;
    }
    grid_data& data = synced();
    // The flag is set before the range and value calls below, since they emit valueChanged.
    syncing_bars_ = true;
    // Setting a policy lays the scroll area out again even when it stays the same: only a change
    // is set (a redraw syncs the bars of several grids, and each layout costs more than the rest).
    const Qt::ScrollBarPolicy vertical =
        data.needs_vertical_bar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    const Qt::ScrollBarPolicy horizontal =
        data.needs_horizontal_bar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != vertical)
        setVerticalScrollBarPolicy(vertical);
    if (horizontalScrollBarPolicy() != horizontal)
        setHorizontalScrollBarPolicy(horizontal);
    // The bar starts at the first scrolling row, capped at the last row. With 3 rows and 5 fixed
    // rows, that is min(5, 2) = 2. An empty grid gives 0. The maximum is never below the minimum.
    const int first = std::min(data.fixed_rows(), std::max(0, data.rows() - 1));
    verticalScrollBar()->setRange(first, std::max(first, data.max_top_row()));
    verticalScrollBar()->setValue(data.top_row());
    // The page step is the number of visible rows below the top row. With top 10 and bottom 25, it
    // is 15.
    verticalScrollBar()->setPageStep(std::max(1, data.visible_cells().bottom - data.top_row()));
    const int first_col = std::min(data.fixed_cols(), std::max(0, data.cols() - 1));
    horizontalScrollBar()->setRange(first_col, std::max(first_col, data.max_left_col()));
    horizontalScrollBar()->setValue(data.left_col());
    horizontalScrollBar()->setPageStep(std::max(1, data.visible_cells().right - data.left_col()));
    syncing_bars_ = false;
}

void grid_control::hold_row_col_change() {
    ++row_col_holds_;
}

void grid_control::release_row_col_change(bool raise) {
    // A release with no hold is ignored, and only the last of nested releases goes on.
    if (row_col_holds_ == 0 || --row_col_holds_ > 0)
        return;
    // The flag is cleared even when raise is false, so a dropped event does not come back on a
    // later release.
    const bool moved = std::exchange(moved_while_held_, false);
    if (moved && raise)
        Q_EMIT RowColChange();
}

void grid_control::hold_drawing() {
    ++drawing_holds_;
}

void grid_control::release_drawing() {
    if (drawing_holds_ == 0 || --drawing_holds_ > 0)
        return;
    if (!std::exchange(changed_while_drawing_held_, false))
        return;
    // The holds are at 0 here, so this sync is no longer skipped.
    sync_scroll_bars();
    viewport()->update();
}

void grid_control::scroll_bar_moved() {
    if (syncing_bars_)
        return;
    grid_data& data = synced();
    // An empty grid skips this; otherwise the bar value is clamped into the model's row range.
    if (data.rows() > 0)
        data.set_top_row(std::clamp(verticalScrollBar()->value(), 0, data.rows() - 1));
    if (data.cols() > 0)
        data.set_left_col(std::clamp(horizontalScrollBar()->value(), 0, data.cols() - 1));
}

void grid_control::set_rows(int rows) {
    // Each change of counts or sizes resyncs the bars, which is skipped while drawing is held.
    data_.set_rows(rows);
    sync_scroll_bars();
}

void grid_control::set_cols(int cols) {
    data_.set_cols(cols);
    sync_scroll_bars();
}

void grid_control::set_fixed_cols(int fixed_cols) {
    data_.set_fixed_cols(fixed_cols);
    sync_scroll_bars();
}

void grid_control::set_fixed_rows(int fixed_rows) {
    data_.set_fixed_rows(fixed_rows);
    sync_scroll_bars();
}

int grid_control::top_row() const {
    return synced().top_row();
}

void grid_control::set_top_row(int row) {
    // synced() comes first so grid_data works from the current client size.
    synced().set_top_row(row);
    sync_scroll_bars();
}

int grid_control::left_col() const {
    return synced().left_col();
}

void grid_control::set_left_col(int col) {
    synced().set_left_col(col);
    sync_scroll_bars();
}

void grid_control::set_horizontal_step(int cols) {
    // Values below 1 become 1.
    horizontalScrollBar()->setSingleStep(std::max(1, cols));
}

bool grid_control::row_is_visible(int row) const {
    return synced().row_is_visible(row);
}
int grid_control::row_pos(int row) const {
    return synced().row_pos(row);
}

void grid_control::set_row_height(int row, int twips) {
    data_.set_row_height(row, twips);
    sync_scroll_bars();
}

void grid_control::set_col_width(int col, int twips) {
    data_.set_col_width(col, twips);
    sync_scroll_bars();
}

void grid_control::set_back_color(const QColor& colour) {
    back_color_ = colour;
    viewport()->update();
}

void grid_control::set_marks_current_cell(bool on) {
    marks_current_cell_ = on;
    viewport()->update();
}

void grid_control::refresh() {
    // repaint paints immediately, even while drawing is held.
    viewport()->repaint();
}

QRect grid_control::cell_rect(int row, int col) const {
    return synced().cell_rect(row, col);
}
grid_cell_ref grid_control::cell_at(QPoint pixel) const {
    return synced().cell_at(pixel);
}

// ---- painting

void grid_control::paint_cell(QPainter& painter, int row, int col) const {
    // A cell with an empty rect is skipped.
    const QRect rect = data_.cell_rect(row, col);
    if (rect.isEmpty())
        return;
    // A cell in a fixed row or a fixed column is painted as fixed.
    const bool fixed = row < data_.fixed_rows() || col < data_.fixed_cols();
    painter.fillRect(rect, fixed ? fixed_cell_colour : back_color_);
    const QString& picture_name = data_.picture_at(row, col);
    if (!picture_name.isEmpty()) {
        // A name with no picture yields a null pixmap, so nothing is drawn. The picture is drawn
        // from the cell's top-left and cut to the cell's size.
        const QPixmap picture = named_picture(picture_name);
        if (!picture.isNull())
            painter.drawPixmap(rect.topLeft(), picture,
                               QRect(0, 0, std::min(rect.width(), picture.width()),
                                     std::min(rect.height(), picture.height())));
    }
    const QString& text = data_.text_at(row, col);
    if (!text.isEmpty()) {
        // The save and restore keep the clip and pen from reaching the grid lines drawn after
        // this.
        painter.save();
        painter.setPen(palette().color(QPalette::Text));
        painter.setClipRect(rect);
        // The text is inset 2 pixels on the left and 1 on the right and bottom, away from the grid
        // lines, and clipped to the cell.
        painter.drawText(rect.adjusted(2, 0, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.restore();
    }
    // The grid line lies inside the cell, on its right and bottom edge.
    painter.setPen(fixed ? fixed_line_colour : grid_line_colour);
    // QRect's right() is left + width - 1, so both lines fall on the cell's own last column and
    // row of pixels.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void grid_control::paintEvent(QPaintEvent*) {
    grid_data& data = synced();
    QPainter painter(viewport());
    // The whole viewport is cleared first, which covers the area past the last cell.
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    if (data.rows() == 0 || data.cols() == 0)
        return;
    const grid_range seen = data.visible_cells();
    // Each column paints the fixed rows and then the visible scrolling rows. Fixed columns come
    // first and then the visible ones, so the headers always show.
    const auto paint_column = [&](int c) {
        for (int r = 0; r < data.fixed_rows(); ++r)
            paint_cell(painter, r, c);
        for (int r = seen.top; r <= seen.bottom; ++r)
            paint_cell(painter, r, c);
    };
    for (int c = 0; c < std::min(data.fixed_cols(), data.cols()); ++c)
        paint_column(c);
    for (int c = seen.left; c <= seen.right; ++c)
        paint_column(c);
    // The selection gets a translucent fill over the span from its top-left cell to its
    // bottom-right cell.
    if (data.high_light()) {
        const grid_range s = data.selection();
        const QRect area = data.cell_rect(s.top, s.left).united(data.cell_rect(s.bottom, s.right));
        painter.fillRect(area, QColor(0, 0, 128, 90));
    }
    // The focus mark is drawn last so it lies over the selection tint.
    paint_focus_mark(painter);
}

void grid_control::paint_focus_mark(QPainter& painter) const {
    if (!marks_current_cell_ || !hasFocus())
        return;
    const grid_range seen = data_.visible_cells();
    const int row = data_.row();
    const int col = data_.col();
    // A current cell out of range, such as -1, gets no mark.
    if (row < 0 || row >= data_.rows() || col < 0 || col >= data_.cols())
        return;
    // Fixed rows and columns are always on screen; others count only inside the visible range.
    const bool in_sight = (row < data_.fixed_rows() || (row >= seen.top && row <= seen.bottom)) &&
                          (col < data_.fixed_cols() || (col >= seen.left && col <= seen.right));
    const QRect cell = data_.cell_rect(row, col);
    if (!in_sight || cell.isEmpty())
        return;
    // Dots of black on white, inside the cell's grid lines (on its right and bottom edge): they show
    // on an empty cell and on a booking bar of any colour alike, however the focus came.
    const QRect outline = cell.adjusted(0, 0, -2, -2);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outline);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(outline);
    painter.restore();
}

void grid_control::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many cells fit, so the bars are resynced.
    sync_scroll_bars();
}

// ---- input

void grid_control::mousePressEvent(QMouseEvent* event) {
    // The event is accepted before the guarded body so it never goes to the parent, even if a
    // handler throws.
    event->accept();
    at_event_boundary([&] {
        const QPoint at = event->position().toPoint();
        const int button = button_code(event->button());
        if (button == left_button) {
            const grid_cell_ref cell = synced().cell_at(at);
            // A drag starts only on a scrolling cell. A press on a header or outside the cells
            // selects nothing by moving the mouse.
            dragging_ = cell.valid() && cell.row >= data_.fixed_rows() && cell.col >= data_.fixed_cols();
            // The cell goes to user_press even when it is invalid or fixed; what happens then is
            // up to grid_data.
            data_.user_press(cell);
        }
        // MouseDown is raised for every button, after the model has taken the press.
        Q_EMIT MouseDown(button, shift_state(event->modifiers()), twips_of(event->position().x()),
                         twips_of(event->position().y()));
    });
}

void grid_control::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    at_event_boundary([&] {
        // The release may have gone to a box opened meanwhile; a move without the button ends the drag.
        if (dragging_ && !(event->buttons() & Qt::LeftButton))
            dragging_ = false;
        if (dragging_)
            data_.user_extend(synced().reachable_cell_at(event->position().toPoint()));
        Q_EMIT MouseMove(buttons_state(event->buttons()), shift_state(event->modifiers()),
                         twips_of(event->position().x()), twips_of(event->position().y()));
    });
}

void grid_control::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    at_event_boundary([&] {
        // Cleared first: a MouseUp handler may open a modal box or a pop-up menu.
        dragging_ = false;
        // On a double-click the order is press, release (Click), double-click, release. The flag
        // suppresses the second Click.
        const bool was_double_click = after_double_click_;
        after_double_click_ = false;
        const int button = button_code(event->button());
        Q_EMIT MouseUp(button, shift_state(event->modifiers()), twips_of(event->position().x()),
                       twips_of(event->position().y()));
        // Only the left button raises Click.
        if (button == left_button && !was_double_click)
            Q_EMIT Click();
    });
}

void grid_control::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click with any other button is treated as a plain press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    at_event_boundary([&] {
        after_double_click_ = true;
        Q_EMIT DblClick();
    });
}

void grid_control::keyPressEvent(QKeyEvent* event) {
    event->accept();
    at_event_boundary([&] {
        // KeyDown passes code by reference, so a handler can set it to 0. The check on the next
        // lines then skips the grid's own key handling.
        int code = key_code_of(*event);
        const int shift = shift_state(event->modifiers());
        if (code != 0) {
            Q_EMIT KeyDown(code, shift);
            // user_key returning true means the view moved, so the bars are resynced.
            if (code != 0 && synced().user_key(code, shift))
                sync_scroll_bars();
        }
        const QString typed = event->text();
        // KeyPress is raised only for keys that produce text, with the code of the first
        // character.
        if (!typed.isEmpty() && typed.at(0).unicode() != 0) {
            int ascii = typed.at(0).unicode();
            Q_EMIT KeyPress(ascii);
        }
    });
}

void grid_control::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // Auto-repeat releases are skipped, so a held key gives repeated key presses but one KeyUp.
    if (event->isAutoRepeat())
        return;
    at_event_boundary([&] {
        int code = key_code_of(*event);
        if (code != 0)
            Q_EMIT KeyUp(code, shift_state(event->modifiers()));
    });
}

// Focus moves inside the application window only: a window that becomes active or inactive
// (a message box opening or closing) and pop-up menus do not count.
static bool is_focus_move(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

void grid_control::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The mark is repainted on every focus change, including window activation, even when no
    // GotFocus follows.
    if (marks_current_cell_)
        viewport()->update();
    if (is_focus_move(event))
        at_event_boundary([&] { Q_EMIT GotFocus(); });
}

void grid_control::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (marks_current_cell_)
        viewport()->update();
    // A move of focus inside the application raises LostFocus; window activation and pop-ups do
    // not.
    if (is_focus_move(event))
        at_event_boundary([&] { Q_EMIT LostFocus(); });
}

} // namespace corvane
