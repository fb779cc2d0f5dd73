#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class swap_employees_frm;
}

namespace corvane {

struct swap_filters;

// Hands the place on the shown roster day of the employee in g_selected_id to another employee,
// or exchanges the two when the partner is on the day. Cancel (also Esc and the close box) sets
// g_dialog_result to 100; OK leaves it as it was.
class swap_employees_frm : public QDialog {
    Q_OBJECT
public:
    swap_employees_frm();
    ~swap_employees_frm() override;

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
};

// Shows the window modally for g_selected_id on current_week().current_day(); it is unloaded when it closes.
void show_swap_employees();
// Registers the window under its name for the commands that open it.
void register_swap_employees_frm();

} // namespace corvane
