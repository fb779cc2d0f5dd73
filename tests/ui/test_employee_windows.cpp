#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_access_role.h"
#include "data/ztable_access_role_facility.h"
#include "data/ztable_department.h"
#include "maintenance/add_employee_frm.h"
#include "maintenance/delete_employee_frm.h"
#include "dialogs/generic_select_frm.h"
#include "maintenance/edit_employee_frm.h"
#include "maintenance/employee_availability_multiple_frm.h"
#include "widgets/grid_control.h"
#include "app/preferences.h"
#include <QCalendarWidget>
#include "data/employee_save.h"
#include "data/ztable_employee.h"
#include "roster/model/ztable_employee_index.h"
#include "maintenance/employee_windows_frm.h"
#include "platform/message_box.h"
#include "../maintenance/employee_fixture.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/form_instance.h"
#include "widgets/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace corvane;
using corvane::test::control;
using corvane::test::count;
using corvane::test::flush_unloads;
using corvane::test::test_environment;

namespace test_employee_windows_file {
namespace {

// Double-clicks the list item with that text.
void double_click_item(QListWidget* list, const QString& text) {
    // QVERIFY2 needs exactly one exact match and reports the text on failure. The single click
    // selects the item before the double click picks it, the same order a user's clicks would
    // have.
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(text));
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Opens the registered window; `drive` runs once it is up.
// `input` is what the window opens on: the record's id, the department, ...
template <class F>
void while_shown(const QString& window_name, std::function<void(F&)> drive, const window_input& input = {}) {
    // The timer is queued before the window opens, so `drive` runs from the event loop that runs
    // while the window is up. QTRY_VERIFY waits until the window can be found.
    QTimer::singleShot(0, [drive] {
        QTRY_VERIFY(test::shown_dialog<F>() != nullptr);
        drive(*test::shown_dialog<F>());
    });
    QVERIFY(open_registered_window(window_name, input));
    flush_unloads();
}

// The employee window on the employee, stepping through the index of the department (0: of every
// employee), offering the classes and fields of `department_id`.
employee_window_input window_on(int index_department_id, int employee_id, int department_id) {
    // Example: window_on(0, 3, 2) steps through every employee, shows Cy at index position 2 and
    // offers department 2's classes and fields. window_on(1, 2, 1) shows Bob at position 1 of
    // department 1's index.
    employee_window_input input;
    input.index = load_employee_index(index_department_id);
    get_employee_details_by_id(employee_id, input.employee);
    input.department_id = department_id;
    return input;
}

// The edit window shown as its callers show it, driven by `drive`; its answer.
edit_employee_result drive_edit_window(const employee_window_input& input,
                                       std::function<void(edit_employee_frm&)> drive) {
    // The timer is queued first, because show_edit_employee only returns once the window has
    // closed, with the answer the window gave.
    QTimer::singleShot(0, [drive] {
        QTRY_VERIFY(test::shown_dialog<edit_employee_frm>() != nullptr);
        drive(*test::shown_dialog<edit_employee_frm>());
    });
    const edit_employee_result result = show_edit_employee(input);
    flush_unloads();
    return result;
}

class test_employee_windows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_employee_windows(); }

