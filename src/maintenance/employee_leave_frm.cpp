/*
 * A modal grid over one employee's Leave rows. The model binds From_Date, To_Date and Rationale,
 * is keyed by rowid, is filtered to the employee when the window loads, and refuses a row whose
 * last day is before its first. The add button inserts an empty item through add_leave_item and
 * requeries. Close and Esc both write the grid's pending edit before the window ends.
 */
#include "maintenance/employee_leave_frm.h"

#include "maintenance/employee_leave.h"
#include "platform/message_box.h"
#include "widgets/bound_grid_view.h"
#include "widgets/bound_table_model.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_employee_leave_frm.h"

#include <QHeaderView>

namespace corvane {

void show_employee_leave(int employee_id) {
    employee_leave_frm dialog(employee_id);
    dialog.exec();
}

employee_leave_frm::employee_leave_frm(int employee_id)
    : ui_(std::make_unique<Ui::employee_leave_frm>()), employee_id_(employee_id) {
    ui_->setupUi(this);
    Data1 = new bound_table_model(
        QStringLiteral("Leave"),
        {{QStringLiteral("From_Date"), QStringLiteral("From_Date"), bound_column_kind::date_time},
         {QStringLiteral("To_Date"), QStringLiteral("To_Date"), bound_column_kind::date_time},
         {QStringLiteral("Rationale"), QStringLiteral("Rationale"), bound_column_kind::text}},
        QStringLiteral("rowid"), this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->set_new_row_line_shown(false);
    // Column 0 is From_Date and column 1 is To_Date. An empty value gives an invalid date, which
    // check_leave_period lets through.
    Data1->set_row_check([](const QVariantList& values) {
        return check_leave_period(values.value(0).toDateTime().date(), values.value(1).toDateTime().date());
    });
    set_fixed_dialog_frame(this, false);
    setModal(true);
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Runs after the model and the connections exist, since it binds the grid to Data1.
    Form_Load();
}

employee_leave_frm::~employee_leave_frm() = default;

void employee_leave_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    Data1->set_filter(QStringLiteral("Employee_Id = :employee_id"),
                      {{QStringLiteral("employee_id"), employee_id_}});
    ui_->DBGrid1->set_bound_model(Data1);
    ui_->DBGrid1->requery();
    ui_->DBGrid1->horizontalHeader()->setStretchLastSection(true);
}

void employee_leave_frm::Command2_Click() {
    const int employee_id = employee_id_;
    // The statement text is shown first, whether or not the insert then succeeds.
    message_box(leave_item_statement_text(employee_id));
    // The grid's pending edit is written before the insert and before the requery that reloads the
    // rows.
    ui_->DBGrid1->write_pending();
    // When no employee has the id, the message has already been shown and the grid stays as it
    // was.
    if (!add_leave_item(employee_id))
        return;
    Data1->set_filter(QStringLiteral("Employee_Id = :employee_id"),
                      {{QStringLiteral("employee_id"), employee_id}});
    ui_->DBGrid1->requery();
}

void employee_leave_frm::Command1_Click() {
    ui_->DBGrid1->write_pending();
    done(QDialog::Accepted);
}

void employee_leave_frm::reject() {
    // Esc takes the Close path, so a pending edit is written and the window ends Accepted rather
    // than Rejected.
    run_guarded("employee_leave_frm", [this] { Command1_Click(); });
}

} // namespace corvane
