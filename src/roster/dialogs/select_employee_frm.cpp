/*
 * Runs the name-search picker. An event filter on Text1 turns each key release into a search that
 * refills List1 with names, each carrying its employee id. A double click stores that id in
 * picked_ and accepts, while Cancel and the close box clear it and reject. pick_employee returns
 * picked() after exec. register_select_employee_frm puts the picker in the window registry under
 * its name.
 */
#include "roster/dialogs/select_employee_frm.h"

#include "roster/dialogs/employee_name_search.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_select_employee_frm.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace corvane {

std::optional<int> pick_employee(QWidget* parent) {
    select_employee_frm dialog(parent);
    dialog.exec();
    return dialog.picked();
}

void register_select_employee_frm() {
    // Checking first keeps a repeated call from registering twice; the registered action discards
    // the pick.
    if (!is_window_registered(QStringLiteral("select_employee_frm")))
        register_window(QStringLiteral("select_employee_frm"), [] { pick_employee(nullptr); });
}

select_employee_frm::select_employee_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::select_employee_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    ui_->Text1->installEventFilter(this);
    connect_guarded(ui_->List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

select_employee_frm::~select_employee_frm() = default;

bool select_employee_frm::eventFilter(QObject* watched, QEvent* event) {
    // Key release, not press, so Text1 already holds the typed character; every event still goes
    // on to the base filter.
    if (watched == ui_->Text1 && event->type() == QEvent::KeyRelease)
        run_guarded("Text1_KeyUp", [this] { Text1_KeyUp(); });
    return QDialog::eventFilter(watched, event);
}

void select_employee_frm::closeEvent(QCloseEvent* event) {
    // The close box counts as Cancel.
    picked_.reset();
    event->accept();
    done(QDialog::Rejected);
}

void select_employee_frm::Text1_KeyUp() {
    const QString text = ui_->Text1->text().trimmed();
    // Empty text clears the list, and the search then still runs with it.
    if (text.isEmpty())
        ui_->List1->clear();
    const QList<employee_name_entry> entries = find_employees_by_name_start(text);
    // When nothing matches, the previous list stays as it was.
    if (entries.isEmpty())
        return;
    ui_->List1->clear();
    for (const employee_name_entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.employee_name, ui_->List1);
        // The id is stored in UserRole for List1_DblClick to read.
        item->setData(Qt::UserRole, entry.employee_id);
    }
}

void select_employee_frm::List1_DblClick() {
    const QListWidgetItem* item = ui_->List1->currentItem();
    // Needs a selected current item; otherwise the double click does nothing.
    if (item == nullptr || !item->isSelected())
        return;
    picked_ = item->data(Qt::UserRole).toInt();
    done(QDialog::Accepted);
}

void select_employee_frm::Command1_Click() {
    picked_.reset();
    done(QDialog::Rejected);
}

} // namespace corvane
