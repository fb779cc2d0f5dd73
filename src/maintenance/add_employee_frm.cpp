/*
 * A modal dialog that adds employees to one department. List1 shows class names. A single click
 * shows that class's job descriptions in List2. Double-clicking a class or a job description
 * records it in choice_ and its label. The save button validates the two text fields and the
 * choice, builds employee_ from them and the two weekday check-box rows, and saves it. It then
 * either resets the form for another employee or closes the dialog. Loading also sets the shared
 * roster week's periods per hour and per day from the user's period-count preference.
 */
#include "maintenance/add_employee_frm.h"

#include "app/preferences.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "maintenance/employee_lists.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/control_arrays.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_add_employee_frm.h"

#include <QCheckBox>

namespace corvane {

namespace {

// Replaces the list's rows. Each row keeps its id in Qt::UserRole, which item_id reads back.
void fill_list(QListWidget* list, const QList<id_text>& items) {
    list->clear();
    for (const id_text& item : items) {
        auto* row = new QListWidgetItem(item.text, list);
        row->setData(Qt::UserRole, item.id);
    }
}

// A missing item gives id 0.
int item_id(const QListWidgetItem* item) {
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

} // namespace

void show_add_employee(int department_id, QWidget* parent) {
    // The dialog lives on the stack, so it is destroyed when exec() returns.
    add_employee_frm dialog(department_id, parent);
    dialog.exec();
}

add_employee_frm::add_employee_frm(int department_id, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::add_employee_frm>()), department_id_(department_id) {
    ui_->setupUi(this);
    ui_->fieldbox_0->setObjectName(array_name(QStringLiteral("fieldbox"), 0));
    ui_->fieldbox_1->setObjectName(array_name(QStringLiteral("fieldbox"), 1));
    ui_->General_Label_0->setObjectName(array_name(QStringLiteral("General_Label"), 0));
    ui_->General_Text_0->setObjectName(array_name(QStringLiteral("General_Text"), 0));
    fieldbox = {ui_->fieldbox_0, ui_->fieldbox_1};
    // Command1_Click reads indexes 0 to 6 of this array and of Definite_Box.
    Checkbox = make_check_box_array(ui_->Frame3, QStringLiteral("Checkbox"), weekday_captions(true), 2);
    Definite_Box =
        make_check_box_array(ui_->Frame4, QStringLiteral("Definite_Box"), weekday_captions(false), 2);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    connect_guarded(ui_->List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect_guarded(ui_->List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect_guarded(ui_->List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command3, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Runs after the signals are connected, so the window is filled before exec() shows it.
    Form_Load();
}

add_employee_frm::~add_employee_frm() = default;

void add_employee_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    clear_fields();
    load_class_names();
    ui_->Label6->setText(get_department_name_by_id(department_id_));
    // This window shows no reference field: they are filled in on the edit window.
    reference_field_count = 0;
    ui_->SSTab1->setTabEnabled(1, false);
    // 48 periods a day gives 2 per hour (48 / 24), and 96 gives 4 per hour. Any other value leaves
    // the current week's period settings as they were.
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    if (periods == 48)
        current_week().periods.per_hour = 2;
    else if (periods == 96)
        current_week().periods.per_hour = 4;
    if (periods == 48 || periods == 96)
        current_week().periods.per_day = periods;
}

void add_employee_frm::clear_fields() {
    clear_new_employee(employee_);
    ui_->Label2->clear();
    ui_->Label3->clear();
    for (QLineEdit* box : fieldbox)
        box->clear();
    for (QCheckBox* box : Checkbox + Definite_Box)
        box->setChecked(false);
}

void add_employee_frm::load_class_names() {
    // The previous choice is cleared, and List2 is emptied because its descriptions belonged to
    // the old class.
    choice_ = {};
    ui_->List2->clear();
    fill_list(ui_->List1, read_class_names());
}

void add_employee_frm::load_job_descriptions(int class_id) {
    const QList<id_text> items = read_job_descriptions_of_class(class_id);
    // A class without job descriptions leaves the list as it was.
    if (!items.isEmpty())
        fill_list(ui_->List2, items);
}

// A single click only previews the class's job descriptions; it chooses nothing. If the class has
// none, List2 keeps the earlier class's rows and its first row is selected.
void add_employee_frm::List1_Click() {
    if (ui_->List1->count() == 0)
        return;
    load_job_descriptions(item_id(ui_->List1->currentItem()));
    ui_->List2->setCurrentRow(0);
}

void add_employee_frm::List1_DblClick() {
    const QListWidgetItem* item = ui_->List1->currentItem();
    if (ui_->List1->count() == 0 || !item)
        return;
    load_job_descriptions(item_id(item));
    choose_class(choice_, item_id(item));
    // When the chosen class has no primary job description, the shown description and the
    // employee's Description_Id are cleared.
    employee_.Class_Id = choice_.current_class_id;
    if (choice_.primary_job_description_id == 0) {
        ui_->Label3->clear();
        employee_.Description_Id = 0;
    }
    ui_->Label2->setText(item->text());
    ui_->List2->setCurrentRow(0);
}

void add_employee_frm::List2_DblClick() {
    const QListWidgetItem* item = ui_->List2->currentItem();
    if (ui_->List2->count() == 0 || !item)
        return;
    // The label changes only when choose_job_description accepts the id.
    if (choose_job_description(choice_, item_id(item)))
        ui_->Label3->setText(item->text());
}

void add_employee_frm::Command1_Click() {
    // On failure the dialog stays open with everything as entered.
    if (!check_new_employee_fields(fieldbox[0]->text(), fieldbox[1]->text(), choice_))
        return;
    bool definite[7];
    bool preferred[7];
    // Day indexes follow the order of the check boxes built from the weekday captions.
    for (int day = 0; day < 7; ++day) {
        definite[day] = Definite_Box[day]->isChecked();
        preferred[day] = Checkbox[day]->isChecked();
    }
    fill_new_employee(employee_, department_id_, fieldbox[0]->text(), fieldbox[1]->text(), choice_,
                      definite, preferred);
    save_new_employee(employee_);
    // The second button (No) is the default, so pressing Enter closes the dialog. Yes clears the
    // fields, reloads the classes and keeps the dialog open.
    if (message_box(QStringLiteral("Enter Another Employee ?"), mb_yes_no | mb_question | mb_default_button2,
                    QStringLiteral("Corvane")) == mb_yes) {
        clear_fields();
        load_class_names();
        fieldbox[0]->setFocus();
        return;
    }
    done(QDialog::Accepted);
}

} // namespace corvane
