/*
 * Exercises the organisation maintenance windows by working their controls by object name and
 * checking both the widgets and the rows the database ends up holding. Most tests load a small
 * fixture, open a window with open_window, which shows it without a modal loop, and click buttons
 * by name. The rows are then read back with count, linked, rule or db::scalar. The message boxes a
 * step should raise are declared beforehand with env.boxes().expect, with the answer to give where
 * one is needed. Each test that opens a window ends with CORVANE_VERIFY_BOXES. close_window
 * unloads and flushes deferred deletes, so a later open gets a new instance.
 */
#include "app/preferences.h"
#include "maintenance/auto_roster_preferences_frm.h"
#include "maintenance/delete_list_frm.h"
#include "maintenance/department_details_frm.h"
#include "maintenance/edit_department_type_frm.h"
#include "maintenance/location_details_frm.h"
#include "maintenance/organisation_fixture.h"
#include "maintenance/organisation_windows_frm.h"
#include "maintenance/reference_field_details_frm.h"
#include "maintenance/relationship_editor_frm.h"
#include "maintenance/weighting_frm.h"
#include "platform/message_box.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_organisation_windows_file {
namespace {

// Searches all descendants for a control of type W with that object name. A missing name stops the
// whole program through qFatal instead of handing a null pointer to the test, so a renamed control
// is reported by name.
template <class W> W* control(QWidget& window, const QString& name) {
    W* found = window.findChild<W*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Accepts any QAbstractButton, so push buttons, tool buttons and check boxes are all clicked the
// same way, at their centre.
void click(QWidget& window, const char* name) {
    QTest::mouseClick(control<QAbstractButton>(window, QLatin1String(name)), Qt::LeftButton);
}

// Shows the window (its tests drive it without a modal loop) and gives it back; `args` build a
// window of one record.
template <class F, class... A> F& open_window(A... args) {
    // args are forwarded to form<F>, which is how a window is opened on one record, for example
    // edit_location_frm on location 2.
    F& window = form<F>(args...);
    window.show();
    return window;
}

// Unloads the form and delivers pending deletes, so the next open_window of the same type builds a
// new window.
template <class F> void close_window() {
    unload_form<F>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Item texts in row order, for comparison with a literal list.
QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

// Makes the first exact match current. A failed QVERIFY here only returns from this helper, so the
// calling test carries on after recording the failure.
void select_entry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

// Gives 1 when the department and location are linked and 0 when not, with both ids bound as
// parameters.
int linked(int department_id, int location_id) {
    return count(
        QStringLiteral(
            "SELECT COUNT(*) FROM Department_Location WHERE Department_Id = :d AND Location_Id = :l"),
        {{QStringLiteral(":d"), department_id}, {QStringLiteral(":l"), location_id}});
}

// Joins control value, weighting and minimum of one Weighting row with commas, for example
// "2,1.0,4". When no row matches, the result compares equal to an empty QString, which
// close_box_and_escape_write_nothing relies on.
QString rule(int location_id, int class_id, int job_description_id) {
    return db::scalar(
               QStringLiteral("SELECT control_value || ',' || weighting || ',' || minimum FROM Weighting"
                              " WHERE location_id = :l AND class_id = :c AND job_description_id = :j"),
               {{QStringLiteral(":l"), location_id},
                {QStringLiteral(":c"), class_id},
                {QStringLiteral(":j"), job_description_id}})
        .toString();
}

// Each private slot is a test run by QtTest; preferences_start_states_data feeds rows to
// preferences_start_states through the _data naming rule.
class test_organisation_windows : public QObject {
    Q_OBJECT
private slots:
    void every_window_is_registered();
    void add_department_keeps_input_after_refusal();
    void add_location_with_empty_name_closes();
    void edit_location_shows_and_saves_the_picked_location();
    void delete_window_keeps_first_entry_then_closes_on_last();
    void location_editor_opens_by_location();
    void moves_and_save_store_the_final_state();
    void item_change_asks_before_dropping_moves();
    void close_asks_only_after_a_move();
    void reference_field_type_change_empties_cardinality();
    void reference_field_keys_filtered();
    void department_type_slots_and_gap();
    void preferences_start_states_data();
    void preferences_start_states();
    void preferences_ok_and_day_order();
    void weighting_first_load_and_changes();
    void weighting_close_with_empty_minimum();
    void close_box_and_escape_write_nothing();
    void planner_sets_up_a_location_on_the_sample_database();
};

// Registration is by the exact names listed, including the capital F in
// department_class_relationships_Frm. QVERIFY2 reports which name failed.
void test_organisation_windows::every_window_is_registered() {
    register_organisation_windows();
    for (const char* name :
         {"add_department_frm", "edit_department_frm", "delete_department_frm", "add_location_frm",
          "edit_location_frm", "delete_location_frm", "department_location_relationships_frm",
          "department_class_relationships_Frm", "add_reference_field_frm", "edit_reference_field_frm",
          "delete_reference_field_frm", "edit_department_type_frm", "auto_roster_preferences",
          "weighting_frm"})
        QVERIFY2(is_window_registered(QLatin1String(name)), name);
}

// The fixture already has code k1, so the first save is refused: the window stays open and keeps
// the typed name. The second try with B1 closes the window and writes exactly one Bar row.
void test_organisation_windows::add_department_keeps_input_after_refusal() {
    test_environment env;
    test::load_organisation_fixture();
    add_department_frm& window = open_window<add_department_frm>();
    QCOMPARE(window.windowTitle(), QStringLiteral("Add Department"));
    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("Text1")), QStringLiteral("Bar"));
    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("Text2")), QStringLiteral("k1"));
    env.boxes().expect(QStringLiteral("This Departmen Code is already used by another Department."));
    click(window, "Command1");
    QVERIFY(window.isVisible());
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("Bar"));
    control<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("B1"));
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Department WHERE Department_Name = 'Bar'")), 1);
    close_window<add_department_frm>();
    CORVANE_VERIFY_BOXES(env);
}

