// The employee column of the week editor: names with their hour-status bars, the class or job
// description beside them, the summary panels of one employee, and finding an employee in the list.
#include "app/day_numbers.h"
#include "app/id_stack.h"
#include "app/preferences.h"
#include "data/employee_record.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "platform/message_box.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/week_total_caption.h"
#include "roster/model/class_work_rules.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_employee_list_facts.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/grid_control.h"

#include <QApplication>
#include <QLabel>

namespace corvane {

namespace {

// The status bar of an employee's hours on the day; empty for a status that has none.
QString status_picture(int status) {
    // Statuses other than 1, 2, 3 and 6 give an empty text, and fill_employee_list then sets no
    // picture.
    switch (status) {
    case 1:
        return QStringLiteral("YELLOWBAR");
    case 2:
        return QStringLiteral("REDBAR");
    case 3:
        return QStringLiteral("ORANGEBAR");
    case 6:
        return QStringLiteral("GREENBAR");
    default:
        return QString();
    }
}

} // namespace

// Background filling is switched on so that the palette's Window colour is actually painted behind
// the panel.
void set_information_panel(QWidget& panel, bool showing) {
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, showing ? information_panel_colour() : editor_back_colour());
    panel.setPalette(palette);
}

QColor information_panel_colour() {
    return QColor(167, 208, 255);
}

QColor editor_back_colour() {
    return QColor(0xC0, 0xC0, 0xC0);
}

// Writes each employee of the day at list row position minus 1: the name in column 0 and the
// hours-status bar in column 1. The ids are pushed in list order onto a freshly initialised stack.
void roster_frm::fill_employee_list(int day, int job_description_id) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    initialise_stack();
    const roster_day_record& d = current_week().data.days[day];
    grid_control& names = *ui->Employee_List;
    // Names and classes of the whole day at once; an employee without a row is looked up alone,
    // as it always was.
    const QHash<int, employee_list_facts> facts = read_employee_list_facts(day);
    for (int i = 1; i <= d.employee_count; ++i) {
        const int employee_id = d.employees[i].employee_Id;
        push_stack(employee_id);
        names.set_col(0);
        names.set_row(i - 1);
        // An employee missing from the facts falls back to separate name and status queries. The
        // status then comes from get_hours_status_on_day_employee rather than from the facts'
        // limits.
        const auto found = facts.constFind(employee_id);
        names.set_text(found != facts.cend()
                           ? found->name
                           : get_employee_name_by_id(employee_id).value_or(QString()).trimmed());
        names.set_col(1);
        const int status = found != facts.cend() ? hours_status_on_day(employee_id, day, found->limits)
                                                 : get_hours_status_on_day_employee(employee_id, day);
        const QString picture = status_picture(status);
        if (!picture.isEmpty())
            names.set_picture(picture);
    }
    // The day panels follow the last employee of the list, but only when that employee was among
    // the facts.
    if (d.employee_count > 0 && facts.contains(d.employees[d.employee_count].employee_Id))
        days_on_employee_id_ = d.employees[d.employee_count].employee_Id;
    // The <Add Employee> row goes after the last employee only when the day has employees and a
    // job description is chosen.
    if (d.employee_count > 0 && job_description_id > 0) {
        names.set_col(0);
        names.set_row(d.employee_count);
        names.set_text(QStringLiteral("<Add Employee>"));
    }
    grid_control& second = *ui->Class_Abrev_Grid;
    const int column = get_user_preference(QStringLiteral("Show_Class_Abbreviations"));
    // The second grid is written only for options 2 and 3. For option 3, each description is read
    // once per fill and cached by the employee's first booked job description id.
    if (column == 2 || column == 3) {
        QHash<int, QString> job_descriptions;
        for (int i = 1; i <= d.employee_count; ++i) {
            const roster_employee_record& employee = d.employees[i];
            second.set_row(i - 1);
            second.set_col(0);
            if (column == 2) {
                const auto found = facts.constFind(employee.employee_Id);
                second.set_text(found != facts.cend() ? found->class_abbreviation
                                                      : get_class_abbreviation_by_employee(employee));
            } else {
                const int booked =
                    get_first_booked_job_description_id(employee.employee_Id, current_week().current_day());
                auto text = job_descriptions.find(booked);
                if (text == job_descriptions.end())
                    text = job_descriptions.insert(booked, get_job_description_by_id(booked));
                second.set_text(*text);
            }
        }
    }
    QApplication::restoreOverrideCursor();
    update();
}

