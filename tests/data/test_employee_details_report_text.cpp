// The texts the employee details report prints, prepared in preference_times under a progress
// window that the user may cancel.
#include "data/employee_details_report_text.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_employee_details_report_text_file {
namespace {

// Adds an employee of class 1, job description 1 and pay rate 2000 in the given department, named
// "Employee <id>". A weekday above 0 also sets that weekday's Definite_Day_Off_<n> column; 0 sets
// none.
void add_employee(int id, int department_id, int definite_day_off_weekday = 0) {
    db::execute(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                               " Description_Id, Pay_Rate) VALUES (:id, :dep, :name, 1, 1, 2000)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":dep"), department_id},
                 {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)}});
    if (definite_day_off_weekday > 0)
        db::execute(QStringLiteral("UPDATE Employee SET Definite_Day_Off_%1 = 1 WHERE Employee_Id = :id")
                        .arg(definite_day_off_weekday),
                    {{QStringLiteral(":id"), id}});
}

// A weekly range; start and end as "HH:mm" on the weekly rows' date.
void add_range(int employee_id, int weekday, const QString& start, const QString& end) {
    // Every row starts with print texts 'old start' and 'old end', so a test can tell rows the
    // report rewrote from rows it left alone. The 24-hour columns take the time with '.' for ':',
    // e.g. "17:30" becomes "17.30", and the datetimes put it on the same fixed day as the date
    // column.
    db::execute(
        QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                       " print_text_start, print_text_end, start_time24hr, end_time24hr, use_date, \"date\","
                       " use_defined_shift, defined_shift_id, start_datetime, end_datetime)"
                       " VALUES (:e, :w, 1, 96, 'old start', 'old end', :s24, :e24, 0,"
                       " '2005-01-01 00:00:00', 0, 0, :sdt, :edt)"),
        {{QStringLiteral(":e"), employee_id},
         {QStringLiteral(":w"), weekday},
         {QStringLiteral(":s24"), QString(start).replace(u':', u'.')},
         {QStringLiteral(":e24"), QString(end).replace(u':', u'.')},
         {QStringLiteral(":sdt"), QStringLiteral("2005-01-01 %1:00").arg(start)},
         {QStringLiteral(":edt"), QStringLiteral("2005-01-01 %1:00").arg(end)}});
}

// Reads one "start|end" string per row of the employee and weekday, in rowid order, so several
// rows on one day are checked in the order they were added.
QStringList texts(int employee_id, int weekday) {
    db::query q(QStringLiteral("SELECT print_text_start, print_text_end FROM preference_times"
                               " WHERE employee_id = :e AND day_nr = :w ORDER BY rowid"));
    q.bind(QStringLiteral(":e"), employee_id).bind(QStringLiteral(":w"), weekday).exec();
    QStringList result;
    while (q.next())
        result << q.value(0).toString() + QStringLiteral("|") + q.value(1).toString();
    return result;
}

// Three employees of departments 1, 1 and 2, each with a Monday range 09:00 to 17:30.
void add_three_employees() {
    // Employees 1 and 2 go to department 1 and employee 3 to department 2.
    db::execute(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                               " VALUES (1, 'Kitchen', 'KIT'), (2, 'Front', 'FOH')"));
    for (int id = 1; id <= 3; ++id) {
        add_employee(id, id < 3 ? 1 : 2);
        add_range(id, 1, QStringLiteral("09:00"), QStringLiteral("17:30"));
    }
}

