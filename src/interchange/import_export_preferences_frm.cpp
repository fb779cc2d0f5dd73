/*
 * A modal window with one check box for the Ignore_First_Line_of_Parameter_File preference. It
 * opens showing the stored choice; OK stores the box's state and closes; Cancel, Esc and the close
 * box close without storing.
 */
#include "interchange/import_export_preferences_frm.h"

#include "interchange/interchange_preferences.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "ui_import_export_preferences_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/guarded_slot.h"


namespace corvane {

import_export_preferences_frm::import_export_preferences_frm()
    : ui_(std::make_unique<Ui::import_export_preferences_frm>()) {
    ui_->setupUi(this);
    // The title bar keeps only its close button, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    ui_->Check1->setChecked(is_ignore_first_line_checked());
    adjustSize();
}

import_export_preferences_frm::~import_export_preferences_frm() = default;

void import_export_preferences_frm::showEvent(QShowEvent* event) {
    move_to_a_third_down(*this);
    QDialog::showEvent(event);
}

void import_export_preferences_frm::Command2_Click() {
    try {
        store_ignore_first_line(ui_->Check1->isChecked());
    } catch (const run_time_error& error) {
        // A failed store is reported, and the window stays open with the box as the user left it.
        report_run_time_error(error);
        return;
    }
    // OK and Cancel both end with Rejected, so a caller cannot tell them apart by exec()'s result.
    done(QDialog::Rejected);
}

void import_export_preferences_frm::Command1_Click() {
    done(QDialog::Rejected);
}

void import_export_preferences_frm::reject() {
    run_guarded("import_export_preferences_frm", [this] { Command1_Click(); });
}

} // namespace corvane
