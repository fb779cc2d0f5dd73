/*
 * Qt Test cases for four roster dialogs: the employee name picker, the transfer dialog, the
 * where-is bookings search and the supernumerary listing. Most tests build a fresh
 * test_environment and seed Employee, Department and related rows through db::execute. They then
 * show a dialog and drive it with simulated keys and clicks on controls found by object name.
 * Finally they check labels, lists, database rows and message boxes. Boxes the dialog should raise
 * are queued with env.boxes().expect before the gesture that raises them, and most tests end with
 * CORVANE_VERIFY_BOXES.
 */
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "roster/dialogs/select_employee_frm.h"
#include "roster/dialogs/supernumery_frm.h"
#include "roster/dialogs/transfer_employee_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "roster/dialogs/where_is_frm.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/window_registry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace corvane;
using corvane::test::test_environment;

namespace test_employee_pick_dialogs_file {
namespace {

// Delivers pending DeferredDelete events, so that objects released with deleteLater during a test
// are destroyed before the next test starts.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Finds a child widget by type and object name. It stops the whole run with qFatal when nothing
// matches, so a renamed control fails loudly instead of handing a null pointer to the test.
template <class W> W* control(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Inserts one Employee row with Class_Id and Description_Id fixed at 1 and the department
// defaulting to 1, binding the values through named placeholders.
void add_employee(int id, const QString& name, int department_id = 1) {
    db::execute(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                               " Description_Id) VALUES (:id, :d, :name, 1, 1)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":d"), department_id},
                 {QStringLiteral(":name"), name}});
}

void add_department(int id, const QString& name) {
    db::execute(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (:id, :name)"),
                {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), name}});
}

