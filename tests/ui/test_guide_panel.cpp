// The main window's guide panel, help pane, sample-database selector and employee picture, driven
// as a user drives them.
#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "app/versions.h"
#include "data/ztable_reference_field_value.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "shell/configuration_image_choser_frm.h"
#include "shell/getting_started_frm.h"
#include "shell/main_corvane_frm.h"
#include "shell/sample_database_selector.h"
#include "support/connected_session.h"
#include "support/help_pages.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/click_label.h"
#include "widgets/control_geometry.h"
#include "widgets/form_instance.h"
#include "widgets/picture_registry.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace test_guide_panel_file {
namespace {

// Sends every pending DeferredDelete event at once, so objects queued with deleteLater by an
// unload are destroyed before the next test or the next start of the main window.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The connected session, the demo-combo flag and the help pages under the test home are all set up
// before the main form is fetched. Every test that opens the main window does so through this
// helper.
main_corvane_frm& start_main_window(const test_environment& env) {
    test::use_connected_session(env);
    g_database_connection.demo_database_combo_ready = true;
    lay_out_help_pages(env.home());
    return form<main_corvane_frm>();
}

// Builds a sample database file at the path the selector uses for the sample choice. An empty
// version leaves the file as built. Any other version is written into the database_version
// preference row, which is how the refusal test gets a file with version "9.001". The path is
// returned so it can be compared with db::database_path().
QString make_sample(const QString& version = QString()) {
    const QString path = demo_database_path(sample_database_choice);
    test_environment::build_database_file(path, database_kind::sample);
    if (!version.isEmpty()) {
        // Opened under its own connection name, "maker"; the update and the close name the same
        // connection.
        db::open_database(path, QStringLiteral("maker"));
        db::execute(QStringLiteral(
                        "UPDATE Preferences SET Description = :v WHERE Preference_Name = 'database_version'"),
                    {{QStringLiteral(":v"), version}}, {}, QStringLiteral("maker"));
        db::close_database(QStringLiteral("maker"));
    }
    return path;
}

// Captions are compared by the WindowText colour of their palette, which is what this returns.
QColor text_colour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// Sends a button-less MouseMove at local point (2, 2), with the matching global point. sendEvent
// delivers it synchronously, so the widget's handler has run by the time this returns, without the
// real cursor being involved.
void move_over(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Presses a mouse button on a guide control; while its pop-up is up, releases `choose_with` over
// a probe item added to the pop-up. Answers the pop-up's name ("" when none came up) and whether
// the probe was chosen.
struct popup_result {
    // Object name of the QMenu that was the active pop-up when the timer ran; it stays empty when
    // there was none.
    QString menu;
    bool chosen = false;
};

// The zero-delay timer is queued before the press. It therefore runs while events are being
// processed: either inside the pop-up's own loop, if the press opens one that blocks, or at the
// processEvents call below. The lambda captures result and probe by reference, which holds because
// it has run before this function returns.
popup_result press_on(QWidget* control, Qt::MouseButton button, Qt::MouseButton choose_with) {
    popup_result result;
    QAction* probe = nullptr;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        result.menu = popup->objectName();
        // A known item is added so the test can choose something whatever the menu holds; choosing
        // it sets result.chosen.
        probe = popup->addAction(QStringLiteral("probe"));
        QObject::connect(probe, &QAction::triggered, [&] { result.chosen = true; });
        // The pop-up is resized so that actionGeometry covers the item just added.
        popup->adjustSize();
        const QPoint at = popup->actionGeometry(probe).center();
        QTest::mouseMove(popup, at);
        QTest::mousePress(popup, choose_with, {}, at);
        QTest::mouseRelease(popup, choose_with, {}, at);
        // A release that does not choose leaves the pop-up up; closing it lets the press return.
        if (popup->isVisible())
            popup->close();
    });
    QTest::mousePress(control, button);
    QTest::mouseRelease(control, button);
    QCoreApplication::processEvents();
    // The probe is deleted, so a later press that brings up the same pop-up does not find an
    // earlier probe still in it.
    if (probe) {
        probe->menu();
        delete probe;
    }
    return result;
}

