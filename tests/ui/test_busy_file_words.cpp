// Every kind of command, while another planner's write shuts readers out as well (an exclusive
// lock held past the wait): one box says that the file is busy and what became of the work, in
// words, and nothing of the engine's text, its SQL or the file's path reaches the planner.
#include "../classes/class_fixture.h"
#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "classes/add_class_frm.h"
#include "classes/edit_class_frm.h"
#include "data/ztable_class.h"
#include "data/ztable_department_type.h"
#include "interchange/archive_bookings.h"
#include "interchange/interchange_fixture.h"
#include "interchange/payroll_export.h"
#include "maintenance/department_type_edit.h"
#include "maintenance/organisation_fixture.h"
#include "maintenance/relationship_editor_frm.h"
#include "platform/error_report.h"
#include "reports/report_control.h"
#include "reports/report_errors.h"
#include "reports/report_test_support.h"
#include "roster/model/roster_load_day.h"
#include "shell/database_location.h"
#include "shell/main_menu_handlers.h"
#include "shell/main_report_runs.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/fake_roster_view.h"
#include "support/quiet_main_window.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/week_selection.h"
#include "widgets/bound_table_model.h"
#include "widgets/guarded_slot.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace corvane;
using corvane::test::test_environment;

namespace test_busy_file_words_file {
namespace {

// Presses a button of the next modal window once it is up (the calendar of a copy).
class press_in_next_modal : public QObject {
public:
    // Polls every 5 ms because the modal window only opens inside the command's own loop, after
    // the command has started; pressed_ keeps it to one click in all.
    explicit press_in_next_modal(const char* button) : button_(QString::fromLatin1(button)) {
        timer_.setInterval(5);
        // this is the connection's context, so the polling ends when the presser goes out of
        // scope.
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || pressed_)
                return;
            // A modal window without the named button is passed over, and the timer keeps polling
            // until one has it.
            if (auto* found = modal->findChild<QPushButton*>(button_)) {
                pressed_ = true;
                found->click();
            }
        });
        timer_.start();
    }

private:
    QString button_;
    QTimer timer_;
    bool pressed_ = false;
};

