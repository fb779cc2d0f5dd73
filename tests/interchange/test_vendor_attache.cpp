// The T5 payroll file: the band walk over one employee's day, line by line against golden files,
// the fields the file cannot carry, and the pay-type helpers.
#include "app/preferences.h"
#include "interchange/interchange_fixture.h"
#include "interchange/vendor_attache.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_vendor_attache_file {
namespace {

// Ann's employee id; add_employee and put_employees both use it, so the two must stay equal.
constexpr int ann = 1;

void t5_preferences(bool on) {
    // Each of the three T5 preferences is set to 1 when on and 2 when off, and all three always
    // change together.
    const int value = on ? 1 : 2;
    update_user_preference(QStringLiteral("T5_Type_Locations"), value);
    update_user_preference(QStringLiteral("T5_Type_Start_Stop"), value);
    update_user_preference(QStringLiteral("T5_Type_Cost_Centres"), value);
}

// Ann on roster day `day`, booked at one location from one clock time to another.
void book_ann(int day, int first_period, int last_period, int location_id = front) {
    // Ann is put on the day only when nobody is on it yet, so a second booking on the same day
    // (the gap and location-change cases) lands on the same position 1 instead of adding her
    // twice.
    if (current_week().data.days[day].employee_count == 0)
        put_employees(day, {ann});
    // Position 1 is the only position book_ann fills, and every booking is made under the cook job
    // description.
    book(day, 1, first_period, last_period, location_id, cook);
}

// Sets up the organisation and the week for a golden case; the class Ann is in may vary.
void set_up_case(const QString& name) {
    add_organisation();
    // Every case uses the award class unless one of the two band cases below builds its own class.
    int class_id = award;
    if (name == QLatin1String("penalty_override")) {
        // Class 2 is built with the extra add_class argument, and it has a single band of 2 hours
        // at 150 coded OT15; the row for this case expects the ordinary rate to be kept.
        class_id = 2;
        add_class(class_id, 8, 1);
        add_band(class_id, 1, 2, 150, QStringLiteral("OT15"));
    } else if (name == QLatin1String("zero_band")) {
        // Band 1 holds 0 hours and band 2 holds 2, so the walk must pass over band 1 and put the 2
        // overtime hours of the 09:00 to 19:00 booking in OT20.
        class_id = 3;
        add_class(class_id, 8);
        add_band(class_id, 1, 0, 150, QStringLiteral("OT00"));
        add_band(class_id, 2, 2, 200, QStringLiteral("OT20"));
    }
    add_employee(ann, QStringLiteral("Ann Baker"), QStringLiteral("1043"), 2000, class_id);
    // Bob is in the database but on no roster day, so the golden files must hold no line for him.
    add_employee(2, QStringLiteral("Bob Lane"), QStringLiteral("1044"), 2500); // not on the roster
    // The holiday falls on week_monday plus 2 days, which is roster day 3, the day the holiday
    // case books.
    if (name == QLatin1String("holiday"))
        add_public_holiday(week_monday.addDays(2));
    if (name == QLatin1String("wrap"))
        use_roster_day_scale(96, 81); // the roster day starts at 20:00
    // The preferences are on for these four cases and off for every other case, empty included.
    t5_preferences(name == QLatin1String("preferences_on") || name == QLatin1String("gap") ||
                   name == QLatin1String("location_change") || name == QLatin1String("wrap"));
    // The week is started after all database setup and before any booking, because book_ann works
    // on current_week().
    start_week();

    if (name == QLatin1String("normal_overtime") || name == QLatin1String("preferences_on") ||
        name == QLatin1String("penalty_override") || name == QLatin1String("zero_band")) {
        // The last period is inclusive, so period_at(19) - 1 ends the booking at 19:00: 10 hours,
        // which the row name splits into 8 hours NORMAL and 2 hours OT15.
        book_ann(1, period_at(9), period_at(19) - 1);
    } else if (name == QLatin1String("gap")) {
        // The hour between 12:00 and 13:00 is left unbooked, and the two parts together make 7
        // hours, all inside band 1.
        book_ann(1, period_at(9), period_at(12) - 1);
        book_ann(1, period_at(13), period_at(17) - 1);
    } else if (name == QLatin1String("location_change")) {
        // The location changes at 13:00 with no gap, 4 hours at each location, so only the
        // location and its cost centre split the line.
        book_ann(1, period_at(9), period_at(13) - 1, front);
        book_ann(1, period_at(13), period_at(17) - 1, cellar);
    } else if (name == QLatin1String("saturday")) {
        book_ann(6, period_at(9), period_at(17) - 1);
    } else if (name == QLatin1String("holiday")) {
        // The day's own flag is set as well as the database holiday; -1 marks a holiday, as
        // pay_day_type also uses it.
        current_week().data.days[3].public_holiday = -1;
        book_ann(3, period_at(9), period_at(17) - 1);
    } else if (name == QLatin1String("wrap")) {
        book_ann(1, 21, 52); // 01:00 to 09:00 of the next date
    } else if (name == QLatin1String("leftover")) {
        // This booking runs 12 hours, from 07:00 to 19:00; the 10 hours that the normal day and
        // band take are written, and the 2 left over go only into the notice.
        book_ann(1, period_at(7), period_at(19) - 1);
    } else if (name == QLatin1String("empty")) {
        // Ann is placed on day 2 without a booking, so she is on the roster but has no hours.
        put_employees(2, {ann}); // on the day, nothing booked
    }
}

class test_vendor_attache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void golden_file_data() {
        QTest::addColumn<QString>("name");
        // A non-empty notice must appear in an information box; when it is empty, no box is
        // expected.
        QTest::addColumn<QString>("notice"); // part of the information box, or empty
        QTest::newRow("NORMAL 8 h then OT15 2 h") << "normal_overtime"
                                                  << "";
        QTest::newRow("department, start and stop, cost centre written") << "preferences_on"
                                                                         << "";
        QTest::newRow("a gap gives two lines of band 1") << "gap"
                                                         << "";
        QTest::newRow("a location change gives two lines, own cost centres") << "location_change"
                                                                             << "";
        QTest::newRow("Saturday at its penalty") << "saturday"
                                                 << "";
        QTest::newRow("public holiday") << "holiday"
                                        << "";
        QTest::newRow("penalty override keeps the ordinary rate") << "penalty_override"
                                                                  << "";
        QTest::newRow("20:00 roster start, a 01:00 booking takes the next date") << "wrap"
                                                                                 << "";
        QTest::newRow("hours past the last band are told, not written") << "leftover"
                                                                        << "Ann Baker, 07 Dec 2026: 2 hours";
        QTest::newRow("a band of 0 hours takes nothing") << "zero_band"
                                                         << "";
        QTest::newRow("no lines leave the file empty; a day without bookings has none") << "empty"
                                                                                        << "";
    }
    void golden_file() {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        // Each row gets its own environment, so the database, files and boxes start fresh for
        // every case.
        test_environment env;
        set_up_case(name);
        if (!notice.isEmpty())
            env.boxes().expect(notice);
        // The target file is filled with other content first, so that the empty case proves the
        // export replaces the file rather than appending to it or leaving it alone.
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("former content\r\n");
        old.close();

        // The range runs from Monday to Sunday inclusive, because addDays(6) gives the seventh
        // day.
        QVERIFY(create_attache_t5_file(week_monday, week_monday.addDays(6), path));

        // The golden file for each case is named t5_<name>.inp, and the comparison is made byte by
        // byte, line endings included.
        QCOMPARE(file_bytes(path), file_bytes(test_file(QStringLiteral("t5_%1.inp").arg(name))));
        // Exactly one progress window must have been opened, and it must be closed once the export
        // returns.
        QCOMPARE(env.progress().windows().size(), 1);
        QVERIFY(env.progress().windows().first()->closed);
        CORVANE_VERIFY_BOXES(env);
    }