// Opens file and web addresses into a list instead of the system's browser.
class url_recorder : public QObject {
    Q_OBJECT
public:
    // Registers this object's open slot for the file, https and http schemes. From then on
    // QDesktopServices::openUrl for those schemes lands in opened.
    url_recorder() {
        for (const char* scheme : {"file", "https", "http"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Unregisters all three schemes, so no handler is left pointing at a destroyed recorder.
    ~url_recorder() override {
        for (const char* scheme : {"file", "https", "http"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // URLs in the order they were opened.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// QtTest calls init before each test function and each data row, and calls cleanup after.
class test_guide_panel : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with no session operator and an unlocked session.
    void init() {
        clear_session_operator();
        unlock_session();
    }
    // Unloads the main window and drops both window names a test may have registered. Deferred
    // deletes are then flushed, so the next test fetches a newly built main window.
    void cleanup() {
        unload_form<main_corvane_frm>();
        unregister_window(QStringLiteral("getting_started_frm"));
        unregister_window(QStringLiteral("configuration_image_choser_frm"));
        flush_unloads();
    }

    void the_load_opens_first_steps_while_master_data_is_missing_data() {
        // emptied names a table whose rows are all deleted before the window starts; an empty name
        // deletes nothing. An empty Department_Class opens the pane without the wizard question,
        // while an empty Employee opens the pane and asks the question.
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<bool>("pane_open");
        QTest::addColumn<bool>("wizard_offered");
        QTest::newRow("everything there") << QString() << false << false;
        // The load counts the links; Close only the four master tables.
        QTest::newRow("no department-class link") << QStringLiteral("Department_Class") << true << false;
        QTest::newRow("no employee") << QStringLiteral("Employee") << true << true;
    }
    void the_load_opens_first_steps_while_master_data_is_missing() {
        QFETCH(QString, emptied);
        QFETCH(bool, pane_open);
        QFETCH(bool, wizard_offered);
        test_environment env(database_kind::sample);
        // The rows are deleted before the window is fetched, so the load sees the table empty.
        if (!emptied.isEmpty())
            run(QStringLiteral("DELETE FROM ") + emptied);
        int wizard_shown = 0;
        // Opening getting_started_frm only increments this counter, so the test can count how
        // often the wizard was opened.
        register_window(QStringLiteral("getting_started_frm"), [&wizard_shown] { ++wizard_shown; });
        main_corvane_frm& main = start_main_window(env);
        // The pane shows only when master data is missing; with everything there the test ends
        // here.
        QCOMPARE(!main.html_help_browser_picture->isHidden(), pane_open);
        if (!pane_open)
            return;
        QVERIFY(
            main.HelpBrowser->source().toLocalFile().endsWith(QStringLiteral("corvane_first_steps.html")));
        QVERIFY(main.HelpBrowser->toPlainText().contains(QStringLiteral("First steps")));
        // The wizard question is expected during Close, so it is queued before the click and
        // answered Yes.
        if (wizard_offered)
            env.boxes().expect(
                QStringLiteral(
                    "Would you like go to the Corvane 'Getting Started Utility' for assistance now?"),
                mb_yes);
        // Close hides the pane and clears both its text and its source.
        main.close_html_page_button->click();
        QVERIFY(main.html_help_browser_picture->isHidden());
        QVERIFY(main.HelpBrowser->toPlainText().isEmpty());
        QVERIFY2(main.HelpBrowser->source().isEmpty(), qPrintable(main.HelpBrowser->source().toString()));
        // A Yes answer opens the wizard exactly once; without the question it is never opened.
        QCOMPARE(wizard_shown, wizard_offered ? 1 : 0);
        if (wizard_offered)
            QCOMPARE(env.boxes().shown().first().style, mb_yes_no | mb_question);
        // The guide returns as Pictorial Workflow says.
        QVERIFY(!main.easy_guide_picture->isHidden());
        QVERIFY(!main.easy_guide_picture_box->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    void pages_open_in_the_pane_data() {
        // Each control is tried first as a menu action and, when menu_item finds none, as a child
        // widget clicked with the left button. "need help" and "contact" open the same page.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        QTest::newRow("first steps") << "HTML_help_Option"
                                     << "corvane_first_steps.html";
        QTest::newRow("contact") << "mnuOption_ContactAndProfessionalServices"
                                 << "contact.html";
        QTest::newRow("need help") << "image_need_help"
                                   << "contact.html";
        QTest::newRow("feedback") << "image_feedback"
                                  << "feedback.html";
    }
    void pages_open_in_the_pane() {
        QFETCH(QString, control);
        QFETCH(QString, page);
        test_environment env(database_kind::sample);
        main_corvane_frm& main = start_main_window(env);
        QVERIFY(main.html_help_browser_picture->isHidden());
        // menu_item returns null for names that are not actions; image_need_help and
        // image_feedback are clicked instead.
        if (QAction* item = main.menu_item(control))
            item->trigger();
        else
            QTest::mouseClick(main.findChild<QWidget*>(control), Qt::LeftButton);
        // Opening a page shows the pane and hides the guide picture box in its place.
        QVERIFY(!main.html_help_browser_picture->isHidden());
        QVERIFY(main.easy_guide_picture_box->isHidden());
        // Pages are loaded from the corvanehtmlhelp folder under the test home, which
        // lay_out_help_pages prepared.
        QCOMPARE(main.HelpBrowser->source().toLocalFile(),
                 env.home() + QStringLiteral("corvanehtmlhelp/") + page);
        QVERIFY(!main.HelpBrowser->toPlainText().isEmpty());
        // Close leaves the pane without a page and without a history to go back to; the page
        // opens again afterwards.
        main.close_html_page_button->click();
        QVERIFY2(main.HelpBrowser->source().isEmpty(), qPrintable(main.HelpBrowser->source().toString()));
        QVERIFY(!main.HelpBrowser->isBackwardAvailable());
        QVERIFY(main.HelpBrowser->toPlainText().isEmpty());
        // The second opening must work after Close has cleared source and history.
        if (QAction* item = main.menu_item(control))
            item->trigger();
        else
            QTest::mouseClick(main.findChild<QWidget*>(control), Qt::LeftButton);
        QVERIFY(!main.html_help_browser_picture->isHidden());
        QVERIFY(!main.HelpBrowser->isHidden());
        QCOMPARE(main.HelpBrowser->source().toLocalFile(),
                 env.home() + QStringLiteral("corvanehtmlhelp/") + page);
        QCOMPARE(main.HelpBrowser->objectName(), QStringLiteral("HelpBrowser"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Close is the pane's default and cancel button, at its top left; a disabled Close takes no key.
    void enter_and_escape_press_close_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc, Close disabled") << int(Qt::Key_Escape) << false;
    }
    void enter_and_escape_press_close() {
        QFETCH(int, key);
        QFETCH(bool, enabled);
        test_environment env(database_kind::sample);
        main_corvane_frm& main = start_main_window(env);
        // The window is shown and made active so key clicks reach the focused browser and the
        // dialog-style default and cancel handling.
        main.menu_item(QStringLiteral("HTML_help_Option"))->trigger();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QPushButton* close = main.close_html_page_button;
        // Close sits at 240, 120 twips and measures 1215 by 375 twips.
        QCOMPARE(QPoint(left_twips(*close), top_twips(*close)), QPoint(240, 120));
        QCOMPARE(QSize(width_twips(*close), height_twips(*close)), QSize(1215, 375));
        QVERIFY(close->isDefault());
        // With Close disabled, the Esc row expects the pane to stay open.
        close->setEnabled(enabled);
        main.HelpBrowser->setFocus();
        QTest::keyClick(main.HelpBrowser, Qt::Key(key));
        // The pane is hidden exactly when Close was enabled.
        QCOMPARE(main.html_help_browser_picture->isHidden(), enabled);
        CORVANE_VERIFY_BOXES(env);
    }

    void contents_and_learning_services_open_outside() {
        test_environment env(database_kind::sample);
        // The learning-services address comes from config.xml under the test home; it is written
        // before the window starts.
        QFile config(env.home() + QStringLiteral("corvaneconfiguration/config.xml"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            "<configuration><LearningServicesAddress>https://learning.test/corvane</LearningServicesAddress>"
            "</configuration>");
        config.close();
        main_corvane_frm& main = start_main_window(env);
        // Created after the window starts, so only the menu commands below can add to opened.
        url_recorder urls;
        // Without a contents page the command ends silently: nothing is handed to the desktop.
        main.menu_item(QStringLiteral("mnuOption_HelpContents"))->trigger();
        QVERIFY(urls.opened.isEmpty());
        // Once contents.html exists, the same command opens it as a local-file URL.
        QFile contents(env.home() + QStringLiteral("corvanehelp/contents.html"));
        QVERIFY(contents.open(QIODevice::WriteOnly));
        contents.write("<p>contents</p>");
        contents.close();
        main.menu_item(QStringLiteral("mnuOption_HelpContents"))->trigger();
        QCOMPARE(urls.opened,
                 QList<QUrl>{QUrl::fromLocalFile(env.home() + QStringLiteral("corvanehelp/contents.html"))});

        // Answering No opens nothing: the count stays at the one contents URL, and the guide stays
        // up with the pane hidden.
        env.boxes().expect(QStringLiteral("Open 'Kaso Learning Services' on the Internet now?"), mb_no);
        main.menu_item(QStringLiteral("mnuOption_KasoLearningServices"))->trigger();
        QCOMPARE(urls.opened.size(), 1);
        QVERIFY(!main.easy_guide_picture_box->isHidden());
        QVERIFY(main.html_help_browser_picture->isHidden());
        // A Yes to the second message opens the configured https address, and that box is a plain
        // yes/no with no icon style.
        env.boxes().expect(QStringLiteral("'Learning Services' directory.\r\n\r\nIf you do not have"),
                           mb_yes);
        main.menu_item(QStringLiteral("mnuOption_KasoLearningServices"))->trigger();
        QCOMPARE(urls.opened.last(), QUrl(QStringLiteral("https://learning.test/corvane")));
        QCOMPARE(env.boxes().shown().last().style, mb_yes_no);
        CORVANE_VERIFY_BOXES(env);
    }

    void each_picture_pops_up_its_menu_data() {
        // right_chooses tells whether a right-button release over the probe chooses it after a
        // left press has opened the pop-up. Captions and link captions share their picture's menu,
        // and both link arrows map to the relationship menus.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("right_chooses");
        QTest::newRow("employee picture") << "Employee_Image"
                                          << "mnu_Employee" << false;
        QTest::newRow("employee caption") << "employee_label"
                                          << "mnu_Employee" << false;
        QTest::newRow("department picture") << "Department_Image"
                                            << "mnu_Department" << false;
        QTest::newRow("location picture") << "Location_Image"
                                          << "mnu_Location" << true;
        QTest::newRow("location caption") << "location_label"
                                          << "mnu_Location" << false;
        QTest::newRow("class picture") << "Class_Image"
                                       << "mnu_Class" << true;
        QTest::newRow("class caption") << "class_label"
                                       << "mnu_Class" << false;
        QTest::newRow("roster picture") << "Roster_Image"
                                        << "mnu_Corvane" << true;
        QTest::newRow("roster caption") << "roster_label"
                                        << "mnu_Corvane" << false;
        QTest::newRow("location link arrow") << "Image1"
                                             << "Department_Location_Relationships" << false;
        QTest::newRow("location link caption") << "department_location_label"
                                               << "Department_Location_Relationships" << false;
        QTest::newRow("class link arrow") << "Image2"
                                          << "Department_Class_Relationships" << false;
        QTest::newRow("class link caption") << "department_class_label"
                                            << "Department_Class_Relationships" << true;
    }
    void each_picture_pops_up_its_menu() {
        QFETCH(QString, control);
        QFETCH(QString, menu);
        QFETCH(bool, right_chooses);
        test_environment env(database_kind::sample);
        main_corvane_frm& main = start_main_window(env);
        main.show();
        // Controls are looked up inside the guide picture box, not anywhere in the window.
        QWidget* widget = main.easy_guide_picture_box->findChild<QWidget*>(control);
        QVERIFY(widget);
        // The right button pops the menu up too.
        popup_result result = press_on(widget, Qt::RightButton, Qt::LeftButton);
        QCOMPARE(result.menu, menu);
        QVERIFY(result.chosen);
        // After a left press, the right release chooses only for the rows that allow it.
        result = press_on(widget, Qt::LeftButton, Qt::RightButton);
        QCOMPARE(result.menu, menu);
        QCOMPARE(result.chosen, right_chooses);
        CORVANE_VERIFY_BOXES(env);
    }

    // A menu taken away by the permissions takes its pictures' pop-ups with it; the captions
    // still light up.
    void a_disabled_menu_pops_up_nothing() {
        test_environment env(database_kind::sample);
        main_corvane_frm& main = start_main_window(env);
        main.show();
        // Only the Department menu action is disabled.
        main.menu_item(QStringLiteral("mnu_Department"))->setEnabled(false);
        // Image1 and department_class_label map to the relationship menus in the table above, yet
        // they too pop up nothing once mnu_Department is disabled.
        for (QWidget* control :
             {static_cast<QWidget*>(main.Image1), static_cast<QWidget*>(main.department_label),
              static_cast<QWidget*>(main.department_class_label)})
            QCOMPARE(press_on(control, Qt::LeftButton, Qt::LeftButton).menu, QString());
        // Other pictures keep their pop-ups.
        QCOMPARE(press_on(main.Location_Image, Qt::LeftButton, Qt::LeftButton).menu,
                 QStringLiteral("mnu_Location"));
        // Lighting does not depend on the menu: moving over Image1 still turns its caption green.
        move_over(main.Image1);
        QCOMPARE(text_colour(main.department_location_label), QColor(0x00, 0xC0, 0x00));
        CORVANE_VERIFY_BOXES(env);
    }

    void captions_light_up_until_the_background_is_crossed() {
        test_environment env(database_kind::sample);
        main_corvane_frm& main = start_main_window(env);
        main.show();
        // Three colours are in play: created is the caption colour right after start, lit is the
        // colour while hovered, and unlit is the colour after a background move. An unlit caption
        // never returns to the created colour.
        const QColor created(0x00, 0x50, 0x60);
        const QColor lit(0x00, 0xC0, 0x00);
        const QColor unlit(0x00, 0x80, 0x80);
        QCOMPARE(text_colour(main.class_label), created);
        move_over(main.Class_Image);
        QCOMPARE(text_colour(main.class_label), lit);
        move_over(main.Roster_Image);
        QCOMPARE(text_colour(main.roster_label), lit);
        // A move over a picture is not the background's: the lit captions stay.
        QCOMPARE(text_colour(main.class_label), lit);
        // A move over the picture box itself resets all seven captions, including those never lit.
        move_over(main.easy_guide_picture_box);
        for (QLabel* caption :
             {main.employee_label, main.department_label, main.location_label, main.class_label,
              main.roster_label, main.department_location_label, main.department_class_label})
            QCOMPARE(text_colour(caption), unlit);
        move_over(main.department_class_label);
        QCOMPARE(text_colour(main.department_class_label), lit);
        // A move over easy_guide_picture also counts as background and unlights the caption.
        move_over(main.easy_guide_picture);
        QCOMPARE(text_colour(main.department_class_label), unlit);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_list_switches_to_the_sample_database() {
        // A default environment, so the program database is the one open.
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        // Boxes raised during the load are dropped, so only the switch's box is checked.
        env.boxes().clear();
        // The sample file is made after the window starts; the combo already lists two entries.
        const QString sample = make_sample();
        QVERIFY(!main.combobox_demonstration_database->isHidden());
        QCOMPARE(main.combobox_demonstration_database->count(), 2);
        QCOMPARE(main.combobox_demonstration_database->currentText(), QStringLiteral("My Database"));
        QCOMPARE(main.label_hide_this->text(), QStringLiteral("<< Hide This."));
        // Expected at 1080 + 3735 + 35 = 4850 twips, within 15; the label reads "<< Hide This."
        // with a full stop.
        QVERIFY(qAbs(left_twips(*main.label_hide_this) - (1080 + 3735 + 35)) < 15);

        env.boxes().expect(QStringLiteral("Successfully changed the database."));
        main.combobox_demonstration_database->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the window's handler.
        emit main.combobox_demonstration_database->activated(1);
        QCOMPARE(db::database_path(), sample);
        // A successful switch stores -1 in "Use Demo Database".
        QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), -1);
        QCOMPARE(main.combobox_demonstration_database->currentIndex(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_refused_switch_reselects_the_open_database() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        env.boxes().clear();
        // A sample file whose version is "9.001" is rejected by the switch.
        make_sample(QStringLiteral("9.001"));
        env.boxes().expect(QStringLiteral("OR the database exists but is not the correct database version."));
        main.combobox_demonstration_database->setCurrentIndex(1);
        emit main.combobox_demonstration_database->activated(1);
        // The refusal leaves the program database open, puts the combo back on entry 0 and writes
        // 0 to the preference.
        QCOMPARE(db::database_path(), env.database_file());
        QCOMPARE(main.combobox_demonstration_database->currentIndex(), 0);
        QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_link_collapses_and_expands_the_list() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        env.boxes().clear();
        // The first click collapses the list. The label then moves to 45 twips past the right edge
        // of labelprompt_database, and the preference and the global flag are both turned off.
        QTest::mouseClick(main.label_hide_this, Qt::LeftButton);
        QVERIFY(main.combobox_demonstration_database->isHidden());
        QCOMPARE(main.label_hide_this->text(), QStringLiteral("Using a database populated by you >>"));
        QVERIFY(qAbs(left_twips(*main.label_hide_this) - (left_twips(*main.labelprompt_database) +
                                                          width_twips(*main.labelprompt_database) + 45)) <
                15);
        QCOMPARE(get_user_preference(QStringLiteral("show_demo_database_combo")), 0);
        QVERIFY(!g_database_connection.show_demo_database);

        QTest::mouseClick(main.label_hide_this, Qt::LeftButton);
        QVERIFY(!main.combobox_demonstration_database->isHidden());
        QCOMPARE(main.label_hide_this->text(), QStringLiteral("<< Hide This"));
        // Expanded again, the label is at 1080 + 3735 + 45 = 4860 twips and reads without the full
        // stop, unlike right after start.
        QVERIFY(qAbs(left_twips(*main.label_hide_this) - (1080 + 3735 + 45)) < 15);
        QCOMPARE(get_user_preference(QStringLiteral("show_demo_database_combo")), -1);

        // Collapsed by the selector itself, with the sample database chosen.
        g_database_connection.show_demo_database = false;
        update_user_preference(QStringLiteral("Use Demo Database"), -1);
        main.show_demonstration_database_selector(true);
        QCOMPARE(main.label_hide_this->text(), QStringLiteral("Using Evaluation Database >>"));
        QVERIFY(qAbs(left_twips(*main.label_hide_this) - (left_twips(*main.labelprompt_database) +
                                                          width_twips(*main.labelprompt_database) + 35)) <
                15);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_help_toggle_switches_and_hides_the_selector() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        env.boxes().clear();
        QAction* toggle = main.mnuOption_AllowUseOfEvaluationDatabase;
        // The toggle starts checked.
        QVERIFY(toggle->isChecked());

        // Off: back to the program database (already open), selector hidden.
        env.boxes().expect(QStringLiteral("Successfully changed the database."));
        // Turning it off reopens the program database, reports the change, and hides both the
        // combo and its prompt.
        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(main.combobox_demonstration_database->isHidden());
        QVERIFY(main.labelprompt_database->isHidden());
        QCOMPARE(get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")), 0);

        // On without a sample database: refused; the mark goes back and nothing is written.
        env.boxes().expect(QStringLiteral("Corvane cannot locate a Corvane database"));
        // With no sample file, turning it on is refused: the check mark is taken back and both
        // preferences stay 0.
        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(main.combobox_demonstration_database->isHidden());
        QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), 0);
        QCOMPARE(get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")), 0);

        const QString sample = make_sample();
        env.boxes().expect(QStringLiteral("Successfully changed the database."));
        // With a sample file it switches to that file, shows the combo on the entry whose data is
        // -1, and leaves the window out of its loading state.
        toggle->trigger();
        QVERIFY(toggle->isChecked());
        QCOMPARE(db::database_path(), sample);
        QVERIFY(!main.combobox_demonstration_database->isHidden());
        QCOMPARE(main.combobox_demonstration_database->currentData().toInt(), -1);
        QVERIFY(!main.main_form_loading());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_employee_picture_follows_the_database_data() {
        // show is the stored flag string and stored the stored picture name; shown is the picture
        // expected on screen. A "0" flag, an unknown name or an empty name each fall back to
        // EMPLOYEE-DEFAULT.
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chosen and shown") << "1"
                                          << "EMPLOYEE-DENTIST"
                                          << "EMPLOYEE-DENTIST";
        QTest::newRow("chosen, not shown") << "0"
                                           << "EMPLOYEE-DENTIST"
                                           << "EMPLOYEE-DEFAULT";
        QTest::newRow("unknown name") << "1"
                                      << "EMPLOYEE-PILOT"
                                      << "EMPLOYEE-DEFAULT";
        QTest::newRow("empty name") << "1"
                                    << ""
                                    << "EMPLOYEE-DEFAULT";
    }
    void the_employee_picture_follows_the_database() {
        QFETCH(QString, show);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        test_environment env(database_kind::sample);
        // Both values are written before the window starts, so the load reads them.
        update_reference_field_value({5, 1, show});
        update_reference_field_value({5, 2, stored});
        main_corvane_frm& main = start_main_window(env);
        // The on-screen picture is compared pixel for pixel with the registered one.
        QCOMPARE(main.Employee_Image->pixmap().toImage(), named_picture(shown).toImage());
        // Its vertical centre on the arrow's lower edge; the prompts above it, the caption below.
        QCOMPARE(top_twips(*main.Employee_Image), 4440 + 360 - 3300 / 2);
        // The prompt's bottom is 15 twips above the picture.
        QCOMPARE(top_twips(*main.labelprompt_change_employee_image),
                 top_twips(*main.Employee_Image) -
                     (height_twips(*main.labelprompt_change_employee_image) + 15));
        // The caption is 10 twips below the picture's bottom, 3150 + 3300 + 10 = 6460, within 15
        // twips.
        QVERIFY(qAbs(top_twips(*main.employee_label) - (top_twips(*main.Employee_Image) + 3300 + 10)) <= 15);
        QVERIFY(!main.labelprompt_change_employee_image->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    void hide_this_keeps_the_prompts_hidden_at_the_next_start() {
        test_environment env(database_kind::sample);
        main_corvane_frm* main = &start_main_window(env);
        env.boxes().expect(
            QStringLiteral("You can change the Employee image at any time by going to the following "
                           "menu option :\r\n\r\n[Maintenance]->[Preferences]->[Images]->[Set "
                           "Employee Image]"));
        // Clicking hide raises the box naming the Preferences path, hides both prompt labels and
        // stores 0 in the preference.
        QTest::mouseClick(main->label_hide_this_change_employee_image, Qt::LeftButton);
        QVERIFY(main->labelprompt_change_employee_image->isHidden());
        QVERIFY(main->label_hide_this_change_employee_image->isHidden());
        QCOMPARE(get_user_preference(QStringLiteral("show_change_this_image_employee_image")), 0);
        unload_form<main_corvane_frm>();
        flush_unloads();
        // The restarted window reads the stored 0 and keeps the prompts hidden.
        main = &start_main_window(env);
        QVERIFY(main->labelprompt_change_employee_image->isHidden());
        QVERIFY(main->label_hide_this_change_employee_image->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_chooser_shows_the_picked_picture_afterwards() {
        test_environment env(database_kind::sample);
        main_corvane_frm& main = start_main_window(env);
        // The chooser opens as a modal dialog on the click, so the timer finds it as the active
        // modal widget, picks row 6 and presses OK. When no chooser is up, the lambda does
        // nothing.
        QTimer::singleShot(0, [] {
            auto* chooser = qobject_cast<configuration_image_choser_frm*>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("thumbnail_box"));
            list->setCurrentRow(6);
            chooser->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        });
        QTest::mouseClick(main.labelprompt_change_employee_image, Qt::LeftButton);
        // Row 6 stores EMPLOYEE-DENTIST, and the main window shows that picture once the chooser
        // closes.
        QCOMPARE(get_reference_field_value(5, 2), QStringLiteral("EMPLOYEE-DENTIST"));
        QCOMPARE(main.Employee_Image->pixmap().toImage(),
                 named_picture(QStringLiteral("EMPLOYEE-DENTIST")).toImage());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_chooser_saves_what_is_chosen_data() {
        // how selects the way the dialog ends: "ok" clicks OK, "cancel" presses Esc, and any other
        // value activates the row's item. result is the dialog's exit code.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("result");
        // The first picture is saved by OK like any other.
        QTest::newRow("OK on the first") << 0 << "ok"
                                         << "EMPLOYEE-CALLCENTRE" << int(QDialog::Accepted);
        QTest::newRow("OK on another") << 9 << "ok"
                                       << "EMPLOYEE-RETAIL" << int(QDialog::Accepted);
        QTest::newRow("picked") << 14 << "pick"
                                << "EMPLOYEE-FIREMAN" << int(QDialog::Accepted);
        QTest::newRow("picked, the first") << 0 << "pick"
                                           << "EMPLOYEE-CALLCENTRE" << int(QDialog::Accepted);
        QTest::newRow("cancelled") << 5 << "cancel"
                                   << "EMPLOYEE-AIRPORT" << int(QDialog::Rejected);
    }
    void the_chooser_saves_what_is_chosen() {
        QFETCH(int, row);
        QFETCH(QString, how);
        QFETCH(QString, stored);
        QFETCH(int, result);
        test_environment env;
        // AIRPORT is stored before the chooser opens; the cancelled row expects it unchanged.
        update_reference_field_value({5, 2, QStringLiteral("EMPLOYEE-AIRPORT")});
        configuration_image_choser_frm chooser;
        chooser.show();
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("thumbnail_box"));
        // Sixteen thumbnails. The text shown for row 14 is "Lifesaving", while the name it stores
        // is EMPLOYEE-FIREMAN.
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(14)->text(), QStringLiteral("Lifesaving"));
        QCOMPARE(
            chooser.findChild<QLabel*>(QStringLiteral("label_header"))->text(),
            QStringLiteral("Select an 'Employee' image that best suits your Industry or preferences..."));
        list->setCurrentRow(row);
        if (how == QLatin1String("ok")) {
            chooser.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        } else if (how == QLatin1String("cancel")) {
            // Esc rejects the dialog.
            QTest::keyClick(&chooser, Qt::Key_Escape);
        } else {
            // Activating an item saves at once, then closes through timer_close_form. The dialog
            // is still visible right after saving and is given up to 2000 ms to close.
            emit list->itemActivated(list->item(row));
            QCOMPARE(get_reference_field_value(5, 2), stored);
            QVERIFY(chooser.timer_close_form->isActive());
            QVERIFY(chooser.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!chooser.isVisible(), 2000);
        }
        // Every path ends hidden, with the expected stored value and exit code.
        QVERIFY(!chooser.isVisible());
        QCOMPARE(get_reference_field_value(5, 2), stored);
        QCOMPARE(chooser.result(), result);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_guide_panel)

} // namespace
} // namespace test_guide_panel_file

#include "test_guide_panel.moc"
