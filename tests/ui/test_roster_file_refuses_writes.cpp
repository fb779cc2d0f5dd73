// The week editor on a file that refuses the writes that reading a week makes (the generated days
// off in Leave, the options the editor resets as it opens), as a full disk does: the box says why in
// the program's words, never the engine's or the statement, and what became of the work; the editor
// stays on the week it shows, complete, or does not open at all, and does its work once the file
// takes writes again.
#include "app/preferences.h"
#include "platform/error_report.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "support/calendar_answers.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/form_instance.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_file_refuses_writes_file {
namespace {

// The file refuses every write of the table's rows (`written`: INSERT, UPDATE or DELETE) with the
// engine's words for a full disk, or with other words of its own.
void refuse_writes(const char* table, const char* written, bool disk_full) {
    run(QStringLiteral("CREATE TRIGGER refused BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
            .arg(QLatin1String(written), QLatin1String(table),
                 disk_full ? QStringLiteral("database or disk is full") : QStringLiteral("refused")));
}
void allow_writes() {
    run(QStringLiteral("DROP TRIGGER IF EXISTS refused"));
}

QString cause(bool disk_full) {
    return disk_full ? QStringLiteral("The disk that holds the Corvane database file is full.")
                     : QStringLiteral("The Corvane database file could not be written.");
}

// Ava's day off generated from a rule, on the date: reading its week deletes it first.
void add_generated_day_off(const char* date) {
    run(QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                       "VALUES (1, '%1 00:00:00', '%1 23:59:00', 'Alternate day off', 1)")
            .arg(QLatin1String(date)));
}

int generated_days_off() {
    return count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE alternate_day_off = 1"));
}

// Opens the editor as the main window does, without making one when it does not open.
void open_the_editor() {
    open_roster_frm([](roster_frm& editor) {
        editor.setGeometry(QGuiApplication::primaryScreen()->geometry());
        editor.menuBar()->hide();
        editor.show();
    });
    flush_unloads();
}

class test_roster_file_refuses_writes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_form<roster_frm>();
        flush_unloads();
        end_editor_session();
    }

    void the_week_change_stays_on_the_week_shown_data() {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("disk_full");
        QTest::newRow("back a week, disk full") << false << true;
        QTest::newRow("back a week, write refused") << false << false;
        QTest::newRow("calendar's week, disk full") << true << true;
        QTest::newRow("calendar's week, write refused") << true << false;
    }
    // The week before the one shown holds a generated day off, which going there deletes first: the
    // file refuses it. The editor stays on the week shown, as memory and the screen held it, the
    // file keeps the row; with the file taking writes again the same command goes there.
    void the_week_change_stays_on_the_week_shown() {
        QFETCH(bool, calendar);
        QFETCH(bool, disk_full);
        test_environment env;
        roster_frm& editor = open_editor_window_on_organisation();
        const QDate shown_week(2026, 12, 7);
        QCOMPARE(current_week().data.week_start_date, shown_week);
        add_generated_day_off("2026-12-02");
        const QStringList screen = editor_screen(editor);
        // Its employees, cells and tally (the save before the change marks an unedited day to be read
        // again when next shown, as it does whatever follows).
        const QStringList memory = shown_day_in_memory().mid(1);
        refuse_writes("Leave", "DELETE", disk_full);

        const QString box =
            cause(disk_full) + QStringLiteral("\r\n\r\nThe week you chose could not be opened, so the "
                                              "week shown has not changed.");
        env.boxes().expect(box);
        const auto go_back = [&] {
            if (calendar) {
                answer_calendar(QDate(2026, 11, 30));
                trigger(editor, "mnuOption_RosterViewRosterWeekBeginning");
            } else {
                QTest::mouseClick(editor_control<QAbstractButton>(editor, "SSCommand2"), Qt::LeftButton);
            }
        };
        go_back();
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{box});
        QCOMPARE(current_week().data.week_start_date, shown_week);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(shown_day_in_memory().mid(1), memory);
        QCOMPARE(editor_screen(editor), screen);
        QCOMPARE(generated_days_off(), 1);

        allow_writes();
        env.boxes().clear();
        go_back();
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{});
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 11, 30));
        QCOMPARE(generated_days_off(), 0);
    }

    void the_editor_opens_whole_or_not_at_all_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("disk_full");
        QTest::newRow("options reset, disk full") << "User_Preferences"
                                                  << "UPDATE" << true;
        QTest::newRow("options reset, write refused") << "User_Preferences"
                                                      << "UPDATE" << false;
        QTest::newRow("generated days off, disk full") << "Leave"
                                                       << "DELETE" << true;
        QTest::newRow("generated days off, write refused") << "Leave"
                                                           << "DELETE" << false;
    }
    // The editor's opening resets options and the shown week's generated days off; when the file
    // refuses either, it says why and does not open: no editor is left half set up, and none is
    // the view the week's commands reach. Once the file takes writes, it opens whole.
    void the_editor_opens_whole_or_not_at_all() {
        QFETCH(QString, table);
        QFETCH(QString, written);
        QFETCH(bool, disk_full);
        test_environment env;
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        add_generated_day_off("2026-12-09");
        roster_view& before = current_roster_view();
        refuse_writes(qPrintable(table), qPrintable(written), disk_full);

        const QString box =
            cause(disk_full) +
            QStringLiteral("\r\n\r\nThe Roster could not be set up, so it has not been opened.");
        env.boxes().expect(box);
        open_the_editor();
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{box});
        QVERIFY(!is_loaded<roster_frm>());
        QCOMPARE(&current_roster_view(), &before);
        QCOMPARE(generated_days_off(), 1);

        allow_writes();
        env.boxes().clear();
        open_the_editor();
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{});
        QVERIFY(is_loaded<roster_frm>());
        roster_frm& editor = form<roster_frm>();
        QCOMPARE(editor.frm_loading, 0);
        QCOMPARE(editor.selection_events_muted, 0);
        QCOMPARE(&current_roster_view(), static_cast<roster_view*>(&editor));
        QCOMPARE(current_week().data.days[1].employee_count, 4);
        QCOMPARE(generated_days_off(), 0);
    }
};

CORVANE_TEST_MAIN(test_roster_file_refuses_writes)

} // namespace
} // namespace test_roster_file_refuses_writes_file

#include "test_roster_file_refuses_writes.moc"
