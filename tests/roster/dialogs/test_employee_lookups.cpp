/*
 * Checks the employee lookups behind the roster dialogs against a test database: name search,
 * moving an employee to another department, listing where an employee is booked, and finding staff
 * without bookings in a week. Each test makes its own test_environment, fills the tables with the
 * small SQL helpers below and ends with CORVANE_VERIFY_BOXES on that environment.
 */
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "roster/dialogs/employee_name_search.h"
#include "roster/dialogs/employee_transfer.h"
#include "roster/dialogs/supernumerary_lookup.h"
#include "roster/dialogs/where_is_lookup.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QLocale>
#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_employee_lookups_file {
namespace {

// Every employee gets Class_Id and Description_Id 1 and, unless told, department 1; only id, name
// and department vary between tests.
void add_employee(int id, const QString& name, int department_id = 1) {
    db::execute(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                               " Description_Id) VALUES (:id, :d, :name, 1, 1)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":d"), department_id},
                 {QStringLiteral(":name"), name}});
}

// Each booking runs eight hours from the whole hour given, so hour 20 on a Tuesday finishes at
// 04:00 on Wednesday; the text times stay empty and actual is stored as 1 or 0.
void add_booking(int employee_id, const QDate& date, int hour, int location_id, bool actual) {
    const QDateTime start(date, QTime(hour, 0));
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:e, :d, :l, 1, :a, 0, '', '', :s, :f)"),
                {{QStringLiteral(":e"), employee_id},
                 {QStringLiteral(":d"), date},
                 {QStringLiteral(":l"), location_id},
                 {QStringLiteral(":a"), actual ? 1 : 0},
                 {QStringLiteral(":s"), start},
                 {QStringLiteral(":f"), start.addSecs(8 * 3600)}});
}

void add_department(int id, const QString& name) {
    db::execute(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (:id, :name)"),
                {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), name}});
}

// Keeps the entries' order, so callers sort when order is not part of the check.
QStringList names(const QList<employee_name_entry>& entries) {
    QStringList list;
    for (const employee_name_entry& entry : entries)
        list << entry.employee_name;
    return list;
}

