#pragma once
#include "roster/dialogs/calendar_month.h"

#include <QDialog>

#include <memory>

namespace Ui {
class calendar_frm;
}

namespace corvane {

class grid_control;

// The date picker: one month, Monday first, picked by mouse or keys. In week-picker mode
// (g_calendar_start_day 1..7) clicks and key releases keep the highlight in that weekday's column.
// OK leaves the date in g_calendar_date and g_calendar_date_text with g_dialog_result 0; Cancel
// (the default and cancel button, so Enter and Esc cancel) answers dialog_cancelled. No close box.
class calendar_frm : public QDialog {
    Q_OBJECT
public:
    calendar_frm();
    ~calendar_frm() override;

    const calendar_state& state() const { return state_; }

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Form_Load();
    void fill_calendar_grid();
    void make_current(int row, int col);
    void show_day();
    void pick_current_cell();
    void Grid1_KeyDown(int& key_code);
    void Command2_Click();
    void Command1_Click();

    std::unique_ptr<Ui::calendar_frm> ui_;
    grid_control* grid_;
    calendar_state state_;
};

// Shows the calendar modally; it is unloaded when it closes.
void show_calendar();

} // namespace corvane
