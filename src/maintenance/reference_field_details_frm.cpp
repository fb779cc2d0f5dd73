/*
 * Builds the shared body of the add and edit reference field windows and leaves the OK decision to
 * each subclass. The constructor fills the table and data type lists from the database, hooks up
 * the buttons, and sets the cardinality box for the first data type. OK gathers the controls into
 * a reference_field_input and passes it, with field_, to the add or edit check-and-write. The
 * window closes as accepted only when that returns true.
 */
#include "maintenance/reference_field_details_frm.h"

#include "data/ztable_reference_field.h"
#include "maintenance/reference_field_edit.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/numeric_key_filter.h"

#include "ui_reference_field_details_frm.h"

namespace corvane {

reference_field_details_frm::reference_field_details_frm(const QString& window_name, const QString& caption,
                                                         bool edit_window)
    : ui_(std::make_unique<Ui::reference_field_details_frm>()) {
    ui_->setupUi(this);
    setObjectName(window_name);
    setWindowTitle(caption);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, edit_window ? 1.0 / 3.0 : 1.0 / 2.0, edit_window ? 1.0 / 3.0 : 1.0 / 2.0);
    required_box_ = ui_->Check1;
    // Only the edit window renames the required box to SSCheck1; the add window keeps the
    // designer's name.
    if (edit_window)
        required_box_->setObjectName(QStringLiteral("SSCheck1"));
    filter_numeric_keys(ui_->Text2, QStringLiteral("0123456789."),
                        QStringLiteral("Must Press Numeric Keys in this field"));
    for (const link_entry& entry : reference_table_entries(edit_window))
        ui_->Combo1->addItem(entry.text, entry.id);
    for (const link_entry& entry : reference_data_type_entries())
        ui_->Combo2->addItem(entry.text, entry.id);
    connect_guarded(ui_->Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The first addItem on an empty combo fires currentIndexChanged before the connection above
    // exists, so this call is what sets Text2 for the first data type.
    Combo2_Click();
}

reference_field_details_frm::~reference_field_details_frm() = default;

void reference_field_details_frm::reject() {
    run_guarded("reference_field_details_frm", [this] { Command2_Click(); });
}

void reference_field_details_frm::Command2_Click() {
    done(QDialog::Rejected);
}

void reference_field_details_frm::Combo2_Click() {
    // Text2 is enabled only when a data type is chosen and its id is text_data_type. Any other
    // type clears the box, so input() then reads an empty cardinality.
    const bool text =
        ui_->Combo2->currentIndex() >= 0 && ui_->Combo2->currentData().toInt() == text_data_type;
    if (!text)
        ui_->Text2->clear();
    ui_->Text2->setEnabled(text);
    ui_->Label4->setEnabled(text);
}

void reference_field_details_frm::select_id(QComboBox* list, int id) {
    // findData returns -1 for an id not in the list, which leaves the combo with no selection.
    list->setCurrentIndex(list->findData(id));
}

reference_field_input reference_field_details_frm::input() const {
    return {ui_->Text1->text(), ui_->Combo1->currentData().toInt(), ui_->Combo2->currentData().toInt(),
            ui_->Text2->text(), required_box_->isChecked()};
}

add_reference_field_frm::add_reference_field_frm()
    : reference_field_details_frm(QStringLiteral("add_reference_field_frm"),
                                  QStringLiteral("Add Reference Field"), false) {}

void add_reference_field_frm::Command1_Click() {
    if (add_reference_field_ok(input(), field_))
        done(QDialog::Accepted);
}

edit_reference_field_frm::edit_reference_field_frm()
    : reference_field_details_frm(QStringLiteral("edit_reference_field_frm"),
                                  QStringLiteral("Edit Reference Field"), true) {}

void edit_reference_field_frm::edit(const reference_field_record& field) {
    // The whole record is kept so its id and system flag reach the update; the check overwrites
    // only the fields the window shows.
    field_ = field;
    select_id(ui_->Combo1, field_.reference_table_id);
    select_id(ui_->Combo2, field_.reference_data_type_Id);
    ui_->Text1->setText(field_.reference_field_Label.trimmed());
    ui_->Text2->setText(QString::number(field_.Cardinality));
    required_box_->setChecked(field_.Required != 0);
}

void edit_reference_field_frm::Command1_Click() {
    if (edit_reference_field_ok(input(), field_))
        done(QDialog::Accepted);
}

} // namespace corvane
