/*
 * Exercises bound_table_model directly against the test database. It reads a table's rows in a
 * given order and formats dates for display, keeps a new-row line at the bottom, and holds typed
 * values as pending edits of their row until write_row or write_pending_rows stores them. Deletes,
 * typed-date parsing, per-column kinds, hidden or locked columns, filters, delete checks and row
 * checks are each covered by their own case. Refusals are reported through message boxes, which
 * test_environment records for checking.
 */
#include "platform/clock.h"
#include "platform/message_box.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/bound_table_model.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_bound_table_model_file {
namespace {

// The public holidays as the holidays window binds them.
std::unique_ptr<bound_table_model> holiday_model() {
    // Arguments are the table, the bound columns with their header text and kind, and the SQL
    // order clause; Date is quoted in the clause.
    auto model = std::make_unique<bound_table_model>(
        QStringLiteral("Public_Holiday"),
        QList<bound_column>{
            {QStringLiteral("Holiday_Name"), QStringLiteral("Holiday Name"), bound_column_kind::text},
            {QStringLiteral("Date"), QStringLiteral("Date"), bound_column_kind::date_time}},
        QStringLiteral("\"Date\""));
    // The model holds no rows until select reads them.
    model->select();
    return model;
}

void add_holiday(const QString& name, const QString& date) {
    db::execute(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES (:name, :date)"),
                {{QStringLiteral(":name"), name}, {QStringLiteral(":date"), date}});
}

// Ordering by name after date keeps rows with equal dates in a fixed order.
QStringList stored_holidays() {
    QStringList rows;
    db::query q(
        QStringLiteral("SELECT Holiday_Name, \"Date\" FROM Public_Holiday ORDER BY \"Date\", Holiday_Name"));
    q.exec();
    while (q.next())
        rows << q.value(0).toString() + u'|' + q.value(1).toString();
    return rows;
}

// Includes the new-row line, which reads as "|".
QStringList shown(const bound_table_model& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0).data().toString() + u'|' + model.index(row, 1).data().toString();
    return rows;
}

