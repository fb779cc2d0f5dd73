#pragma once
#include "maintenance/employee_edit.h"
#include "platform/dialog_answer.h"
#include "roster/model/employee_window_input.h"

#include <QDialog>
#include <QList>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;

namespace Ui {
class edit_employee_frm;
}

namespace corvane {

class bound_table_model;
class refresh_timer;

// What the employee window answers when it has closed.
struct edit_employee_result {
    // ok after OK saved the employee on show; neutral when the window was left otherwise.
    dialog_answer answer = dialog_answer::neutral;
    // The employee the window last went to through Search or whose work times it opened; 0 when
    // it did neither.
    int picked_employee_id = 0;
};

// Shows the employee it opens on, checks and saves it, and steps through the index it opens on or
// searches the department's employees.
class edit_employee_frm : public QDialog {
    Q_OBJECT
public:
    explicit edit_employee_frm(employee_window_input input, QWidget* parent = nullptr);
    ~edit_employee_frm() override;

    const edit_employee_result& result() const { return result_; }
    // The employee on show, as last read or saved, and its position in the index.
    const employee_record& employee() const { return employee_; }
    int index_position() const { return index_position_; }
    // The department whose classes and reference fields are offered; 0: every class.
    int department_id() const { return department_id_; }

signals:
    // The result as it changes, for the caller that waits for the window to close.
    void result_changed(const corvane::edit_employee_result& result);

public:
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
    bool setting_days_off = false;

    // The skills grid's and the leave grid's rows (DBGrid2, DBGrid1) and their refresh timers.
    bound_table_model* Data2 = nullptr;
    bound_table_model* Data1 = nullptr;
    refresh_timer* timer_employee_skills_refresh = nullptr;
    refresh_timer* timer_employee_leave_refresh = nullptr;
    // Set while a date is picked for a leave cell: the leave timer does not re-read under the
    // calendar. Cleared when the current cell moves.
    bool leave_date_pick_active = false;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    employee_record employee_;
    // The employee as last read or saved: a save writes only while the row still holds it.
    employee_record loaded_;
    employee_index index_;
    int index_position_ = 0;
    int department_id_ = 0;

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

    // skills
    void setup_skills_tab();
    void load_job_descriptions_for_skills(int class_id);
    void set_up_skills_data();
    void SSCommand1_Click();
    void timer_employee_skills_refresh_Timer();
    bool DBGrid2_may_delete(int row);

    // leave
    void setup_leave_tab();
    void set_up_leave_data();
    void Command6_Click();
    void Command7_Click();
    void DBGrid1_pick_date(const QModelIndex& index);
    void timer_employee_leave_refresh_Timer();

    // alternate days off
    void setup_alternate_day_off_tab();
    void setup_alternate_day_off_grid();
    void show_alternate_day_off_row(int weekday);
    void show_alternate_day_off_state(int weekday);
    void alternate_day_off_grid_keep_off_next_date();
    void alternate_day_off_grid_KeyDown(int& key_code, int shift);
    void alternate_day_off_grid_show_help();

    std::unique_ptr<Ui::edit_employee_frm> ui_;
    void set_result(dialog_answer answer, int picked_employee_id);
    edit_employee_result result_;
};

// Shows the window modally, a dialog of `parent` built for this one exec().
edit_employee_result show_edit_employee(employee_window_input input, QWidget* parent = nullptr);

} // namespace corvane
