#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class delete_employee_frm;
}

namespace corvane {

// Deletes employees one at a time from the sorted list of every employee.
class delete_employee_frm : public QDialog {
    Q_OBJECT
public:
    delete_employee_frm();
    ~delete_employee_frm() override;

private:
    void Command1_Click();
    std::unique_ptr<Ui::delete_employee_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_delete_employee();

} // namespace corvane
