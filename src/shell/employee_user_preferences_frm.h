#pragma once
#include "shell/preference_choices.h"

#include <QDialog>

#include <memory>

namespace Ui {
class employee_user_preferences_frm;
}

namespace corvane {

// Chooses whether employees have several availability ranges a day (multiple_availability_ranges); once they
// have, the choice is kept.
class employee_user_preferences_frm : public QDialog {
    Q_OBJECT
public:
    employee_user_preferences_frm();
    ~employee_user_preferences_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::employee_user_preferences_frm> ui_;
    preference_choice_list choices_;
};

// Shows the window modally, a window built for this one exec().
void show_employee_user_preferences();

} // namespace corvane
