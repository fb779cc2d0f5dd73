/*
 * Drives the main window and its container through start-up and the end of a session, with a
 * database, with none, and with one that has to be found or given up on. Each test sets the
 * globals the windows read, builds a test_environment, and gets its forms from form<...>(). It
 * then checks the reachable menu commands, the help pane, the splash timer, the backups End
 * Session leaves and the message boxes the run declared. cleanup unloads all three forms and
 * flushes deferred deletes, so the next test gets new instances. splash_watch has to exist before
 * MDIForm_Load runs, or it misses the splash's Show.
 */
#include "app/database_session.h"
#include "app/folders.h"
#include "shell/main_container_frm.h"
#include "app/startup.h"
#include "app/versions.h"
#include "dialogs/generic_import_frm.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "shell/main_corvane_frm.h"
#include "shell/title_frm.h"
#include "support/shown_dialog.h"
#include "support/help_pages.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_main_window_file {
namespace {

// Delivers every posted DeferredDelete event now, so objects queued with deleteLater are destroyed
// before the next check instead of whenever an event loop next runs; the QPointer check after End
// Session depends on this.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Flattens the menu bar into what a user can reach. A visible top-level action with no menu adds
// its own object name. A visible menu adds "menu object name/item object name" for each visible
// item that is not a separator. Example: visible menu mnu_Session with End_Session, plus a plain
// visible action mnuOption_HTMLBrowserBack, gives {"mnu_Session/End_Session",
// "mnuOption_HTMLBrowserBack"}. A hidden top-level entry drops everything under it.
QStringList visible_menu_commands(QMainWindow& window) {
    QStringList commands;
    for (QAction* menu : window.menuBar()->actions()) {
        if (!menu->isVisible())
            continue;
        if (!menu->menu()) {
            commands << menu->objectName();
            continue;
        }
        for (QAction* item : menu->menu()->actions())
            if (item->isVisible() && !item->isSeparator())
                commands << menu->menu()->objectName() + u'/' + item->objectName();
    }
    return commands;
}

// Start-up shows the splash modally, and it stays up for its timer's 3.5 s. This notes how the
// timer stood when the splash came up, then shortens it so the run does not sit through the
// wait; the splash still closes itself through its own timer, and start-up goes on after it.
class splash_watch final : public QObject {
public:
    // Filtering on the application object lets it see events for every object, including a splash
    // created inside MDIForm_Load; the destructor removes the filter so later tests run without
    // it.
    splash_watch() { QCoreApplication::instance()->installEventFilter(this); }
    ~splash_watch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Each Show of a title_frm adds to times_shown and overwrites the three timer fields, so they
    // hold the last splash seen.
    int times_shown = 0;
    // Stays -1, with the flags false, when no splash was shown; only times_shown is meaningful
    // then.
    int interval = -1;
    bool single_shot = false;
    bool active = false;

protected:
    // The timer is read before setInterval touches it, because changing an active timer's interval
    // restarts it, and reading afterwards would record the shortened state. Returning false lets
    // the Show reach the splash as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* splash = qobject_cast<title_frm*>(watched)) {
                ++times_shown;
                interval = splash->Timer1->interval();
                single_shot = splash->Timer1->isSingleShot();
                active = splash->Timer1->isActive();
                splash->Timer1->setInterval(0); // restarts it
            }
        }
        return false;
    }
};

// The splash came up once with its timer as the window sets it.
#define VERIFY_SPLASH_SHOWN_ONCE(watch)                                                                      \
    do {                                                                                                     \
        QCOMPARE((watch).times_shown, 1);                                                                    \
        QCOMPARE((watch).interval, 3500);                                                                    \
        QVERIFY((watch).single_shot);                                                                        \
        QVERIFY((watch).active);                                                                             \
    } while (false)

// Lists only plain files directly in the backup folder; a folder that does not exist yields an
// empty list. home is joined without a separator, so it must end in a slash.
QStringList backups(const QString& home) {
    return QDir(home + QStringLiteral("corvanedatabase/backup")).entryList(QDir::Files);
}

