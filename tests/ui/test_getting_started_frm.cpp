// The getting-started wizard driven step by step, its step windows stood in for by registered
// test windows that add (or do not add) a row.
#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/versions.h"
#include "data/ztable_department.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "dialogs/generic_select_frm.h"
#include "shell/getting_started.h"
#include "shell/getting_started_frm.h"
#include "shell/sample_database_selector.h"
#include "support/connected_session.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace test_getting_started_frm_file {
namespace {

// Every test calls this before building the wizard; it only forwards to the shared
// connected-session helper.
void prepare_session(const test_environment& env) {
    test::use_connected_session(env);
}

// The wizard the test built (shown or not).
getting_started_frm& the_wizard() {
    // Finds the wizard among the top-level widgets, so the helpers work without being passed it.
    // qFatal stops the run if a helper is called before a wizard exists.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* wizard = qobject_cast<getting_started_frm*>(window))
            return *wizard;
    qFatal("no getting started wizard");
}

// Looks children up by object name. The result is null when the name is missing, and the callers
// dereference it directly.
template <class T> T* child(const QString& name) {
    return the_wizard().findChild<T*>(name);
}

QString notes() {
    return child<QLabel>(QStringLiteral("StepNotes"))->text();
}

QPushButton* button(const char* name) {
    return child<QPushButton>(QLatin1String(name));
}

const char* const step_windows[] = {"add_location_frm",
                                    "add_class_frm",
                                    "add_department_frm",
                                    "department_class_relationships_Frm",
                                    "department_location_relationships_frm",
                                    "add_employee_frm"};

class test_getting_started_frm : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        for (const char* window : step_windows)
            unregister_window(QLatin1String(window));
        // Flushes deferred deletes, so windows a test scheduled for deletion are gone before the
        // next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The sample database has every step done. On opening, the wizard is expected at position 7
    // with Command1 labelled Finish, Go and Command2 hidden, and all six boxes ticked. Finish
    // accepts the wizard, shows the congratulations box and leaves the position unchanged.
    void everything_complete_at_opening_offers_finish() {
        test_environment env(database_kind::sample);
        prepare_session(env);
        getting_started_frm wizard;
        wizard.show();
        QCOMPARE(getting_started_position(), 7);
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Finish"));
        QVERIFY(button("GoButton")->isHidden());
        QVERIFY(button("Command2")->isHidden());
        QVERIFY(!button("button_skip_and_use_evaluation_database")->isHidden());
        QVERIFY(notes().startsWith(
            QStringLiteral("Congratulations! Corvane has verified that all steps are complete.")));
        for (int index = 1; index <= 6; ++index)
            QVERIFY(child<QCheckBox>(QStringLiteral("Check%1").arg(index))->isChecked());
        env.boxes().expect(
            QStringLiteral("Congratulations! You can now go to the Roster form and start creating "
                           "staff schedules for your organisation."));
        button("Command1")->click();
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(getting_started_position(), 7);
        CORVANE_VERIFY_BOXES(env);
    }