class test_bound_table_model : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_show_in_order_with_a_line_for_a_new_row() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Christmas Day"), QStringLiteral("2026-12-25 00:00:00"));
        add_holiday(QStringLiteral("New Year"), QStringLiteral("2026-01-01 00:00:00"));
        add_holiday(QStringLiteral("Late opening"), QStringLiteral("2026-06-01 18:30:00"));
        const auto model = holiday_model();
        // A midnight time is left out of the shown date, while 18:30 is shown in full. Rows follow
        // the Date order, not the order of insertion.
        QCOMPARE(shown(*model), (QStringList{"New Year|1 Jan 2026", "Late opening|1 Jun 2026 18:30:00",
                                             "Christmas Day|25 Dec 2026", "|"}));
        QCOMPARE(model->new_row_line(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Holiday Name"));
        // After three rows the new-row line is row 3, and its vertical header is "*".
        QCOMPARE(model->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Two identical rows: editing one writes that one only, and only when the row is written.
    void an_edit_is_written_to_its_own_row_when_the_row_is_left() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Show Day"), QStringLiteral("2026-10-22 00:00:00"));
        add_holiday(QStringLiteral("Show Day"), QStringLiteral("2026-10-22 00:00:00"));
        const auto model = holiday_model();
        // setData accepts the date and holds it as a pending edit; the table does not change until
        // write_row.
        QVERIFY(model->setData(model->index(1, 1), QStringLiteral("23 Oct 2026")));
        QVERIFY(model->setData(model->index(1, 0), QStringLiteral("  Show Day (2) ")));
        QVERIFY(model->has_pending_edits(1));
        QCOMPARE(stored_holidays(),
                 (QStringList{"Show Day|2026-10-22 00:00:00", "Show Day|2026-10-22 00:00:00"}));
        QVERIFY(model->write_row(1));
        QVERIFY(!model->has_pending_edits(1));
        QCOMPARE(stored_holidays(),
                 (QStringList{"Show Day|2026-10-22 00:00:00", "Show Day (2)|2026-10-23 00:00:00"}));
        // stored_value gives the stored text form, while data() gives the display form such as "23
        // Oct 2026".
        QCOMPARE(model->stored_value(1, 1).toString(), QStringLiteral("2026-10-23 00:00:00"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_row_typed_on_the_last_line_is_added() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        const auto model = holiday_model();
        // An empty table still shows one line, the new-row line.
        QCOMPARE(model->rowCount(), 1);
        // Nothing typed on the new line adds nothing.
        QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("   ")));
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("Anzac Day")));
        // The typed name makes row 0 a pending new row, and the new-row line moves down to row 1.
        QCOMPARE(model->rowCount(), 2);
        // "25/4/2027" is read as day/month/year.
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("25/4/2027")));
        QVERIFY(model->write_pending_rows());
        QCOMPARE(stored_holidays(), QStringList{"Anzac Day|2027-04-25 00:00:00"});
        // Further edits of the added row update it rather than adding another.
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("2027-04-26")));
        QVERIFY(model->write_row(0));
        QCOMPARE(stored_holidays(), QStringList{"Anzac Day|2027-04-26 00:00:00"});
        CORVANE_VERIFY_BOXES(env);
    }

    void a_deleted_row_goes_from_the_table() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("A"), QStringLiteral("2026-01-01 00:00:00"));
        add_holiday(QStringLiteral("A"), QStringLiteral("2026-01-01 00:00:00"));
        const auto model = holiday_model();
        // Deleting one of two equal rows removes only that row from the table. rowCount 2 is the
        // remaining row plus the new-row line.
        QVERIFY(model->delete_row(0));
        QCOMPARE(test::count_rows(QStringLiteral("Public_Holiday")), 1);
        QCOMPARE(model->rowCount(), 2);
        // A new row that was never written is only dropped.
        QVERIFY(model->setData(model->index(1, 0), QStringLiteral("B")));
        QVERIFY(model->delete_row(1));
        QCOMPARE(test::count_rows(QStringLiteral("Public_Holiday")), 1);
        // The new-row line itself cannot be deleted.
        QVERIFY(!model->delete_row(model->new_row_line()));
        CORVANE_VERIFY_BOXES(env);
    }

    // Four forms that must not be read as dates: words, a day the month lacks, month 13, and a
    // year with a month but no day.
    void a_date_that_cannot_be_read_is_refused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("words") << "next Friday";
        QTest::newRow("no such day") << "31 Feb 2027";
        QTest::newRow("month out of range") << "1/13/2027";
        QTest::newRow("half a date") << "2027-04";
    }
    void a_date_that_cannot_be_read_is_refused() {
        QFETCH(QString, typed);
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Boxing Day"), QStringLiteral("2026-12-26 00:00:00"));
        const auto model = holiday_model();
        // The refusal box repeats the typed text inside the quotes.
        env.boxes().expect(QStringLiteral("'%1' is not a date. Type a date such as 25 Dec 2026.").arg(typed));
        QVERIFY(!model->setData(model->index(0, 1), typed));
        QVERIFY(!model->has_pending_edits(0));
        // The refused value leaves the row unchanged, and write_pending_rows then has nothing to
        // store.
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("26 Dec 2026"));
        QVERIFY(model->write_pending_rows());
        QCOMPARE(stored_holidays(), QStringList{"Boxing Day|2026-12-26 00:00:00"});
        // Refused on the new line, no row is started.
        env.boxes().expect(QStringLiteral("is not a date"));
        QVERIFY(!model->setData(model->index(1, 1), typed));
        // 2 is the existing row plus the new-row line; the refusal added no row.
        QCOMPARE(model->rowCount(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void typed_dates_are_read_in_the_usual_forms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDateTime>("expected");
        // A form without a time is expected at midnight. "05/03/2026" is read as 5 March, day
        // first.
        QTest::newRow("day month-name year") << "5 Mar 2026" << make_datetime(2026, 3, 5);
        QTest::newRow("full month name") << "5 March 2026" << make_datetime(2026, 3, 5);
        QTest::newRow("day/month/year") << "05/03/2026" << make_datetime(2026, 3, 5);
        QTest::newRow("stored form") << "2026-03-05 07:45:00" << make_datetime(2026, 3, 5, 7, 45);
        QTest::newRow("with a time") << "5 Mar 2026 7:45" << make_datetime(2026, 3, 5, 7, 45);
        QTest::newRow("leap day") << "29/2/2028" << make_datetime(2028, 2, 29);
    }
    void typed_dates_are_read_in_the_usual_forms() {
        QFETCH(QString, typed);
        QFETCH(QDateTime, expected);
        QCOMPARE(bound_table_model::read_typed_date_time(typed), expected);
    }

    // A write that the database refuses is reported after its transaction has rolled back, and
    // the row stays pending.
    void a_refused_write_keeps_the_row_pending() {
        test_environment env;
        test::run(QStringLiteral("DELETE FROM Public_Holiday"));
        add_holiday(QStringLiteral("Labour Day"), QStringLiteral("2026-10-05 00:00:00"));
        const auto model = holiday_model();
        // The trigger is created after select, so the read works and every later update is
        // aborted.
        test::run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Public_Holiday"
                                 " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("Labor Day")));
        env.boxes().expect(QStringLiteral("Error: Public_Holiday: the row could not be saved."));
        // write_row returns false, the edit stays pending and can be retried, and the table keeps
        // the old name.
        QVERIFY(!model->write_row(0));
        QVERIFY(model->has_pending_edits(0));
        QCOMPARE(stored_holidays(), QStringList{"Labour Day|2026-10-05 00:00:00"});
        CORVANE_VERIFY_BOXES(env);
    }

    // One employee's leave as the leave tab binds it: a filter, locked dates, no line for a new row.
    void a_filtered_grid_shows_and_writes_its_rows_only() {
        // Employee 1 has three rows, but one of them has alternate_day_off 1, so the filter leaves
        // two: the 2026-12-09 row and the row with NULL dates.
        test_environment env;
        test::run(QStringLiteral(
            "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) VALUES "
            "(1, '2026-12-09 00:00:00', '2026-12-09 00:00:00', 'Day Off', 0), "
            "(2, '2026-12-09 00:00:00', '2026-12-09 00:00:00', 'Day Off', 0), "
            "(1, '2026-12-16 00:00:00', '2026-12-16 00:00:00', 'Alternate Day Off', 1), "
            "(1, NULL, NULL, 'Day Off', 0)"));
        // The fourth value of a column hides it and the fifth locks it, as the checks below show:
        // Employee_Id is hidden and locked, while From_Date is shown but locked.
        bound_table_model model(
            QStringLiteral("Leave"),
            {{QStringLiteral("From_Date"), QStringLiteral("from"), bound_column_kind::date_time, false, true},
             {QStringLiteral("Rationale"), QStringLiteral("why"), bound_column_kind::text},
             {QStringLiteral("Employee_Id"), QStringLiteral("id"), bound_column_kind::text, true, true}},
            QStringLiteral("rowid"));
        // The parameter name is given without its colon.
        model.set_filter(QStringLiteral("Employee_Id = :employee_id AND alternate_day_off = 0"),
                         {{QStringLiteral("employee_id"), 1}});
        // Without the new-row line, rowCount is exactly the two filtered rows, and row 2 is out of
        // range.
        model.set_new_row_line_shown(false);
        model.select();
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(model.is_column_hidden(2));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        // Nothing can be typed below the rows or into a locked cell.
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("1 Jan 2027")));
        QVERIFY(!model.setData(model.index(2, 1), QStringLiteral("Holiday")));
        QCOMPARE(model.rowCount(), 2);
        // The program still writes a locked cell, to its own row of two equal ones.
        QVERIFY(model.write_cell(1, 0, QDate(2027, 1, 4)));
        QCOMPARE(
            test::count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE From_Date = '2027-01-04 00:00:00'")),
            1);
        QCOMPARE(test::count(QStringLiteral(
                     "SELECT COUNT(*) FROM Leave WHERE Employee_Id = 1 AND From_Date IS NULL")),
                 0);
        // Keys follow their rows through a fresh read.
        const qint64 key = model.rowid_of(1);
        model.select();
        QCOMPARE(model.row_of_rowid(key), 1);
        // No row has rowid 0, so the lookup gives -1.
        QCOMPARE(model.row_of_rowid(0), -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void checks_refuse_deletes_values_and_rows() {
        test_environment env;
        test::run(QStringLiteral("INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, "
                                 "Job_Description, Skill_Level) "
                                 "VALUES (1, 10, 'Cook', 1), (1, 11, 'Porter', 2)"));
        bound_table_model model(
            QStringLiteral("Employee_Job_Description"),
            {{QStringLiteral("Job_Description_Id"), QStringLiteral("id"), bound_column_kind::text, true,
              true},
             {QStringLiteral("Skill_Level"), QStringLiteral("Skill_Level"), bound_column_kind::whole_number}},
            QStringLiteral("rowid"));
        // The check refuses to delete the row whose hidden id is 10, after showing its own box;
        // any other row may go.
        model.set_delete_check([&model](int row) {
            if (model.value(row, 0).toInt() != 10)
                return true;
            message_box(QStringLiteral("Not the primary"));
            return false;
        });
        int deleted = -1;
        // row_deleted reports the model row of each successful delete, so it stays at -1 while a
        // delete is refused.
        connect(&model, &bound_table_model::row_deleted, this, [&deleted](int row) { deleted = row; });
        model.select();
        env.boxes().expect(QStringLiteral("Not the primary"));
        QVERIFY(!model.delete_row(0));
        QCOMPARE(deleted, -1);
        QVERIFY(model.delete_row(1));
        QCOMPARE(deleted, 1);
        QCOMPARE(test::count_rows(QStringLiteral("Employee_Job_Description")), 1);
        // Levels are whole numbers from 1.
        for (const QString& typed : {QStringLiteral("0"), QStringLiteral("1.5"), QStringLiteral("two")}) {
            env.boxes().expect(QStringLiteral("is not a whole number of 1 or more."));
            QVERIFY(!model.setData(model.index(0, 1), typed));
        }
        // " 3 " is accepted once its spaces are trimmed.
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral(" 3 ")));
        // A row check refuses the write and keeps the edit pending.
        model.set_row_check([](const QVariantList& values) {
            return values.value(1).toInt() > 2 ? QStringLiteral("Too high") : QString();
        });
        env.boxes().expect(QStringLiteral("Too high"));
        QVERIFY(!model.write_row(0));
        QVERIFY(model.has_pending_edits(0));
        QCOMPARE(model.stored_value(0, 1).toInt(), 1);
        // An empty function removes the check, so the same pending edit can then be written.
        model.set_row_check({});
        QVERIFY(model.write_row(0));
        QCOMPARE(model.stored_value(0, 1).toInt(), 3);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_bound_table_model)

} // namespace
} // namespace test_bound_table_model_file

#include "test_bound_table_model.moc"