    void range_shorter_than_the_week_leaves_later_days_out() {
        test_environment env;
        set_up_case(QStringLiteral("saturday")); // booked on day 6 only
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        // The range ends at week_monday plus 4 days, so the day-6 booking falls outside it; the
        // file is still created, but it is empty.
        QVERIFY(create_attache_t5_file(week_monday, week_monday.addDays(4), path));
        QCOMPARE(file_bytes(path), QByteArray());
    }

    void field_with_a_separator_refuses_the_export_data() {
        // Each row puts one bad value into either the employee number or the location's cost
        // centre, and leaves the other value valid.
        QTest::addColumn<QString>("employee_number");
        QTest::addColumn<QString>("cost_centre");
        // This is the text expected after "the " in the refusal box that names the employee.
        QTest::addColumn<QString>("named");
        QTest::newRow("comma in the employee number") << "10,43"
                                                      << "FRT"
                                                      << "Employee Number \"10,43\"";
        // For the line-break value, the expected box text stops at the field name.
        QTest::newRow("line break in the employee number") << "10\n43"
                                                           << "FRT"
                                                           << "Employee Number";
        QTest::newRow("comma in the cost centre") << "1043"
                                                  << "F,R"
                                                  << "Cost Centre \"F,R\"";
    }
    void field_with_a_separator_refuses_the_export() {
        QFETCH(QString, employee_number);
        QFETCH(QString, cost_centre);
        QFETCH(QString, named);
        test_environment env;
        // The preferences_on case is used because it turns cost centres on, which the cost-centre
        // row depends on.
        set_up_case(QStringLiteral("preferences_on"));
        // Employee 1 is Ann, and location 1 holds the cost centre under test; both changes go
        // straight into the database after the case is set up.
        db::execute(QStringLiteral("UPDATE Employee SET Employee_Number = :nr WHERE Employee_Id = 1"),
                    {{QStringLiteral(":nr"), employee_number}});
        db::execute(QStringLiteral("UPDATE Location SET Cost_Centre = :cc WHERE Location_Id = 1"),
                    {{QStringLiteral(":cc"), cost_centre}});
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("former content");
        old.close();
        // The box must name Ann by her name and her employee id together with the faulty field.
        env.boxes().expect(QStringLiteral("Ann Baker (employee id 1): the ") + named);

        // A refused export returns false.
        QVERIFY(!create_attache_t5_file(week_monday, week_monday.addDays(6), path));

        // The former content has no line ending, and it must survive byte for byte, so the refusal
        // comes before the file is opened for writing.
        QCOMPARE(file_bytes(path), QByteArray("former content"));
        QVERIFY(env.progress().windows().first()->closed);
        CORVANE_VERIFY_BOXES(env);
    }

