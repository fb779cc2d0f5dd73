#pragma once
#include "platform/dialog_answer.h"

#include <QDialog>

#include <memory>

namespace Ui {
class swap_employees_frm;
}

namespace corvane {

struct swap_filters;

// Hands the employee's place on the shown roster day to another employee, or exchanges the two
// when the partner is on the day. OK answers ok once the swap is made; Cancel (also Esc and the
// close box) answers cancelled.
class swap_employees_frm : public QDialog {
    Q_OBJECT
public:
    explicit swap_employees_frm(int employee_id, QWidget* parent = nullptr);
    ~swap_employees_frm() override;
    dialog_answer answer() const { return answer_; }

    // Refills List1 for the roster day under the filters now set.
    void find_employees(int day);

public slots:
    void reject() override;

private:
    swap_filters filters() const;
    void List1_Click();
    void Option_Click();
    void Command1_Click();
    void Command2_Click();
    std::unique_ptr<Ui::swap_employees_frm> ui_;
    int employee_id_;
    dialog_answer answer_ = dialog_answer::cancelled;
};

// Shows the window modally over the parent for the employee on current_week().current_day().
dialog_answer swap_employee_on_shown_day(QWidget* parent, int employee_id);
// Registers the window under its name for the commands that open it for an employee.
void register_swap_employees_frm();

} // namespace corvane
