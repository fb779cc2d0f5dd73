/*
 * Fills the week roster work tables for four reports through the roster model's per-employee
 * getters. Each create function opens a transaction and empties the tables it writes. It then
 * walks the department's employee list, inserting rows and stepping the progress bar after each
 * employee, and commits at the end. insert_span_row builds the common day row: the start of the
 * first period, the day's finish, the day's hours and an empty second time pair.
 */
#include "reports/roster_copy_reports.h"

#include "app/day_numbers.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "reports/report_work_tables.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/roster_wages.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

const QString roster_copy_reports_source = QStringLiteral("roster copy reports");

// The employees of a department (0: all), in id order.
void clear_day_tables() {
    // Empties report_monday to report_sunday through their checked names.
    for (int d = 1; d <= 7; ++d)
        clear_report_table(report_day_table(d));
}

void step_progress(progress_window* progress, int done, int total) {
    // With no window, or no employees to count, the bar is left untouched and no division by zero
    // happens.
    if (!progress || total <= 0)
        return;
    // The share is rounded half to even: 1 of 3 done gives 33.33, shown as 33, and 1 of 8 gives
    // 12.5, shown as 12.
    progress->set_value(round_half_even(100.0 * done / total));
    progress->refresh();
}

// The span of the day: start of the first booked period, end of the last.
void insert_span_row(int employee_id, int day, int day_nr, const QVariant& wages,
                     const QString& table_day_name) {
    // The second time pair is passed empty, so both of its columns are written as "-".
    insert_report_day_row(
        table_day_name, employee_id, get_start_time_text_on_day_employee(employee_id, day, 0),
        get_finish_time_text_on_day_employee(employee_id, day), QString(), QString(),
        get_hours_on_day_employee(day, employee_id, current_week().periods.include_breaks_in_total_hours),
        wages, day_nr, QString());
}

QString day_name_of(int roster_day) {
    return get_day_name(roster_day).toLower();
}

} // namespace

void create_employee_copy_report_data(int department_id, progress_window* progress) {
    const QList<int> employees = get_employee_ids_by_department(department_id);
    // The bar's total comes from a count made separately from the list being walked: the
    // department's count, or all employees' for department 0.
    const int total = department_id != 0 ? count_department_employees(department_id) : count_employees();
    db::transaction work;
    clear_day_tables();
    clear_report_total_hours();
    int done = 0;
    for (int employee : employees) {
        for (int d = 1; d <= 7; ++d)
            insert_span_row(employee, d, convert_roster_day_nr_to_weekday(d), 0, day_name_of(d));
        insert_report_total_hours(employee,
                                  number_text(get_hours_on_week_employee(
                                      employee, current_week().periods.include_breaks_in_total_hours)));
        step_progress(progress, ++done, total);
    }
    work.commit();
}

void create_managerial_copy_report_data(std::optional<int> department_id, progress_window* progress) {
    // With no department given, department 0 is used for both the list and the count.
    const int department = department_id.value_or(0);
    const QList<int> employees = get_employee_ids_by_department(department);
    const int total = count_employees_by_department(department);
    db::transaction work;
    clear_report_control_totals();
    clear_day_tables();
    clear_report_total_hours();
    int done = 0;
    for (int employee : employees) {
        for (int d = 1; d <= 7; ++d)
            insert_span_row(employee, d, convert_roster_day_nr_to_weekday(d),
                            get_wages_on_day_employee(employee, d), day_name_of(d));
        step_progress(progress, ++done, total);
    }
    std::array<float, 7> totals{};
    // The control totals are read after the employee rows, one per roster day, and written as a
    // single row.
    for (int d = 1; d <= 7; ++d)
        totals[std::size_t(d - 1)] = get_total_control_hours_day(d);
    insert_report_control_totals(totals);
    work.commit();
}

void create_sign_on_report_data(int day, progress_window* progress) {
    const QList<int> employees = get_employee_ids_by_department(0);
    const int total = count_employees_by_department(0);
    db::transaction work;
    // Whatever the day, the sheet goes into report_monday, and its rows carry the weekday number
    // of the given roster day.
    clear_report_table(QStringLiteral("report_monday"));
    set_report_roster_week_beginning(roster_day_date(day));
    int done = 0;
    for (int employee : employees) {
        insert_span_row(employee, day, convert_roster_day_nr_to_weekday(day), 0, QStringLiteral("monday"));
        step_progress(progress, ++done, total);
    }
    work.commit();
}

void create_split_shift_report_data(int department_id) {
    const QList<int> employees = get_employee_ids_by_department(department_id);
    db::transaction work;
    clear_day_tables();
    clear_report_total_hours();
    for (int employee : employees) {
        for (int d = 1; d <= 7; ++d)
            insert_report_day_row(day_name_of(d), employee,
                                  get_start_time_text_on_day_employee(employee, d, 0),
                                  get_shift_time_text_on_day_employee(employee, d, 1, 0),
                                  get_shift_times_text_on_day_employee(employee, d, 2),
                                  get_shift_time_text_on_day_employee(employee, d, 2, 0), 0, 0,
                                  convert_roster_day_nr_to_weekday(d), QString());
        insert_report_total_hours(employee,
                                  number_text(get_hours_on_week_employee(
                                      employee, current_week().periods.include_breaks_in_total_hours)));
    }
    work.commit();
}

} // namespace corvane
