#pragma once
#include "maintenance/employee_edit.h"

#include <QDialog>
#include <QList>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Ui {
class edit_employee_frm;
}

namespace corvane {

// Shows g_employee, checks and saves it, and steps through the employee index g_file_Index or
// searches the department's employees. Answers dialog_ok after OK, dialog_neutral otherwise.
class edit_employee_frm : public QDialog {
    Q_OBJECT
public:
    edit_employee_frm();
    ~edit_employee_frm() override;

    QList<QCheckBox*> preferred_days_off_checkbox;
    QList<QCheckBox*> definite_days_off_checkbox;
    QList<QLabel*> alternate_day_off_label; // 1 to 7; element 0 unused
    // The shown reference fields, in slot order.
    QList<reference_slot> reference_slots;
    QList<QLabel*> General_Label;
    QList<QLineEdit*> General_Text;
    int current_class_id = 0;
    int primary_job_description_id = 0;
    bool loading = false;

private:
    void Form_Load();
    void set_fields();
    void get_fields();
    bool check_fields();
    bool save_shown_employee();
    void load_reference_field_field_types(int department_id);
    void load_class_names();
    void load_job_descriptions(int class_id);
    void setup_definite_and_preferred_days_off();
    void setup_user_permissions();
    void definite_days_off_checkbox_Click(int index);
    void show_employee_at(int position);
    void employee_class_list_Click();
    void employee_class_list_DblClick();
    void employee_job_description_list_DblClick();
    void Command1_Click();
    void next_employee_button_Click();
    void previous_employee_button_Click();
    void search_button_Click();
    void preferred_work_times_button_Click();
    std::unique_ptr<Ui::edit_employee_frm> ui_;
};

// Shows the window modally; it is unloaded when it closes.
void show_edit_employee();

} // namespace corvane