    void pay_day_type_data() {
        // The offset counts days from week_monday.
        QTest::addColumn<int>("day_offset");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("Monday") << 0 << false << 2 << "NORMAL";
        QTest::newRow("Saturday") << 5 << false << 7 << "SATURDAY";
        QTest::newRow("Sunday") << 6 << false << 1 << "SUNDAY";
        QTest::newRow("holiday on a Sunday") << 6 << true << 0 << "PH";
    }
    void pay_day_type() {
        QFETCH(int, day_offset);
        QFETCH(bool, holiday);
        QFETCH(int, code);
        QFETCH(QString, name);
        test_environment env;
        start_week();
        // Roster days are indexed from 1, so offset 0 (Monday) is days[1]; -1 marks the day as a
        // holiday and 0 clears the mark.
        current_week().data.days[day_offset + 1].public_holiday = holiday ? -1 : 0;
        // The code is taken from the roster week's day, and a holiday overrides even a Sunday.
        QCOMPARE(get_pay_day_type_code(day_offset, week_monday), code);
        // The name is looked up from the code alone, so PH follows from code 0 whatever the day.
        QCOMPARE(get_pay_day_type_name(code), name);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_vendor_attache)

} // namespace
} // namespace test_vendor_attache_file

#include "test_vendor_attache.moc"
#include "roster/model/roster_week.h"
