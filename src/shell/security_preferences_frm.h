#pragma once
#include "shell/preference_choices.h"

#include <QDialog>

#include <memory>

namespace Ui {
class security_preferences_frm;
}

namespace corvane {

// Chooses whether operators must log on (use_security_permissions).
class security_preferences_frm : public QDialog {
    Q_OBJECT
public:
    security_preferences_frm();
    ~security_preferences_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::security_preferences_frm> ui_;
    preference_choice_list choices_;
};

// Shows the window modally, a window built for this one exec().
void show_security_preferences();

} // namespace corvane
