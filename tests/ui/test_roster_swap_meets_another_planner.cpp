// The swap window's OK on a day that another planner changed after the editor read it: the swap is
// saved with the day, so whatever the planner answers the file never holds a shift for nobody.
// Reload leaves the file and the day as the other planner left them; Save Anyway writes the swap
// over their change; Cancel keeps the swap on the screen, unsaved, and the day button and the close
// box ask about it. A file that another planner keeps busy through the save leaves the swap on the
// screen, unsaved. Both kinds of swap: a partner not on the day takes the first employee's place,
// a partner on the day exchanges places with it.
#include "app/preferences.h"
#include "roster/dialogs/roster_dialog_windows_frm.h"
#include "roster/dialogs/roster_select_employees_frm.h"
#include "roster/dialogs/swap_employees_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_changes.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_swap_meets_another_planner_file {
namespace {

constexpr int ava = 1;
constexpr int eli = 5;

enum class partner { eli_not_on_the_day, dev_on_the_day };
enum class other_planner { absent, lengthens_cara, keeps_the_file_busy };
enum class answer { none, reload, save_anyway, cancel };
// After Cancel: Tuesday's button and the close box asked and answered Cancel; Tuesday's button
// answered Save Anyway; or Ava put back on Monday through the add-employee window first.
enum class after_cancel { asked_again, save_anyway, ava_put_back_then_save_anyway };

const QString other_planners_change =
    QStringLiteral("Another planner has saved changes to this day since you opened it. Your changes have "
                   "not been saved.");
const QString file_kept_busy =
    QStringLiteral("Another planner is writing to the Corvane database file, and it did not become free in "
                   "time.");

// Monday's planned rows as the file holds them, read through another planner's connection:
// "employee job start-finish", one per row, by employee and start.
QStringList mondays_rows(const second_connection& planner) {
    db::query q(QStringLiteral("SELECT e.Employee_Name, b.Job_Description_Id, b.start_time, b.finish_time,"
                               " strftime('%H:%M', b.start_datetime), strftime('%H:%M', b.finish_datetime)"
                               " FROM Roster_Booking b JOIN Employee e ON e.Employee_Id = b.Employee_Id"
                               " WHERE b.\"Date\" = '2026-12-07 00:00:00' AND b.Actual = 0"
                               " ORDER BY b.Employee_Id, b.start_datetime"),
                QStringLiteral("mondays_rows"), planner.connection());
    q.exec();
    QStringList rows;
    while (q.next()) {
        QString row =
            QStringLiteral("%1 %2 %3-%4").arg(q.text(0)).arg(q.integer(1)).arg(q.text(4), q.text(5));
        // The time texts say the same as the date-times, or the row says what they say.
        if (q.text(2) != q.text(4) || q.text(3) != q.text(5))
            row += QStringLiteral(" as %1-%2").arg(q.text(2), q.text(3));
        rows << row;
    }
    return rows;
}

// Ava's attendance rows of Monday, which no swap in the scheduled view touches.
QStringList avas_attendance(const second_connection& planner) {
    db::query q(
        QStringLiteral("SELECT strftime('%H:%M', start_datetime), strftime('%H:%M', finish_datetime)"
                       " FROM Roster_Booking WHERE Employee_Id = 1 AND \"Date\" = '2026-12-07 00:00:00'"
                       " AND Actual = 1 ORDER BY start_datetime"),
        QStringLiteral("avas_attendance"), planner.connection());
    q.exec();
    QStringList rows;
    while (q.next())
        rows << q.text(0) + u'-' + q.text(1);
    return rows;
}

// Monday's rows in the organisation as read, and Cara's as the other planner leaves them.
const QStringList as_read{"Ava Brook 1 09:00-13:00", "Ben Cole 2 10:00-15:00", "Cara Dunn 1 12:00-16:00",
                          "Dev Ellis 2 17:00-21:00"};
const QStringList cara_lengthened{"Ava Brook 1 09:00-13:00", "Ben Cole 2 10:00-15:00",
                                  "Cara Dunn 1 12:00-17:00", "Dev Ellis 2 17:00-21:00"};
// The swaps as written over what was read.
const QStringList eli_took_avas_shift{"Ben Cole 2 10:00-15:00", "Cara Dunn 1 12:00-16:00",
                                      "Dev Ellis 2 17:00-21:00", "Eli Fox 1 09:00-13:00"};
const QStringList ava_and_dev_exchanged{"Ava Brook 2 17:00-21:00", "Ben Cole 2 10:00-15:00",
                                        "Cara Dunn 1 12:00-16:00", "Dev Ellis 1 09:00-13:00"};

// The names the editor's employee list shows for the day.
QStringList listed_names(roster_frm& editor) {
    auto& names = editor_child<grid_control>(editor, "Employee_List");
    QStringList listed;
    for (int row = 0; row < names.rows(); ++row)
        if (!names.text_at(row, 0).isEmpty() && names.text_at(row, 0) != QStringLiteral("<Add Employee>"))
            listed << names.text_at(row, 0);
    listed.sort();
    return listed;
}

// The employee ids of the shown day's positions, in order.
QList<int> positions_of_monday() {
    const roster_day_record& d = current_week().data.days[1];
    QList<int> ids;
    for (int e = 1; e <= d.employee_count; ++e)
        ids << d.employees[e].employee_Id;
    return ids;
}

class test_roster_swap_meets_another_planner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        unregister_window(QStringLiteral("swap_employees_frm"));
        end_editor_session();
    }

    void no_answer_leaves_a_shift_for_nobody_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("then");
        const int asked_again = int(after_cancel::asked_again);
        for (partner kind : {partner::eli_not_on_the_day, partner::dev_on_the_day}) {
            const char* name =
                kind == partner::eli_not_on_the_day ? "Eli takes Ava's place" : "Ava and Dev exchange";
            QTest::addRow("%s, nobody else (control)", name)
                << int(kind) << int(other_planner::absent) << int(answer::none) << asked_again;
            QTest::addRow("%s, Cara lengthened, Reload", name)
                << int(kind) << int(other_planner::lengthens_cara) << int(answer::reload) << asked_again;
            QTest::addRow("%s, Cara lengthened, Save Anyway", name)
                << int(kind) << int(other_planner::lengthens_cara) << int(answer::save_anyway) << asked_again;
            QTest::addRow("%s, Cara lengthened, Cancel", name)
                << int(kind) << int(other_planner::lengthens_cara) << int(answer::cancel) << asked_again;
            QTest::addRow("%s, the file kept busy through the save", name)
                << int(kind) << int(other_planner::keeps_the_file_busy) << int(answer::none) << asked_again;
        }
        // Ava is handed off, the save is answered Cancel, and she is put back on Monday before
        // the day is saved: she comes back without the shift Eli holds.
        QTest::newRow("Eli takes Ava's place, Cara lengthened, Cancel, then Save Anyway (control)")
            << int(partner::eli_not_on_the_day) << int(other_planner::lengthens_cara) << int(answer::cancel)
            << int(after_cancel::save_anyway);
        QTest::newRow("Eli takes Ava's place, Cara lengthened, Cancel, Ava put back, then Save Anyway")
            << int(partner::eli_not_on_the_day) << int(other_planner::lengthens_cara) << int(answer::cancel)
            << int(after_cancel::ava_put_back_then_save_anyway);
    }
    void no_answer_leaves_a_shift_for_nobody() {
        QFETCH(int, kind);
        QFETCH(int, other);
        QFETCH(int, reply);
        QFETCH(int, then);
        const bool hand_over = partner(kind) == partner::eli_not_on_the_day;
        const bool other_change = other_planner(other) == other_planner::lengthens_cara;
        const bool file_busy = other_planner(other) == other_planner::keeps_the_file_busy;
        test_environment env;
        add_editor_organisation();
        add_eli();
        // Ava's attendance of the morning, which the scheduled view neither shows nor saves.
        run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(1, '2026-12-07 00:00:00', 1, 1, 1, 0, '09:00', '12:30', '2026-12-07 09:00:00', "
            "'2026-12-07 12:30:00')"));
        free_waiters_on_monday({4, eli}); // Dev and Eli are partners the window lists
        update_user_preference(QStringLiteral("Last_Location"), 1);
        register_roster_dialog_windows();
        roster_frm& editor = open_editor();
        second_connection planner_b(env);
        exclusive_lock busy_file(planner_b, lock_kind::write);
        const short_lock_wait short_wait;
        QCOMPARE(mondays_rows(planner_b), as_read);
        const QList<int> positions_read = positions_of_monday();
        QVERIFY(positions_read.contains(ava));
        const QStringList names_read = listed_names(editor);

        // The window opens for Ava. While it is open the other planner lengthens Cara's Monday;
        // then OK swaps Ava with the partner chosen.
        bool swapped = false;
        QTimer::singleShot(0, &editor, [&] {
            swap_employees_frm* window = shown_dialog<swap_employees_frm>();
            QVERIFY(window);
            if (other_change)
                QCOMPARE(planner_b.execute(QStringLiteral(
                             "UPDATE Roster_Booking SET finish_time = '17:00', finish_datetime = "
                             "'2026-12-07 17:00:00' WHERE Employee_Id = 3")),
                         1);
            if (file_busy)
                busy_file.take();
            if (hand_over)
                QTest::mouseClick(control<QRadioButton>(*window, QStringLiteral("Option3")), Qt::LeftButton);
            auto* list = control<QListWidget>(*window, QStringLiteral("List1"));
            const auto found = list->findItems(
                hand_over ? QStringLiteral("Eli Fox") : QStringLiteral("Dev Ellis"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.front());
            QTest::mouseClick(control<QPushButton>(*window, QStringLiteral("Command1")), Qt::LeftButton);
            swapped = !window->isVisible();
        });
        if (other_change)
            env.boxes().expect(other_planners_change, reply == int(answer::reload) ? day_changed_reload
                                                      : reply == int(answer::save_anyway)
                                                          ? day_changed_save_anyway
                                                          : day_changed_cancel);
        if (file_busy)
            env.boxes().expect(file_kept_busy);
        editor.popup_employee_id = ava;
        trigger(editor, "mnuOption_Swap_Employee");
        QVERIFY(swapped);
        CORVANE_VERIFY_BOXES(env);
        busy_file.release();

        const QStringList swap_written = hand_over ? eli_took_avas_shift : ava_and_dev_exchanged;
        QList<int> positions_swapped = positions_read;
        if (hand_over)
            positions_swapped.replace(positions_read.indexOf(ava), eli);
        else
            positions_swapped.swapItemsAt(positions_read.indexOf(ava), positions_read.indexOf(4));
        QStringList names_swapped = names_read;
        if (hand_over) {
            names_swapped.replace(names_read.indexOf(QStringLiteral("Ava Brook")), QStringLiteral("Eli Fox"));
            names_swapped.sort();
        }

        if (file_busy) {
            // Nothing written; the swap on the screen, not saved.
            QCOMPARE(mondays_rows(planner_b), as_read);
            QCOMPARE(positions_of_monday(), positions_swapped);
            QCOMPARE(listed_names(editor), names_swapped);
            QCOMPARE(days_with_unsaved_changes(), QList<int>{1});
            QCOMPARE(avas_attendance(planner_b), QStringList{"09:00-12:30"});
            return;
        }
        switch (answer(reply)) {
        case answer::none:
        case answer::save_anyway:
            // The swap is in the file, over the other planner's change where there was one.
            QCOMPARE(mondays_rows(planner_b), swap_written);
            QCOMPARE(positions_of_monday(), positions_swapped);
            QCOMPARE(days_with_unsaved_changes(), QList<int>());
            break;
        case answer::reload:
            // The file and the day as they were before the swap, with the other planner's change.
            QCOMPARE(mondays_rows(planner_b), cara_lengthened);
            QCOMPARE(positions_of_monday(), positions_read);
            QCOMPARE(listed_names(editor), names_read);
            QCOMPARE(days_with_unsaved_changes(), QList<int>());
            break;
        case answer::cancel: {
            // The file as the other planner left it; the swap on the screen, not saved.
            QCOMPARE(mondays_rows(planner_b), cara_lengthened);
            QCOMPARE(positions_of_monday(), positions_swapped);
            QCOMPARE(listed_names(editor), names_swapped);
            QCOMPARE(days_with_unsaved_changes(), QList<int>{1});

            switch (after_cancel(then)) {
            case after_cancel::asked_again:
                // Tuesday's button asks about the swap before it leaves Monday; Cancel stays there.
                env.boxes().expect(other_planners_change, day_changed_cancel);
                QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")),
                                  Qt::LeftButton);
                CORVANE_VERIFY_BOXES(env);
                QCOMPARE(current_week().current_day(), 1);
                QCOMPARE(positions_of_monday(), positions_swapped);
                QCOMPARE(mondays_rows(planner_b), cara_lengthened);

                // So does the close box; Cancel keeps the editor open.
                env.boxes().expect(QStringLiteral("Save the changes to Monday?"), mb_cancel);
                editor.close();
                CORVANE_VERIFY_BOXES(env);
                QVERIFY(editor.isVisible());
                QCOMPARE(mondays_rows(planner_b), cara_lengthened);
                QCOMPARE(days_with_unsaved_changes(), QList<int>{1});
                break;
            case after_cancel::ava_put_back_then_save_anyway: {
                // The add-employee window, opened for the Waiters, puts Ava back on Monday.
                bool placed = false;
                QTimer::singleShot(0, &editor, [&] {
                    auto* picker = shown_dialog<roster_select_employees_frm>();
                    QVERIFY(picker);
                    // Whatever is found, the window does not stay open.
                    const auto close_picker = qScopeGuard([picker] {
                        if (picker->isVisible())
                            picker->done(0);
                    });
                    auto* list = picker->findChild<grid_control*>(QStringLiteral("Grid1"));
                    QVERIFY(list);
                    int row = 1;
                    while (row < list->rows() && list->text_at(row, 1) != QStringLiteral("Ava Brook"))
                        ++row;
                    QVERIFY(row < list->rows());
                    const QPoint centre = list->cell_rect(row, 1).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                    placed = true;
                });
                show_roster_select_employees(&editor, 1);
                QVERIFY(placed);
                CORVANE_VERIFY_BOXES(env);
                QVERIFY(positions_of_monday().contains(ava));
                QVERIFY(positions_of_monday().contains(eli));
                QCOMPARE(mondays_rows(planner_b), cara_lengthened);
                [[fallthrough]];
            }
            case after_cancel::save_anyway:
                // Tuesday's button asks again; Save Anyway writes the swap over the other
                // planner's change. Eli holds Ava's shift and she holds none of it.
                env.boxes().expect(other_planners_change, day_changed_save_anyway);
                QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")),
                                  Qt::LeftButton);
                CORVANE_VERIFY_BOXES(env);
                QCOMPARE(current_week().current_day(), 2);
                QCOMPARE(mondays_rows(planner_b), eli_took_avas_shift);
                QCOMPARE(days_with_unsaved_changes(), QList<int>());
                break;
            }
            break;
        }
        }
        QCOMPARE(avas_attendance(planner_b), QStringList{"09:00-12:30"});
    }
};

CORVANE_TEST_MAIN(test_roster_swap_meets_another_planner)

} // namespace
} // namespace test_roster_swap_meets_another_planner_file

#include "test_roster_swap_meets_another_planner.moc"
