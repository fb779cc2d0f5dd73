// The week editor's hint box, the selector's hints, the balloon's timer and the view switches.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "platform/busy.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/balloon_tip.h"
#include "widgets/control_geometry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/picture_registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace corvane;
using corvane::test::open_editor;
using corvane::test::test_environment;

namespace test_roster_hints_file {
namespace {

// Looks up a named child of the editor of type T. When none is found it warns and returns null, so
// a missing control fails where it is used.
template <class T> T* control(roster_frm& editor, const char* name) {
    T* found = editor.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// The mouse moves within a control, x and y in pixels.
void move_over(QWidget* widget, int x, int y) {
    // A move with no button pressed, at the widget-local point and at its global point. sendEvent
    // delivers it at once, so the handlers have run before the next check.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A control's place within the editor's client area, in twips.
QPoint place_of(roster_frm& editor, const char* name) {
    // Maps the control's origin into the central widget and multiplies by 15 twips per pixel. A
    // control at (20, 8) pixels is placed at (300, 120).
    QWidget* area = control<QWidget>(editor, "centralwidget");
    const QPoint at = control<QWidget>(editor, name)->mapTo(area, QPoint(0, 0));
    return at * 15;
}

// True only while the label shows and its pixmap has the same pixels as the named picture scaled,
// ignoring aspect ratio and smoothly, to the label's size.
bool shows_picture(QLabel* label, const QString& name) {
    return !label->isHidden() &&
           label->pixmap().toImage() ==
               named_picture(name)
                   .scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .toImage();
}

// Runs Timer1's timeout once; the box is shown or hidden only on such a tick.
void tick(roster_frm& editor) {
    QMetaObject::invokeMethod(editor.Timer1, "timeout");
}

class test_roster_hints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh editor session, and cleanup unloads the form before ending that
    // session.
    void init() {
        test::start_editor_session();
    }
    void cleanup() {
        unload_form<roster_frm>();
        test::end_editor_session();
    }

    // Each row names the grid that reports the move, the zone expected in the hint's control, and
    // the hint's text. The class abbreviations report the employee list as their zone.
    void grid_zones_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("class abbreviations") << "Class_Abrev_Grid"
                                             << "Employee_List"
                                             << "Shows the 'Class' of the 'Employee'.";
        QTest::newRow("control values") << "control_grid"
                                        << "control_grid"
                                        << "Shows the 'Control' data value by period.";
        QTest::newRow("hours") << "hour_grid"
                               << "hour_grid"
                               << "Shows the Hour of the Day.";
        QTest::newRow("tally") << "tally_grid"
                               << "tally_grid"
                               << "Shows the 'Tally' of allocated Employees for the period.";
    }
    void grid_zones() {
        QFETCH(QString, grid);
        QFETCH(QString, zone);
        QFETCH(QString, text);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        auto* bottom_left = control<QLabel>(editor, "BottomLeftPanel");
        // The panel is given text first, so the test can see whether the move's handler empties
        // it.
        bottom_left->setText(QStringLiteral("Ava Brook"));
        // The move's coordinates are added unchanged to the grid's place in twips. The hint's left
        // is place.x + 300, and its top is place.y + 45 + 320, so the box sits 320 twips below the
        // pointer.
        Q_EMIT editor.findChild<grid_control*>(grid)->MouseMove(0, 0, 300.0f, 45.0f);
        QCOMPARE(editor.hint().text, text);
        QCOMPARE(editor.hint().control, zone);
        const QPoint at = place_of(editor, grid.toLatin1().constData());
        QCOMPARE(editor.hint().left, at.x() + 300);
        QCOMPARE(editor.hint().top, at.y() + 45 + 320);
        // The control values leave the panels alone; the others empty the left one.
        QCOMPARE(bottom_left->text().isEmpty(), grid != u"control_grid");
        CORVANE_VERIFY_BOXES(env);
    }

    void the_box_shows_only_with_help_captions() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        auto* help = control<QPlainTextEdit>(editor, "HelpLabel");
        QAction* captions = editor.menu_item(QStringLiteral("Help_Captions"));
        // The captions start off, so the tick below must leave the box hidden.
        QVERIFY(!captions->isChecked());
        Q_EMIT editor.findChild<grid_control*>(QStringLiteral("tally_grid"))->MouseMove(0, 0, 150.0f, 30.0f);
        tick(editor);
        QVERIFY(help->isHidden());
        // The handlers still place the text while the box is off.
        QCOMPARE(help->toPlainText(), editor.hint().text);
        QVERIFY(qAbs(left_twips(*help) - editor.hint().left) < 15);

        captions->trigger();
        tick(editor);
        QVERIFY(!help->isHidden());
        // The box is placed in whole pixels.
        QVERIFY(qAbs(left_twips(*help) - editor.hint().left) < 15);
        QVERIFY(qAbs(top_twips(*help) - editor.hint().top) < 15);

        // A text of 40 characters gets a box 100 twips wider than the text.
        editor.hint().text = QStringLiteral("0123456789012345678901234567890123456789");
        tick(editor);
        // The text's width is the editor font's advance times 15. The room is the viewport's
        // width, less the document margin on both sides, in twips. The two must differ by 100,
        // within a pixel, and the text must stay on one line.
        const int text_width = QFontMetrics(editor.font()).horizontalAdvance(editor.hint().text) * 15;
        const int room =
            (help->viewport()->width() - static_cast<int>(help->document()->documentMargin() * 2)) * 15;
        QVERIFY2(qAbs(room - text_width - 100) < 15, qPrintable(QString::number(room - text_width)));
        QCOMPARE(help->document()->lineCount(), 1);

        // The mouse on the box hides it at once; the control under it brings it back at the next
        // tick.
        move_over(help->viewport(), 5, 5);
        QVERIFY(help->isHidden());
        // The move onto the box also empties the hint's text, so the next tick has nothing to
        // show.
        QVERIFY(editor.hint().text.isEmpty());
        tick(editor);
        QVERIFY(help->isHidden());
        // The stored control is cleared before the tally grid's move is sent again, and the tick
        // after it shows the box.
        editor.hint().control.clear();
        Q_EMIT editor.findChild<grid_control*>(QStringLiteral("tally_grid"))->MouseMove(0, 0, 150.0f, 30.0f);
        tick(editor);
        QVERIFY(!help->isHidden());

        // Over the window itself there is no hint.
        move_over(control<QWidget>(editor, "centralwidget"), 2, 700);
        // The hint's control becomes the editor's own object name, and the emptied text hides the
        // box at the tick.
        QVERIFY(editor.hint().text.isEmpty());
        QCOMPARE(editor.hint().control, editor.objectName());
        tick(editor);
        QVERIFY(help->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    void a_zone_key_shared_keeps_the_box() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        auto* help = control<QPlainTextEdit>(editor, "HelpLabel");
        editor.menu_item(QStringLiteral("Help_Captions"))->trigger();
        // The requirement grid's zone: its hint stays when the mouse moves onto the hour label.
        editor.hide_help_label_on_control_change(QStringLiteral("parameter_grid"));
        editor.hint().text = QStringLiteral("Required staff by period");
        tick(editor);
        QVERIFY(!help->isHidden());
        // The hour label shares the requirement grid's zone, so the text stays and the box stays
        // shown.
        move_over(control<QLabel>(editor, "hour_label"), 3, 3);
        QVERIFY(!help->isHidden());
        QCOMPARE(editor.hint().text, QStringLiteral("Required staff by period"));
        // The location picture is a zone of its own: the box goes until the next tick.
        move_over(control<QLabel>(editor, "LocationBarPicture"), 4, 2);
        QVERIFY(help->isHidden());
        QCOMPARE(editor.hint().text, QStringLiteral("Shows the timebar colour of the selected Location."));
        // The location picture's hint stands 60 twips right of the picture's place.
        QCOMPARE(editor.hint().left, place_of(editor, "LocationBarPicture").x() + 60);
        tick(editor);
        QVERIFY(!help->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_job_description_selector_hints() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        auto* jobs = control<frt_combo>(editor, "ClassJobDescriptionCombo");
        // The focus handler is called directly. It places the hint right beside the selector, with
        // left at the selector's place plus its width in twips, and top level with the selector.
        editor.ClassJobDescriptionCombo_GotFocus();
        QCOMPARE(editor.hint().text,
                 QStringLiteral("Select to view Roster bookings by distinct 'Job Description'"));
        QCOMPARE(editor.hint().left, place_of(editor, "ClassJobDescriptionCombo").x() + width_twips(*jobs));
        QCOMPARE(editor.hint().top, place_of(editor, "ClassJobDescriptionCombo").y());
        // A move over Grid2 while the selector holds focus replaces the wording.
        Q_EMIT editor.findChild<grid_control*>(QStringLiteral("Grid2"))->MouseMove(0, 0, 10.0f, 10.0f);
        QCOMPARE(editor.hint().text, QStringLiteral("Select to view Roster bookings by 'Job Description'"));
        // Losing focus empties the text and leaves parameter_grid as the hint's control.
        editor.ClassJobDescriptionCombo_LostFocus();
        QVERIFY(editor.hint().text.isEmpty());
        QCOMPARE(editor.hint().control, QStringLiteral("parameter_grid"));
        CORVANE_VERIFY_BOXES(env);
    }

    void the_balloon_closes_after_its_time() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        editor.job_description_tooltip->show();
        editor.timer_hidetooltips->start();
        QVERIFY(editor.job_description_tooltip->is_shown());
        // The balloon's timeout is invoked directly: it hides the balloon and stops its own timer,
        // so the balloon closes once.
        QMetaObject::invokeMethod(editor.timer_hidetooltips, "timeout");
        QVERIFY(!editor.job_description_tooltip->is_shown());
        QVERIFY(!editor.timer_hidetooltips->isActive());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_hint_timer_and_the_switches_wait_while_busy() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        auto* help = control<QPlainTextEdit>(editor, "HelpLabel");
        editor.menu_item(QStringLiteral("Help_Captions"))->trigger();
        editor.hint().text = QStringLiteral("Shows the Hour of the Day.");
        {
            // While the busy guard lives, the tick leaves the box hidden. Once the guard's scope
            // ends, the next tick shows it.
            const busy_guard busy;
            tick(editor);
            QVERIFY(help->isHidden());
        }
        tick(editor);
        QVERIFY(!help->isHidden());
        // A view switch picked meanwhile keeps its tick and the stored preference.
        QAction* times = editor.menu_item(QStringLiteral("mnuOption_ViewEmployeePreferenceTimes"));
        {
            const busy_guard busy;
            times->trigger();
        }
        // The switch triggered while busy stays unticked, and its preference stays 0.
        QVERIFY(!times->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_employee_preference_times")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void header_colours_follow_the_switch() {
        test_environment env;
        // The extra job description, id 30 'Host', with a pay rate for class 1, is written before
        // the editor opens, so the selector lists it at index 2.
        test::add_editor_organisation();
        test::run(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (30, 'Host')"));
        test::run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, "
                                 "pay_rate) VALUES (1, 30, 2000)"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        auto* jobs = control<frt_combo>(editor, "ClassJobDescriptionCombo");
        auto* job_picture = control<QLabel>(editor, "JobDescriptionBarPicture");
        auto* location_picture = control<QLabel>(editor, "LocationBarPicture");
        QAction* by_job = editor.menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"));
        QCOMPARE(jobs->itemText(2), QStringLiteral("Host"));
        jobs->set_list_index(2);
        // Picking Host leaves the job-description colour switch on, so the job picture shows and
        // the location picture is hidden.
        QVERIFY(by_job->isChecked());
        QVERIFY(shows_picture(job_picture, QStringLiteral("BAR1"))); // id 30
        QVERIFY(location_picture->isHidden());

        by_job->trigger(); // off: the location's colour, 30 - 1
        // Turning the switch off writes 0 and swaps the pictures; turning it on again writes -1
        // and swaps them back.
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), 0);
        QVERIFY(shows_picture(location_picture, QStringLiteral("BAR29")));
        QVERIFY(job_picture->isHidden());
        by_job->trigger(); // on again
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), -1);
        QVERIFY(shows_picture(job_picture, QStringLiteral("BAR1")));
        QVERIFY(location_picture->isHidden());

