#pragma once
#include "data/employee_record.h"

#include <QDialog>

#include <memory>

namespace Ui {
class transfer_employee_frm;
}

namespace corvane {

// Moves employees to other departments: the chosen employee (Combo1, whose record the dialog
// holds) shows its department, the transfer button writes the department chosen in Combo3 at once,
// and the dialog stays open for further transfers. Close is both the default and the cancel
// button; the window has no close box.
class transfer_employee_frm : public QDialog {
    Q_OBJECT
public:
    explicit transfer_employee_frm(QWidget* parent = nullptr);
    ~transfer_employee_frm() override;

public slots:
    void reject() override; // Esc presses Close

private:
    void load_employees();
    void load_other_departments(int department_id);
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    std::unique_ptr<Ui::transfer_employee_frm> ui_;
    employee_record employee_; // the employee chosen in Combo1
    bool loading_ = false;
};

// Shows the dialog modally over the parent, for one use.
void show_transfer_employee(QWidget* parent);
// Registers the dialog for the main window's Employee menu.
void register_transfer_employee_frm();

} // namespace corvane
