/*
 * Tests of the employee picker window. Each test builds a test environment with the picker
 * organisation, opens the picker week for a job description with a fake editor view installed, and
 * shows the picker without waiting for it to close. It then drives the picker's grid, checkbox,
 * close button and sort menu with simulated mouse and key input. Placements are read back through
 * day 1's position queries, and the fake view counts the calls the picker makes to the editor. The
 * shown picker lives in a file-scope pointer, so cleanup can destroy it and run deferred deletes
 * before the next test.
 */
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "roster/dialogs/roster_select_employees_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "support/fake_roster_view.h"
#include "support/picker_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/frt_combo.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;
using corvane::test::test_environment;

namespace test_roster_select_employees_frm_file {
namespace {

// The editor's view, faked and installed, on the picker week with the job description chosen.
struct picker_week {
    // Members are built before the body runs, so the fake view is already installed when
    // open_picker_week runs. The day defaults to 1, the day that day_employees reads.
    explicit picker_week(int job_description, int day = 1) : job_description_id(job_description) {
        test::open_picker_week(job_description, day);
    }
    int job_description_id;
    fake_roster_view view;
    // Declared after view so it is destroyed first, which uninstalls the fake before the view it
    // points at goes away.
    scoped_roster_view installed{&view};
};

// The picker as the editor shows it for the week's job description, but without waiting for it
// to close.
std::unique_ptr<roster_select_employees_frm> shown_picker;

roster_select_employees_frm& open_picker(const picker_week& week) {
    // Assigning a new picker destroys any picker still held, so only one is shown at a time.
    shown_picker = std::make_unique<roster_select_employees_frm>(week.job_description_id);
    roster_select_employees_frm& picker = *shown_picker;
    picker.show();
    // This only warns, so the test goes on and the checks that follow fail instead.
    if (!QTest::qWaitForWindowExposed(&picker))
        qWarning("picker not shown");
    return picker;
}

// qFatal aborts the whole test run, not just the current test, when a control name is not found.
template <class T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Column 1, the default, is the name column; clicks land in the centre of the cell.
QPoint cell_centre(grid_control& grid, int row, int col = 1) {
    return grid.cell_rect(row, col).center();
}

void click_row(grid_control& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_centre(grid, row));
}

// The single click comes first so the row is selected before the double click, as a real double
// click would have it.
void double_click_row(grid_control& grid, int row) {
    click_row(grid, row);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell_centre(grid, row));
}

// Positions are 1-based and run up to the day's count inclusive.
QList<int> day_employees() {
    QList<int> ids;
    for (int p = 1; p <= get_day_employee_count(1); ++p)
        ids << get_employee_id_at_position(1, p);
    return ids;
}

// Row 0 is the heading row, so data rows start at 1. For example, a grid with 4 rows gives 3
// texts.
QStringList column(grid_control& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row)
        texts << grid.text_at(row, col);
    return texts;
}

