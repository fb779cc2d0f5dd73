/*
 * Drives the roster editor through its public members and through simulated clicks and keys, then
 * checks what it shows, how it lays itself out, what it keeps in the week document and the user
 * preferences, and what it writes to the database. Each test makes a fresh test_environment and
 * organisation and sets the preferences it needs. It then opens the editor on an offscreen screen
 * of a chosen size through open_editor or open_editor_window_of, or through the container's View
 * command. Layout checks compare widget places, in pixels or twips, with grid cell rectangles.
 * cleanup unloads the editor and main windows and resets the connection record that
 * show_container_with_the_main_window sets.
 */
#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "platform/message_box.h"
#include "roster/dialogs/roster_start_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/shown_dialog.h"
#include "support/offscreen_screens.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/combo_face_fit.h"
#include "widgets/control_geometry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_frm_file {
namespace {

// Delivers the posted DeferredDelete events at once, so that an editor unloaded by a command is
// really destroyed before is_loaded or the database is checked. Without this call the editor would
// still exist at the next check.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the editor filling a screen of that size, as the container maximises it.
roster_frm& open_editor(const QSize& screen_size = QSize(1024, 768)) {
    // open_roster_frm calls the lambda on the new editor. The lambda puts the editor on the
    // offscreen screen of that size and shows it without its own menu bar, as it appears inside
    // the container. form<roster_frm>() then hands back that editor for the test to inspect.
    open_roster_frm([&](roster_frm& editor) {
        QScreen* screen = test::screen_of(screen_size);
        editor.setScreen(screen);
        editor.setGeometry(screen->geometry());
        editor.menuBar()->hide();
        editor.show();
    });
    return form<roster_frm>();
}

// Opens the editor as a window of that size on a screen of another, as without a window manager.
roster_frm& open_editor_window_of(const QSize& window, const QSize& screen_size) {
    // Puts the window's top-left corner on the screen's origin with the requested size, so a 1280
    // x 800 window on a 1920 x 1080 screen covers only part of it. This is how the tests reach
    // window sizes that differ from the screen they sit on.
    open_roster_frm([&](roster_frm& editor) {
        QScreen* screen = test::screen_of(screen_size);
        editor.setScreen(screen);
        editor.setGeometry(QRect(screen->geometry().topLeft(), window));
        editor.menuBar()->hide();
        editor.show();
    });
    return form<roster_frm>();
}

// Finds a named descendant of the editor of type T. It returns null after a warning when none
// exists, so the log names the control a later dereference or check fails on.
template <class T> T* control(roster_frm& editor, const QString& name) {
    T* found = editor.findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Shorthand for control<grid_control> with a Latin-1 name, since the grids are looked up by
// literal names throughout.
grid_control* grid(roster_frm& editor, const char* name) {
    return control<grid_control>(editor, QString::fromLatin1(name));
}

// Lists a combo's entries as "text=data", where data is the id the combo keeps for the entry. An
// entry for job description 1 named Waiter reads "Waiter=1", so one comparison checks both the
// order and the ids.
QStringList entries(frt_combo* combo) {
    QStringList list;
    for (int i = 0; i < combo->list_count(); ++i)
        list << combo->itemText(i) + u'=' + QString::number(combo->item_data(i));
    return list;
}

// Collects one row's texts from column 0 to the last, in order. Tests slice the result with mid()
// to look at a few hour labels or the mirror's leading columns.
QStringList grid_row_texts(grid_control* g, int row) {
    QStringList texts;
    for (int col = 0; col < g->cols(); ++col)
        texts << g->text_at(row, col);
    return texts;
}

// The bottom edge of a grid's cell area (above its scroll bar, when it has one), in the grid's own
// coordinates.
int cells_bottom(const grid_control& g) {
    // QRect::bottom() is top + height - 1, so adding 1 gives the first pixel below the cells. A
    // viewport at y 0 and 400 high has bottom() 399, and the function returns 400, the line the
    // dividers must end on.
    return g.viewport()->geometry().bottom() + 1;
}

// Places are kept in whole pixels: twips agree to within one pixel.
bool within_a_pixel(int twips, int expected) {
    // At 15 twips to a pixel, a difference of up to 14 twips passes and 15 fails. So 300 against
    // 314 passes and 300 against 315 does not, which allows one pixel of rounding either way.
    return qAbs(twips - expected) < 15;
}

// Where the editor has put what switching the control data grid moves or must keep clear of: the
// period grids and the left column, Grid's cells and its scroll bar, the hour lines and the bottom
// row, each by its name in the client area's coordinates (an empty place when hidden).
QMap<QString, QRect> stack_layout(roster_frm& editor) {
    // A hidden widget gets an empty QRect, while a name that finds no widget gets QRect(-1, -1, 0,
    // 0). Comparing two layouts therefore tells a hidden control apart from a missing one.
    QWidget* client = editor.centralWidget();
    QMap<QString, QRect> places;
    const auto place_of = [&](QWidget* widget) {
        return widget->isVisible() ? QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()) : QRect();
    };
    for (const char* name :
         {"control_grid", "hour_grid", "parameter_grid", "tally_grid", "Grid", "Employee_List",
          "Class_Abrev_Grid", "workforce_tally_panel", "hour_label", "AllJDAllClassJDCombo", "Label10",
          "ClassJobDescriptionCombo", "button_box", "BottomLeftPanel", "Picture2", "BottomRightPanel"}) {
        auto* widget = editor.findChild<QWidget*>(QString::fromLatin1(name));
        places.insert(QString::fromLatin1(name), widget ? place_of(widget) : QRect(-1, -1, 0, 0));
    }
    grid_control* bookings = grid(editor, "Grid");
    places.insert(QStringLiteral("Grid cells"), place_of(bookings->viewport()));
    places.insert(QStringLiteral("Grid scroll bar"), place_of(bookings->horizontalScrollBar()));
    // Runs up to and including hour_column_count, matching the hour grid's hour_column_count + 1
    // columns, so every divider line is recorded whether it shows or not.
    for (int i = 0; i <= editor.hour_column_count; ++i) {
        const QString name = QStringLiteral("Picture1(%1)").arg(i);
        auto* line = editor.findChild<QWidget*>(name);
        places.insert(name, line ? place_of(line) : QRect(-1, -1, 0, 0));
    }
    return places;
}

QAction* find_menu_action_in(QMainWindow& window, const char* name) {
    // The container shows the editor's menus on its own bar: reach the item from there.
    QList<QAction*> pending = window.menuBar()->actions();
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        if (action->objectName() == QLatin1String(name))
            return action;
        if (action->menu())
            pending << action->menu()->actions();
    }
    qWarning("no menu item %s", name);
    return nullptr;
}

// The container on the whole screen showing the main window, with View Corvane's editor
// registered; the organisation's first location is the editor's last one.
main_container_frm& show_container_with_the_main_window(test_environment& env) {
    // The organisation and Last_Location are stored before the editor is registered and the
    // container is made. The main window therefore starts from data that View can open the editor
    // on, at location 1.
    test::add_editor_organisation();
    update_user_preference(QStringLiteral("Last_Location"), 1);
    set_folder_globals();
    g_home_directory = env.home(); // the log goes there
    // Marks the global connection as connected so the container and main window act as if a
    // database is open. cleanup puts back a default database_connection_record afterwards, so the
    // flag does not carry into the next test.
    g_database_connection.connected = true;
    register_roster_frm();
    main_container_frm& container = form<main_container_frm>();
    container.setGeometry(QGuiApplication::primaryScreen()->geometry());
    container.show();
    container.show_main_window();
    return container;
}

// Stored bookings of one employee from Monday 7 December 2026 on, each day from midnight, for the
// given whole hours (up to 24 a day); the last day's row holds the break quarter hours.
void book_week_from_midnight(int employee_id, int whole_hours, int break_quarters) {
    // Removes the employee's earlier bookings first, so the week's total comes only from the rows
    // written here.
    test::run(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = %1").arg(employee_id));
    const QDateTime monday(QDate(2026, 12, 7), QTime(0, 0));
    // Each pass books one day of up to 24 hours and takes them from the remainder. For 37 hours,
    // day 0 gets 24 and day 1 gets 13; the loop ends once the remainder reaches 0. For 0 hours no
    // row is written at all.
    for (int day = 0; whole_hours > 0; ++day) {
        // A full day ends at the next midnight: start_time and finish_time both read "00:00", and
        // finish_datetime falls on the following date.
        const int hours = std::min(24, whole_hours);
        whole_hours -= hours;
        const QDateTime start = monday.addDays(day);
        const QDateTime finish = start.addSecs(3600 * hours);
        const QString stamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        test::run(
            QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, "
                           "Job_Description_Id, Actual, break_period_count, start_time, finish_time, "
                           "start_datetime, finish_datetime) VALUES (%1, '%2', 1, 1, 0, %3, '%4', '%5', "
                           "'%2', '%6')")
                .arg(employee_id)
                .arg(start.toString(stamp))
                .arg(whole_hours == 0 ? break_quarters : 0)
                .arg(start.toString(QStringLiteral("HH:mm")), finish.toString(QStringLiteral("HH:mm")),
                     finish.toString(stamp)));
    }
}

