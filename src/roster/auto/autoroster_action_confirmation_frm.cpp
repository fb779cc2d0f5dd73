/*
 * Builds the automatic-scheduling confirmation dialog in code and installs a function that shows
 * it modally and returns the user's answer. The radio buttons set answer_ and swap the help text,
 * which is built from the current location, job description and roster week. The combo box lists
 * the scheduling methods. OK writes the chosen method into the current week and accepts, while
 * Cancel and Esc go through reject, which sets the answer to cancelled. The answer is read only
 * after exec returns.
 */
#include "roster/auto/autoroster_action_confirmation_frm.h"

#include "roster/auto/autoroster_confirmation.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "widgets/form_layout.h"
#include "widgets/guarded_slot.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace corvane {

namespace {

// A fresh dialog on each call, so every confirmation starts with remove selected and the first
// method. answer() is read after exec has returned, when OK or reject has set its final value.
dialog_answer show_window() {
    autoroster_action_confirmation_frm dialog;
    dialog.exec();
    return dialog.answer();
}

} // namespace

autoroster_action_confirmation_frm::autoroster_action_confirmation_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("autoroster_action_confirmation_frm"));
    setWindowTitle(QStringLiteral("AutoCreate Roster Action Confirmation"));
    // Fixed border, no control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(tw(6840), tw(4125));
    setFont(form_font(false));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw_rect(120, 60, 6600, 2700));

    labelprompt_automatic_scheduling_method =
        new QLabel(QStringLiteral("Automatic Scheduling Method :"), Frame1);
    labelprompt_automatic_scheduling_method->setObjectName(
        QStringLiteral("labelprompt_automatic_scheduling_method"));
    labelprompt_automatic_scheduling_method->setGeometry(tw_rect(120, 300, 2600, 300));

    combo_automatic_scheduling_method = new QComboBox(Frame1);
    combo_automatic_scheduling_method->setObjectName(QStringLiteral("combo_automatic_scheduling_method"));
    combo_automatic_scheduling_method->setEditable(false);
    combo_automatic_scheduling_method->setGeometry(tw_rect(2760, 240, 3700, 360));

    Line1 = new QFrame(Frame1);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(tw_rect(120, 780, 6360, 30));

    Label2 = new QLabel(QStringLiteral("Before Automatic Scheduling ..."), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(tw_rect(120, 900, 3000, 300));

    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(tw_rect(360, 1200, 6000, 900));

    remove_existing_bookings_option =
        new QRadioButton(QStringLiteral("Remove Existing Roster Bookings ..."), Frame2);
    remove_existing_bookings_option->setObjectName(QStringLiteral("remove_existing_bookings_option"));
    remove_existing_bookings_option->setGeometry(tw_rect(120, 120, 5600, 300));
    // Checked to match answer_'s starting value, remove_existing_bookings, so the visible choice
    // and the answer agree before any click.
    remove_existing_bookings_option->setChecked(true);

    retain_existing_bookings_option =
        new QRadioButton(QStringLiteral("Retain Existing Roster Bookings ..."), Frame2);
    retain_existing_bookings_option->setObjectName(QStringLiteral("retain_existing_bookings_option"));
    retain_existing_bookings_option->setGeometry(tw_rect(120, 480, 5600, 300));

    Label1 =
        new QLabel(QStringLiteral("... for the current Roster Week, Location and Job Description."), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(tw_rect(120, 2220, 6360, 300));

    help_message_label = new QLabel(this);
    help_message_label->setObjectName(QStringLiteral("help_message_label"));
    help_message_label->setGeometry(tw_rect(120, 2820, 6600, 660));
    help_message_label->setWordWrap(true);
    help_message_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_colours(help_message_label, QColor(0xFF, 0xFF, 0xE0), Qt::black);

    ok_command = new QPushButton(QStringLiteral("&OK"), this);
    ok_command->setObjectName(QStringLiteral("ok_command"));
    ok_command->setGeometry(tw_rect(3960, 3600, 1320, 390));
    // OK is the default button, so Enter accepts; Cancel is kept from becoming the default when it
    // has focus.
    ok_command->setDefault(true);
    ok_command->setAutoDefault(true);

    cancel_command = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_command->setObjectName(QStringLiteral("cancel_command"));
    cancel_command->setGeometry(tw_rect(5400, 3600, 1320, 390));
    cancel_command->setAutoDefault(false);

    connect_guarded(ok_command, &QPushButton::clicked, this, [this] { ok_clicked(); });
    // Routed through the reject override, so Cancel and Esc both leave the answer cancelled.
    connect_guarded(cancel_command, &QPushButton::clicked, this, [this] { reject(); });
    // clicked fires on the user's click, not on setChecked, so the constructor's setChecked(true)
    // never passes through here; that is why the remove help text is set directly below.
    connect_guarded(remove_existing_bookings_option, &QRadioButton::clicked, this, [this] {
        answer_ = dialog_answer::remove_existing_bookings;
        display_remove_bookings_help_message();
    });
    connect_guarded(retain_existing_bookings_option, &QRadioButton::clicked, this, [this] {
        answer_ = dialog_answer::retain_existing_bookings;
        display_retain_bookings_help_message();
    });

    // Load: remove is the answer until the user chooses otherwise.
    display_remove_bookings_help_message();
    // With no method rows the combo stays empty and its current data reads as 0, so OK then leaves
    // the week's method unchanged.
    load_automatic_scheduling_methods();

    // Centred across the primary screen; vertically the top is area top + height/3 - dialog
    // height/3, so 1080 and 275 pixels give 360 - 91 = 269.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + area.height() / 3 - height() / 3);
    }
}

void autoroster_action_confirmation_frm::get_fields() {
    // The selected item's data, 1 or 2 per method row, decides how
    // apply_automatic_scheduling_method sets the week's method.
    apply_automatic_scheduling_method(combo_automatic_scheduling_method->currentData().toInt());
}

void autoroster_action_confirmation_frm::load_automatic_scheduling_methods() {
    for (const scheduling_method_entry& method : corvane::load_automatic_scheduling_methods())
        combo_automatic_scheduling_method->addItem(method.description, method.item_data);
    combo_automatic_scheduling_method->setCurrentIndex(0);
}

void autoroster_action_confirmation_frm::display_remove_bookings_help_message() {
    help_message_label->setText(remove_bookings_help_message(
        get_current_location_id(), get_current_job_description_id(), get_roster_week_start_date()));
}

void autoroster_action_confirmation_frm::display_retain_bookings_help_message() {
    help_message_label->setText(retain_bookings_help_message(
        get_current_location_id(), get_current_job_description_id(), get_roster_week_start_date()));
}

// answer_ already holds the radio choice; OK only adds the scheduling method and closes with
// Accepted.
void autoroster_action_confirmation_frm::ok_clicked() {
    if (check_fields())
        get_fields();
    hide();
    done(QDialog::Accepted);
}

// Also reached by Esc, since QDialog maps it to reject.
void autoroster_action_confirmation_frm::reject() {
    answer_ = dialog_answer::cancelled;
    hide();
    done(QDialog::Rejected);
}

// Until this is called, show_autoroster_action_confirmation has no window and answers cancelled.
void install_autoroster_action_confirmation() {
    set_autoroster_confirmation_window(&show_window);
}

} // namespace corvane
