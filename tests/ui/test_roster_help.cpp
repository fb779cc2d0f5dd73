// The week editor's help: F1 on the day buttons and the two selectors opens their help pages, and
// the required-shift grids place the hint box where their hints belong.
#include "app/folders.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/required_shift_record.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/url_recorder.h"
#include "widgets/control_geometry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace corvane;
using corvane::test::test_environment;
using corvane::test::url_recorder;

namespace test_roster_help_file {
namespace {

// The editor on the small organisation, its help folder holding the program's help pages when asked.
roster_frm& editor_in(const test_environment& env, bool with_help_pages) {
    // The home is set before set_folder_globals runs, so any folder global it derives comes from
    // the test's own home, and the help folder used below lies under it.
    g_home_directory = env.home();
    set_folder_globals();
    if (with_help_pages) {
        // The program's help pages are in the help folder beside the scripts folder. Only plain
        // files are listed, and each is copied under the same name into the home's help folder.
        const QDir pages(test_environment::scripts_folder() + QStringLiteral("/../help"));
        for (const QString& name : pages.entryList(QDir::Files))
            QFile::copy(pages.filePath(name), g_home_directory + g_help_folder + name);
    }
    // The organisation and the Last_Location preference are written before the editor opens, so it
    // opens on location 1.
    test::add_editor_organisation();
    update_user_preference(QStringLiteral("Last_Location"), 1);
    return test::open_editor_window();
}

// Every item whose text matches sets the selector's index, so with two equal texts the last one
// wins, and with none the selection stays. The week is then initialised again, and the current day
// is loaded and displayed for the new selection, in that order, because the display shows what
// load_roster_day has just loaded.
void pick_job_description(roster_frm& editor, const QString& text) {
    auto& jobs = test::editor_child<frt_combo>(editor, "ClassJobDescriptionCombo");
    for (int i = 0; i < jobs.list_count(); ++i)
        if (jobs.itemText(i) == text)
            jobs.set_list_index(i);
    initialise_roster_week();
    load_roster_day(current_week().current_day(), get_current_location_id(),
                    editor.is_class_job_description_mode(), get_current_class_id(0),
                    get_current_job_description_id());
    editor.display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

// Inserts one required shift on the shown day for the editor's current location, class and job
// description. `number` is its schedule sequence number, and `start` and `end` are periods. The
// start time converts its period with offset 0 and the end time with offset -1, so add_shift(1,
// 10, 20) stores periods 10 to 20 with those two derived times.
void add_shift(int number, int start, int end) {
    required_shift_record s;
    s.date = roster_day_date(current_week().current_day());
    s.location_id = get_current_location_id();
    s.class_id = get_current_class_id(0);
    s.job_description_id = get_current_job_description_id();
    s.schedule_sequence_nr = number;
    s.required_staff_count = 1;
    s.start_period = start;
    s.start_time24hr = convert_roster_period_to_24_hour_time(start, 0);
    s.end_period = end;
    s.end_time24hr = convert_roster_period_to_24_hour_time(end, -1);
    insert_required_shift(s);
}

void tick(roster_frm& editor) {
    // Calls Timer1's timeout slot at once, so a test steps the hint box one tick at a time instead
    // of waiting for the timer.
    QMetaObject::invokeMethod(editor.Timer1, "timeout");
}

class test_roster_help : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test starts from empty roster data and with operator 1, Administrator, signed in.
    void init() {
        current_week().data = roster_data_struct{};
        set_session_operator(1, QStringLiteral("Administrator"));
    }
    void cleanup() {
        // Posted deferred deletes are delivered after the unload, so the editor is really gone
        // before the operator is cleared and the next test starts.
        unload_form<roster_frm>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clear_session_operator();
    }

    // Each row gives a control's object name and the one help page that F1 on it opens. Both day
    // buttons share a page.
    void f1_opens_the_controls_page_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::newRow("Tuesday") << "button(1)"
                                 << "roster_day_buttons.html";
        QTest::newRow("Sunday") << "button(6)"
                                << "roster_day_buttons.html";
        QTest::newRow("booking type") << "AllJDAllClassJDCombo"
                                      << "roster_booking_type.html";
        QTest::newRow("job description") << "ClassJobDescriptionCombo"
                                         << "roster_job_description.html";
    }
    void f1_opens_the_controls_page() {
        QFETCH(QString, name);
        QFETCH(QString, page);
        test_environment env;
        roster_frm& editor = editor_in(env, true);
        auto* target = editor.findChild<QWidget*>(name);
        QVERIFY(target);
        QVERIFY(target->isEnabled());
        // The day and both selector indices are noted before any key, so the checks after F1 can
        // show that help changed none of them.
        const int day = current_week().current_day();
        const int booking_type = test::editor_child<frt_combo>(editor, "AllJDAllClassJDCombo").list_index();
        const int job = test::editor_child<frt_combo>(editor, "ClassJobDescriptionCombo").list_index();
        // The recorder starts after the editor is open, so it counts only the URLs opened by the
        // keys below.
        url_recorder urls;
        // Other keys are no help keys.
        QTest::keyClick(target, Qt::Key_F2);
        QTest::keyClick(target, Qt::Key_H);
        QVERIFY(urls.opened.isEmpty());
        // F1 opens exactly one URL, whose file name is the control's page.
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(urls.opened_file_names(), QStringList{page});
        // Help moves nothing: the same day, booking type and job description.
        QCOMPARE(current_week().current_day(), day);
        QCOMPARE(test::editor_child<frt_combo>(editor, "AllJDAllClassJDCombo").list_index(), booking_type);
        QCOMPARE(test::editor_child<frt_combo>(editor, "ClassJobDescriptionCombo").list_index(), job);
        CORVANE_VERIFY_BOXES(env);
    }

