/*
 * Runs the getting-started wizard window. The constructor fills in the window, blocks mouse clicks
 * on the first five step boxes and calls check_for_completed_steps. That call ticks the complete
 * steps and, when the stored position is past step 5, turns the window into a Finish page. Next
 * (Command1) advances the stored position only when the current step's test passes, shows the
 * step's notes and Go caption, and disables itself. Go opens the step's window and re-enables
 * Next, and ticks the step once its table holds a row. The skip button switches to the sample
 * database and closes the wizard.
 */
#include "shell/getting_started_frm.h"

#include "app/database_session.h"
#include "app/preferences.h"
#include "data/ztable_department.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "dialogs/generic_select_frm.h"
#include "shell/getting_started.h"
#include "shell/main_corvane_frm.h"
#include "shell/sample_database_selector.h"
#include "widgets/dialog_frame.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_getting_started_frm.h"

#include <QEvent>

namespace corvane {

namespace {

// Both roles are set so one helper colours a check box caption (WindowText) or a push button
// caption (ButtonText).
void set_caption_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

const QColor blue(0, 0, 255);

} // namespace

void show_getting_started() {
    getting_started_frm wizard;
    wizard.exec();
}

getting_started_frm::getting_started_frm() : ui_(std::make_unique<Ui::getting_started_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    ui_->StepNotes->setText(getting_started_welcome_text());
    // A press on one of the first five boxes only moves the focus to Next: they cannot be ticked
    // by hand.
    for (int index = 0; index < 5; ++index)
        step_check_box(index)->installEventFilter(this);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this,
                    [this] { run_handler("Command1", &getting_started_frm::Command1_Click); });
    connect_guarded(ui_->GoButton, &QPushButton::clicked, this,
                    [this] { run_handler("GoButton", &getting_started_frm::GoButton_Click); });
    connect_guarded(ui_->button_skip_and_use_evaluation_database, &QPushButton::clicked, this, [this] {
        run_handler("button_skip_and_use_evaluation_database",
                    &getting_started_frm::button_skip_and_use_evaluation_database_Click);
    });
    // Cancel closes the wizard and leaves the stored position as it is.
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, &QDialog::reject);
    // This runs after the welcome text is set, so when every step is already complete the
    // all-complete text replaces it.
    check_for_completed_steps();
}

getting_started_frm::~getting_started_frm() = default;

QCheckBox* getting_started_frm::step_check_box(int index) const {
    // Looked up by object name from the steps table, so those names must match the form's widget
    // names; findChild answers null when no child has the name.
    return findChild<QCheckBox*>(QLatin1String(getting_started_step_at(index).check_box));
}

// A run_time_error goes to its own reporter; any other std::exception is reported with
// "getting_started_frm.<control>" as its place. Nothing else is caught.
void getting_started_frm::run_handler(const char* control, void (getting_started_frm::*handler)()) {
    try {
        (this->*handler)();
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    } catch (const std::exception& error) {
        report_unexpected_error(error, QStringLiteral("getting_started_frm.") + QLatin1String(control));
    }
}

bool getting_started_frm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        ui_->Command1->setFocus();
        // Press and double click are swallowed after moving the focus, and the release below is
        // swallowed too, so the box never sees a full click and its tick does not change.
        return true;
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void getting_started_frm::check_for_completed_steps() {
    const auto complete = corvane::check_for_completed_steps();
    for (int index = 0; index < getting_started_step_count; ++index)
        if (complete[std::size_t(index)])
            step_check_box(index)->setChecked(true);
    // A position above 5 means no step is left to do.
    if (getting_started_position() > 5) {
        ui_->StepNotes->setText(getting_started_all_complete_text());
        ui_->GoButton->hide();
        ui_->Command2->hide();
        ui_->Command1->setText(QStringLiteral("&Finish"));
    }
}

void getting_started_frm::Command1_Click() {
    ui_->button_skip_and_use_evaluation_database->hide();
    const int current = getting_started_position();
    // The position advances only past a step that is now complete. The first press after opening
    // usually finds the lowest incomplete step, so the position stays and that step's notes are
    // shown. For example, position 2 with no departments stays 2.
    if (current >= 0 && current <= 5 && is_getting_started_step_complete(current))
        set_getting_started_position(current + 1);
    const int step = getting_started_position();
    if (step > 5) {
        message_box(
            QStringLiteral("Congratulations! You can now go to the Roster form and start creating staff "
                           "schedules for your organisation."),
            mb_ok_only);
        accept();
        return;
    }
    // A negative position, which nothing in this file writes, leaves the window unchanged.
    if (step < 0)
        return;
    ui_->StepNotes->setText(getting_started_step_notes(step));
    set_caption_colour(step_check_box(step), blue);
    ui_->GoButton->setText(QLatin1String(getting_started_step_at(step).go_caption));
    ui_->GoButton->show();
    if (step == 0)
        ui_->StepNotes->setStyleSheet(QStringLiteral("background: white; color: black; padding: 6px"));
    set_caption_colour(ui_->Command1, Qt::black);
    // Next stays disabled until Go has been pressed for this step.
    ui_->Command1->setEnabled(false);
}

void getting_started_frm::GoButton_Click() {
    const int step = getting_started_position();
    if (step >= 0 && step <= 4) {
        open_registered_window(QLatin1String(getting_started_step_at(step).window));
    } else if (step == 5) {
        // If the pick yields no department id, no window opens, but Next is still re-enabled
        // below.
        if (const std::optional<int> department_id = pick_from_list(this, {QStringLiteral("Department"),
                                                                           QStringLiteral("Department"),
                                                                           QStringLiteral("Department_Name"),
                                                                           QStringLiteral("Department_Id"),
                                                                           {},
                                                                           {}})) {
            open_registered_window(QStringLiteral("add_employee_frm"), *department_id);
        }
    } else {
        // Any other position opens nothing and leaves Next disabled.
        return;
    }
    ui_->Command1->setEnabled(true);
    set_caption_colour(ui_->Command1, blue);
    // Only a step whose table now has a row is ticked. Otherwise Next is enabled but does not
    // advance, and the next press shows the same step again.
    if (is_getting_started_step_complete(step)) {
        step_check_box(step)->setChecked(true);
        set_caption_colour(step_check_box(step), Qt::black);
        ui_->StepNotes->setText(getting_started_completion_text(step));
    }
}

void getting_started_frm::button_skip_and_use_evaluation_database_Click() {
    // The choice is written only into the sample database once it is open; a refused switch leaves
    // the open database as it was.
    if (change_database_location(demo_database_path(sample_database_choice))) {
        update_user_preference(QStringLiteral("Use Demo Database"), sample_database_choice);
        update_user_preference(QStringLiteral("allow_use_evaluation_database_combo"), sample_database_choice);
    }
    if (is_loaded<main_corvane_frm>()) {
        // The flag is false while the main window's selector is shown and true afterwards,
        // whatever it was before.
        g_database_connection.demo_database_combo_ready = false;
        form<main_corvane_frm>().show_demonstration_database_selector(true);
        g_database_connection.demo_database_combo_ready = true;
    }
    // The wizard closes whether or not the database switch succeeded.
    accept();
}

} // namespace corvane
