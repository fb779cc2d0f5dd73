/*
 * Runs the archive window: Select Date takes a day from the calendar and shows it, and OK hands
 * that day to archive_roster_bookings_ok, which asks for the file and moves the rows. Cancel, Esc
 * and the close box all end the window through Command4_Click.
 */
#include "interchange/archive_roster_bookings_frm.h"

#include "app/folders.h"
#include "interchange/archive_bookings.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/calendar_frm.h"
#include "ui_archive_roster_bookings_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include <QDir>

namespace corvane {

archive_roster_bookings_frm::archive_roster_bookings_frm()
    : ui_(std::make_unique<Ui::archive_roster_bookings_frm>()) {
    ui_->setupUi(this);
    // Sizes the window to its laid-out contents before the frame is fixed, so the fixed size is
    // the fitted one.
    adjustSize();
    set_fixed_dialog_frame(this, true);
    setModal(true);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

archive_roster_bookings_frm::~archive_roster_bookings_frm() = default;

void archive_roster_bookings_frm::showEvent(QShowEvent* event) {
    // Placed again on every show, a third of the way across and down.
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    QDialog::showEvent(event);
}

void archive_roster_bookings_frm::Command2_Click() {
    // Only a day that was actually picked replaces the date and its label; a cancelled calendar
    // keeps both.
    if (take_archive_date(archive_date_, pick_day(this, 0)))
        ui_->Label3->setText(archive_date_->toString(QStringLiteral("dddd, MMM d yyyy")));
    ui_->Command4->setFocus();
}

// The window stays open after OK, whether the archive worked, was refused or failed.
void archive_roster_bookings_frm::Command1_Click() {
    try {
        // Without a date of its own the file is named after the date last picked anywhere.
        archive_roster_bookings_ok(archive_date_, archive_date_.value_or(last_picked_date()));
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    }
    // The working folder goes back to the home folder after every OK, including one that ended in
    // a reported error.
    QDir::setCurrent(g_home_directory);
}

void archive_roster_bookings_frm::Command4_Click() {
    done(QDialog::Rejected);
}

// Esc and the close box run the same path as Cancel, with any exception caught by run_guarded.
void archive_roster_bookings_frm::reject() {
    run_guarded("archive_roster_bookings_frm", [this] { Command4_Click(); });
}

// A new window is built for each call, so no date is carried over from an earlier opening.
void show_archive_roster_bookings() {
    archive_roster_bookings_frm dialog;
    dialog.exec();
}

} // namespace corvane
