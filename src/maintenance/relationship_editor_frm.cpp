/*
 * Runs the department–location and department–class link editors on one window class, with the
 * kind fixed by each subclass constructor. A view change reloads Combo2 and the lists of its first
 * item, and an item change reloads the lists for that item. Both go through change_shown_item,
 * which first offers to save pending moves and puts the choices back when the database is busy.
 * Moves between List1 and List2 only set changed_; save_changes writes both whole lists and
 * reloads them. shown_view_ and shown_id_ record what the lists show, apart from the combos'
 * current choice, so that a change that cannot go on can be undone.
 */
#include "maintenance/relationship_editor_frm.h"

#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_relationship_editor_frm.h"

#include <QSignalBlocker>

namespace corvane {

namespace {

void fill(QListWidget* list, const QList<link_entry>& entries) {
    list->clear();
    for (const link_entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, list);
        // The entry's id is stored under Qt::UserRole, which ids_of reads back in list order.
        item->setData(Qt::UserRole, entry.id);
    }
}

QList<int> ids_of(const QListWidget* list) {
    QList<int> ids;
    for (int row = 0; row < list->count(); ++row)
        ids.append(list->item(row)->data(Qt::UserRole).toInt());
    return ids;
}

// Moves the selected entry of one list to the end of the other; false when none is selected.
bool move_selected(QListWidget* from, QListWidget* to) {
    QListWidgetItem* item = from->currentItem();
    // A list can keep a current item after its selection is cleared, so an unselected current item
    // moves nothing.
    if (!item || !item->isSelected())
        return false;
    // takeItem removes the item without deleting it, and addItem gives it to the other list.
    to->addItem(from->takeItem(from->row(item)));
    return true;
}

} // namespace

