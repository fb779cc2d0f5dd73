/*
 * Tests the reading and stepping helpers behind the required-shift entry boxes. Each test builds a
 * fresh test_environment and sets a 96-period roster day through roster_day_from before calling a
 * helper, because whether a span is accepted depends on where the roster day begins.
 * reading_the_boxes runs once per row of reading_the_boxes_data. A row with an empty message must
 * be accepted and is checked field by field in the record; a refused row must show text containing
 * that message.
 */
#include "app/preferences.h"
#include "roster/dialogs/required_shift_entry.h"
#include "roster/model/required_shift_record.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_required_shift_entry_file {
namespace {

class test_required_shift_entry : public QObject {
    Q_OBJECT

    static void roster_day_from(int actual_period) {
        update_user_preference(QStringLiteral("roster_period_count"), 96);
        current_week().periods.per_day = 96;
        current_week().periods.per_hour = 4;
        current_week().periods.minutes = 15;
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), actual_period);
    }

private Q_SLOTS:
    void reading_the_boxes_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("message"); // part of it; empty when accepted
        const QString after = QStringLiteral("You must enter an 'End Time' greater than the 'Start Time'");
        const QString staff = QStringLiteral("'Required Staff Count' of 1 or more");
        // The roster day starts at 06.00, so 02.00 comes later in the day than 22.00 and the span
        // is accepted. In the next row 05.00 falls at the day's end, after 07.00, so that span is
        // refused.
        QTest::newRow("over midnight in one roster day") << "22.00"
                                                         << "02.00"
                                                         << "2"
                                                         << "";
        QTest::newRow("before the roster day starts") << "05.00"
                                                      << "07.00"
                                                      << "2" << after;
        // Midnight is accepted as an end after 18.00 in a roster day that starts at 06.00.
        QTest::newRow("ending at midnight") << "18.00"
                                            << "00.00"
                                            << "1"
                                            << "";
        QTest::newRow("end as start") << "09.00"
                                      << "09.00"
                                      << "1" << after;
        QTest::newRow("end before start") << "12.00"
                                          << "09.00"
                                          << "1" << after;
        QTest::newRow("staff 0") << "09.00"
                                 << "12.00"
                                 << "0" << staff;
        QTest::newRow("staff not a number") << "09.00"
                                            << "12.00"
                                            << "two" << staff;
        // Blanks around the times and the staff count are trimmed before reading, and a colon
        // separator is read as well as a dot.
        QTest::newRow("staff with blanks") << " 09.00 "
                                           << "12.00"
                                           << " 3 "
                                           << "";
        QTest::newRow("defined shift's colon") << "09:00"
                                               << "12:30"
                                               << "1"
                                               << "";
    }
    void reading_the_boxes() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, staff);
        QFETCH(QString, message);
        test_environment env;
        roster_day_from(25); // 06.00
        required_shift_record shift;
        // A non-zero sequence number set beforehand must come through the read unchanged.
        shift.schedule_sequence_nr = 4;
        QString shown;
        const bool accepted = read_required_shift_entry(start, end, staff, shift, shown);
        QCOMPARE(accepted, message.isEmpty());
        if (!accepted) {
            QVERIFY2(shown.contains(message), qPrintable(shown));
            QCOMPARE(shift.start_period, 0); // left as it was
            return;
        }
        // The expected periods come from the same conversion, called with 0 for the start and -1
        // for the end. Each accepted row therefore ties the reader to those two arguments.
        QCOMPARE(shift.start_period, convert_24_hour_time_to_roster_period(start.trimmed(), 0));
        QCOMPARE(shift.end_period, convert_24_hour_time_to_roster_period(end.trimmed(), -1));
        QVERIFY(shift.start_period < shift.end_period);
        QCOMPARE(shift.start_time24hr, start.trimmed()); // as typed
        QCOMPARE(shift.end_time24hr, end.trimmed());
        QCOMPARE(shift.required_staff_count, staff.trimmed().toInt());
        QCOMPARE(shift.schedule_sequence_nr, 4);
    }

    void the_refusal_names_the_roster_start() {
        test_environment env;
        roster_day_from(25);
        required_shift_record shift;
        QString shown;
        QVERIFY(!read_required_shift_entry(QStringLiteral("05.00"), QStringLiteral("07.00"),
                                           QStringLiteral("1"), shift, shown));
        // The refusal text ends by naming the roster's start, here period 25 shown as 06.00.
        QVERIFY2(shown.endsWith(QStringLiteral("This roster has a start time of: 06.00")), qPrintable(shown));
    }

    void steps() {
        test_environment env;
        // The roster day starts at midnight, so the time steps below cross midnight.
        roster_day_from(1);
        // Time steps move one 15-minute period and wrap around the 24 hours: up from 23.45 gives
        // 00.00, and down from 00.00 gives 23.45.
        QCOMPARE(step_required_shift_time(QStringLiteral("23.45"), true), QStringLiteral("00.00"));
        QCOMPARE(step_required_shift_time(QStringLiteral("00.00"), false), QStringLiteral("23.45"));
        // The staff count does not step below 1, and text that is not a number steps down to 1.
        QCOMPARE(step_required_shift_number(QStringLiteral("1"), false), QStringLiteral("1"));
        QCOMPARE(step_required_shift_number(QStringLiteral("1"), true), QStringLiteral("2"));
        QCOMPARE(step_required_shift_number(QStringLiteral("x"), false), QStringLiteral("1"));
        // A start moved past the end takes the end with it; otherwise the end stays.
        QCOMPARE(end_time_after_start_change(QStringLiteral("12.15"), QStringLiteral("12.00")),
                 QStringLiteral("12.15"));
        QCOMPARE(end_time_after_start_change(QStringLiteral("11.45"), QStringLiteral("12.00")),
                 QStringLiteral("12.00"));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_required_shift_entry)

} // namespace
} // namespace test_required_shift_entry_file

#include "test_required_shift_entry.moc"
