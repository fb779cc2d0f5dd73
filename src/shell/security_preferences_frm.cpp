/*
 * A modal dialog for the use_security_permissions preference. It fills a combo from
 * load_preference_choices, and OK (Command1) saves the chosen index and closes. Cancel (Command2)
 * or Esc closes without writing. A run_time_error while saving is reported and the dialog stays
 * open, because done() is then never reached.
 */
#include "shell/security_preferences_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/pick_combo_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_security_preferences_frm.h"

namespace corvane {

namespace {
const QString preference = QStringLiteral("use_security_permissions");
}

void show_security_preferences() {
    security_preferences_frm dialog;
    dialog.exec();
}

security_preferences_frm::security_preferences_frm() : ui_(std::make_unique<Ui::security_preferences_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // load_security_preferences
    choices_ = load_preference_choices(preference);
    fill_pick_combo(ui_->Combo1, choices_.items, choices_.selected);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

security_preferences_frm::~security_preferences_frm() = default;

void security_preferences_frm::reject() {
    done(QDialog::Rejected);
}

void security_preferences_frm::Command1_Click() {
    save_preference_choice(preference, choices_, ui_->Combo1->currentIndex());
    done(QDialog::Accepted);
}

} // namespace corvane
