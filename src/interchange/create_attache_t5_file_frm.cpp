/*
 * Runs the modeless payroll export window. The From and To buttons each take a day from the
 * calendar into range_, which is shown as two labels. OK passes the range and the Option2 choice
 * to create_payroll_export and leaves the window open. The window is reached through form<>, and
 * Cancel, Esc and the close box all close it through unload_form.
 */
#include "interchange/create_attache_t5_file_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/calendar_frm.h"
#include "ui_create_attache_t5_file_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvane {

create_attache_t5_file_frm::create_attache_t5_file_frm()
    : ui_(std::make_unique<Ui::create_attache_t5_file_frm>()) {
    ui_->setupUi(this);
    // Sized to its contents before the frame is fixed.
    adjustSize();
    set_fixed_dialog_frame(this, true);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect_guarded(ui_->Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Centred across the screen; the top stays where the window manager puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().x() + (screen->geometry().width() - width()) / 2, y());
}

create_attache_t5_file_frm::~create_attache_t5_file_frm() = default;

void create_attache_t5_file_frm::show_dates() {
    // A side with no date yet shows an empty label.
    ui_->Label3->setText(range_.from ? export_date_label(*range_.from) : QString());
    ui_->Label4->setText(range_.to ? export_date_label(*range_.to) : QString());
}

void create_attache_t5_file_frm::Command2_Click() {
    // The labels are refreshed only when take_from_date accepts the pick; a cancelled calendar
    // leaves the range and labels as they were.
    if (take_from_date(range_, pick_day(this, 0)))
        show_dates();
    ui_->Command4->setFocus();
}

void create_attache_t5_file_frm::Command3_Click() {
    // The same as the From date, applied to the end of the range through take_to_date.
    if (take_to_date(range_, pick_day(this, 0)))
        show_dates();
    ui_->Command4->setFocus();
}

void create_attache_t5_file_frm::Command1_Click() {
    // Option2's state chooses the kind of times exported, and the window stays open afterwards.
    create_payroll_export(range_, ui_->Option2->isChecked());
}

void create_attache_t5_file_frm::Command4_Click() {
    // The window is modeless, so it is closed through unload_form rather than by ending a modal
    // loop.
    unload_form<create_attache_t5_file_frm>();
}

// Esc and the close box take the Cancel path, with any exception caught by run_guarded.
void create_attache_t5_file_frm::reject() {
    run_guarded("create_attache_t5_file_frm", [this] { Command4_Click(); });
}

void show_create_attache_t5_file() {
    try {
        // A check that fails or throws means the window is never built; a thrown error is reported
        // first.
        if (!can_create_attache_t5_file())
            return;
    } catch (const run_time_error& error) {
        report_run_time_error(error);
        return;
    }
    // form<> hands back the one shared window, so a second call brings the same window to the
    // front with its dates kept.
    create_attache_t5_file_frm& window = form<create_attache_t5_file_frm>();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace corvane
