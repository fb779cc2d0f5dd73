/*
 * Tests insert_control_row and delete_control_row on the Control table, where each row holds a
 * location, a date and 96 period values. rows() counts the rows for one location and date, so a
 * slot can check that a delete followed by an insert leaves exactly one.
 */
#include "data/ztable_control.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_control_file {
namespace {

int rows(int location_id, const QDate& date) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Control WHERE Location_Id = :l AND \"Date\" = :d"),
                      {{QStringLiteral(":l"), location_id}, {QStringLiteral(":d"), date}})
        .toInt();
}

class test_ztable_control : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void values_go_into_their_periods_at_midnight_of_the_date() {
        test_environment env;
        // Value-initialised, so every period not set below is 0.0; index 36 is 09:00 because 36
        // quarter hours make 9 hours.
        std::array<double, 96> values{};
        values[0] = 1.5;
        values[36] = 120.25; // period 37, 09:00
        values[95] = 7;
        insert_control_row(3, QDate(2026, 12, 8), values);
        db::query q(QStringLiteral("SELECT * FROM Control"));
        q.exec();
        QVERIFY(q.next());
        // The date is stored as text with a midnight time.
        QCOMPARE(q.value(QStringLiteral("Date")).toString(), QStringLiteral("2026-12-08 00:00:00"));
        QCOMPARE(q.integer(QStringLiteral("Location_Id")), 3);
        // Readers take the periods by position: period p is column p + 1 counted from 0.
        QCOMPARE(q.value(2).toDouble(), 1.5);
        QCOMPARE(q.value(2 + 36).toDouble(), 120.25);
        QCOMPARE(q.value(2 + 95).toDouble(), 7.0);
        // An unset period reads back as 0.
        QCOMPARE(q.value(2 + 50).toDouble(), 0.0);
    }

    void delete_then_insert_leaves_one_row_for_the_date_and_location() {
        test_environment env;
        std::array<double, 96> values{};
        insert_control_row(3, QDate(2026, 12, 8), values);
        insert_control_row(3, QDate(2026, 12, 9), values);
        insert_control_row(4, QDate(2026, 12, 8), values);
        // Removes only location 3 on the 8th; the 9th and location 4 must keep their rows.
        delete_control_row(3, QDate(2026, 12, 8));
        values[10] = 5;
        insert_control_row(3, QDate(2026, 12, 8), values);
        QCOMPARE(rows(3, QDate(2026, 12, 8)), 1);
        QCOMPARE(rows(3, QDate(2026, 12, 9)), 1);
        QCOMPARE(rows(4, QDate(2026, 12, 8)), 1);
        // Period_11 holds values[10], so this shows the new row carries the new values and not the
        // deleted ones.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Period_11 FROM Control WHERE Location_Id = 3"
                                           " AND \"Date\" = '2026-12-08 00:00:00'"))
                     .toDouble(),
                 5.0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_control)

} // namespace
} // namespace test_ztable_control_file

#include "test_ztable_control.moc"
