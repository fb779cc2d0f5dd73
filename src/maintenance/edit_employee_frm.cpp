/*
 * Runs the modal employee edit window. It fills its controls from employee_, copies them back with
 * get_fields, checks them and saves through save_shown_employee, then moves on through the
 * employee index or a department search. employee_ is the record being edited; loaded_ is the copy
 * last read or saved, and the save compares against it; both are replaced whenever another
 * employee is shown. The constructor builds the weekday check boxes and the tabs' grids before
 * Form_Load fills them, and the loading flag keeps the class list and day box handlers quiet while
 * fields are set. User rights are applied after loading and only ever disable controls.
 */
#include "maintenance/edit_employee_frm.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/employee_save.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "data/ztable_department.h"
#include "data/ztable_department_class.h"
#include "data/ztable_employee.h"
#include "maintenance/employee_lists.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "dialogs/generic_select_frm.h"
#include "widgets/bound_grid_view.h"
#include "widgets/control_arrays.h"
#include "widgets/dialog_frame.h"
#include "widgets/form_layout.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_edit_employee_frm.h"

#include <QCheckBox>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace corvane {

namespace {

// The registered window name, used both to test that the availability editor is there and to open
// it.
const QString availability_editor = QStringLiteral("employee_availability_multiple_frm");

// List rows carry their database id under Qt::UserRole; a null item gives 0.
int item_id(const QListWidgetItem* item) {
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// The picture between the class and job description frames: an arrow from the class to its jobs.
QPixmap class_to_job_picture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    const int mid = size.height() / 2;
    // For a picture 100 wide and 40 high, the bar runs from x 8 to 80 and is 10 high around y 20.
    // The head's points lie at x 78 and 94, so the head overlaps the end of the bar by 2.
    painter.drawRect(8, mid - 5, size.width() - 28, 10);
    const QPolygon head{QPoint(size.width() - 22, mid - 14), QPoint(size.width() - 6, mid),
                        QPoint(size.width() - 22, mid + 14)};
    painter.drawPolygon(head);
    return picture;
}

} // namespace

// The window lives on the stack only for this exec(); its result is copied out after it closes and
// before it is destroyed.
edit_employee_result show_edit_employee(employee_window_input input, QWidget* parent) {
    edit_employee_frm window(std::move(input), parent);
    window.exec();
    return window.result();
}