class test_employee_lookups : public QObject {
    Q_OBJECT

private slots:
    // Matching is from the name's start and ignores case and surrounding spaces; '*' stands for
    // any run and '?' for one character, while '_', '%' and a quote are matched as typed, and
    // blank text finds nobody.
    void name_search_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a letter, either case") << "a" << QStringList{"Anna", "alan", "A_bert", "A%ron"};
        QTest::newRow("narrowed") << " an " << QStringList{"Anna"};
        QTest::newRow("asterisk is any run") << "*r" << QStringList{"A_bert", "A%ron", "Mary O'Neil"};
        QTest::newRow("question mark is one character") << "?la" << QStringList{"alan"};
        QTest::newRow("typed underscore is plain") << "A_" << QStringList{"A_bert"};
        QTest::newRow("typed percent is plain") << "A%" << QStringList{"A%ron"};
        QTest::newRow("typed quote is plain") << "Mary O'" << QStringList{"Mary O'Neil"};
        QTest::newRow("no match") << "Z" << QStringList{};
        QTest::newRow("blank text") << "  " << QStringList{};
    }
    void name_search() {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        test_environment env;
        const QStringList all = {"Anna", "alan", "A_bert", "A%ron", "Mary O'Neil", "Bob"};
        for (int i = 0; i < all.size(); ++i)
            add_employee(i + 1, all[i]);
        // The order is the database's own.
        QStringList listed = names(find_employees_by_name_start(typed));
        listed.sort();
        found.sort();
        QCOMPARE(listed, found);
        CORVANE_VERIFY_BOXES(env);
    }

    void transfer_moves_only_the_department() {
        test_environment env;
        add_department(1, QStringLiteral("Floor"));
        add_department(2, QStringLiteral("Bar"));
        add_department(3, QStringLiteral("Kitchen"));
        add_employee(1, QStringLiteral("Anna"));
        // A second Anna in department 2 shows the move goes by id rather than by name.
        add_employee(2, QStringLiteral("Anna"), 2);
        // A Pay_Rate is set so the test can see the transfer leaves other columns as they were.
        db::execute(QStringLiteral("UPDATE Employee SET Pay_Rate = 1234 WHERE Employee_Id = 1"));

        QCOMPARE(load_transfer_employees().size(), 2);
        QList<int> others;
        // Department 1 is the employee's own, so only 2 and 3 are offered.
        for (const named_id& row : load_other_departments(1))
            others << row.id;
        QCOMPARE(others, QList<int>({2, 3}));

        employee_record employee;
        get_employee_details_by_id(1, employee);
        transfer_employee(employee, 3);

        QCOMPARE(
            db::scalar(QStringLiteral("SELECT Department_Id FROM Employee WHERE Employee_Id = 1")).toInt(),
            3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Pay_Rate FROM Employee WHERE Employee_Id = 1")).toInt(),
                 1234);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT Department_Id FROM Employee WHERE Employee_Id = 2")).toInt(),
            2);
        CORVANE_VERIFY_BOXES(env);
    }

    void where_is_lists_saved_bookings_of_every_kind() {
        test_environment env;
        db::execute(QStringLiteral(
            "INSERT INTO Location (Location_Id, Location_Name) VALUES (1, 'North'), (2, 'South')"));
        add_employee(1, QStringLiteral("Anna"));
        const QDate monday(2026, 12, 7);
        add_booking(1, monday, 9, 1, false);
        add_booking(1, monday, 18, 2, true);             // attendance is listed too
        add_booking(1, monday.addDays(1), 20, 1, false); // past midnight: once, by its start
        add_booking(1, monday, 6, 999, false);           // the all-locations id never is
        add_booking(2, monday, 9, 1, false);             // another employee

        // Expected lines use the system locale's short date-time format, so the check holds
        // whatever locale runs it.
        const auto line = [](const QDate& date, int hour, const QString& location) {
            return QLocale::system().toString(QDateTime(date, QTime(hour, 0)), QLocale::ShortFormat) +
                   QStringLiteral(", ") + location;
        };
        // A null QDate asks for every date: three lines, with the 999 booking and employee 2's
        // booking left out.
        QStringList all = where_is_booking_lines(1, QDate());
        all.sort();
        QStringList expected = {line(monday, 9, "North"), line(monday, 18, "South"),
                                line(monday.addDays(1), 20, "North")};
        expected.sort();
        QCOMPARE(all, expected);
        QStringList on_monday = where_is_booking_lines(1, monday);
        on_monday.sort();
        // Monday's 09:00 and 18:00 bookings; the Tuesday booking that ends on Wednesday is matched
        // by its start date only, so Wednesday comes back empty.
        QCOMPARE(on_monday.size(), 2);
        QVERIFY(where_is_booking_lines(1, monday.addDays(2)).isEmpty());
        // The department name is trimmed before it is quoted, and the message lines break with CR
        // LF.
        QCOMPARE(
            where_is_empty_department_message(QStringLiteral(" Bar ")),
            QStringLiteral("There are no Employees (or Roster Bookings) within the 'Bar' Department.\r\n\r\n"
                           "Please select another Department or add Employees/Roster Bookings to the 'Bar' "
                           "Department before searching for Roster Bookings."));
        CORVANE_VERIFY_BOXES(env);
    }

    // Only a booking in the week, of any kind, removes an employee: employee 1's Sunday attendance
    // elsewhere does, while employee 2's booking the day before and employee 3's leave do not, and
    // employee 4 is outside department 1.
    void supernumerary_staff_have_no_booking_of_any_kind() {
        test_environment env;
        const QDate week(2026, 12, 7);
        add_employee(1, QStringLiteral("Actual elsewhere"));
        add_booking(1, week.addDays(6), 9, 2, true);
        add_employee(2, QStringLiteral("Booked the week before"));
        add_booking(2, week.addDays(-1), 9, 1, false);
        add_employee(3, QStringLiteral("On leave"));
        db::execute(QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date) VALUES (3, :f, :t)"),
                    {{QStringLiteral(":f"), week}, {QStringLiteral(":t"), week.addDays(6)}});
        add_employee(4, QStringLiteral("Other department"), 2);

        QStringList listed;
        for (const unbooked_employee& row : find_unbooked_employees(1, week))
            listed << row.employee_name;
        listed.sort();
        QCOMPARE(listed, QStringList({"Booked the week before", "On leave"}));
        // The period runs from the given date to six days later, both written as dd MMM yyyy.
        QCOMPARE(
            supernumerary_heading(QStringLiteral("Employees without hours by Department"), week),
            QStringLiteral("Employees without hours by Department for period 07 Dec 2026 to 13 Dec 2026"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_lookups)

} // namespace
} // namespace test_employee_lookups_file

#include "test_employee_lookups.moc"
