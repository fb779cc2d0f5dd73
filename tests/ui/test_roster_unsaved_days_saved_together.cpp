// Two days that hold the planner's unsaved changes when the editor is closed or its view switched:
// they reach the file together, in one transaction, or neither does. The question about another
// planner's change names the day it is about; Reload reads that day again and does nothing more;
// Cancel keeps both days' changes in memory, where the day button shows them rather than reading
// the file over them. A week change in that state refuses: its reset would drop the other day.
#include "app/folders.h"
#include "app/preferences.h"
#include "platform/message_box.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_changes.h"
#include "support/attendance_fixture.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/unsaved_edits.h"
#include "support/window_controls.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_unsaved_days_saved_together_file {
namespace {

constexpr int cara = 3;

enum class leaving { close_box, exit_roster, view_switch, week_change };
// What stands in the way of the save: nothing, another planner's change to Tuesday (answered as
// the row says), a write on Tuesday that the file refuses, or one it refuses as a full disk does.
enum class obstacle { none, changed_by_others, refused_write, disk_full };

bool write_refused(obstacle in_the_way) {
    return in_the_way == obstacle::refused_write || in_the_way == obstacle::disk_full;
}

// The one box of a refused write: the cause in the program's words, never the engine's or the
// statement, then what became of both days.
QString refused_write_box(obstacle in_the_way) {
    return (in_the_way == obstacle::disk_full
                ? QStringLiteral("The disk that holds the Corvane database file is full.")
                : QStringLiteral("The Corvane database file could not be written.")) +
           QStringLiteral("\r\n\r\nNone of your changes to Monday and Tuesday have been saved. They are "
                          "still on the screen.");
}

const char* leaving_name(leaving how) {
    switch (how) {
    case leaving::close_box:
        return "close box";
    case leaving::exit_roster:
        return "Exit Roster";
    case leaving::view_switch:
        return "view switch";
    case leaving::week_change:
        return "week change";
    }
    return "";
}

// The command as the question names it.
QString command_words(leaving how) {
    switch (how) {
    case leaving::close_box:
        return QStringLiteral("the closing of the Roster");
    case leaving::exit_roster:
        return QStringLiteral("Exit Roster");
    default:
        return QStringLiteral("the change of view");
    }
}

QString question_about_tuesday(leaving how) {
    const QString c = command_words(how);
    return QStringLiteral("Another planner has saved changes to Tuesday since you opened it. None of your "
                          "changes to Monday and Tuesday have been saved.\r\n\r\n"
                          "Nothing of ") +
           c +
           QStringLiteral(
               " has been done yet.\r\nReload shows Tuesday as the other planner saved it, without "
               "your changes to it, keeps your changes to Monday on the screen, not saved, and does "
               "not do ") +
           c + QStringLiteral(".\r\nSave Anyway saves your changes over theirs, then does ") + c +
           QStringLiteral(".\r\nCancel keeps your changes on the screen, not saved, and does not do ") + c +
           QStringLiteral(".");
}

// Cara's rows of the day in the file, "start-finish".
QStringList caras_rows(const char* date) {
    return column_texts(
        QStringLiteral("SELECT substr(start_datetime, 12, 5) || '-' || substr(finish_datetime, 12, 5)"
                       " FROM Roster_Booking WHERE Employee_Id = 3 AND Actual = 0"
                       " AND \"Date\" = '%1 00:00:00' ORDER BY 1")
            .arg(QString::fromLatin1(date)));
}

const QStringList monday_in_file = {"12:00-16:00"};
const QStringList monday_saved = {"12:00-16:00", "18:00-19:00"};
const QStringList tuesday_in_file = {"12:00-16:00"};
const QStringList tuesday_changed_by_others = {"12:00-17:00"};
const QStringList tuesday_saved = {};

// Cara's cells of the day in memory, booked quarter hours as '1'.
QString caras_cells(int day) {
    const roster_day_record& d = current_week().data.days[day];
    for (int e = 1; e <= d.employee_count; ++e) {
        if (d.employees[e].employee_Id != cara)
            continue;
        QString cells;
        for (int p = 1; p <= current_week().periods.per_day; ++p)
            cells += d.cells(p, e).location_id != 0 ? u'1' : u'0';
        return cells;
    }
    return QString();
}

QString booked(std::initializer_list<std::pair<int, int>> runs) {
    QString cells(96, u'0');
    for (const auto& [from, to] : runs)
        for (int column = from * 4; column < to * 4; ++column)
            cells[column] = u'1';
    return cells;
}

// The editor's organisation with Cara's Tuesday shift, 12:00-16:00, and the editor open on Monday
// with the Waiters shown.
roster_frm& open_on_mondays_waiters(test_environment& env) {
    add_editor_organisation();
    run(QStringLiteral(
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
        "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
        "(3, '2026-12-08 00:00:00', 1, 1, 0, 0, '12:00', '16:00', '2026-12-08 12:00:00', "
        "'2026-12-08 16:00:00')"));
    update_user_preference(QStringLiteral("Last_Location"), 1);
    write_attendance_configuration(env);
    roster_frm& editor = open_editor_window();
    pick_job_description(editor, QStringLiteral("Waiter"));
    return editor;
}

class test_roster_unsaved_days_saved_together : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { session_.start(); }
    void cleanup() { session_.end(); }

