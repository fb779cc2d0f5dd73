/*
 * A modal window that shows the application and database versions, the performed and required
 * upgrades, and an Upgrade Now button that runs one pending upgrade per click. The constructor
 * styles the window, fills its labels through setup_form, then calls prepare_for_upgrade to show
 * the next target and the button, show the at-required notice, or leave the window as it is. Each
 * click passes the progress bar to upgrade_now through upgrade_display callbacks. After a
 * committed upgrade it reloads the history and version label, and then decides the state again. A
 * run_time_error from a click is reported unless the file was busy.
 */
#include "shell/database_upgrade_frm.h"

#include "app/preferences.h"
#include "app/versions.h"
#include "data/ztable_upgrade.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/database_location.h"
#include "shell/database_upgrade.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_database_upgrade_frm.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

// The window's picture: a database drum with an arrow pointing up.
QPixmap upgrade_picture() {
    // The picture is 96 by 96, the same as the fixed size given to Image1 in the constructor.
    QPixmap picture(96, 96);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor body(0x00, 0x50, 0x60);
    painter.setPen(QPen(body.darker(), 2));
    painter.setBrush(QColor(0x00, 0x80, 0x80));
    painter.drawRect(10, 30, 46, 50);
    painter.drawEllipse(10, 72, 46, 16);
    painter.setPen(Qt::NoPen);
    // Filling the body again without a pen hides the rectangle's bottom edge and the upper arc of
    // the bottom ellipse, so only the lower curve shows as the drum's base.
    painter.drawRect(11, 30, 45, 49);
    painter.setPen(QPen(body.darker(), 2));
    painter.setBrush(QColor(0x40, 0xB0, 0xB0));
    // The top ellipse is drawn last so it lies over the body as the drum's lid.
    painter.drawEllipse(10, 22, 46, 16);
    QPainterPath arrow;
    arrow.moveTo(76, 10);
    arrow.lineTo(92, 34);
    arrow.lineTo(82, 34);
    arrow.lineTo(82, 80);
    arrow.lineTo(70, 80);
    arrow.lineTo(70, 34);
    arrow.lineTo(60, 34);
    arrow.closeSubpath();
    painter.setBrush(QColor(0xE0, 0x90, 0x10));
    painter.setPen(QPen(QColor(0x90, 0x50, 0x00), 2));
    painter.drawPath(arrow);
    return picture;
}

} // namespace

void show_database_upgrade() {
    database_upgrade_frm dialog;
    dialog.exec();
}

database_upgrade_frm::database_upgrade_frm() : ui_(std::make_unique<Ui::database_upgrade_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    QPalette white = ui_->Frame1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui_->Frame1->setPalette(white);
    ui_->Image1->setFixedSize(96, 96);
    ui_->Image1->setPixmap(upgrade_picture());
    QFont title = ui_->Label5->font();
    title.setPointSize(24);
    title.setBold(true);
    ui_->Label5->setFont(title);
    QPalette grey = ui_->Label9->palette();
    grey.setColor(QPalette::WindowText, Qt::darkGray);
    ui_->Label9->setPalette(grey);
    ui_->application_version_label->setPalette(grey);
    // The completion and status labels stay hidden until a click succeeds or the at-required state
    // shows them.
    ui_->uprade_completion_status_label->hide();
    ui_->current_upgrade_status_label->hide();
    connect_guarded(ui_->upgrade_now_button, &QPushButton::clicked, this, [this] {
        try {
            upgrade_now_button_Click();
        } catch (const run_time_error& error) {
            // A busy file: the upgrade ran in one transaction, rolled back whole; the window stays
            // as it was, for another try.
            report_error_unless_busy(error, run_time_error_text(error), error.source(),
                                     QStringLiteral("The database has not been upgraded, and nothing in it "
                                                    "was changed."));
        }
    });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { reject(); });
    // The labels are filled first; prepare_for_upgrade may then replace the required-version text
    // with the next target.
    setup_form();
    prepare_for_upgrade(g_required_database_version);
}

database_upgrade_frm::~database_upgrade_frm() = default;

void database_upgrade_frm::reject() {
    done(QDialog::Rejected);
}

void database_upgrade_frm::setup_form() {
    ui_->progress_bar->setValue(0);
    ui_->application_version_label->setText(get_application_version_nr());
    ui_->current_database_version_label->setText(g_database_version);
    ui_->database_location_label->setText(database_location_setting());
    ui_->upgrade_version_required_label->setText(get_minimum_upgrade_version_required());
    load_database_upgrade_history();
}

void database_upgrade_frm::load_database_upgrade_history() {
    const upgrade_history history = corvane::load_database_upgrade_history();
    // Both lists are cleared so that reloading after an upgrade does not duplicate their entries.
    ui_->upgrades_required_list->clear();
    ui_->upgrades_performed_list->clear();
    ui_->upgrades_required_list->addItems(history.required);
    ui_->upgrades_performed_list->addItems(history.performed);
}

void database_upgrade_frm::prepare_for_upgrade(const QString& required_version) {
    QString target;
    switch (corvane::prepare_for_upgrade(required_version, target)) {
    // Nothing pending and another version: every widget stays as setup_form left it.
    case upgrade_window_state::unchanged:
        return;
    case upgrade_window_state::at_required:
        ui_->current_upgrade_status_label->show();
        ui_->update_database_version_nr_prompt_label->hide();
        ui_->upgrade_version_required_label->hide();
        // The button is both disabled and hidden, so no further upgrade can start from this
        // window.
        ui_->upgrade_now_button->setEnabled(false);
        ui_->upgrade_now_button->hide();
        return;
    case upgrade_window_state::upgrade:
        ui_->upgrade_version_required_label->setText(target);
        ui_->upgrade_version_required_label->show();
        ui_->current_database_version_prompt_label->show();
        ui_->current_database_version_label->show();
        ui_->upgrade_now_button->setEnabled(true);
        ui_->upgrade_now_button->show();
        return;
    }
}

void database_upgrade_frm::upgrade_now_button_Click() {
    upgrade_display display;
    // A new maximum also puts the bar back at 0 for the new run.
    display.set_maximum = [this](int maximum) {
        ui_->progress_bar->setMaximum(maximum);
        ui_->progress_bar->setValue(0);
    };
    display.set_value = [this](int value) { ui_->progress_bar->setValue(value); };
    // Any completion text from an earlier click is hidden before this run.
    ui_->uprade_completion_status_label->hide();
    QString completion;
    upgrade_record looked_up;
    const bool upgraded = upgrade_now(display, completion, &looked_up);
    // No pending upgrade above the current version: the click ends with the look-up's message.
    if (looked_up.to_version.isEmpty())
        return;
    // A failed upgrade has already shown its messages; the window is only re-prepared below.
    if (upgraded) {
        ui_->uprade_completion_status_label->setText(completion);
        ui_->uprade_completion_status_label->show();
        load_database_upgrade_history();
        // The version label shows the stored preference read again after the commit.
        ui_->current_database_version_label->setText(
            get_preference_description_by_name_number(QStringLiteral("database_version"), 1));
    }
    // The state is decided again after every click that found an upgrade, so the next target or
    // the at-required notice appears.
    prepare_for_upgrade(g_required_database_version);
}

} // namespace corvane
