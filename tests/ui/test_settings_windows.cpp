/*
 * Tests for the security and settings windows: the forced password change at log-on, operator,
 * role and permission editing, the time-and-attendance and employee preferences, and the
 * click-by-click database upgrade. Each test builds its own test_environment and, where needed,
 * the Clerk role and its two operators from make_fixture. Modal windows are driven through
 * while_shown: a zero-delay timer runs the checks once the window is up, the show call returns
 * only after the window closes, and the test then reads the stored results from the database. init
 * and cleanup reset the session and the window registry, so each test starts logged out with every
 * window registered. Expected message boxes are declared first and confirmed at the end with
 * CORVANE_VERIFY_BOXES.
 */
#include "app/password_hash.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "app/versions.h"
#include "data/ztable_access_operator.h"
#include "platform/dialog_protocol.h"
#include "platform/error_report.h"
#include "shell/database_upgrade_frm.h"
#include "shell/add_operator_frm.h"
#include "shell/delete_role_frm.h"
#include "shell/employee_user_preferences_frm.h"
#include "shell/edit_operator_frm.h"
#include "shell/edit_permissions_frm.h"
#include "shell/login_frm.h"
#include "shell/maintenance_time_and_attendance_frm.h"
#include "shell/settings_windows_frm.h"
#include "support/shown_dialog.h"
#include "support/test_registry.h"
#include "support/upgrade_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace test_settings_windows_file {
namespace {

// Destroys at once every object already queued with deleteLater, so windows closed during a test
// are gone before the next check or the next test runs.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks a control up by its object name. A missing name ends the whole test run with qFatal rather
// than returning null, so a renamed control fails loudly instead of crashing on a null pointer.
template <class W> W* control(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Runs `drive` once the modal window F is up, while `show` shows it.
template <class F> void while_shown(std::function<void(F&)> drive, const std::function<void()>& show) {
    // The zero-delay timer fires only after show() below has entered the modal window's event
    // loop. QTRY_VERIFY then polls until the window is registered as shown, and a failure there
    // returns from this lambda only.
    QTimer::singleShot(0, [drive] {
        QTRY_VERIFY(test::shown_dialog<F>() != nullptr);
        drive(*test::shown_dialog<F>());
    });
    // Blocks in the modal loop until `drive` closes the window.
    show();
    flush_unloads();
}

// Role 2 "Clerk" (facility 1 denied, facility 2 "Not Set"); operator 2 clerk, operator 3 newbie
// who must change the password "start".
void make_fixture() {
    // Role 2 gets one row per facility at level -1 (shown as Read/Write in the permissions grid),
    // and then facility 1 is set to 0 (No Access) and facility 2 to 7 (Not Set).
    run(QStringLiteral("INSERT INTO access_role (role_id, role_name) VALUES (2, 'Clerk')"));
    run(QStringLiteral("INSERT INTO access_role_facility (role_id, facility_id, access_level)"
                       " SELECT 2, facility_id, -1 FROM access_facility"));
    run(QStringLiteral(
        "UPDATE access_role_facility SET access_level = 0 WHERE role_id = 2 AND facility_id = 1"));
    run(QStringLiteral(
        "UPDATE access_role_facility SET access_level = 7 WHERE role_id = 2 AND facility_id = 2"));
    // update_password -1 marks newbie as having to change the password at log-on, while 0 leaves
    // clerk alone. The tests below treat them as operators 2 and 3, in this order of insertion.
    for (const auto& [name, password, flag] :
         {std::tuple{"clerk", "secret", 0}, std::tuple{"newbie", "start", -1}}) {
        operator_record op;
        op.operator_name = QLatin1String(name);
        op.password = QLatin1String(password);
        op.role_id = 2;
        op.update_password = flag;
        insert_operator(op);
    }
}

// Every text a window shows: none may hold a stored hash or a typed password.
QStringList shown_texts(QWidget& window) {
    // Covers line edits, labels and combo items only, not buttons or check boxes.
    QStringList texts;
    for (auto* box : window.findChildren<QLineEdit*>())
        texts << box->text();
    for (auto* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (auto* list : window.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// The raw stored column, so a test can check that the window never displays it.
QString stored_password(int operator_id) {
    return db::scalar(QStringLiteral("SELECT password FROM access_operator WHERE operator_id = :id"),
                      {{QStringLiteral(":id"), operator_id}})
        .toString();
}

// count() serves here as an integer read of the single selected value, as it also does for
// MIN(Employee_Id) and update_password below.
int access_level(int role_id, int facility_id) {
    return count(QStringLiteral(
                     "SELECT access_level FROM access_role_facility WHERE role_id = :r AND facility_id = :f"),
                 {{QStringLiteral(":r"), role_id}, {QStringLiteral(":f"), facility_id}});
}

class test_settings_windows : public QObject {
    Q_OBJECT

private slots:
    // Hashing runs at the lowest cost for the whole run, and cleanupTestCase puts back the
    // interactive cost.
    void initTestCase() { set_password_hash_cost(password_hash_cost::minimum); }
    void cleanupTestCase() { set_password_hash_cost(password_hash_cost::interactive); }
    void init() {
        clear_session_operator();
        unlock_session();
        register_settings_windows();
    }
    // Every registered settings window is dropped, and the flush destroys the closed ones, so no
    // window survives into the next test.
    void cleanup() {
        for (const char* name :
             {"add_operator_frm", "edit_operator_frm", "delete_operator_frm", "add_role_frm", "edt_role_frm",
              "delete_role_frm", "edit_permissions_frm", "security_preferences_frm",
              "maintenance_time_and_attendance_frm", "employee_user_preferences_frm", "database_location_frm",
              "database_information_frm"})
            unregister_window(QLatin1String(name));
        flush_unloads();
    }

    // A flagged operator logs on and is made to choose a new password in the edit window.
    void login_makes_a_flagged_operator_change_the_password() {
        test_environment env;
        make_fixture();
        // The two boxes come in this order: the first on logging on with a flagged password, the
        // second when the same password "start" is typed again in the edit window.
        env.boxes().expect(QStringLiteral("Please change your password to something new."));
        env.boxes().expect(QStringLiteral("You must change your password to something new."));
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(test::shown_dialog<login_frm>() != nullptr);
            login_frm& login = *test::shown_dialog<login_frm>();
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(test::shown_dialog<edit_operator_frm>() != nullptr);
                edit_operator_frm& edit = *test::shown_dialog<edit_operator_frm>();
                // A forced change locks everything but the password: the name and role are
                // disabled, both check boxes are hidden, and the password box starts empty.
                QVERIFY(!control<QLineEdit>(edit, "operator_name_text")->isEnabled());
                QVERIFY(!control<QComboBox>(edit, "role_name_combo")->isEnabled());
                QVERIFY(control<QCheckBox>(edit, "update_password_checkbox")->isHidden());
                QVERIFY(control<QCheckBox>(edit, "is_employee_checkbox")->isHidden());
                QVERIFY(control<QLineEdit>(edit, "password_text")->text().isEmpty());
                QVERIFY(!shown_texts(edit).join(u'|').contains(stored_password(3)));
                auto* password = control<QLineEdit>(edit, "password_text");
                auto* confirmation = control<QLineEdit>(edit, "confirmation_password_text");
                // Retyping the current password "start" is refused: the window stays open and
                // shows the second expected box.
                QTest::keyClicks(password, QStringLiteral("start"));
                QTest::keyClicks(confirmation, QStringLiteral("start"));
                QTest::mouseClick(control<QPushButton>(edit, "Command1"), Qt::LeftButton);
                QVERIFY(edit.isVisible());
                password->clear();
                confirmation->clear();
                QTest::keyClicks(password, QStringLiteral("fresh"));
                QTest::keyClicks(confirmation, QStringLiteral("fresh"));
                // The new password "fresh" is accepted and closes the edit window.
                QTest::mouseClick(control<QPushButton>(edit, "Command1"), Qt::LeftButton);
                checked = true;
            });
            QTest::keyClicks(control<QLineEdit>(login, "username_text"), QStringLiteral("newbie"));
            QTest::keyClicks(control<QLineEdit>(login, "password_text"), QStringLiteral("start"));
            QTest::mouseClick(control<QPushButton>(login, "Command1"), Qt::LeftButton);
        });
        show_login();
        flush_unloads();
        // Reaches true only if the inner lambda ran to its end, because a failed check inside it
        // returns early.
        QVERIFY(checked);
        QVERIFY(check_operator_login(QStringLiteral("newbie"), QStringLiteral("fresh")));
        // A successful change clears the flag from -1 to 0.
        QCOMPARE(count(QStringLiteral("SELECT update_password FROM access_operator WHERE operator_id = 3")),
                 0);
        // No box may echo either the old or the new password.
        for (const QString& text : env.boxes().texts())
            QVERIFY(!text.contains(QStringLiteral("start")) && !text.contains(QStringLiteral("fresh")));
        CORVANE_VERIFY_BOXES(env);
    }

    void another_operators_row_cannot_be_changed_by_a_clerk() {
        test_environment env;
        make_fixture();
        set_session_operator(2, QStringLiteral("clerk"));
        operator_record edited;
        get_operator_details_by_id(1, edited);
        // Starts as neutral, so if the call never assigned the answer the comparison with
        // cancelled would fail.
        dialog_answer answer = dialog_answer::neutral;
        while_shown<edit_operator_frm>(
            [](edit_operator_frm& edit) {
                // The clerk (operator 2) opens operator 1's record: both password boxes and OK are
                // disabled, so the only way out is Command2, which must report cancelled.
                QVERIFY(!control<QLineEdit>(edit, "password_text")->isEnabled());
                QVERIFY(!control<QLineEdit>(edit, "confirmation_password_text")->isEnabled());
                QVERIFY(!control<QPushButton>(edit, "Command1")->isEnabled());
                QTest::mouseClick(control<QPushButton>(edit, "Command2"), Qt::LeftButton);
            },
            [&answer, &edited] { answer = show_edit_operator(edited); });
        QCOMPARE(answer, dialog_answer::cancelled);
        CORVANE_VERIFY_BOXES(env);
    }

    void double_click_toggles_a_facility() {
        test_environment env;
        make_fixture();
        while_shown<edit_permissions_frm>(
            [](edit_permissions_frm& window) {
                // Row 0 of the grid is the header, so the data rows number rows() - 1 and must
                // match role 2's facility rows.
                grid_control* grid = window.role_facility_grid();
                QCOMPARE(grid->text_at(0, 0), QStringLiteral("Facility"));
                QCOMPARE(grid->text_at(0, 1), QStringLiteral("Access Level"));
                QCOMPARE(
                    grid->rows() - 1,
                    count(QStringLiteral("SELECT COUNT(*) FROM access_role_facility WHERE role_id = 2")));
                QCOMPARE(control<QLabel>(window, "role_name_label")->text(), QStringLiteral("Clerk"));
                int denied_row = -1;
                int not_set_row = -1;
                // Rows are found by the text they show, so the test does not depend on the order
                // of the facilities.
                for (int r = 1; r < grid->rows(); ++r) {
                    if (grid->text_at(r, 1) == QStringLiteral("No Access"))
                        denied_row = r;
                    if (grid->text_at(r, 1) == QStringLiteral("Not Set"))
                        not_set_row = r;
                }
                QVERIFY(denied_row > 0 && not_set_row > 0);
                // A single click selects the cell before the double-click toggles it.
                const auto double_click = [grid](int row) {
                    const QPoint at = grid->cell_rect(row, 0).center();
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
                };
                // Trace: facility 1 goes from No Access (0) to Read/Write, stored as -1; facility
                // 2 goes from Not Set (7) to Read/Write (-1); a second double-click on facility 2
                // stores 0 (No Access).
                double_click(denied_row);
                QCOMPARE(grid->text_at(denied_row, 1), QStringLiteral("Read/Write"));
                QCOMPARE(access_level(2, 1), -1);
                double_click(not_set_row);
                QCOMPARE(grid->text_at(not_set_row, 1), QStringLiteral("Read/Write"));
                QCOMPARE(access_level(2, 2), -1);
                double_click(not_set_row);
                QCOMPARE(access_level(2, 2), 0);
                // A screenshot is saved only when CORVANE_SCREENSHOTS names a folder.
                if (qEnvironmentVariableIsSet("CORVANE_SCREENSHOTS"))
                    window.grab().save(qEnvironmentVariable("CORVANE_SCREENSHOTS") +
                                       QStringLiteral("/permissions.png"));
                QTest::keyClick(&window, Qt::Key_Escape);
            },
            [] { show_edit_permissions(2); });
        CORVANE_VERIFY_BOXES(env);
    }

    void a_role_without_facilities_shows_one_blank_row() {
        test_environment env;
        make_fixture();
        run(QStringLiteral("DELETE FROM access_role_facility WHERE role_id = 2"));
        while_shown<edit_permissions_frm>(
            [](edit_permissions_frm& window) {
                grid_control* grid = window.role_facility_grid();
                // With no facility rows, the grid still holds the header plus one blank row, and
                // double-clicking that row leaves it blank.
                QCOMPARE(grid->rows(), 2);
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(1, 0).center());
                QCOMPARE(grid->text_at(1, 1), QString());
                QTest::keyClick(&window, Qt::Key_Escape);
            },
            [] { show_edit_permissions(2); });
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_a_role_never_offers_the_administrator() {
        test_environment env;
        make_fixture();
        set_session_operator(1, QStringLiteral("Administrator"));
        // The confirmation box is answered Yes, so the deletion goes ahead.
        env.boxes().expect(QStringLiteral("Are you sure that you want to delete the Role, 'Clerk'"), mb_yes);
        while_shown<delete_role_frm>(
            [](delete_role_frm& window) {
                auto* list = control<QComboBox>(window, "Combo1");
                // Only Clerk is listed, so the Administrator role is never offered for deletion.
                QCOMPARE(list->count(), 1);
                QCOMPARE(list->currentText(), QStringLiteral("Clerk"));
                QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
            },
            [] { show_delete_role(); });
        // After the deletion no operator is left with role 2, and only one role remains.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_operator WHERE role_id = 2")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void time_and_attendance_keeps_a_pivot_outside_its_list() {
        test_environment env;
        // Stored pivot 15 is not among the 13 entries, so the list shows no selection (-1).
        // Pressing OK must keep 15 rather than overwrite it.
        update_user_preference(pivot_preference, 15);
        while_shown<maintenance_time_and_attendance_frm>(
            [](maintenance_time_and_attendance_frm& window) {
                auto* pivot = control<QComboBox>(window, "Combo1");
                QCOMPARE(pivot->count(), 13);
                QCOMPARE(pivot->currentIndex(), -1);
                auto* export_list = control<QComboBox>(window, "combobox_export_and_reporting");
                export_list->setCurrentIndex(1);
                QTest::mouseClick(control<QPushButton>(window, "button_ok"), Qt::LeftButton);
            },
            [] { show_time_and_attendance_preferences(); });
        QCOMPARE(get_user_preference(pivot_preference), 15);
        // Export entry 1 is stored as -1 under export_report_tna_to_minute.
        QCOMPARE(get_user_preference(QStringLiteral("export_report_tna_to_minute")), -1);
        CORVANE_VERIFY_BOXES(env);
    }

    // With 0 stored, the list is enabled and the test picks entry 1. With -1 stored, the list is
    // disabled. Both rows end at -1, so once several ranges are on they stay on.
    void several_availability_ranges_cannot_be_turned_back_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one range") << 0 << true;
        QTest::newRow("several ranges") << -1 << false;
    }
    void several_availability_ranges_cannot_be_turned_back() {
        QFETCH(int, stored);
        QFETCH(bool, enabled);
        test_environment env;
        update_user_preference(QStringLiteral("multiple_availability_ranges"), stored);
        while_shown<employee_user_preferences_frm>(
            [enabled](employee_user_preferences_frm& window) {
                auto* list = control<QComboBox>(window, "employee_availability_combo");
                QCOMPARE(list->isEnabled(), enabled);
                if (enabled)
                    list->setCurrentIndex(1);
                QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
            },
            [] { show_employee_user_preferences(); });
        QCOMPARE(get_user_preference(QStringLiteral("multiple_availability_ranges")), -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void add_operator_window_adds_an_employee_operator() {
        test_environment env(database_kind::sample);
        make_fixture();
        // The sample database must hold at least one employee for the operator to be linked to.
        const int employee_id = count(QStringLiteral("SELECT MIN(Employee_Id) FROM Employee"));
        QVERIFY(employee_id > 0);
        while_shown<add_operator_frm>(
            [](add_operator_frm& window) {
                auto* roles = control<QComboBox>(window, "role_name_combo");
                // Two roles: the administrator's and Clerk.
                QCOMPARE(roles->count(), 2);
                QVERIFY(control<QComboBox>(window, "employee_name_combo")->isEnabled());
                roles->setCurrentIndex(roles->findText(QStringLiteral("Clerk")));
                QTest::keyClicks(control<QLineEdit>(window, "operator_name_text"), QStringLiteral("desk"));
                QTest::keyClicks(control<QLineEdit>(window, "password_text"), QStringLiteral("pw"));
                QTest::keyClicks(control<QLineEdit>(window, "confirmation_password_text"),
                                 QStringLiteral("pw"));
                auto* is_employee = control<QCheckBox>(window, "is_employee_checkbox");
                // The click lands 8 pixels in and half-way down, on the check box's indicator, and
                // must leave the box ticked.
                QTest::mouseClick(is_employee, Qt::LeftButton, {}, QPoint(8, is_employee->height() / 2));
                QVERIFY(is_employee->isChecked());
                QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
            },
            [] { show_add_operator(); });
        operator_record added;
        get_operator_details_by_name(QStringLiteral("desk"), added);
        QCOMPARE(added.role_id, 2);
        QCOMPARE(added.is_employee, -1);
        QVERIFY(added.employee_id > 0);
        // The stored value must verify against "pw" through password_matches.
        QVERIFY(password_matches(QStringLiteral("pw"), added.password));
        CORVANE_VERIFY_BOXES(env);
    }

    void upgrade_window_upgrades_click_by_click() {
        test_environment env;
        // Set before the old database and the upgrade file are made in the environment's home
        // folder.
        g_home_directory = env.home();
        make_old_program_database();
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, standard_upgrade_steps());
        prepare_upgrades(path);
        while_shown<database_upgrade_frm>(
            [](database_upgrade_frm& window) {
                auto* button = control<QPushButton>(window, "upgrade_now_button");
                // Trace: the database starts at 10.040 and needs 10.050. After the first click it
                // is at 10.050 and needs 10.053, and the completion label shows.
                QCOMPARE(control<QLabel>(window, "upgrade_version_required_label")->text(),
                         QStringLiteral("10.050"));
                QTest::mouseClick(button, Qt::LeftButton);
                QCOMPARE(control<QLabel>(window, "current_database_version_label")->text(),
                         QStringLiteral("10.050"));
                QCOMPARE(control<QLabel>(window, "upgrade_version_required_label")->text(),
                         QStringLiteral("10.053"));
                QVERIFY(!control<QLabel>(window, "uprade_completion_status_label")->isHidden());
                // The second click reaches 10.053, hides the button and lists both steps, the
                // second as "10.050 to 10.053 : Success".
                QTest::mouseClick(button, Qt::LeftButton);
                QVERIFY(button->isHidden());
                QVERIFY(!control<QLabel>(window, "current_upgrade_status_label")->isHidden());
                auto* performed = control<QListWidget>(window, "upgrades_performed_list");
                QCOMPARE(performed->count(), 2);
                QCOMPARE(performed->item(1)->text(), QStringLiteral("10.050 to 10.053 : Success"));
                if (qEnvironmentVariableIsSet("CORVANE_SCREENSHOTS")) {
                    window.grab().save(qEnvironmentVariable("CORVANE_SCREENSHOTS") +
                                       QStringLiteral("/upgrade.png"));
                    control<QTabWidget>(window, "SSTab1")->setCurrentIndex(1);
                    window.grab().save(qEnvironmentVariable("CORVANE_SCREENSHOTS") +
                                       QStringLiteral("/upgrade_history.png"));
                }
                QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
            },
            [] { show_database_upgrade(); });
        QCOMPARE(g_database_version, QStringLiteral("10.053"));
        // Closes the upgrade database connection before the environment ends.
        db::close_database(g_upgrade_database);
        CORVANE_VERIFY_BOXES(env);
    }

    // Upgrade Now while another planner keeps the file past the wait: one box says in words that
    // the database was not upgraded and nothing in it changed; the window stays as it was, for
    // another click.
    void upgrade_window_tells_a_busy_file_in_words() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, standard_upgrade_steps());
        prepare_upgrades(path);
        // A second connection to the same file stands in for the other planner, and
        // short_lock_wait keeps the wait brief.
        second_connection other(env);
        const short_lock_wait wait;
        const QString told = database_busy_text(
            QStringLiteral("The database has not been upgraded, and nothing in it was changed."));
        env.boxes().expect(told);
        while_shown<database_upgrade_frm>(
            [&other](database_upgrade_frm& window) {
                {
                    // The exclusive lock is held only for the click. It is released at the end of
                    // the inner block, before the later checks and the click on Command1.
                    exclusive_lock lock(other);
                    lock.take();
                    QTest::mouseClick(control<QPushButton>(window, "upgrade_now_button"), Qt::LeftButton);
                }
                // A refused upgrade leaves the version at 10.040 and the button enabled for
                // another try.
                QCOMPARE(control<QLabel>(window, "current_database_version_label")->text(),
                         QStringLiteral("10.040"));
                QVERIFY(control<QPushButton>(window, "upgrade_now_button")->isEnabled());
                QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
            },
            [] { show_database_upgrade(); });
        QCOMPARE(g_database_version, QStringLiteral("10.040"));
        db::close_database(g_upgrade_database);
        CORVANE_VERIFY_BOXES(env);
        // The busy text must be the only box shown, with nothing before or after it.
        QCOMPARE(env.boxes().texts(), QStringList{told});
    }
};

CORVANE_TEST_MAIN(test_settings_windows)

} // namespace
} // namespace test_settings_windows_file

#include "test_settings_windows.moc"