    // Without the help pages F1 is quiet: the contents when they are there, else nothing at all.
    void f1_without_help_pages() {
        test_environment env;
        // Opened without copying the pages, so the help folder holds no page for any of these
        // controls.
        roster_frm& editor = editor_in(env, false);
        url_recorder urls;
        QTest::keyClick(&test::editor_child<QPushButton>(editor, "button(2)"), Qt::Key_F1);
        QTest::keyClick(&test::editor_child<frt_combo>(editor, "ClassJobDescriptionCombo"), Qt::Key_F1);
        QVERIFY(urls.opened.isEmpty());

        // Writing contents.html alone is enough for the next F1 to open that file, and the editor
        // stays visible afterwards.
        QFile contents(g_home_directory + g_help_folder + QStringLiteral("contents.html"));
        QVERIFY(contents.open(QIODevice::WriteOnly));
        contents.write("<p>contents</p>");
        contents.close();
        QTest::keyClick(&test::editor_child<frt_combo>(editor, "AllJDAllClassJDCombo"), Qt::Key_F1);
        QCOMPARE(urls.opened_file_names(), QStringList{QStringLiteral("contents.html")});
        QVERIFY(editor.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    // The time bar's and the list's hints go to the left edge at the top of the employee list, not
    // where the last hint zone put the box.
    void required_shift_hints_sit_above_the_employee_list_data() {
        // Each row names a required-shift grid and the text its hint must begin with.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("text");
        QTest::newRow("time bar") << "required_shifts_grid"
                                  << "Required Shifts Timebar Grid";
        QTest::newRow("list") << "RequiredShiftDBGrid"
                              << "Click to select the 'Required Shifts Grid'";
    }
    void required_shift_hints_sit_above_the_employee_list() {
        QFETCH(QString, grid);
        QFETCH(QString, text);
        test_environment env;
        // Required shifts are switched on (-1) before the editor opens, so the required-shift view
        // can be checked on below.
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        roster_frm& editor = editor_in(env, false);
        // Cook gets two required shifts, on periods 10 to 20 and 30 to 40, so the time bar and the
        // list have rows.
        pick_job_description(editor, QStringLiteral("Cook"));
        add_shift(1, 10, 20);
        add_shift(2, 30, 40);
        QAction* view = editor.menu_item(QStringLiteral("mnuOption_ViewRequiredShifts"));
        view->trigger();
        QVERIFY(view->isChecked());
        // Help_Captions turns the hint box on, so a tick can show it.
        editor.menu_item(QStringLiteral("Help_Captions"))->trigger();
        auto& help = test::editor_child<QPlainTextEdit>(editor, "HelpLabel");
        auto& names = test::editor_child<grid_control>(editor, "Employee_List");

        // Another zone first puts the box somewhere else.
        Q_EMIT test::editor_child<grid_control>(editor, "tally_grid").MouseMove(0, 0, 900.0f, 60.0f);
        tick(editor);
        QVERIFY(!help.isHidden());
        QVERIFY(qAbs(left_twips(help) - 10) > 100);

        Q_EMIT test::editor_child<grid_control>(editor, grid.toLatin1().constData())
            .MouseMove(0, 0, 600.0f, 90.0f);
        // The hint's own fields are checked first: it starts 10 twips from the left, at the top of
        // the employee list, and that top must be above zero.
        QVERIFY(editor.hint().text.startsWith(text));
        QCOMPARE(editor.hint().left, 10);
        QCOMPARE(editor.hint().top, top_twips(names));
        QVERIFY(top_twips(names) > 0);
        tick(editor);
        QVERIFY(!help.isHidden());
        // Each hint line is one line of the box, and the box is tall enough for all of them.
        const QStringList lines = help.toPlainText().split(u'\n');
        QCOMPARE(lines.first(), text);
        // The hint's lines are separated by CRLF, while the box's text splits on \n, so the box
        // has one line more than there are CRLFs.
        QCOMPARE(lines.size(), editor.hint().text.count(QStringLiteral("\r\n")) + 1);
        QVERIFY(lines.size() * QFontMetrics(help.font()).lineSpacing() <= help.viewport()->height());
        // The box is placed in whole pixels.
        QVERIFY(qAbs(left_twips(help) - 10) < 15);
        QVERIFY(qAbs(top_twips(help) - top_twips(names)) < 15);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_help)

} // namespace
} // namespace test_roster_help_file

#include "test_roster_help.moc"