relationship_editor_frm::relationship_editor_frm(relationship_kind kind, const QString& window_name,
                                                 const QString& caption, int first_view)
    : kind_(kind), ui_(std::make_unique<Ui::relationship_editor_frm>()) {
    ui_->setupUi(this);
    setObjectName(window_name);
    setWindowTitle(caption);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect_guarded(ui_->Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect_guarded(ui_->SSCommand1, &QToolButton::clicked, this, [this] { SSCommand1_Click(); });
    connect_guarded(ui_->SSCommand2, &QToolButton::clicked, this, [this] { SSCommand2_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    changed_ = false;
    // loading_ stops Combo1_Click from running while setup's addItem and setCurrentIndex fire
    // currentIndexChanged. The view is then loaded once, explicitly.
    loading_ = true;
    setup_combo_box(first_view);
    loading_ = false;
    Combo1_Click();
}

relationship_editor_frm::~relationship_editor_frm() = default;

void relationship_editor_frm::setup_combo_box(int first_view) {
    ui_->Combo1->addItem(QStringLiteral("Department"), view_by_department);
    ui_->Combo1->addItem(kind_ == relationship_kind::department_location ? QStringLiteral("Location")
                                                                         : QStringLiteral("Class"),
                         view_by_other);
    // Any first_view other than view_by_other opens by department.
    ui_->Combo1->setCurrentIndex(first_view == view_by_other ? 1 : 0);
}

template <class F> void relationship_editor_frm::change_shown_item(F&& change) {
    // A save that the busy database refused leaves the old lists and the moves in place, so the
    // combos are set back to match them and the change does not run.
    if (!ask_to_save()) {
        show_choice_of_shown_item();
        return;
    }
    try {
        change();
    } catch (const run_time_error& error) {
        // Only a busy database is handled here; any other run-time error is rethrown to the
        // caller.
        if (!is_database_busy(error))
            throw;
        show_choice_of_shown_item();
        report_database_busy(error, QStringLiteral("The lists still show what they showed before."));
    }
}

void relationship_editor_frm::show_choice_of_shown_item() {
    // The signals are blocked so that restoring the combos does not start another change.
    const QSignalBlocker quiet_view(ui_->Combo1);
    const QSignalBlocker quiet_item(ui_->Combo2);
    ui_->Combo1->setCurrentIndex(ui_->Combo1->findData(shown_view_));
    // When shown_id_ is 0, or findData does not find the id, Combo2 is left with no selection.
    ui_->Combo2->setCurrentIndex(shown_id_ > 0 ? ui_->Combo2->findData(shown_id_) : -1);
}

void relationship_editor_frm::Combo1_Click() {
    if (loading_)
        return;
    change_shown_item([this] {
        const int view = ui_->Combo1->currentData().toInt();
        // Everything is read before anything on screen changes, so that a failed read leaves the
        // window as it was.
        const QList<link_entry> items = load_view_items(kind_, view);
        QList<link_entry> linked;
        QList<link_entry> unlinked;
        if (!items.isEmpty()) {
            linked = load_linked_items(kind_, view, items.first().id);
            unlinked = load_unlinked_items(kind_, view, items.first().id);
        }
        QString caption = QStringLiteral("Department : ");
        if (view == view_by_other)
            caption = kind_ == relationship_kind::department_location ? QStringLiteral("Location : ")
                                                                      : QStringLiteral("Class : ");
        ui_->Label3->setText(caption);
        {
            // Blocked so that refilling Combo2 does not call Combo2_Click and load the lists a
            // second time.
            const QSignalBlocker quiet(ui_->Combo2);
            ui_->Combo2->clear();
            for (const link_entry& entry : items)
                ui_->Combo2->addItem(entry.text, entry.id);
            ui_->Combo2->setCurrentIndex(ui_->Combo2->count() > 0 ? 0 : -1);
        }
        if (items.isEmpty()) {
            // Nothing to show for this view: the lists are left, and Save has no item to work on.
            shown_view_ = view;
            shown_id_ = 0;
            return;
        }
        show_lists(view, items.first().id, linked, unlinked);
    });
}

void relationship_editor_frm::Combo2_Click() {
    // A negative index means Combo2 was cleared or is empty, so there is no item to show.
    if (loading_ || ui_->Combo2->currentIndex() < 0)
        return;
    change_shown_item([this] { show_item(); });
}

void relationship_editor_frm::show_item() {
    const int view = ui_->Combo1->currentData().toInt();
    const int id = ui_->Combo2->currentData().toInt();
    // Both lists are read before either changes.
    const QList<link_entry> linked = load_linked_items(kind_, view, id);
    show_lists(view, id, linked, load_unlinked_items(kind_, view, id));
}

void relationship_editor_frm::show_lists(int view, int id, const QList<link_entry>& linked,
                                         const QList<link_entry>& unlinked) {
    shown_view_ = view;
    shown_id_ = id;
    fill(ui_->List1, linked);
    fill(ui_->List2, unlinked);
    QString name = ui_->Combo2->currentText();
    // Only trailing spaces are dropped from the name before it goes into the sentence; leading
    // spaces stay.
    while (name.endsWith(u' '))
        name.chop(1);
    ui_->Label2->setText(relationship_sentence(kind_, shown_view_, name));
}

void relationship_editor_frm::load_list1(int l_object_type, int l_object_id) {
    fill(ui_->List1, load_linked_items(kind_, l_object_type, l_object_id));
}

void relationship_editor_frm::load_list2(int l_object_type, int l_object_id) {
    fill(ui_->List2, load_unlinked_items(kind_, l_object_type, l_object_id));
}

bool relationship_editor_frm::ask_to_save() {
    if (!changed_)
        return true;
    // Answering No drops the moves by clearing changed_. A save that failed without the database
    // being busy also lets the change go on.
    if (message_box(QStringLiteral("Do you want to save changes?"), mb_yes_no) == mb_yes &&
        save_changes() == link_save::file_busy)
        return false;
    changed_ = false;
    return true;
}

link_save relationship_editor_frm::save_changes() {
    // With no item shown there is nothing to write, and that counts as saved.
    if (shown_id_ <= 0)
        return link_save::saved;
    // Both whole lists are sent, not only the moved entries; save_links skips links that already
    // exist.
    const link_save saved = save_links(kind_, shown_view_, shown_id_, ids_of(ui_->List1), ids_of(ui_->List2));
    if (saved != link_save::saved)
        return saved;
    // Reloading shows List1 in link-table order and List2 sorted by name, instead of the order the
    // moves left.
    load_list1(shown_view_, shown_id_);
    load_list2(shown_view_, shown_id_);
    return saved;
}

void relationship_editor_frm::SSCommand1_Click() {
    if (move_selected(ui_->List2, ui_->List1))
        changed_ = true;
}

void relationship_editor_frm::SSCommand2_Click() {
    if (move_selected(ui_->List1, ui_->List2))
        changed_ = true;
}

void relationship_editor_frm::Command2_Click() {
    // changed_ stays set when the save fails, so the moves are offered again on the next change or
    // on Close.
    if (save_changes() == link_save::saved)
        changed_ = false;
}

void relationship_editor_frm::Command1_Click() {
    // A busy file keeps the window open with the unsaved moves, as its box says.
    if (!ask_to_save())
        return;
    done(QDialog::Accepted);
}

department_location_relationships_frm::department_location_relationships_frm(int location_id)
    : relationship_editor_frm(relationship_kind::department_location,
                              QStringLiteral("department_location_relationships_frm"),
                              QStringLiteral("Department - Location Relationships"),
                              location_id > 0 ? view_by_other : view_by_department) {}

department_class_relationships_Frm::department_class_relationships_Frm()
    : relationship_editor_frm(relationship_kind::department_class,
                              QStringLiteral("department_class_relationships_Frm"),
                              QStringLiteral("Department - Class Relationships"), view_by_department) {}

} // namespace corvane
