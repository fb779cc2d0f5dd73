#pragma once
#include "platform/dialog_answer.h"

#include <QDialog>

#include <memory>

namespace Ui {
class employee_statistics_frm;
}

namespace corvane {

// The employee's week at a glance: per roster day the worked-day bar, hours, first start, leave
// and whether the weekday may be worked. A double click on a day's column shows that day in the
// week editor with the employee selected; Close (also Enter and Esc) leaves.
class employee_statistics_frm : public QDialog {
    Q_OBJECT
public:
    explicit employee_statistics_frm(int employee_id, QWidget* parent = nullptr);
    ~employee_statistics_frm() override;

    // Whether the window closed by jumping to a day.
    bool jumped() const { return jumped_; }
    // The shown day's save before the window was refused and the planner has answered: it is not
    // shown.
    bool save_refused() const { return save_refused_; }

public slots:
    void reject() override;

private:
    void setup_form();
    void Grid1_DblClick();
    void Grid1_focus_rule(bool got_focus);
    void Command3_Click();
    std::unique_ptr<Ui::employee_statistics_frm> ui_;
    int employee_id_;
    bool loading_ = false;
    bool jumped_ = false;
    bool save_refused_ = false;
};

// Shows the window modally over the parent for the employee; after a jump to a day (answered ok)
// the editor selects the employee's row there. Close answers cancelled.
dialog_answer show_employee_statistics(QWidget* parent, int employee_id);
// Registers the window under its name for the commands that open it.
void register_employee_statistics_frm();

} // namespace corvane