// Every row of every table of the file, as text.
QStringList file_contents() {
    QStringList tables;
    // Table names come from sqlite_master in name order, so two snapshots list the tables alike.
    db::query names(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    names.exec();
    while (names.next())
        tables << names.text(0);
    QStringList rows;
    for (const QString& table : tables) {
        // Rows are read in rowid order and each value is appended after the table name with a '|',
        // so equal lists mean equal contents; the name is quoted in case it needs it.
        db::query all(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        all.exec();
        while (all.next()) {
            QString row = table;
            for (int c = 0; c < all.raw().record().count(); ++c)
                row += u'|' + all.value(c).toString();
            rows << row;
        }
    }
    return rows;
}

// One place of the program: what it has ready before the other planner takes the file (its boxes
// before the busy one expected by `prepare`), and the command run while the file is held.
struct busy_place {
    // Used as the name of the data row.
    const char* name;
    QString outcome; // what the busy box says became of the work
    // Runs before the lock is taken: sets the place up, queues any boxes expected before the busy
    // one, and returns the command to run while the file is held.
    std::function<std::function<void()>(test_environment&)> prepare;
};

// The shipped reports and the period count preference are set before the lock; previews and
// control are shared pointers so they live as long as the returned command.
std::function<void()> main_window_report(test_environment& env,
                                         void (*command)(main_window_actions&, report_control&)) {
    test::use_shipped_reports(env);
    update_user_preference(QStringLiteral("roster_period_count"), 96);
    auto previews = std::make_shared<test::recording_previews>();
    auto control = std::make_shared<report_control>();
    return [previews, control, command] {
        // A fresh main window for each run, destroyed as soon as the report command returns.
        test::quiet_main_window window;
        command(window, *control);
    };
}

// The class editor on class 2, with a preferred shift of its own (the grid's third row).
std::shared_ptr<edit_class_frm> class_window_with_own_shift() {
    test::add_class_fixture();
    // This insert gives class 2 the shift shown in the grid's third row, the row index 2 edited by
    // the typed-time place.
    test::run(QStringLiteral("INSERT INTO class_shift (class_id, start_period, start_time24hr, end_period,"
                             " end_time24hr) VALUES (2, 1, '06.00', 1, '06.15')"));
    class_record edited;
    get_class_details_by_id(2, edited);
    edited.Class_Id = 2;
    auto window = std::make_shared<edit_class_frm>(edited);
    // Shown now, before the test takes the lock.
    window->show();
    return window;
}

// The department-location editor on the Front department (Airport linked), with Harbour moved into
// the linked list and not saved; the planner answers Yes to saving the move.
std::shared_ptr<department_location_relationships_frm>
relationship_editor_with_a_move(test_environment& env) {
    test::load_organisation_fixture();
    auto window = std::make_shared<department_location_relationships_frm>();
    window->show();
    // List2 holds the unlinked locations; its row 0 is Harbour, which SSCommand1 moves into List1,
    // as the expected lists of the places show.
    auto* unlinked = window->findChild<QListWidget*>(QStringLiteral("List2"));
    unlinked->setCurrentRow(0);
    window->findChild<QAbstractButton*>(QStringLiteral("SSCommand1"))->click();
    // The Yes is queued now; the save question only comes when the command changes item or view or
    // closes, while the file is held.
    env.boxes().expect(QStringLiteral("Do you want to save changes?"), mb_yes);
    return window;
}

// The program working on another database file than the one the other planner keeps (a file it may
// switch to, or compact); answers that file.
QString program_on_another_file(test_environment& env) {
    // The other file is built in the home's database folder and opened as the program's
    // connection, leaving env.database_file() to the second planner.
    const QString other = env.home() + QStringLiteral("corvanedatabase/other.kdb");
    test_environment::build_database_file(other, test::database_kind::empty);
    db::open_database(other);
    // The connection globals are set by hand so the program treats the other file as its open
    // database.
    g_database_connection.connected = true;
    g_database_connection.database_path = other;
    return other;
}

QStringList list_entries(const QWidget& window, const char* list) {
    // Texts of the named list's rows, top to bottom.
    QStringList texts;
    const auto* widget = window.findChild<QListWidget*>(QString::fromLatin1(list));
    for (int row = 0; row < widget->count(); ++row)
        texts << widget->item(row)->text();
    return texts;
}

const QList<busy_place>& busy_places() {
    // Built once on the first call, so the data function and the test function index the same
    // list.
    static const QList<busy_place> places{
        {"main-window report: employee listing", report_not_made_outcome(),
         [](test_environment& env) { return main_window_report(env, &Sorted_by_Department_Employee_Name); }},
        {"main-window report: employee details", report_not_made_outcome(),
         [](test_environment& env) { return main_window_report(env, &Employee_Details_All_Employees); }},
        {"copy command: Copy Roster from a day",
         QStringLiteral("Nothing was copied, and the roster shown has not changed."),
         [](test_environment& env) -> std::function<void()> {
             test::add_editor_organisation();
             update_user_preference(QStringLiteral("Last_Location"), 1);
             // The opened editor stays alive until cleanup unloads it, so the command can capture
             // it by reference.
             roster_frm& editor = test::open_editor();
             // Tuesday shown: the calendar offers today, Monday, as the day to copy from.
             test::editor_child<QPushButton>(editor, "button(1)").click();
             env.boxes().expect(QStringLiteral("Are you sure you want to copy Corvane from another day?"),
                                mb_yes);
             // The presser lives only for the trigger call and clicks Command2, the button the
             // calendar tests click as OK, on the calendar the copy command opens modally.
             return [&editor] {
                 press_in_next_modal calendar("Command2");
                 test::trigger(editor, "mnuOption_CopyRosterFromDayToCurrentDay");
             };
         }},
        {"class save: an overtime band's penalty",
         QStringLiteral("Your change to the class has not been saved."),
         [](test_environment&) -> std::function<void()> {
             test::add_class_fixture();
             class_record edited;
             get_class_details_by_id(2, edited);
             edited.Class_Id = 2;
             // The editor is shared with the command so it is still open when the command runs
             // under the lock.
             auto window = std::make_shared<edit_class_frm>(edited);
             window->show();
             return [window] {
                 auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGrid1"));
                 QVERIFY(grid);
                 // The setData on column 3 of the first row is the write attempted while the file
                 // is held.
                 grid->model()->setData(grid->model()->index(0, 3), QStringLiteral("175"));
             };
         }},
        {"class shift: a typed time",
         QStringLiteral("The shift's new time has not been saved; the grid shows its time as before."),
         [](test_environment&) -> std::function<void()> {
             auto window = class_window_with_own_shift();
             return [window] {
                 auto* grid = window->findChild<QTableView*>(QStringLiteral("class_shift_dbgrid"));
                 QVERIFY(grid);
                 // setData reports the edit as taken, yet reading the cell back gives the old
                 // 06.00: the failed save puts the shown time back.
                 QVERIFY(grid->model()->setData(grid->model()->index(2, 2), QStringLiteral("08.00")));
                 QCOMPARE(grid->model()->index(2, 2).data().toString(), QStringLiteral("06.00"));
             };
         }},
        {"class shift: Add Preferred Shift Times", QStringLiteral("No shift was added to the class."),
         [](test_environment&) -> std::function<void()> {
             auto window = class_window_with_own_shift();
             return [window] {
                 // The row count staying at 3 shows the grid gained no row from Command7.
                 window->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
                 QCOMPARE(window->findChild<QTableView*>(QStringLiteral("class_shift_dbgrid"))
                              ->model()
                              ->rowCount(),
                          3);
             };
         }},
        {"relationship editor: a move saved on an item change",
         QStringLiteral("None of the links has been saved; your changes are still in the lists."),
         [](test_environment& env) -> std::function<void()> {
             auto window = relationship_editor_with_a_move(env);
             return [window] {
                 auto* item = window->findChild<QComboBox*>(QStringLiteral("Combo2"));
                 // Changing the item asks the save question answered Yes; after the failed save
                 // the combo still reads Front and the lists still hold the unsaved move.
                 item->setCurrentIndex(1);
                 // The item whose lists still show, with the move.
                 QCOMPARE(item->currentText(), QStringLiteral("Front"));
                 QCOMPARE(list_entries(*window, "List1"), (QStringList{"Airport", "Harbour"}));
                 QCOMPARE(list_entries(*window, "List2"), (QStringList{"Mall"}));
             };
         }},
        {"relationship editor: a move saved on a view change",
         QStringLiteral("None of the links has been saved; your changes are still in the lists."),
         [](test_environment& env) -> std::function<void()> {
             auto window = relationship_editor_with_a_move(env);
             return [window] {
                 auto* view = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
                 // Changing the view also asks the save question; the view does change to
                 // Department while the item stays Front and List1 keeps the move.
                 view->setCurrentIndex(1);
                 QCOMPARE(view->currentText(), QStringLiteral("Department"));
                 QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText(),
                          QStringLiteral("Front"));
                 QCOMPARE(list_entries(*window, "List1"), (QStringList{"Airport", "Harbour"}));
             };
         }},
        {"relationship editor: a move saved on Close",
         QStringLiteral("None of the links has been saved; your changes are still in the lists."),
         [](test_environment& env) -> std::function<void()> {
             auto window = relationship_editor_with_a_move(env);
             return [window] {
                 // After the failed save on Close the window stays visible, with the move still in
                 // its lists.
                 window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                 QVERIFY(window->isVisible());
                 QCOMPARE(list_entries(*window, "List1"), (QStringList{"Airport", "Harbour"}));
             };
         }},
        {"class window: Add Class reserving the new class's id",
         QStringLiteral("The Add Class window has not been opened."),
         [](test_environment&) -> std::function<void()> {
             test::add_class_fixture();
             // The options the window reads as it loads are remembered: the id is the first thing
             // it reads from the file.
             auto remembered = std::make_shared<preference_read_scope>();
             get_user_preference(QStringLiteral("show_help_text_class_form"));
             get_user_preference(QStringLiteral("roster_period_count"));
             // The window is opened through run_guarded under the name add_class_frm, and the only
             // box expected is the busy one saying it was not opened.
             return [remembered] { run_guarded("add_class_frm", [] { show_add_class(); }); };
         }},
        {"database location window: a busy file chosen",
         QStringLiteral("The Corvane database location has not been changed; Corvane is still using the "
                        "database it had open."),
         [](test_environment& env) -> std::function<void()> {
             const QString in_use = program_on_another_file(env);
             const QString busy = env.database_file();
             // The program keeps using in_use; busy is the file the second connection holds, and
             // choosing it must fail with switch_failed and leave the program on in_use.
             return [in_use, busy] {
                 QCOMPARE(save_database_location(busy), location_outcome::switch_failed);
                 QCOMPARE(db::database_path(), in_use);
             };
         }},
        {"database switch: to a busy file", database_not_switched_outcome(),
         [](test_environment& env) -> std::function<void()> {
             const QString in_use = program_on_another_file(env);
             const QString busy = env.database_file();
             return [in_use, busy] {
                 QVERIFY(!change_database_location(busy));
                 QCOMPARE(db::database_path(), in_use);
                 // A refused switch also leaves the connection flag set, as
                 // program_on_another_file left it.
                 QVERIFY(g_database_connection.connected);
             };
         }},
        {"compact: a busy database file",
         QStringLiteral("The database has not been compacted, and nothing in it was changed."),
         [](test_environment& env) -> std::function<void()> {
             g_home_directory = env.home();
             // The folder globals are derived from the test home, and compact_corvane_database is
             // given the folder and file they name.
             set_folder_globals();
             const QString in_use = program_on_another_file(env);
             const QString busy = env.database_file();
             // The busy file's bytes are kept to show that the failed compact changed nothing on
             // disk.
             const QByteArray before = test::file_bytes(busy);
             return [in_use, busy, before] {
                 QVERIFY(!compact_corvane_database(g_database_folder, g_database_file, in_use));
                 QCOMPARE(db::database_path(), in_use);
                 QCOMPARE(test::file_bytes(busy), before);
             };
         }},
        {"maintenance save: a department's general fields",
         QStringLiteral("Nothing was saved; your choices are still in the window."),
         [](test_environment&) -> std::function<void()> {
             test::load_organisation_fixture();
             // The department type is loaded before the lock, so only the save meets the busy
             // file.
             auto loaded = std::make_shared<department_type_record>(load_department_type(1));
             return [loaded] {
                 department_type_slots chosen;
                 chosen[0] = 3;
                 QVERIFY(!save_department_type(*loaded, chosen));
             };
         }},
        {"bound-table save: a public holiday",
         QStringLiteral("The row has not been saved; your changes to it are still in the grid."),
         [](test_environment&) -> std::function<void()> {
             // The table is emptied first so the inserted holiday is the model's only row, row 0,
             // in its order on the quoted Date column.
             test::run(QStringLiteral("DELETE FROM Public_Holiday"));
             test::run(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES"
                                      " ('Show Day', '2026-10-22 00:00:00')"));
             auto model = std::make_shared<bound_table_model>(
                 QStringLiteral("Public_Holiday"),
                 QList<bound_column>{
                     {QStringLiteral("Holiday_Name"), QStringLiteral("Holiday Name"),
                      bound_column_kind::text},
                     {QStringLiteral("Date"), QStringLiteral("Date"), bound_column_kind::date_time}},
                 QStringLiteral("\"Date\""));
             model->select();
             // The edit is made before the lock and stays pending in the model; write_row is the
             // step that meets the busy file.
             const bool typed = model->setData(model->index(0, 0), QStringLiteral("Show Day (2)"));
             return [model, typed] {
                 QVERIFY(typed);
                 QVERIFY(!model->write_row(0));
                 // A failed write leaves the row's edit pending, so what the planner typed is not
                 // lost.
                 QVERIFY(model->has_pending_edits(0));
             };
         }},
        {"export: the payroll file",
         QStringLiteral("Nothing was exported, and the changes on your screen have been kept."),
         [](test_environment& env) -> std::function<void()> {
             g_home_directory = env.home();
             set_folder_globals();
             test::add_organisation();
             test::add_employee(1, QStringLiteral("Ann Baker"), QStringLiteral("1043"), 2000);
             auto view = std::make_shared<test::fake_roster_view>();
             // The fake view and its installation are shared with the command so they stay in
             // place while the export runs.
             auto installed = std::make_shared<test::scoped_roster_view>(view.get());
             current_week().set_location_id(test::front);
             test::set_job_description_list({test::cook});
             test::set_requirement_row(0, 1);
             test::reset_roster_model(test::week_monday);
             current_week().data.booking_view_mode = booking_view_scheduled;
             current_week().set_current_day(1);
             load_unloaded_days();
             // An edit on the shown day, which the export saves first.
             mark_day_changed(1);
             const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
             // The file picker is answered with the export path before the lock; after the failed
             // export no file may exist there.
             env.file_picks().answer(path);
             return [view, installed, path] {
                 // The range is the week's Monday alone.
                 QVERIFY(!create_payroll_export(payroll_export_range{test::week_monday, test::week_monday},
                                                false));
                 QVERIFY(!QFile::exists(path));
             };
         }},
    };
    return places;
}

