/*
 * A modal dialog listing the operators load_deletable_operators returns. Command1 deletes the
 * selected operator after a deletability check and a question, and Command2 cancels. A
 * run_time_error thrown by a click is reported in place, so it does not leave the slot.
 */
#include "shell/delete_operator_frm.h"

#include "data/ztable_access_operator.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "shell/operator_maintenance.h"
#include "shell/pick_combo_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_delete_operator_frm.h"

namespace corvane {

void show_delete_operator() {
    delete_operator_frm dialog;
    dialog.exec();
}

delete_operator_frm::delete_operator_frm() : ui_(std::make_unique<Ui::delete_operator_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    const QList<pick_item> operators = load_deletable_operators();
    // With no operators, the combo starts with index -1, which means no selection. Otherwise it
    // starts on the first operator.
    fill_pick_combo(ui_->operator_name_combo, operators, operators.isEmpty() ? -1 : 0);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

delete_operator_frm::~delete_operator_frm() = default;

void delete_operator_frm::reject() {
    done(QDialog::Rejected);
}

void delete_operator_frm::Command1_Click() {
    QComboBox* list = ui_->operator_name_combo;
    const int operator_id = selected_pick_id(list);
    // A negative id means nothing is selected. An operator that check_operator_deletable refuses
    // is left as it is.
    if (operator_id < 0 || !check_operator_deletable(operator_id))
        return;
    if (message_box(QStringLiteral("Are you sure that you want to delete the Operator '%1'")
                        .arg(list->currentText().trimmed()),
                    mb_yes_no | mb_critical) != mb_yes)
        return;
    delete_operator(operator_id);
    // Deleting the only listed operator closes the dialog as accepted. Otherwise the row is
    // removed and the selection moves to the first remaining row. For example, deleting row 2 of 3
    // leaves 2 rows with row 0 selected.
    if (list->count() == 1) {
        done(QDialog::Accepted);
        return;
    }
    list->removeItem(list->currentIndex());
    list->setCurrentIndex(0);
}

} // namespace corvane
