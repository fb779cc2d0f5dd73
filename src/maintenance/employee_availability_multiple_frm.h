#pragma once
#include "data/employee_record.h"
#include "maintenance/employee_availability.h"

#include <QDialog>
#include <QList>

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class employee_availability_multiple_frm;
}

namespace corvane {

class grid_control;

// Shows when an employee is available: weekly, dated and defined-shift ranges, one
// kind per tab, as times in a grid and as a shaded bar under a ruler of hours. A definite day off
// (as ticked on the employee window, which passes the employee as it holds it) blocks its weekday.
class employee_availability_multiple_frm : public QDialog {
    Q_OBJECT
public:
    explicit employee_availability_multiple_frm(const employee_record& employee);
    ~employee_availability_multiple_frm() override;

    QList<grid_control*> availability_range_grid;
    QList<grid_control*> hour_grid;
    QList<grid_control*> dragbar_grid;
    QList<QPushButton*> button;

    int window_loading = 0;
    int shown_employee_id = 0;
    // The employee's definite days off, Monday 1 to Sunday 7, as the opener had them.
    std::array<int, 8> definite_day_off{};
    int shown_day_nr = 1;
    int shown_day_is_definite_day_off = 0;
    int period_count = 96;
    // The ranges of the grid read last (ranges_grid), row i + 1 of that grid showing element i.
    QList<availability_range> ranges;
    availability_grid ranges_grid = weekly_ranges;
    // The row last clicked in each grid (0: none since the grid was read).
    int selected_availability_range_nr[3] = {0, 0, 0};
    bool range_grid_has_focus = false;

    void load_availability_ranges(int weekday, availability_grid grid, const QDate& date = QDate());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void setup_availability_range_grid();
    void initialise_hour_grid();
    void initialise_drag_bar_grid();
    void clear_availability_range_grid(availability_grid grid);
    void refresh_availability_range_grid(availability_grid grid);
    void clear_drag_bar(availability_grid grid);
    void draw_drag_bar_for_pref_times(int roster_start_period, int roster_end_period, availability_grid grid);
    void day_button_Click(int index);
    void show_tab(int tab);

    // range commands
    void setup_range_commands();
    void refresh_drag_bar(availability_grid grid);
    void by_date_calendar_picked();
    void by_date_defined_shift_calendar_picked();
    void load_available_defined_shifts(int employee_id, const QDate& date);
    void add_availability_range_button_Click();
    void add_date_availability_range_button_Click();
    void add_defined_shift_button_Click();
    void delete_availability_range_button_Click();
    void delete_date_availability_range_button_Click();
    void remove_defined_shift_button_Click();
    void availability_range_grid_Click(availability_grid grid);
    void availability_range_grid_KeyDown(availability_grid grid, int& key_code, int shift);
    void availability_range_grid_MouseMove(availability_grid grid);
    void clear_help_label();
    // The grid's ranges, read again unless they are the list on hand.
    QList<availability_range>& ranges_of(availability_grid grid);
    std::unique_ptr<Ui::employee_availability_multiple_frm> ui_;
};

// Shows the window modally, a window built for this one exec(). Opened for an employee id alone,
// the window takes the definite days off stored for it.
void show_employee_availability(const employee_record& employee);
void show_employee_availability(int employee_id);

} // namespace corvane