class test_busy_file_words : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test runs inside an editor session; cleanup unloads any roster editor, as the copy
    // place opens one, before ending the session.
    void init() { test::start_editor_session(); }
    void cleanup() {
        unload_form<roster_frm>();
        test::end_editor_session();
    }

    // One data row per place, named by its name, carrying its index into busy_places().
    void each_place_tells_the_busy_file_in_words_data() {
        QTest::addColumn<int>("place");
        for (int i = 0; i < busy_places().size(); ++i)
            QTest::newRow(busy_places()[i].name) << i;
    }
    void each_place_tells_the_busy_file_in_words() {
        QFETCH(int, place);
        const busy_place& tried = busy_places()[place];
        // Each row builds its own empty database, and other is the second connection that plays
        // the other planner.
        test_environment env(test::database_kind::empty);
        test::second_connection other(env);
        // short_lock_wait lasts the whole row, so a wait for the held file gives up in test time.
        const test::short_lock_wait wait;
        std::function<void()> command = tried.prepare(env);
        // A failed check inside prepare leaves no command worth running, so the row stops here.
        QVERIFY(!QTest::currentTestFailed());
        // The snapshot is taken after prepare's own writes and before the lock, so the comparison
        // sees only what the command did.
        const QStringList before = file_contents();
        // The expected text is the shared busy wording around this place's outcome, queued after
        // any boxes that prepare queued.
        const QString told = database_busy_text(tried.outcome);
        env.boxes().expect(told);
        {
            // The exclusive lock is held only while the command runs; the end of the scope
            // releases it before the file is read again.
            test::exclusive_lock lock(other);
            lock.take();
            command();
        }
        // Dropping the command releases whatever its captures hold before the contents are
        // compared.
        command = {};
        // Every place here writes in one transaction or not at all: the file is as it was.
        QCOMPARE(file_contents(), before);

        // Each box is then checked for words only: one mention that the file did not become free,
        // and none of the lock wording, the engine's failure text, SQL keywords or the test home's
        // path.
        CORVANE_VERIFY_BOXES(env);
        int busy_boxes = 0;
        for (const QString& text : env.boxes().texts()) {
            busy_boxes += text.contains(QStringLiteral("did not become free in time")) ? 1 : 0;
            QVERIFY2(!text.contains(QStringLiteral("locked"), Qt::CaseInsensitive), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("exec failed"), Qt::CaseInsensitive), qPrintable(text));
            // The keywords are matched case-sensitively and, all but BEGIN, with a trailing space,
            // so only SQL-like text matches.
            for (const char* sql : {"SELECT ", "INSERT ", "UPDATE ", "DELETE ", "BEGIN"})
                QVERIFY2(!text.contains(QLatin1String(sql)), qPrintable(text));
            QVERIFY2(!text.contains(env.home()), qPrintable(text));
        }
        QCOMPARE(busy_boxes, 1);
        // The expected text must have been shown exactly once, not merely queued.
        QCOMPARE(env.boxes().texts().count(told), 1);
    }
};

CORVANE_TEST_MAIN(test_busy_file_words)

} // namespace
} // namespace test_busy_file_words_file

#include "test_busy_file_words.moc"
