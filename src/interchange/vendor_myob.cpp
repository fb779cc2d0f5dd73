/*
 * Adds MYOB rows to the report table: one ordinary-hours row for each employee and listed day,
 * plus an overtime row when overtime is above zero. All rows go in one transaction that commits
 * only after every employee has been walked. Each row is a fourteen-text list handed to
 * insert_report_myob_row, which binds it to named columns after a line flag. The overtime row is
 * the ordinary row with pay type, hours and rate replaced.
 */
#include "interchange/vendor_myob.h"

#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "interchange/interchange_files.h"
#include "interchange/progress_guard.h"
#include "interchange/vendor_attache.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_wages.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

const QString vendor_myob_source = QStringLiteral("create_myob_export");

// Cents an hour to the rate text, the fraction of a cent already dropped.
QString rate_text(long long cents) {
    // 3805 cents give 38.0500.
    return QString::number(cents / 100.0, 'f', 4);
}

} // namespace

void insert_report_myob_row(int nr, const QStringList& row) {
    // Any other size raises before a statement is built, so a short list never leaves columns
    // unbound.
    if (row.size() != 14)
        throw run_time_error(err_invalid_argument, QStringLiteral("insert_report_myob_row"),
                             QStringLiteral("a row has fourteen texts"));
    // Column names in the order of the row's texts: index 0 is the employee number, 6 the pay
    // type, 7 the hours and 9 the rate.
    static const char* const columns[] = {
        "employee_number", "blank_3", "employee_name", "department_code", "blank_6",  "blank_7",  "pay_type",
        "hours",           "units",   "rate",          "blank_12",        "blank_13", "blank_14", "blank_15"};
    // Builds "line_flag, employee_number, ..." and ":nr, :c0, ..., :c13", so each text binds to
    // its column through its placeholder.
    QString names = QStringLiteral("line_flag");
    QString values = QStringLiteral(":nr");
    for (int i = 0; i < 14; ++i) {
        names += QStringLiteral(", ") + QString::fromLatin1(columns[i]);
        values += QStringLiteral(", :c%1").arg(i);
    }
    db::query insert(QStringLiteral("INSERT INTO report_myop_exp (%1) VALUES (%2)").arg(names, values),
                     QStringLiteral("insert_report_myob_row"));
    insert.bind(QStringLiteral(":nr"), nr);
    for (int i = 0; i < 14; ++i)
        insert.bind(QStringLiteral(":c%1").arg(i), row[i]);
    insert.exec();
}

int create_myob_export(const QDate& from_date, const QDate& to_date, const QString& path) {
    // The file is emptied before the progress window opens and before any query, so a failure
    // writing it raises with nothing added.
    write_file_replacing(path, QByteArray(), vendor_myob_source);
    progress_guard progress(progress_kind::t5_export);

    const int days = int(from_date.daysTo(to_date)) + 1;
    const int total = count_employees();
    const QDate week_start = get_roster_week_start_date();
    int rows_added = 0;
    {
        // Rows are kept only if every insert succeeds: a raise before commit leaves the
        // transaction uncommitted.
        db::transaction transaction;
        db::query rows(QStringLiteral("SELECT Employee_Id, Pay_Rate FROM Employee ORDER BY Employee_Id"),
                       vendor_myob_source);
        rows.exec();
        int k = 0;
        while (rows.next()) {
            ++k;
            progress->set_value(total > 0 ? round_half_even(double(k) / total * 100) : 100);
            progress->refresh();
            const int employee_id = rows.integer(0);
            const long long pay_rate = rows.integer(1);
            employee_record employee;
            get_employee_details_by_id(employee_id, employee);
            // The class overtime penalty is read once per employee; the day penalty is read for
            // each day.
            const int overtime_penalty = get_class_overtime_penalty_by_id(employee.Class_Id);
            for (int d = 1; d <= days; ++d) {
                if (get_employee_position(employee_id, d) > current_week().data.days[d].employee_count)
                    continue;
                const int day_penalty = get_day_penalty(d, week_start, employee.Class_Id);
                QStringList row{get_employee_number_by_id(employee_id),
                                QString(),
                                get_employee_name_by_id(employee_id).value_or(QString()),
                                get_department_code_by_id(employee.Department_Id),
                                QString(),
                                QString(),
                                get_pay_day_type_name(get_pay_day_type_code(d - 1, week_start)),
                                number_text(get_ordinary_hours_worked_on_day_employee(
                                    employee_id, d, current_week().periods.include_breaks_in_total_hours)),
                                QStringLiteral("hours"),
                                rate_text(pay_rate * day_penalty / 100),
                                QString(),
                                QString(),
                                QString(),
                                QString()};
                // The ordinary row is added for each listed day, even a day with no ordinary
                // hours.
                insert_report_myob_row(0, row);
                ++rows_added;
                const double overtime = get_overtime_hours_on_day_employee(employee_id, d);
                if (overtime > 0) {
                    row[6] = QStringLiteral("OVERTIME");
                    row[7] = number_text(overtime);
                    // The overtime rate scales the base rate by the class overtime penalty alone,
                    // not by the day penalty: 2537 at 150 gives 3805 cents here too.
                    row[9] = rate_text(overtime_penalty * pay_rate / 100);
                    insert_report_myob_row(0, row);
                    ++rows_added;
                }
            }
        }
        transaction.commit();
    }
    // The window closes before the count is shown; the guard would close it only after the user
    // answers.
    progress.close();
    message_box(
        QStringLiteral("MYOB export complete: %1 rows were added to the export table.").arg(rows_added),
        mb_ok_only | mb_information);
    return rows_added;
}

} // namespace corvane