    void both_days_are_saved_together_or_neither_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("answer"); // to the question about Tuesday; -1 when none is asked
        for (leaving how : {leaving::close_box, leaving::exit_roster, leaving::view_switch}) {
            const char* name = leaving_name(how);
            QTest::addRow("%s, nobody else changed Tuesday", name) << int(how) << int(obstacle::none) << -1;
            QTest::addRow("%s, Tuesday changed, Save Anyway", name)
                << int(how) << int(obstacle::changed_by_others) << int(day_changed_save_anyway);
            QTest::addRow("%s, Tuesday changed, Cancel", name)
                << int(how) << int(obstacle::changed_by_others) << int(day_changed_cancel);
            QTest::addRow("%s, Tuesday changed, Reload", name)
                << int(how) << int(obstacle::changed_by_others) << int(day_changed_reload);
            QTest::addRow("%s, Tuesday's write refused", name)
                << int(how) << int(obstacle::refused_write) << -1;
            QTest::addRow("%s, Tuesday's write refused, disk full", name)
                << int(how) << int(obstacle::disk_full) << -1;
        }
        QTest::addRow("week change, nobody else changed Tuesday")
            << int(leaving::week_change) << int(obstacle::none) << -1;
        QTest::addRow("week change, Tuesday changed")
            << int(leaving::week_change) << int(obstacle::changed_by_others) << -1;
    }
    // Monday shown, with Cara booked 18:00-19:00 by the mouse; Tuesday in memory, with Cara's
    // 12:00-16:00 taken off. Thursday is today, so the attendance view starts no refresh.
    void both_days_are_saved_together_or_neither() {
        QFETCH(int, how);
        QFETCH(int, what);
        QFETCH(int, answer);
        const leaving command = leaving(how);
        const obstacle in_the_way = obstacle(what);
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_on_mondays_waiters(env);
        QCOMPARE(current_week().current_day(), 1);

        draw_an_hour(env, editor, cara, 18);
        unbook_on_a_day_not_shown(cara, 2);
        QCOMPARE(caras_cells(1), booked({{12, 16}, {18, 19}}));
        QCOMPARE(caras_cells(2), booked({}));
        QCOMPARE(days_with_unsaved_changes(), (QList<int>{1, 2}));

        if (in_the_way == obstacle::changed_by_others) {
            second_connection planner_b(env);
            QCOMPARE(planner_b.execute(QStringLiteral(
                         "UPDATE Roster_Booking SET finish_time = '17:00', finish_datetime = "
                         "'2026-12-08 17:00:00' WHERE Employee_Id = 3 AND \"Date\" = '2026-12-08 00:00:00'")),
                     1);
        } else if (write_refused(in_the_way)) {
            run(QStringLiteral("CREATE TRIGGER refuse_tuesday BEFORE DELETE ON Roster_Booking WHEN "
                               "OLD.\"Date\" = '2026-12-08 00:00:00' BEGIN SELECT RAISE(ABORT, '%1'); END")
                    .arg(in_the_way == obstacle::disk_full ? QStringLiteral("database or disk is full")
                                                           : QStringLiteral("refused")));
        }
        const QStringList tuesday_before = caras_rows("2026-12-08");

        // What the command asks and says.
        if (command == leaving::close_box)
            env.boxes().expect(QStringLiteral("Save the changes to Monday and Tuesday?"), mb_yes);
        if (command == leaving::week_change)
            env.boxes().expect(QStringLiteral(
                "Your changes to Tuesday have not been saved yet, and reading the week again would drop "
                "them, so nothing has been done. They are kept. Show Tuesday and save (Save on the "
                "toolbar, or leave the day), then try again."));
        else if (answer >= 0)
            env.boxes().expect(question_about_tuesday(command), answer);
        else if (write_refused(in_the_way))
            env.boxes().expect(refused_write_box(in_the_way), mb_ok);

        switch (command) {
        case leaving::close_box:
            editor.close();
            break;
        case leaving::exit_roster:
            trigger(editor, "exit_roster");
            break;
        case leaving::view_switch:
            trigger(editor, "mnuOption_ViewActualAttendance");
            break;
        case leaving::week_change:
            QTest::mouseClick(editor_control<QAbstractButton>(editor, "SSCommand3"), Qt::LeftButton);
            break;
        }
        CORVANE_VERIFY_BOXES(env);
        if (answer >= 0) {
            // One question, about Tuesday, in full.
            QCOMPARE(env.boxes().texts().filter(QStringLiteral("Another planner")),
                     QStringList{question_about_tuesday(command)});
        }

        const bool saved = command != leaving::week_change &&
                           (in_the_way == obstacle::none || answer == day_changed_save_anyway);
        if (saved) {
            // Both days in the file, Tuesday over the other planner's change; the command done.
            QCOMPARE(caras_rows("2026-12-07"), monday_saved);
            QCOMPARE(caras_rows("2026-12-08"), tuesday_saved);
            flush_unloads();
            if (command == leaving::view_switch) {
                QVERIFY(is_loaded<roster_frm>());
                QCOMPARE(current_week().data.booking_view_mode, booking_view_actual);
                QVERIFY(days_with_unsaved_changes().isEmpty());
            } else {
                QVERIFY(!is_loaded<roster_frm>());
            }
            return;
        }

        // Neither day reached the file, and the command was not done.
        QCOMPARE(caras_rows("2026-12-07"), monday_in_file);
        QCOMPARE(caras_rows("2026-12-08"), tuesday_before);
        // The one box says so of both days, in those words alone.
        if (write_refused(in_the_way))
            QCOMPARE(env.boxes().texts().last(), refused_write_box(in_the_way));
        flush_unloads();
        QVERIFY(is_loaded<roster_frm>());
        QCOMPARE(current_week().data.booking_view_mode, booking_view_scheduled);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 7));
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(caras_cells(1), booked({{12, 16}, {18, 19}}));
        if (answer == day_changed_reload) {
            // Tuesday is read again as the other planner left it; Monday keeps its change.
            QCOMPARE(days_with_unsaved_changes(), QList<int>{1});
            QCOMPARE(caras_cells(2), booked({{12, 17}}));
        } else {
            QCOMPARE(days_with_unsaved_changes(), (QList<int>{1, 2}));
            QCOMPARE(caras_cells(2), booked({}));
        }
        if (write_refused(in_the_way))
            return;

        // Tuesday's button: Monday is saved as the day left; Tuesday is shown as memory holds it,
        // never read over an edit.
        click_day_button(editor, 2);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 2);
        QCOMPARE(caras_rows("2026-12-07"), monday_saved);
        QCOMPARE(caras_rows("2026-12-08"), tuesday_before);
        if (answer == day_changed_reload) {
            QVERIFY(days_with_unsaved_changes().isEmpty());
            QCOMPARE(caras_cells(2), booked({{12, 17}}));
        } else {
            QCOMPARE(days_with_unsaved_changes(), QList<int>{2});
            QCOMPARE(caras_cells(2), booked({}));
        }
    }

    // No at the close box leaves both days' changes behind on purpose: the editor opened again
    // starts from the file, asking nothing and refusing nothing.
    void the_editor_left_without_saving_opens_again_on_the_file() {
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm* editor = &open_on_mondays_waiters(env);
        draw_an_hour(env, *editor, cara, 18);
        unbook_on_a_day_not_shown(cara, 2);

        env.boxes().expect(QStringLiteral("Save the changes to Monday and Tuesday?"), mb_no);
        editor->close();
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(!is_loaded<roster_frm>());
        QCOMPARE(caras_rows("2026-12-07"), monday_in_file);
        QCOMPARE(caras_rows("2026-12-08"), tuesday_in_file);
        QVERIFY(days_with_unsaved_changes().isEmpty());

        editor = &open_editor_window();
        CORVANE_VERIFY_BOXES(env);
        pick_job_description(*editor, QStringLiteral("Waiter"));
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(caras_cells(1), booked({{12, 16}}));
        click_day_button(*editor, 2);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(caras_cells(2), booked({{12, 16}}));
    }

    // Undo drops the shown day's changes, as it is for: the week is read again for it. With another
    // day's changes in memory that reading would drop them too, and it refuses, keeping both days
    // as they were.
    void undo_drops_the_shown_days_changes_only_data() {
        QTest::addColumn<bool>("tuesday_edited");
        QTest::newRow("Monday edited (control)") << false;
        QTest::newRow("Monday and Tuesday edited") << true;
    }
    void undo_drops_the_shown_days_changes_only() {
        QFETCH(bool, tuesday_edited);
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_on_mondays_waiters(env);
        draw_an_hour(env, editor, cara, 18);
        // The breaks placed on Monday in memory: Undo is offered.
        trigger(editor, "mnuOption_AutoAssignBreaks");
        QVERIFY(editor.menu_item(QStringLiteral("Undo"))->isEnabled());
        if (tuesday_edited)
            unbook_on_a_day_not_shown(cara, 2);
        CORVANE_VERIFY_BOXES(env);
        env.boxes().clear();

        if (tuesday_edited)
            env.boxes().expect(QStringLiteral("Your changes to Tuesday have not been saved yet"));
        trigger(editor, "Undo");
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(), tuesday_edited ? 1 : 0);

        QCOMPARE(caras_rows("2026-12-07"), monday_in_file);
        QCOMPARE(caras_rows("2026-12-08"), tuesday_in_file);
        QCOMPARE(current_week().current_day(), 1);
        if (tuesday_edited) {
            QCOMPARE(days_with_unsaved_changes(), (QList<int>{1, 2}));
            QCOMPARE(caras_cells(1), booked({{12, 16}, {18, 19}}));
            QCOMPARE(caras_cells(2), booked({}));
        } else {
            QVERIFY(days_with_unsaved_changes().isEmpty());
            QCOMPARE(caras_cells(1), booked({{12, 16}}));
        }
    }

private:
    editor_session_keeping_folders session_;
};

CORVANE_TEST_MAIN(test_roster_unsaved_days_saved_together)

} // namespace
} // namespace test_roster_unsaved_days_saved_together_file

#include "test_roster_unsaved_days_saved_together.moc"
