/*
 * A modal dialog choosing how employee availability ranges are kept. It loads the choices for
 * preference multiple_availability_ranges into a combo, starting on the stored choice. OK saves
 * the combo's index through save_preference_choice and accepts, and Cancel rejects.
 */
#include "shell/employee_user_preferences_frm.h"

#include "platform/error_report.h"
#include "widgets/guarded_slot.h"
#include <QComboBox>
#include "platform/run_time_error.h"
#include "shell/pick_combo_frm.h"
#include "widgets/dialog_frame.h"

#include "ui_employee_user_preferences_frm.h"

namespace corvane {

namespace {
const QString preference = QStringLiteral("multiple_availability_ranges");
}

void show_employee_user_preferences() {
    employee_user_preferences_frm dialog;
    dialog.exec();
}

employee_user_preferences_frm::employee_user_preferences_frm()
    : ui_(std::make_unique<Ui::employee_user_preferences_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    // It keeps the position of its design.
    // load_employee_availability_preferences
    choices_ = load_preference_choices(preference);
    fill_pick_combo(ui_->employee_availability_combo, choices_.items, choices_.selected);
    // Several ranges a day cannot be turned back into one here.
    if (choices_.selected >= 0 && choices_.items.at(choices_.selected).id == -1)
        ui_->employee_availability_combo->setEnabled(false);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

employee_user_preferences_frm::~employee_user_preferences_frm() = default;

void employee_user_preferences_frm::reject() {
    done(QDialog::Rejected);
}

void employee_user_preferences_frm::Command1_Click() {
    // The combo's current index is passed as it stands, including -1 when nothing is selected.
    save_preference_choice(preference, choices_, ui_->employee_availability_combo->currentIndex());
    done(QDialog::Accepted);
}

} // namespace corvane
