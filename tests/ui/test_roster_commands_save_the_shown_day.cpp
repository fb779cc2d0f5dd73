// Week-editor commands that read the shown day again from the file, or write over its date, after
// the planner has drawn on it: each saves the drawing first, by the editor's own save, and shows the
// day afterwards as memory holds it, so that leaving the day and coming back finds the drawing in
// the file. When the save cannot get the file (another planner reads it past the wait), one box
// says so, the drawing stays on the screen unsaved and the command does not run.
#include "app/app_windows.h"
#include "maintenance/public_holiday_frm.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "roster/dialogs/employee_picker_lists.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "support/calendar_answers.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/recording_windows.h"
#include "support/saved_week_lock.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/grid_control.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_commands_save_the_shown_day_file {
namespace {

enum class command {
    swap_days_off,
    find_hours,
    set_public_holiday,
    public_holiday_box,
    weighting_import,
    delete_requirements,
    copy_required_shifts,
};

// What the busy box says the command has not done.
QString not_done(command c) {
    switch (c) {
    case command::swap_days_off:
        return QStringLiteral("no employees have been swapped off their preferred days off");
    case command::find_hours:
        return QStringLiteral("no hours have been found for under-utilised staff");
    case command::set_public_holiday:
        return QStringLiteral("the public holidays have not been opened");
    case command::public_holiday_box:
        return QStringLiteral("no public holiday has been created");
    case command::weighting_import:
        return QStringLiteral("nothing has been imported");
    case command::delete_requirements:
        return QStringLiteral("no Workforce Requirements have been deleted");
    case command::copy_required_shifts:
        return QStringLiteral("no 'Required Shifts' have been copied");
    }
    return QString();
}

// Every requirement row of the file with the periods that ask for staff.
QStringList requirements_in_file() {
    QStringList rows;
    for (const QString& row : bookings_and_shifts_in_file())
        if (row.startsWith(QLatin1String("requirement ")))
            rows << row;
    return rows;
}

// A weighting-rules file of one line, for a date of the next week at the editor's location.
QString write_weighting_file(const test_environment& env) {
    const QString path = env.home() + QStringLiteral("weighting.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray line("14/12/2026,QK,24");
    for (int hour = 1; hour <= 24; ++hour)
        line += ",2";
    file.write(line + '\n');
    return path;
}

class test_roster_commands_save_the_shown_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { session_.emplace(); }
    void cleanup() { session_.reset(); }

    void a_command_keeps_the_hour_drawn_on_the_shown_day_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("busy");
        const struct {
            const char* name;
            command c;
        } commands[] = {
            {"Swap Days Off", command::swap_days_off},
            {"Find Hours", command::find_hours},
            {"Set Public Holiday", command::set_public_holiday},
            {"Public Holiday box answered Yes", command::public_holiday_box},
            {"Weighting-rules import", command::weighting_import},
            {"Delete Workforce Requirements for Current Week", command::delete_requirements},
            {"Copy Required Shifts from week", command::copy_required_shifts},
        };
        for (const auto& entry : commands) {
            QTest::newRow(entry.name) << int(entry.c) << false;
            QTest::newRow(qPrintable(QString::fromLatin1(entry.name) + QStringLiteral(", file busy")))
                << int(entry.c) << true;
        }
    }
    void a_command_keeps_the_hour_drawn_on_the_shown_day() {
        QFETCH(int, which);
        QFETCH(bool, busy);
        const command c = command(which);
        test_environment env;
        add_required_shift_organisation();
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        current_week().data.AddRemovePublicHoliday = -1;
        set_fixed_random_seed(random_seed);
        recording_windows windows;
        const scoped_app_windows installed(&windows);
        windows.picker_answers << write_weighting_file(env);

        // Eli put on Monday with the picker and an hour drawn for him, 14:00 to 15:00.
        QVERIFY(place_employee_on_day(eli, true));
        redraw_editor_after_placement();
        grid_control& grid = *editor_control<grid_control>(editor, "Grid");
        env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
        const int row = find_employee_position(eli, 1) - 1;
        drag_cells(grid, row, column_of(14), row, column_of(15) - 1);
        CORVANE_VERIFY_BOXES(env);
        env.boxes().clear();
        QVERIFY(day_has_unsaved_changes(1));
        const QString drawn_cells = cells_of(eli);
        const QStringList file_before = bookings_and_shifts_in_file();

        // The command's own questions and windows come before its save.
        if (c == command::public_holiday_box)
            env.boxes().expect(QStringLiteral("Do you want to create a Public Holiday for this day?"),
                               mb_yes);
        if (c == command::delete_requirements)
            env.boxes().expect(
                QStringLiteral("Are you sure that you wan to delete all Workforce Requirements"), mb_yes);
        if (c == command::copy_required_shifts) {
            env.boxes().expect(
                QStringLiteral("Are you sure you want to copy 'Required Shifts' from another week?"), mb_yes);
            answer_calendar(QDate(2026, 11, 30));
        }
        const int own_boxes = int(c == command::public_holiday_box || c == command::delete_requirements ||
                                  c == command::copy_required_shifts);
        // The public holidays window is closed as soon as it shows, whenever the loop runs first.
        bool holidays_shown = false;
        QTimer holidays_closer;
        holidays_closer.setInterval(0);
        connect(&holidays_closer, &QTimer::timeout, this, [&] {
            if (public_holiday_frm* holidays = shown_dialog<public_holiday_frm>()) {
                holidays_shown = true;
                holidays_closer.stop();
                holidays->done(QDialog::Accepted);
            }
        });
        holidays_closer.start();
        if (busy) {
            env.boxes().expect(database_busy_text(QStringLiteral("The day shown could not be saved, so ") +
                                                  not_done(c) +
                                                  QStringLiteral(". Your changes are still on the screen "
                                                                 "and not saved.")));
        } else if (c == command::find_hours) {
            env.boxes().expect(QStringLiteral("Done. Completed finding hours for underutilised staff."));
        } else if (c == command::weighting_import) {
            env.boxes().expect(QStringLiteral("The nominated file/line data is for date:"), mb_yes);
            env.boxes().expect(QStringLiteral("File Import: Successful"));
        }

        {
            const short_lock_wait short_wait;
            second_connection planner_b(env);
            std::optional<reader_lock> reading;
            if (busy)
                reading.emplace(planner_b);
            if (c == command::public_holiday_box) {
                // Pressed as the planner presses it, through the editor's handling of its events.
                auto* holiday_box = editor_control<QCheckBox>(editor, "Check1");
                QVERIFY(holiday_box);
                QTest::mousePress(holiday_box, Qt::LeftButton);
                QTest::mouseRelease(holiday_box, Qt::LeftButton);
            } else
                trigger(editor, c == command::swap_days_off        ? "swap_emps_assigned_pref_days_off"
                                : c == command::find_hours         ? "Add"
                                : c == command::set_public_holiday ? "mnuOption_RosterSetPublicHoliday"
                                : c == command::weighting_import   ? "Use_Weighting_Rules"
                                : c == command::delete_requirements
                                    ? "mnuOption_delete_wrkfce_reqs_current_wk"
                                    : "mnoOption_copyRequirdShiftsWkCurrentWeek");
            QCoreApplication::processEvents();
        }
        holidays_closer.stop();
        CORVANE_VERIFY_BOXES(env);
        // What the screen shows of the day is what memory holds of it.
        const QStringList on_screen = day_on_screen(editor);
        display_roster_day(1, current_week().periods.split_parameter_grid);
        QCOMPARE(on_screen, day_on_screen(editor));
        QCOMPARE(cells_of(eli), drawn_cells);

        if (busy) {
            // One box, the drawing unsaved, and nothing of the command done.
            QCOMPARE(env.boxes().texts().size(), own_boxes + 1);
            QVERIFY(day_has_unsaved_changes(1));
            QCOMPARE(bookings_and_shifts_in_file(), file_before);
            QVERIFY(env.progress().windows().isEmpty());
            QVERIFY(!holidays_shown);
            QCOMPARE(windows.picker_captions.size(), c == command::weighting_import ? 1 : 0);
        } else {
            QVERIFY(bookings_in_file().contains(drawn_booking));
            QCOMPARE(holidays_shown, c == command::set_public_holiday || c == command::public_holiday_box);
            if (c == command::delete_requirements)
                QVERIFY2(requirements_in_file().filter(QStringLiteral(" job 1:")).isEmpty(),
                         qPrintable(requirements_in_file().join(u'|')));
            if (c == command::weighting_import)
                QVERIFY(requirements_in_file().join(u'|').contains(QStringLiteral("2026-12-14")));
        }

        // Tuesday and back: the drawing is in the file and on the day shown.
        env.boxes().clear();
        QTest::mouseClick(editor_control<QPushButton>(editor, "button(1)"), Qt::LeftButton);
        QTest::mouseClick(editor_control<QPushButton>(editor, "button(0)"), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 1);
        QVERIFY2(bookings_in_file().contains(drawn_booking), qPrintable(bookings_in_file().join(u'|')));
        QCOMPARE(cells_of(eli), drawn_cells);
    }

private:
    std::optional<saved_week_session> session_;
};

CORVANE_TEST_MAIN(test_roster_commands_save_the_shown_day)

} // namespace
} // namespace test_roster_commands_save_the_shown_day_file

#include "test_roster_commands_save_the_shown_day.moc"
