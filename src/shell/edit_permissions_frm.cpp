/*
 * A modal dialog showing a role's facilities and access levels in a two-column grid. Grid row r
 * matches element r of g_role_facility_list: row 0 is the header and element 0 an empty
 * placeholder. A single click selects a whole row. A double-click toggles that row's level,
 * rewrites its cell and stores it at once. Moving over the grid shows a hint, and moving over the
 * dialog or its frames clears it through the event filter.
 */
#include "shell/edit_permissions_frm.h"

#include "data/ztable_access_role.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/role_maintenance.h"
#include "widgets/dialog_frame.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/twips.h"

#include "ui_edit_permissions_frm.h"

#include <QEvent>

namespace corvane {

namespace {

const QString grid_hint =
    QStringLiteral("DoubleClick - Toggles the 'Access Permissions' for the selected facility.");

} // namespace

void show_edit_permissions(int role_id) {
    edit_permissions_frm dialog(role_id);
    dialog.exec();
}

edit_permissions_frm::edit_permissions_frm(int role_id) : ui_(std::make_unique<Ui::edit_permissions_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    QPalette hint = ui_->help_label->palette();
    hint.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    ui_->help_label->setPalette(hint);
    // Qt's mouse tracking delivers move events without a pressed button, so the hint appears as
    // soon as the pointer is over the grid.
    ui_->role_facility_grid->setMouseTracking(true);
    ui_->role_facility_grid->viewport()->setMouseTracking(true);
    // These three widgets are watched so that leaving the grid clears the hint.
    for (QWidget* plain : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui_->Frame1),
                           static_cast<QWidget*>(ui_->Frame3D2)}) {
        plain->setMouseTracking(true);
        plain->installEventFilter(this);
    }
    connect_guarded(ui_->role_facility_grid, &grid_control::MouseMove, this,
                    [this](int, int, float, float) { ui_->help_label->setText(grid_hint); });
    connect_guarded(ui_->role_facility_grid, &grid_control::Click, this,
                    [this] { role_facility_grid_Click(); });
    connect_guarded(ui_->role_facility_grid, &grid_control::DblClick, this, [this] {
        try {
            role_facility_grid_DblClick();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { reject(); });
    set_fields(role_id);
}

edit_permissions_frm::~edit_permissions_frm() = default;

grid_control* edit_permissions_frm::role_facility_grid() const {
    return ui_->role_facility_grid;
}

void edit_permissions_frm::reject() {
    done(QDialog::Rejected);
}

// Only watches for moves and never consumes an event: the base result is returned.
bool edit_permissions_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        ui_->help_label->clear();
    return QDialog::eventFilter(watched, event);
}

void edit_permissions_frm::set_fields(int role_id) {
    ui_->role_name_label->setText(get_role_name_by_id(role_id));
    grid_control* grid = ui_->role_facility_grid;
    const QList<role_facility_row> rows = load_role_facilities(role_id);
    grid->set_cols(2);
    // Header row plus one blank row plus one row per facility. For example, 3 facilities give 5
    // rows, later cut to 4.
    grid->set_rows(2 + static_cast<int>(rows.size()));
    grid->set_fixed_rows(1);
    const QFontMetrics metrics(font());
    // The widths are measured from this dialog's font, 25 and 7 'W' characters wide, then
    // converted to twips for the grid.
    grid->set_col_width(0, static_cast<int>(px_to_twips(metrics.horizontalAdvance(QString(25, u'W')))));
    grid->set_col_width(1, static_cast<int>(px_to_twips(metrics.horizontalAdvance(QString(7, u'W')))));
    auto put = [grid](int row, int col, const QString& text) {
        grid->set_row(row);
        grid->set_col(col);
        grid->set_text(text);
    };
    put(0, 0, QStringLiteral("Facility"));
    put(0, 1, QStringLiteral("Access Level"));
    // Rebuilt on each fill. Element 0 pairs with the header row, so the index of each facility
    // equals its grid row.
    g_role_facility_list.clear();
    g_role_facility_list << role_facility_record{};
    for (const role_facility_row& row : rows) {
        // The list's size before the append is the facility's row: the first facility lands in row
        // 1.
        const int r = static_cast<int>(g_role_facility_list.size());
        g_role_facility_list << role_facility_record{role_id, row.facility_id, row.access_level};
        put(r, 0, row.facility_name);
        put(r, 1, access_level_text(row.access_level));
    }
    // The blank row the grid starts with goes once a facility follows it.
    if (!rows.isEmpty())
        grid->set_rows(1 + static_cast<int>(rows.size()));
    // The current cell starts at the first data row, column 0.
    grid->set_row(1);
    grid->set_col(0);
}

void edit_permissions_frm::role_facility_grid_Click() {
    grid_control* grid = ui_->role_facility_grid;
    // Moves to column 0, then selects both columns of the current row.
    grid->set_col(0);
    grid->set_sel_start_row(grid->row());
    grid->set_sel_end_row(grid->row());
    grid->set_sel_start_col(0);
    grid->set_sel_end_col(1);
}

void edit_permissions_frm::role_facility_grid_DblClick() {
    grid_control* grid = ui_->role_facility_grid;
    const int r = grid->row();
    // A role without facilities has only its blank row: nothing to toggle.
    if (r < 1 || r >= g_role_facility_list.size())
        return;
    role_facility_record& element = g_role_facility_list[r];
    // Switching to column 1 first makes set_text write the Access Level cell, not the facility
    // name.
    grid->set_col(1);
    element.access_level = toggled_access_level(element.access_level);
    grid->set_text(access_level_text(element.access_level));
    // The change is stored straight away. Close saves nothing more.
    update_role_facility_access_level(element);
}

} // namespace corvane
