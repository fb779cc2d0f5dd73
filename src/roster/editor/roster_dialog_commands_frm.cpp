// The editor's commands that open its dialogs: swap an employee of the day, an employee's days on,
// the employees available, and the legend of the location colours.
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_provided_windows.h"
#include "widgets/guarded_slot.h"

#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "dialogs/generic_select_frm.h"
#include "widgets/window_registry.h"

#include "ui_roster_frm.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>

namespace corvane {

void roster_frm::connect_dialog_commands_events() {
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"mnuOption_Swap_Employee", &roster_frm::mnuOption_Swap_Employee_Click},
        {"mnuOption_EmployeeDaysOn", &roster_frm::mnuOption_EmployeeDaysOn_Click},
        {"mnuOption_EmployeeEmployeesAvailableOn", &roster_frm::mnuOption_EmployeeEmployeesAvailableOn_Click},
        {"mnuOption_ViewShowLocationColours", &roster_frm::mnuOption_ViewShowLocationColours_Click},
    };
    for (const auto& command : commands)
        if (QAction* item = menu_item(QString::fromLatin1(command.item)))
            connect_guarded(item, &QAction::triggered, this, [this, command] {
                run_guarded(command.item, [&] { (this->*command.handler)(); });
            });
    // A left click on the location bar picture opens the legend.
    ui->LocationBarPicture->installEventFilter(new roster_left_click(
        this, QStringLiteral("LocationBarPicture"), [this] { mnuOption_ViewShowLocationColours_Click(); }));
}

void roster_frm::mnuOption_Swap_Employee_Click() {
    // The pop-up's employee is the one of the row right-clicked; hovering over other rows since
    // has moved list_employee_id.
    swap_employee(popup_employee_id > 0 ? popup_employee_id : list_employee_id);
}

void roster_frm::mnuOption_EmployeeDaysOn_Click() {
    const std::optional<int> employee_id = pick_from_list(this, {QStringLiteral("Employee"),
                                                                 QStringLiteral("Employee"),
                                                                 QStringLiteral("Employee_Name"),
                                                                 QStringLiteral("Employee_Id"),
                                                                 {},
                                                                 {}});
    if (!employee_id)
        return;
    open_registered_window(statistics_window, *employee_id);
    int day = current_week().current_day();
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

void roster_frm::mnuOption_EmployeeEmployeesAvailableOn_Click() {
    open_registered_window(QStringLiteral("employees_available_frm"));
}

void roster_frm::mnuOption_ViewShowLocationColours_Click() {
    open_registered_window(QStringLiteral("location_colours_frm"));
}

} // namespace corvane
