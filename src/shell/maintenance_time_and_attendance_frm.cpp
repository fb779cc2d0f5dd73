/*
 * Builds a modal dialog for two time-and-attendance preferences: the export-and-reporting choice,
 * read from Preferences, and the pivot minutes, offered as 2 to 14. The constructor loads both
 * current values into their drop-down lists, OK writes them back, and Cancel or Esc close the
 * dialog without writing anything. When a stored value matches no entry, its list starts with
 * nothing selected, and saving then leaves that preference as it was.
 */
#include "shell/maintenance_time_and_attendance_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/pick_combo_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_maintenance_time_and_attendance_frm.h"

namespace corvane {

namespace {
const QString export_preference = QStringLiteral("export_report_tna_to_minute");
}

void show_time_and_attendance_preferences() {
    maintenance_time_and_attendance_frm dialog;
    dialog.exec();
}

maintenance_time_and_attendance_frm::maintenance_time_and_attendance_frm()
    : ui_(std::make_unique<Ui::maintenance_time_and_attendance_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // setup_form: the export choices, then the pivot minutes.
    choices_ = load_preference_choices(export_preference);
    fill_pick_combo(ui_->combobox_export_and_reporting, choices_.items, choices_.selected);
    if (!choices_.items.isEmpty()) {
        for (int minutes = first_pivot_minutes; minutes <= last_pivot_minutes; ++minutes)
            ui_->Combo1->addItem(QString::number(minutes));
        // A stored pivot of 5 selects index 3 (5 - 2); a value outside 2 to 14 gives -1, which
        // leaves nothing selected.
        ui_->Combo1->setCurrentIndex(current_pivot_index());
    }
    // A run_time_error raised while saving is reported, and the dialog stays open because done()
    // is never reached.
    connect_guarded(ui_->button_ok, &QPushButton::clicked, this, [this] {
        try {
            button_ok_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->button_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

maintenance_time_and_attendance_frm::~maintenance_time_and_attendance_frm() = default;

void maintenance_time_and_attendance_frm::reject() {
    done(QDialog::Rejected);
}

void maintenance_time_and_attendance_frm::button_ok_Click() {
    // The pivot is written before the export choice, so a failure in the second write leaves the
    // first one stored.
    save_pivot_index(ui_->Combo1->currentIndex());
    save_preference_choice(export_preference, choices_, ui_->combobox_export_and_reporting->currentIndex());
    done(QDialog::Accepted);
}

} // namespace corvane
