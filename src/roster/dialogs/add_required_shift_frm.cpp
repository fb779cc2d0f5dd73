/*
 * A modal dialog that shows a proposed required shift and lets the user change its times and staff
 * count, then inserts it on OK. The times change only through arrow keys, the scroll-bar spins and
 * the defined-shift list, and printable keys typed into them are swallowed. show_proposal fills
 * the boxes with loading_ set, so the handlers that react to those changes skip their work. The OK
 * handler reads the boxes back into shift_ before inserting it, and show_add_required_shift
 * returns answer() once exec has returned.
 */
#include "roster/dialogs/add_required_shift_frm.h"

#include "data/ztable_class.h"
#include "data/ztable_defined_shift.h"
#include "data/ztable_job_description.h"
#include "data/ztable_location.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/required_shift_entry.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_add_required_shift_frm.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <functional>

namespace corvane {

namespace {

// The 12-hour form of a time box, as the grey label beside it shows it; nothing for a text that is
// no time (yet).
QString standard_time(const QString& time_text, int end_form) {
    // Only text shaped like HH:MM, five characters with digits in the two hour and two minute
    // places, is converted. A partly typed time shows an empty label rather than a half-read one.
    const QString t = time_text.trimmed();
    if (t.size() != 5 || !t.at(0).isDigit() || !t.at(1).isDigit() || !t.at(3).isDigit() || !t.at(4).isDigit())
        return QString();
    return convert_roster_period_offset_to_12_hour_time(
        get_roster_start_time_as_actual_period(),
        convert_24_hour_time_to_roster_period(time_text.trimmed(), end_form), end_form);
}

// A scroll bar used as a spin button: its up arrow (a step down in value) and its down arrow.
void connect_spin(QScrollBar* spin, const std::function<void(bool)>& step) {
    // The vertical bar's up arrow emits SingleStepSub, which is read as a step up in time. The
    // slider is put back at 1 after any action, so clicks never build up a position of their own.
    connect_guarded(spin, &QScrollBar::actionTriggered, spin, [spin, step](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub)
            step(true);
        else if (action == QAbstractSlider::SliderSingleStepAdd)
            step(false);
        spin->setSliderPosition(1);
    });
}

} // namespace

// The dialog lives on the stack, so its answer is read after exec returns and before it is
// destroyed.
dialog_answer show_add_required_shift(QWidget* parent, const required_shift_record& proposal) {
    add_required_shift_frm dialog(parent);
    dialog.show_proposal(proposal);
    dialog.exec();
    return dialog.answer();
}

add_required_shift_frm::add_required_shift_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::add_required_shift_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 0.5);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
    connect_guarded(ui_->defined_shift_combo, &QComboBox::activated, this,
                    [this] { defined_shift_combo_Click(); });
    connect_spin(ui_->SpinButton1, [this](bool up) {
        step_time(*ui_->start_time_text, up);
        ui_->start_time_text->setFocus();
    });
    connect_spin(ui_->SpinButton2, [this](bool up) {
        step_time(*ui_->end_time_text, up);
        ui_->end_time_text->setFocus();
    });
    // The filter on these four boxes drives the help text, arrow stepping, the start box's
    // focus-out tidying and the swallowing of keys.
    for (QLineEdit* box : {ui_->start_time_text, ui_->end_time_text, ui_->required_staff_count_text,
                           ui_->schedule_sequence_nr_text})
        box->installEventFilter(this);
    connect_guarded(ui_->start_time_text, &QLineEdit::textChanged, this, [this] { show_standard_times(); });
    connect_guarded(ui_->end_time_text, &QLineEdit::textChanged, this, [this] { show_standard_times(); });
}

void add_required_shift_frm::show_proposal(const required_shift_record& proposal) {
    shift_ = proposal;
    // While loading_ is set, the textChanged handlers and set_fields' own call to
    // show_standard_times return at once. The call after it draws both labels from the final
    // values.
    loading_ = true;
    set_fields();
    loading_ = false;
    show_standard_times();
}

add_required_shift_frm::~add_required_shift_frm() = default;

void add_required_shift_frm::set_fields() {
    const required_shift_record& shift = shift_;
    ui_->date_label->setText(shift.date.toString(QStringLiteral("dd MMM yyyy")));
    ui_->location_label->setText(get_Location_name_by_id(shift.location_id));
    ui_->class_label->setText(shift.class_id != 0 ? get_class_name_by_id(shift.class_id)
                                                  : QStringLiteral("<Any Class>"));
    ui_->job_description_label->setText(get_job_description_by_id(shift.job_description_id));
    ui_->schedule_sequence_nr_text->setText(QString::number(shift.schedule_sequence_nr));
    ui_->start_time_text->setText(shift.start_time24hr);
    ui_->end_time_text->setText(shift.end_time24hr);
    ui_->required_staff_count_text->setText(QString::number(shift.required_staff_count));
    show_standard_times();
    // The list is rebuilt from the table each time the fields are set, with its first entry, id 0,
    // selected.
    load_defined_shifts();
}

void add_required_shift_frm::show_standard_times() {
    if (loading_)
        return;
    ui_->start_time_standard_label->setText(standard_time(ui_->start_time_text->text(), 0));
    ui_->end_time_standard_label->setText(standard_time(ui_->end_time_text->text(), -1));
}