void roster_frm::show_employee_summary(int employee_id) {
    employee_record employee;
    get_employee_details_by_id(employee_id, employee);
    days_on_employee_id_ = employee_id;
    show_employee_summary_panels(employee);
}

void roster_frm::show_employee_summary_panels(const employee_record& employee) {
    QLabel& summary = *ui->BottomLeftPanel;
    set_information_panel(summary, true);
    // The hours follow the week's choice of including breaks; the text shows them with the class
    // and job description.
    const double hours = get_hours_on_day_employee(current_week().current_day(), employee.Employee_Id,
                                                   current_week().periods.include_breaks_in_total_hours);
    summary.setText(get_class_name_by_id(employee.Class_Id).trimmed() + QStringLiteral(",  ") +
                    get_job_description_by_id(employee.Description_Id) + QStringLiteral(" (") +
                    QString::number(hours) + QStringLiteral(" hrs allocated this day)"));
    update();
    ui->Picture2->show();
    ui->Picture2->raise();
    // Day letters for each of the first seven days on which the employee has a booking. The eighth
    // panel, when present, shows the employee's week total from the database.
    for (int d = 1; d <= 7 && d <= SSPanel2.size(); ++d)
        SSPanel2[d - 1]->setText(exists_roster_booking_by_employee_day(d, employee.Employee_Id)
                                     ? get_day_name(convert_roster_day_nr_to_weekday(d)).left(1)
                                     : QString());
    if (SSPanel2.size() > 7)
        SSPanel2[7]->setText(week_total_caption(get_hours_on_week_employee_db(
            employee.Employee_Id, current_week().periods.include_breaks_in_total_hours)));
}

void roster_frm::find_employee_in_day_list(int employee_id, int last_visible_row) {
    try {
        ui->Grid->setFocus();
        // A position past the day's employee count means the employee is not on the day.
        const int p = get_employee_position(employee_id, current_week().current_day());
        const int n = get_day_employee_count(current_week().current_day());
        if (p > n) {
            message_box(QStringLiteral("Sorry. ") +
                        get_employee_name_by_id(employee_id).value_or(QString()).trimmed() +
                        QStringLiteral(" is not working on this day."));
            return;
        }
        grid_control& names = *ui->Employee_List;
        // Selects position p at row p minus 1, then scrolls the list, Grid and the class grid to
        // the same top row and highlights the name cell.
        names.set_row(p - 1);
        const int top = find_employee_top_row(p, n, last_visible_row);
        names.set_top_row(top);
        ui->Grid->set_top_row(names.top_row());
        ui->Class_Abrev_Grid->set_top_row(ui->Grid->top_row());
        names.set_high_light(true);
        names.set_sel_start_row(p - 1);
        names.set_sel_end_row(p - 1);
        names.set_sel_start_col(0);
        names.set_sel_end_col(0);
    } catch (const std::exception&) {
        // A grid that refuses the focus or the top row leaves the list where it was.
    }
}

// With 30 employees and last visible row 10: positions 1 to 10 give top row 0, and positions of 22
// or more give top row 22. Position 15 gives 14, one row above it.
int find_employee_top_row(int position, int employee_count, int last_visible_row) {
    if (position <= last_visible_row)
        return 0;
    if (position >= employee_count - last_visible_row + 2)
        return employee_count - last_visible_row + 2;
    return position - 1;
}

} // namespace corvane