int booking_count() {
    // Counts only the bookings dated Monday 7 December at midnight, the editor's shown day in
    // these tests. The fixture starts with 4 such rows; a save that takes one employee off the day
    // leaves 3.
    return test::count(
        QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = '2026-12-07 00:00:00'"));
}

class test_roster_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test runs inside its own editor session; cleanup ends it after unloading the windows,
    // so no form outlives the session it was made in.
    void init() { test::start_editor_session(); }
    void cleanup() {
        test::unload_editor_and_main_windows();
        // Undoes the connected flag that show_container_with_the_main_window sets, so a later test
        // starts from a default connection record.
        g_database_connection = database_connection_record();
        test::end_editor_session();
    }

    void opens_on_day_one_of_the_current_week() {
        // Thursday: the editor still opens on day 1, the Monday of this week.
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();

        QCOMPARE(control<QLabel>(editor, "day_label")->text(), QStringLiteral("Monday"));
        QCOMPARE(control<QLabel>(editor, "Label5")->text(), QStringLiteral("07 Dec 26"));
        QCOMPARE(control<QLabel>(editor, "Label6")->text(), QStringLiteral("07 Dec 26"));
        QCOMPARE(current_week().current_day(), 1);
        QVERIFY(!control<QCheckBox>(editor, "Check1")->isChecked());

        auto* locations = control<frt_combo>(editor, "LocationCombo");
        // The locations are listed by name and carry their ids. With Last_Location 1, the selected
        // index is 1, the entry whose data is 1.
        QCOMPARE(entries(locations), (QStringList{"Arcade Cafe=2", "Quay Kitchen=1", "Zeta Depot=30"}));
        QCOMPARE(locations->list_index(), 1);
        auto* types = control<frt_combo>(editor, "AllJDAllClassJDCombo");
        QCOMPARE(entries(types), (QStringList{"Job Description=1", "Class / Job Description=2"}));
        QCOMPARE(types->list_index(), 0);
        auto* jobs = control<frt_combo>(editor, "ClassJobDescriptionCombo");
        // Index 0, "All Job Descriptions", carries id 0. The specific job descriptions follow by
        // name with their own ids.
        QCOMPARE(entries(jobs), (QStringList{"All Job Descriptions=0", "Cook=2", "Waiter=1"}));
        QCOMPARE(jobs->list_index(), 0);

        grid_control* mirror = grid(editor, "Grid2");
        // The mirror has one row for the booking-type choice and one per job description, in list
        // order. Rows 1 and 2 therefore carry ids 2 and 1, the same order as the job combo.
        QCOMPARE(mirror->rows(), 3);
        QCOMPARE(grid_row_texts(mirror, 0), (QStringList{"0", "0", ""}));
        QCOMPARE(grid_row_texts(mirror, 1).mid(0, 2), (QStringList{"0", "2"}));
        QCOMPARE(grid_row_texts(mirror, 2).mid(0, 2), (QStringList{"0", "1"}));
        // The week document holds what the selectors show.
        QCOMPARE(get_current_location_id(), 1);
        QCOMPARE(current_week().job_description_count(), 3);
        QCOMPARE(current_week().job_description_id(), 0);
        QCOMPARE(is_class_job_description_mode(), 0);
        QCOMPARE(get_current_class_id(2), 0);
        QCOMPARE(mirror->col_width(0), 1);
        QCOMPARE(mirror->col_width(1), 1);

        QCOMPARE(control<QLabel>(editor, "Label8")->text(),
                 QStringLiteral("Currently viewing bookings for 'Quay Kitchen'. Workforce Requirements by "
                                "'Job Description'"));
        QVERIFY(control<QLabel>(editor, "label_mode")->text().isEmpty());
        QVERIFY(!control<QLabel>(editor, "LocationBarPicture")->pixmap().isNull());
        QVERIFY(!control<QLabel>(editor, "JobDescriptionBarPicture")->isVisible());
        // The muted job-description Click still colours the bars by job description.
        QCOMPARE(current_week().data.colour_by_job_description, -1);
        QCOMPARE(current_week().data.colour_by_location, 0);

        const QStringList captions{"&Mon", "&Tue", "&Wed", "T&hu", "&Fri", "&Sat", "S&un"};
        // Each caption marks its mnemonic with '&'; Thursday and Sunday use their second letter.
        // Only button(0), the shown day, is disabled, which the check i != 0 covers for all seven
        // buttons.
        for (int i = 0; i < 7; ++i) {
            auto* day = control<QPushButton>(editor, QStringLiteral("button(%1)").arg(i));
            QCOMPARE(day->text(), captions.at(i));
            QCOMPARE(day->isEnabled(), i != 0);
        }
        QCOMPARE(grid(editor, "Employee_List")->text_at(0, 0), QStringLiteral("Ava Brook"));
        QCOMPARE(editor.frm_loading, 0);
        QCOMPARE(editor.selection_events_muted, 0);
        // After a successful opening frm_initialised is -1 while the loading and muting counters
        // are back to 0. Together these show that the opening ran to its end.
        QCOMPARE(editor.frm_initialised, -1);
        QCOMPARE(current_week().data.booking_view_mode, 100);
        // Four employees are loaded for day 1 of the fixture organisation, and
        // current_roster_view() now points at this editor.
        QCOMPARE(current_week().data.days[1].employee_count, 4);
        QCOMPARE(&current_roster_view(), static_cast<roster_view*>(&editor));
        CORVANE_VERIFY_BOXES(env);
    }

    // The selectors show their entries whole and at the window's own text size, on each screen;
    // the "Hour " caption beside the booking type stays whole, and the colour icon beside the job
    // description stays clear of it.
    void selectors_show_their_entries_whole_at_the_text_size_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("view_by");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("text");
        const QSize small(1024, 768);
        const QSize wide(1280, 800);
        const QSize wide_screen(1920, 1080);
        // Two window and screen pairs, the smallest and a wide window on a larger screen. Each
        // gets four rows: two selectors, with View Bookings By at 0 and at 1, the second of which
        // gives the longer class texts.
        for (const auto& [window, screen] : {std::pair{small, small}, std::pair{wide, wide_screen}}) {
            const QString at = QStringLiteral(" at %1 x %2").arg(window.width()).arg(window.height());
            QTest::newRow(qPrintable("booking type" + at)) << window << screen << 0 << "AllJDAllClassJDCombo"
                                                           << "Job Description";
            QTest::newRow(qPrintable("booking type by class" + at))
                << window << screen << 1 << "AllJDAllClassJDCombo"
                << "Class / Job Description";
            QTest::newRow(qPrintable("job description" + at))
                << window << screen << 0 << "ClassJobDescriptionCombo"
                << "All Job Descriptions";
            QTest::newRow(qPrintable("job description by class" + at))
                << window << screen << 1 << "ClassJobDescriptionCombo"
                << "All Class / Job Descriptions";
        }
    }
    void selectors_show_their_entries_whole_at_the_text_size() {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        QFETCH(int, view_by);
        QFETCH(QString, selector);
        QFETCH(QString, text);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("View Bookings By"), view_by);
        roster_frm& editor = open_editor_window_of(window, screen);
        auto* combo = control<frt_combo>(editor, selector);
        // The combo's text depends on View Bookings By, so comparing it first confirms the
        // preference took effect before any widths are measured.
        QCOMPARE(combo->currentText(), text);
        // One line of the window's text, in a face tall enough for it.
        const QFontMetrics line(editor.font());
        // The combo's own font must be at least one line of the window's font tall. This fails if
        // the face was shrunk to fit a long entry.
        const QFontMetrics face(combo->font());
        QVERIFY2(
            face.height() >= line.height(),
            qPrintable(
                QStringLiteral("%1 pixels high against a line of %2").arg(face.height()).arg(line.height())));
        QVERIFY(combo->height() >= line.height());
        // Whole on the face.
        QVERIFY2(face_text_width(*combo) >= face.horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1 of %2 pixels")
                                .arg(face_text_width(*combo))
                                .arg(face.horizontalAdvance(text))));
        // What shares the selector's row keeps its place.
        const QRect place = combo->geometry();
        if (selector == QLatin1String("AllJDAllClassJDCombo")) {
            auto* hour = control<QLabel>(editor, "hour_label");
            QCOMPARE(hour->y(), place.y());
            // The room between the combo's right edge and the label's right edge must hold the
            // caption's advance plus the label's frame, so the caption is never clipped by the
            // combo.
            const int caption = hour->fontMetrics().horizontalAdvance(hour->text()) + hour->frameWidth();
            QVERIFY2(hour->geometry().right() - place.right() >= caption,
                     qPrintable(QStringLiteral("%1 pixels left for the hour caption's %2")
                                    .arg(hour->geometry().right() - place.right())
                                    .arg(caption)));
        } else {
            QVERIFY(place.right() < control<QLabel>(editor, "JobDescriptionBarPicture")->x());
        }
        // Beside the column, not over the grids.
        QVERIFY(place.right() < grid(editor, "hour_grid")->x());
        // Optional screenshots, written only when CORVANE_SCREENSHOTS names a folder. The file
        // name carries the window width and view_by, so each data row writes its own file.
        if (const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS"); !folder.isEmpty())
            editor.centralWidget()
                ->grab(QRect(0, 0, 320, 220))
                .save(QStringLiteral("%1/roster_frm_selectors_%2_%3.png")
                          .arg(folder)
                          .arg(window.width())
                          .arg(view_by));
        CORVANE_VERIFY_BOXES(env);
    }

    void day_captions_follow_the_start_day() {
        test_environment env;
        test::add_editor_organisation();
        // start_day 4 makes the week, and the first day shown, start on Thursday. The seven
        // buttons then run from Thursday to Wednesday, each keeping its own day's mnemonic.
        update_user_preference(QStringLiteral("start_day"), 4);
        roster_frm& editor = open_editor();
        QCOMPARE(control<QLabel>(editor, "day_label")->text(), QStringLiteral("Thursday"));
        QCOMPARE(control<QLabel>(editor, "Label5")->text(), QStringLiteral("10 Dec 26"));
        QStringList captions;
        for (int i = 0; i < 7; ++i)
            captions << control<QPushButton>(editor, QStringLiteral("button(%1)").arg(i))->text();
        QCOMPARE(captions, (QStringList{"T&hu", "&Fri", "&Sat", "S&un", "&Mon", "&Tue", "&Wed"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void one_pay_rate_opens_on_its_job_description() {
        test_environment env;
        test::add_editor_organisation();
        // Deleting every pay rate of job description 2 leaves only job description 1 with a rate.
        // The editor then opens on it (index 1, after "All Job Descriptions") instead of on the
        // "All" entry.
        test::run(QStringLiteral("DELETE FROM class_job_description_pay_rate WHERE job_description_id = 2"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        auto* jobs = control<frt_combo>(editor, "ClassJobDescriptionCombo");
        QCOMPARE(jobs->list_index(), 1);
        QCOMPARE(jobs->currentText(), QStringLiteral("Waiter"));
        // Muted: row 0 of Grid2 keeps the booking type's selection.
        QCOMPARE(grid_row_texts(grid(editor, "Grid2"), 0), (QStringList{"0", "0", ""}));
        CORVANE_VERIFY_BOXES(env);
    }

    void hour_labels_and_period_grids_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("start_period");
        QTest::addColumn<int>("twenty_four");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("grid_cols");
        QTest::addColumn<int>("col_width");
        // 96 periods are quarter hours from midnight, shown as 24-hour labels. Bookings take 96 +
        // 5 = 101 columns of 145 pixels each.
        QTest::newRow("96, midnight, 24 hour")
            << 96 << 1 << 1 << QStringList{"0", "100", "200"} << 101 << 145;
        // 48 half-hour periods, starting at period 15, which is (15 - 1) x 30 minutes = 07:00,
        // with 12-hour labels. The grid has 48 + 5 = 53 columns, each 290 pixels wide, twice the
        // quarter-hour width, so an hour takes the same room either way.
        QTest::newRow("48, 07:00, 12 hour") << 48 << 15 << 2 << QStringList{"7am", "8am", "9am"} << 53 << 290;
    }
    void hour_labels_and_period_grids() {
        QFETCH(int, periods);
        QFETCH(int, start_period);
        QFETCH(int, twenty_four);
        QFETCH(QStringList, labels);
        QFETCH(int, grid_cols);
        QFETCH(int, col_width);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("roster_period_count"), periods);
        update_user_preference(QStringLiteral("workforce_requirements_by"), periods);
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), start_period);
        update_user_preference(QStringLiteral("24 Hour"), twenty_four);
        roster_frm& editor = open_editor();
        grid_control* hours = grid(editor, "hour_grid");
        // The hour grid always has 25 columns, 24 hours plus a trailing grey column whose label is
        // empty.
        QCOMPARE(hours->cols(), 25);
        QCOMPARE(grid_row_texts(hours, 0).mid(0, 3), labels);
        QVERIFY(hours->text_at(0, 24).isEmpty());
        QCOMPARE(hours->picture_at(0, 24), QStringLiteral("GreyBar"));
        QVERIFY(hours->picture_at(0, 23).isEmpty());
        grid_control* bookings = grid(editor, "Grid");
        QCOMPARE(bookings->cols(), grid_cols);
        QCOMPARE(bookings->col_width(0), col_width);
        QCOMPARE(grid(editor, "tally_grid")->cols(), grid_cols + 2);
        // The requirement grid rounds the periods down to whole hours and adds 7: 96 gives 103
        // columns and 48 gives 55.
        QCOMPARE(grid(editor, "parameter_grid")->cols(), periods / 24 * 24 + 7);
        QCOMPARE(grid(editor, "parameter_grid")->col_width(3), col_width);
        // Periods past the day are grey in every row, the day's own are not.
        QCOMPARE(bookings->picture_at(0, periods), QStringLiteral("GreyBar"));
        QCOMPARE(bookings->picture_at(bookings->rows() - 1, grid_cols - 1), QStringLiteral("GreyBar"));
        QVERIFY(bookings->picture_at(0, periods - 1).isEmpty());
        QCOMPARE(current_week().periods.per_day, periods);
        CORVANE_VERIFY_BOXES(env);
    }

    void lays_out_on_every_screen_data() {
        QTest::addColumn<QSize>("screen");
        // The hour columns beside the left column as designed (136 pixels, 2,040 twips): the whole
        // hours of 580 twips the rest of the width holds, at least 24.
        QTest::addColumn<int>("hours");
        // The last divider line shown: where the whole day fits, line 23 closes it.
        QTest::addColumn<int>("last_line");
        QTest::newRow("800 x 600") << QSize(800, 600) << 24 << 24;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 24 << 24;
        // (28,800 - 2,040) / 580 = 46.1.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 46 << 23;
    }
    void lays_out_on_every_screen() {
        QFETCH(QSize, screen);
        QFETCH(int, hours);
        QFETCH(int, last_line);
        test_environment env;
        test::add_editor_organisation();
        roster_frm& editor = open_editor(screen);
        QCOMPARE(editor.screen()->geometry().size(), screen);
        grid_control* hour_grid = grid(editor, "hour_grid");
        grid_control* bookings = grid(editor, "Grid");
        grid_control* names = grid(editor, "Employee_List");
        // The column widens to show its selectors at the text size, which depends on the fonts at
        // hand; each hour it widens by, or part of one, can cost one hour column and no more.
        const int designed_list_twips = 136 * 15;
        // The list column's growth in twips over its designed 2,040. Each started 580 twips of
        // growth may take away one hour column.
        const int widening = width_twips(*names) - designed_list_twips;
        QVERIFY(widening >= 0);
        // Rounds the widening up to whole hours, never below 24. For 46 hours and 600 twips of
        // widening, (600 + 579) / 580 = 2, so at least 44 columns are expected; with no widening,
        // 46.
        const int fewest = std::max(24, hours - (widening + 579) / 580);
        QVERIFY2(editor.hour_column_count >= fewest && editor.hour_column_count <= hours,
                 qPrintable(QStringLiteral("%1 hour columns beside a column %2 twips wider than designed")
                                .arg(editor.hour_column_count)
                                .arg(widening)));
        // From here on the editor's own count stands for hours, since the fonts at hand may have
        // taken some columns away.
        hours = editor.hour_column_count;
        QCOMPARE(hour_grid->cols(), hours + 1);
        // The period grids run to the window's right edge.
        QCOMPARE(bookings->x() + bookings->width(), screen.width());
        QCOMPARE(bookings->x(), names->x() + names->width());
        // Each divider stands on the right edge of its hour column.
        for (int i = 0; i <= hours; ++i) {
            auto* line = control<QFrame>(editor, QStringLiteral("Picture1(%1)").arg(i));
            QVERIFY(line);
            if (i > last_line) {
                QVERIFY(!line->isVisible());
                continue;
            }
            // A divider's expected x is the first pixel right of its hour cell, in the editor's
            // coordinates: the grid's x plus the cell's right edge plus one. A one-pixel
            // difference is allowed for rounding.
            const int edge = hour_grid->x() + hour_grid->cell_rect(0, i).right() + 1;
            QVERIFY2(qAbs(line->x() - edge) <= 1,
                     qPrintable(QStringLiteral("line %1 at %2, edge %3").arg(i).arg(line->x()).arg(edge)));
            QCOMPARE(line->y(), grid(editor, "control_grid")->y());
            // Every shown divider runs from the control grid's top, which the hour grid shares
            // while the control grid is hidden, down to the bottom of Grid's cells.
            QCOMPARE(line->y() + line->height(), bookings->y() + cells_bottom(*bookings));
            if (i >= 2)
                QVERIFY(line->isVisible());
        }
        // The stack: hour grid over the hidden control grid, requirements, tally, then Grid down to
        // the day buttons.
        QCOMPARE(hour_grid->y(), grid(editor, "control_grid")->y());
        QCOMPARE(grid(editor, "parameter_grid")->y(), hour_grid->y() + hour_grid->height());
        auto* box = control<QWidget>(editor, "button_box");
        QCOMPARE(bookings->y() + bookings->height(), box->y());
        QCOMPARE(box->y(), editor.centralWidget()->height() - 63);
        // The day buttons are centred, unless the strip of days beside them needs them further left
        // to end inside the window; then they move only as far as it needs.
        const int width = editor.centralWidget()->width();
        // How far the button box sits left of centre. A 1024-wide client with a 300-wide box at x
        // 362 gives 512 - 150 - 362 = 0. A value over one pixel is allowed only when the strip of
        // days ends at the client's right edge.
        const int moved_left = width / 2 - box->width() / 2 - box->x();
        auto* total = control<QLabel>(editor, "SSPanel2(7)");
        const int strip_end = total->mapTo(editor.centralWidget(), QPoint(total->width(), 0)).x();
        QVERIFY2(strip_end <= width, qPrintable(QStringLiteral("the strip ends at %1").arg(strip_end)));
        if (moved_left > 1)
            QVERIFY2(strip_end >= width - 1,
                     qPrintable(QStringLiteral("moved %1 pixels left, the strip ends at %2 of %3")
                                    .arg(moved_left)
                                    .arg(strip_end)
                                    .arg(width)));
        else
            QVERIFY(moved_left >= -1);
        QCOMPARE(names->y(), bookings->y());
        CORVANE_VERIFY_BOXES(env);
    }

    // A window smaller than its screen, as without a window manager: the period grids end at the
    // window's edge with their own scroll bars in sight, so every hour can be reached; a window too
    // small for the layout scrolls as a whole.
    void a_window_smaller_than_the_screen_scrolls_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("scrolls_across");
        QTest::addColumn<bool>("scrolls_down");
        // Windows of 1024 and 1280 wide fit the layout, so the scroll area shows no bars. At 350 x
        // 300 only the width is too small; at 350 x 200 both are.
        QTest::newRow("1024 x 700 on a 1920 x 1080 screen") << QSize(1024, 700) << false << false;
        QTest::newRow("1280 x 800 on a 1920 x 1080 screen") << QSize(1280, 800) << false << false;
        QTest::newRow("350 x 300 on a 1920 x 1080 screen") << QSize(350, 300) << true << false;
        QTest::newRow("350 x 200 on a 1920 x 1080 screen") << QSize(350, 200) << true << true;
    }
    void a_window_smaller_than_the_screen_scrolls() {
        QFETCH(QSize, window);
        QFETCH(bool, scrolls_across);
        QFETCH(bool, scrolls_down);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        open_roster_frm([&](roster_frm& editor) {
            QScreen* screen = test::screen_of(QSize(1920, 1080));
            editor.setScreen(screen);
            editor.setGeometry(QRect(screen->geometry().topLeft(), window));
            editor.menuBar()->hide();
            editor.show();
        });
        roster_frm& editor = form<roster_frm>();
        auto* area = control<QScrollArea>(editor, "roster_frm_scroller");
        QVERIFY(area);
        QWidget* client = area->widget();
        grid_control* bookings = grid(editor, "Grid");
        // Whatever the window size, the four period grids end on the right edge of the client
        // widget the scroll area holds, not on the screen's edge.
        for (const char* name : {"Grid", "hour_grid", "parameter_grid", "tally_grid"})
            QCOMPARE(grid(editor, name)->x() + grid(editor, name)->width(), client->width());
        // Grid's own bar (when the day is wider than it) reaches the day's last quarter hour.
        bookings->horizontalScrollBar()->setValue(bookings->horizontalScrollBar()->maximum());
        const QRect last_quarter = bookings->cell_rect(0, current_week().periods.per_day - 1);
        QVERIFY(last_quarter.isValid());
        QVERIFY(last_quarter.right() <= bookings->viewport()->width());
        // The scroll area shows and hides its bars on a queued event after its range changed.
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), scrolls_across);
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), scrolls_down);
        // The day buttons stay below the grid, inside the client area the window scrolls over.
        auto* box = control<QWidget>(editor, "button_box");
        QCOMPARE(bookings->y() + bookings->height(), box->y());
        QVERIFY(box->y() + box->height() <= client->height());
        QVERIFY(box->x() >= 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Tab passes over the grids that take no input: the control data grid, whether it is off (the
    // hour grid lies over it) or shows (it is display-only and would show no mark of the focus), and
    // the requirement mirror. A click on the shown control grid gives the focus on to Grid, which
    // marks its current cell.
    void tab_passes_over_grids_that_take_no_input_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("control_grid");
        // Way 0 leaves the control grid preference at 0. Way 1 stores -1, so the editor opens with
        // the grid on. Way 2 opens with it off and switches it on through the menu. The menu check
        // confirms the state in each case.
        const QStringList ways{"control data grid off", "control data grid on from the start",
                               "control data grid switched on"};
        for (const QSize& screen : {QSize(1024, 768), QSize(1280, 800)})
            for (int way = 0; way < ways.size(); ++way)
                QTest::addRow("%s at %d x %d", qPrintable(ways.at(way)), screen.width(), screen.height())
                    << screen << way;
    }
    void tab_passes_over_grids_that_take_no_input() {
        QFETCH(QSize, screen);
        QFETCH(int, control_grid);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("control_grid"), control_grid == 1 ? -1 : 0);
        roster_frm& editor = open_editor(screen);
        if (control_grid == 2)
            editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        QCOMPARE(editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->isChecked(),
                 control_grid != 0);
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        grid_control* bookings = grid(editor, "Grid");
        bookings->setFocus();
        QSet<QString> reached;
        // At most 200 Tab presses, stopping early if no widget has the focus. Every control the
        // focus reaches is recorded by name, and afterwards the test checks which names are
        // present and which are absent.
        for (int press = 0; press < 200 && QApplication::focusWidget(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget())
                reached << QApplication::focusWidget()->objectName();
        }
        QVERIFY(reached.contains(QStringLiteral("Grid")));
        QVERIFY(reached.contains(QStringLiteral("ClassJobDescriptionCombo")));
        QVERIFY(!reached.contains(QStringLiteral("control_grid")));
        QVERIFY(!reached.contains(QStringLiteral("Grid2")));
        if (control_grid != 0) {
            grid_control* control_data = grid(editor, "control_grid");
            // The focus is put elsewhere first, so that landing on Grid after the click can only
            // come from the control grid passing it on.
            control<frt_combo>(editor, "ClassJobDescriptionCombo")->setFocus();
            QTest::mouseClick(control_data->viewport(), Qt::LeftButton, Qt::NoModifier,
                              control_data->cell_rect(0, 4).center());
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Grid"));
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Where the window shows the whole day, the period grids end with its last hour: no columns
    // after it and no scroll bar across. Where it does not, the grids scroll by whole hours.
    void no_columns_after_the_days_last_hour_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("whole_day");
        // At 1024 x 768 the 24 hour columns do not hold the whole day, so Grid scrolls. The
        // 1280-wide window on a larger screen and the 1920-wide screen both hold the day.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(1024, 768) << false;
        QTest::newRow("1280 x 800 on a 1920 x 1080 screen") << QSize(1280, 800) << QSize(1920, 1080) << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1920, 1080) << true;
    }
    void no_columns_after_the_days_last_hour() {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        QFETCH(bool, whole_day);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window_of(window, screen);
        const int periods = current_week().periods.per_day;
        grid_control* bookings = grid(editor, "Grid");
        const QRect last_period = bookings->cell_rect(0, periods - 1);
        QCOMPARE(bookings->horizontalScrollBar()->maximum() == 0, whole_day);
        if (!whole_day) {
            // The counts that let the grids scroll by whole hours to the day's end stay.
            QCOMPARE(bookings->cols(), 4 * editor.hour_column_count + 5);
            QVERIFY(bookings->cell_rect(0, bookings->cols() - 1).right() > last_period.right());
            CORVANE_VERIFY_BOXES(env);
            return;
        }
        // The day's last quarter hour ends each grid's columns, in sight.
        QVERIFY(last_period.right() < bookings->viewport()->width());
        // Each period grid with the number of its columns that belong to the day. The requirement
        // and control grids count in the workforce_requirements_by periods, which can differ from
        // the booking periods.
        const struct {
            const char* name;
            int day_columns;
        } period_grids[] = {
            {"Grid", periods},
            {"tally_grid", periods},
            {"hour_grid", 24},
            {"parameter_grid", get_user_preference(QStringLiteral("workforce_requirements_by"))},
            {"control_grid", get_user_preference(QStringLiteral("workforce_requirements_by"))},
        };
        for (const auto& period_grid : period_grids) {
            grid_control* g = grid(editor, period_grid.name);
            QVERIFY2(g->cols() > period_grid.day_columns, period_grid.name);
            // The columns past the day still exist (cols() exceeds the day's count), but the last
            // column ends where the day's last does, so they add no width.
            QVERIFY2(g->cell_rect(0, g->cols() - 1).right() ==
                         g->cell_rect(0, period_grid.day_columns - 1).right(),
                     qPrintable(QStringLiteral("%1 runs on past column %2")
                                    .arg(QLatin1String(period_grid.name))
                                    .arg(period_grid.day_columns - 1)));
            // The day's last column ends at the same x in every period grid as in Grid, so the
            // grids end together.
            QCOMPARE(g->x() + g->cell_rect(0, period_grid.day_columns - 1).right(),
                     bookings->x() + last_period.right());
        }
        // The divider line on the day's end shows; none stands beyond it.
        auto* day_end = control<QFrame>(editor, QStringLiteral("Picture1(23)"));
        QVERIFY(day_end->isVisible());
        // The divider for the day's end stands one pixel right of the last period's right edge,
        // give or take a pixel; dividers 24 and on stay hidden.
        QVERIFY(qAbs(day_end->x() - (bookings->x() + last_period.right() + 1)) <= 1);
        for (int i = 24; i <= editor.hour_column_count; ++i)
            QVERIFY(!control<QFrame>(editor, QStringLiteral("Picture1(%1)").arg(i))->isVisible());
        // A window made too narrow for the day gets the columns back, to scroll by whole hours.
        editor.resize(800, editor.height());
        QVERIFY(bookings->horizontalScrollBar()->maximum() > 0);
        QVERIFY(bookings->cell_rect(0, bookings->cols() - 1).right() >
                bookings->cell_rect(0, periods - 1).right());
        QVERIFY(control<QFrame>(editor, QStringLiteral("Picture1(24)"))->isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    // Where the day is wider than Grid, a click on an arrow of its scroll bar moves it by whole hours
    // that way, and it stays there once the editor has lined the grids up (which puts Grid back on
    // the start of the hour it shows first); the hour labels follow.
    void scroll_arrows_move_grid_by_whole_hours_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("start_hour");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("hour");
        for (const int periods : {96, 48}) {
            const char* name = periods == 96 ? "quarter hours" : "half hours";
            // From hour 2 one right arrow reaches hour 3. Two rights from hour 0 reach hour 2, one
            // left from 2 reaches 1, and a left at hour 0 stays at 0. Each case runs for quarter
            // and half hours.
            QTest::addRow("%s, right arrow", name) << periods << 2 << "right" << 1 << 3;
            QTest::addRow("%s, right arrow twice from the day's start", name)
                << periods << 0 << "right" << 2 << 2;
            QTest::addRow("%s, left arrow", name) << periods << 2 << "left" << 1 << 1;
            QTest::addRow("%s, left arrow at the day's start", name) << periods << 0 << "left" << 1 << 0;
        }
    }
    void scroll_arrows_move_grid_by_whole_hours() {
        QFETCH(int, periods);
        QFETCH(int, start_hour);
        QFETCH(QString, arrow);
        QFETCH(int, clicks);
        QFETCH(int, hour);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("roster_period_count"), periods);
        roster_frm& editor = open_editor(QSize(1024, 768));
        // Periods per hour: 96 give 4 and 48 give 2, so hour 3 is left column 12 at quarter hours
        // and 6 at half hours.
        const int per_hour = periods / 24;
        QCOMPARE(current_week().periods.per_hour, per_hour);
        grid_control* bookings = grid(editor, "Grid");
        QScrollBar* bar = bookings->horizontalScrollBar();
        QVERIFY(bar->isVisible());
        bookings->set_left_col(start_hour * per_hour);
        // refresh_roster_grid lines the grids up after the direct set_left_col, so the start is
        // checked after the same step each click gets.
        editor.refresh_roster_grid();
        QCOMPARE(bookings->left_col(), start_hour * per_hour);
        // The arrow where the style draws it, clicked as the planner clicks it.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QStyle::SubControl part =
            arrow == "right" ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
        const QPoint on_arrow =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
        QCOMPARE(bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, on_arrow, bar), part);
        for (int click = 0; click < clicks; ++click) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, on_arrow);
            // Lines the grids up after every click, as the editor does, which snaps Grid back to
            // the start of an hour. The final left columns then show whole-hour steps.
            editor.refresh_roster_grid();
        }
        QCOMPARE(bookings->left_col(), hour * per_hour);
        // The hour grid counts in hours, while the tally grid shares Grid's period columns.
        QCOMPARE(grid(editor, "hour_grid")->left_col(), hour);
        QCOMPARE(grid(editor, "tally_grid")->left_col(), hour * per_hour);
        CORVANE_VERIFY_BOXES(env);
    }

    // The captions of the bottom row stay whole: the strip's "Employee allocated to:", and the
    // range the mouse drags over in the panel beside it.
    void bottom_row_captions_stay_whole_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("caption");
        const QString strip = QStringLiteral("Employee allocated to:");
        // The widest range caption: two hours of four digits, a fraction and the staff count.
        const QString range = QStringLiteral("From: 20.30 To: 21.45 (1.25 hours, 1 Staff requested)");
        QTest::newRow("strip at 1024 x 768") << QSize(1024, 768) << QSize(1024, 768) << "Label7" << strip;
        QTest::newRow("strip at 1280 x 800") << QSize(1280, 800) << QSize(1920, 1080) << "Label7" << strip;
        QTest::newRow("range at 1024 x 768")
            << QSize(1024, 768) << QSize(1024, 768) << "BottomRightPanel" << range;
        QTest::newRow("range at 1280 x 800")
            << QSize(1280, 800) << QSize(1920, 1080) << "BottomRightPanel" << range;
    }
    void bottom_row_captions_stay_whole() {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        QFETCH(QString, panel);
        QFETCH(QString, caption);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("24 Hour"), 1);
        roster_frm& editor = open_editor_window_of(window, screen);
        // What a drag over 20:30 to 21:45 of one row shows.
        editor.display_selected_range(0, 0, 83, 87);
        auto* label = control<QLabel>(editor, panel);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->mapTo(editor.centralWidget(), QPoint(label->width(), 0)).x() <=
                editor.centralWidget()->width());
        // The text, the frame and the indent a framed label keeps before its text.
        const int indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
        const int needed = label->fontMetrics().horizontalAdvance(caption) + 2 * label->frameWidth() + indent;
        QVERIFY2(needed <= label->width(),
                 qPrintable(QStringLiteral("%1 pixels for %2").arg(label->width()).arg(needed)));
        // A readable size still.
        QVERIFY(label->font().pointSizeF() >= 6.5);
        // The day panels follow the strip's caption.
        if (panel == QLatin1String("Label7"))
            QVERIFY(control<QLabel>(editor, "SSPanel2(0)")->x() > label->geometry().right());
        CORVANE_VERIFY_BOXES(env);
    }

    // A drag leaves its range in the bottom-right panel; a name hovered then brings the strip of
    // days in front of it, and the strip alone shows there, on its own background.
    void the_days_strip_covers_the_range_caption() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The drag leaves the range caption in the panel, and hovering employee 1 brings up the
        // strip. The grab covers both widgets together.
        editor.display_selected_range(0, 0, 83, 87);
        auto* panel = control<QLabel>(editor, "BottomRightPanel");
        QVERIFY(!panel->text().isEmpty());
        editor.show_employee_summary(1);
        auto* strip = control<QWidget>(editor, "Picture2");
        QVERIFY(strip->isVisible());
        QWidget* client = editor.centralWidget();
        const QRect place = panel->geometry().united(strip->geometry());
        const QImage with_caption = client->grab(place).toImage();
        // The same corner with nothing left in the panel.
        panel->clear();
        const QImage without_caption = client->grab(place).toImage();
        // The strip alone must decide what shows: if any pixel of the caption were visible or
        // changed the background, the two images would differ.
        QVERIFY2(with_caption == without_caption, "the panel's caption shows through or beside the strip");
        CORVANE_VERIFY_BOXES(env);
    }

    // The strip's last box shows the week's total whole at the window's text size, from nothing to
    // the widest total a week gives, and stays in sight beside the day buttons.
    void the_week_total_shows_whole_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("whole_hours");
        QTest::addColumn<int>("break_quarters");
        QTest::addColumn<QString>("caption");
        for (const auto& [window, screen] : {std::pair{QSize(1024, 768), QSize(1024, 768)},
                                             std::pair{QSize(1280, 800), QSize(1920, 1080)}}) {
            const QString at = QStringLiteral(" at %1 x %2").arg(window.width()).arg(window.height());
            // Nothing booked gives 0 hrs. 37 hours from midnight book 24 and then 13, and with 3
            // break quarters counted the total is 37 + 0.75 = 37.75. 167 hours fill six days and
            // 23 hours of the seventh, giving 167.75, a quarter short of the week's 168.
            QTest::newRow(qPrintable("nothing booked" + at)) << window << screen << 0 << 0 << "0 hrs";
            QTest::newRow(qPrintable("a full-time week" + at)) << window << screen << 37 << 3 << "37.75 hrs";
            QTest::newRow(qPrintable("the week but its last quarter" + at))
                << window << screen << 167 << 3 << "167.75 hrs";
        }
    }
    void the_week_total_shows_whole() {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        QFETCH(int, whole_hours);
        QFETCH(int, break_quarters);
        QFETCH(QString, caption);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        // Breaks are counted in the total, so the break quarters on the last booking add to the
        // shown hours.
        update_user_preference(QStringLiteral("include_breaks_in_total_hours"), -1);
        book_week_from_midnight(1, whole_hours, break_quarters);
        roster_frm& editor = open_editor_window_of(window, screen);
        editor.show_employee_summary(1);
        auto* total = control<QLabel>(editor, "SSPanel2(7)");
        QCOMPARE(total->text(), caption);
        // The total keeps the window's font size and is not shrunk to fit.
        QCOMPARE(total->font().pointSizeF(), editor.font().pointSizeF());
        // The text, the frame and the indent a framed label keeps before its text.
        const QFontMetrics metrics = total->fontMetrics();
        const int needed = metrics.horizontalAdvance(caption) + 2 * total->frameWidth() +
                           metrics.horizontalAdvance(u'x') / 2;
        QVERIFY2(needed <= total->width(),
                 qPrintable(QStringLiteral("%1 pixels for %2").arg(total->width()).arg(needed)));
        // The day boxes keep their size.
        QCOMPARE(control<QLabel>(editor, "SSPanel2(6)")->size(), QSize(20, 21));
        // Whole inside the strip, which would cut it, and inside the part of the window in sight.
        auto* strip = control<QWidget>(editor, "Picture2");
        QVERIFY(strip->isVisible());
        QVERIFY2(strip->rect().contains(total->geometry()),
                 qPrintable(QStringLiteral("box ends at %1 in a strip %2 wide")
                                .arg(total->geometry().right())
                                .arg(strip->width())));
        auto* area = control<QScrollArea>(editor, "roster_frm_scroller");
        // The total's box mapped into the scroll area's viewport must lie inside the visible
        // rectangle, not just inside its own strip.
        const QRect in_area(total->mapTo(area->viewport(), QPoint(0, 0)), total->size());
        QVERIFY2(area->viewport()->rect().contains(in_area),
                 qPrintable(QStringLiteral("box ends at %1 in a view %2 wide")
                                .arg(in_area.right())
                                .arg(area->viewport()->width())));
        // Beside the day buttons, not over them.
        QVERIFY(strip->x() > control<QWidget>(editor, "button_box")->geometry().right());
        if (const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS"); !folder.isEmpty())
            editor.grab().save(QStringLiteral("%1/roster_frm_week_total_%2_%3.png")
                                   .arg(folder)
                                   .arg(window.width())
                                   .arg(whole_hours));
        CORVANE_VERIFY_BOXES(env);
    }

    // The hour divider lines run down to the bottom of Grid's cells, above its scroll bar where it
    // has one, whether the control data grid shows from the start, is switched on, or is off.
    void divider_lines_end_with_the_cells_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("scroll_bar");
        QTest::addColumn<int>("control_grid");
        const QStringList ways{"control data grid off", "control data grid on from the start",
                               "control data grid switched on"};
        // Each way is tried on a window whose Grid scrolls (1024 x 768) and on one whose Grid does
        // not (1280 x 800 on a wider screen).
        for (int way = 0; way < ways.size(); ++way) {
            QTest::newRow(qPrintable(ways.at(way) + " at 1024 x 768"))
                << QSize(1024, 768) << QSize(1024, 768) << true << way;
            QTest::newRow(qPrintable(ways.at(way) + " at 1280 x 800"))
                << QSize(1280, 800) << QSize(1920, 1080) << false << way;
        }
    }
    void divider_lines_end_with_the_cells() {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        QFETCH(bool, scroll_bar);
        QFETCH(int, control_grid);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("control_grid"), control_grid == 1 ? -1 : 0);
        roster_frm& editor = open_editor_window_of(window, screen);
        if (control_grid == 2)
            editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        QWidget* client = editor.centralWidget();
        grid_control* bookings = grid(editor, "Grid");
        grid_control* control_data = grid(editor, "control_grid");
        QCOMPARE(bookings->horizontalScrollBar()->isVisible(), scroll_bar);
        // The control data grid shows above the hour grid when it is on.
        QCOMPARE(grid(editor, "hour_grid")->y() > control_data->y(), control_grid != 0);
        // The bottom of Grid's cells in client coordinates: above the horizontal scroll bar when
        // it shows, and the grid's bottom edge otherwise.
        const int bottom = bookings->mapTo(client, QPoint(0, cells_bottom(*bookings))).y();
        for (int i = 0; i <= 23; ++i) {
            auto* line = control<QFrame>(editor, QStringLiteral("Picture1(%1)").arg(i));
            QVERIFY(line->isVisible());
            // Each of the 24 lines starts at the control grid's top, which the hidden control grid
            // still marks, and must end exactly at that bottom.
            QCOMPARE(line->mapTo(client, QPoint(0, 0)).y(), control_data->mapTo(client, QPoint(0, 0)).y());
            QVERIFY2(line->mapTo(client, QPoint(0, line->height())).y() == bottom,
                     qPrintable(QStringLiteral("line %1 ends at %2, the cells at %3")
                                    .arg(i)
                                    .arg(line->mapTo(client, QPoint(0, line->height())).y())
                                    .arg(bottom)));
        }
        if (const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS"); !folder.isEmpty())
            editor.grab().save(QStringLiteral("%1/roster_frm_lines_%2_%3.png")
                                   .arg(folder)
                                   .arg(window.width())
                                   .arg(control_grid));
        CORVANE_VERIFY_BOXES(env);
    }

    // Switching the control data grid on or off in the open editor lays it out as opening the
    // editor in that state does: Grid gives up or takes back the control grid's room, so that its
    // cells, its scroll bar and the hour lines end above the day buttons.
    void switching_the_control_grid_lays_out_as_start_up_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("control_grid_on");
        for (const QSize& screen : {QSize(1024, 768), QSize(1280, 800)})
            for (const bool on : {true, false})
                QTest::addRow("switched %s at %d x %d", on ? "on" : "off", screen.width(), screen.height())
                    << screen << on;
    }
    void switching_the_control_grid_lays_out_as_start_up() {
        QFETCH(QSize, screen);
        QFETCH(bool, control_grid_on);
        test_environment env;
        test::add_editor_organisation();
        // Stores the location and the control grid preference (-1 on, 0 off) just before each
        // opening, since the editor reads them as it opens.
        const auto open_with_the_control_grid = [&](bool on) -> roster_frm& {
            update_user_preference(QStringLiteral("Last_Location"), 1);
            update_user_preference(QStringLiteral("control_grid"), on ? -1 : 0);
            return open_editor(screen);
        };

        QMap<QString, QRect> start_up;
        {
            roster_frm& editor = open_with_the_control_grid(control_grid_on);
            QCOMPARE(editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->isChecked(),
                     control_grid_on);
            start_up = stack_layout(editor);
            // The start-up layout is the one to match: Grid ends on the day buttons.
            QCOMPARE(start_up.value(QStringLiteral("Grid")).bottom(),
                     start_up.value(QStringLiteral("button_box")).top() - 1);
            test::unload_editor_and_main_windows();
            flush_unloads();
            test::start_editor_session();
        }

        roster_frm& editor = open_with_the_control_grid(!control_grid_on);
        // Opens in the opposite state and switches with the menu, which stores the new state in
        // the preference and must give the same layout as the recorded one.
        editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        QCOMPARE(get_user_preference(QStringLiteral("control_grid")), control_grid_on ? -1 : 0);
        const QMap<QString, QRect> switched = stack_layout(editor);
        // Equal key sets mean both editors have the same number of divider lines, so the
        // place-by-place comparison is complete.
        QCOMPARE(switched.keys(), start_up.keys());
        const auto text_of = [](const QRect& place) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
        };
        // Collects every place that differs, with both rectangles, so a failure reports all moved
        // widgets together.
        QStringList moved;
        for (auto it = start_up.cbegin(); it != start_up.cend(); ++it)
            if (switched.value(it.key()) != it.value())
                moved << QStringLiteral("%1 at %2, at start-up %3")
                             .arg(it.key(), text_of(switched.value(it.key())), text_of(it.value()));
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
        if (const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS"); !folder.isEmpty())
            editor.grab().save(QStringLiteral("%1/roster_frm_control_grid_switched_%2_%3.png")
                                   .arg(folder)
                                   .arg(control_grid_on ? QStringLiteral("on") : QStringLiteral("off"))
                                   .arg(screen.width()));
        CORVANE_VERIFY_BOXES(env);
    }

    // Tab never stops on the scroll area around the controls, which would show no mark of the
    // focus; in a window too small for them the control Tab moves to comes into sight.
    void tab_brings_each_control_into_sight_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(1024, 768);
        // At 350 x 200 most controls lie outside the scroll area's viewport, so each Tab must
        // scroll the area to bring the control into sight.
        QTest::newRow("350 x 200 on a 1920 x 1080 screen") << QSize(350, 200) << QSize(1920, 1080);
    }
    void tab_brings_each_control_into_sight() {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window_of(window, screen);
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto* area = control<QScrollArea>(editor, "roster_frm_scroller");
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);
        QSet<QString> reached;
        // Up to 60 presses. After each one the focused widget must not be the scroll area and must
        // overlap the viewport in the area's own coordinates.
        for (int press = 0; press < 60 && QApplication::focusWidget(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(focused != area, "the scroll area took the focus");
            reached << focused->objectName();
            const QRect place(focused->mapTo(area->viewport(), QPoint(0, 0)), focused->size());
            QVERIFY2(area->viewport()->rect().intersects(place),
                     qPrintable(focused->objectName() + QStringLiteral(" is out of sight")));
        }
        // The booking grid, the job description combo and the last day button must all have been
        // reached within those presses.
        for (const char* name : {"Grid", "ClassJobDescriptionCombo", "button(6)"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);
        CORVANE_VERIFY_BOXES(env);
    }

    // With the focus, Grid outlines its current cell; without it, the cell looks like the others.
    void grid_marks_its_current_cell_while_it_has_the_focus() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        grid_control* bookings = grid(editor, "Grid");
        auto* jobs = control<frt_combo>(editor, "ClassJobDescriptionCombo");
        jobs->setFocus();
        QVERIFY(!bookings->hasFocus());
        // The current cell is set while the job combo has the focus, so the first image shows that
        // cell unmarked.
        bookings->set_row(1);
        bookings->set_col(40);
        const QImage without = bookings->grab().toImage();
        bookings->setFocus();
        QVERIFY(bookings->hasFocus());
        const QImage with = bookings->grab().toImage();
        QCOMPARE(with.size(), without.size());
        QRect changed;
        // Every pixel that differs between the two images is united into one rectangle covering
        // all the changes.
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        QVERIFY2(!changed.isEmpty(), "Grid looks the same with and without the focus");
        // The mark lies on the current cell, nowhere else.
        const QRect cell = bookings->cell_rect(1, 40).translated(bookings->viewport()->pos());
        QVERIFY2(cell.contains(changed),
                 qPrintable(QStringLiteral("changed %1,%2 %3x%4 around the cell %5,%6 %7x%8")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())
                                .arg(cell.x())
                                .arg(cell.y())
                                .arg(cell.width())
                                .arg(cell.height())));
        // Leaving takes the mark away again.
        jobs->setFocus();
        // Giving the focus back to the combo must restore the unmarked image pixel for pixel.
        QCOMPARE(bookings->grab().toImage(), without);
        CORVANE_VERIFY_BOXES(env);
    }

    void resize_follows_the_window_and_keeps_the_shown_day_disabled() {
        test_environment env;
        test::add_editor_organisation();
        roster_frm& editor = open_editor();
        grid_control* bookings = grid(editor, "Grid");
        const int hours_before = editor.hour_column_count;
        // Only the height changes, so the hour column count, which comes from the width, must
        // stay. The button box keeps its offset from the client's bottom, and Grid shrinks to end
        // on it.
        editor.resize(editor.width(), editor.height() - 150);
        auto* box = control<QWidget>(editor, "button_box");
        QCOMPARE(box->y(), editor.centralWidget()->height() - 63);
        QCOMPARE(bookings->y() + bookings->height(), box->y());
        QCOMPARE(editor.hour_column_count, hours_before);
        QVERIFY(!control<QPushButton>(editor, "button(0)")->isEnabled());
        QVERIFY(control<QPushButton>(editor, "button(1)")->isEnabled());
        CORVANE_VERIFY_BOXES(env);
    }

    void expanded_requirement_grid_at_start_up() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("split_parameter_grid"), 2);
        roster_frm& editor = open_editor();
        // The requirement rows of day 1, counted from the array's upper bound. The expanded grid
        // shows one row per requirement row.
        const int rows = current_week().data.days[1].workforce_requirements.upper_bound() + 1;
        QVERIFY(rows > 1);
        grid_control* requirements = grid(editor, "parameter_grid");
        QCOMPARE(requirements->rows(), rows);
        // Each row takes 255 + 30 twips: 3 rows give 855 twips.
        QVERIFY(within_a_pixel(height_twips(*requirements), (255 + 30) * rows));
        // The tally grid starts G' a row above the requirement grid's bottom edge.
        QVERIFY(within_a_pixel(top_twips(*grid(editor, "tally_grid")),
                               top_twips(*requirements) + height_twips(*requirements) - rows));
        QCOMPARE(requirements->picture_at(0, 0), QStringLiteral("GreyBar"));
        grid_control* mirror = grid(editor, "Grid2");
        QCOMPARE(mirror->height(), requirements->height());
        QCOMPARE(mirror->text_at(1, 2), QStringLiteral("Cook"));
        QCOMPARE(mirror->text_at(2, 2), QStringLiteral("Waiter"));
        QCOMPARE(mirror->text_at(2, 1), QStringLiteral("1"));
        // The week's requirement rows follow the mirror: the model reads them there.
        QCOMPARE(current_week().requirement_rows().size(), std::size_t(3));
        QCOMPARE(get_requirement_row_text(2), QStringLiteral("Waiter"));
        QCOMPARE(get_requirement_row_job_description_id(1), 2);
        QCOMPARE(current_week().periods.split_parameter_grid, -1);
        QVERIFY(editor.menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description"))->isChecked());
        QCOMPARE(editor.menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid"))->text(),
                 QStringLiteral("&Collapse 'Workforce Requirements Grid'"));

        // collapse_parameter_grid takes split by reference and sets it to 0. The grid drops to one
        // row as tall as the hour grid, and the menu check and stored preference follow.
        int split = current_week().periods.split_parameter_grid;
        editor.collapse_parameter_grid(2, split);
        QCOMPARE(split, 0);
        QCOMPARE(requirements->rows(), 1);
        QCOMPARE(requirements->height(), grid(editor, "hour_grid")->height());
        QVERIFY(requirements->picture_at(0, 0).isEmpty());
        QVERIFY(!editor.menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description"))->isChecked());
        QVERIFY(get_user_preference(QStringLiteral("split_parameter_grid")) != 2);
        // One job description chosen: the tally grid shows two rows.
        grid_control* tally = grid(editor, "tally_grid");
        // With one job description chosen the tally grid shows two rows plus 2 twips; after
        // collapse_parameter_grid(0, ...) it shows one row plus 1.
        QVERIFY(within_a_pixel(height_twips(*tally), tally->row_height(0) + tally->row_height(1) + 2));
        editor.collapse_parameter_grid(0, split);
        QVERIFY(within_a_pixel(height_twips(*tally), tally->row_height(0) + 1));
        QCOMPARE(grid(editor, "Grid")->y(), tally->y() + tally->height());
        CORVANE_VERIFY_BOXES(env);
    }

    void view_corvane_opens_the_editor_in_the_container() {
        test_environment env;
        main_container_frm& container = show_container_with_the_main_window(env);
        main_corvane_frm& main = form<main_corvane_frm>();
        // View in the main window's menu opens the editor as the container's current child, sized
        // to fill the container's client area.
        main.menu_item(QStringLiteral("view_corvane"))->trigger();

        QVERIFY(is_loaded<roster_frm>());
        roster_frm& editor = form<roster_frm>();
        QCOMPARE(container.current_child(), static_cast<QMainWindow*>(&editor));
        QCOMPARE(editor.size(), editor.parentWidget()->size());
        QStringList bar;
        // The container's bar shows the editor's menus, listed by object name and in order, while
        // the editor's own bar stays hidden.
        for (QAction* menu : container.menuBar()->actions())
            if (menu->isVisible())
                bar << menu->objectName();
        QCOMPARE(bar, (QStringList{"mnu_Roster", "mnu_Edit", "mnu_View", "mnu_AutoAssist", "mnu_Employee",
                                   "mnu_DefinedShifts", "mnu_Report", "mnuHelp"}));
        QVERIFY(!main.easy_guide_picture_box->isVisible());
        QCOMPARE(control<QLabel>(editor, "Label8")->text(),
                 QStringLiteral("Currently viewing bookings for 'Quay Kitchen'. Workforce Requirements by "
                                "'Job Description'"));
        QCOMPARE(grid(editor, "hour_grid")->text_at(0, 1), QStringLiteral("100"));
        // The period grids line up with the employee list at the container's client width.
        QCOMPARE(grid(editor, "Grid")->x(), grid(editor, "Employee_List")->width());
        QCOMPARE(grid(editor, "Grid")->y() + grid(editor, "Grid")->height(),
                 control<QWidget>(editor, "button_box")->y());

        // Exit Roster is reached through the container's bar. After the deletion is flushed, the
        // main window is the current child again, its session menu leads the bar, and
        // Last_Location holds the editor's location 1.
        find_menu_action_in(container, "exit_roster")->trigger();
        flush_unloads();
        QVERIFY(!is_loaded<roster_frm>());
        QCOMPARE(container.current_child(), static_cast<QMainWindow*>(&main));
        QCOMPARE(container.menuBar()->actions().first()->objectName(), QStringLiteral("mnu_Session"));
        QCOMPARE(get_user_preference(QStringLiteral("Last_Location")), 1);
        QCOMPARE(main.easy_guide_picture_box->isVisible(), main.MnuOption_pictorial_workflow->isChecked());
        CORVANE_VERIFY_BOXES(env);
    }

    // Exit Roster deletes the editor while the container moves the focus on to the main window:
    // wherever the focus was, no handler of the editor may run in its teardown.
    void exit_roster_with_the_focus_on_any_control() {
        test_environment env;
        main_container_frm& container = show_container_with_the_main_window(env);
        container.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&container));
        main_corvane_frm& main = form<main_corvane_frm>();
        // Opens the editor again, puts the focus on one named control and exits at once. The
        // editor must be gone and the main window back, whichever control held the focus.
        const auto view_and_exit = [&](const QString& focused) {
            main.menu_item(QStringLiteral("view_corvane"))->trigger();
            roster_frm& editor = form<roster_frm>();
            QWidget* control = editor.findChild<QWidget*>(focused);
            QVERIFY2(control && editor.isAncestorOf(control), qPrintable(focused));
            control->setFocus();
            // The grids beside the requirement grid pass their focus on to the booking grid.
            const QWidget* holder = QApplication::focusWidget();
            QVERIFY2(holder == control || holder == editor.findChild<QWidget*>(QStringLiteral("Grid")),
                     qPrintable(focused));
            find_menu_action_in(container, "exit_roster")->trigger();
            flush_unloads();
            QVERIFY2(!is_loaded<roster_frm>(), qPrintable(focused));
            QCOMPARE(container.current_child(), static_cast<QMainWindow*>(&main));
        };

        // Where start-up leaves the focus: on the job-description list.
        main.menu_item(QStringLiteral("view_corvane"))->trigger();
        QStringList focusable;
        // Records every named, visible, enabled control that takes focus, skipping Qt's own "qt_"
        // children. Each one is then used in its own open-and-exit round.
        for (QWidget* control : form<roster_frm>().findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus && control->isVisible() && control->isEnabled() &&
                !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                focusable << control->objectName();
        QVERIFY(QApplication::focusWidget());
        // Start-up leaves the focus on the job description combo; this first round exits from
        // there.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ClassJobDescriptionCombo"));
        find_menu_action_in(container, "exit_roster")->trigger();
        flush_unloads();
        QVERIFY(!is_loaded<roster_frm>());

        // More than five names must have been found, so the loop covers a real spread of controls.
        QVERIFY(focusable.size() > 5);
        for (const QString& name : std::as_const(focusable))
            view_and_exit(name);
        CORVANE_VERIFY_BOXES(env);
    }

    void set_roster_start_time_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("first_label");
        QTest::addColumn<int>("start_period");
        // Entry 7 of the dialog's list gives the label "700" and period 29, which is (29 - 1) x 15
        // minutes = 07:00. Cancelling keeps period 1 and the label "0".
        QTest::newRow("seven o'clock") << true << "700" << 29;
        QTest::newRow("cancelled") << false << "0" << 1;
    }
    void set_roster_start_time() {
        QFETCH(bool, ok);
        QFETCH(QString, first_label);
        QFETCH(int, start_period);
        test_environment env;
        test::add_editor_organisation();
        roster_frm& editor = open_editor();
        // The menu command below only returns once the dialog is done. The zero-delay timer runs
        // inside that wait, finds the shown dialog, picks entry 7 and presses OK (Command1) or
        // Cancel (Command2).
        QTimer::singleShot(0, [ok] {
            QTRY_VERIFY(test::shown_dialog<roster_start_frm>() != nullptr);
            roster_start_frm& dialog = *test::shown_dialog<roster_start_frm>();
            dialog.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(7);
            QTest::mouseClick(
                dialog.findChild<QPushButton*>(ok ? QStringLiteral("Command1") : QStringLiteral("Command2")),
                Qt::LeftButton);
        });
        // Only an accepted change raises the start time warning; a cancelled dialog shows no box.
        if (ok)
            env.boxes().expect(QStringLiteral("Warning! Changing the 'Start Time'"), mb_ok);
        editor.menu_item(QStringLiteral("Set_Roster_Start_Time"))->trigger();
        QCOMPARE(grid(editor, "hour_grid")->text_at(0, 0), first_label);
        QCOMPARE(current_week().data.roster_start_period, start_period);
        // The accepted period goes into both the week data and the stored preference.
        QCOMPARE(get_user_preference(QStringLiteral("roster_start_time_as_actual_period")), start_period);
        // The editor's own copy stays until it is opened again.
        QCOMPARE(editor.roster_start_actual_period, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void toolbar_and_control_grid_move_the_stack() {
        test_environment env;
        test::add_editor_organisation();
        roster_frm& editor = open_editor();
        auto* header = control<QWidget>(editor, "header_panel");
        auto* toolbar = control<QToolBar>(editor, "toolbar_corvane_standard");
        grid_control* bookings = grid(editor, "Grid");
        grid_control* hours = grid(editor, "hour_grid");
        QVERIFY(toolbar->isVisible());
        // The header panel sits directly below the toolbar.
        QCOMPARE(header->y(), toolbar->y() + toolbar->height());
        const int grid_top = bookings->y();

        // Hiding the toolbar moves the header to the top and the whole stack up by the toolbar's
        // height, and stores 0. Showing it again restores the places and stores -1.
        editor.menu_item(QStringLiteral("mnuOption_ToolbarCorvaneStandard"))->trigger();
        QVERIFY(!toolbar->isVisible());
        QCOMPARE(header->y(), 0);
        QCOMPARE(bookings->y(), grid_top - toolbar->height());
        QCOMPARE(get_user_preference(QStringLiteral("toolbar_corvane_standard")), 0);
        editor.menu_item(QStringLiteral("mnuOption_ToolbarCorvaneStandard"))->trigger();
        QCOMPARE(bookings->y(), grid_top);
        QCOMPARE(get_user_preference(QStringLiteral("toolbar_corvane_standard")), -1);

        const int hour_top = hours->y();
        const int grid_height = bookings->height();
        // Turning the control grid on pushes the hour grid and Grid down by the control grid's
        // height. Grid loses the same height, so its bottom stays put. Turning it off undoes both
        // and stores 0.
        editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        QCOMPARE(hours->y(), hour_top + grid(editor, "control_grid")->height());
        QCOMPARE(bookings->y(), grid_top + grid(editor, "control_grid")->height());
        // Grid gives up the room it moved down by: it still ends on the day buttons.
        QCOMPARE(bookings->y() + bookings->height(), grid_top + grid_height);
        QCOMPARE(get_user_preference(QStringLiteral("control_grid")), -1);
        editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        QCOMPARE(hours->y(), hour_top);
        QCOMPARE(bookings->y(), grid_top);
        QCOMPARE(bookings->height(), grid_height);
        QCOMPARE(get_user_preference(QStringLiteral("control_grid")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void time_labels_switch() {
        test_environment env;
        test::add_editor_organisation();
        roster_frm& editor = open_editor();
        grid_control* hours = grid(editor, "hour_grid");
        editor.menu_item(QStringLiteral("mnuOption_standard_time"))->trigger();
        // Hour grid columns 11 to 13 hold the labels for 11:00 to 13:00: in standard time "11am",
        // "12pm", "1pm" with preference 2, and in 24-hour time "1100", "1200", "1300" with
        // preference 1.
        QCOMPARE(grid_row_texts(hours, 0).mid(11, 3), (QStringList{"11am", "12pm", "1pm"}));
        QVERIFY(!editor.menu_item(QStringLiteral("Hour_Time"))->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("24 Hour")), 2);
        editor.menu_item(QStringLiteral("Hour_Time"))->trigger();
        QCOMPARE(grid_row_texts(hours, 0).mid(11, 3), (QStringList{"1100", "1200", "1300"}));
        QVERIFY(editor.menu_item(QStringLiteral("Hour_Time"))->isChecked());
        QVERIFY(!editor.menu_item(QStringLiteral("mnuOption_standard_time"))->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("24 Hour")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void public_holiday_box_only_shows_the_day() {
        test_environment env;
        test::add_editor_organisation();
        // A public holiday on the shown Monday, so the editor opens with the holiday box checked.
        test::run(QStringLiteral(
            "INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES ('Feast', '2026-12-07 00:00:00')"));
        roster_frm& editor = open_editor();
        auto* box = control<QCheckBox>(editor, "Check1");
        QVERIFY(box->isChecked());
        // A press on a checked box only unchecks it; the next redraw shows the day's flag again.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        // Redrawing the current day reads the flag from the day's data again, which puts the check
        // back.
        display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
        QVERIFY(box->isChecked());
        CORVANE_VERIFY_BOXES(env);
    }

    void a_location_without_classes_warns() {
        test_environment env;
        test::add_editor_organisation();
        // Location 30 has no class relationships, so the editor warns as it opens. It then lists
        // only the "All" entry, shows one mirror row, loads no employees and still finishes
        // loading.
        update_user_preference(QStringLiteral("Last_Location"), 30);
        env.boxes().expect(
            QStringLiteral("There are no Location-Department-Class relationships established for "
                           "the current Location ('Zeta Depot')."));
        roster_frm& editor = open_editor();
        QCOMPARE(entries(control<frt_combo>(editor, "ClassJobDescriptionCombo")),
                 QStringList{"All Job Descriptions=0"});
        QCOMPARE(grid(editor, "Grid2")->rows(), 1);
        QCOMPARE(current_week().data.days[1].employee_count, 0);
        QCOMPARE(editor.frm_loading, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void start_up_failure_is_reported() {
        test_environment env;
        // With no organisation in the database there is no location: both boxes are expected in
        // this order as the editor opens.
        env.boxes().expect(QStringLiteral("ERROR: No Locations exists."));
        env.boxes().expect(QStringLiteral(
            "Error: RosterFrm: Error setting up the Roster form.Invalid property array index"));
        roster_frm& editor = open_editor();
        QVERIFY(editor.isVisible());
        // The handlers stay muted until the editor is opened again.
        QCOMPARE(editor.frm_loading, -1);
        QCOMPARE(editor.selection_events_muted, -1);
        // Without a location Exit Roster has nothing to save: it reports and the editor stays.
        env.boxes().expect(QStringLiteral("Run-time error 381: Invalid property array index"));
        editor.menu_item(QStringLiteral("exit_roster"))->trigger();
        QVERIFY(is_loaded<roster_frm>());
        CORVANE_VERIFY_BOXES(env);
    }

    // View mode 100 writes scheduled bookings, so the emptied employee leaves 3 bookings on the
    // day. Mode 101 writes attendance, and the 4 bookings stay.
    void exit_roster_saves_and_remembers_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("bookings_left");
        QTest::newRow("scheduled bookings are written") << 100 << 3;
        QTest::newRow("attendance is written, bookings stay") << 101 << 4;
    }
    void exit_roster_saves_and_remembers() {
        QFETCH(int, view_mode);
        QFETCH(int, bookings_left);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // Take the first employee's booking off the day in memory, as the mouse would.
        for (int p = 1; p <= 96; ++p)
            current_week().data.days[1].cells(p, 1) = roster_cell{};
        mark_day_changed(1);
        current_week().data.booking_view_mode = view_mode;
        // Last_Location is changed behind the editor's back. Exit writes the editor's own
        // location, 1, back over it.
        update_user_preference(QStringLiteral("Last_Location"), 2);
        editor.menu_item(QStringLiteral("exit_roster"))->trigger();
        QCOMPARE(editor.frm_unloading, -1); // read before the deferred delete takes the editor
        flush_unloads();
        QVERIFY(!is_loaded<roster_frm>());
        QCOMPARE(booking_count(), bookings_left);
        QCOMPARE(get_user_preference(QStringLiteral("Last_Location")), 1);
        // Without the editor nothing is selected.
        QCOMPARE(get_current_location_id(), 0);
        QCOMPARE(current_week().job_description_count(), 0);
        QVERIFY(&current_roster_view() != static_cast<roster_view*>(&editor));
        CORVANE_VERIFY_BOXES(env);
    }

    void opens_on_the_sample_organisation() {
        test_environment env(test::database_kind::sample);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The sample database gives employees on day 1 and more than one job description entry.
        QVERIFY(current_week().data.days[1].employee_count > 0);
        QVERIFY(control<frt_combo>(editor, "ClassJobDescriptionCombo")->list_count() > 1);
        QCOMPARE(editor.frm_loading, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void close_box_neither_saves_nor_remembers() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The cells are emptied without marking the day changed, so the close box sees no change:
        // it neither asks nor saves. Booking count and Last_Location keep the values set before
        // the close.
        for (int p = 1; p <= 96; ++p)
            current_week().data.days[1].cells(p, 1) = roster_cell{};
        update_user_preference(QStringLiteral("Last_Location"), 2);
        editor.close();
        flush_unloads();
        QVERIFY(!is_loaded<roster_frm>());
        QCOMPARE(booking_count(), 4);
        QCOMPARE(get_user_preference(QStringLiteral("Last_Location")), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // The close box of the editor, or of the container it is shown in, asks before the shown day's
    // unsaved changes are lost.
    void close_box_asks_about_unsaved_changes_data() {
        QTest::addColumn<bool>("in_container");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("save_fails");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("bookings_left");
        // Yes saves, leaving 3 bookings, and closes. Yes with a failing save, No and Cancel leave
        // 4 bookings. Only a failed save and Cancel keep the window open. The container rows close
        // the whole program window.
        QTest::newRow("Yes saves and closes") << false << int(mb_yes) << false << true << 3;
        QTest::newRow("Yes with a failing save stays open") << false << int(mb_yes) << true << false << 4;
        QTest::newRow("No closes without saving") << false << int(mb_no) << false << true << 4;
        QTest::newRow("Cancel stays open") << false << int(mb_cancel) << false << false << 4;
        QTest::newRow("container: Yes saves and ends") << true << int(mb_yes) << false << true << 3;
        QTest::newRow("container: Cancel keeps the program") << true << int(mb_cancel) << false << false << 4;
    }
    void close_box_asks_about_unsaved_changes() {
        QFETCH(bool, in_container);
        QFETCH(int, answer);
        QFETCH(bool, save_fails);
        QFETCH(bool, closes);
        QFETCH(int, bookings_left);
        test_environment env;
        QMainWindow* window = nullptr;
        if (in_container) {
            main_container_frm& container = show_container_with_the_main_window(env);
            form<main_corvane_frm>().menu_item(QStringLiteral("view_corvane"))->trigger();
            window = &container;
        } else {
            test::add_editor_organisation();
            update_user_preference(QStringLiteral("Last_Location"), 1);
            window = &open_editor();
        }
        // clear_employee_cells records the change the way an edit does, so closing asks about
        // Monday.
        clear_employee_cells(1, 1, 0); // Ava's booking taken off the day, as an edit does
        if (save_fails)
            test::run(QStringLiteral("CREATE TRIGGER refuse_bookings BEFORE INSERT ON Roster_Booking BEGIN "
                                     "SELECT RAISE(ABORT, 'disk full'); END"));
        env.boxes().expect(QStringLiteral("Save the changes to Monday?"), answer);
        if (save_fails)
            env.boxes().expect(
                QStringLiteral("The Corvane database file could not be written.\r\n\r\nNone of "
                               "your changes to Monday have been saved. They are still on the "
                               "screen."));

        // close() returns whether the window closed. When it stays open, the day must still be
        // marked unsaved, so the change is not lost.
        QCOMPARE(window->close(), closes);
        flush_unloads();
        QCOMPARE(is_loaded<roster_frm>(), !closes);
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(booking_count(), bookings_left);
        if (!closes)
            QVERIFY(day_has_unsaved_changes(1));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_save_at_exit_keeps_the_editor_open() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // Inserts into Roster_Booking are refused, so the save that exit makes must fail.
        test::run(QStringLiteral("CREATE TRIGGER refuse_bookings BEFORE INSERT ON Roster_Booking BEGIN "
                                 "SELECT RAISE(ABORT, 'disk full'); END"));
        // The day holds a change to save (a day without one is not saved on the way out).
        mark_day_changed(1);
        env.boxes().expect(
            QStringLiteral("The Corvane database file could not be written.\r\n\r\nNone of your "
                           "changes to Monday have been saved. They are still on the screen."));
        editor.menu_item(QStringLiteral("exit_roster"))->trigger();
        flush_unloads();
        QVERIFY(is_loaded<roster_frm>());
        QVERIFY(editor.isVisible());
        // After the failed save the editor stays shown with all 4 employees in memory and 4 stored
        // bookings. frm_unloading is back to 0, so later commands run normally.
        QCOMPARE(current_week().data.days[1].employee_count, 4);
        QCOMPARE(booking_count(), 4);
        QCOMPARE(editor.frm_unloading, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void rights_follow_the_role_with_security_on() {
        test_environment env;
        test::add_editor_organisation();
        // Security is switched on, and access level 0 is stored for the Employee and Edit-Delete
        // menus of form 2 and for the AddRosterBookings function.
        update_user_preference(QStringLiteral("use_security_permissions"), -1);
        test::run(QStringLiteral("UPDATE access_role_facility SET access_level = 0 WHERE facility_id IN "
                                 "(SELECT f.facility_id FROM "
                                 "access_facility f LEFT JOIN access_menu m ON f.menu_id = m.menu_id LEFT "
                                 "JOIN access_function x ON "
                                 "f.function_id = x.function_id WHERE m.menu_name IN ('mnu_Employee', "
                                 "'mnuOption_Edit-Delete') AND "
                                 "m.form_id = 2 OR x.function_name = 'AddRosterBookings')"));
        roster_frm& editor = open_editor();
        for (const char* name : {"mnu_Employee", "mnuOption_Edit_Employee_Details", "mnuOption_EditDelete"}) {
            QAction* item = editor.menu_item(QString::fromLatin1(name));
            // Each barred menu item is both hidden and disabled.
            QVERIFY2(!item->isVisible() && !item->isEnabled(), name);
        }
        QVERIFY(editor.menu_item(QStringLiteral("mnu_Edit"))->isVisible());
        // The barred function clears AddRosterBookings in the week data, while EditRosterBookings,
        // which was not barred, stays -1.
        QCOMPARE(current_week().data.AddRosterBookings, 0);
        QCOMPARE(current_week().data.EditRosterBookings, -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void menus_by_name_in_their_design_state() {
        test_environment env;
        test::add_editor_organisation();
        // With use_required_shifts at 0, the required shifts grid item shows but is disabled.
        update_user_preference(QStringLiteral("use_required_shifts"), 0);
        roster_frm& editor = open_editor();
        QStringList bar;
        for (QAction* menu : editor.menuBar()->actions())
            if (menu->isVisible())
                bar << menu->text();
        QCOMPARE(bar, (QStringList{"&Roster", "&Edit", "&View", "&AutoAssist", "Empl&oyee", "&Defined Shifts",
                                   "Re&port", "&Help"}));
        QVERIFY(!editor.menu_item(QStringLiteral("Undo"))->isEnabled());
        QCOMPARE(editor.menu_item(QStringLiteral("mnuOption_EmployeeFindInDay"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+F")));
        QVERIFY(editor.menu_item(QStringLiteral("Import_Time_And_Attendance_Data"))->isEnabled());
        QVERIFY(!editor.menu_item(QStringLiteral("create_attache_t5_file"))->isVisible());
        QVERIFY(!editor.menu_item(QStringLiteral("mnuOption_ViewRequiredShiftsGrid"))->isEnabled());
        QVERIFY(editor.menu_item(QStringLiteral("mnuOption_ViewRequiredShiftsGrid"))->isVisible());
        QVERIFY(editor.menu_item(QStringLiteral("Parameters_by_Quarter_Hour"))->isChecked());
        QVERIFY(editor.menu_item(QStringLiteral("mnuOption_roster_bookings_by_quarter_hr"))->isChecked());
        QVERIFY(!editor.menu_item(QStringLiteral("Roster_By_Half_Hour"))->isChecked());
        // The report item is enabled exactly when the stored installed-report preference is not 0.
        QVERIFY(!editor.menu_item(QStringLiteral("mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor"))
                     ->isEnabled() ==
                (get_user_preference(QStringLiteral("crystal_reports_XI_installed")) == 0));
        CORVANE_VERIFY_BOXES(env);
    }
};

// Three screens side by side, so that the editor can be laid out on each size.
CORVANE_TEST_RUNNER(test_roster_frm) {
    QTemporaryDir dir;
    // The offscreen screens are set up before the QApplication exists, since the platform reads
    // its screens when the application starts. dir lives until qExec returns, so it outlasts every
    // test.
    test::use_offscreen_screens(dir, {{1024, 768}, {800, 600}, {1920, 1080}, {1280, 800}});
    QApplication app(argc, argv);
    test_roster_frm test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace
} // namespace test_roster_frm_file

#include "test_roster_frm.moc"