void add_required_shift_frm::load_defined_shifts() {
    QComboBox& list = *ui_->defined_shift_combo;
    list.clear();
    db::query q(QStringLiteral("SELECT defined_shift_id, defined_shift_name FROM defined_shift "
                               "ORDER BY defined_shift_name"),
                QStringLiteral("load_defined_shifts"));
    q.exec();
    // Entry 0 carries id 0, which defined_shift_combo_Click treats as using no defined shift.
    list.addItem(QStringLiteral("Don't Use Defined Shift"), 0);
    while (q.next())
        list.addItem(q.text(1), q.integer(0));
    // With no defined shifts, only entry 0 remains; it is relabelled and the list disabled.
    if (list.count() == 1) {
        list.setItemText(0, QStringLiteral("There are no 'Defined Shifts'"));
        list.setEnabled(false);
    }
    list.setCurrentIndex(0);
}

void add_required_shift_frm::load_start_end_times_by_defined_shift_id(int defined_shift_id) {
    db::query q(
        QStringLiteral("SELECT start_time24hr, end_time24hr FROM defined_shift WHERE defined_shift_id = :id"),
        QStringLiteral("load_start_end_times_by_defined_shift_id"));
    q.bind(QStringLiteral(":id"), defined_shift_id).exec();
    // An id without a row leaves the times as they are. Setting the texts fires textChanged, which
    // redraws the grey labels.
    if (!q.next())
        return;
    ui_->start_time_text->setText(q.text(0));
    ui_->end_time_text->setText(q.text(1));
}

void add_required_shift_frm::defined_shift_combo_Click() {
    const int id = ui_->defined_shift_combo->currentData().toInt();
    if (loading_ || id == 0)
        return;
    load_start_end_times_by_defined_shift_id(id);
}

void add_required_shift_frm::step_time(QLineEdit& box, bool up) {
    box.setText(step_required_shift_time(box.text(), up));
}

// Rewrites the start box in the form convert_roster_period_to_24_hour_time gives for the period
// the typed text maps to.
void add_required_shift_frm::start_time_text_LostFocus() {
    const int period = convert_24_hour_time_to_roster_period(ui_->start_time_text->text().trimmed(), 0);
    ui_->start_time_text->setText(convert_roster_period_to_24_hour_time(period, 0));
}

void add_required_shift_frm::show_help(const QString& value_name) {
    ui_->help_label->setText(QStringLiteral("Press the Up arrow [^] on the keyboard to increase the '%1'.\n"
                                            "Press the Down arrow [v] on the keyboard to decrease the '%1'.")
                                 .arg(value_name));
}

bool add_required_shift_frm::eventFilter(QObject* watched, QEvent* event) {
    // Whatever filter_event raises is handled by run_guarded_or, with false given as the value to
    // return instead.
    return run_guarded_or("add_required_shift_frm", false, [&] { return filter_event(watched, event); });
}

bool add_required_shift_frm::filter_event(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only the watched line edits are handled here; every other object goes to the base filter.
    if (!box)
        return QDialog::eventFilter(watched, event);
    const bool time_box = box == ui_->start_time_text || box == ui_->end_time_text;
    if (event->type() == QEvent::FocusIn) {
        show_help(box == ui_->start_time_text             ? QStringLiteral("Start Time")
                  : box == ui_->end_time_text             ? QStringLiteral("End Time")
                  : box == ui_->required_staff_count_text ? QStringLiteral("Required Staff Count")
                                                          : QStringLiteral("Schedule Sequence Nr"));
    } else if (event->type() == QEvent::FocusOut && box == ui_->start_time_text) {
        // Only the start box is tidied on losing focus; the end box keeps its text as set.
        start_time_text_LostFocus();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        const bool up = key->key() == Qt::Key_Up;
        // Tab, Backtab, Escape, Return and Enter are let through so that focus can move and the
        // dialog's default and cancel keys still work. Every other key on the start box is
        // swallowed.
        if (box == ui_->start_time_text) {
            if (arrow)
                step_time(*box, up);
            // The key swallowed, the end follows a start moved past it.
            if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape &&
                key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
                ui_->end_time_text->setText(
                    end_time_after_start_change(ui_->start_time_text->text(), ui_->end_time_text->text()));
                return true;
            }
        } else if (time_box) {
            // On the end box, arrows step the time and are consumed; the later check drops
            // printable keys, while editing keys such as Backspace still reach the box.
            if (arrow) {
                step_time(*box, up);
                return true;
            }
            // Typed characters are dropped: the times change by the arrows, spins and defined shifts.
            if (!key->text().isEmpty() && key->text().at(0).isPrint())
                return true;
        } else if (arrow) {
            // The sequence number is shown, not chosen here: only the staff count steps.
            if (box == ui_->required_staff_count_text)
                box->setText(step_required_shift_number(box->text(), up));
            // Both arrows are consumed for the count and sequence boxes. Other keys fall through,
            // so the staff count can still be typed.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void add_required_shift_frm::Command1_Click() {
    // A rejected entry shows its message and keeps the dialog open with shift_ as read so far.
    if (!get_fields())
        return;
    try {
        // If the insert fails, the error is reported and the dialog stays open, its answer left
        // unchanged.
        insert_required_shift(shift_);
    } catch (const run_time_error& error) {
        report_run_time_error(error);
        return;
    }
    // The answer becomes ok only once the insert has succeeded.
    answer_ = dialog_answer::ok;
    accept();
}

bool add_required_shift_frm::get_fields() {
    QString message;
    // read_required_shift_entry writes the parsed values into shift_ and returns false with the
    // message to show when a box cannot be accepted.
    if (!read_required_shift_entry(ui_->start_time_text->text(), ui_->end_time_text->text(),
                                   ui_->required_staff_count_text->text(), shift_, message)) {
        message_box(message);
        return false;
    }
    return true;
}

} // namespace corvane
