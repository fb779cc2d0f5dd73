/*
 * Qt Test cases for the public holiday functions. One group checks that is_public_holiday matches
 * a stored holiday by its date, whatever its time of day. The other checks
 * roll_public_holidays_forward, which moves holidays dated before the environment's current day
 * one year on for each call. Holidays are written directly and read back by name, as date-times,
 * through the helpers.
 */
#include "data/ztable_public_holiday.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_ztable_public_holiday_file {
namespace {

void add_holiday(const QString& name, const QDateTime& date) {
    // The date is bound as a QDateTime, so a time of day can be stored with it.
    db::execute(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES (:name, :date)"),
                {{QStringLiteral(":name"), name}, {QStringLiteral(":date"), date}});
}

QDateTime holiday_date(const QString& name) {
    // The stored value is turned back into a QDateTime so it can be compared with make_datetime.
    return db::datetime_from_db(
        db::scalar(QStringLiteral("SELECT \"Date\" FROM Public_Holiday WHERE Holiday_Name = :name"),
                   {{QStringLiteral(":name"), name}}));
}

class test_ztable_public_holiday : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holiday_found_whatever_the_time_of_day_data() {
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<QDate>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same day at midnight") << make_datetime(2026, 12, 25) << QDate(2026, 12, 25) << true;
        QTest::newRow("stored late in the day")
            << make_datetime(2026, 12, 25, 23, 59, 59) << QDate(2026, 12, 25) << true;
        // A holiday stored at 13:00 on the 25th is still not a holiday on the 26th.
        QTest::newRow("the day after") << make_datetime(2026, 12, 25, 13) << QDate(2026, 12, 26) << false;
        QTest::newRow("the day before") << make_datetime(2026, 12, 25) << QDate(2026, 12, 24) << false;
    }
    void holiday_found_whatever_the_time_of_day() {
        QFETCH(QDateTime, stored);
        QFETCH(QDate, asked);
        QFETCH(bool, expected);
        test_environment env;
        add_holiday(QStringLiteral("Christmas Day"), stored);
        QCOMPARE(is_public_holiday(asked), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void no_holidays_means_no_holiday() {
        test_environment env;
        QVERIFY(!is_public_holiday(QDate(2026, 1, 1)));
        CORVANE_VERIFY_BOXES(env);
    }

    void past_holidays_move_one_year_once() {
        // The environment's time is 10 March 2010, 09:30.
        test_environment env(database_kind::empty, make_datetime(2010, 3, 10, 9, 30));
        add_holiday(QStringLiteral("New Year 2010"), make_datetime(2010, 1, 1));
        add_holiday(QStringLiteral("New Year 2008"), make_datetime(2008, 1, 1));
        add_holiday(QStringLiteral("Today"), make_datetime(2010, 3, 10));
        add_holiday(QStringLiteral("Yesterday evening"), make_datetime(2010, 3, 9, 22));
        add_holiday(QStringLiteral("Next week"), make_datetime(2010, 3, 17));

        roll_public_holidays_forward();

        QCOMPARE(holiday_date(QStringLiteral("New Year 2010")), make_datetime(2011, 1, 1));
        // The 2008 holiday moves only once, to 2009, even though 2009 is still in the past. Each
        // call moves a holiday one year at most.
        QCOMPARE(holiday_date(QStringLiteral("New Year 2008")), make_datetime(2009, 1, 1));
        // Today's midnight holiday is earlier than 09:30 yet does not move, while 22:00 the
        // evening before moves to 2011. So only dates before today move.
        QCOMPARE(holiday_date(QStringLiteral("Today")), make_datetime(2010, 3, 10));
        QCOMPARE(holiday_date(QStringLiteral("Yesterday evening")), make_datetime(2011, 3, 9, 22));
        QCOMPARE(holiday_date(QStringLiteral("Next week")), make_datetime(2010, 3, 17));

        // A second call moves what is still in the past once more.
        roll_public_holidays_forward();
        QCOMPARE(holiday_date(QStringLiteral("New Year 2008")), make_datetime(2010, 1, 1));
        // New Year 2010 was already moved to 2011, which is now ahead, so it stays.
        QCOMPARE(holiday_date(QStringLiteral("New Year 2010")), make_datetime(2011, 1, 1));
        CORVANE_VERIFY_BOXES(env);
    }

    void leap_day_moves_to_28_february() {
        test_environment env(database_kind::empty, make_datetime(2009, 1, 5));
        add_holiday(QStringLiteral("Leap day"), make_datetime(2008, 2, 29));
        roll_public_holidays_forward();
        // 2009 has no 29 February, so the leap day lands on the 28th.
        QCOMPARE(holiday_date(QStringLiteral("Leap day")), make_datetime(2009, 2, 28));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_public_holiday)

} // namespace
} // namespace test_ztable_public_holiday_file

#include "test_ztable_public_holiday.moc"
