/*
 * Runs the roster start dialog. setup_form fills Combo1 with the start hours for the user's period
 * count. OK shows the warning and, when it is confirmed, sets the chosen period as the start; each
 * button sets answer_ and closes, and ask_roster_start returns answer_ after exec.
 */
#include "roster/dialogs/roster_start_frm.h"

#include "app/preferences.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/roster_start_hours.h"
#include "roster/model/roster_time.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_roster_start_frm.h"

namespace corvane {

dialog_answer ask_roster_start(QWidget* parent) {
    roster_start_frm dialog(parent);
    dialog.exec();
    return dialog.answer();
}

roster_start_frm::roster_start_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::roster_start_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // A run-time error while setting the start is reported here, and the dialog stays open because
    // done is never reached.
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    setup_form();
}

roster_start_frm::~roster_start_frm() = default;

void roster_start_frm::setup_form() {
    ui_->Combo1->clear();
    for (const roster_start_hour& hour :
         roster_start_hours(get_user_preference(QStringLiteral("roster_period_count"))))
        ui_->Combo1->addItem(hour.text, hour.period);
    ui_->Combo1->setCurrentIndex(0);
}

void roster_start_frm::Command1_Click() {
    // The item data is the first period of the chosen hour; it is narrowed to 16 bits before use.
    const int period = static_cast<qint16>(ui_->Combo1->currentData().toInt());
    // Cancelling the warning leaves the start unchanged, but the dialog still answers ok.
    if (message_box(roster_start_warning_text(), mb_ok_cancel | mb_critical) == mb_ok)
        set_roster_start_time_as_actual_period(period);
    answer_ = dialog_answer::ok;
    done(QDialog::Accepted);
}

void roster_start_frm::Command2_Click() {
    answer_ = dialog_answer::cancelled;
    done(QDialog::Rejected);
}

} // namespace corvane
