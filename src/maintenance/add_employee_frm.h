#pragma once
#include "data/employee_record.h"
#include "maintenance/employee_add.h"

#include <QDialog>
#include <QList>

#include <memory>

class QCheckBox;
class QLineEdit;

namespace Ui {
class add_employee_frm;
}

namespace corvane {

// Adds employees to the department it opens on, one after another, until the user declines to
// enter another.
class add_employee_frm : public QDialog {
    Q_OBJECT
public:
    explicit add_employee_frm(int department_id, QWidget* parent = nullptr);
    ~add_employee_frm() override;

    QList<QLineEdit*> fieldbox;
    QList<QCheckBox*> Checkbox;
    QList<QCheckBox*> Definite_Box;
    int reference_field_count = 0;
    const new_employee_choice& choice() const { return choice_; }

private:
    void Form_Load();
    void clear_fields();
    void load_class_names();
    void load_job_descriptions(int class_id);
    void List1_Click();
    void List1_DblClick();
    void List2_DblClick();
    void Command1_Click();
    std::unique_ptr<Ui::add_employee_frm> ui_;
    new_employee_choice choice_;
    int department_id_ = 0;
    employee_record employee_; // the employee being entered
};

// Shows the window modally, a dialog of `parent` built for this one exec().
void show_add_employee(int department_id, QWidget* parent = nullptr);

} // namespace corvane
