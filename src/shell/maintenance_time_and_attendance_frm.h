#pragma once
#include "shell/preference_choices.h"

#include <QDialog>

#include <memory>

namespace Ui {
class maintenance_time_and_attendance_frm;
}

namespace corvane {

// Chooses how times are exported and reported (export_report_tna_to_minute) and the minutes past the quarter
// hour that take a time to the next quarter hour.
class maintenance_time_and_attendance_frm : public QDialog {
    Q_OBJECT
public:
    maintenance_time_and_attendance_frm();
    ~maintenance_time_and_attendance_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void button_ok_Click();
    std::unique_ptr<Ui::maintenance_time_and_attendance_frm> ui_;
    preference_choice_list choices_;
};

// Shows the window modally, a window built for this one exec().
void show_time_and_attendance_preferences();

} // namespace corvane
