/*
 * Checks the selection queries, which read the roster editor's current state through a view. Each
 * slot resets the model in init and, where the queries need a view, installs a fake_roster_view
 * through scoped_roster_view for the slot's lifetime. It then sets week state such as the
 * location, job description list, requirement rows or grid selection, and compares the results.
 * Expected message boxes are queued and verified through test_environment, as in the query tests.
 */
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;
using corvane::test::test_environment;

namespace test_roster_selection_file {
namespace {

class test_roster_selection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::reset_roster_model(); }

    // The job description list {7, 9, 11} with selected index 1 makes the current job description
    // 9, the entry at that index.
    void current_location_and_job_description() {
        test_environment env(test::database_kind::none);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        current_week().set_location_id(4);
        test::set_job_description_list({7, 9, 11}, 1);
        QCOMPARE(get_current_location_id(), 4);
        QCOMPARE(get_current_job_description_id(), 9);
        CORVANE_VERIFY_BOXES(env);
    }

    // With no job description list set, the query shows exactly one message and returns 0.
    void job_description_of_an_empty_combo() {
        test_environment env(test::database_kind::none);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        env.boxes().expect(QStringLiteral("Error: Tried called get_current_job_description_id() when "
                                          "Roster_Frm.ClassJobDescriptionCombo not populated."));
        QCOMPARE(get_current_job_description_id(), 0);
        QCOMPARE(env.boxes().shown().size(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A split parameter of 0 means the grid is collapsed: the requested row is ignored and row 0
    // is read. A split of -1 reads the requested row. The class is read from row 0 in both cases.
    void class_and_requirement_rows_of_grid2_data() {
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<QString>("text");
        QTest::newRow("collapsed grid reads row 0") << 0 << 2 << 8 << QStringLiteral("Casual / Cook");
        QTest::newRow("split grid reads the row") << -1 << 2 << 12 << QStringLiteral("Casual / Waiter");
        QTest::newRow("split grid, row 0") << -1 << 0 << 8 << QStringLiteral("Casual / Cook");
    }
    void class_and_requirement_rows_of_grid2() {
        QFETCH(int, split);
        QFETCH(int, row);
        QFETCH(int, job_description_id);
        QFETCH(QString, text);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::set_requirement_row(0, 3, 8, QStringLiteral("Casual / Cook"));
        test::set_requirement_row(2, 3, 12, QStringLiteral("Casual / Waiter"));
        current_week().periods.split_parameter_grid = split;
        QCOMPARE(get_current_class_id(0), 3);
        QCOMPARE(get_requirement_row_job_description_id(row), job_description_id);
        QCOMPARE(get_requirement_row_text(row), text);
    }

    // The lambda returns the run_time_error number thrown by the call, or 0 if nothing was thrown.
    void class_id_the_editor_has_not_written_is_a_run_time_error() {
        fake_roster_view view;
        scoped_roster_view installed(&view);
        const auto mismatch = [](int row) {
            try {
                get_current_class_id(row);
            } catch (const run_time_error& error) {
                return error.number();
            }
            return 0;
        };
        // No requirement row at all, then a row 0 left empty before row 1.
        QCOMPARE(mismatch(0), err_type_mismatch);
        test::set_requirement_row(1, 4, 8);
        QCOMPARE(mismatch(0), err_type_mismatch);
        QCOMPARE(get_current_class_id(1), 4);
        QCOMPARE(mismatch(2), err_type_mismatch);
    }

    // Row r is position r + 1 and column c is period c + 1, so the booking over 20..30 spans
    // columns 19..29. A selection whose start is after its end, dragged upwards, is expected to
    // match like its normal form.
    void selected_bookings_data() {
        QTest::addColumn<bool>("has_selection");
        QTest::addColumn<int>("start_row");
        QTest::addColumn<int>("end_row");
        QTest::addColumn<int>("start_col");
        QTest::addColumn<int>("end_col");
        QTest::addColumn<bool>("expected");
        // Day 2 has three employees; position 2 (row 1) is booked in periods 20..30 (columns 19..29).
        QTest::newRow("over the booking") << true << 0 << 2 << 25 << 26 << true;
        QTest::newRow("the booking's first column") << true << 1 << 1 << 19 << 19 << true;
        QTest::newRow("before the booking") << true << 0 << 2 << 10 << 18 << false;
        QTest::newRow("after the booking") << true << 1 << 1 << 30 << 40 << false;
        QTest::newRow("other rows only") << true << 2 << 2 << 19 << 29 << false;
        QTest::newRow("nothing selected") << false << 0 << 2 << 19 << 29 << false;
        QTest::newRow("selection dragged upwards") << true << 2 << 0 << 29 << 25 << true;
        // Rows below the last employee hold nobody (position 5 has a cell but no employee).
        QTest::newRow("below the last employee") << true << 3 << 10 << 0 << 95 << false;
    }
    void selected_bookings() {
        QFETCH(bool, has_selection);
        QFETCH(int, start_row);
        QFETCH(int, end_row);
        QFETCH(int, start_col);
        QFETCH(int, end_col);
        QFETCH(bool, expected);
        test_environment env(test::database_kind::none);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        current_week().set_current_day(2);
        test::put_employees(2, {12, 7, 31});
        test::book(2, 2, 20, 30, 5, 1);
        // Rows the editor added for display: cells exist beyond the employees.
        current_week().data.days[2].cells.redim_preserve_positions(6);
        test::book(2, 5, 1, 96, 5, 1);
        current_week().set_grid_selection(has_selection, {start_row, end_row, start_col, end_col});
        QCOMPARE(has_selected_bookings(), expected);
        CORVANE_VERIFY_BOXES(env); // no "No Employee at" messages for rows beyond the employees
    }

    // rows_read records which Employee_List rows the query looked at. Rows 3 ("<Add Employee>")
    // and 4 (empty) are not employees. The scan stops at the first employee row it reads, and a
    // selection from 3 up to 2 reads only row 2.
    void selected_employees_data() {
        QTest::addColumn<int>("start_row");
        QTest::addColumn<int>("end_row");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QList<int>>("rows_read");
        QTest::newRow("an employee") << 1 << 1 << true << QList<int>{1};
        QTest::newRow("the add row and an empty row") << 3 << 4 << false << QList<int>{3, 4};
        QTest::newRow("stops at the first employee") << 0 << 3 << true << QList<int>{0};
        QTest::newRow("from the add row upwards") << 3 << 2 << true << QList<int>{2};
    }
    void selected_employees() {
        QFETCH(int, start_row);
        QFETCH(int, end_row);
        QFETCH(bool, expected);
        QFETCH(QList<int>, rows_read);
        // The sample database supplies the named test employees put on day 3.
        test_environment env(test::database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        // Employee_List: three names, "<Add Employee>", an empty row.
        current_week().set_current_day(3);
        test::put_employees(3, {test::margaret, test::aisha, test::grace});
        current_week().set_grid_selection(true, {start_row, end_row, 0, 0});
        QCOMPARE(has_selected_employees(), expected);
        QCOMPARE(view.employee_list_rows_read, rows_read);
        // The view's current row is expected to be left on the last row the query read.
        QCOMPARE(view.employee_list_current_row, rows_read.last());
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_selection)

} // namespace
} // namespace test_roster_selection_file

#include "test_roster_selection.moc"
