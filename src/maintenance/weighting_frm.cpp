/*
 * Dialog that edits one weighting rule, chosen by location, class and job description lists. While
 * loading_ is set, each list's change handler only records the selected id and index, which lets
 * the constructor and the cascade reloads fill dependent lists from those ids. A user's change
 * first checks and saves the rule shown before it, puts the list back if a box is refused, then
 * reloads the lists below and reads the new key's rule. Close, Enter and Esc save; the close box
 * does not.
 */
#include "maintenance/weighting_frm.h"

#include "data/ztable_reference_field_value.h"
#include "data/ztable_weighting.h"
#include "maintenance/weighting_edit.h"
#include "platform/numbers.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/numeric_key_filter.h"

#include "ui_weighting_frm.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace corvane {

namespace {

// clear and setCurrentIndex emit currentIndexChanged, which reaches Combo_Click. Callers therefore
// set loading_ so that these signals only record the new position.
void fill(QComboBox* list, const QList<link_entry>& entries) {
    list->clear();
    for (const link_entry& entry : entries)
        list->addItem(entry.text, entry.id);
    list->setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

} // namespace

weighting_frm::weighting_frm() : ui_(std::make_unique<Ui::weighting_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // Only digits and a point can be typed. Range and format are checked in read_weighting_fields.
    for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3})
        filter_numeric_keys(box, QStringLiteral("0123456789."),
                            QStringLiteral("Must Press Numeric Keys in this field"));
    connect_guarded(ui_->Combo1, &QComboBox::currentIndexChanged, this,
                    [this] { Combo_Click(location_list); });
    connect_guarded(ui_->Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo_Click(class_list); });
    connect_guarded(ui_->Combo3, &QComboBox::currentIndexChanged, this,
                    [this] { Combo_Click(job_description_list); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // While loading_ is set, the signals from filling record each list's first id and index into
    // shown_id_ and previous_index_.
    loading_ = true;
    load_locations();
    // Each load uses the ids just recorded by the list above it, so the order location, class, job
    // description matters.
    load_class_names(shown_id_[location_list]);
    load_job_descriptions(shown_id_[location_list], shown_id_[class_list]);
    ui_->Label8->setText(get_reference_field_value(3, 2));
    loading_ = false;
    if (key_complete())
        read_weighting(shown_id_[location_list], shown_id_[class_list], shown_id_[job_description_list],
                       weighting_);
    set_fields();
}

weighting_frm::~weighting_frm() = default;

// job_description_list, and any other value, give Combo3.
QComboBox* weighting_frm::combo(list which) const {
    switch (which) {
    case location_list:
        return ui_->Combo1;
    case class_list:
        return ui_->Combo2;
    case job_description_list:
        break;
    }
    return ui_->Combo3;
}

// An empty list sits at index -1, so any empty list means there is no whole key.
bool weighting_frm::key_complete() const {
    return ui_->Combo1->currentIndex() >= 0 && ui_->Combo2->currentIndex() >= 0 &&
           ui_->Combo3->currentIndex() >= 0;
}

void weighting_frm::load_locations() {
    fill(ui_->Combo1, weighting_locations());
}

void weighting_frm::load_class_names(int location_id) {
    fill(ui_->Combo2, weighting_classes(location_id));
}

void weighting_frm::load_job_descriptions(int location_id, int class_id) {
    fill(ui_->Combo3, weighting_job_descriptions(location_id, class_id));
}

bool weighting_frm::get_fields() {
    return read_weighting_fields(shown_id_[location_list], shown_id_[class_list],
                                 shown_id_[job_description_list], ui_->Text1->text(), ui_->Text2->text(),
                                 ui_->Text3->text(), weighting_);
}

void weighting_frm::set_fields() {
    // The note is still set here, because the class list can hold "Any Class/Award" while the job
    // description list is empty.
    if (!key_complete()) {
        // No rule to show: no location has a department link, or no job description is reachable.
        for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3})
            box->clear();
        ui_->Label3->clear();
        ui_->Label11->setText(any_class_note(shown_id_[class_list]));
        return;
    }
    ui_->Text1->setText(QString::number(weighting_.control_value));
    ui_->Text2->setText(number_text(weighting_.weighting));
    ui_->Text3->setText(QString::number(weighting_.minimum));
    ui_->Label3->setText(weighting_reading_aid(ui_->Combo1->currentText(), ui_->Text1->text(),
                                               ui_->Text2->text(), ui_->Text3->text()));
    ui_->Label11->setText(any_class_note(shown_id_[class_list]));
}

void weighting_frm::Combo_Click(list which) {
    QComboBox* changed = combo(which);
    // The enum values 0, 1 and 2 index shown_id_ and previous_index_.
    const auto index = static_cast<std::size_t>(which);
    if (!loading_) {
        // The rule shown before the change, when the lists showed a whole key.
        const bool had_rule = std::ranges::all_of(previous_index_, [](int i) { return i >= 0; });
        // On a refused box, the list is put back with its signals blocked so this handler does not
        // run again. The key and shown rule stay as they were.
        if (had_rule && !get_fields()) {
            const QSignalBlocker quiet(changed);
            changed->setCurrentIndex(previous_index_[index]);
            return;
        }
        if (had_rule)
            save_weighting(weighting_);
        shown_id_[index] = changed->currentData().toInt();
        previous_index_[index] = changed->currentIndex();
        loading_ = true;
        if (which == location_list) {
            load_class_names(shown_id_[location_list]);
            // A new location selects "Any Class/Award" (id 0) in the refilled class list, so job
            // descriptions load for every class.
            load_job_descriptions(shown_id_[location_list], 0);
        } else if (which == class_list) {
            load_job_descriptions(shown_id_[location_list], shown_id_[class_list]);
        }
        loading_ = false;
        // With an incomplete key, weighting_ keeps the previous rule, but set_fields only clears
        // the boxes.
        if (key_complete())
            read_weighting(shown_id_[location_list], shown_id_[class_list], shown_id_[job_description_list],
                           weighting_);
        set_fields();
        return;
    }
    // During loading, an emptied list records id 0 and index -1.
    shown_id_[index] = changed->currentIndex() >= 0 ? changed->currentData().toInt() : 0;
    previous_index_[index] = changed->currentIndex();
}

void weighting_frm::Command1_Click() {
    if (key_complete()) {
        // Saves even after a refusal, with the refused box's field still holding the value loaded
        // for it, then accepts.
        get_fields(); // its messages show; a refused box keeps the value loaded for it
        save_weighting(weighting_);
    }
    done(QDialog::Accepted);
}

void weighting_frm::reject() {
    // Enter and Esc arrive here, so they save and accept through Command1_Click instead of
    // rejecting.
    run_guarded("weighting_frm", [this] { Command1_Click(); });
}

void weighting_frm::closeEvent(QCloseEvent* event) {
    // The close box leaves without saving.
    event->accept();
    // Calls QDialog::done directly, which skips the overridden reject and its save.
    QDialog::done(QDialog::Rejected);
}

} // namespace corvane