class test_roster_select_employees_frm : public QObject {
    Q_OBJECT

private slots:
    // Destroying the picker and then running queued deleteLater calls keeps objects from this test
    // from outliving it into the next test's environment.
    void cleanup() {
        shown_picker.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opens_on_the_available_list() {
        test_environment env;
        test::add_picker_organisation();
        picker_week week(1);
        roster_select_employees_frm& picker = open_picker(week);
        grid_control& grid = *child<grid_control>(picker, "Grid1");
        QCOMPARE(picker.windowTitle(), QStringLiteral("Employee List"));
        QCOMPARE(grid.cols(), 3);
        QCOMPARE((QStringList{grid.text_at(0, 0), grid.text_at(0, 1), grid.text_at(0, 2)}),
                 (QStringList{"Class", "Employee Name", "Primary Job Description"}));
        // Each heading fits its column with the cell's margins (2 pixels left, 1 right, the line).
        for (int col = 1; col <= 2; ++col)
            QVERIFY2(grid.cell_rect(0, col).width() - 4 >=
                         grid.fontMetrics().horizontalAdvance(grid.text_at(0, col)),
                     qPrintable(grid.text_at(0, col)));
        // The list is sorted by name; the two Alex Reed rows are told apart only by their class
        // column.
        QCOMPARE(column(grid, 1), (QStringList{"Alex Reed", "Alex Reed", "Sam O'Neil"}));
        QCOMPARE(column(grid, 0), (QStringList{"CA", "FT", "FT"}));
        // A job description is passed: the class list is disabled; the second tab cannot be opened.
        QVERIFY(!child<frt_combo>(picker, "Combo1")->isEnabled());
        QCOMPARE(child<frt_combo>(picker, "Combo1")->itemText(0), QStringLiteral("All Applicable Classes"));
        QVERIFY(!child<QTabWidget>(picker, "SSTab1")->isTabEnabled(1));
        // More visible rows than listed rows means the grid shows every employee without
        // scrolling.
        QVERIFY(picker.visible_row_count() > 3);
        // Esc does nothing: the window has no cancel.
        QTest::keyClick(&picker, Qt::Key_Escape);
        QVERIFY(picker.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void double_clicks_place_by_row_and_the_last_one_closes() {
        test_environment env;
        test::add_picker_organisation();
        picker_week week(1);
        fake_roster_view& view = week.view;
        roster_select_employees_frm& picker = open_picker(week);
        grid_control& grid = *child<grid_control>(picker, "Grid1");
        // The second "Alex Reed" is the cook (3), not the first one found by name (2).
        double_click_row(grid, 2);
        // The placed row leaves the list. Filling the editor's list and redrawing day 1 each
        // happen once per placement.
        QCOMPARE(day_employees(), QList<int>{3});
        QVERIFY(picker.isVisible());
        QVERIFY(child<QLabel>(picker, "Label2")->text().isEmpty());
        QCOMPARE(column(grid, 1), (QStringList{"Alex Reed", "Sam O'Neil"}));
        // The remaining Alex Reed row belongs to employee 2.
        QCOMPARE(picker.listed().front().employee_id, 2);
        QCOMPARE(view.count_calls(QStringLiteral("fill_employee_list(1,1)")), 1);
        QCOMPARE(view.count_calls(QStringLiteral("redraw_day_employee_rows(1)")), 1);
        // The name with an apostrophe places as well.
        double_click_row(grid, 2);
        QCOMPARE(day_employees(), (QList<int>{3, 1}));
        QVERIFY(picker.isVisible());
        // Placing the last listed employee empties the list, and the picker hides itself.
        double_click_row(grid, 1);
        QCOMPARE(day_employees(), (QList<int>{3, 1, 2}));
        QVERIFY(!picker.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void close_places_the_employee_label2_names_data() {
        QTest::addColumn<int>("clicked_row");
        QTest::addColumn<bool>("rebuild_list");
        QTest::addColumn<QList<int>>("placed");
        // Each data row gives the row clicked before Close (0 for no click), whether the list is
        // rebuilt in between, and the positions expected on day 1.
        QTest::newRow("second of two same names") << 2 << false << QList<int>{3};
        QTest::newRow("apostrophe") << 3 << false << QList<int>{1};
        QTest::newRow("after the list was built again") << 3 << true << QList<int>{1};
        QTest::newRow("no click") << 0 << false << QList<int>{};
    }
    void close_places_the_employee_label2_names() {
        QFETCH(int, clicked_row);
        QFETCH(bool, rebuild_list);
        QFETCH(QList<int>, placed);
        test_environment env;
        test::add_picker_organisation();
        // Employees 1 to 4 are each given day 1 availability from 08.00 to 16.00, which the
        // under-utilised list reads.
        for (int id = 1; id <= 4; ++id)
            test::add_picker_availability(id, 1, QStringLiteral("08.00"), QStringLiteral("16.00"));
        picker_week week(1);
        fake_roster_view& view = week.view;
        roster_select_employees_frm& picker = open_picker(week);
        grid_control& grid = *child<grid_control>(picker, "Grid1");
        if (clicked_row > 0) {
            click_row(grid, clicked_row);
            // A single click only copies the row's name into Label2; nothing is placed yet.
            QCOMPARE(child<QLabel>(picker, "Label2")->text(), grid.text_at(clicked_row, 1));
        }
        if (rebuild_list) {
            // The under-utilised list puts someone else in the clicked row.
            QTest::mouseClick(child<QCheckBox>(picker, "SSCheck1"), Qt::LeftButton);
            QCOMPARE(grid.cols(), 8);
            // Rows 157 and 158 both expect employee 1. Close places the employee named in Label2,
            // not whoever now sits in the clicked row.
            QVERIFY(grid.text_at(clicked_row, 1) != QStringLiteral("Sam O'Neil"));
        }
        QTest::mouseClick(child<QPushButton>(picker, "Command2"), Qt::LeftButton);
        QCOMPARE(day_employees(), placed);
        QVERIFY(!picker.isVisible());
        // The editor's list is filled once, after Close.
        QCOMPARE(view.count_calls(QStringLiteral("fill_employee_list(1,1)")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void double_click_then_close_places_once() {
        test_environment env;
        test::add_picker_organisation();
        picker_week week(1);
        roster_select_employees_frm& picker = open_picker(week);
        double_click_row(*child<grid_control>(picker, "Grid1"), 1);
        QTest::mouseClick(child<QPushButton>(picker, "Command2"), Qt::LeftButton);
        // The double click places employee 2 and clears Label2, so Close adds no second position.
        QCOMPARE(day_employees(), QList<int>{2});
        CORVANE_VERIFY_BOXES(env);
    }

    void empty_list_places_nobody() {
        test_environment env;
        test::add_picker_organisation();
        picker_week week(2, 1);
        // These statements run after the week is opened and before the picker is built. Every
        // employee takes description 1 and the job description links go, so nobody is listed for
        // description 2.
        test::run(QStringLiteral("UPDATE Employee SET Description_Id = 1"));
        test::run(QStringLiteral("DELETE FROM Employee_Job_Description"));
        roster_select_employees_frm& picker = open_picker(week);
        grid_control& grid = *child<grid_control>(picker, "Grid1");
        // An empty list still holds one blank data row beneath the headings.
        QCOMPARE(grid.rows(), 2);
        QCOMPARE(column(grid, 1), QStringList{QString()});
        // Double-clicking the blank row places nobody, yet still closes the window.
        double_click_row(grid, 1);
        QVERIFY(day_employees().isEmpty());
        QVERIFY(!picker.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void repeated_rows_give_one_position() {
        test_environment env;
        test::add_picker_organisation();
        // Employee 1 has two day 1 availability windows, so the under-utilised list shows Sam
        // O'Neil twice.
        test::add_picker_availability(1, 1, QStringLiteral("06.00"), QStringLiteral("10.00"));
        test::add_picker_availability(1, 1, QStringLiteral("15.00"), QStringLiteral("19.00"));
        test::add_picker_availability(2, 1, QStringLiteral("08.00"), QStringLiteral("16.00"));
        picker_week week(1);
        roster_select_employees_frm& picker = open_picker(week);
        grid_control& grid = *child<grid_control>(picker, "Grid1");
        QTest::mouseClick(child<QCheckBox>(picker, "SSCheck1"), Qt::LeftButton);
        QCOMPARE(column(grid, 1), (QStringList{"Sam O'Neil", "Sam O'Neil", "Alex Reed"}));
        QCOMPARE(grid.text_at(0, 3), QStringLiteral("Allocated Hrs"));
        double_click_row(grid, 1);
        double_click_row(grid, 1);
        // Two double clicks on Sam's rows give employee 1 a single position, and both of Sam's
        // rows leave the list.
        QCOMPARE(day_employees(), QList<int>{1});
        QCOMPARE(column(grid, 1), QStringList{"Alex Reed"});
        QVERIFY(picker.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void sort_menu_shows_the_available_list() {
        test_environment env;
        test::add_picker_organisation();
        test::add_picker_availability(1, 2, QStringLiteral("08.00"), QStringLiteral("16.00"));
        // Job description 0 and day 2; only employee 1 has availability, on day 2.
        picker_week week(0, 2);
        roster_select_employees_frm& picker = open_picker(week);
        QTest::mouseClick(child<QCheckBox>(picker, "SSCheck1"), Qt::LeftButton);
        QCOMPARE(child<grid_control>(picker, "Grid1")->cols(), 8);
        auto* by_class = picker.findChild<QAction*>(QStringLiteral("mnuOption_SortByClassAbbreviation"));
        QVERIFY(by_class);
        by_class->trigger();
        // The sort-by-class action returns to the 3-column available list, sorted by class, while
        // the checkbox stays ticked.
        QCOMPARE(child<grid_control>(picker, "Grid1")->cols(), 3);
        QCOMPARE(column(*child<grid_control>(picker, "Grid1"), 1),
                 (QStringList{"Alex Reed", "Blair Hunt", "Alex Reed", "Sam O'Neil"}));
        QVERIFY(child<QCheckBox>(picker, "SSCheck1")->isChecked());
        // Unticking shows the available list by name again.
        QTest::mouseClick(child<QCheckBox>(picker, "SSCheck1"), Qt::LeftButton);
        QCOMPARE(column(*child<grid_control>(picker, "Grid1"), 1),
                 (QStringList{"Alex Reed", "Alex Reed", "Blair Hunt", "Sam O'Neil"}));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_select_employees_frm)

} // namespace
} // namespace test_roster_select_employees_frm_file

#include "test_roster_select_employees_frm.moc"