// Collects item texts in display order so a whole list can be checked with one QCOMPARE.
QStringList list_texts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList combo_texts(QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

class test_employee_pick_dialogs : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test function, so leftover deferred deletes never reach the
    // next test.
    void cleanup() { flush_unloads(); }

    void pick_by_name_lists_as_the_user_types() {
        test_environment env;
        add_employee(1, QStringLiteral("Anna"));
        add_employee(2, QStringLiteral("alan"));
        add_employee(3, QStringLiteral("Bob"));
        select_employee_frm dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Employee"));
        QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Empoyee Name :"));
        auto* text = control<QLineEdit>(dialog, "Text1");
        auto* list = control<QListWidget>(dialog, "List1");
        QVERIFY(list->count() == 0);

        // Matching ignores case: "a" lists both Anna and alan but not Bob.
        QTest::keyClicks(text, QStringLiteral("a"));
        QStringList both = list_texts(list); // in the database's order
        // Sorting without regard to case makes the check hold whatever order the query returns.
        both.sort(Qt::CaseInsensitive);
        QCOMPARE(both, QStringList({"alan", "Anna"}));
        // "an" still matches alan, but the list shows only Anna.
        QTest::keyClicks(text, QStringLiteral("n"));
        QCOMPARE(list_texts(list), QStringList({"Anna"}));
        QTest::keyClicks(text, QStringLiteral("x")); // nobody: the list stays
        QCOMPARE(list_texts(list), QStringList({"Anna"}));
        // Enter and Esc do nothing.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Escape leaves the picker open; only Cancel, the close box or a pick end it.
        QVERIFY(dialog.isVisible());

        const QRect first = list->visualItemRect(list->item(0));
        // The single click selects the row, and the double click then picks it. The picked id is
        // Anna's 1 and the dialog hides itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(dialog.picked(), std::optional<int>(1));
        QVERIFY(!dialog.isVisible());

        select_employee_frm again;
        again.show();
        // Typing "b" and erasing it back to empty text leaves the list empty rather than listing
        // everybody.
        QTest::keyClicks(control<QLineEdit>(again, "Text1"), QStringLiteral("b"));
        QTest::keyClick(control<QLineEdit>(again, "Text1"), Qt::Key_Backspace);
        QCOMPARE(control<QListWidget>(again, "List1")->count(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void pick_by_name_cancel_and_close_box_answer_cancelled_data() {
        // QtTest runs the test once for each row; close_box chooses between the close box and the
        // Cancel button Command1.
        QTest::addColumn<bool>("close_box");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void pick_by_name_cancel_and_close_box_answer_cancelled() {
        QFETCH(bool, close_box);
        test_environment env;
        select_employee_frm dialog;
        dialog.show();
        if (close_box)
            dialog.close();
        else
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Either way the answer is an empty optional, not an id.
        QCOMPARE(dialog.picked(), std::optional<int>());
        CORVANE_VERIFY_BOXES(env);
    }

    // Picks in a row each answer for themselves. The picker used to answer a pick only through
    // the picked id, so a cancel left over from an earlier use read as this pick's answer, and
    // after a cancel the id of an earlier pick was still there to be read.
    void each_pick_answers_for_itself_data() {
        QTest::addColumn<QStringList>("gestures"); // "cancel", "close" or "pick"
        QTest::addColumn<QList<int>>("answers");   // 0: nothing picked
        // Each row runs two picks in a row, with the gesture and expected answer of each pick at
        // the same index.
        QTest::newRow("a pick after a cancel") << QStringList{"cancel", "pick"} << QList<int>{0, 1};
        QTest::newRow("a pick after the close box") << QStringList{"close", "pick"} << QList<int>{0, 1};
        QTest::newRow("a cancel after a pick") << QStringList{"pick", "cancel"} << QList<int>{1, 0};
        QTest::newRow("the close box after a pick") << QStringList{"pick", "close"} << QList<int>{1, 0};
    }
    void each_pick_answers_for_itself() {
        QFETCH(QStringList, gestures);
        QFETCH(QList<int>, answers);
        test_environment env;
        add_employee(1, QStringLiteral("Anna"));
        for (int i = 0; i < gestures.size(); ++i) {
            const QString gesture = gestures[i];
            // pick_employee blocks while the dialog is shown, so the gesture is queued on a zero
            // timer to run inside that wait and reach the dialog through shown_dialog. A failing
            // QVERIFY here returns only from the lambda.
            QTimer::singleShot(0, [gesture] {
                select_employee_frm* dialog = test::shown_dialog<select_employee_frm>();
                QVERIFY(dialog);
                if (gesture == QLatin1String("close")) {
                    dialog->close();
                } else if (gesture == QLatin1String("cancel")) {
                    QTest::mouseClick(control<QPushButton>(*dialog, "Command1"), Qt::LeftButton);
                } else {
                    QTest::keyClicks(control<QLineEdit>(*dialog, "Text1"), QStringLiteral("An"));
                    auto* list = control<QListWidget>(*dialog, "List1");
                    const QRect first = list->visualItemRect(list->item(0));
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
                }
            });
            // value_or(0) turns "nothing picked" into the 0 that the answers column uses.
            QCOMPARE(pick_employee(nullptr).value_or(0), answers[i]);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void transfer_moves_the_employee_and_stays_open() {
        test_environment env;
        add_department(1, QStringLiteral("Floor"));
        add_department(2, QStringLiteral("Bar"));
        add_department(3, QStringLiteral("Kitchen"));
        add_employee(1, QStringLiteral("Zoe"), 1);
        add_employee(2, QStringLiteral("Anna"), 2);
        add_employee(3, QStringLiteral("Anna"), 3);
        transfer_employee_frm dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Transfer Employee"));
        auto* employees = control<QComboBox>(dialog, "Combo1");
        auto* departments = control<QComboBox>(dialog, "Combo3");
        // Employees are listed by name, so the two Annas come first in either order.
        QCOMPARE(combo_texts(employees), QStringList({"Anna", "Anna", "Zoe"}));
        // The Annas have ids 2 and 3, so their sum is 5 whichever of them comes first.
        QCOMPARE(employees->itemData(0).toInt() + employees->itemData(1).toInt(), 5);
        const int first_id = employees->itemData(0).toInt();
        // Label4 shows the selected employee's current department: Bar for id 2, Kitchen for id 3.
        QCOMPARE(control<QLabel>(dialog, "Label4")->text(), first_id == 2 ? "Bar" : "Kitchen");
        // The department combo offers only the other departments, here the other two of three.
        QVERIFY(!combo_texts(departments).contains(control<QLabel>(dialog, "Label4")->text()));
        QCOMPARE(departments->count(), 2);

        // Command1 moves the employee to the chosen department and keeps the dialog open. The same
        // employee stays selected, Label4 takes the new name and that department drops out of the
        // combo.
        const QString target = departments->currentText();
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(employees->currentIndex(), 0);
        QCOMPARE(control<QLabel>(dialog, "Label4")->text(), target);
        QVERIFY(!combo_texts(departments).contains(target));
        // The move is written to the database, not just shown in the dialog.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Department_Name FROM Department d JOIN Employee e"
                                           " ON e.Department_Id = d.Department_Id WHERE e.Employee_Id = :id"),
                            {{QStringLiteral(":id"), first_id}})
                     .toString(),
                 target);

        // Command2 is the default button, and Escape closes the dialog.
        QVERIFY(control<QPushButton>(dialog, "Command2")->isDefault());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    // Another planner deletes or changes the employee on show before the move: the dialog writes
    // nothing over it.
    void transfer_after_another_planner_data() {
        // change is the SQL run on a second connection between showing the dialog and clicking the
        // move.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer"); // -1: the employee was deleted
        QTest::addColumn<QStringList>("listed_after");
        QTest::addColumn<QString>("rows_after"); // "id:department:number" of each employee
        const QString renumber =
            QStringLiteral("UPDATE Employee SET Employee_Number = 'N9' WHERE Employee_Id = 2");
        // Anna's row is gone, so the dialog reports the deletion and reloads a list that holds
        // only Zoe.
        QTest::newRow("B deletes Anna")
            << "DELETE FROM Employee WHERE Employee_Id = 2" << -1 << QStringList{"Zoe"} << "1:1:";
        // Anna's number is changed under the dialog. The box is answered with 2 here and with 0 in
        // the next row, and as the row names say, that cancels the move or reloads.
        QTest::newRow("B renumbers Anna, A cancels")
            << renumber << 2 << QStringList{"Anna", "Zoe"} << "1:1:, 2:2:N9";
        QTest::newRow("B renumbers Anna, A reloads")
            << renumber << 0 << QStringList{"Anna", "Zoe"} << "1:1:, 2:2:N9";
    }
    void transfer_after_another_planner() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QStringList, listed_after);
        QFETCH(QString, rows_after);
        test_environment env;
        add_department(1, QStringLiteral("Floor"));
        add_department(2, QStringLiteral("Bar"));
        add_employee(1, QStringLiteral("Zoe"), 1);
        add_employee(2, QStringLiteral("Anna"), 2);
        transfer_employee_frm dialog;
        dialog.show();
        auto* employees = control<QComboBox>(dialog, "Combo1");
        // Anna sorts before Zoe, so she is the selected employee when the other planner acts.
        QCOMPARE(employees->currentText(), QStringLiteral("Anna"));
        {
            // The block destroys the second connection before the dialog acts.
            test::second_connection b(env);
            b.execute(change);
        }
        if (answer < 0)
            env.boxes().expect(QStringLiteral("Another planner has deleted the employee 'Anna'"));
        else
            env.boxes().expect(QStringLiteral("Another planner has saved changes to this employee"), answer);
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(combo_texts(employees), listed_after);
        // After the delete only Zoe in Floor remains; otherwise Anna stays selected in Bar.
        QCOMPARE(control<QLabel>(dialog, "Label4")->text(), answer < 0 ? "Floor" : "Bar");
        QStringList rows;
        db::query q(
            QStringLiteral("SELECT Employee_Id, Department_Id, Employee_Number FROM Employee ORDER BY 1"));
        q.exec();
        // Builds "id:department:number" for each employee in id order. Zoe has no number, so her
        // entry ends with a bare colon, as in "1:1:".
        while (q.next())
            rows << QStringLiteral("%1:%2:%3").arg(q.integer(0)).arg(q.integer(1)).arg(q.text(2));
        QCOMPARE(rows.join(QStringLiteral(", ")), rows_after);
        CORVANE_VERIFY_BOXES(env);
        if (answer == 0) {
            // Read again, the move goes through and keeps the other planner's number.
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
            // "1:N9" means department 1 with the number N9 that the other planner wrote.
            QCOMPARE(db::scalar(QStringLiteral("SELECT Department_Id || ':' || Employee_Number FROM Employee"
                                               " WHERE Employee_Id = 2"))
                         .toString(),
                     QStringLiteral("1:N9"));
            CORVANE_VERIFY_BOXES(env);
        }
    }

    void where_is_finds_the_employees_bookings() {
        test_environment env;
        add_department(1, QStringLiteral("Floor"));
        add_department(2, QStringLiteral("Bar"));
        add_employee(1, QStringLiteral("Zoe"), 1);
        add_employee(2, QStringLiteral("Anna"), 1);
        // One booking, for Anna on 7 Dec at location North, gives the search something to find.
        db::execute(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name) VALUES (1, 'North')"));
        db::execute(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
            " Actual, start_datetime, finish_datetime) VALUES (2, '2026-12-07 00:00:00', 1, 1,"
            " 0, '2026-12-07 09:00:00', '2026-12-07 17:00:00')"));
        where_is_frm dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Roster Bookings by Employee / Date"));
        auto* departments = control<QComboBox>(dialog, "Combo1");
        auto* employees = control<QComboBox>(dialog, "Combo2");
        auto* list = control<QListWidget>(dialog, "List1");
        // Departments are listed by name, so Bar comes first and is selected. It has no employees,
        // so Combo2 starts empty.
        QCOMPARE(combo_texts(departments), QStringList({"Bar", "Floor"}));
        QCOMPARE(employees->count(), 0);
        // Searching with Command2 in the empty Bar department raises this box.
        env.boxes().expect(
            QStringLiteral("There are no Employees (or Roster Bookings) within the 'Bar' Department."));
        QTest::mouseClick(control<QPushButton>(dialog, "Command2"), Qt::LeftButton);

        // setCurrentIndex does not emit activated, so the test emits it itself to run the same
        // handler a user's choice would.
        departments->setCurrentIndex(1);
        emit departments->activated(1);
        QCOMPARE(combo_texts(employees), QStringList({"Anna", "Zoe"}));
        // With Anna selected first, the search lists her single booking, and its text ends with
        // the location name.
        QTest::mouseClick(control<QPushButton>(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().endsWith(QStringLiteral(", North")));
        // Command3 is the default button, and Escape closes the dialog.
        QVERIFY(control<QPushButton>(dialog, "Command3")->isDefault());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void supernumerary_opens_listing_the_first_department() {
        test_environment env;
        // The week starts on 7 Dec, so the heading covers the seven days from 7 to 13 Dec.
        current_week().data.week_start_date = QDate(2026, 12, 7);
        // The class name is stored with surrounding spaces; Label2 later shows it trimmed to
        // "Casual".
        db::execute(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name) VALUES (1, ' Casual ')"));
        db::execute(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Cook')"));
        add_department(1, QStringLiteral("Floor"));
        add_department(2, QStringLiteral("Bar"));
        add_employee(1, QStringLiteral("Zoe"), 1);
        add_employee(2, QStringLiteral("Anna"), 2);
        supernumery_frm dialog;
        dialog.show();
        QCOMPARE(
            control<QLabel>(dialog, "Label1")->text(),
            QStringLiteral("Employees without hours by Department for period 07 Dec 2026 to 13 Dec 2026"));
        auto* list = control<QListWidget>(dialog, "List1");
        // The list opens on Floor, whose only employee is Zoe, even though Bar sorts first by
        // name.
        QCOMPARE(list_texts(list), QStringList({"Zoe"}));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // Clicking an employee shows their class in Label2 and their job description in Label3.
        QCOMPARE(control<QLabel>(dialog, "Label2")->text(), QStringLiteral("Casual"));
        QCOMPARE(control<QLabel>(dialog, "Label3")->text(), QStringLiteral("Cook"));

        auto* departments = control<QComboBox>(dialog, "Combo1");
        departments->setCurrentIndex(1);
        emit departments->activated(1);
        // Switching department clears the shown class and lists that department's employees, here
        // only Anna.
        QCOMPARE(control<QLabel>(dialog, "Label2")->text(), QString());
        QCOMPARE(list_texts(list), QStringList({"Anna"}));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void both_open_from_the_registry() {
        // The test registers both dialogs by hand and needs no test environment or database rows.
        register_select_employee_frm();
        register_transfer_employee_frm();
        QVERIFY(is_window_registered(QStringLiteral("select_employee_frm")));
        QVERIFY(is_window_registered(QStringLiteral("transfer_employee_frm")));
    }
};

CORVANE_TEST_MAIN(test_employee_pick_dialogs)

} // namespace
} // namespace test_employee_pick_dialogs_file

#include "test_employee_pick_dialogs.moc"
