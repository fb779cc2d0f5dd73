/*
 * Provides the add, edit and delete defined-shift dialogs and registers them as windows.
 * defined_shift_details_base holds the shared form. Buttons move job descriptions between the
 * available and applicable lists, an event filter corrects the time boxes on focus loss, and OK
 * checks and then saves through defined_shift_edit. The add and edit windows differ in adding_ and
 * in shift_, which edit() fills before the window is shown. The delete window lists the shifts in
 * a combo and deletes the chosen one after a yes/no warning.
 */
#include "maintenance/defined_shift_windows_frm.h"

#include "app/preferences.h"
#include "data/ztable_defined_shift.h"
#include "maintenance/defined_shift_edit.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_defined_shift_details_frm.h"
#include "ui_delete_defined_shift_frm.h"

#include <QEvent>

namespace corvane {

namespace {

// Each item shows the description and keeps the job description's id in UserRole; the first row is
// made current so a button press has a target.
void fill_job_descriptions(QListWidget& list, const QString& sql, int defined_shift_id) {
    list.clear();
    db::query q(sql, QStringLiteral("load_job_descriptions"));
    q.bind(QStringLiteral(":id"), defined_shift_id).exec();
    while (q.next()) {
        auto* item = new QListWidgetItem(q.text(1), &list);
        item->setData(Qt::UserRole, q.integer(0));
    }
    if (list.count() > 0)
        list.setCurrentRow(0);
}

// Only a current item that is also selected moves. It is appended at the end of the other list, so
// moved items stay in the order moved rather than by description.
void move_selected(QListWidget& from, QListWidget& to) {
    QListWidgetItem* item = from.currentItem();
    if (!item || !item->isSelected())
        return;
    auto* moved = new QListWidgetItem(item->text(), &to);
    moved->setData(Qt::UserRole, item->data(Qt::UserRole));
    // takeItem hands the item over, so it is deleted here once copied.
    delete from.takeItem(from.row(item));
}

// Registers a factory that builds the dialog and runs it modally on each call; a name already
// registered is left alone, so repeated calls add nothing.
template <class F> void register_modal(const char* window_name) {
    const QString name = QLatin1String(window_name);
    if (!is_window_registered(name))
        register_window(name, [] {
            F dialog;
            dialog.exec();
        });
}

} // namespace

defined_shift_details_base::defined_shift_details_base(bool adding)
    : ui_(std::make_unique<Ui::defined_shift_details_frm>()), adding_(adding) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 0.5);
    connect_guarded(ui_->add_job_description_button, &QPushButton::clicked, this,
                    [this] { add_job_description_Click(); });
    connect_guarded(ui_->remove_job_description_button, &QPushButton::clicked, this,
                    [this] { remove_job_description_button_Click(); });
    connect_guarded(ui_->ok_button, &QPushButton::clicked, this, [this] { ok_button_Click(); });
    connect_guarded(ui_->cancel_button, &QPushButton::clicked, this, [this] { reject(); });
    // Both time boxes are watched so they are corrected on focus loss.
    ui_->start_time_text->installEventFilter(this);
    ui_->end_time_text->installEventFilter(this);
}

defined_shift_details_base::~defined_shift_details_base() = default;

bool defined_shift_details_base::eventFilter(QObject* watched, QEvent* event) {
    // Only line edits are corrected, from displayText so mask prompts are included. The base
    // filter's answer is returned, so the focus change itself goes on.
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            run_guarded(box->objectName(), [box] {
                box->setText(correct_defined_shift_time(
                    box->displayText(), get_user_preference(QStringLiteral("roster_period_count"))));
            });
    }
    return QDialog::eventFilter(watched, event);
}

void defined_shift_details_base::load_available_job_descriptions(int defined_shift_id) {
    fill_job_descriptions(*ui_->available_job_descriptions_list,
                          QStringLiteral("SELECT Job_Description_Id, Description FROM Job_Description "
                                         "WHERE Job_Description_Id NOT IN (SELECT job_description_id FROM "
                                         "defined_shift_job_description WHERE defined_shift_id = :id) "
                                         "ORDER BY Description"),
                          defined_shift_id);
    // An empty available list is an error only when adding; an edited shift may already use every
    // job description.
    if (adding_ && ui_->available_job_descriptions_list->count() == 0)
        message_box(QStringLiteral("Error: load_available_job_descriptions: No Job Descriptions Exist"));
}

void defined_shift_details_base::load_applicable_job_descriptions(int defined_shift_id) {
    fill_job_descriptions(*ui_->applicable_job_descriptions_list,
                          QStringLiteral("SELECT Job_Description_Id, Description FROM Job_Description "
                                         "WHERE Job_Description_Id IN (SELECT job_description_id FROM "
                                         "defined_shift_job_description WHERE defined_shift_id = :id) "
                                         "ORDER BY Description"),
                          defined_shift_id);
    if (ui_->applicable_job_descriptions_list->count() == 0)
        message_box(QStringLiteral("Error: load_applicable_job_descriptions: No Job Descriptions Exist"));
}

void defined_shift_details_base::add_job_description_Click() {
    move_selected(*ui_->available_job_descriptions_list, *ui_->applicable_job_descriptions_list);
}

void defined_shift_details_base::remove_job_description_button_Click() {
    move_selected(*ui_->applicable_job_descriptions_list, *ui_->available_job_descriptions_list);
}

