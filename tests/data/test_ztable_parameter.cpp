/*
 * Qt Test cases for the Parameter table, where a row holds a date, a class, a job description and
 * a location followed by 96 period values. They check the column order of a written row,
 * zero-filling of periods not given and the rejection of more than 96 periods. They also check the
 * two deletes: one by date, and one by date, location and job description.
 */
#include "data/ztable_parameter.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <vector>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_parameter_file {
namespace {

// The where text is appended to the query as it stands. The default 1 = 1 counts every row.
int count_rows(const QString& where = QStringLiteral("1 = 1")) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE ") + where).toInt();
}

void add_row(const QDate& date, int class_id, int job_description_id, int location_id, int value = 1) {
    // A full row of 96 periods, all set to value.
    const std::vector<int> periods(96, value);
    insert_parameter_row(date, class_id, job_description_id, location_id, periods);
}

class test_ztable_parameter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void row_is_stored_in_column_order() {
        test_environment env;
        std::vector<int> periods(96);
        for (int k = 1; k <= 96; ++k)
            periods[static_cast<std::size_t>(k - 1)] = k * 2;
        insert_parameter_row(QDate(2026, 12, 7), 5, 3, 2, periods);

        db::query q(QStringLiteral("SELECT * FROM Parameter"));
        q.exec();
        QVERIFY(q.next());
        // The date is stored as text with a midnight time.
        QCOMPARE(q.value(0).toString(), QStringLiteral("2026-12-07 00:00:00"));
        QCOMPARE(q.integer(1), 5); // class
        QCOMPARE(q.integer(2), 3); // job description
        QCOMPARE(q.integer(3), 2); // location
        // The fifth column holds period 1, the last one period 96.
        QCOMPARE(q.integer(4), 2);
        // Columns 0 to 3 hold the keys and columns 4 to 99 the 96 periods, 100 in all. No second
        // row exists.
        QCOMPARE(q.integer(99), 192);
        QVERIFY(!q.next());
        CORVANE_VERIFY_BOXES(env);
    }

    void short_span_leaves_later_periods_zero() {
        test_environment env;
        const std::vector<int> first_hour{1, 2, 3, 4};
        insert_parameter_row(QDate(2026, 12, 7), 0, 3, 2, first_hour);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Period_4 FROM Parameter")).toInt(), 4);
        // Periods 5 to 96 read 0, so their sum is 0.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Period_5 + Period_96 FROM Parameter")).toInt(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void too_many_periods_is_an_error() {
        test_environment env;
        const std::vector<int> periods(97, 1);
        // Passing 97 periods throws run_time_error, and no row is written.
        QVERIFY_THROWS_EXCEPTION(run_time_error, insert_parameter_row(QDate(2026, 12, 7), 0, 3, 2, periods));
        QCOMPARE(count_rows(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_by_date_takes_every_location_of_that_date_only() {
        test_environment env;
        add_row(QDate(2026, 12, 7), 0, 3, 1);
        add_row(QDate(2026, 12, 7), 4, 3, 2);
        add_row(QDate(2026, 12, 8), 0, 3, 1);
        // Both 7 December rows go, whatever their class and location. The 8 December row stays.
        delete_parameters_by_date(QDate(2026, 12, 7));
        QCOMPARE(count_rows(), 1);
        QCOMPARE(count_rows(QStringLiteral("\"Date\" = '2026-12-08 00:00:00'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_by_location_job_description_takes_every_class() {
        test_environment env;
        const QDate date(2026, 12, 7);
        add_row(date, 0, 3, 1);            // per job description alone
        add_row(date, 5, 3, 1);            // class 5, same job description
        add_row(date, 5, 4, 1);            // another job description
        add_row(date, 5, 3, 2);            // another location
        add_row(date.addDays(1), 5, 3, 1); // another date
        // Of the five rows, the two on 7 December at location 1 with job description 3 go, class 0
        // and class 5 alike, so 3 remain.
        delete_parameters_by_location_job_description(date, 1, 3);
        QCOMPARE(count_rows(), 3);
        QCOMPARE(count_rows(QStringLiteral("Location_Id = 1 AND Job_Description_Id = 3 AND \"Date\" = "
                                           "'2026-12-07 00:00:00'")),
                 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_parameter)

} // namespace
} // namespace test_ztable_parameter_file

#include "test_ztable_parameter.moc"