    void next_and_go_lead_through_the_steps() {
        test_environment env;
        prepare_session(env);
        QStringList opened;
        // Stands in for the location step window: opening it records the call and inserts a
        // Location row, which is what the wizard then sees as step one done.
        register_window(QStringLiteral("add_location_frm"), [&opened] {
            opened << QStringLiteral("location");
            run(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code) "
                               "VALUES (1, 'Harbour', 'HAR')"));
        });
        // The class window closes without adding one.
        register_window(QStringLiteral("add_class_frm"), [&opened] { opened << QStringLiteral("class"); });
        getting_started_frm wizard;
        wizard.show();
        QVERIFY(notes().startsWith(
            QStringLiteral("Welcome to the Corvane Staff Scheduling software for Windows.")));
        QVERIFY(notes().endsWith(QStringLiteral("datatabase,including 15 staff, and all Classes, Locations, "
                                                "Departments already set for you.")));
        QVERIFY(button("GoButton")->isHidden());
        QCOMPARE(getting_started_position(), 0);

        // The first Next leaves the welcome page. The notes for position 0 appear, Go takes the
        // location caption, and Next stays disabled until Go has been used.
        button("Command1")->click();
        QVERIFY(button("button_skip_and_use_evaluation_database")->isHidden());
        QCOMPARE(notes(), getting_started_step_notes(0));
        QCOMPARE(button("GoButton")->text(), QStringLiteral("&Add Location/s"));
        QVERIFY(!button("GoButton")->isHidden());
        QVERIFY(!button("Command1")->isEnabled());

        button("GoButton")->click();
        QCOMPARE(opened, QStringList{QStringLiteral("location")});
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(child<QCheckBox>(QStringLiteral("Check1"))->isChecked());
        QCOMPARE(notes(), getting_started_completion_text(0));

        button("Command1")->click();
        QCOMPARE(getting_started_position(), 1);
        QCOMPARE(button("GoButton")->text(), QStringLiteral("&Add Class/Award/s"));
        button("GoButton")->click();
        QCOMPARE(opened.last(), QStringLiteral("class"));
        QVERIFY(button("Command1")->isEnabled());
        // Still no class: the notes stay, and Next shows the same step again.
        QCOMPARE(notes(), getting_started_step_notes(1));
        QVERIFY(!child<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        // With the class step still undone, Next stays on position 1 and disables itself again
        // until Go is used.
        button("Command1")->click();
        QCOMPARE(getting_started_position(), 1);
        QCOMPARE(notes(), getting_started_step_notes(1));
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(wizard.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    // The first five boxes cannot be ticked by hand; the sixth can, and nothing reads it.
    void the_step_boxes_are_not_for_ticking() {
        test_environment env;
        prepare_session(env);
        getting_started_frm wizard;
        wizard.show();
        // Mouse clicks and focus checks need the window to be active, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        button("Command2")->setFocus();
        auto* first = child<QCheckBox>(QStringLiteral("Check1"));
        // Clicking the first box must leave it unticked and move focus to Command1, away from
        // Command2 where it was put.
        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(!first->isChecked());
        QVERIFY(button("Command1")->hasFocus());
        auto* last = child<QCheckBox>(QStringLiteral("Check6"));
        QTest::mouseClick(last, Qt::LeftButton);
        // The sixth box does tick, and the position stays 0, so the tick is not read as progress.
        QVERIFY(last->isChecked());
        QCOMPARE(getting_started_position(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_employee_step_picks_a_department_first_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("picked") << false;
        QTest::newRow("cancelled") << true;
    }
    void the_employee_step_picks_a_department_first() {
        QFETCH(bool, cancel);
        // The sample database with its Employee rows removed leaves only the employee step undone,
        // so the first Next lands on position 5.
        test_environment env(database_kind::sample);
        prepare_session(env);
        run(QStringLiteral("DELETE FROM Employee"));
        int department_at_open = -1;
        register_record_window(QStringLiteral("add_employee_frm"), [&department_at_open](int department_id) {
            department_at_open = department_id;
            run(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name) "
                               "VALUES (1, 3, 'Ann')"));
        });
        getting_started_frm wizard;
        wizard.show();
        button("Command1")->click();
        QCOMPARE(getting_started_position(), 5);
        QCOMPARE(button("GoButton")->text(), QStringLiteral("&Add Employee"));
        // Queued before Go is clicked, so it runs inside the pick's modal loop. It either closes
        // the list or chooses department 3 by its item data and confirms.
        QTimer::singleShot(0, [cancel] {
            QWidget* picker = QApplication::activeModalWidget();
            QVERIFY(picker);
            QCOMPARE(picker->objectName(), QStringLiteral("generic_select_frm"));
            if (cancel) {
                picker->close();
            } else {
                auto* list = static_cast<generic_select_frm*>(picker);
                list->Combo1->setCurrentIndex(list->Combo1->findData(3));
                QCOMPARE(list->Combo1->currentData().toInt(), 3);
                QTest::mouseClick(list->Command1, Qt::LeftButton);
            }
        });
        button("GoButton")->click();
        QVERIFY(button("Command1")->isEnabled());
        // A cancelled pick opens no employee window, so the step notes stay. Next is enabled in
        // both cases because Go was used.
        if (cancel) {
            QCOMPARE(department_at_open, -1);
            QCOMPARE(notes(), getting_started_step_notes(5));
            CORVANE_VERIFY_BOXES(env);
            return;
        }
        QCOMPARE(department_at_open, 3);
        QCOMPARE(notes(), getting_started_completion_text(5));
        // Passing the last step closes the wizard.
        env.boxes().expect(QStringLiteral("Congratulations! You can now go to the Roster form"));
        // Next on the last completed step moves to position 6, shows the congratulations box and
        // hides the wizard.
        button("Command1")->click();
        QCOMPARE(getting_started_position(), 6);
        QVERIFY(!wizard.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void skip_switches_to_the_sample_database_data() {
        QTest::addColumn<bool>("sample_there");
        QTest::newRow("switched") << true;
        QTest::newRow("refused") << false;
    }
    void skip_switches_to_the_sample_database() {
        QFETCH(bool, sample_there);
        test_environment env;
        prepare_session(env);
        // Setting this preference to 0 beforehand lets the test see the skip set it to -1 on
        // success.
        run(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = 0 "
                           "WHERE Preference_Type = 'allow_use_evaluation_database_combo'"));
        const QString sample = demo_database_path(sample_database_choice);
        // Only the switched case creates the sample database file where demo_database_path points.
        // Without that file, the skip reports that it cannot locate a database.
        if (sample_there) {
            test_environment::build_database_file(sample, database_kind::sample);
            env.boxes().expect(QStringLiteral("Successfully changed the database."));
        } else {
            env.boxes().expect(QStringLiteral("Corvane cannot locate a Corvane database"));
        }
        getting_started_frm wizard;
        wizard.show();
        button("button_skip_and_use_evaluation_database")->click();
        QVERIFY(!wizard.isVisible());
        // On refusal the session stays on the test database and both preferences keep 0. On
        // success the path is the sample file and both preferences read -1.
        QCOMPARE(db::database_path(), sample_there ? sample : env.database_file());
        QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), sample_there ? -1 : 0);
        QCOMPARE(get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")),
                 sample_there ? -1 : 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_getting_started_frm)

} // namespace
} // namespace test_getting_started_frm_file

#include "test_getting_started_frm.moc"
