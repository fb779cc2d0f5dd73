/*
 * Runs the about box: the constructor fills both version labels, and the Close button and Esc
 * (through reject) both reach Command1_Click, which ends the dialog Rejected.
 */
#include "shell/about_frm.h"

#include "app/versions.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_about_frm.h"

namespace corvane {

void show_about() {
    about_frm dialog;
    dialog.exec();
}

about_frm::about_frm() : ui_(std::make_unique<Ui::about_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 2.0 / 5.0, 1.0 / 2.0);
    ui_->Label6->setText(u'v' + get_application_version_nr());
    ui_->label_database_version->setText(u'v' + get_database_version_nr());
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

about_frm::~about_frm() = default;

// Esc goes through run_guarded to the same handler as Close, so both exits end the same way.
void about_frm::reject() {
    run_guarded("about_frm", [this] { Command1_Click(); });
}

void about_frm::Command1_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
