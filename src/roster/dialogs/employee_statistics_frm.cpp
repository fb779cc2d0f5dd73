/*
 * Shows one employee's roster week in a modal dialog: a grid with day names, a worked-day bar,
 * hours, first start, leave marks and availability ticks. The constructor builds the grid and
 * loads the week; when that load fails the dialog is flagged as refused and never shown. A double
 * click on a day column can jump the editor to that day, which closes the dialog as accepted.
 * Close, and Esc through reject, go through Command3_Click, which refreshes the editor and reloads
 * the shown day without the employee. show_employee_statistics reads the result, then selects the
 * employee in the editor after the window is gone.
 */
#include "roster/dialogs/employee_statistics_frm.h"

#include "platform/busy.h"
#include "roster/dialogs/employee_days_on.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "widgets/colours.h"
#include "widgets/dialog_frame.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/picture_registry.h"
#include "widgets/window_registry.h"

#include "ui_employee_statistics_frm.h"

#include <QPainter>

namespace corvane {

namespace {

const QString worked_day_picture = QStringLiteral("employee_statistics_frm.Image1");
// Column widths and row height are in twips, as the grid takes them.
constexpr int caption_column_width = 750; // twips
constexpr int statistics_day_column_width = 720;
constexpr int picture_row_height = 480;

// A horizontal blue bar, the mark of a worked day.
QPixmap worked_day_bar() {
    // The bar lies across the middle of a 32 by 32 transparent picture.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(1, 12, 29, 8);
    return picture;
}

} // namespace

dialog_answer show_employee_statistics(QWidget* parent, int employee_id) {
    bool jumped = false;
    {
        // The window lives in its own scope, so it is destroyed before the editor searches for the
        // employee.
        employee_statistics_frm window(employee_id, parent);
        // A refused load skips exec; jumped stays false and the answer is cancelled.
        if (!window.save_refused())
            window.exec();
        jumped = window.jumped();
    }
    if (!jumped)
        return dialog_answer::cancelled;
    // Runs only after a jump, with the editor already showing the chosen day.
    current_roster_view().find_employee_in_day_list(employee_id, current_week().last_visible_grid_row);
    return dialog_answer::ok;
}

void register_employee_statistics_frm() {
    // Registers only once; windows opened through the registry have no parent.
    if (!is_window_registered(QStringLiteral("employee_statistics_frm")))
        register_record_window(QStringLiteral("employee_statistics_frm"),
                               [](int employee_id) { show_employee_statistics(nullptr, employee_id); });
}

employee_statistics_frm::employee_statistics_frm(int employee_id, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::employee_statistics_frm>()), employee_id_(employee_id) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    set_dialog_back_colour(this, bgr_color(0x00FFD0A7));
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    // The bar is registered under its name only once and then shared with the grid's picture
    // cells.
    if (named_picture(worked_day_picture).isNull())
        register_picture(worked_day_picture, worked_day_bar());
    ui_->Image1->setPixmap(named_picture(worked_day_picture));

    grid_control& grid = *ui_->Grid1;
    grid.set_high_light(false);
    grid.set_fixed_rows(0);
    grid.set_fixed_cols(0);
    // Rows 0..4 hold day names, worked bar, hours, start and availability; column 0 holds captions
    // and columns 1..7 the roster days.
    grid.set_rows(5);
    grid.set_cols(8);
    grid.set_col_width(0, caption_column_width);
    for (int col = 1; col <= 7; ++col)
        grid.set_col_width(col, statistics_day_column_width);
    grid.set_row_height(1, picture_row_height);
    connect_guarded(&grid, &grid_control::DblClick, this, [this] { Grid1_DblClick(); });
    connect_guarded(&grid, &grid_control::GotFocus, this, [this] { Grid1_focus_rule(true); });
    connect_guarded(&grid, &grid_control::RowColChange, this, [this] { Grid1_focus_rule(false); });
    connect_guarded(ui_->Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    const wait_cursor hourglass;
    // When the week cannot be loaded the form is not filled and the caller is told through
    // save_refused.
    if (!load_days_on_week(employee_id_)) {
        save_refused_ = true;
        return;
    }
    setup_form();
}

employee_statistics_frm::~employee_statistics_frm() = default;

void employee_statistics_frm::reject() {
    // Esc and closing take the same path as the Close button, so the editor clean-up always runs.
    run_guarded("employee_statistics_frm", [this] { Command3_Click(); });
}

void employee_statistics_frm::setup_form() {
    // loading_ keeps the cell moves made while writing from sending focus to Close.
    loading_ = true;
    const days_on_week week = read_days_on_week(employee_id_);
    ui_->Label2->setText(week.employee_name);
    ui_->Label8->setText(week.class_name);
    ui_->Label6->setText(week.department_name);
    ui_->Label10->setText(week.job_description);

    grid_control& grid = *ui_->Grid1;
    const auto write = [&grid](int row, int col, const QString& text) {
        grid.set_row(row);
        grid.set_col(col);
        grid.set_text(text);
    };
    const auto picture = [&grid](int row, int col, const QString& name) {
        grid.set_row(row);
        grid.set_col(col);
        grid.set_picture(name);
    };
    write(2, 0, QStringLiteral("Hrs:"));
    write(3, 0, QStringLiteral("Start:"));
    write(4, 0, QStringLiteral("Avail:"));
    for (int k = 1; k <= 7; ++k) {
        // days is indexed 1..7 by roster day; index 0 is not read here.
        const days_on_column& day = week.days[static_cast<std::size_t>(k)];
        write(0, k, day.day_name);
        // A worked day shows the bar, hours and start; otherwise any leave mark takes the bar's
        // row.
        if (day.worked) {
            picture(1, k, worked_day_picture);
            write(2, k, day.hours);
            write(3, k, day.start);
        } else if (!day.leave_mark.isEmpty()) {
            write(1, k, day.leave_mark);
        }
        // The availability tick is independent of whether the day was worked.
        if (day.available)
            picture(4, k, QStringLiteral("TICK"));
    }
    ui_->Label5->setText(week.total_hours);
    // Leaves the current cell on the first day column rather than on the captions.
    grid.set_row(0);
    grid.set_col(1);
    loading_ = false;
}

void employee_statistics_frm::Grid1_focus_rule(bool got_focus) {
    // The caption column cannot hold focus: focus moves to Close. Cell moves made while loading
    // are ignored, but gaining focus is always handled.
    if (ui_->Grid1->col() != 0 || (!got_focus && loading_))
        return;
    ui_->Command3->setFocus();
}

void employee_statistics_frm::Grid1_DblClick() {
    // The jump happens only when show_days_on_day accepts the column; otherwise the dialog stays
    // open.
    if (!show_days_on_day(ui_->Grid1->col()))
        return;
    jumped_ = true;
    done(QDialog::Accepted);
}

void employee_statistics_frm::Command3_Click() {
    // The window is hidden before the editor is refreshed and the day reloaded, and the dialog is
    // closed as rejected at the end.
    hide();
    current_roster_view().refresh_editor();
    reload_shown_day_without(employee_id_);
    done(QDialog::Rejected);
}

} // namespace corvane
