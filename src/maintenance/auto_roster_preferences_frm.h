#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class auto_roster_preferences;
}

namespace corvane {

// "Roster Preferences": the period length, roster start, start day, time display and four rules
// of automatic scheduling, written on OK; and the order in which the days are scheduled, written
// at once with every accepted edit of its grid (so Cancel keeps it). Cancel is the default and
// the cancel button: Enter and Esc both cancel.
class auto_roster_preferences : public QDialog {
    Q_OBJECT
public:
    auto_roster_preferences();
    ~auto_roster_preferences() override;

    void set_day_scheduling_order_grid();

public slots:
    void reject() override; // Esc: Cancel

private:
    void setup_form();
    void Command1_Click();
    void Command2_Click();
    void DBGrid1_AfterColUpdate(int row);
    std::unique_ptr<Ui::auto_roster_preferences> ui_;
    bool filling_grid_ = false;
};

} // namespace corvane
