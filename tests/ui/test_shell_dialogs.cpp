/*
 * Drives the shell's dialogs through Qt Test as a user would: the login window, the about box, the
 * roster start time dialog and the public holidays window. Each case finds controls by object
 * name, types and clicks into them, then checks visibility, dialog results, the session globals
 * and rows read back from the database. A test_environment per case supplies the database and
 * records message boxes: boxes().expect() is registered before the action that shows the box, and
 * CORVANE_VERIFY_BOXES checks the outcome. Modal shows go through while_shown, which queues the
 * driving code so it runs inside the dialog's own event loop. init and cleanup reset the session
 * and unload every form, so each case builds its forms afresh.
 */
#include "app/password_hash.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "maintenance/public_holiday_frm.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "roster/dialogs/roster_start_frm.h"
#include "roster/model/roster_time.h"
#include "shell/about_frm.h"
#include "shell/login_frm.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/bound_grid_view.h"
#include "widgets/bound_table_model.h"
#include "widgets/form_instance.h"
#include "widgets/window_registry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvane;
using corvane::test::test_environment;

namespace test_shell_dialogs_file {
namespace {

// Delivers queued deferred deletes now, without returning to the event loop, so objects released
// with deleteLater are gone before the next is_loaded or form check.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// qFatal ends the whole run, so a renamed or missing control fails at once instead of causing a
// null dereference further on.
template <class W> W* control(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Every added operator gets role 1; update_password defaults to 0, and one case passes -1 to make
// the login demand a new password.
void add_operator(const QString& name, const QString& password, int update_password = 0) {
    operator_record op;
    op.operator_name = name;
    op.password = password;
    op.role_id = 1;
    op.update_password = update_password;
    insert_operator(op);
}

// The date is stored exactly as the text passed in, such as "2026-12-25 00:00:00"; Date is quoted
// in the SQL.
void add_holiday(const QString& name, const QString& date) {
    db::execute(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES (:name, :date)"),
                {{QStringLiteral(":name"), name}, {QStringLiteral(":date"), date}});
}

// Returns the raw stored text as "name|date" in date order, so the checks see what was written to
// the table rather than how the grid formats it.
QStringList stored_holidays() {
    QStringList rows;
    db::query q(QStringLiteral("SELECT Holiday_Name, \"Date\" FROM Public_Holiday ORDER BY \"Date\""));
    q.exec();
    while (q.next())
        rows << q.value(0).toString() + u'|' + q.value(1).toString();
    return rows;
}

// Types into the grid's current cell as a user would: the first key opens the cell's editor,
// which takes the rest.
void type_into_grid(bound_grid_view* grid, const QString& text) {
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

// Runs the modal show; `drive` runs once the dialog is up.
template <class F> void while_shown(std::function<void(F&)> drive, const std::function<void()>& show) {
    // The zero-delay timer is queued before show() blocks, so it fires inside the modal loop;
    // QTRY_VERIFY keeps polling until the form exists and is visible before drive gets it.
    QTimer::singleShot(0, [drive] {
        QTRY_VERIFY(is_loaded<F>() && form<F>().isVisible());
        drive(form<F>());
    });
    // Returns only after drive has closed the dialog; the flush that follows lets callers check
    // that the form was unloaded.
    show();
    flush_unloads();
}

class test_shell_dialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cheapest hash cost keeps add_operator and each login check fast; cleanupTestCase puts
    // back the interactive cost for anything that runs afterwards.
    void initTestCase() { set_password_hash_cost(password_hash_cost::minimum); }
    void cleanupTestCase() { set_password_hash_cost(password_hash_cost::interactive); }
    // Every case starts with no operator and an open session; cases that need a locked session
    // call lock_session themselves.
    void init() {
        clear_session_operator();
        unlock_session();
    }
    // Also removes the edit_operator_frm hook registered by the password-change case, so no later
    // case calls into a closure whose captured locals are gone.
    void cleanup() {
        unload_form<login_frm>();
        unload_form<about_frm>();
        unload_form<public_holiday_frm>();
        unregister_window(QStringLiteral("edit_operator_frm"));
        flush_unloads();
    }

    // The failed attempt must leave the window, the typed name, the empty operator and the lock
    // exactly as they were.
    void login_keeps_the_window_open_until_a_combination_matches() {
        test_environment env;
        add_operator(QStringLiteral("Robin"), QStringLiteral("Secret"));
        lock_session();
        login_frm& login = form<login_frm>();
        QCOMPARE(login.windowTitle(), QStringLiteral("Corvane - Login"));
        login.show();
        auto* name = control<QLineEdit>(login, "username_text");
        auto* password = control<QLineEdit>(login, "password_text");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(name, QStringLiteral(" robin "));
        QTest::keyClicks(password, QStringLiteral("wrong"));
        env.boxes().expect(QStringLiteral("Invalid User Id or Password. Try another combination"));
        QTest::mouseClick(control<QPushButton>(login, "Command1"), Qt::LeftButton);
        QVERIFY(login.isVisible());
        QCOMPARE(name->text(), QStringLiteral(" robin "));
        QVERIFY(g_operator_name.isEmpty());
        QVERIFY(is_session_locked());

        password->clear();
        // " SECRET" has a leading space and different letter case from the stored "Secret", and it
        // is still accepted; the session name becomes the trimmed typed name "robin", not the
        // stored "Robin".
        QTest::keyClicks(password, QStringLiteral(" SECRET"));
        QTest::keyClick(password, Qt::Key_Return); // Enter presses OK
        QVERIFY(!login.isVisible());
        QCOMPARE(g_operator_name, QStringLiteral("robin"));
        // 2 is the id the database gives the operator added above.
        QCOMPARE(g_operator_id, 2);
        QVERIFY(!is_session_locked());
        QCOMPARE(login.result(), int(QDialog::Accepted));
        CORVANE_VERIFY_BOXES(env);
    }

    void login_cancel_keeps_the_operator() {
        test_environment env;
        // An operator is already logged in, so a cancelled login must leave both globals
        // unchanged.
        set_session_operator(1, QStringLiteral("Administrator"));
        login_frm& login = form<login_frm>();
        login.show();
        QTest::keyClicks(control<QLineEdit>(login, "username_text"), QStringLiteral("Administrator"));
        QTest::keyClick(&login, Qt::Key_Escape); // Esc presses Cancel
        QVERIFY(!login.isVisible());
        QCOMPARE(login.result(), int(QDialog::Rejected));
        QCOMPARE(g_operator_name, QStringLiteral("Administrator"));
        QCOMPARE(g_operator_id, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A check that cannot run is reported; nobody is logged in and the window stays.
    void login_reports_a_failing_check() {
        test_environment env;
        // Dropping the table makes the login's lookup fail. The expected text is only part of the
        // box, as with the other expectations in these files that give a fragment.
        test::run(QStringLiteral("DROP TABLE access_operator"));
        lock_session();
        login_frm& login = form<login_frm>();
        login.show();
        QTest::keyClicks(control<QLineEdit>(login, "username_text"), QStringLiteral("Administrator"));
        env.boxes().expect(QStringLiteral("Run-time error"));
        QTest::mouseClick(control<QPushButton>(login, "Command1"), Qt::LeftButton);
        QVERIFY(login.isVisible());
        QVERIFY(is_session_locked());
        QVERIFY(g_operator_name.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    // Typing 25 characters into either box leaves 20, so both boxes hold 20 characters at most.
    void login_boxes_take_twenty_characters() {
        test_environment env;
        login_frm& login = form<login_frm>();
        login.show();
        for (const char* name : {"username_text", "password_text"}) {
            auto* box = control<QLineEdit>(login, name);
            QTest::keyClicks(box, QString(25, u'x'));
            QCOMPARE(box->text().size(), 20);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // The operator must choose a new password before the session goes on.
    void login_with_a_password_to_change_opens_the_operator_window() {
        test_environment env;
        // update_password -1 marks the operator as needing a new password at the next login.
        add_operator(QStringLiteral("Kim"), QStringLiteral("pw"), -1);
        int operator_window_shown = 0;
        bool login_hidden_meanwhile = false;
        QString operator_shown;
        // Replaces the edit_operator_frm window with a hook that counts its openings, records
        // whether the login was hidden by then, and records which operator it was given.
        register_window_with_input(QStringLiteral("edit_operator_frm"), [&](const window_input& input) {
            ++operator_window_shown;
            login_hidden_meanwhile = !form<login_frm>().isVisible();
            operator_shown = window_input_as<operator_record>(input).operator_name.trimmed();
        });
        env.boxes().expect(QStringLiteral("Please change your password to something new."));
        // show_login is modal, so the typing and the OK click have to run from inside its loop.
        while_shown<login_frm>(
            [](login_frm& login) {
                QTest::keyClicks(control<QLineEdit>(login, "username_text"), QStringLiteral("Kim"));
                QTest::keyClicks(control<QLineEdit>(login, "password_text"), QStringLiteral("pw"));
                QTest::mouseClick(control<QPushButton>(login, "Command1"), Qt::LeftButton);
            },
            [] { show_login(); });
        QCOMPARE(operator_window_shown, 1);
        QCOMPARE(operator_shown, QStringLiteral("Kim")); // the window edits the operator who logged in
        QVERIFY(login_hidden_meanwhile);
        // After the hand-over to the operator window, the login form has been unloaded as well as
        // hidden.
        QVERIFY(!is_loaded<login_frm>());
        QCOMPARE(g_operator_name, QStringLiteral("Kim"));
        CORVANE_VERIFY_BOXES(env);
    }

    // With the application_version row present, the label reads "v10.0514". Without the row, only
    // the "v" prefix is left.
    void about_shows_both_versions_data() {
        QTest::addColumn<bool>("application_row");
        QTest::addColumn<QString>("application");
        QTest::newRow("with the application's row") << true << "v10.0514";
        QTest::newRow("without it") << false << "v";
    }
    void about_shows_both_versions() {
        QFETCH(bool, application_row);
        QFETCH(QString, application);
        test_environment env;
        if (!application_row)
            test::run(
                QStringLiteral("DELETE FROM Preferences WHERE Preference_Name = 'application_version'"));
        while_shown<about_frm>(
            [application](about_frm& about) {
                QCOMPARE(about.windowTitle(), QStringLiteral("About Corvane"));
                QCOMPARE(control<QLabel>(about, "Label6")->text(), application);
                // "v10.053" is the database version held by the environment's Preferences table;
                // the next case changes it and expects the new value.
                QCOMPARE(control<QLabel>(about, "label_database_version")->text(), QStringLiteral("v10.053"));
                QVERIFY(control<QPushButton>(about, "Command1")->isDefault());
                QTest::keyClick(&about, Qt::Key_Escape); // Close is the cancel button too
            },
            [] { show_about(); });
        QVERIFY(!is_loaded<about_frm>());
        CORVANE_VERIFY_BOXES(env);
    }

    void about_reads_the_database_version_afresh() {
        test_environment env;
        // Changing the row before the box opens and then seeing "v10.054" shows that the label is
        // read from the table on each showing.
        test::run(QStringLiteral("UPDATE Preferences SET Description = '10.054'"
                                 " WHERE Preference_Name = 'database_version' AND Preference_Nr = 1"));
        while_shown<about_frm>(
            [](about_frm& about) {
                QCOMPARE(control<QLabel>(about, "label_database_version")->text(), QStringLiteral("v10.054"));
                QTest::keyClick(control<QPushButton>(about, "Command1"), Qt::Key_Return);
            },
            [] { show_about(); });
        QVERIFY(!is_loaded<about_frm>());
        CORVANE_VERIFY_BOXES(env);
    }

    // stored is index times periods per hour, plus 1. With 96 periods a day there are 4 per hour,
    // so 6 am gives 6*4+1=25 and 12 pm gives 49. With 48 periods a day there are 2 per hour, so 6
    // am gives 13, and 0 am gives 1. A cancelled warning keeps the earlier value of 17.
    void roster_start_stores_the_chosen_hour_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("warning_answer");
        QTest::addColumn<int>("stored");
        QTest::newRow("96, 6 am") << 96 << 6 << int(mb_ok) << 25;
        QTest::newRow("96, 12 pm") << 96 << 12 << int(mb_ok) << 49;
        QTest::newRow("48, 6 am") << 48 << 6 << int(mb_ok) << 13;
        QTest::newRow("96, 0 am") << 96 << 0 << int(mb_ok) << 1;
        QTest::newRow("warning cancelled") << 96 << 6 << int(mb_cancel) << 17;
    }
    void roster_start_stores_the_chosen_hour() {
        QFETCH(int, periods_per_day);
        QFETCH(int, index);
        QFETCH(int, warning_answer);
        QFETCH(int, stored);
        test_environment env;
        // The period count is set before the dialog is built, so its conversion uses that count.
        update_user_preference(QStringLiteral("roster_period_count"), periods_per_day);
        set_roster_start_time_as_actual_period(17);
        roster_start_frm dialog;
        QCOMPARE(dialog.answer(), dialog_answer::neutral);
        dialog.show();
        auto* hours = control<QComboBox>(dialog, "Combo1");
        // 13 entries cover the hours 0 am to 12 pm. Index 12 is "12 pm".
        QCOMPARE(hours->count(), 13);
        QCOMPARE(hours->currentIndex(), 0); // not the stored start
        QCOMPARE(hours->currentText(), QStringLiteral(" 0 am"));
        QVERIFY(!control<QPushButton>(dialog, "Command1")->isDefault());
        QVERIFY(!control<QPushButton>(dialog, "Command2")->isDefault());
        hours->setCurrentIndex(index);
        // Every row, the cancelled one included, still expects the dialog to close with answer ok;
        // only the stored period differs.
        env.boxes().expect(QStringLiteral("Warning! Changing the 'Start Time'"), warning_answer);
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        QCOMPARE(env.boxes().shown().first().style, mb_ok_cancel | mb_critical);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.answer(), dialog_answer::ok);
        QCOMPARE(get_roster_start_time_as_actual_period(), stored);
        CORVANE_VERIFY_BOXES(env);
    }

    // Neither button is the default and Esc is not bound, so only a click on Command2 cancels, and
    // the stored 17 stays.
    void roster_start_cancel_and_keys() {
        test_environment env;
        set_roster_start_time_as_actual_period(17);
        roster_start_frm dialog;
        dialog.show();
        control<QComboBox>(dialog, "Combo1")->setCurrentIndex(3);
        // Neither Enter nor Esc does anything.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.answer(), dialog_answer::neutral);
        QTest::mouseClick(control<QPushButton>(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.answer(), dialog_answer::cancelled);
        QCOMPARE(get_roster_start_time_as_actual_period(), 17);
        CORVANE_VERIFY_BOXES(env);
    }

    // Opened on Monday 7 December 2026: past holidays move one year on, once per opening.
    void public_holidays_roll_forward_and_show_in_date_order() {
        test_environment env;
        // The table is emptied so that only the four holidays added below are read.
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Christmas Day"), QStringLiteral("2026-12-25 00:00:00"));
        add_holiday(QStringLiteral("New Year"), QStringLiteral("2026-01-01 00:00:00"));
        add_holiday(QStringLiteral("Today"), QStringLiteral("2026-12-07 00:00:00"));
        add_holiday(QStringLiteral("Long ago"), QStringLiteral("2024-03-01 00:00:00"));
        public_holiday_frm& window = form<public_holiday_frm>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Public Holidays"));
        auto* grid = control<bound_grid_view>(window, "DBGrid1");
        QStringList shown;
        // The last model row is the empty new-row line, so it is left out.
        for (int row = 0; row < grid->model()->rowCount() - 1; ++row)
            shown << grid->model()->index(row, 0).data().toString() + u'|' +
                         grid->model()->index(row, 1).data().toString();
        // "Long ago" moved only once, from 2024 to 1 Mar 2025, and stays first by date. "Today" is
        // not in the past and does not move, while New Year 2026 becomes 1 Jan 2027.
        QCOMPARE(shown, (QStringList{"Long ago|1 Mar 2025", "Today|7 Dec 2026", "Christmas Day|25 Dec 2026",
                                     "New Year|1 Jan 2027"}));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
        // Unloading, flushing and opening again builds a new form, and this is what triggers a
        // second roll-forward.
        unload_form<public_holiday_frm>();
        flush_unloads();
        form<public_holiday_frm>(); // the next opening moves the old one again
        // 2025-03-01 is still before the opening day, so the second opening moves it on again to
        // 2026, one year per opening.
        QCOMPARE(stored_holidays().first(), QStringLiteral("Long ago|2026-03-01 00:00:00"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Typed into the grid as a user would: leaving the row writes it, Close writes what is pending.
    void public_holidays_are_edited_in_the_grid() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Christmas Day"), QStringLiteral("2026-12-25 00:00:00"));
        add_holiday(QStringLiteral("Boxing Day"), QStringLiteral("2026-12-26 00:00:00"));
        public_holiday_frm& window = form<public_holiday_frm>();
        window.show();
        // The window is made active so that key clicks reach the grid and
        // QApplication::focusWidget returns its editor.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* grid = control<bound_grid_view>(window, "DBGrid1");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        type_into_grid(grid, QStringLiteral("Xmas"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return ends the cell edit, but the table still holds the old name until the row is left.
        QCOMPARE(stored_holidays().first(), QStringLiteral("Christmas Day|2026-12-25 00:00:00"));
        QTest::keyClick(grid, Qt::Key_Down); // leaving the row writes it
        QCOMPARE(stored_holidays().first(), QStringLiteral("Xmas|2026-12-25 00:00:00"));

        // A new row on the last line, left unfinished when Close is pressed.
        grid->setCurrentIndex(grid->model()->index(2, 0));
        type_into_grid(grid, QStringLiteral("New Year"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type_into_grid(grid, QStringLiteral("1 Feb 2027"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // drops the cell's typing
        QTest::keyClick(grid, Qt::Key_Escape);                        // and the window stays
        QVERIFY(window.isVisible());
        // The name typed on the new line is still held by the row there, so only the date is typed
        // again.
        grid->setCurrentIndex(grid->model()->index(2, 1));
        type_into_grid(grid, QStringLiteral("1 Jan 2027"));
        // The date is still in an open editor when Close is clicked, and it is stored all the
        // same, together with the pending new row.
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(stored_holidays(), (QStringList{"Xmas|2026-12-25 00:00:00", "Boxing Day|2026-12-26 00:00:00",
                                                 "New Year|2027-01-01 00:00:00"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void public_holidays_delete_key_removes_the_current_row() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Christmas Day"), QStringLiteral("2026-12-25 00:00:00"));
        add_holiday(QStringLiteral("Boxing Day"), QStringLiteral("2026-12-26 00:00:00"));
        public_holiday_frm& window = form<public_holiday_frm>();
        window.show();
        auto* grid = control<bound_grid_view>(window, "DBGrid1");
        grid->setCurrentIndex(grid->model()->index(1, 1));
        // Delete removes Boxing Day from the table at once, with no extra confirmation step.
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(stored_holidays(), QStringList{"Christmas Day|2026-12-25 00:00:00"});
        // On the new-row line there is nothing to delete.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(stored_holidays().size(), 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_shell_dialogs)

} // namespace
} // namespace test_shell_dialogs_file

#include "test_shell_dialogs.moc"