// The name and code boxes are capped at 80 and 20 characters. Saving with no name shows the box
// and still closes the window, and no Location row is written.
void test_organisation_windows::add_location_with_empty_name_closes() {
    test_environment env;
    add_location_frm& window = open_window<add_location_frm>();
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->maxLength(), 80);
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text2"))->maxLength(), 20);
    env.boxes().expect(QStringLiteral("You Must Enter a Location Name before saving."));
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Location")), 0);
    close_window<add_location_frm>();
    CORVANE_VERIFY_BOXES(env);
}

// The window opens on location 2 with its stored name and Text3 value. The apostrophe in the new
// name comes back from the database unchanged.
void test_organisation_windows::edit_location_shows_and_saves_the_picked_location() {
    test_environment env;
    test::load_organisation_fixture();
    edit_location_frm& window = open_window<edit_location_frm>(2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Edit Location Form"));
    QLineEdit* name = control<QLineEdit>(window, QStringLiteral("Text1"));
    QCOMPARE(name->text(), QStringLiteral("Mall"));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text3"))->text(), QStringLiteral("C2"));
    name->setText(QStringLiteral("Mall's End"));
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    QCOMPARE(
        db::scalar(QStringLiteral("SELECT Location_Name FROM Location WHERE Location_Id = 2")).toString(),
        QStringLiteral("Mall's End"));
    close_window<edit_location_frm>();
    CORVANE_VERIFY_BOXES(env);
}

// The list starts on Harbour and index 1 is Mall. After each confirmed delete the window stays
// open and the selection goes back to the first entry, so the loop deletes Harbour and then
// Airport. The last delete closes the window and leaves no Location rows.
void test_organisation_windows::delete_window_keeps_first_entry_then_closes_on_last() {
    test_environment env;
    test::load_organisation_fixture();
    delete_location_frm& window = open_window<delete_location_frm>();
    QComboBox* list = control<QComboBox>(window, QStringLiteral("Combo1"));
    QCOMPARE(list->currentText(), QStringLiteral("Harbour"));
    list->setCurrentIndex(1);
    env.boxes().expect(QStringLiteral("delete the Location 'Mall'"), mb_yes);
    click(window, "Command1");
    QVERIFY(window.isVisible());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("Harbour"));
    for (const char* name : {"Harbour", "Airport"}) {
        env.boxes().expect(QStringLiteral("delete the Location '%1'").arg(QLatin1String(name)), mb_yes);
        click(window, "Command1");
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Location")), 0);
    close_window<delete_location_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::location_editor_opens_by_location() {
    test_environment env;
    test::load_organisation_fixture();
    // Opening with a location id switches the view to Location, and the label text names the
    // location on show.
    department_location_relationships_frm& window = open_window<department_location_relationships_frm>(2);
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo1"))->currentText(), QStringLiteral("Location"));
    QCOMPARE(control<QLabel>(window, QStringLiteral("Label3"))->text(), QStringLiteral("Location : "));
    // The first location by name, not the opener's.
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo2"))->currentText(), QStringLiteral("Airport"));
    QCOMPARE(
        control<QLabel>(window, QStringLiteral("Label2"))->text(),
        QStringLiteral("Employees in the Departments listed below can work in the 'Airport' Location :"));
    QCOMPARE(entries(control<QListWidget>(window, QStringLiteral("List1"))),
             (QStringList{"Kitchen", "Front"}));
    // Nothing was moved, so Close closes without a save prompt.
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    close_window<department_location_relationships_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::moves_and_save_store_the_final_state() {
    test_environment env;
    test::load_organisation_fixture();
    // Opened with no id, the window shows by department.
    department_location_relationships_frm& window = open_window<department_location_relationships_frm>();
    // By department: Front first by name, linked to Airport.
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo2"))->currentText(), QStringLiteral("Front"));
    QListWidget* list1 = control<QListWidget>(window, QStringLiteral("List1"));
    QListWidget* list2 = control<QListWidget>(window, QStringLiteral("List2"));
    QCOMPARE(entries(list1), QStringList{"Airport"});
    QCOMPARE(entries(list2), (QStringList{"Harbour", "Mall"}));
    // Nothing selected: nothing moves.
    list2->setCurrentItem(nullptr);
    click(window, "SSCommand1");
    QCOMPARE(list1->count(), 1);
    // SSCommand1 moves from List2 to List1 and SSCommand2 moves back. Trace: List1 {Airport} gains
    // Mall, then Harbour; Harbour goes back and Airport leaves, ending at {Mall}.
    select_entry(list2, QStringLiteral("Mall"));
    click(window, "SSCommand1");
    select_entry(list2, QStringLiteral("Harbour"));
    click(window, "SSCommand1");
    select_entry(list1, QStringLiteral("Harbour"));
    click(window, "SSCommand2");
    select_entry(list1, QStringLiteral("Airport"));
    click(window, "SSCommand2");
    QCOMPARE(entries(list1), QStringList{"Mall"});
    // Command2 writes only the final state for department 2: Mall linked, Airport unlinked,
    // Harbour never written. Afterwards List2 reads Airport, Harbour.
    click(window, "Command2");
    QCOMPARE(linked(2, 2), 1);
    QCOMPARE(linked(2, 3), 0);
    QCOMPARE(linked(2, 1), 0);
    QCOMPARE(entries(list1), QStringList{"Mall"});
    QCOMPARE(entries(list2), (QStringList{"Airport", "Harbour"}));
    // Saved: Close asks nothing.
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    close_window<department_location_relationships_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::item_change_asks_before_dropping_moves() {
    test_environment env;
    test::load_organisation_fixture();
    department_class_relationships_Frm& window = open_window<department_class_relationships_Frm>();
    QCOMPARE(window.windowTitle(), QStringLiteral("Department - Class Relationships"));
    QListWidget* list2 = control<QListWidget>(window, QStringLiteral("List2"));
    // Moving Casual to Front leaves a pending change. Switching department then asks to save, and
    // Yes writes row (2, 1) before Kitchen is shown.
    select_entry(list2, QStringLiteral("Casual")); // Front gets Casual
    click(window, "SSCommand1");
    env.boxes().expect(QStringLiteral("Do you want to save changes?"), mb_yes);
    control<QComboBox>(window, QStringLiteral("Combo2"))->setCurrentIndex(1); // Kitchen
    QCOMPARE(count(QStringLiteral(
                 "SELECT COUNT(*) FROM Department_Class WHERE Department_Id = 2 AND Class_Id = 1")),
             1);
    QCOMPARE(entries(control<QListWidget>(window, QStringLiteral("List1"))), QStringList{"Casual"});
    // A move answered No on a view change is dropped.
    select_entry(control<QListWidget>(window, QStringLiteral("List1")), QStringLiteral("Casual"));
    // Removing Casual from Kitchen and switching the view answered No: the view still changes to
    // Class, and row (1, 1) is untouched.
    click(window, "SSCommand2");
    env.boxes().expect(QStringLiteral("Do you want to save changes?"), mb_no);
    control<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentIndex(1);
    QCOMPARE(control<QLabel>(window, QStringLiteral("Label3"))->text(), QStringLiteral("Class : "));
    QCOMPARE(count(QStringLiteral(
                 "SELECT COUNT(*) FROM Department_Class WHERE Department_Id = 1 AND Class_Id = 1")),
             1);
    // No box is declared for this Close, since the dropped move left nothing pending.
    click(window, "Command1");
    close_window<department_class_relationships_Frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::close_asks_only_after_a_move() {
    test_environment env;
    test::load_organisation_fixture();
    department_location_relationships_frm& window = open_window<department_location_relationships_frm>();
    // One move and then Close answered No: the window closes without writing the Harbour link.
    select_entry(control<QListWidget>(window, QStringLiteral("List2")), QStringLiteral("Harbour"));
    click(window, "SSCommand1");
    env.boxes().expect(QStringLiteral("Do you want to save changes?"), mb_no);
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    QCOMPARE(linked(2, 1), 0);
    close_window<department_location_relationships_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::reference_field_type_change_empties_cardinality() {
    test_environment env;
    test::load_organisation_fixture();
    // Adds a second data type so the type combo has Number to switch to.
    run(QStringLiteral("INSERT INTO reference_data_type (reference_data_type_Id, Data_Type, null_value)"
                       " VALUES (2, 'Number', 0)"));
    add_reference_field_frm& window = open_window<add_reference_field_frm>();
    QComboBox* type = control<QComboBox>(window, QStringLiteral("Combo2"));
    QLineEdit* cardinality = control<QLineEdit>(window, QStringLiteral("Text2"));
    QCOMPARE(type->currentText(), QStringLiteral("Text"));
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo1"))->currentText(),
             QStringLiteral("Employee Personal Information"));
    // Cardinality is enabled for Text and takes at most three characters.
    QVERIFY(cardinality->isEnabled());
    QCOMPARE(cardinality->maxLength(), 3);
    cardinality->setText(QStringLiteral("12"));
    // Switching to Number empties and disables the cardinality box and its label. Saving then
    // stores Cardinality 0 for Age, not the 12 typed before the switch.
    type->setCurrentIndex(type->findText(QStringLiteral("Number")));
    QVERIFY(cardinality->text().isEmpty());
    QVERIFY(!cardinality->isEnabled());
    QVERIFY(!control<QLabel>(window, QStringLiteral("Label4"))->isEnabled());
    control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("Age"));
    click(window, "Command1");
    QCOMPARE(db::scalar(QStringLiteral(
                            "SELECT Cardinality FROM reference_field WHERE reference_field_Label = 'Age'"))
                 .toInt(),
             0);
    close_window<add_reference_field_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::reference_field_keys_filtered() {
    test_environment env;
    add_reference_field_frm& window = open_window<add_reference_field_frm>();
    QLineEdit* cardinality = control<QLineEdit>(window, QStringLiteral("Text2"));
    // Each refused key raises its own box. For "1a.-": 1 and . are kept, while a and - are
    // refused, so the text is "1." after two boxes.
    env.boxes().expect(QStringLiteral("Must Press Numeric Keys in this field"));
    env.boxes().expect(QStringLiteral("Must Press Numeric Keys in this field"));
    QTest::keyClicks(cardinality, QStringLiteral("1a.-"));
    QCOMPARE(cardinality->text(), QStringLiteral("1."));
    close_window<add_reference_field_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::department_type_slots_and_gap() {
    test_environment env;
    test::load_organisation_fixture();
    // Each of the ten Combo(i) slots starts with no choice (index -1) and offers the same three
    // entries.
    edit_department_type_frm& window = open_window<edit_department_type_frm>(2); // Front: ten unset slots
    QCOMPARE(window.windowTitle(), QStringLiteral("Edit Department Form"));
    QCOMPARE(control<QLabel>(window, QStringLiteral("Label1"))->text(), QStringLiteral("Front"));
    for (int i = 0; i < 10; ++i) {
        QComboBox* slot = control<QComboBox>(window, QStringLiteral("Combo(%1)").arg(i));
        QCOMPARE(slot->currentIndex(), -1);
        QCOMPARE(slot->count(), 3); // NullVal, Shirt Size, Licence
    }
    const auto choose = [&window](int i, const QString& text) {
        QComboBox* slot = control<QComboBox>(window, QStringLiteral("Combo(%1)").arg(i));
        slot->setCurrentIndex(slot->findText(text));
    };
    // Shirt Size, NullVal, Licence puts a NullVal between two set slots. Save is refused with the
    // box, and the window stays open.
    choose(0, QStringLiteral("Shirt Size"));
    choose(1, QStringLiteral("NullVal"));
    choose(2, QStringLiteral("Licence"));
    env.boxes().expect(
        QStringLiteral("Please make sure that there are no 'Null Val' general fields between"));
    click(window, "Command2");
    QVERIFY(window.isVisible());
    // Reordered to Shirt Size, Licence, NullVal, the save goes through. The first four stored ids
    // read "2,3,1,0": the NullVal choice stores 1, and the fourth slot, never chosen, stores 0.
    choose(1, QStringLiteral("Licence"));
    choose(2, QStringLiteral("NullVal"));
    click(window, "Command2");
    QVERIFY(!window.isVisible());
    QCOMPARE(
        db::scalar(QStringLiteral("SELECT reference_data_type_id_1 || ',' || reference_data_type_id_2 || ','"
                                  " || reference_data_type_id_3 || ',' || reference_data_type_id_4"
                                  " FROM Department_Type WHERE Department_Id = 2"))
            .toString(),
        QStringLiteral("2,3,1,0"));
    close_window<edit_department_type_frm>();
    CORVANE_VERIFY_BOXES(env);
}

// 96 periods with least-expensive 2 show Quarter Hour and a checked Check1. 48 with 1 shows an
// empty period box and leaves Check1 clear.
void test_organisation_windows::preferences_start_states_data() {
    QTest::addColumn<int>("period_count");
    QTest::addColumn<int>("least_expensive");
    QTest::addColumn<QString>("period_shown");
    QTest::addColumn<bool>("check1");
    QTest::newRow("96, least expensive 2") << 96 << 2 << "Quarter Hour" << true;
    QTest::newRow("48, least expensive 1") << 48 << 1 << "" << false;
}

void test_organisation_windows::preferences_start_states() {
    QFETCH(int, period_count);
    QFETCH(int, least_expensive);
    QFETCH(QString, period_shown);
    QFETCH(bool, check1);
    test_environment env;
    // The start time is stored as a period number, yet the box below lists hours, one entry per
    // hour.
    update_user_preference(QStringLiteral("roster_period_count"), period_count);
    update_user_preference(QStringLiteral("Roster_Least_Expensive_First"), least_expensive);
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 37);
    auto_roster_preferences& window = open_window<auto_roster_preferences>();
    QCOMPARE(window.windowTitle(), QStringLiteral("Roster Preferences"));
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo1"))->currentText(), period_shown);
    QCOMPARE(control<QCheckBox>(window, QStringLiteral("Check1"))->isChecked(), check1);
    // The roster start shows as an hour whatever the period count.
    QComboBox* start = control<QComboBox>(window, QStringLiteral("Combo2"));
    QCOMPARE(start->currentText(), QStringLiteral("09.00"));
    QCOMPARE(start->itemText(23), QStringLiteral("23.00"));
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo3"))->currentText(), QStringLiteral("Monday"));
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo4"))->currentText(), QStringLiteral("24 Hour"));
    // OK without touching anything keeps a stored 48.
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    QCOMPARE(get_user_preference(QStringLiteral("roster_period_count")), period_count);
    QCOMPARE(get_user_preference(QStringLiteral("workforce_requirements_by")), period_count);
    QCOMPARE(get_user_preference(QStringLiteral("Roster_Least_Expensive_First")), least_expensive);
    close_window<auto_roster_preferences>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::preferences_ok_and_day_order() {
    test_environment env;
    // Day 5's stored name is overwritten, yet row 4 still reads Friday, so the grid's day names do
    // not come from Day_Name.
    run(QStringLiteral("UPDATE Days SET Day_Name = 'old name' WHERE Day_Nr = 5"));
    auto_roster_preferences& window = open_window<auto_roster_preferences>();
    QTableWidget* grid = control<QTableWidget>(window, QStringLiteral("DBGrid1"));
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("Friday"));
    // Friday from 5 to 2, typed into the cell.
    grid->setCurrentCell(4, 0);
    grid->editItem(grid->item(4, 0));
    QLineEdit* editor = grid->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->item(1, 1)->text(), QStringLiteral("Friday"));
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("Thursday"));
    // A letter is refused as it is typed; "77" when the edit ends.
    grid->setCurrentCell(0, 0);
    grid->editItem(grid->item(0, 0));
    editor = grid->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    env.boxes().expect(QStringLiteral("Must Press Numeric Keys between 1 and 7 in this field"));
    env.boxes().expect(QStringLiteral("Must Press Numeric Keys between 1 and 7 in this field"));
    // The x raises the first box as it is typed. "77" is outside 1 to 7 and raises the second when
    // Return ends the edit, and the cell falls back to 1, Monday.
    QTest::keyClicks(editor, QStringLiteral("x77"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Monday"));
    // Cancel keeps the day order but writes no preference.
    control<QCheckBox>(window, QStringLiteral("Check4"))->setChecked(true);
    click(window, "Command2");
    QVERIFY(!window.isVisible());
    QCOMPARE(db::scalar(QStringLiteral("SELECT Schedule_Sequence_Nr FROM Days WHERE Day_Nr = 5")).toInt(), 2);
    QCOMPARE(get_user_preference(QStringLiteral("be_strict_with_preference_times")), 0);
    close_window<auto_roster_preferences>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::weighting_first_load_and_changes() {
    test_environment env;
    test::load_organisation_fixture();
    weighting_frm& window = open_window<weighting_frm>();
    QComboBox* location = control<QComboBox>(window, QStringLiteral("Combo1"));
    QComboBox* job = control<QComboBox>(window, QStringLiteral("Combo3"));
    QLineEdit* control_value = control<QLineEdit>(window, QStringLiteral("Text1"));
    QLineEdit* weighting = control<QLineEdit>(window, QStringLiteral("Text2"));
    QLineEdit* minimum = control<QLineEdit>(window, QStringLiteral("Text3"));
    QLabel* aid = control<QLabel>(window, QStringLiteral("Label3"));
    // First location, any class, first job description (Cleaner, which has no rule: the default).
    QCOMPARE(location->currentText(), QStringLiteral("Airport"));
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo2"))->currentText(),
             QStringLiteral("Any Class/Award"));
    QCOMPARE(job->currentText(), QStringLiteral("Cleaner"));
    QCOMPARE(control_value->text() + u'|' + weighting->text() + u'|' + minimum->text(),
             QStringLiteral("1|1|1"));
    QCOMPARE(control<QLabel>(window, QStringLiteral("Label8"))->text(), QStringLiteral("Sales $"));
    QVERIFY(aid->text().startsWith(QLatin1String("When Location 'Airport' receives 1 Sales $")));
    QVERIFY(
        control<QLabel>(window, QStringLiteral("Label11"))->text().startsWith(QLatin1String("NB 'Class'")));
    // Typing leaves the reading aid; a change of job description saves Cleaner's rule (new row).
    control_value->setText(QStringLiteral("2.5"));
    minimum->setText(QStringLiteral("3.5"));
    QVERIFY(aid->text().contains(QLatin1String("receives 1 Sales $")));
    job->setCurrentIndex(job->findText(QStringLiteral("Cook")));
    QCOMPARE(rule(3, 0, 3), QStringLiteral("2,1.0,4"));
    QCOMPARE(control_value->text() + u'|' + weighting->text() + u'|' + minimum->text(),
             QStringLiteral("1|1|1"));
    // Empty boxes: one message each, the list goes back, nothing is written.
    control_value->clear();
    weighting->clear();
    env.boxes().expect(QStringLiteral("You must provide a value for the 'Control Value' field"));
    env.boxes().expect(QStringLiteral("You must provide a value for the 'Weighting' field"));
    location->setCurrentIndex(location->findText(QStringLiteral("Harbour")));
    QCOMPARE(location->currentText(), QStringLiteral("Airport"));
    QCOMPARE(job->currentText(), QStringLiteral("Cook"));
    QCOMPARE(rule(3, 0, 1), QStringLiteral("1,1.0,1"));
    close_window<weighting_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::weighting_close_with_empty_minimum() {
    test_environment env;
    test::load_organisation_fixture();
    weighting_frm& window = open_window<weighting_frm>();
    // Class Casual with Cook shows the stored 5 and 2.5, and the Label11 note is empty.
    QComboBox* classes = control<QComboBox>(window, QStringLiteral("Combo2"));
    classes->setCurrentIndex(classes->findText(QStringLiteral("Casual")));
    QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo3"))->currentText(), QStringLiteral("Cleaner"));
    QComboBox* job = control<QComboBox>(window, QStringLiteral("Combo3"));
    job->setCurrentIndex(job->findText(QStringLiteral("Cook")));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("5"));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("2.5"));
    QVERIFY(control<QLabel>(window, QStringLiteral("Label11"))->text().isEmpty());
    control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("6"));
    control<QLineEdit>(window, QStringLiteral("Text3"))->clear();
    env.boxes().expect(QStringLiteral("You must provide a value for the 'Minimum Staffing Level' field"));
    // The empty minimum raises its box, yet Close still saves and closes. The stored minimum is 2
    // although the box was emptied, beside the new control value 6.
    click(window, "Command1");
    QVERIFY(!window.isVisible());
    QCOMPARE(rule(3, 1, 1), QStringLiteral("6,2.5,2"));
    close_window<weighting_frm>();
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_windows::close_box_and_escape_write_nothing() {
    test_environment env;
    test::load_organisation_fixture();
    {
        // Closing through close() after typing writes no row for Cleaner at any class, unlike the
        // job change in weighting_first_load_and_changes.
        weighting_frm& window = open_window<weighting_frm>();
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("9"));
        window.close();
        QVERIFY(!window.isVisible());
        close_window<weighting_frm>();
        QCOMPARE(rule(3, 0, 3), QString()); // Cleaner at any class got no row
    }
    {
        auto_roster_preferences& window = open_window<auto_roster_preferences>();
        QCheckBox* strict = control<QCheckBox>(window, QStringLiteral("Check4"));
        strict->setChecked(true);
        // Escape on the check box closes the window, and the strict preference stays 0.
        QTest::keyClick(strict, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        close_window<auto_roster_preferences>();
        QCOMPARE(get_user_preference(QStringLiteral("be_strict_with_preference_times")), 0);
    }
    CORVANE_VERIFY_BOXES(env);
}

// A planner adds a location, links it to a department, sets its weighting and changes the day order.
void test_organisation_windows::planner_sets_up_a_location_on_the_sample_database() {
    // Works on the sample database, so the new location's id is read back by name rather than
    // assumed.
    test_environment env(test::database_kind::sample);
    {
        add_location_frm& window = open_window<add_location_frm>();
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("Airport Lounge"));
        control<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("AL1"));
        control<QLineEdit>(window, QStringLiteral("Text3"))->setText(QStringLiteral("CC9"));
        click(window, "Command1");
        QVERIFY(!window.isVisible());
        close_window<add_location_frm>();
    }
    const int location_id =
        db::scalar(QStringLiteral("SELECT Location_Id FROM Location WHERE Location_Name = 'Airport Lounge'"))
            .toInt();
    QVERIFY(location_id > 0);
    {
        department_location_relationships_frm& window = open_window<department_location_relationships_frm>();
        QComboBox* department = control<QComboBox>(window, QStringLiteral("Combo2"));
        // Moving the new location to Bakery, then Save and Close, writes a link with department id
        // 1.
        department->setCurrentIndex(department->findText(QStringLiteral("Bakery")));
        select_entry(control<QListWidget>(window, QStringLiteral("List2")), QStringLiteral("Airport Lounge"));
        click(window, "SSCommand1");
        click(window, "Command2");
        click(window, "Command1");
        close_window<department_location_relationships_frm>();
    }
    QCOMPARE(linked(1, location_id), 1);
    {
        weighting_frm& window = open_window<weighting_frm>();
        QComboBox* location = control<QComboBox>(window, QStringLiteral("Combo1"));
        location->setCurrentIndex(location->findText(QStringLiteral("Airport Lounge")));
        QCOMPARE(location->currentText(), QStringLiteral("Airport Lounge"));
        QComboBox* job = control<QComboBox>(window, QStringLiteral("Combo3"));
        QVERIFY(job->count() > 0);
        // Taken before any change, so the rule checked below is the one for the job shown on
        // opening.
        const int job_description_id = job->currentData().toInt();
        // The link brought the location its default rule.
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("500"));
        control<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("2"));
        click(window, "Command1");
        close_window<weighting_frm>();
        QCOMPARE(rule(location_id, 0, job_description_id), QStringLiteral("500,2.0,1"));
    }
    {
        auto_roster_preferences& window = open_window<auto_roster_preferences>();
        QTableWidget* grid = control<QTableWidget>(window, QStringLiteral("DBGrid1"));
        // The sequence is set on the item itself rather than through an editor. QTRY waits for the
        // grid to reorder, putting Sunday on top.
        grid->item(6, 0)->setText(QStringLiteral("1")); // Sunday first
        QTRY_COMPARE(grid->item(0, 1)->text(), QStringLiteral("Sunday"));
        click(window, "Command1");
        QVERIFY(!window.isVisible());
        close_window<auto_roster_preferences>();
    }
    // Day numbers 1 to 7 ordered by sequence read "7123456": Sunday first, then Monday to
    // Saturday.
    QCOMPARE(db::scalar(QStringLiteral(
                            "SELECT GROUP_CONCAT(Day_Nr, '') FROM (SELECT Day_Nr FROM Days WHERE Day_Nr <= 7"
                            " ORDER BY Schedule_Sequence_Nr)"))
                 .toString(),
             QStringLiteral("7123456"));
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_MAIN(test_organisation_windows)

} // namespace
} // namespace test_organisation_windows_file

#include "test_organisation_windows.moc"