edit_employee_frm::edit_employee_frm(employee_window_input input, QWidget* parent)
    : QDialog(parent), employee_(std::move(input.employee)), loaded_(employee_),
      index_(std::move(input.index)), department_id_(input.department_id),
      ui_(std::make_unique<Ui::edit_employee_frm>()) {
    ui_->setupUi(this);
    // These designer widgets are renamed to the names the control arrays use for their element 0.
    ui_->frame2_0->setObjectName(array_name(QStringLiteral("frame2"), 0));
    ui_->General_Label_0->setObjectName(array_name(QStringLiteral("General_Label"), 0));
    ui_->General_Text_0->setObjectName(array_name(QStringLiteral("General_Text"), 0));
    preferred_days_off_checkbox = make_check_box_array(
        ui_->Frame1, QStringLiteral("preferred_days_off_checkbox"), weekday_captions(true), 2);
    definite_days_off_checkbox = make_check_box_array(
        ui_->Frame2, QStringLiteral("definite_days_off_checkbox"), weekday_captions(false), 2);
    // A null first entry makes this list indexed by weekday 1 to 7, while both check box lists are
    // indexed from 0.
    alternate_day_off_label.append(nullptr);
    for (int d = 1; d <= 7; ++d) {
        QCheckBox* box = definite_days_off_checkbox[d - 1];
        auto* label = new QLabel(QStringLiteral("(Alternating)"), ui_->Frame2);
        label->setObjectName(array_name(QStringLiteral("alternate_day_off_label"), d));
        // Each box is cut to 92 wide and its label fills the rest. For example, a box 200 wide
        // becomes 92 wide, with a label at x + 92 that is 108 wide.
        label->setGeometry(box->x() + 92, box->y(), box->width() - 92, box->height());
        box->resize(92, box->height());
        label->hide();
        alternate_day_off_label.append(label);
        // Only the user's clicks: the boxes the window sets itself ask nothing.
        connect_guarded(box, &QCheckBox::clicked, this,
                        [this, d] { definite_days_off_checkbox_Click(d - 1); });
    }
    ui_->Picture1->setPixmap(class_to_job_picture(ui_->Picture1->size()));
    set_fixed_dialog_frame(this, true);
    setModal(true);
    connect_guarded(ui_->employee_class_list, &QListWidget::itemClicked, this,
                    [this] { employee_class_list_Click(); });
    connect_guarded(ui_->employee_class_list, &QListWidget::itemDoubleClicked, this,
                    [this] { employee_class_list_DblClick(); });
    connect_guarded(ui_->employee_job_description_list, &QListWidget::itemDoubleClicked, this,
                    [this] { employee_job_description_list_DblClick(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command3, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect_guarded(ui_->next_employee_button, &QPushButton::clicked, this,
                    [this] { next_employee_button_Click(); });
    connect_guarded(ui_->previous_employee_button, &QPushButton::clicked, this,
                    [this] { previous_employee_button_Click(); });
    connect_guarded(ui_->search_button, &QPushButton::clicked, this, [this] { search_button_Click(); });
    connect_guarded(ui_->preferred_work_times_button, &QPushButton::clicked, this,
                    [this] { preferred_work_times_button_Click(); });
    setup_skills_tab();
    setup_leave_tab();
    setup_alternate_day_off_tab();
    // Form_Load must come last: set_fields, which it calls, fills the grids and models that the
    // setup_*_tab calls have just created.
    Form_Load();
}

edit_employee_frm::~edit_employee_frm() = default;

void edit_employee_frm::Form_Load() {
    place_dialog(this, 2.0 / 5.0, 1.0 / 3.0);
    // loading stays set through set_fields, so the class list click and the definite day box click
    // ignore changes made while filling the form.
    loading = true;
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    // Only these two counts change the current week's periods: 48 gives 2 per hour and 96 gives 4.
    // Any other value leaves the week as it is.
    if (periods == 48 || periods == 96) {
        current_week().periods.per_hour = periods / 24;
        current_week().periods.per_day = periods;
    }
    load_reference_field_field_types(department_id_);
    load_class_names();
    load_job_descriptions(employee_.Class_Id);
    set_fields();
    // Next and Previous go on from the employee on show, wherever it is in the index.
    index_position_ = employee_index_position(index_, employee_.Employee_Id);
    loading = false;
    setup_user_permissions();
}

void edit_employee_frm::load_reference_field_field_types(int department_id) {
    // The previous department's labels and boxes are deleted first, so this can run again when an
    // employee of another department is shown.
    for (QLabel* label : General_Label)
        delete label;
    for (QLineEdit* text : General_Text)
        delete text;
    General_Label.clear();
    General_Text.clear();
    reference_slots = read_reference_slots(department_id);
    // General_Label and General_Text are appended in the same order as reference_slots, so index i
    // in all three refers to the same slot. set_fields, get_fields and check_fields depend on
    // this.
    for (int i = 0; i < reference_slots.size(); ++i) {
        const reference_slot& slot = reference_slots[i];
        // The place comes from the display order i, while the object name uses slot.slot, the
        // field's index in employee_.General.
        const reference_slot_place place = reference_slot_position(i);
        auto* label = new QLabel(slot.label + QStringLiteral(" :"), ui_->Frame4);
        label->setObjectName(array_name(QStringLiteral("General_Label"), slot.slot));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(
            tw_rect(place.label_left, place.top, reference_label_width, reference_text_height));
        auto* text = new QLineEdit(ui_->Frame4);
        text->setObjectName(array_name(QStringLiteral("General_Text"), slot.slot));
        text->setGeometry(tw_rect(place.text_left, place.top, reference_text_width, reference_text_height));
        // A slot without a positive length keeps the line edit's default limit.
        if (slot.max_length > 0)
            text->setMaxLength(slot.max_length);
        // show() is needed because these widgets can be created after the window is already on
        // screen, when show_employee_at changes department.
        label->show();
        text->show();
        General_Label.append(label);
        General_Text.append(text);
    }
}

void edit_employee_frm::load_class_names() {
    QListWidget* list = ui_->employee_class_list;
    list->clear();
    for (const id_text& item : read_class_names()) {
        // With a department set, only classes linked to it are listed; with 0, every class is
        // listed.
        if (department_id_ != 0 && !exists_department_class(department_id_, item.id))
            continue;
        auto* row = new QListWidgetItem(item.text, list);
        row->setData(Qt::UserRole, item.id);
        if (item.id == employee_.Class_Id)
            list->setCurrentItem(row);
    }
    // currentRow is -1 when the employee's class was filtered out or missing, and the first class
    // is then selected.
    if (list->count() > 0 && list->currentRow() <= 0)
        list->setCurrentRow(0);
}

void edit_employee_frm::load_job_descriptions(int class_id) {
    const QList<id_text> items = read_job_descriptions_of_class(class_id);
    // A class without job descriptions leaves the list showing the previous class's jobs instead
    // of an empty list.
    if (items.isEmpty())
        return;
    QListWidget* list = ui_->employee_job_description_list;
    list->clear();
    for (const id_text& item : items) {
        auto* row = new QListWidgetItem(item.text, list);
        row->setData(Qt::UserRole, item.id);
        if (item.id == employee_.Description_Id) {
            list->setCurrentItem(row);
            ui_->Label3->setText(item.text);
        }
    }
}

void edit_employee_frm::set_fields() {
    ui_->employee_name_text->setText(employee_.Employee_Name.trimmed());
    ui_->employee_number_text->setText(employee_.Employee_Number.trimmed());
    ui_->Text1->setText(QString::number(employee_.Pay_Rate));
    ui_->SSCheck1->setChecked(employee_.Retain_Bookings_On_Auto_Roster != 0);
    QListWidget* classes = ui_->employee_class_list;
    // Label2 is set only when the employee's class is in the list.
    for (int i = 0; i < classes->count(); ++i)
        if (item_id(classes->item(i)) == employee_.Class_Id) {
            classes->setCurrentRow(i);
            ui_->Label2->setText(classes->item(i)->text().trimmed());
        }
    // The chosen class and primary job are held here until get_fields copies them back; a single
    // click on a class only browses it.
    current_class_id = employee_.Class_Id;
    load_job_descriptions(employee_.Class_Id);
    primary_job_description_id = employee_.Description_Id;
    ui_->Label6->setText(get_department_name_by_id(employee_.Department_Id));
    setup_definite_and_preferred_days_off();
    // Each box gets the General entry of its own slot number, not of its display position.
    for (int i = 0; i < reference_slots.size(); ++i)
        General_Text[i]->setText(
            employee_.General[static_cast<std::size_t>(reference_slots[i].slot)].trimmed());
    load_job_descriptions_for_skills(employee_.Class_Id);
    set_up_leave_data();
    set_up_skills_data();
    setup_alternate_day_off_grid();
    ui_->alternate_day_off_help_label->clear();
    ui_->textbox_cti_agent_id->setText(employee_.cti_agent_id.trimmed());
}

void edit_employee_frm::setup_definite_and_preferred_days_off() {
    for (std::size_t d = 1; d <= 7; ++d) {
        QCheckBox* definite = definite_days_off_checkbox[static_cast<int>(d) - 1];
        const bool alternating = employee_.alternate_day_off[d].enabled != 0;
        // A rule in force shows grey; only the rule's own editor may change it.
        definite->setTristate(alternating);
        // A weekday with a rule shows grey whatever Definite_Day_Off holds; otherwise the box
        // shows that flag.
        definite->setCheckState(alternating                           ? Qt::PartiallyChecked
                                : employee_.Definite_Day_Off[d] != 0 ? Qt::Checked
                                                                      : Qt::Unchecked);
        alternate_day_off_label[static_cast<int>(d)]->setVisible(alternating);
        preferred_days_off_checkbox[static_cast<int>(d) - 1]->setChecked(employee_.Preferred_Day_Off[d] !=
                                                                         0);
    }
}

void edit_employee_frm::get_fields() {
    // Texts are trimmed and cut to the field widths. Flags are stored as -1 for true and 0 for
    // false.
    employee_.Employee_Name = ui_->employee_name_text->text().trimmed().left(employee_name_width);
    employee_.Employee_Number = ui_->employee_number_text->text().trimmed().left(employee_number_width);
    employee_.Class_Id = current_class_id;
    employee_.Description_Id = primary_job_description_id;
    read_pay_rate(ui_->Text1->text(), employee_.Pay_Rate);
    employee_.Retain_Bookings_On_Auto_Roster = ui_->SSCheck1->isChecked() ? -1 : 0;
    employee_.Total_Definite_Days_Off = 0;
    for (std::size_t d = 1; d <= 7; ++d) {
        // A grey, partially checked box counts as not definite. With two boxes ticked and a third
        // grey, the total is 2 and the grey weekday is stored as 0.
        const bool definite =
            definite_days_off_checkbox[static_cast<int>(d) - 1]->checkState() == Qt::Checked;
        employee_.Definite_Day_Off[d] = definite ? -1 : 0;
        employee_.Preferred_Day_Off[d] =
            preferred_days_off_checkbox[static_cast<int>(d) - 1]->isChecked() ? -1 : 0;
        if (definite)
            ++employee_.Total_Definite_Days_Off;
    }
    for (int i = 0; i < reference_slots.size(); ++i)
        employee_.General[static_cast<std::size_t>(reference_slots[i].slot)] = General_Text[i]->text();
    employee_.cti_agent_id = ui_->textbox_cti_agent_id->text().trimmed();
}

bool edit_employee_frm::check_fields() {
    // The checker gets the raw typed texts, plus the name as last stored in loaded_ to compare the
    // typed name against.
    employee_entries entries;
    entries.employee_id = employee_.Employee_Id;
    entries.name = ui_->employee_name_text->text();
    entries.stored_name = loaded_.Employee_Name;
    entries.number = ui_->employee_number_text->text();
    entries.primary_job_description_id = primary_job_description_id;
    entries.pay_rate = ui_->Text1->text();
    entries.shown_slots = reference_slots;
    for (QLineEdit* text : General_Text)
        entries.slot_texts << text->text();
    return check_employee_entries(entries);
}

bool edit_employee_frm::save_shown_employee() {
    if (!check_fields())
        return false;
    get_fields();
    switch (save_edited_employee(employee_, loaded_)) {
    case employee_save_outcome::saved:
        // loaded_ follows the saved record, so the next save compares against what was just
        // written.
        loaded_ = employee_;
        return true;
    case employee_save_outcome::reload:
        // The employee as the other planner left it; what this user typed is dropped.
        get_employee_details_by_id(employee_.Employee_Id, employee_);
        loaded_ = employee_;
        set_fields();
        // Returning false stops OK, Next, Previous and Search from going on after the reload.
        return false;
    case employee_save_outcome::not_saved:
    // employee_ keeps the values just copied in by get_fields, and the window stays on this
    // employee.
    case employee_save_outcome::deleted:
        break;
    }
    return false;
}

void edit_employee_frm::definite_days_off_checkbox_Click(int index) {
    const int day = index + 1;
    QCheckBox* box = definite_days_off_checkbox[index];
    // In Qt, a click on a tristate box moves Partially to Checked. If the user answers Yes, the
    // rule is removed, tristate is dropped and the tick stays, so the weekday becomes a definite
    // day off. If No, the grey is put back.
    if (!loading && employee_.alternate_day_off[static_cast<std::size_t>(day)].enabled != 0) {
        const QString day_name = get_day_name(day);
        if (message_box(
                QStringLiteral("This employee has an 'Alternating Day Off' for ") + day_name +
                    QStringLiteral(".\r\n\r\nDo you want to remove the 'Alternate Day Off' rule for this "
                                   "employee for ") +
                    day_name + QStringLiteral("?"),
                mb_yes_no) == mb_yes) {
            remove_alternate_day_off_rule(employee_, day);
            alternate_day_off_label[day]->hide();
            box->setTristate(false);
            // The grid is rebuilt from the stored rules so the removed rule no longer shows.
            setup_alternate_day_off_grid();
        } else {
            box->setCheckState(Qt::PartiallyChecked);
        }
    }
    // Only a full tick is written here; an untick reaches Definite_Day_Off when get_fields
    // rewrites every weekday.
    if (box->checkState() == Qt::Checked)
        employee_.Definite_Day_Off[static_cast<std::size_t>(day)] = -1;
}

void edit_employee_frm::setup_user_permissions() {
    const edit_employee_rights rights = read_session_edit_employee_rights();
    // Rights can only disable a control; a permitted control keeps the state the form gave it.
    const auto limit = [](QWidget* control, bool allowed) {
        if (!allowed)
            control->setEnabled(false);
    };
    limit(ui_->employee_name_text, rights.name);
    limit(ui_->employee_number_text, rights.number);
    limit(ui_->employee_class_list, rights.class_list);
    limit(ui_->employee_job_description_list, rights.job_description_list);
    limit(ui_->search_button, rights.search);
    limit(ui_->previous_employee_button, rights.previous);
    limit(ui_->next_employee_button, rights.next);
    for (QCheckBox* box : definite_days_off_checkbox)
        limit(box, rights.definite_days_off);
    for (QCheckBox* box : preferred_days_off_checkbox)
        limit(box, rights.preferred_days_off);
    limit(ui_->preferred_work_times_button, rights.preferred_work_times);
    // Tabs 1 to 5 are simply disabled; tab 0 is handled below.
    for (int tab = 1; tab < 6; ++tab)
        if (!rights.tabs[tab])
            ui_->employee_tabs->setTabEnabled(tab, false);
    // The availability tab is on show at the opening and stays in view when it is taken away:
    // only its tab is disabled, so the user cannot come back to it; its controls were disabled one
    // by one above. The tab bar moves off a tab it disables, so the tab is shown again.
    if (!rights.tabs[0]) {
        const int shown = ui_->employee_tabs->currentIndex();
        ui_->employee_tabs->tabBar()->setTabEnabled(0, false);
        ui_->employee_tabs->setCurrentIndex(shown);
    }
    // The availability editor is offered once it is there to open.
    if (!is_window_registered(availability_editor))
        ui_->preferred_work_times_button->setEnabled(false);
}

void edit_employee_frm::show_employee_at(int position) {
    // For the same position the employee is not re-read, but the skills, leave and skill job
    // descriptions are still refreshed.
    if (position != index_position_) {
        index_position_ = position;
        get_employee_details_by_id(index_[position].employee_Id, employee_);
        loaded_ = employee_;
        // department_id_ follows the new employee, so the reference fields are rebuilt for its
        // department before set_fields fills them.
        department_id_ = employee_.Department_Id;
        load_reference_field_field_types(department_id_);
        set_fields();
    }
    set_up_skills_data();
    set_up_leave_data();
    load_job_descriptions_for_skills(employee_.Class_Id);
}

void edit_employee_frm::hideEvent(QHideEvent* event) {
    // Typed skill levels and rationales are kept whichever way the window closes.
    run_guarded("edit_employee_frm", [this] {
        ui_->DBGrid1->write_pending();
        ui_->DBGrid2->write_pending();
    });
    // The base handler runs after the pending grid rows are written.
    QDialog::hideEvent(event);
}

void edit_employee_frm::employee_class_list_Click() {
    // Browsing only: the clicked class's jobs are listed, but the employee's class does not
    // change.
    if (loading || ui_->employee_class_list->count() == 0)
        return;
    load_job_descriptions(item_id(ui_->employee_class_list->currentItem()));
    ui_->employee_job_description_list->setCurrentRow(0);
}

void edit_employee_frm::employee_class_list_DblClick() {
    const QListWidgetItem* item = ui_->employee_class_list->currentItem();
    if (ui_->employee_class_list->count() == 0 || !item)
        return;
    load_job_descriptions(item_id(item));
    // A double click adopts the class for the employee.
    current_class_id = item_id(item);
    employee_.Class_Id = current_class_id;
    // A primary job with no pay rate in the new class is cleared from both the label and the
    // record.
    if (!exists_class_job_description_pay_rate(current_class_id, primary_job_description_id)) {
        ui_->Label3->clear();
        primary_job_description_id = 0;
        employee_.Description_Id = 0;
    }
    ui_->Label2->setText(item->text());
    ui_->employee_job_description_list->setCurrentRow(0);
}

void edit_employee_frm::employee_job_description_list_DblClick() {
    const QListWidgetItem* item = ui_->employee_job_description_list->currentItem();
    if (ui_->employee_job_description_list->count() == 0 || !item)
        return;
    int rate = 0;
    // A refused or cancelled choice changes nothing. Otherwise the returned rate becomes the pay
    // rate shown, and the skills are read again.
    if (!choose_primary_job_description(employee_.Employee_Id, employee_.Employee_Name, employee_.Class_Id,
                                        primary_job_description_id, item_id(item), item->text(), rate))
        return;
    employee_.Pay_Rate = rate;
    ui_->Text1->setText(QString::number(rate));
    set_up_skills_data();
    load_job_descriptions_for_skills(employee_.Class_Id);
    ui_->Label3->setText(item->text());
}

void edit_employee_frm::Command1_Click() {
    // A failed or reloaded save keeps the window open.
    if (!save_shown_employee())
        return;
    // The employee picked earlier by Search or work times is kept in the result.
    set_result(dialog_answer::ok, result_.picked_employee_id);
    done(QDialog::Accepted);
}

void edit_employee_frm::set_result(dialog_answer answer, int picked_employee_id) {
    // Every change is emitted, so a caller waiting on result_changed sees the latest answer and
    // pick.
    result_ = {answer, picked_employee_id};
    emit result_changed(result_);
}

void edit_employee_frm::next_employee_button_Click() {
    // The window moves only after the shown employee saves.
    if (save_shown_employee())
        show_employee_at(next_index_position(index_, index_position_));
}

void edit_employee_frm::previous_employee_button_Click() {
    if (save_shown_employee())
        show_employee_at(previous_index_position(index_position_));
}

void edit_employee_frm::search_button_Click() {
    // What was typed for the employee on show is saved first, as Next and Previous do.
    if (!save_shown_employee())
        return;
    // The request names the table, the column shown and the id column, with no bindings unless a
    // department is set.
    generic_select_request request{QStringLiteral("Employee"),
                                   QStringLiteral("Employee"),
                                   QStringLiteral("Employee_Name"),
                                   QStringLiteral("Employee_Id"),
                                   {},
                                   {}};
    if (department_id_ != 0) {
        // The department restriction goes in as a bound parameter rather than as text.
        request.table = QStringLiteral("Employee WHERE Department_Id = :department_id");
        request.bindings = {{QStringLiteral("department_id"), department_id_}};
    }
    if (const std::optional<int> employee_id = pick_from_list(this, request)) {
        // department_id_ is left as it is, so the reference fields already built are kept. The
        // index position is looked up again for the picked employee.
        get_employee_details_by_id(*employee_id, employee_);
        loaded_ = employee_;
        set_fields();
        index_position_ = employee_index_position(index_, *employee_id);
        set_result(result_.answer, *employee_id);
    }
}

void edit_employee_frm::preferred_work_times_button_Click() {
    set_result(result_.answer, employee_.Employee_Id);
    // get_fields copies the on-screen entries into employee_ without checking or saving, so the
    // availability window gets what is typed.
    get_fields();
    open_registered_window(availability_editor, window_input(employee_));
}

} // namespace corvane
