// The shown day as the week editor paints it: bars, availability, tallies, requirement rows, the
// employee list, the information panels and the grids that follow Grid's scrolling.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/control_geometry.h"
#include "widgets/twips.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_day_painters_file {
namespace {

// An emptied information panel goes back to the editor's grey, not to the window's palette.
const QColor editor_grey(0xC0, 0xC0, 0xC0);

// Passes the primary screen's geometry to test::open_editor, so how many rows and columns each
// grid shows in these cases depends on that screen.
roster_frm& open_editor() {
    return test::open_editor(QGuiApplication::primaryScreen()->geometry());
}

// Returns a reference, so the name must match an existing grid child of the editor;
// test::editor_child does the look-up.
grid_control& grid(roster_frm& editor, const char* name) {
    return test::editor_child<grid_control>(editor, name);
}

// The label is looked up by object name among all of the editor's children.
QLabel& label(roster_frm& editor, const char* name) {
    auto* found = editor.findChild<QLabel*>(QString::fromLatin1(name));
    // qFatal ends the whole run at once rather than failing one case, so a renamed panel stops
    // every later case too.
    if (!found)
        qFatal("no label %s", name);
    return *found;
}

// The pictures of one row from `first` to `last` column, as one list.
QStringList pictures(grid_control& g, int row, int first, int last) {
    // Both ends are inclusive: row 0 from column 35 to 52 gives 18 pictures, which is what the
    // start-up case compares against one blank, sixteen BAR1 and one blank.
    QStringList list;
    for (int col = first; col <= last; ++col)
        list << g.picture_at(row, col);
    return list;
}

QStringList column_pictures(grid_control& g, int col, int first_row, int last_row) {
    // Walks down one column with both row ends inclusive, so rows 0 to 3 give four entries, one
    // per employee row at start-up.
    QStringList list;
    for (int row = first_row; row <= last_row; ++row)
        list << g.picture_at(row, col);
    return list;
}

QStringList repeated(const QString& picture, int count) {
    // Spells a run of identical pictures, such as sixteen BAR1 cells for a four-hour booking in
    // quarter hours.
    return QStringList(count, picture);
}

// Picks an entry of the job-description list, then reloads and redraws the day as the editor's
// commands do after a change of selection.
void pick_job_description(roster_frm& editor, const QString& text) {
    // The combo is found by object name; if it is missing, the next line dereferences a null
    // pointer.
    frt_combo* jobs = editor.findChild<frt_combo*>(QStringLiteral("ClassJobDescriptionCombo"));
    // The loop does not break, so if two entries share the text, the later one stays selected; no
    // match leaves the list unchanged, and the QCOMPARE below catches that.
    for (int i = 0; i < jobs->list_count(); ++i)
        if (jobs->itemText(i) == text)
            jobs->set_list_index(i);
    // In a void helper a failed QCOMPARE returns only from the helper; the calling case is still
    // marked failed but keeps running.
    QCOMPARE(jobs->currentText(), text);
    // Same order as the editor's commands: initialise the week, load the current day for the
    // current location, class and job description, then display it with the week's split setting.
    initialise_roster_week();
    load_roster_day(current_week().current_day(), get_current_location_id(),
                    editor.is_class_job_description_mode(), get_current_class_id(0),
                    get_current_job_description_id());
    editor.display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

// Books position `position` of the shown day from `first` to `last` at a location and job
// description, as the model stores it.
void book(int position, int first, int last, int location_id, int job_description_id) {
    // Writes only the location and job description of the given periods, both ends inclusive, on
    // the model's current day; nothing is saved or repainted, so callers follow this with
    // repaint_row.
    roster_day_record& d = current_week().data.days[current_week().current_day()];
    for (int p = first; p <= last; ++p) {
        roster_cell& cell = d.cells(p, position);
        cell.location_id = location_id;
        cell.job_description_id = job_description_id;
    }
}

void free_position(int position) {
    // Resets every period slot of the position to a default roster_cell, so a booking left by an
    // earlier step cannot merge with the next one.
    roster_day_record& d = current_week().data.days[current_week().current_day()];
    for (int p = 1; p <= roster_period_slots; ++p)
        d.cells(p, position) = roster_cell{};
}

// The row under the last employee with a booking on the day.
int last_booked_position(const roster_day_record& d) {
    // Scans every employee and every period and keeps the highest-numbered employee with any
    // located cell; a day without bookings gives 0. Because positions are 1-based and grid rows
    // 0-based, the returned number is also the grid row just below that employee.
    int last = 0;
    for (int e = 1; e <= d.employee_count; ++e)
        for (int p = 1; p <= roster_period_slots; ++p)
            if (d.cells(p, e).location_id > 0)
                last = e;
    return last;
}

// Repaints the bars of one row from scratch, as a booking handler does after a change.
void repaint_row(roster_frm& editor, int position) {
    // Positions are 1-based as in the model; the cases read the result at grid row position - 1,
    // for example row 0 for position 1.
    editor.clear_roster_grid_row(position);
    editor.redraw_employee_row(current_week().current_day(), position);
}

// Twips within Grid of the middle of a period's cell and an employee position's row, as the grid
// draws them: the mouse handlers must find that cell again from the hour dividers' spacing.
QPointF point_of(roster_frm& editor, int period, int position) {
    // cell_rect takes 0-based row and column, hence the two minus ones: period 41 at position 2 is
    // row 1, column 40. The centre is converted to twips because the editor's mouse handlers take
    // twips.
    grid_control& g = grid(editor, "Grid");
    const QRect cell = g.cell_rect(position - 1, period - 1);
    return {px_to_twips(cell.center().x()), px_to_twips(cell.center().y())};
}

// Each slot builds its own test_environment and organisation; only the editor session spans init
// and cleanup.
class test_roster_day_painters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The session starts before each slot; cleanup unloads the editor and main windows before
    // ending it, so no window outlives the session it reads from.
    void init() { test::start_editor_session(); }
    void cleanup() {
        test::unload_editor_and_main_windows();
        test::end_editor_session();
    }

    // Scheduled and actual use -1 for set and 0 for unset, as the model stores them. Each row pins
    // one result of booking_bar_picture for a single cell, including the location-30 and
    // job-description-30 cases, without the editor being open.
    void bar_pictures_data() {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("job_description");
        QTest::addColumn<int>("scheduled");
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("chosen_job_description");
        QTest::addColumn<bool>("by_job_description");
        QTest::addColumn<QString>("picture");
        QTest::newRow("location colour") << 1 << 7 << 0 << 0 << 100 << 0 << false << "BAR29";
        QTest::newRow("location 30") << 30 << 7 << 0 << 0 << 100 << 0 << false << "BAR30";
        QTest::newRow("location 31") << 31 << 7 << 0 << 0 << 101 << 0 << false << "BAR29";
        QTest::newRow("chosen job description") << 1 << 7 << 0 << 0 << 100 << 7 << false << "BAR7";
        QTest::newRow("coloured by job description") << 1 << 7 << 0 << 0 << 100 << 0 << true << "BAR7";
        QTest::newRow("job description 30") << 1 << 30 << 0 << 0 << 100 << 30 << false << "BAR0";
        QTest::newRow("scheduled and attended") << 1 << 7 << -1 << -1 << 102 << 0 << false << "BAR-ADHERANCE";
        QTest::newRow("scheduled only") << 1 << 7 << -1 << 0 << 102 << 0 << false << "BAR2";
        QTest::newRow("attended only") << 1 << 7 << 0 << -1 << 102 << 7 << true << "BAR-NOTSCHEDULED";
        QTest::newRow("neither") << 1 << 7 << 0 << 0 << 102 << 0 << false << "BAR-NOTSCHEDULED";
    }
    // Only the four fetched fields are set; the cell's other fields keep their defaults, so the
    // result rests on these inputs and the three arguments alone.
    void bar_pictures() {
        QFETCH(int, location);
        QFETCH(int, job_description);
        QFETCH(int, scheduled);
        QFETCH(int, actual);
        QFETCH(int, view_mode);
        QFETCH(int, chosen_job_description);
        QFETCH(bool, by_job_description);
        QFETCH(QString, picture);
        roster_cell cell;
        cell.location_id = location;
        cell.job_description_id = job_description;
        cell.scheduled = scheduled;
        cell.actual = actual;
        QCOMPARE(booking_bar_picture(cell, view_mode, chosen_job_description, by_job_description), picture);
    }

    void the_day_after_start_up() {
        test_environment env;
        test::add_editor_organisation();
        // Four to four and a half hours a day: Ben's five are too many.
        test::run(QStringLiteral("UPDATE Class SET Min_Hrs_Day = 4, Max_Hrs_Day = 4.5"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // Columns are quarter hours from midnight, 0-based: 09:00 is column 36 and 13:00 is column
        // 52, so Ava's four hours fill columns 36 to 51.
        grid_control& bookings = grid(editor, "Grid");

        // Ava 09:00-13:00 as Waiter, Ben 10:00-15:00 as Cook; colours by job description.
        QCOMPARE(pictures(bookings, 0, 35, 52), QStringList() << "" << repeated("BAR1", 16) << "");
        // Ben from 10:00 to 15:00 fills columns 40 to 59, twenty cells, with columns 39 and 60
        // blank.
        QCOMPARE(pictures(bookings, 1, 39, 60), QStringList() << "" << repeated("BAR2", 20) << "");
        // Dev's row, row 3, is painted at column 68 and blank at column 84.
        QCOMPARE(bookings.picture_at(3, 68), QStringLiteral("BAR2"));
        QCOMPARE(bookings.picture_at(3, 84), QString());

        grid_control& names = grid(editor, "Employee_List");
        QCOMPARE(names.text_at(0, 0), QStringLiteral("Ava Brook"));
        QCOMPARE(names.text_at(3, 0), QStringLiteral("Dev Ellis"));
        QCOMPARE(column_pictures(names, 1, 0, 3),
                 (QStringList{"GREENBAR", "REDBAR", "GREENBAR", "GREENBAR"}));
        // All job descriptions: no "<Add Employee>" row after the names.
        QCOMPARE(names.text_at(4, 0), QString());
        QCOMPARE(editor.days_on_employee_id(), 4);

        grid_control& tally = grid(editor, "tally_grid");
        QCOMPARE(tally.text_at(0, 35), QString());
        // A period with nobody booked shows an empty text rather than "0" in the tally's first
        // row.
        QCOMPARE(tally.text_at(0, 36), QStringLiteral("1"));
        QCOMPARE(tally.text_at(0, 48), QStringLiteral("3"));
        QCOMPARE(tally.picture_at(1, 35), QString());
        QCOMPARE(tally.picture_at(1, 36), QStringLiteral("REDBAR"));
        // Column 96 lies past the day's 96 quarter-hour columns, 0 to 95, and is painted grey.
        QCOMPARE(tally.picture_at(0, 96), QStringLiteral("GreyBar"));

        // No job description chosen: the requirement strip is one grey row without texts.
        grid_control& requirements = grid(editor, "parameter_grid");
        QCOMPARE(requirements.rows(), 1);
        QCOMPARE(requirements.picture_at(0, 0), QStringLiteral("GreyBar"));
        QCOMPARE(requirements.text_at(0, 39), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    // A redraw reads the employee list's names and classes at once and moves the grids that follow
    // Grid once: more employees on the day cost no more statements and no more follows.
    void a_redraw_costs_the_same_for_more_employees() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // Counts the RowColChange signals Grid emits; the editor is the connection's context, so
        // the lambda is dropped with the editor.
        int follows = 0;
        QObject::connect(&grid(editor, "Grid"), &grid_control::RowColChange, &editor,
                         [&follows] { ++follows; });
        // Loading happens before the statement count and follow counter are taken, so only
        // display_roster_day's statements and follows are measured.
        const auto redraw = [&] {
            initialise_roster_week();
            load_roster_day(current_week().current_day(), get_current_location_id(),
                            editor.is_class_job_description_mode(), get_current_class_id(0),
                            get_current_job_description_id());
            follows = 0;
            const std::uint64_t before = db::statement_count();
            editor.display_roster_day(current_week().current_day(),
                                      current_week().periods.split_parameter_grid);
            // First the number of database statements the display ran, then the number of follows
            // it caused.
            return std::pair{db::statement_count() - before, follows};
        };
        // Baseline with the four employees the organisation starts with.
        const auto four = redraw();
        // Twenty more, booked after the others so that they take the rows below them.
        for (int id = 5; id <= 24; ++id) {
            // Each new employee gets department 1, class 1, description 1 and pay rate 2500, so
            // all of them load onto the same list.
            db::execute(
                QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                               " Description_Id, Pay_Rate) VALUES (:id, 1, :name, 1, 1, 2500)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)}});
            // Every booking is on the same Monday, 22:00 onwards; the finish minute is the padded
            // id, so employee 7 finishes at 23:07 and no two finish at the same time.
            db::execute(
                QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id,"
                               " Job_Description_Id, Actual, break_period_count, start_time, finish_time,"
                               " start_datetime, finish_datetime) VALUES (:id, '2026-12-07 00:00:00', 1,"
                               " 1, 0, 0, '22:00', '23:00', '2026-12-07 22:00:00', :finish)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":finish"),
                  QStringLiteral("2026-12-07 23:%1:00").arg(id, 2, 10, QLatin1Char('0'))}});
        }
        // Same reload and display as the baseline, now with twenty-four employees on the day.
        const auto twenty_four = redraw();
        QCOMPARE(current_week().data.days[current_week().current_day()].employee_count, 24);
        // Equal statement counts show that the names and classes are read in one go, not once per
        // row.
        QCOMPARE(twenty_four.first, four.first);
        QCOMPARE(twenty_four.second, four.second);
        grid_control& names = grid(editor, "Employee_List");
        // The last grid row, 23, holds the last inserted employee.
        QCOMPARE(names.text_at(23, 0), QStringLiteral("Employee 24"));
        QCOMPARE(editor.days_on_employee_id(), 24);
        // The status bar as the single look-up of the employee's status gives it.
        const QHash<int, QString> bar{{1, QStringLiteral("YELLOWBAR")},
                                      {2, QStringLiteral("REDBAR")},
                                      {3, QStringLiteral("ORANGEBAR")},
                                      {6, QStringLiteral("GREENBAR")}};
        // QHash::value gives an empty string for any status not in the map, so an unmapped status
        // expects a blank status picture.
        QCOMPARE(names.picture_at(23, 1),
                 bar.value(get_hours_status_on_day_employee(24, current_week().current_day())));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_nine_o_clock_bar_starts_under_its_hour_label() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        grid_control& bookings = grid(editor, "Grid");
        grid_control& hours = grid(editor, "hour_grid");
        // The hour grid has one column per hour, so 09:00 is its column 9, while Grid's 09:00 is
        // quarter-hour column 36.
        QCOMPARE(hours.text_at(0, 9), QStringLiteral("900"));
        QCOMPARE(bookings.picture_at(0, 36), QStringLiteral("BAR1"));
        // Both rects are mapped into editor coordinates because the two grids are separate widgets
        // with their own origins; up to 2 pixels of difference are accepted.
        const int bar_left = bookings.mapTo(&editor, bookings.cell_rect(0, 36).topLeft()).x();
        const int label_left = hours.mapTo(&editor, hours.cell_rect(0, 9).topLeft()).x();
        QVERIFY2(qAbs(bar_left - label_left) <= 2,
                 qPrintable(QStringLiteral("bar at %1, label at %2").arg(bar_left).arg(label_left)));
        CORVANE_VERIFY_BOXES(env);
    }

    void picking_a_job_description() {
        test_environment env;
        test::add_editor_organisation();
        // Requirement: 2 waiters at 09:45 and 10:00, 3 at 10:15.
        test::run(QStringLiteral("UPDATE Parameter SET Period_42 = 3"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("Show_Class_Abbreviations"), 3);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        const roster_day_record& d = current_week().data.days[1];

        grid_control& names = grid(editor, "Employee_List");
        QVERIFY(d.employee_count >= 2);
        // Rows 0 to employee_count - 1 hold names, so the extra row comes directly after the last
        // one once a job description is chosen.
        QCOMPARE(names.text_at(d.employee_count, 0), QStringLiteral("<Add Employee>"));
        QCOMPARE(grid(editor, "Class_Abrev_Grid").text_at(0, 0), QStringLiteral("Waiter"));

        grid_control& requirements = grid(editor, "parameter_grid");
        // Column 38, 09:30, has no requirement and shows an empty text, not "0".
        QCOMPARE(requirements.text_at(0, 38), QString());
        QCOMPARE(requirements.text_at(0, 39), QStringLiteral("2"));
        QCOMPARE(requirements.text_at(0, 41), QStringLiteral("3"));
        // A column with a requirement carries text only and no picture.
        QCOMPARE(requirements.picture_at(0, 39), QString());
        QCOMPARE(requirements.picture_at(0, 96), QStringLiteral("GreyBar"));

        // At 09:45 one of two waiters is booked (Ava): short, one marker under the last booked row.
        grid_control& tally = grid(editor, "tally_grid");
        // The tally's text for column 39 comes from staff_tally at index 40, and the model's
        // period 40 is the same column: period = column + 1.
        QCOMPARE(tally.text_at(0, 39), QString::number(current_week().staff_tally[1][40]));
        QCOMPARE(d.periods[40].staff_allocated, 1);
        QCOMPARE(tally.picture_at(1, 39), QStringLiteral("YELLOWBAR"));
        grid_control& bookings = grid(editor, "Grid");
        // Markers begin at this row, the one below the last booked employee, so they never cover a
        // bar.
        const int last_booked = last_booked_position(d);
        // The requirement of 2 less one booked leaves one marker; the blank row below shows the
        // markers stop at the shortfall.
        QCOMPARE(column_pictures(bookings, 39, last_booked, last_booked + 1),
                 (QStringList{"RequirementsPicture", ""}));
        // At 10:15 three are asked for and one is booked: two markers; at 09:30 none are asked.
        QCOMPARE(column_pictures(bookings, 41, last_booked, last_booked + 2),
                 (QStringList{"RequirementsPicture", "RequirementsPicture", ""}));
        // With nothing asked at 09:30, the first marker row stays blank in that column.
        QCOMPARE(bookings.picture_at(last_booked, 38), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void bars_end_where_their_runs_end() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        grid_control& bookings = grid(editor, "Grid");
        // -1 is the model's true, so bars take their colour from the job description, as in BAR1
        // and BAR2.
        current_week().data.colour_by_job_description = -1;

        // A change of job description starts a new bar; the gap keeps whatever it had.
        free_position(1);
        // Periods 10 to 13 as job description 1 and 14 to 15 as 2 land in columns 9 to 12 and 13
        // to 14; period 18 alone lands in column 17, leaving columns 15 and 16 blank.
        book(1, 10, 13, 1, 1);
        book(1, 14, 15, 1, 2);
        book(1, 18, 18, 1, 2);
        repaint_row(editor, 1);
        QCOMPARE(pictures(bookings, 0, 8, 18),
                 (QStringList{"", "BAR1", "BAR1", "BAR1", "BAR1", "BAR2", "BAR2", "", "", "BAR2", ""}));

        // A run that reaches the day's second-to-last period is drawn through the last one.
        free_position(2);
        // Periods 90 to 95 are columns 89 to 94, six booked cells, yet seven are painted: column
        // 95 joins the run.
        book(2, 90, 95, 1, 1);
        repaint_row(editor, 2);
        QCOMPARE(pictures(bookings, 1, 88, 95),
                 (QStringList{"", "BAR1", "BAR1", "BAR1", "BAR1", "BAR1", "BAR1", "BAR1"}));
        // A booking in the last period alone gets its own picture.
        free_position(3);
        // Period 96 alone is column 95; column 94 stays blank because the row was freed first.
        book(3, 96, 96, 1, 2);
        repaint_row(editor, 3);
        QCOMPARE(pictures(bookings, 2, 94, 95), (QStringList{"", "BAR2"}));

        // Position 0 paints nothing.
        const QStringList before = pictures(bookings, 0, 0, 95);
        // Row 0 belongs to position 1, and redrawing position 0 must leave it as it was.
        editor.redraw_employee_row(current_week().current_day(), 0);
        QCOMPARE(pictures(bookings, 0, 0, 95), before);

        // Adherence view: the scheduled and attended states split the run.
        current_week().data.booking_view_mode = booking_view_adherence;
        // The row is freed first so the earlier job-description runs cannot mix with the adherence
        // run.
        free_position(1);
        book(1, 20, 25, 1, 1);
        roster_day_record& d = current_week().data.days[current_week().current_day()];
        // Periods 20 and 21 are scheduled only, 22 to 24 are scheduled and attended, and period 25
        // is changed below to attended only.
        for (int p = 20; p <= 25; ++p) {
            d.cells(p, 1).scheduled = -1;
            d.cells(p, 1).actual = p >= 22 ? -1 : 0;
        }
        // Clearing scheduled on the last period makes it the attended-only case, so one run yields
        // three pictures.
        d.cells(25, 1).scheduled = 0;
        repaint_row(editor, 1);
        // Columns 19 and 20 are BAR2, 21 to 23 adherence, and 24 not scheduled, matching the
        // single-cell table above.
        QCOMPARE(pictures(bookings, 0, 18, 24),
                 (QStringList{"", "BAR2", "BAR2", "BAR-ADHERANCE", "BAR-ADHERANCE", "BAR-ADHERANCE",
                              "BAR-NOTSCHEDULED"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // Both preferences use -1 for on and 0 for off; with the view off, the over setting changes
    // nothing.
    void availability_under_or_over_the_bars_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("over");
        QTest::addColumn<QString>("booked_cell");
        QTest::addColumn<QString>("available_cell");
        QTest::newRow("hidden") << 0 << 0 << "BAR1"
                                << "";
        QTest::newRow("hidden even when over") << 0 << -1 << "BAR1"
                                               << "";
        QTest::newRow("under the bars") << -1 << 0 << "BAR1"
                                        << "PALEGREENBAR";
        QTest::newRow("over the bars") << -1 << -1 << "PALEGREENBAR"
                                       << "PALEGREENBAR";
    }
    void availability_under_or_over_the_bars() {
        QFETCH(int, view);
        QFETCH(int, over);
        QFETCH(QString, booked_cell);
        QFETCH(QString, available_cell);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The preferences are changed after the editor opens and take effect through the full
        // clear and redraw below.
        update_user_preference(QStringLiteral("view_employee_preference_times"), view);
        update_user_preference(QStringLiteral("view_employee_preference_times_over_bookings"), over);
        current_week().data.colour_by_job_description = -1;
        // Employee 1 of the day is Ava; the preference-time array is 1-based, so two entries are
        // indices 1 and 2.
        roster_employee_record& ava = current_week().data.days[current_week().current_day()].employees[1];
        // 08:00 to 14:00, and 22:00 to 02:00 of the next morning on a day that starts at 07:00.
        ava.preference_times.redim_preserve(2);
        ava.preference_times[1].start_period = 33;
        ava.preference_times[1].end_period = 56;
        ava.preference_times[2].start_period = 89;
        // An end period smaller than its start makes the range wrap past the end of the day.
        ava.preference_times[2].end_period = 8;
        ava.preference_times_count = 2;
        // The grid is cleared first so the assertions see only what this redraw paints.
        editor.clear_roster_grid();
        editor.redraw_all_employee_rows(current_week().current_day());

        grid_control& bookings = grid(editor, "Grid");
        // Column 40 is inside both Ava's booking and her first range, so it shows whichever
        // picture the over setting puts on top.
        QCOMPARE(bookings.picture_at(0, 40), booked_cell);
        QCOMPARE(bookings.picture_at(0, 33), available_cell);
        QCOMPARE(bookings.picture_at(0, 31), QString());
        // The wrapping range paints both ends of the day, not the middle.
        QCOMPARE(bookings.picture_at(0, 0), available_cell);
        QCOMPARE(bookings.picture_at(0, 7), available_cell);
        QCOMPARE(bookings.picture_at(0, 8), QString());
        QCOMPARE(bookings.picture_at(0, 95), available_cell);
        QCOMPARE(bookings.picture_at(0, 70), QString());
        // Painting availability leaves the grid's cursor and selection at row 0 and column 0.
        QCOMPARE(bookings.row(), 0);
        QCOMPARE(bookings.sel_end_col(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void requirement_rows_against_bookings_and_required_shifts() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        // Non-const because the case writes requirements and required-shift counts straight into
        // the model.
        roster_day_record& d = current_week().data.days[current_week().current_day()];
        grid_control& bookings = grid(editor, "Grid");
        const int h = last_booked_position(d);
        QVERIFY(h > 0);

        // Requirement 3 at 06:00 with nobody booked: three markers from the row under Cara.
        workforce_requirement_record& requirement = d.workforce_requirements[1];
        // wr_period_offset shifts a period into the requirement record's indexing; period 25 is
        // shown in grid column 24.
        requirement[25 + wr_period_offset] = 3;
        editor.redraw_requirement_rows(current_week().current_day(), 1, 1, 0, 25);
        // From row h - 1, the last booked employee, the column reads blank, three markers, then
        // blank, since nobody is booked at 06:00.
        QCOMPARE(column_pictures(bookings, 24, h - 1, h + 3),
                 (QStringList{"", "RequirementsPicture", "RequirementsPicture", "RequirementsPicture", ""}));

        // A requirement longer than the grid grows the three side-by-side grids together.
        requirement[26 + wr_period_offset] = bookings.rows() + 5;
        editor.redraw_requirement_rows(current_week().current_day(), 1, 1, 0, 26);
        // The grid grows to h plus the requirement plus one: with R rows before, the requirement
        // is R + 5 and the new count is h + R + 6.
        QCOMPARE(bookings.rows(), h + requirement[26 + wr_period_offset] + 1);
        QCOMPARE(grid(editor, "Employee_List").rows(), bookings.rows());
        QCOMPARE(grid(editor, "Class_Abrev_Grid").rows(), bookings.rows());
        // The last marker sits in the second-to-last row, leaving one spare row at the bottom.
        QCOMPARE(bookings.picture_at(bookings.rows() - 2, 25), QStringLiteral("RequirementsPicture"));

        // Required-shift view, requirement 2 and required shifts asking for 4: two markers, then two
        // red cells, and the cells below cleared.
        update_user_preference(QStringLiteral("view_required_shifts"), -1);
        requirement[27 + wr_period_offset] = 2;
        d.periods[27].required_shift_staff = 4;
        // The whole column is painted green first, so any cell the redraw clears shows up as
        // blank.
        fill_grid_cells_picture(bookings, 0, 26, bookings.rows() - 1, 26, QStringLiteral("GREENBAR"));
        editor.redraw_requirement_rows(current_week().current_day(), 1, 1, 0, 27);
        // Required shifts ask for 4 while the requirement is 2: rows h and h + 1 get markers, h +
        // 2 and h + 3 red cells for the difference, and the green below is cleared.
        QCOMPARE(column_pictures(bookings, 26, h, h + 5),
                 (QStringList{"RequirementsPicture", "RequirementsPicture", "REDBAR", "REDBAR", "", ""}));
        QCOMPARE(bookings.picture_at(bookings.rows() - 1, 26), QString());
        // The redraw does not move the grid's selection.
        QCOMPARE(bookings.sel_start_row(), 0);

        // Resolutions other than quarter hours paint no requirement rows.
        update_user_preference(QStringLiteral("workforce_requirements_by"), 48);
        // With a 48 setting the same kind of write paints nothing at column 28.
        requirement[29 + wr_period_offset] = 2;
        editor.redraw_requirement_rows(current_week().current_day(), 1, 1, 0, 29);
        QCOMPARE(bookings.picture_at(h, 28), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void requirement_rows_on_half_hour_days_stay_out_of_the_grey_columns() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        // 48 periods make a half-hour day of 48 columns, 0 to 47; wider columns are the grey
        // padding.
        update_user_preference(QStringLiteral("roster_period_count"), 48);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        roster_day_record& d = current_week().data.days[current_week().current_day()];
        // Quarter hour 50 lands in column 49, past the day's 48 columns.
        d.workforce_requirements[1][50 + wr_period_offset] = 2;
        grid_control& bookings = grid(editor, "Grid");
        // Guards the check below: column 49 must exist for its pictures to mean anything.
        QVERIFY(bookings.cols() > 49);
        editor.redraw_requirement_rows(current_week().current_day(), 1, 1, 0, 50);
        // The first seven rows of column 49 stay grey instead of taking markers.
        QCOMPARE(column_pictures(bookings, 49, 0, 6), repeated(QStringLiteral("GreyBar"), 7));
        CORVANE_VERIFY_BOXES(env);
    }

    void requirement_and_control_grids_data() {
        QTest::addColumn<int>("slot_count");
        QTest::addColumn<QStringList>("requirement_texts");
        QTest::addColumn<QStringList>("control_texts");
        QTest::addColumn<int>("first_grey");
        // Quarter hours 37..40 (09:00-10:00) hold 1, 0, 2, -1; control values 2.5 and 0.
        QTest::newRow("quarter hours")
            << 96 << QStringList{"1", "", "2", ""} << QStringList{"2.5", "", "", ""} << 96;
        // Columns start at 36 × slot_count / 96: 36, 18 or 9. The values shown match the first
        // quarter hour of each wider slot: 37 and 39 for half hours, 37 for the hour. Zero and -1
        // show as blank.
        QTest::newRow("half hours") << 48 << QStringList{"1", "2"} << QStringList{"2.5", ""} << 48;
        QTest::newRow("hours") << 24 << QStringList{"1"} << QStringList{"2.5"} << 24;
    }
    void requirement_and_control_grids() {
        QFETCH(int, slot_count);
        QFETCH(QStringList, requirement_texts);
        QFETCH(QStringList, control_texts);
        QFETCH(int, first_grey);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        update_user_preference(QStringLiteral("workforce_requirements_by"), slot_count);
        roster_day_record& d = current_week().data.days[current_week().current_day()];
        // Two rows and no split: the second row's values show.
        d.workforce_requirements.redim_preserve(2);
        d.workforce_requirements[2] = d.workforce_requirements[1];
        const int values[] = {1, 0, 2, -1};
        for (int i = 0; i < 4; ++i) {
            // Row 1 holds 9 at every checked period, so if the first row's values were shown, the
            // comparison would see 9.
            d.workforce_requirements[1][37 + i + wr_period_offset] = 9;
            d.workforce_requirements[2][37 + i + wr_period_offset] = values[i];
        }
        // Control values for periods 37 and 39: 2.5 is shown, and 0 is shown blank.
        d.periods[37].control_value = 2.5f;
        d.periods[39].control_value = 0;
        // The grids are cleared before filling so that cells left over from opening the editor do
        // not remain.
        editor.clear_parameter_grid();
        editor.fill_parameter_grid(current_week().current_day(), 0, 1);
        editor.fill_control_grid(current_week().current_day());

        grid_control& requirements = grid(editor, "parameter_grid");
        grid_control& control = grid(editor, "control_grid");
        // Integer arithmetic: 36 × 48 / 96 = 18 and 36 × 24 / 96 = 9.
        const int first = 36 * slot_count / 96;
        QStringList shown;
        QStringList controls;
        for (int i = 0; i < requirement_texts.size(); ++i) {
            shown << requirements.text_at(0, first + i);
            controls << control.text_at(0, first + i);
        }
        QCOMPARE(shown, requirement_texts);
        QCOMPARE(controls, control_texts);
        // The last real column carries no picture, and column slot_count is the first grey one.
        QCOMPARE(requirements.picture_at(0, first_grey - 1), QString());
        QCOMPARE(requirements.picture_at(0, first_grey), QStringLiteral("GreyBar"));
        // Filling the grids leaves frm_loading at 0.
        QCOMPARE(editor.frm_loading, 0);

        // A day without requirement rows is grey from the first column.
        d.workforce_requirements.redim_preserve(0);
        // With no requirement rows, the same fill paints grey from column 0.
        editor.fill_parameter_grid(current_week().current_day(), 0, 1);
        QCOMPARE(requirements.picture_at(0, 0), QStringLiteral("GreyBar"));
        CORVANE_VERIFY_BOXES(env);
    }

    void tally_against_the_requirement_on_half_hour_days() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("roster_period_count"), 48);
        roster_frm& editor = open_editor();
        roster_day_record& d = current_week().data.days[current_week().current_day()];
        // Column c compares with quarter hour 2c + 1.
        for (auto& period : d.periods)
            period = roster_period_record{};
        // Every tally count of the day is zeroed, so only the one set below shows as text.
        for (auto& count : current_week().staff_tally[current_week().current_day()])
            count = 0;
        // Staff required for column c is read from period 2c + 1 and staff allocated from period c
        // + 1. Column 10 has 2 of 2, so it is green.
        d.periods[21].required_staff = 2; // column 10
        d.periods[11].staff_allocated = 2;
        // Column 11 has 1 allocated against 0 required, so it is red.
        d.periods[22].required_staff = 0; // column 11: allocated 1, nothing required
        d.periods[12].staff_allocated = 1;
        // Tally text for column 11 comes from index 12, the only non-zero count.
        current_week().staff_tally[current_week().current_day()][12] = 1;
        // Column 12 has 1 allocated against 3 required, so it is yellow; column 9 has neither and
        // stays blank.
        d.periods[25].required_staff = 3; // column 12: short
        d.periods[13].staff_allocated = 1;
        editor.redraw_tally_grid(current_week().current_day());
        grid_control& tally = grid(editor, "tally_grid");
        QCOMPARE(pictures(tally, 1, 9, 12), (QStringList{"", "GREENBAR", "REDBAR", "YELLOWBAR"}));
        // The location's own tally of 0 leaves row 0 blank while row 1 is coloured.
        QCOMPARE(tally.text_at(0, 10), QString());
        QCOMPARE(tally.text_at(0, 11), QStringLiteral("1"));
        // Column 47 is the last half-hour column; from 48 on, both rows are grey.
        QCOMPARE(tally.picture_at(0, 47), QString());
        QCOMPARE(tally.picture_at(0, 48), QStringLiteral("GreyBar"));
        QCOMPARE(tally.picture_at(1, 48), QStringLiteral("GreyBar"));
        CORVANE_VERIFY_BOXES(env);
    }

    void employee_summary_and_finding_an_employee() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        employee_record employee;
        // Employee 2 is Ben, the Cook booked for five hours at start-up.
        get_employee_details_by_id(2, employee);
        editor.show_employee_summary_panels(employee);
        QCOMPARE(label(editor, "BottomLeftPanel").text(),
                 QStringLiteral("Full Time,  Cook (5 hrs allocated this day)"));
        // An information panel with text takes this blue; an empty one goes back to editor_grey.
        QCOMPARE(label(editor, "BottomLeftPanel").palette().color(QPalette::Window), QColor(167, 208, 255));
        QCOMPARE(editor.SSPanel2[0]->text(), QStringLiteral("M"));
        QCOMPARE(editor.SSPanel2[1]->text(), QString());
        QCOMPARE(editor.SSPanel2[7]->text(), QStringLiteral("5 hrs"));

        // Employee 3 is at row 2; that row fits on the first page, so the list is not scrolled.
        editor.find_employee_in_day_list(3, 10);
        grid_control& names = grid(editor, "Employee_List");
        QCOMPARE(names.row(), 2);
        QCOMPARE(names.sel_start_row(), 2);
        QCOMPARE(names.top_row(), 0);

        // Eve exists but has no booking, so she is not on the day's list.
        test::run(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id) "
                                 "VALUES (9, 1, 'Eve Ford', 1)"));
        env.boxes().expect(QStringLiteral("Sorry. Eve Ford is not working on this day."));
        // The box is shown and the selection stays on the previously found row.
        editor.find_employee_in_day_list(9, 10);
        QCOMPARE(names.row(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // In these rows, a position within the first last_visible rows gives top 0, and otherwise
    // position - 1, capped at count - last_visible + 2: 40 - 10 + 2 = 32, 30 - 20 + 2 = 12.
    void top_row_of_a_found_employee_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last_visible");
        QTest::addColumn<int>("top");
        QTest::newRow("on the first page") << 5 << 40 << 10 << 0;
        QTest::newRow("in the middle") << 15 << 40 << 10 << 14;
        QTest::newRow("near the end") << 35 << 40 << 10 << 32;
        QTest::newRow("last page of a short list") << 25 << 30 << 20 << 12;
    }
    void top_row_of_a_found_employee() {
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(int, last_visible);
        QFETCH(int, top);
        QCOMPARE(find_employee_top_row(position, count, last_visible), top);
    }

    void panels_under_the_mouse_data() {
        QTest::addColumn<int>("periods");
        QTest::newRow("quarter hours") << 96;
        QTest::newRow("half hours") << 48;
    }
    void panels_under_the_mouse() {
        QFETCH(int, periods);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("roster_period_count"), periods);
        roster_frm& editor = open_editor();
        QLabel& right = label(editor, "BottomRightPanel");
        QLabel& left = label(editor, "BottomLeftPanel");
        // 4 periods an hour for quarter hours and 2 for half hours, so 10:00 is period 41 or 21.
        const int per_hour = periods / 24;

        // Ben's first period (10:00) and the period before it; Ava works both.
        const QPointF ben_start = point_of(editor, 10 * per_hour + 1, 2);
        // At resolution 96, the point found from the twips is the same period and position that
        // point_of started from.
        QCOMPARE(editor.grid_point_under_mouse(ben_start.x(), ben_start.y(), 96, 1).period,
                 10 * per_hour + 1);
        QCOMPARE(editor.grid_point_under_mouse(ben_start.x(), ben_start.y(), 96, 1).position, 2);
        // Only a booked cell fills the right panel with the booking's job description.
        editor.get_employee_booking_information_under_mouse(ben_start.x(), ben_start.y(), 96, 1);
        QCOMPARE(right.text(), QStringLiteral("Booking Job Description: 'Cook'"));
        QCOMPARE(right.palette().color(QPalette::Window), QColor(167, 208, 255));
        // One period earlier Ben has no booking, so the panel is emptied and its colour reset.
        const QPointF before_ben = point_of(editor, 10 * per_hour, 2);
        editor.get_employee_booking_information_under_mouse(before_ben.x(), before_ben.y(), 96, 1);
        QCOMPARE(right.text(), QString());
        QCOMPARE(right.palette().color(QPalette::Window), editor_grey);

        // At Ben's first period both Ava and Ben are booked, giving a tally of 2.
        editor.get_tally_and_parameter_under_mouse(ben_start.x(), 96);
        QCOMPARE(left.text(), QStringLiteral("Workforce Tally: 2"));
        // At 03:00 nobody is booked, so the left panel stays empty.
        editor.get_tally_and_parameter_under_mouse(point_of(editor, 3 * per_hour, 1).x(), 96);
        QCOMPARE(left.text(), QString());
        // With a resolution of 24 the period under the mouse is never past 24.
        const QPointF period_30 = point_of(editor, 30, 1);
        // The same x gives period 30 at resolution 96, but is capped at 24 at resolution 24.
        QCOMPARE(editor.grid_point_under_mouse(period_30.x(), 0, 96, 1).period, 30);
        QCOMPARE(editor.grid_point_under_mouse(period_30.x(), 0, 24, 1).period, 24);

        // The panel is filled first so that clearing has text and colour to reset.
        editor.get_tally_and_parameter_under_mouse(ben_start.x(), 96);
        editor.clear_bottom_panels();
        QCOMPARE(left.text(), QString());
        QCOMPARE(left.palette().color(QPalette::Window), editor_grey);
        CORVANE_VERIFY_BOXES(env);
    }

    void requirement_in_the_tally_panel() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        // Period 40 is 09:45, where the Waiter requirement is 2 and only Ava is booked.
        editor.get_tally_and_parameter_under_mouse(point_of(editor, 40, 1).x(), 96);
        QCOMPARE(label(editor, "BottomLeftPanel").text(),
                 QStringLiteral("Workforce Requirement: 2, Workforce Tally: 1"));
        CORVANE_VERIFY_BOXES(env);
    }

    void selected_range_caption_data() {
        QTest::addColumn<int>("twenty_four");
        QTest::addColumn<QString>("caption");
        // Periods 41 to 48 are eight quarter hours, 10:00 to 12:00, which the caption gives as 2
        // hours.
        QTest::newRow("24 hour") << 1 << "From: 10.00 To: 12.00 (2 hours, 3 Staff requested)";
        QTest::newRow("12 hour") << 2 << "From: 10am to: 12pm (2 hours, 3 Staff requested)";
    }
    void selected_range_caption() {
        QFETCH(int, twenty_four);
        QFETCH(QString, caption);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("24 Hour"), twenty_four);
        roster_frm& editor = open_editor();
        // The range starts at period 41 and ends at period 48, so the end time is the end of
        // period 48.
        editor.display_selected_range(1, 3, 41, 48);
        QCOMPARE(label(editor, "BottomRightPanel").text(), caption);
        CORVANE_VERIFY_BOXES(env);
    }

    void neighbours_follow_the_grid_in_whole_hours_data() {
        QTest::addColumn<int>("slot_count");
        QTest::addColumn<int>("requirement_col");
        // The requirement grid scrolls by its own slots: 8 quarter-hour columns are 8, 4 or 2 of
        // its columns.
        QTest::newRow("quarter-hour requirements") << 96 << 8;
        QTest::newRow("half-hour requirements") << 48 << 4;
        QTest::newRow("hourly requirements") << 24 << 2;
    }
    void neighbours_follow_the_grid_in_whole_hours() {
        QFETCH(int, slot_count);
        QFETCH(int, requirement_col);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("workforce_requirements_by"), slot_count);
        roster_frm& editor = open_editor();
        grid_control& bookings = grid(editor, "Grid");
        // Column 10 is 02:30; the editor snaps back to column 8, 02:00, the whole hour before it.
        bookings.set_left_col(10);
        // The timer snaps the grid back to the hour and brings the neighbours along.
        QTRY_COMPARE_WITH_TIMEOUT(bookings.left_col(), 8, 600);
        // Hour grid column 2 is 02:00, the same hour Grid snapped to.
        QCOMPARE(grid(editor, "hour_grid").left_col(), 2);
        QCOMPARE(grid(editor, "tally_grid").left_col(), 8);
        QCOMPARE(grid(editor, "parameter_grid").left_col(), requirement_col);
        CORVANE_VERIFY_BOXES(env);
    }

    void rows_follow_the_grid() {
        test_environment env;
        test::add_editor_organisation();
        roster_frm& editor = open_editor();
        grid_control& bookings = grid(editor, "Grid");
        // Grid is given 80 rows and scrolled to row 20 before the handler is called directly.
        bookings.set_rows(80);
        bookings.set_top_row(20);
        editor.row_change();
        // The employee list keeps one row more than Grid, 81 for 80, and scrolls with it.
        QCOMPARE(grid(editor, "Employee_List").rows(), 81);
        QCOMPARE(grid(editor, "Employee_List").top_row(), bookings.top_row());
        QCOMPARE(grid(editor, "Class_Abrev_Grid").top_row(), bookings.top_row());
        QCOMPARE(grid(editor, "actual_times_grid").rows(), 81);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_day_painters)

} // namespace
} // namespace test_roster_day_painters_file

#include "test_roster_day_painters.moc"