        // Location 30 has no department: its change warns. Its colour is BAR30.
        env.boxes().expect(
            QStringLiteral("There are no Location-Department-Class relationships established"));
        auto* locations = control<frt_combo>(editor, "LocationCombo");
        locations->set_list_index(2);
        QCOMPARE(locations->item_data(2), 30);
        // After the location change the switch is off. Triggering it twice ends off again, so the
        // location picture shows.
        QVERIFY(!by_job->isChecked());
        by_job->trigger();
        by_job->trigger();
        QVERIFY(shows_picture(location_picture, QStringLiteral("BAR30")));
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row pairs a menu item with the preference it stores.
    void availability_switches_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("preference");
        QTest::newRow("preference times") << "mnuOption_ViewEmployeePreferenceTimes"
                                          << "view_employee_preference_times";
        QTest::newRow("over bookings") << "mnuOption_ViewEmpPrefTimesOverBooking"
                                       << "view_employee_preference_times_over_bookings";
    }
    void availability_switches() {
        QFETCH(QString, item);
        QFETCH(QString, preference);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // The item starts unticked. Ticking it writes -1 to its preference, and unticking it
        // writes 0.
        QAction* action = editor.menu_item(item);
        QVERIFY(!action->isChecked());
        action->trigger();
        QVERIFY(action->isChecked());
        QCOMPARE(get_user_preference(preference), -1);
        action->trigger();
        QCOMPARE(get_user_preference(preference), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void ctrl_p_and_the_toolbar_flip_the_popup_items() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        QAction* ctrl_p = editor.menu_item(QStringLiteral("mnuOption_ViewAvailabilityOvrRsterBkngs"));
        QAction* popup = editor.menu_item(QStringLiteral("mnuOption_ViewEmpPrefTimesOverBooking"));
        // Ctrl+P ticks both items and writes -1 to the over-bookings preference.
        ctrl_p->trigger();
        QVERIFY(ctrl_p->isChecked());
        QVERIFY(popup->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_employee_preference_times_over_bookings")), -1);
        // The two ticks are independent: the popup one decides.
        popup->trigger();
        QVERIFY(ctrl_p->isChecked());
        // Turning Ctrl+P off leaves the popup item ticked, and the preference stays -1.
        ctrl_p->trigger();
        QVERIFY(!ctrl_p->isChecked());
        QVERIFY(popup->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_employee_preference_times_over_bookings")), -1);

        QAction* times = editor.menu_item(QStringLiteral("mnuOption_ViewEmployeePreferenceTimes"));
        // The toolbar button, given by its key, ticks the preference-times item and writes -1.
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("ViewEmployeeAvailabilityPreferences"));
        QVERIFY(times->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_employee_preference_times")), -1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_hints)

} // namespace
} // namespace test_roster_hints_file

#include "test_roster_hints.moc"
