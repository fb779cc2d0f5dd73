/*
 * Fills the print texts in preference_times for the employee details report, one employee at a
 * time, under a cancellable progress window. The employee ids are read into a list first, so the
 * reading query has finished before any update runs. Each employee's seven weekdays are then
 * written in one committed transaction, and only after that commit does the window yield to
 * events.
 */
#include "data/employee_details_report_text.h"

#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "data/ztable_employee_availability.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"

#include <vector>

namespace corvane {

int prepare_employee_details_report_text(int department_id) {
    const QString procedure = QStringLiteral("prepare_employee_details_report_text");
    // The total only scales the progress bar; a total of 0 shows 100 after each employee.
    const int total = department_id != 0 ? count_department_employees(department_id) : count_employees();
    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
    progress->set_label1(QString());
    progress->set_label2(QStringLiteral("Preparing Employee Details."));
    progress->refresh();

    try {
        std::vector<int> employees;
        {
            QString sql = QStringLiteral("SELECT Employee_Id FROM Employee");
            if (department_id > 0)
                sql += QStringLiteral(" WHERE Department_Id = :department_id");
            sql += QStringLiteral(" ORDER BY Employee_Id");
            db::query rows(sql, procedure);
            if (department_id > 0)
                rows.bind(QStringLiteral(":department_id"), department_id);
            rows.exec();
            while (rows.next())
                employees.push_back(rows.integer(0));
        }

        // Counts employees whose transaction has committed.
        int done = 0;
        for (const int employee_id : employees) {
            // One employee's texts go in together, and before the yield: the user interface never
            // runs inside an open transaction, and a cancel keeps the employees already done.
            db::transaction transaction;
            // For each weekday the order matters: the preferred texts go in first and the dash
            // then overwrites them on a definite day off.
            for (int weekday = 1; weekday <= 7; ++weekday) {
                db::execute(QStringLiteral("UPDATE preference_times"
                                           "   SET print_text_start = :start_text, print_text_end = :end_text"
                                           " WHERE employee_id = :employee_id AND day_nr = :day_nr"),
                            {{QStringLiteral(":start_text"),
                              get_preferred_start_time_text_by_employee_day(employee_id, weekday)},
                             {QStringLiteral(":end_text"),
                              get_preferred_end_time_text_by_employee_day(employee_id, weekday)},
                             {QStringLiteral(":employee_id"), employee_id},
                             {QStringLiteral(":day_nr"), weekday}},
                            procedure);
                if (is_definite_day_off(employee_id, weekday))
                    db::execute(
                        QStringLiteral("UPDATE preference_times"
                                       "   SET print_text_start = '-', print_text_end = '-'"
                                       " WHERE employee_id = :employee_id AND day_nr = :day_nr"),
                        {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":day_nr"), weekday}},
                        procedure);
                // A range from midnight to midnight is the whole day, whatever date the row carries.
                db::execute(
                    QStringLiteral("UPDATE preference_times"
                                   "   SET print_text_start = 'Available all day', print_text_end = ''"
                                   " WHERE time(start_datetime) = '00:00:00'"
                                   "   AND time(end_datetime) = '00:00:00'"),
                    {}, procedure);
            }
            transaction.commit();
            ++done;
            // The percentage is rounded half to even; for example, with 8 employees the first
            // gives 12.5, which shows 12, and the third gives 37.5, which shows 38.
            progress->set_value(total > 0 ? round_half_even(double(done) * 100 / total) : 100);
            progress->refresh();
            // Events run only after the commit, so a cancel click, or anything else the interface
            // does, never happens inside this employee's transaction.
            do_events();
            if (progress->cancelled()) {
                progress->close();
                return dialog_cancelled;
            }
        }
    } catch (...) {
        progress->close();
        throw;
    }
    progress->close();
    return 0;
}

} // namespace corvane
