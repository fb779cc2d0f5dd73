#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class employee_leave_frm;
}

namespace corvane {

class bound_table_model;

// Every leave row of one employee, generated days off included, edited in a grid; "Add New Leave
// Item" adds an empty row. Changes are written at once.
class employee_leave_frm : public QDialog {
    Q_OBJECT
public:
    explicit employee_leave_frm(int employee_id);
    ~employee_leave_frm() override;

    bound_table_model* Data1 = nullptr;

public slots:
    void reject() override; // Esc presses Close

private:
    void Form_Load();
    void Command2_Click();
    void Command1_Click();
    std::unique_ptr<Ui::employee_leave_frm> ui_;
    int employee_id_;
};

// Shows the window modally for the employee, a window built for this one exec().
void show_employee_leave(int employee_id);

} // namespace corvane
