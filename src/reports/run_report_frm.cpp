/*
 * Shows a dialog that fills a combo box with report names and runs the selected one through the
 * report control it owns. The list is loaded on the first show, not in the constructor. Command1
 * runs the chosen report and Command2 closes the dialog. An error while running also closes it,
 * after a message.
 */
#include "reports/run_report_frm.h"

#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "reports/report_errors.h"
#include "reports/run_report.h"
#include "ui_run_report_frm.h"
#include "widgets/form_layout.h"
#include "widgets/guarded_slot.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>

namespace corvane {

run_report_frm::run_report_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::run_report_frm>()),
      control_(std::make_unique<report_control>()) {
    ui_->setupUi(this);
    setFont(form_font(false));
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, &run_report_frm::Command1_Click);
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, &run_report_frm::Command2_Click);
}

run_report_frm::~run_report_frm() = default;

// loaded_ limits Form_Load to the first show, so showing the dialog again keeps its list and
// current choice.
void run_report_frm::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        run_guarded("run_report_frm", [this] { Form_Load(); });
    }
    QDialog::showEvent(event);
}

void run_report_frm::Form_Load() {
    // Centred across the screen; the top stays where it is.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().width() / 2 - width() / 2, y());
    load_report_names();
}

void run_report_frm::load_report_names() {
    ui_->Combo1->clear();
    // Qualified because this member's name hides the free function that reads the names.
    ui_->Combo1->addItems(corvane::load_report_names());
    if (ui_->Combo1->count() > 0)
        ui_->Combo1->setCurrentIndex(0);
}

// A run that succeeds leaves the dialog open for the next choice. Any run_time_error shows the
// busy-database report or the general error message, then closes the dialog as Rejected.
void run_report_frm::Command1_Click() {
    try {
        run_chosen_report(*control_, ui_->Combo1->currentText());
    } catch (const run_time_error& error) {
        if (is_database_busy(error))
            report_database_busy(error, report_not_made_outcome());
        else
            message_box(report_error_text(error.number(), error.description()), mb_ok_only,
                        QStringLiteral("Error"));
        done(QDialog::Rejected);
    }
}

void run_report_frm::Command2_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