class test_employee_details_report_text : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_employee_gets_its_texts_and_the_bar_moves_per_employee() {
        test_environment env;
        add_three_employees();
        // Department 0 selects every employee, and 0 is returned on success. Each row then carries
        // 12-hour texts with seconds, e.g. 17:30 as 05:30:00 PM.
        QCOMPARE(prepare_employee_details_report_text(0), 0);
        CORVANE_VERIFY_BOXES(env);
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(texts(id, 1), QStringList{QStringLiteral("09:00:00 AM|05:30:00 PM")});
        // One general progress window per run; its bar takes one value per employee as a rounded
        // percentage of three, 1/3 → 33, 2/3 → 67, 3/3 → 100, and it is closed at the end.
        QCOMPARE(env.progress().windows().size(), 1);
        const auto& window = *env.progress().windows().first();
        QCOMPARE(window.kind, progress_kind::general);
        QCOMPARE(window.label1, QStringList{QString()});
        QCOMPARE(window.label2, QStringList{QStringLiteral("Preparing Employee Details.")});
        QCOMPARE(window.values, (QList<int>{33, 67, 100}));
        QVERIFY(window.closed);
    }

    void one_department_only() {
        test_environment env;
        add_three_employees();
        // Only department 1's employees 1 and 2 are rewritten; employee 3 keeps the old texts, and
        // with two employees the bar goes 50, 100.
        QCOMPARE(prepare_employee_details_report_text(1), 0);
        QCOMPARE(texts(1, 1), QStringList{QStringLiteral("09:00:00 AM|05:30:00 PM")});
        QCOMPARE(texts(2, 1), QStringList{QStringLiteral("09:00:00 AM|05:30:00 PM")});
        QCOMPARE(texts(3, 1), QStringList{QStringLiteral("old start|old end")});
        QCOMPARE(env.progress().windows().first()->values, (QList<int>{50, 100}));
    }

    void a_definite_day_off_shows_a_dash() {
        test_environment env;
        // Weekday 2 is the employee's definite day off, so that day's range prints a dash in both
        // texts while weekday 3 prints its times.
        add_employee(1, 1, 2);
        add_range(1, 2, QStringLiteral("10:00"), QStringLiteral("14:00"));
        add_range(1, 3, QStringLiteral("10:00"), QStringLiteral("14:00"));
        QCOMPARE(prepare_employee_details_report_text(0), 0);
        QCOMPARE(texts(1, 2), QStringList{QStringLiteral("-|-")});
        QCOMPARE(texts(1, 3), QStringList{QStringLiteral("10:00:00 AM|02:00:00 PM")});
    }

    void midnight_to_midnight_is_available_all_day_even_on_a_day_off() {
        test_environment env;
        // Weekday 4 is the day off. 00:00 to 00:00 prints "Available all day" with an empty end,
        // on the day off as on weekday 5, while 00:00 to 08:00 is an ordinary range starting at
        // 12:00:00 AM.
        add_employee(1, 1, 4);
        add_range(1, 4, QStringLiteral("00:00"), QStringLiteral("00:00"));
        add_range(1, 5, QStringLiteral("00:00"), QStringLiteral("00:00"));
        add_range(1, 6, QStringLiteral("00:00"), QStringLiteral("08:00"));
        QCOMPARE(prepare_employee_details_report_text(0), 0);
        QCOMPARE(texts(1, 4), QStringList{QStringLiteral("Available all day|")});
        QCOMPARE(texts(1, 5), QStringList{QStringLiteral("Available all day|")});
        QCOMPARE(texts(1, 6), QStringList{QStringLiteral("12:00:00 AM|08:00:00 AM")});
    }

    void every_row_of_a_weekday_takes_the_first_rows_texts() {
        test_environment env;
        add_employee(1, 1);
        // Two ranges on one weekday: both rows end up with the first range's texts, 06:00 to
        // 10:00, not their own.
        add_range(1, 1, QStringLiteral("06:00"), QStringLiteral("10:00"));
        add_range(1, 1, QStringLiteral("15:00"), QStringLiteral("20:00"));
        QCOMPARE(prepare_employee_details_report_text(0), 0);
        QCOMPARE(texts(1, 1), (QStringList{QStringLiteral("06:00:00 AM|10:00:00 AM"),
                                           QStringLiteral("06:00:00 AM|10:00:00 AM")}));
    }

    void a_department_without_employees_returns_0() {
        test_environment env;
        add_three_employees();
        // No employee is in department 7: 0 is still returned, nothing is rewritten, and the
        // window opens with no bar values and is closed.
        QCOMPARE(prepare_employee_details_report_text(7), 0);
        QCOMPARE(texts(1, 1), QStringList{QStringLiteral("old start|old end")});
        QVERIFY(env.progress().windows().first()->values.isEmpty());
        QVERIFY(env.progress().windows().first()->closed);
    }

    void cancel_stops_after_the_employees_done_data() {
        // The number of bar values after which the scripted progress window reports a cancel.
        QTest::addColumn<int>("cancel_after");
        QTest::newRow("after the first employee") << 1;
        QTest::newRow("after the second employee") << 2;
    }
    void cancel_stops_after_the_employees_done() {
        QFETCH(int, cancel_after);
        test_environment env;
        add_three_employees();
        env.progress().cancel_after_values(cancel_after);
        // A cancel makes the call return dialog_cancelled; the bar holds only the values given
        // before it, and the window is still closed.
        QCOMPARE(prepare_employee_details_report_text(0), dialog_cancelled);
        const auto& window = *env.progress().windows().first();
        QCOMPARE(window.values.size(), cancel_after); // no employee after the cancel
        QVERIFY(window.closed);
        // The employees done before the cancel carry fresh texts, the others their earlier ones.
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(texts(id, 1), QStringList{id <= cancel_after ? QStringLiteral("09:00:00 AM|05:30:00 PM")
                                                                  : QStringLiteral("old start|old end")});
    }

    void an_earlier_cancel_does_not_cancel_the_next_run() {
        test_environment env;
        add_three_employees();
        // After the cancelled run, -1 is set, and the second run then completes with 0 and
        // rewrites employee 3, so the earlier cancel is not carried over.
        env.progress().cancel_after_values(1);
        QCOMPARE(prepare_employee_details_report_text(0), dialog_cancelled);
        env.progress().cancel_after_values(-1);
        QCOMPARE(prepare_employee_details_report_text(0), 0);
        QCOMPARE(texts(3, 1), QStringList{QStringLiteral("09:00:00 AM|05:30:00 PM")});
    }

    void a_database_failure_closes_the_window_and_keeps_the_employees_done() {
        test_environment env;
        add_three_employees();
        // An SQLite trigger aborts any update of employee 3's rows, so the run fails on the third
        // employee.
        db::execute(QStringLiteral("CREATE TRIGGER refuse_employee_3 BEFORE UPDATE ON preference_times"
                                   " WHEN NEW.employee_id = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // The failure surfaces as a run_time_error, yet the window is closed and employee 1's
        // rewritten texts stay, so updates made before the failure are not undone.
        QVERIFY_THROWS_EXCEPTION(run_time_error, prepare_employee_details_report_text(0));
        QVERIFY(env.progress().windows().first()->closed);
        QCOMPARE(texts(1, 1), QStringList{QStringLiteral("09:00:00 AM|05:30:00 PM")});
        QCOMPARE(texts(3, 1), QStringList{QStringLiteral("old start|old end")});
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_details_report_text)

} // namespace
} // namespace test_employee_details_report_text_file

#include "test_employee_details_report_text.moc"
