/*
 * Drives the add, edit and delete class windows with simulated keys and mouse clicks, then checks
 * both the widgets and the database rows they leave. Each test builds a fresh test_environment,
 * usually loads the class fixture, opens a window through open_window and works its controls by
 * object name through control. Each test ends with CORVANE_VERIFY_BOXES, so the message boxes it
 * expected must have been shown. A slot named X_data feeds rows to the slot X, which reads them
 * with QFETCH. With the fixture loaded there are three classes, and the add window is expected to
 * reserve id 4.
 */
#include "../classes/class_fixture.h"
#include "classes/add_class_frm.h"
#include "classes/delete_class_frm.h"
#include "classes/edit_class_frm.h"
#include "app/preferences.h"
#include "app/database_session.h"
#include "app/folders.h"
#include "data/ztable_class.h"
#include "platform/random.h"
#include "roster/model/roster_time_texts.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "widgets/form_instance.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace corvane;
using corvane::test::count;
using corvane::test::count_rows;
using corvane::test::test_environment;

// Registers class_window with Qt's meta-type system, so it can be a QTest::addColumn type and be
// read back with QFETCH.
Q_DECLARE_METATYPE(corvane::class_window)

namespace test_class_windows_file {
namespace {

// Looks a child widget up by object name and type. If none is found, qFatal aborts the whole test
// run instead of returning null, so callers dereference the result without checking.
template <class W> W* control(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Builds either an empty add window or an edit window for class_id. For an edit, the stored record
// is loaded and its Class_Id is set before the window gets it. The window is shown and awaited
// until it is active, so that simulated keys reach it.
std::unique_ptr<class_details_frm> open_window(class_window kind, int class_id = 1) {
    std::unique_ptr<class_details_frm> window;
    if (kind == class_window::add) {
        window = std::make_unique<add_class_frm>();
    } else {
        class_record edited;
        get_class_details_by_id(class_id, edited);
        edited.Class_Id = class_id;
        window = std::make_unique<edit_class_frm>(edited);
    }
    window->show();
    // A window that never becomes active only logs a warning; the test carries on.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("class window not active");
    return window;
}

// Replaces a box's text the way a user would: select all, one Backspace, then one key event per
// character, so the window's key handlers see each key. An empty text just leaves the box cleared.
void type_into(QWidget& window, const char* name, const QString& text) {
    auto* box = control<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Return is what commits a typed rate in Text1 or a job description in Text2 in these tests.
void press_enter(QWidget& window, const char* name) {
    QTest::keyClick(control<QLineEdit>(window, name), Qt::Key_Return);
}

// List mouse events go to the viewport, at the centre of the item's visual rectangle; row must
// name an existing item.
void click_item(QWidget& window, const char* list_name, int row) {
    auto* list = control<QListWidget>(window, list_name);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The mouse's own sequence: press, release, then the second press that arrives as a double-click.
void double_click_item(QWidget& window, const char* list_name, int row) {
    auto* list = control<QListWidget>(window, list_name);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Moves the focus on and lets the leaving check run.
void leave_to(QWidget& window, const char* next) {
    // Two passes of processEvents let the focus-change events run, and then anything their
    // handlers posted, before the caller checks the outcome.
    control<QWidget>(window, next)->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A rate of 1100 with the job description Barista, and limits that pass every rule.
void fill_new_class(QWidget& window) {
    // The order matters. The rate is committed with Return and then selected in list1 before the
    // job description is typed into Text2, so the description goes with that rate.
    type_into(window, "Text4", QStringLiteral("Barista"));
    type_into(window, "Text3", QStringLiteral("BA"));
    type_into(window, "Text1", QStringLiteral("1100"));
    press_enter(window, "Text1");
    click_item(window, "list1", 0);
    type_into(window, "Text2", QStringLiteral("Barista"));
    press_enter(window, "Text2");
    // After this, the test expects optimal_max_hrs_text to be 8, like field3, and
    // optimal_mean_hrs_text to be 6, midway between field3's 8 and field4's 4.
    type_into(window, "field1", QStringLiteral("38"));
    type_into(window, "field3", QStringLiteral("8"));
    // Moving the focus to field4 runs field3's leaving check before field4 is typed; the final
    // move back to field1 runs field4's check.
    leave_to(window, "field4");
    type_into(window, "field4", QStringLiteral("4"));
    leave_to(window, "field1");
}

// Qt Test runs these private slots in the order they are declared.
class test_class_windows : public QObject {
    Q_OBJECT
private slots:
    void add_window_saves_under_the_reserved_id() {
        test_environment env;
        test::add_class_fixture();
        auto window = open_window(class_window::add);
        QCOMPARE(window->windowTitle(), QStringLiteral("Add Class Details"));
        // The add window holds the next free id from the moment it opens, before anything is
        // saved.
        QCOMPARE(window->class_id(), 4);
        fill_new_class(*window);
        QCOMPARE(control<QLineEdit>(*window, "optimal_max_hrs_text")->text(), QStringLiteral("8"));
        QCOMPARE(control<QLineEdit>(*window, "optimal_mean_hrs_text")->text(), QStringLiteral("6"));
        // The rate row is already in the table under id 4 before Save is pressed, so the window
        // writes rates as they are entered.
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate WHERE class_id = 4 AND "
                                 "pay_rate = 1100")),
            1);
        // Command2 is the button that accepts the window and saves the class.
        QTest::mouseClick(control<QPushButton>(*window, "Command2"), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        class_record saved;
        get_class_details_by_id(4, saved);
        QCOMPARE(saved.Class_Name, QStringLiteral("Barista"));
        QCOMPARE(saved.Max_Hrs_Day, 8.0);
        // The penalties were never typed, so these 100s are the values the add window starts with.
        QCOMPARE(saved.Overtime_Penalty, 100);
        QCOMPARE(saved.Saturday_Penalty, 100);
    }

    // Cancel and the close box both take back the rows written under the reserved id.
    void add_window_cancel_leaves_nothing_data() {
        QTest::addColumn<bool>("close_box");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    // Both ways out have to delete the pay-rate rows written under id 4 and leave only the three
    // fixture classes.
    void add_window_cancel_leaves_nothing() {
        QFETCH(bool, close_box);
        test_environment env;
        test::add_class_fixture();
        auto window = open_window(class_window::add);
        fill_new_class(*window);
        if (close_box)
            window->close();
        else
            QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate WHERE class_id = 4")),
            0);
        QCOMPARE(count_classes(), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void reserved_id_taken_meanwhile() {
        test_environment env;
        test::add_class_fixture();
        auto window = open_window(class_window::add);
        fill_new_class(*window);
        // A second planner takes id 4 after this window reserved it. Saving must then warn, keep
        // the window open and leave the other planner's class untouched.
        test::run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name) VALUES (4, 'Other planner')"));
        env.boxes().expect(QStringLiteral("Another user has added a class with the id 4"));
        QTest::mouseClick(control<QPushButton>(*window, "Command2"), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(window->isVisible());
        QCOMPARE(get_class_name_by_id(4), QStringLiteral("Other planner"));
    }

    void edit_window_shows_and_saves_the_class() {
        test_environment env;
        test::add_class_fixture();
        auto window = open_window(class_window::edit);
        QCOMPARE(window->windowTitle(), QStringLiteral("Edit Class Details"));
        // Class 1 in the fixture is Cook, with a single rate in list1; selecting that rate fills
        // List2 with two entries.
        QCOMPARE(control<QLineEdit>(*window, "Text4")->text(), QStringLiteral("Cook"));
        QCOMPARE(control<QListWidget>(*window, "list1")->count(), 1);
        click_item(*window, "list1", 0);
        QCOMPARE(control<QListWidget>(*window, "List2")->count(), 2);
        QCOMPARE(control<QTabWidget>(*window, "SSTab2")->tabText(1), QStringLiteral("Auto Scheduling"));
        type_into(*window, "optimal_min_hrs_text", QStringLiteral("4"));
        type_into(*window, "optimal_max_hrs_text", QStringLiteral("8"));
        type_into(*window, "optimal_mean_hrs_text", QStringLiteral("6"));
        // field7 is stored as the public holiday penalty, as checked after the save.
        type_into(*window, "field7", QStringLiteral("250"));
        QTest::mouseClick(control<QPushButton>(*window, "Command2"), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(get_class_public_holiday_penalty_by_id(1), 250);
    }

    // Double-clicking a rate asks before deleting it; employees paid that rate keep it (edit
    // window). Class 3 pays Cleaner at 800 and nobody holds that rate.
    void double_clicking_a_rate_data() {
        QTest::addColumn<class_window>("kind");
        QTest::addColumn<int>("class_id");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("rows_left");
        // Expected only after answering Yes for a rate that employees hold; rows_left 2 means
        // class 1's rows all stay.
        const QString held = QStringLiteral("There are employees who are graded under this PayRate.");
        QTest::newRow("add window, Yes") << class_window::add << 4 << "1100" << int(mb_yes) << QString() << 0;
        QTest::newRow("add window, No") << class_window::add << 4 << "1100" << int(mb_no) << QString() << 1;
        QTest::newRow("edit window, rate nobody holds")
            << class_window::edit << 3 << "800" << int(mb_yes) << QString() << 0;
        QTest::newRow("edit window, rate held by employees")
            << class_window::edit << 1 << "1000" << int(mb_yes) << held << 2;
    }
    void double_clicking_a_rate() {
        QFETCH(class_window, kind);
        QFETCH(int, class_id);
        QFETCH(QString, rate);
        QFETCH(int, answer);
        QFETCH(QString, refusal);
        QFETCH(int, rows_left);
        test_environment env;
        test::add_class_fixture();
        // Adds the Cleaner row at 800 for class 3 that the data comment relies on.
        test::run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, "
                                 "pay_rate) VALUES (3, 3, 800)"));
        auto window = open_window(kind, class_id);
        // The add window starts with no rates, so one is entered first under the reserved id 4.
        if (kind == class_window::add) {
            type_into(*window, "Text1", rate);
            press_enter(*window, "Text1");
            click_item(*window, "list1", 0);
            type_into(*window, "Text2", QStringLiteral("Barista"));
            press_enter(*window, "Text2");
        }
        auto* list = control<QListWidget>(*window, "list1");
        QCOMPARE(list->count(), 1);
        // The boxes are expected in this order: the confirmation, answered with answer, then the
        // refusal if the row has one.
        env.boxes().expect(QStringLiteral("Do you want to delete the %1 Pay Rate?").arg(rate), answer);
        if (!refusal.isEmpty())
            env.boxes().expect(refusal);
        double_click_item(*window, "list1", 0);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate WHERE class_id = :c"),
                  {{QStringLiteral(":c"), class_id}}),
            rows_left);
        // The rate stays listed unless every one of its rows was deleted.
        QCOMPARE(list->count(), rows_left == 0 ? 0 : 1);
        // A deleted rate also clears Text1 and empties List2.
        if (rows_left == 0) {
            QVERIFY(control<QLineEdit>(*window, "Text1")->text().isEmpty());
            QCOMPARE(control<QListWidget>(*window, "List2")->count(), 0);
        }
        // The focus ends in Text1 in every row: after Yes, after No and after a refusal.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(*window, "Text1"));
    }

    // A refusal that keeps the focus: one box, the text put back, the focus in the box.
    void leaving_a_penalty_box_data() {
        QTest::addColumn<class_window>("kind");
        QTest::newRow("add") << class_window::add;
        QTest::newRow("edit") << class_window::edit;
    }
    void leaving_a_penalty_box() {
        QFETCH(class_window, kind);
        test_environment env;
        test::add_class_fixture();
        auto window = open_window(kind);
        // Page 1 of tabcontrol_rules holds field5 and field6.
        control<QTabWidget>(*window, "tabcontrol_rules")->setCurrentIndex(1);
        // An empty field5 is refused on leaving, as a 0% penalty: its text goes back to 100 and
        // the focus stays in it.
        type_into(*window, "field5", QString());
        env.boxes().expect(QStringLiteral("Can't have a 0% penalty rate"));
        leave_to(*window, "field6");
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(control<QLineEdit>(*window, "field5")->text(), QStringLiteral("100"));
        QVERIFY(control<QLineEdit>(*window, "field5")->hasFocus());
        // A letter never reaches an hour box.
        env.boxes().expect(QStringLiteral("Must Press Numeric Keys in this field"));
        // The letter is refused with a box and does not change the 100.
        QTest::keyClick(control<QLineEdit>(*window, "field5"), Qt::Key_A);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(control<QLineEdit>(*window, "field5")->text(), QStringLiteral("100"));
    }

    void help_panel_follows_the_mouse() {
        test_environment env;
        // The help preference is switched off before the window opens, so the panel starts blank.
        update_user_preference(QStringLiteral("show_help_text_class_form"), 0);
        auto window = open_window(class_window::add);
        auto* panel = control<QLabel>(*window, "Label15");
        auto* field1 = control<QLineEdit>(*window, "field1");
        QTest::mouseMove(field1);
        QVERIFY(panel->text().isEmpty()); // the preference is off
        // Triggering Help_Captions switches the captions on and gives the panel its coloured
        // background.
        window->Help_Captions->trigger();
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 255, 224));
        // Two moves to different points, so the window sees a real movement inside field1 rather
        // than a single entry event.
        QTest::mouseMove(field1, QPoint(5, 5));
        QTest::mouseMove(field1, QPoint(6, 6));
        QVERIFY(
            panel->text().startsWith(QStringLiteral("Sets the 'Maximum Hours Per Week' for this Class.")));
        // A point on Frame3D2, away from the controls, blanks the panel again.
        QTest::mouseMove(control<QWidget>(*window, "Frame3D2"), QPoint(300, 180));
        QVERIFY(panel->text().isEmpty());
    }

    // Bands: codes from the abbreviation, delete with renumbering, refused cells put back.
    void overtime_grid() {
        test_environment env;
        test::add_class_fixture();
        // Class 2 has three overtime bands, shown in four columns.
        auto window = open_window(class_window::edit, 2);
        auto* grid = control<QTableView>(*window, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 3);
        // The view itself has the rows and columns, not only its model.
        QCOMPARE(grid->verticalHeader()->count(), 3);
        QCOMPARE(grid->horizontalHeader()->count(), 4);
        // Deleting the second band renumbers the one after it to sequence 2; that band keeps its
        // code KH-OT3.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("KH-OT3"));
        QCOMPARE(grid->verticalHeader()->count(), 2);
        // A fractional penalty is shown as 150, with the fraction dropped.
        grid->model()->setData(grid->model()->index(0, 3), QStringLiteral("150.5"));
        QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("150"));
        // An accepted penalty is written straight to the Overtime_Type row with Sequence_Nr 1,
        // with no save.
        grid->model()->setData(grid->model()->index(0, 3), QStringLiteral("175"));
        QCOMPARE(
            count(QStringLiteral("SELECT Penalty FROM Overtime_Type WHERE Class_Id = 2 AND Sequence_Nr = 1")),
            175);
        // Command3 appends a band; the new third row also gets the code KH-OT3.
        QTest::mouseClick(control<QPushButton>(*window, "Command3"), Qt::LeftButton);
        QCOMPARE(grid->model()->index(2, 1).data().toString(), QStringLiteral("KH-OT3"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Work rules are checked in both windows; the add window's rows go with Cancel.
    void work_rule_grid_data() {
        QTest::addColumn<class_window>("kind");
        QTest::newRow("add") << class_window::add;
        QTest::newRow("edit") << class_window::edit;
    }
    void work_rule_grid() {
        QFETCH(class_window, kind);
        test_environment env;
        test::add_class_fixture();
        // The add window ignores class 3 and uses its reserved id, so the id is read back from the
        // window.
        auto window = open_window(kind, 3);
        const int class_id = window->class_id();
        auto* grid = control<QTableView>(*window, "DBGrid2");
        QTest::mouseClick(control<QPushButton>(*window, "Command4"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 1);
        // A value of 2 in column 1 is refused and the cell goes back to 1; after column 2 is set
        // to 7, a value of 5 is accepted and stored.
        grid->model()->setData(grid->model()->index(0, 1), QStringLiteral("2"));
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("1"));
        grid->model()->setData(grid->model()->index(0, 2), QStringLiteral("7"));
        grid->model()->setData(grid->model()->index(0, 1), QStringLiteral("5"));
        QCOMPARE(count(QStringLiteral("SELECT Maximum_Days FROM Work_Rules WHERE Class_Id = :c"),
                       {{QStringLiteral(":c"), class_id}}),
                 5);
        // Cancel removes the add window's work rule; the edit window's rule stays, because it was
        // stored as soon as it was entered.
        QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Work_Rules WHERE Class_Id = :c"),
                       {{QStringLiteral(":c"), class_id}}),
                 kind == class_window::add ? 0 : 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Every class's templates show with their class; only the edited class's rows change.
    void shift_template_grid() {
        test_environment env;
        test::add_class_fixture();
        auto window = open_window(class_window::edit, 2);
        auto* grid = control<QTableView>(*window, "class_shift_dbgrid");
        // The first of class 2's two rows belongs to class 3 and is read-only, so Up leaves its
        // time at 07.30.
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("3"));
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 2)) & Qt::ItemIsEditable));
        grid->setCurrentIndex(grid->model()->index(0, 2));
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("07.30"));

        // Command7 adds an editable row for class 2. Up on its end time moves it on by a quarter
        // hour, and the current row stays on it.
        QTest::mouseClick(control<QPushButton>(*window, "Command7"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->verticalHeader()->count(), 3);
        QVERIFY(grid->model()->flags(grid->model()->index(2, 2)) & Qt::ItemIsEditable);
        grid->setCurrentIndex(grid->model()->index(2, 4));
        const QString end = grid->model()->index(2, 4).data().toString();
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->model()->index(2, 4).data().toString(), increment_time_text_quarter_hour(end));
        QCOMPARE(grid->currentIndex().row(), 2);
        QCOMPARE(count(QStringLiteral("SELECT end_period FROM class_shift WHERE class_id = 2")), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // Leaving the deviation box with usable durations draws the preview in dark blue.
    void preview_draws_on_leaving_a_box() {
        test_environment env;
        test::add_class_fixture();
        // A fixed seed makes the preview draw the same points on every run; it is cleared again
        // before the test ends.
        set_fixed_random_seed(7);
        auto window = open_window(class_window::edit, 1);
        control<QTabWidget>(*window, "SSTab2")->setCurrentIndex(1);
        auto* picture = control<QWidget>(*window, "Picture2");
        // Scans every pixel of the grabbed picture for the preview's dark blue.
        const auto has_points = [picture] {
            const QImage image = picture->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == QColor(0, 0, 100))
                        return true;
            return false;
        };
        QVERIFY(has_points()); // the tab's page came up with the class's durations
        // A deviation of 0 leaves no usable durations, so after the focus leaves, the picture must
        // hold no dark blue.
        type_into(*window, "standard_deviation_text", QStringLiteral("0"));
        leave_to(*window, "optimal_mean_hrs_text");
        QVERIFY(!has_points()); // a deviation of 0 draws nothing
        set_fixed_random_seed(std::nullopt);
        CORVANE_VERIFY_BOXES(env);
    }

    // On the sample organisation a planner adds a class, edits it and deletes it again.
    void add_edit_and_delete_on_the_sample() {
        // Runs on the sample database, so the new id and the class count come from the data rather
        // than from fixed numbers.
        test_environment env(test::database_kind::sample);
        const int classes = count_classes();
        auto window = open_window(class_window::add);
        const int new_id = window->class_id();
        fill_new_class(*window);
        QTest::mouseClick(control<QPushButton>(*window, "Command2"), Qt::LeftButton);
        QCOMPARE(count_classes(), classes + 1);

        window = open_window(class_window::edit, new_id);
        type_into(*window, "field2", QStringLiteral("10"));
        QTest::mouseClick(control<QPushButton>(*window, "Command2"), Qt::LeftButton);
        class_record saved;
        get_class_details_by_id(new_id, saved);
        QCOMPARE(saved.Min_Hrs_Week, 10.0);

        delete_class_frm remover;
        auto* list = control<QComboBox>(remover, "Combo1");
        // The combo box stores each class's id as item data, so findData selects the new class.
        list->setCurrentIndex(list->findData(new_id));
        QTest::mouseClick(control<QPushButton>(remover, "Command1"), Qt::LeftButton);
        QCOMPARE(count_classes(), classes);
        // After the delete, the next id is still new_id + 1: the freed id is not handed out again.
        QCOMPARE(get_next_class_id(), new_id + 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The Class menu offers its three commands once the main window has registered the windows.
    void class_menu_items_are_offered() {
        test_environment env;
        // The folder globals, home directory and connected flag are what the main window needs
        // before its menus are built.
        set_folder_globals();
        g_home_directory = env.home();
        g_database_connection.connected = true;
        form<main_container_frm>().show_main_window();
        main_corvane_frm& main = form<main_corvane_frm>();
        for (const char* item : {"Add_Class", "Edit_Class", "Delete_Class"})
            QVERIFY2(main.menu_item(QLatin1String(item))->isEnabled(), item);
        unload_form<main_corvane_frm>();
        unload_form<main_container_frm>();
        // Runs the pending deferred deletions, so the unloaded forms are destroyed before the
        // environment is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_window() {
        test_environment env;
        test::add_class_fixture();
        // Clears class 2's employees so that class can be deleted; the first class in the list
        // still has employees.
        test::run(QStringLiteral("DELETE FROM Employee WHERE Class_Id = 2"));
        delete_class_frm window;
        window.show();
        auto* list = control<QComboBox>(window, "Combo1");
        QCOMPARE(list->count(), 3);
        env.boxes().expect(QStringLiteral("This Class is used by 'Employee' records."));
        // The first class is refused, because Employee records use it, and the list stays at
        // three.
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        QCOMPARE(list->count(), 3);
        // Deleting the class at index 1 shrinks the list to two and moves the selection to the
        // first entry.
        list->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(count_classes(), 2);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_class_windows)

} // namespace
} // namespace test_class_windows_file

#include "test_class_windows.moc"
