#pragma once
#include "maintenance/employee_availability.h"

#include <QDialog>
#include <QList>

#include <memory>

class QPushButton;

namespace Ui {
class employee_availability_multiple_frm;
}

namespace corvane {

class grid_control;

// Shows when the employee g_selected_id is available: weekly, dated and defined-shift ranges, one
// kind per tab, as times in a grid and as a shaded bar under a ruler of hours. A definite day off
// (as ticked on the employee window, g_employee) blocks its weekday.
class employee_availability_multiple_frm : public QDialog {
    Q_OBJECT
public:
    employee_availability_multiple_frm();
    ~employee_availability_multiple_frm() override;

    QList<grid_control*> availability_range_grid;
    QList<grid_control*> hour_grid;
    QList<grid_control*> dragbar_grid;
    QList<QPushButton*> button;

    int window_loading = 0;
    int shown_employee_id = 0;
    int shown_day_nr = 1;
    int shown_day_is_definite_day_off = 0;
    int period_count = 96;
    // The ranges of the grid read last, row i + 1 of that grid showing element i.
    QList<availability_range> ranges;

    void load_availability_ranges(int weekday, availability_grid grid, const QDate& date = QDate());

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
    std::unique_ptr<Ui::employee_availability_multiple_frm> ui_;
};

// Shows the window modally; it is unloaded when it closes.
void show_employee_availability();

} // namespace corvane