defined_shift_entry defined_shift_details_base::read_entry() const {
    defined_shift_entry entry;
    entry.name = ui_->defined_shift_name_text->text();
    // displayText keeps the prompt characters that has_letter and the time correction expect.
    entry.abbreviation = ui_->abbreviation_text->displayText();
    entry.start_time = ui_->start_time_text->displayText();
    entry.end_time = ui_->end_time_text->displayText();
    const QListWidget& applicable = *ui_->applicable_job_descriptions_list;
    for (int i = 0; i < applicable.count(); ++i)
        entry.job_description_ids << applicable.item(i)->data(Qt::UserRole).toInt();
    return entry;
}

bool defined_shift_details_base::check_fields() {
    defined_shift_entry entry = read_entry();
    // Only an edited shift passes its stored name.
    const QStringList messages =
        check_defined_shift_entry(entry, adding_, adding_ ? QString() : shift_.defined_shift_name);
    // The corrected times are shown even when other checks fail.
    ui_->start_time_text->setText(entry.start_time);
    ui_->end_time_text->setText(entry.end_time);
    for (const QString& message : messages)
        message_box(message);
    return messages.isEmpty();
}

void defined_shift_details_base::ok_button_Click() {
    if (!check_fields())
        return;
    // The entry is read again after check_fields wrote the corrected times into the boxes, so the
    // corrected times are what gets saved.
    const int id = save_defined_shift(read_entry(), adding_ ? 0 : shift_.defined_shift_id);
    if (id == 0)
        return;
    ui_->applicable_job_descriptions_list->clear();
    accept();
}

add_defined_shift_frm::add_defined_shift_frm() : defined_shift_details_base(true) {
    setObjectName(QStringLiteral("add_defined_shift_frm"));
    setWindowTitle(QStringLiteral("Add Defined Shift"));
    // A new shift starts with every job description available and none applicable.
    load_available_job_descriptions();
}

edit_defined_shift_frm::edit_defined_shift_frm() : defined_shift_details_base(false) {
    setObjectName(QStringLiteral("edit_defined_shift_frm"));
    setWindowTitle(QStringLiteral("Edit Defined Shift"));
    ui_->add_job_description_button->setObjectName(QStringLiteral("edit_job_description_button"));
}

void edit_defined_shift_frm::edit(const defined_shift_record& shift) {
    // Must run before exec; every field and both lists come from this record.
    shift_ = shift;
    set_fields();
}

void edit_defined_shift_frm::set_fields() {
    ui_->defined_shift_name_text->setText(shift_.defined_shift_name);
    ui_->abbreviation_text->setText(shift_.abbreviation);
    ui_->start_time_text->setText(shift_.start_time24hr);
    ui_->end_time_text->setText(shift_.end_time24hr);
    load_available_job_descriptions(shift_.defined_shift_id);
    load_applicable_job_descriptions(shift_.defined_shift_id);
}

delete_defined_shift_frm::delete_defined_shift_frm() : ui_(std::make_unique<Ui::delete_defined_shift_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
    db::query q(QStringLiteral("SELECT defined_shift_id, defined_shift_name FROM defined_shift"),
                QStringLiteral("delete_defined_shift_frm"));
    q.exec();
    while (q.next())
        ui_->defined_shift_combo->addItem(q.text(1), q.integer(0));
    // The first shift is chosen, or none when the table is empty.
    ui_->defined_shift_combo->setCurrentIndex(ui_->defined_shift_combo->count() > 0 ? 0 : -1);
}

delete_defined_shift_frm::~delete_defined_shift_frm() = default;

void delete_defined_shift_frm::Command1_Click() {
    // The count is read from the database, not from the combo.
    if (get_defined_shift_count() == 0) {
        message_box(QStringLiteral("There are no Defined Shiftss to delete."));
        return;
    }
    QComboBox& combo = *ui_->defined_shift_combo;
    if (combo.currentIndex() < 0)
        return;
    const QString question =
        QStringLiteral(
            "Warning!! \r\n\r\nIf you delete a 'Defined Shift', you will remove all 'Required Shifts' "
            "associated with that Defined Shift.\r\n\r\nHint: If it is merely the 'Defined Shift Name' of "
            "a 'Defined Shift' that is changing, then rather than adding a new 'Defined Shift' and "
            "'Deleting' the old 'Defined Shift', go to the 'Edit Defined Shift' form and change the "
            "'Defined Shift Name' of the old 'Defined Shift'.\r\n\r\nAre you sure that you want to "
            "delete the Defined Shift '") +
        combo.currentText().trimmed() + u'\'';
    // Anything but Yes leaves everything as it was.
    if (message_box(question, mb_yes_no | mb_critical) != mb_yes)
        return;
    if (!delete_defined_shift_everywhere(combo.currentData().toInt()))
        return;
    // Deleting the last listed shift closes the window as accepted; otherwise its entry goes and
    // the first remaining one is chosen.
    if (combo.count() == 1) {
        accept();
        return;
    }
    combo.removeItem(combo.currentIndex());
    combo.setCurrentIndex(0);
}

void register_defined_shift_windows() {
    register_modal<add_defined_shift_frm>("add_defined_shift_frm");
    // The edit window needs its shift, so it is registered with an input that is read as a
    // defined_shift_record.
    if (!is_window_registered(QStringLiteral("edit_defined_shift_frm")))
        register_window_with_input(QStringLiteral("edit_defined_shift_frm"), [](const window_input& input) {
            edit_defined_shift_frm window;
            window.edit(window_input_as<defined_shift_record>(input));
            window.exec();
        });
    register_modal<delete_defined_shift_frm>("delete_defined_shift_frm");
}

} // namespace corvane