    void add_two_employees_one_after_another() {
        test_environment env;
        test::fill_employee_fixture();
        // The two answers are used in order. Yes clears the form for another employee, and No
        // closes the window.
        env.boxes().expect(QStringLiteral("Enter Another Employee ?"), mb_yes);
        env.boxes().expect(QStringLiteral("Enter Another Employee ?"), mb_no);
        while_shown<add_employee_frm>(QStringLiteral("add_employee_frm"), [](add_employee_frm& w) {
            // Label6 shows the department the window adds to, here "Front" for department 2.
            QCOMPARE(control<QLabel>(w, QStringLiteral("Label6"))->text(), QStringLiteral("Front"));
            QVERIFY(!control<QTabWidget>(w, QStringLiteral("SSTab1"))->isTabEnabled(1));
            QCOMPARE(control<QCheckBox>(w, QStringLiteral("Checkbox(3)"))->text(), QStringLiteral("Thusday"));
            auto* name = control<QLineEdit>(w, QStringLiteral("fieldbox(0)"));
            auto* number = control<QLineEdit>(w, QStringLiteral("fieldbox(1)"));
            auto* classes = control<QListWidget>(w, QStringLiteral("List1"));
            auto* jobs = control<QListWidget>(w, QStringLiteral("List2"));
            QTest::keyClicks(name, QStringLiteral("Eve East"));
            QTest::keyClicks(number, QStringLiteral("E5"));
            // The double clicks choose the class and job, and Label3 then shows the chosen job.
            double_click_item(classes, QStringLiteral("Class B"));
            double_click_item(jobs, QStringLiteral("Waiter"));
            QCOMPARE(control<QLabel>(w, QStringLiteral("Label3"))->text(), QStringLiteral("Waiter"));
            // Definite_Box(6) is stored as Definite_Day_Off_7, one above the box's index.
            QTest::mouseClick(control<QCheckBox>(w, QStringLiteral("Definite_Box(6)")), Qt::LeftButton);
            // Command1 saves Eve and raises the first "Enter Another Employee ?" box.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            // The next employee starts afresh in the same department.
            QVERIFY(name->text().isEmpty());
            QVERIFY(!control<QCheckBox>(w, QStringLiteral("Definite_Box(6)"))->isChecked());
            QCOMPARE(control<QLabel>(w, QStringLiteral("Label2"))->text(), QString());
            // Fred is entered after the cleared form, and the second Command1 gets the No answer,
            // closing the window.
            QTest::keyClicks(name, QStringLiteral("Fred Fox"));
            QTest::keyClicks(number, QStringLiteral("E6"));
            double_click_item(classes, QStringLiteral("Class A"));
            double_click_item(jobs, QStringLiteral("Porter"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        }, 2);
        QVERIFY(!test::shown_dialog<add_employee_frm>());
        // Pay_Rate 1900 was never typed: it is what the window stored for the Class B and Waiter
        // choices. The one definite day off is counted in Total_Definite_Days_Off.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM Employee WHERE Employee_Name = 'Eve East' AND "
                     "Department_Id = 2 AND Class_Id = 2 AND Description_Id = 3 AND "
                     "Pay_Rate = 1900 AND Definite_Day_Off_7 = 1 AND Total_Definite_Days_Off = 1")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Name = 'Fred Fox' AND "
                                      "Department_Id = 2 AND Class_Id = 1 AND Description_Id = 2")),
                 1);
        // The two new employees, ids 5 and 6, get 14 availability rows between them, seven each.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE employee_id IN (5, 6)")),
                 14);
        CORVANE_VERIFY_BOXES(env);
    }

    void add_window_refuses_and_cancel_writes_nothing() {
        test_environment env;
        test::fill_employee_fixture();
        // A single Command1 press on the empty form reports all three missing choices, in this
        // order.
        env.boxes().expect(QStringLiteral("You must enter an Employee's name"));
        env.boxes().expect(QStringLiteral("You must select a Class name"));
        env.boxes().expect(QStringLiteral("You must select a Job Description"));
        while_shown<add_employee_frm>(QStringLiteral("add_employee_frm"), [](add_employee_frm& w) {
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(w.isVisible());
            // Command3 closes without saving, and the fixture's 4 employees are all that remain.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        }, 1);
        QCOMPARE(test::count_rows(QStringLiteral("Employee")), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_window_lists_sorted_and_closes_after_the_last() {
        test_environment env;
        test::fill_employee_fixture();
        // Only Ann and Bob are left. Renaming Ann to Zed puts her after Bob, so the list order
        // below shows sorting by name rather than id.
        test::run(QStringLiteral("DELETE FROM Employee WHERE Employee_Id > 2"));
        test::run(QStringLiteral("UPDATE Employee SET Employee_Name = 'Zed Zane' WHERE Employee_Id = 1"));
        env.boxes().expect(QStringLiteral("delete the Employee 'Bob Baker'"), mb_yes);
        env.boxes().expect(QStringLiteral("delete the Employee 'Zed Zane'"), mb_yes);
        while_shown<delete_employee_frm>(QStringLiteral("delete_employee_frm"), [](delete_employee_frm& w) {
            auto* list = control<QComboBox>(w, QStringLiteral("Combo1"));
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->currentText(), QStringLiteral("Bob Baker"));
            // Command1 asks, is answered Yes and deletes the current name. The list shrinks and
            // the next name becomes current.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->currentText(), QStringLiteral("Zed Zane"));
            // Deleting the last listed employee closes the window by itself, which the check after
            // the window has closed confirms.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(!test::shown_dialog<delete_employee_frm>());
        QCOMPARE(test::count_rows(QStringLiteral("Employee")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_window_steps_from_the_shown_employee_and_saves() {
        test_environment env;
        test::fill_employee_fixture();
        // The index covers every employee, and department 2 decides which general fields are
        // shown.
        const employee_window_input input = window_on(0, 3, 2);
        env.boxes().expect(
            QStringLiteral("General Field 'Badge' is a mandatory field and must be filed in."));
        const edit_employee_result result = drive_edit_window(input, [](edit_employee_frm& w) {
            // Cy is the third entry of the all-employee index, position 2.
            QCOMPARE(w.index_position(), 2);
            auto* name = control<QLineEdit>(w, QStringLiteral("employee_name_text"));
            QCOMPARE(name->text(), QStringLiteral("Cy Cole"));
            QCOMPARE(control<QLabel>(w, QStringLiteral("Label2"))->text(), QStringLiteral("Class B"));
            QCOMPARE(control<QLabel>(w, QStringLiteral("Label3"))->text(), QStringLiteral("Waiter"));
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("1900"));
            // Slots 1 and 3 are shown; slot 2 is not used by the department.
            auto* badge = control<QLineEdit>(w, QStringLiteral("General_Text(3)"));
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("General_Text(1)"))->text(),
                     QStringLiteral("555 1234"));
            QCOMPARE(badge->text(), QStringLiteral("B7"));
            // Badge accepts at most 5 characters.
            QCOMPARE(badge->maxLength(), 5);
            QVERIFY(!w.findChild<QLineEdit*>(QStringLiteral("General_Text(2)")));
            // A required field left empty keeps the employee on show.
            badge->clear();
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("next_employee_button")),
                              Qt::LeftButton);
            QCOMPARE(name->text(), QStringLiteral("Cy Cole"));
            QTest::keyClicks(badge, QStringLiteral("B8"));
            // setText replaces the name outright instead of typing after it.
            name->setText(QStringLiteral("Cy Coles"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("next_employee_button")),
                              Qt::LeftButton);
            // Once Badge is filled in, Next moves on to position 3, Di.
            QCOMPARE(w.index_position(), 3);
            QCOMPARE(name->text(), QStringLiteral("Di Dunn"));
            // Di's reference fields were never filled in: both are required.
            QVERIFY(control<QLineEdit>(w, QStringLiteral("General_Text(1)"))->text().isEmpty());
            QTest::keyClicks(control<QLineEdit>(w, QStringLiteral("General_Text(1)")),
                             QStringLiteral("555 9"));
            QTest::keyClicks(control<QLineEdit>(w, QStringLiteral("General_Text(3)")), QStringLiteral("D1"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("next_employee_button")),
                              Qt::LeftButton);
            // Next at the end of the index does not wrap around.
            QCOMPARE(name->text(), QStringLiteral("Di Dunn")); // the last employee stays
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("previous_employee_button")),
                              Qt::LeftButton);
            // Going back shows Cy with the edited name still in place.
            QCOMPARE(name->text(), QStringLiteral("Cy Coles"));
            // definite_days_off_checkbox(0) is stored as Definite_Day_Off_1.
            QTest::mouseClick(control<QCheckBox>(w, QStringLiteral("definite_days_off_checkbox(0)")),
                              Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        });
        // Command1 closes the window with the ok answer, and Cy's edits are then found stored.
        QCOMPARE(result.answer, dialog_answer::ok);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Id = 3 AND Employee_Name = "
                                 "'Cy Coles' AND General_3 = 'B8' AND Definite_Day_Off_1 = 1 AND "
                                 "Total_Definite_Days_Off = 1")),
            1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Without the availability right the availability tab stays in view with its day boxes and
    // its button disabled, and cannot be chosen again once the user has left it.
    void edit_window_without_the_availability_right() {
        test_environment env;
        test::fill_employee_fixture();
        // Role 2 is granted every facility, and then only edit_availability is denied, so that
        // right alone is missing.
        const role_record role{2, QStringLiteral("Clerks")};
        insert_role(role);
        grant_all_facilities_to_role(role);
        // count returns the query's first column, here the facility id to deny.
        const int availability =
            count(QStringLiteral("SELECT af.facility_id FROM access_facility af JOIN access_function fn"
                                 " ON af.function_id = fn.function_id WHERE fn.function_name = 'edit_availability'"));
        update_role_facility_access_level({2, availability, access_level_denied});
        operator_record clerk;
        clerk.operator_name = QStringLiteral("Clerk");
        clerk.role_id = 2;
        insert_operator(clerk);
        // The window checks rights against this session operator, Clerk in role 2.
        set_session_operator(2, QStringLiteral("Clerk"));
        const employee_window_input input = window_on(0, 3, 2);
        while_shown<edit_employee_frm>(QStringLiteral("edit_employee_frm"), [](edit_employee_frm& w) {
            auto* tabs = control<QTabWidget>(w, QStringLiteral("employee_tabs"));
            // Tab 0, availability, is current but disabled.
            QCOMPARE(tabs->currentIndex(), 0);
            QVERIFY(!tabs->isTabEnabled(0));
            QVERIFY(tabs->isTabEnabled(1));
            for (const char* name : {"definite_days_off_checkbox(0)", "preferred_days_off_checkbox(6)"})
                QVERIFY2(!control<QCheckBox>(w, QLatin1String(name))->isEnabled(), name);
            QVERIFY(!control<QPushButton>(w, QStringLiteral("preferred_work_times_button"))->isEnabled());
            QTabBar* bar = tabs->tabBar();
            // Tab 1 can be chosen. Clicking tab 0 afterwards leaves tab 1 current, because a
            // disabled tab cannot be selected.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            QCOMPARE(tabs->currentIndex(), 1);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
            QCOMPARE(tabs->currentIndex(), 1);
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        }, input);
        // The session operator is cleared so later slots run without Clerk's rights.
        clear_session_operator();
        CORVANE_VERIFY_BOXES(env);
    }

    // A save that the database refuses (here: the connection reads only) is reported by the
    // window, which stays up and usable; Cancel then closes it. An error that left the OK handler
    // would tear down the dialog's modal loop, and Cancel would crash.
    void edit_window_reports_a_refused_save_and_stays_usable() {
        test_environment env;
        test::fill_employee_fixture();
        // The window opens on Bob in department 1.
        const employee_window_input input = window_on(1, 2, 1);
        env.boxes().expect(QStringLiteral("attempt to write a readonly database"));
        const edit_employee_result result = drive_edit_window(input, [](edit_employee_frm& w) {
            // The window loaded before writes were refused, so only the save meets the read-only
            // error.
            test::run(QStringLiteral("PRAGMA query_only = 1"));
            auto* name = control<QLineEdit>(w, QStringLiteral("employee_name_text"));
            name->setText(QStringLiteral("Changed"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            // After the error box the window is still up and accepts more typing.
            QVERIFY(w.isVisible());
            QTest::keyClicks(name, QStringLiteral(" Again"));
            QCOMPARE(name->text(), QStringLiteral("Changed Again"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        });
        // query_only is switched off again so the connection can write for later slots.
        test::run(QStringLiteral("PRAGMA query_only = 0"));
        QVERIFY(!test::shown_dialog<edit_employee_frm>());
        // Cancel answers neutral, and the stored name is still Bob Baker.
        QCOMPARE(result.answer, dialog_answer::neutral);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Name = 'Bob Baker'")), 1);
        // The read-only error was the first box shown, and it had critical style.
        QCOMPARE(env.boxes().shown().first().style, int(mb_critical));
        CORVANE_VERIFY_BOXES(env);
    }

    // Another planner deletes or changes Bob while A has him on show; A then changes only his
    // name and presses OK.
    void edit_window_save_after_another_planner_data() {
        QTest::addColumn<QStringList>("changes");
        // A negative answer selects the deleted-employee box instead of the changed-by-others
        // question.
        QTest::addColumn<int>("answer"); // -1: Bob was deleted
        QTest::addColumn<bool>("stays_open");
        QTest::addColumn<QString>("shown_after"); // "name|number" on show after OK
        QTest::addColumn<QString>("row_after");   // "name|number" stored; empty when none
        QTest::addColumn<QString>("dependents");  // Bob's "rules|generated leave|skills" stored
        // B deletes Bob with everything that hangs on him.
        const QStringList deleted = {"DELETE FROM Employee WHERE Employee_Id = 2",
                                     "DELETE FROM alternate_day_off WHERE employee_id = 2",
                                     "DELETE FROM Leave WHERE Employee_Id = 2",
                                     "DELETE FROM Employee_Job_Description WHERE Employee_Id = 2"};
        const QStringList renumbered = {"UPDATE Employee SET Employee_Number = 'E9' WHERE Employee_Id = 2"};
        // After B's delete, A's typed name stays on show and no row is left to store it.
        QTest::newRow("B deletes Bob") << deleted << -1 << true << "Bobby Baker|E2"
                                       << ""
                                       << "0|0|0";
        // Cancel keeps A's typed name on show, while the stored row holds B's number, E9.
        QTest::newRow("B renumbers Bob, A cancels")
            << renumbered << int(employee_changed_cancel) << true << "Bobby Baker|E2"
            << "Bob Baker|E9"
            << "1|1|2";
        // Reload replaces A's typed name with B's stored name and number.
        QTest::newRow("B renumbers Bob, A reloads")
            << renumbered << int(employee_changed_reload) << true << "Bob Baker|E9"
            << "Bob Baker|E9"
            << "1|1|2";
        // Saving anyway closes the window and writes A's name and E2 over B's number. The
        // dependents, 1|1|2, are untouched.
        QTest::newRow("B renumbers Bob, A saves anyway")
            << renumbered << int(employee_changed_save_anyway) << false << ""
            << "Bobby Baker|E2"
            << "1|1|2";
    }
    void edit_window_save_after_another_planner() {
        QFETCH(QStringList, changes);
        QFETCH(int, answer);
        QFETCH(bool, stays_open);
        QFETCH(QString, shown_after);
        QFETCH(QString, row_after);
        QFETCH(QString, dependents);
        test_environment env;
        test::fill_employee_fixture();
        const employee_window_input input = window_on(1, 2, 1);
        // The first case expects the deleted-employee box. The others expect the changed-by-others
        // question answered with the row's choice.
        if (answer < 0)
            env.boxes().expect(
                QStringLiteral("Another planner has deleted the employee 'Bob Baker' since you "
                               "opened it. Your changes have not been saved."));
        else
            env.boxes().expect(employee_changed_by_others_text(), answer);
        const edit_employee_result result = drive_edit_window(input, [&](edit_employee_frm& w) {
            {
                // B's connection is scoped so its changes are done and it has closed before A
                // presses OK.
                test::second_connection b(env);
                for (const QString& change : changes)
                    b.execute(change);
            }
            auto* name = control<QLineEdit>(w, QStringLiteral("employee_name_text"));
            auto* number = control<QLineEdit>(w, QStringLiteral("employee_number_text"));
            name->setText(QStringLiteral("Bobby Baker"));
            // Command1 is where A's save meets B's change.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            QCOMPARE(w.isVisible(), stays_open);
            // A closed window has nothing more to drive.
            if (!stays_open)
                return;
            QCOMPARE(name->text() + u'|' + number->text(), shown_after);
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        });
        // A window that stayed open was closed with Command3 and answers neutral; one that closed
        // on OK answers ok.
        QCOMPARE(result.answer, stays_open ? dialog_answer::neutral : dialog_answer::ok);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Employee_Name || '|' || Employee_Number FROM Employee"
                                           " WHERE Employee_Id = 2"))
                     .toString(),
                 row_after);
        // The three counts are joined as "rules|generated leave|skills" to match rows such as
        // "1|1|2".
        QCOMPARE(
            QStringLiteral("%1|%2|%3")
                .arg(count(QStringLiteral("SELECT COUNT(*) FROM alternate_day_off WHERE employee_id = 2")))
                .arg(count(QStringLiteral(
                    "SELECT COUNT(*) FROM Leave WHERE Employee_Id = 2 AND alternate_day_off = 1")))
                .arg(count(
                    QStringLiteral("SELECT COUNT(*) FROM Employee_Job_Description WHERE Employee_Id = 2"))),
            dependents);
        CORVANE_VERIFY_BOXES(env);
    }

    // A stored name that holds a character no new name may hold is shown and saved as it is; a
    // changed name is checked.
    void edit_window_keeps_a_stored_name_with_a_refused_character_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed_name"); // empty: the name is left as shown
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("row_after");
        // U+200B is a zero-width space stored inside the name.
        const QString spaced = QStringLiteral("Bob\u200BBaker");
        // With the name untouched, the stored name is saved as it is along with the new number E7.
        QTest::newRow("name left as it is") << spaced << ""
                                            << "" << spaced + QStringLiteral("|E7");
        // A changed name that still holds the character raises the box and saves nothing, so the
        // number stays E2.
        QTest::newRow("name changed, the character kept")
            << spaced << "Bobby\u200BBaker"
            << "The Employee Name holds an invisible character (U+200B), which no name may hold."
            << spaced + QStringLiteral("|E2");
        QTest::newRow("name cleaned") << spaced << "Bob Baker"
                                      << ""
                                      << "Bob Baker|E7";
        // Characters above the basic plane, two units each, are kept and checked alike.
        const QString tagged = QString::fromUcs4(U"Bob\U000E0041Baker");
        QTest::newRow("tag character left as it is") << tagged << ""
                                                     << "" << tagged + QStringLiteral("|E7");
        QTest::newRow("name changed, the tag character kept")
            << tagged << QString::fromUcs4(U"Bobby\U000E0041Baker")
            << "The Employee Name holds an invisible character (U+E0041), which no name may hold."
            << tagged + QStringLiteral("|E2");
        // Typing U+1D173 into a plain name is refused the same way.
        QTest::newRow("musical format character typed into a plain name")
            << "Bob Baker" << QString::fromUcs4(U"Bob\U0001D173Baker")
            << "The Employee Name holds an invisible character (U+1D173), which no name may hold."
            << "Bob Baker|E2";
    }
    void edit_window_keeps_a_stored_name_with_a_refused_character() {
        QFETCH(QString, stored);
        QFETCH(QString, typed_name);
        QFETCH(QString, box);
        QFETCH(QString, row_after);
        test_environment env;
        test::fill_employee_fixture();
        // The name is bound as a parameter so the character is stored exactly as given.
        db::execute(QStringLiteral("UPDATE Employee SET Employee_Name = :name WHERE Employee_Id = 2"),
                    {{QStringLiteral(":name"), stored}});
        const employee_window_input input = window_on(1, 2, 1);
        if (!box.isEmpty())
            env.boxes().expect(box);
        drive_edit_window(input, [&](edit_employee_frm& w) {
            auto* name = control<QLineEdit>(w, QStringLiteral("employee_name_text"));
            QCOMPARE(name->text(), stored);
            // An empty typed_name leaves the shown name in place.
            if (!typed_name.isEmpty())
                name->setText(typed_name);
            // The number is set to E7 in every row, so row_after shows whether the save ran: E7
            // means saved, E2 means refused.
            control<QLineEdit>(w, QStringLiteral("employee_number_text"))->setText(QStringLiteral("E7"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            // The window stays up exactly when a box was expected.
            QCOMPARE(w.isVisible(), !box.isEmpty());
            if (w.isVisible())
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        });
        QCOMPARE(db::scalar(QStringLiteral("SELECT Employee_Name || '|' || Employee_Number FROM Employee"
                                           " WHERE Employee_Id = 2"))
                     .toString(),
                 row_after);
        CORVANE_VERIFY_BOXES(env);
    }

    void add_window_reports_a_refused_save_and_stays_usable() {
        test_environment env;
        test::fill_employee_fixture();
        env.boxes().expect(QStringLiteral("attempt to write a readonly database"));
        while_shown<add_employee_frm>(QStringLiteral("add_employee_frm"), [](add_employee_frm& w) {
            QTest::keyClicks(control<QLineEdit>(w, QStringLiteral("fieldbox(0)")),
                             QStringLiteral("Eve East"));
            QTest::keyClicks(control<QLineEdit>(w, QStringLiteral("fieldbox(1)")), QStringLiteral("E5"));
            double_click_item(control<QListWidget>(w, QStringLiteral("List1")), QStringLiteral("Class B"));
            double_click_item(control<QListWidget>(w, QStringLiteral("List2")), QStringLiteral("Waiter"));
            // Writes are refused only after the form is filled, so only the save fails.
            test::run(QStringLiteral("PRAGMA query_only = 1"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            // The window stays up with what was typed still in place.
            QVERIFY(w.isVisible());
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("fieldbox(0)"))->text(),
                     QStringLiteral("Eve East"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        }, 2);
        test::run(QStringLiteral("PRAGMA query_only = 0"));
        QVERIFY(!test::shown_dialog<add_employee_frm>());
        // No employee was added, and no availability rows were written for id 5.
        QCOMPARE(test::count_rows(QStringLiteral("Employee")), 4);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE employee_id = 5")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_window_reports_a_refused_delete_and_stays_usable() {
        test_environment env;
        test::fill_employee_fixture();
        // The delete is confirmed with Yes, and then the read-only error follows.
        env.boxes().expect(QStringLiteral("delete the Employee"), mb_yes);
        env.boxes().expect(QStringLiteral("attempt to write a readonly database"));
        while_shown<delete_employee_frm>(QStringLiteral("delete_employee_frm"), [](delete_employee_frm& w) {
            auto* list = control<QComboBox>(w, QStringLiteral("Combo1"));
            // The count is kept so the list can be shown unchanged after the refused delete.
            const int listed = list->count();
            test::run(QStringLiteral("PRAGMA query_only = 1"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(w.isVisible());
            QCOMPARE(list->count(), listed);
            // Command2 closes the delete window.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command2")), Qt::LeftButton);
        });
        test::run(QStringLiteral("PRAGMA query_only = 0"));
        QVERIFY(!test::shown_dialog<delete_employee_frm>());
        QCOMPARE(test::count_rows(QStringLiteral("Employee")), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    // Search shows the employee picked among the department's; the window answers that employee
    // when it closes, for the week editor to refresh. A cancelled search changes nothing.
    void edit_window_search_answers_the_employee_it_went_to_data() {
        QTest::addColumn<QString>("pick"); // empty: Cancel
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("picked");
        // Picking Ann shows her and answers her id, 1. Cancelling leaves Bob on show and answers
        // 0.
        QTest::newRow("picked") << "Ann Able"
                                << "Ann Able" << 1;
        QTest::newRow("cancelled") << ""
                                   << "Bob Baker" << 0;
    }
    void edit_window_search_answers_the_employee_it_went_to() {
        QFETCH(QString, pick);
        QFETCH(QString, shown);
        QFETCH(int, picked);
        test_environment env;
        test::fill_employee_fixture();
        const employee_window_input input = window_on(1, 2, 1);
        QStringList listed;
        QString shown_after;
        const edit_employee_result result = drive_edit_window(input, [&](edit_employee_frm& w) {
            // This timer is queued before the search click, so it drives the select list while
            // that list is up.
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(test::shown_dialog<generic_select_frm>() != nullptr);
                generic_select_frm& list = *test::shown_dialog<generic_select_frm>();
                // Every name offered is recorded for the check after the window has closed.
                for (int i = 0; i < list.Combo1->count(); ++i)
                    listed << list.Combo1->itemText(i);
                if (pick.isEmpty()) {
                    QTest::mouseClick(list.Command2, Qt::LeftButton);
                    return;
                }
                // findText selects the row holding the picked name before Command1 confirms it.
                list.Combo1->setCurrentIndex(list.Combo1->findText(pick));
                QTest::mouseClick(list.Command1, Qt::LeftButton);
            });
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("search_button")), Qt::LeftButton);
            // The name is read once the search has returned, to see which employee is now shown.
            shown_after = control<QLineEdit>(w, QStringLiteral("employee_name_text"))->text();
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        });
        // The window steps through department 1, so only its two employees are offered.
        QCOMPARE(listed, (QStringList{"Ann Able", "Bob Baker"})); // the department's employees only
        QCOMPARE(shown_after, shown);
        QCOMPARE(result.answer, dialog_answer::neutral);
        // The answer stays neutral, since Command3 closed the window, but the picked id is still
        // returned.
        QCOMPARE(result.picked_employee_id, picked);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_window_shows_an_alternating_day_grey_and_cancel_keeps_the_row() {
        test_environment env;
        test::fill_employee_fixture();
        const employee_window_input input = window_on(1, 2, 1);
        const edit_employee_result result = drive_edit_window(input, [](edit_employee_frm& w) {
            QCOMPARE(w.index_position(), 1);
            // Wednesday, box (2), is partly checked for an alternate rule. Its label, (3), is in
            // view, while Monday's label (1) is hidden.
            QCOMPARE(control<QCheckBox>(w, QStringLiteral("definite_days_off_checkbox(2)"))->checkState(),
                     Qt::PartiallyChecked);
            QVERIFY(control<QLabel>(w, QStringLiteral("alternate_day_off_label(3)"))->isVisible());
            QVERIFY(!control<QLabel>(w, QStringLiteral("alternate_day_off_label(1)"))->isVisible());
            // Department 1 offers class A only.
            QCOMPARE(control<QListWidget>(w, QStringLiteral("employee_class_list"))->count(), 1);
            // The changed name is dropped by Command3, and the stored row keeps Bob Baker.
            control<QLineEdit>(w, QStringLiteral("employee_name_text"))->setText(QStringLiteral("Changed"));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
        });
        QCOMPARE(result.answer, dialog_answer::neutral);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Name = 'Bob Baker'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void removing_an_alternating_day_through_its_box() {
        test_environment env;
        test::fill_employee_fixture();
        const employee_window_input input = window_on(1, 2, 1);
        // The first click asks about removing Wednesday's rule. No leaves the box partly checked.
        env.boxes().expect(
            QStringLiteral("This employee has an 'Alternating Day Off' for Wednesday.\r\n\r\n"
                           "Do you want to remove the 'Alternate Day Off' rule for this employee for "
                           "Wednesday?"),
            mb_no);
        // The second click asks again, and Yes removes the rule, checks the box fully and hides
        // the label.
        env.boxes().expect(QStringLiteral("'Alternating Day Off' for Wednesday"), mb_yes);
        while_shown<edit_employee_frm>(QStringLiteral("edit_employee_frm"), [](edit_employee_frm& w) {
            auto* wednesday = control<QCheckBox>(w, QStringLiteral("definite_days_off_checkbox(2)"));
            QTest::mouseClick(wednesday, Qt::LeftButton);
            QCOMPARE(wednesday->checkState(), Qt::PartiallyChecked); // No keeps the rule
            QTest::mouseClick(wednesday, Qt::LeftButton);
            QCOMPARE(wednesday->checkState(), Qt::Checked);
            QVERIFY(!control<QLabel>(w, QStringLiteral("alternate_day_off_label(3)"))->isVisible());
            // Command1 saves the now plain Wednesday day off.
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        }, input);
        // The rule and its coming day off are gone at once; the day off taken by hand stays.
        QCOMPARE(test::count_rows(QStringLiteral("alternate_day_off")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 2")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Id = 2 AND "
                                      "Definite_Day_Off_3 = 1")),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void availability_editor_shows_ranges_and_blocks_definite_days() {
        test_environment env;
        test::fill_employee_fixture();
        update_user_preference(QStringLiteral("24 Hour"), 1);
        employee_record bob;
        get_employee_details_by_id(2, bob);
        // Index 1 is Monday here, and the editor reads this unsaved tick from the record it is
        // given.
        bob.Definite_Day_Off[1] = -1; // ticked on the employee window, not saved
        while_shown<employee_availability_multiple_frm>(
            QStringLiteral("employee_availability_multiple_frm"),
            [](employee_availability_multiple_frm& w) {
                QCOMPARE(control<QLabel>(w, QStringLiteral("employee_name_label"))->text(),
                         QStringLiteral("Bob Baker"));
                QCOMPARE(control<QLabel>(w, QStringLiteral("day_name_label"))->text(),
                         QStringLiteral("Monday (Definite Day Off)"));
                grid_control* weekly = control<grid_control>(w, QStringLiteral("availability_range_grid(0)"));
                // A definite day off shows N/A in a disabled grid, with no drag bar.
                QVERIFY(!weekly->isEnabled());
                QCOMPARE(weekly->text_at(1, 0), QStringLiteral("N/A"));
                QVERIFY(!control<grid_control>(w, QStringLiteral("dragbar_grid(0)"))->isVisible());

                // button(2) switches the editor to Wednesday.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("button(2)")), Qt::LeftButton);
                QCOMPARE(control<QLabel>(w, QStringLiteral("day_name_label"))->text(),
                         QStringLiteral("Wednesday"));
                QVERIFY(weekly->isEnabled());
                // There are 3 rows: a header and Bob's two weekly ranges.
                QCOMPARE(weekly->rows(), 3);
                QCOMPARE(weekly->text_at(1, 0) + u'-' + weekly->text_at(1, 1), QStringLiteral("08.00-16.00"));
                QCOMPARE(weekly->text_at(2, 0) + u'-' + weekly->text_at(2, 1), QStringLiteral("17.00-20.00"));
                grid_control* bar = control<grid_control>(w, QStringLiteral("dragbar_grid(0)"));
                QVERIFY(bar->isVisible());
                // The drag bar has one column per period of the day.
                QCOMPARE(bar->cols(), 96);
                QCOMPARE(bar->col_width(0), 71);
                QStringList shaded;
                for (int c = 0; c < bar->cols(); ++c)
                    if (!bar->picture_at(0, c).isEmpty())
                        shaded << QString::number(c);
                // 08.00 is period 8 × 4 = 32. 08.00-16.00 shades 32 periods and 17.00-20.00 shades
                // 12, so 44 columns are shaded.
                QCOMPARE(shaded.first(), QStringLiteral("32"));
                QCOMPARE(shaded.size(), 32 + 12);
                // Column 8 of the hour grid is labelled with the hour 08.
                QCOMPARE(control<grid_control>(w, QStringLiteral("hour_grid(0)"))->text_at(0, 8),
                         QStringLiteral("08"));

                // Tab 2 shows dated defined-shift ranges, listed for the date picked in its
                // calendar.
                control<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
                control<QCalendarWidget>(w, QStringLiteral("by_date_defined_shift_calendar"))
                    ->setSelectedDate(QDate(2026, 12, 9));
                grid_control* shifts = control<grid_control>(w, QStringLiteral("availability_range_grid(2)"));
                QCOMPARE(shifts->rows(), 2);
                // On 9 Dec 2026 Bob has one defined-shift range, 06.00-12.00, with code E.
                QCOMPARE(shifts->text_at(1, 0) + u'-' + shifts->text_at(1, 1) + u' ' + shifts->text_at(1, 2),
                         QStringLiteral("06.00-12.00 E"));
                // Command1 closes the editor, which the check after the window has closed
                // confirms.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            },
            bob);
        QVERIFY(!test::shown_dialog<employee_availability_multiple_frm>());
        CORVANE_VERIFY_BOXES(env);
    }
};

// Builds the test program's entry point that runs this class's slots.
CORVANE_TEST_MAIN(test_employee_windows)

} // namespace
} // namespace test_employee_windows_file

#include "test_employee_windows.moc"
