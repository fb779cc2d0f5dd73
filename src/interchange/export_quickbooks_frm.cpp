/*
 * Runs a modal QuickBooks export window. On opening, the job description list is filled for the
 * current location and the current-day option is checked. Export Now disables itself, then passes
 * the option and the chosen job description id to export_quickbooks_now. Cancel and Esc end the
 * window; it has no close box.
 */
#include "interchange/export_quickbooks_frm.h"

#include "interchange/vendor_quicken_sdk.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_selection.h"
#include "ui_export_quickbooks_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/guarded_slot.h"


namespace corvane {

export_quickbooks_frm::export_quickbooks_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::export_quickbooks_frm>()) {
    // The window flags are set after setupUi; setting them later than that would need the window
    // shown again.
    ui_->setupUi(this);
    // A fixed dialog without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    connect_guarded(ui_->button_export_now, &QPushButton::clicked, this,
                    [this] { button_export_now_Click(); });
    connect_guarded(ui_->button_cancel, &QPushButton::clicked, this, [this] { button_cancel_Click(); });
    setup_form();
    adjustSize();
    // The size is fixed to the laid-out size hint, so the window cannot be resized.
    setFixedSize(sizeHint());
}

export_quickbooks_frm::~export_quickbooks_frm() = default;

void export_quickbooks_frm::showEvent(QShowEvent* event) {
    // Positioned on every show.
    move_to_a_third_down(*this);
    QDialog::showEvent(event);
}

void export_quickbooks_frm::setup_form() {
    load_job_description_combo();
    ui_->option_current_day->setChecked(true);
}

void export_quickbooks_frm::load_job_description_combo() {
    ui_->combo_job_description->clear();
    // A failed load is reported and leaves the list empty; the export can still run with no job
    // description.
    try {
        for (const auto& [description, id] : quickbooks_job_descriptions(get_current_location_id()))
            ui_->combo_job_description->addItem(description, id);
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    }
    // The first entry is selected when the list has any; an empty list has no selection (-1).
    ui_->combo_job_description->setCurrentIndex(ui_->combo_job_description->count() > 0 ? 0 : -1);
}

void export_quickbooks_frm::button_export_now_Click() {
    // Disabled before the export runs, so a second click cannot start another export even if this
    // one fails.
    ui_->button_export_now->setEnabled(false); // one export per opening
    // With no selection, 0 is passed as the job description id.
    const int job_description_id = ui_->combo_job_description->currentIndex() >= 0
                                       ? ui_->combo_job_description->currentData().toInt()
                                       : 0;
    try {
        export_quickbooks_now(ui_->option_current_day->isChecked(), job_description_id);
    } catch (const std::exception& error) {
        report_unexpected_error(error, QStringLiteral("button_export_now_Click"));
    }
}

void export_quickbooks_frm::button_cancel_Click() {
    done(QDialog::Rejected);
}

// Esc runs the same path as Cancel, with any exception caught by run_guarded.
void export_quickbooks_frm::reject() {
    run_guarded("export_quickbooks_frm", [this] { button_cancel_Click(); });
}

// A new window is built for each call; exec blocks until it closes.
void show_export_quickbooks(QWidget* parent) {
    export_quickbooks_frm dialog(parent);
    dialog.exec();
}

} // namespace corvane