class test_main_window : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Resets the connection record, required version and folder globals before every test, so a
    // connected flag or help page set by an earlier test cannot leak in.
    void init() {
        g_database_connection = database_connection_record();
        g_required_database_version = required_database_version_text;
        set_folder_globals();
    }
    // Unloads the main window, the container and the splash, then flushes deletes so the next
    // form<...>() builds new instances; the program folder some tests set is cleared too.
    void cleanup() {
        unload_form<main_corvane_frm>();
        unload_form<main_container_frm>();
        unload_form<title_frm>();
        flush_unloads();
        set_program_folder(QString());
    }

    void without_a_database_only_the_start_up_problems_page_and_end_session() {
        // With no database the window stays in its loading state and points its help home page at
        // startup_problems.html under the test home.
        test_environment env(database_kind::none);
        g_home_directory = env.home();
        test::lay_out_help_pages(env.home());
        main_corvane_frm& main = form<main_corvane_frm>();
        QVERIFY(main.main_form_loading());
        // << Back comes once the page has loaded.
        QTRY_VERIFY(main.mnuOption_HTMLBrowserBack->isVisible());
        QCOMPARE(visible_menu_commands(main), (QStringList{QStringLiteral("mnu_Session/End_Session"),
                                                           QStringLiteral("mnuOption_HTMLBrowserBack")}));
        QCOMPARE(main.End_Session->text(), QStringLiteral("&End Session"));
        QCOMPARE(g_database_connection.help_home_page,
                 env.home() + QStringLiteral("corvanehtmlhelp/startup_problems.html"));
        QCOMPARE(main.HelpBrowser->source().toLocalFile(), g_database_connection.help_home_page);
        QVERIFY(
            main.HelpBrowser->toPlainText().contains(QStringLiteral("Corvane could not open its database")));
        // The Close button of the help pane is both disabled and hidden, while the pane itself
        // shows and the guide panel does not.
        QVERIFY(!main.close_html_page_button->isEnabled());
        QVERIFY(main.close_html_page_button->isHidden());
        QVERIFY(!main.html_help_browser_picture->isHidden());
        QVERIFY(main.easy_guide_picture_box->isHidden());
        // Enter and Esc do not reach the hidden Close: the pane stays open.
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Both keys go to the browser of an active window, so a default or cancel button would
        // have been reached had one been live.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
            QTest::keyClick(main.HelpBrowser, key);
        QVERIFY(!main.html_help_browser_picture->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    // Once a page has loaded, << Back offers the way home; choosing it reloads the home page.
    void without_a_database_back_returns_to_the_start_up_problems_page() {
        // Leaves the home page first, so << Back has somewhere to return from.
        test_environment env(database_kind::none);
        g_home_directory = env.home();
        test::lay_out_help_pages(env.home());
        main_corvane_frm& main = form<main_corvane_frm>();
        QTRY_VERIFY(main.mnuOption_HTMLBrowserBack->isVisible());
        QVERIFY(main.mnuOption_HTMLBrowserBack->isEnabled());
        main.HelpBrowser->setSource(
            QUrl::fromLocalFile(env.home() + QStringLiteral("corvanehtmlhelp/corvane_first_steps.html")));
        // Chosen again and again: hidden by the command, back once the home page is in.
        for (int round = 0; round < 2; ++round) {
            main.mnuOption_HTMLBrowserBack->trigger();
            QCOMPARE(main.HelpBrowser->source().toLocalFile(), g_database_connection.help_home_page);
            QVERIFY(!main.mnuOption_HTMLBrowserBack->isVisible());
            QVERIFY(!main.mnuOption_HTMLBrowserBack->isEnabled());
            QTRY_VERIFY(main.mnuOption_HTMLBrowserBack->isVisible());
            QVERIFY(main.mnuOption_HTMLBrowserBack->isEnabled());
        }
        // The guide panel's check box is dead for the whole run.
        const bool checked = main.Check2->isChecked();
        main.Check2->click();
        QVERIFY(!main.MnuOption_pictorial_workflow->isChecked());
        QCOMPARE(main.Check2->isChecked(), !checked);
        QVERIFY(main.easy_guide_picture_box->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    void with_a_database_the_help_pane_stays_closed() {
        // A connected sample database skips the loading state: no help pane, an empty help home
        // page, and the demo database flag set.
        test_environment env(database_kind::sample);
        g_home_directory = env.home();
        g_database_connection.connected = true;
        main_corvane_frm& main = form<main_corvane_frm>();
        QVERIFY(!main.main_form_loading());
        QVERIFY(main.html_help_browser_picture->isHidden());
        QVERIFY(g_database_connection.show_demo_database);
        QVERIFY(g_database_connection.help_home_page.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void end_session_backs_up_then_the_container_goes_data() {
        // Runs End Session once connected and once not; only the connected run writes a backup.
        QTest::addColumn<bool>("connected");
        QTest::newRow("with a database") << true;
        QTest::newRow("without a database") << false;
    }
    void end_session_backs_up_then_the_container_goes() {
        QFETCH(bool, connected);
        test_environment env;
        g_home_directory = env.home();
        g_database_connection.connected = connected;
        main_container_frm& container = form<main_container_frm>();
        container.show_main_window();
        // A QPointer clears itself when the window is destroyed, which shows the unload really
        // deleted it rather than merely hiding it.
        QPointer<main_corvane_frm> main = &form<main_corvane_frm>();
        QCOMPARE(container.current_child(), main.data());
        QVERIFY(!container.close_timer()->isActive());

        main->End_Session->trigger();
        QCOMPARE(backups(env.home()).size(), connected ? 1 : 0);
        QVERIFY(!is_loaded<main_corvane_frm>());
        // End Session unloads the main window at once but leaves the container to a 100 ms close
        // timer, hence the QTRY wait below.
        QVERIFY(container.close_timer()->isActive());
        QCOMPARE(container.close_timer()->interval(), 100);
        QTRY_VERIFY(!is_loaded<main_container_frm>());
        flush_unloads();
        QVERIFY(main.isNull());
        QVERIFY(db::is_open()); // the backup reopened the database; without one nothing closed it
        CORVANE_VERIFY_BOXES(env);
    }

    // Only End Session backs up: the container's close box just ends the program.
    void closing_the_container_ends_without_a_backup() {
        // close() returning true means the close was accepted; no timer starts, no backup file
        // appears, and the database stays open.
        test_environment env;
        g_home_directory = env.home();
        g_database_connection.connected = true;
        main_container_frm& container = form<main_container_frm>();
        container.show_main_window();
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QVERIFY(container.close());
        QVERIFY(!container.isVisible());
        QVERIFY(!container.close_timer()->isActive());
        QCOMPARE(backups(env.home()), QStringList());
        QVERIFY(db::is_open());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_container_starts_the_program() {
        // The database is closed and the program folder set, so MDIForm_Load's own start-up has to
        // open it from the test home.
        test_environment env(database_kind::empty);
        db::close_database();
        set_program_folder(env.home());
        main_container_frm& container = form<main_container_frm>();
        QCOMPARE(container.windowTitle(), QStringLiteral("Corvane"));
        // Created after the container but before MDIForm_Load, so the splash's Show is caught.
        splash_watch splash;
        container.MDIForm_Load(); // returns once the splash has closed itself
        CORVANE_VERIFY_BOXES(env);
        VERIFY_SPLASH_SHOWN_ONCE(splash);
        QVERIFY(!is_loaded<title_frm>());
        QVERIFY(is_loaded<main_corvane_frm>());
        QCOMPARE(container.current_child(), &form<main_corvane_frm>());
        QVERIFY(container.isMaximized());
        // The picture toolbar ends with zero height, and start-up leaves a log file under the
        // home.
        QCOMPARE(container.picture_toolbar()->height(), 0);
        QVERIFY(!form<main_corvane_frm>().main_form_loading());
        QVERIFY(QFile::exists(env.home() + QStringLiteral("corvanelog/corvane.log")));
    }

    void a_start_without_its_database_can_pick_one_in_the_file_picker() {
        // The database file is moved away, so start-up fails to open it. The first box is answered
        // Yes and the file picker is pre-answered with the moved path.
        test_environment env(database_kind::empty);
        db::close_database();
        const QString moved = env.home() + QStringLiteral("moved.kdb");
        QVERIFY(QFile::rename(env.database_file(), moved));
        set_program_folder(env.home());
        env.boxes().expect(QStringLiteral("Error opening Corvane database at '"), mb_yes);
        env.file_picks().answer(moved);
        QStringList captions;
        // The picker comes up modally: pick the file and press OK, as the user would.
        QTimer::singleShot(0, [&captions] {
            QTRY_VERIFY(test::shown_dialog<generic_import_frm>() != nullptr);
            generic_import_frm& picker = *test::shown_dialog<generic_import_frm>();
            captions << picker.windowTitle() << picker.Frame1->title()
                     << picker.button_select_location->text();
            // Select Location takes the pre-answered pick; Command1 then accepts it.
            QTest::mouseClick(picker.button_select_location, Qt::LeftButton);
            QTest::mouseClick(picker.Command1, Qt::LeftButton);
        });
        main_container_frm& container = form<main_container_frm>();
        splash_watch splash;
        container.MDIForm_Load();
        CORVANE_VERIFY_BOXES(env);
        VERIFY_SPLASH_SHOWN_ONCE(splash);
        QVERIFY(!is_loaded<title_frm>());
        QCOMPARE(captions, (QStringList{QStringLiteral("Corvane Database Location"),
                                        QStringLiteral("Corvane Database Location :"),
                                        QStringLiteral("&Select Database Location")}));
        QCOMPARE(db::database_path(), moved);
        QVERIFY(is_loaded<main_corvane_frm>());
    }

    void a_start_that_gives_up_leaves_the_container_empty() {
        // With the file gone and the first box answered Cancel, start-up stops before the splash
        // ever shows. The container is left loaded and minimised with no main window, and no new
        // database file is created.
        test_environment env(database_kind::empty);
        db::close_database();
        QVERIFY(QFile::remove(env.database_file()));
        set_program_folder(env.home());
        env.boxes().expect(QStringLiteral("Error opening Corvane database at '"), mb_cancel);
        env.boxes().expect(QStringLiteral("Could not locate the local Corvane database."));
        main_container_frm& container = form<main_container_frm>();
        splash_watch splash;
        container.MDIForm_Load();
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(splash.times_shown, 0);
        QVERIFY(is_loaded<main_container_frm>());
        QVERIFY(container.isMinimized());
        QVERIFY(!is_loaded<main_corvane_frm>());
        QVERIFY(!is_loaded<title_frm>());
        QVERIFY(!QFile::exists(env.database_file()));
    }
};

CORVANE_TEST_MAIN(test_main_window)

} // namespace
} // namespace test_main_window_file

#include "test_main_window.moc"
