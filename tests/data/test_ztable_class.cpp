/*
 * Tests for the class table functions. They cover inserting under a reserved id, writing and
 * reading every column, trimming and cutting names, updating and clearing records, the next id and
 * the count, lookups by id, by name and through an employee, rounding hours to whole hours and to
 * periods, the read scope cache, the shortest shift over a location's classes, and counting days
 * worked. casual() supplies a fully filled record with id 7. add_class writes a class row through
 * SQL in which only the hour and break values vary. add_employee and add_booking write the rows
 * that the employee and booking lookups join to. Missing or failing reads are checked for their
 * fallback values and, where a box is expected, its exact text.
 */
#include "data/ztable_class.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSqlRecord>
#include <QTest>

using namespace corvane;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_ztable_class_file {
namespace {

// The class of the insert example: 7 "Casual", abbreviation "CAS".
class_record casual() {
    // has_compulsory_break -1 makes does_class_have_compulsory_break true for this class, and
    // Penalty_Override -1 reads back unchanged.
    class_record c;
    c.Class_Id = 7;
    c.Class_Name = QStringLiteral("Casual");
    c.Abbreviation = QStringLiteral("CAS");
    c.Max_Hrs_Week = 38;
    c.Min_Hrs_Week = 0;
    c.Max_Hrs_Day = 8;
    c.Min_Hrs_Day = 3;
    c.Hrs_Before_Break = 5;
    c.Length_Of_Compulsory_Break = 0.5;
    c.Saturday_Penalty = 150;
    c.Sunday_Penalty = 200;
    c.Public_Holiday_Penalty = 250;
    c.Overtime_Penalty = 100;
    c.Penalty_Override = -1;
    c.Hours_Between_Shifts = 10;
    c.has_compulsory_break = -1;
    c.optimal_minimum_hours = 4;
    c.optimal_maximum_hours = 8;
    c.optimal_mean_hours = 6;
    c.standard_deviation = 1;
    c.require_minimum_hours_between_shifts = 0;
    c.minimum_hours_between_shifts = 10;
    return c;
}

// A class row with the hour and break values that the getters read.
void add_class(int id, const QString& name, double max_day, double min_day, double before_break,
               double break_length, double optimal_max = 8) {
    // Values are pasted into the SQL with arg, so name must not contain a quote. Columns left out,
    // such as minimum_hours_between_shifts, stay null, which a_null_rest_reads_as_0 relies on.
    run(QStringLiteral(
            "INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week, Max_Hrs_Day,"
            " Min_Hrs_Day, Hrs_Before_Break, Length_Of_Compulsory_Break, Saturday_Penalty, Sunday_Penalty,"
            " Public_Holiday_Penalty, Overtime_Penalty, optimal_maximum_hours)"
            " VALUES (%1, '%2', 'AB', 37.5, 20, %3, %4, %5, %6, 125, 175, 225, 150, %7)")
            .arg(id)
            .arg(name)
            .arg(max_day)
            .arg(min_day)
            .arg(before_break)
            .arg(break_length)
            .arg(optimal_max));
}

void add_employee(int id, int class_id) {
    // Puts the employee in department 1 with the given class, so the by-employee getters reach
    // that class through Class_Id.
    db::execute(
        QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id, Description_Id)"
            " VALUES (:id, 1, :name, :class_id, 1)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)},
         {QStringLiteral(":class_id"), class_id}});
}

void add_booking(int employee_id, const QDate& date, int location_id, bool actual = false) {
    // Each booking runs from 9:00 to 17:00 on its date with job description 1. actual sets the
    // Actual column.
    db::execute(
        QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
            " start_datetime, finish_datetime)"
            " VALUES (:employee_id, :date, :location_id, 1, :actual, :start, :finish)"),
        {{QStringLiteral(":employee_id"), employee_id},
         {QStringLiteral(":date"), date},
         {QStringLiteral(":location_id"), location_id},
         {QStringLiteral(":actual"), actual},
         {QStringLiteral(":start"), QDateTime(date, QTime(9, 0))},
         {QStringLiteral(":finish"), QDateTime(date, QTime(17, 0))}});
}

class test_ztable_class : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The add window reserves the id when it opens; another user adding a class meanwhile under the
    // same id must not get a second row of it.
    void insert_refuses_a_reserved_id_taken_meanwhile() {
        test_environment env;
        insert_class(casual());
        class_record other = casual();
        other.Class_Name = QStringLiteral("Other");
        try {
            insert_class(other);
            QFAIL("a second class under the reserved id");
        } catch (const run_time_error& error) {
            // The second insert under id 7 must throw run_time_error, and its text names the id.
            QCOMPARE(error.description(),
                     QStringLiteral("Another user has added a class with the id 7 meanwhile."));
        }
        // COUNT and MIN are joined into one string, so a single scalar checks both that one row is
        // left and that it keeps the first name.
        QCOMPARE(db::scalar(QStringLiteral(
                                "SELECT COUNT(*) || '|' || MIN(Class_Name) FROM Class WHERE Class_Id = 7"))
                     .toString(),
                 QStringLiteral("1|Casual"));
    }

    // Reads the row with SELECT * and compares its columns in table order. Text columns are
    // compared as strings and all others as doubles, so an integer column matches 38 and a real
    // column matches 0.5. A mismatch reports the column counted from 1.
    void insert_writes_the_example_class_in_its_columns() {
        test_environment env;
        class_record c = casual();
        c.Class_Name = QStringLiteral("Casual                   "); // as a fixed-width field holds it
        // The trailing blanks are trimmed before storing, so Class_Name reads back as plain
        // "Casual".
        insert_class(c);
        db::query q(QStringLiteral("SELECT * FROM Class WHERE Class_Id = 7"));
        q.exec();
        QVERIFY(q.next());
        const QVariantList expected{7,
                                    QStringLiteral("Casual"),
                                    QStringLiteral("CAS"),
                                    38,
                                    0,
                                    8,
                                    3,
                                    5,
                                    0.5,
                                    150,
                                    200,
                                    250,
                                    100,
                                    100,
                                    1,
                                    10,
                                    1,
                                    4,
                                    8,
                                    6,
                                    1,
                                    0,
                                    10};
        // The column count pins the table's width, so a new column also needs an entry in
        // expected.
        QCOMPARE(q.raw().record().count(), 23);
        for (int i = 0; i < expected.size(); ++i) {
            const QVariant value = q.value(i);
            const QVariant want = expected.at(i);
            if (want.typeId() == QMetaType::QString)
                QCOMPARE(value.toString(), want.toString());
            else
                QVERIFY2(value.toDouble() == want.toDouble(),
                         qPrintable(QStringLiteral("column %1: %2 != %3")
                                        .arg(i + 1)
                                        .arg(value.toString(), want.toString())));
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Every field of casual() must round-trip through insert_class and get_class_details_by_id.
    void insert_and_read_back_every_field() {
        test_environment env;
        insert_class(casual());
        class_record read;
        read.Hours_Between_Shifts = 3; // not read back: the record keeps it
        get_class_details_by_id(7, read);
        const class_record c = casual();
        QCOMPARE(read.Class_Id, 7);
        QCOMPARE(read.Class_Name, QStringLiteral("Casual"));
        QCOMPARE(read.Abbreviation, QStringLiteral("CAS"));
        QCOMPARE(read.Max_Hrs_Week, c.Max_Hrs_Week);
        QCOMPARE(read.Min_Hrs_Week, c.Min_Hrs_Week);
        QCOMPARE(read.Max_Hrs_Day, c.Max_Hrs_Day);
        QCOMPARE(read.Min_Hrs_Day, c.Min_Hrs_Day);
        QCOMPARE(read.Saturday_Penalty, 150);
        QCOMPARE(read.Sunday_Penalty, 200);
        QCOMPARE(read.Public_Holiday_Penalty, 250);
        QCOMPARE(read.Overtime_Penalty, 100);
        QCOMPARE(read.Hrs_Before_Break, 5.0);
        QCOMPARE(read.Length_Of_Compulsory_Break, 0.5);
        QCOMPARE(read.Penalty_Override, -1);
        QCOMPARE(read.Hours_Between_Shifts, 3.0);
        QCOMPARE(read.has_compulsory_break, -1);
        QCOMPARE(read.optimal_minimum_hours, 4.0);
        QCOMPARE(read.optimal_maximum_hours, 8.0);
        QCOMPARE(read.optimal_mean_hours, 6.0);
        QCOMPARE(read.standard_deviation, 1.0);
        QCOMPARE(read.require_minimum_hours_between_shifts, 0);
        QCOMPARE(read.minimum_hours_between_shifts, 10.0);
    }

    void names_are_cut_to_their_width() {
        test_environment env;
        class_record c = casual();
        c.Class_Name = QStringLiteral("  A very long class name that goes on");
        c.Abbreviation = QStringLiteral("CASUAL");
        insert_class(c);
        // The leading blanks are trimmed and the name is cut to 25 characters, giving "A very long
        // class name th". The abbreviation keeps the first 4 characters of "CASUAL".
        QCOMPARE(get_class_name_by_id(7), QStringLiteral("A very long class name th"));
        QCOMPARE(get_class_abbreviation_by_id(7), QStringLiteral("CASU"));
    }

    void a_null_rest_reads_as_0() {
        test_environment env;
        add_class(1, QStringLiteral("Full Time"), 8, 4, 5, 0.5);
        class_record read;
        read.minimum_hours_between_shifts = 9;
        // add_class leaves minimum_hours_between_shifts null. Reading it overwrites the 9 in the
        // record with 0 instead of keeping it.
        get_class_details_by_id(1, read);
        QCOMPARE(read.minimum_hours_between_shifts, 0.0);
    }

    void reading_a_missing_class_shows_its_message_and_keeps_the_record() {
        test_environment env;
        const QString message =
            QStringLiteral("Error: get_class_details_by_id: No matching Class for Class_Id: 12");
        env.boxes().expect(message);
        class_record record = casual();
        // Id 12 has no row: the message is shown and the record keeps casual()'s values rather
        // than being cleared.
        get_class_details_by_id(12, record);
        QCOMPARE(record.Class_Id, 7);
        QCOMPARE(record.Class_Name, QStringLiteral("Casual"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().first().text, message);
    }

    void update_rewrites_every_column_and_general_penalty_back_to_100() {
        test_environment env;
        insert_class(casual());
        // A General_Penalty of 5, which update_class must overwrite with 100.
        run(QStringLiteral("UPDATE Class SET General_Penalty = 5"));
        class_record c = casual();
        c.Class_Name = QStringLiteral("Casual Weekend");
        c.Abbreviation = QStringLiteral("CW");
        c.Sunday_Penalty = 210;
        c.Penalty_Override = 0;
        c.has_compulsory_break = 0;
        c.require_minimum_hours_between_shifts = -1;
        c.minimum_hours_between_shifts = 11.5;
        // The changes include a flag turned from -1 to 0, one turned from 0 to -1, and a
        // fractional 11.5, so each kind of column is shown to be rewritten.
        update_class(c);
        class_record read;
        get_class_details_by_id(7, read);
        QCOMPARE(read.Class_Name, QStringLiteral("Casual Weekend"));
        QCOMPARE(read.Abbreviation, QStringLiteral("CW"));
        QCOMPARE(read.Sunday_Penalty, 210);
        QCOMPARE(read.Penalty_Override, 0);
        QCOMPARE(read.has_compulsory_break, 0);
        QCOMPARE(read.require_minimum_hours_between_shifts, -1);
        QCOMPARE(read.minimum_hours_between_shifts, 11.5);
        QCOMPARE(db::scalar(QStringLiteral("SELECT General_Penalty FROM Class")).toInt(), 100);
    }

    void clear_keeps_overtime_penalty_and_compulsory_break() {
        test_environment env;
        class_record c = casual();
        c.Overtime_Penalty = 150;
        insert_class(c);
        class_record read;
        get_class_details_by_id(7, read);
        // Clearing zeroes ids, names, hours and penalties, but Overtime_Penalty stays 150 and
        // has_compulsory_break stays -1.
        clear_class_record(read);
        QCOMPARE(read.Overtime_Penalty, 150);
        QCOMPARE(read.has_compulsory_break, -1);
        QCOMPARE(read.Class_Id, 0);
        QVERIFY(read.Class_Name.isEmpty());
        QVERIFY(read.Abbreviation.isEmpty());
        QCOMPARE(read.Max_Hrs_Week, 0.0);
        QCOMPARE(read.Min_Hrs_Day, 0.0);
        QCOMPARE(read.Saturday_Penalty, 0);
        QCOMPARE(read.Public_Holiday_Penalty, 0);
        QCOMPARE(read.Length_Of_Compulsory_Break, 0.0);
        QCOMPARE(read.Penalty_Override, 0);
        QCOMPARE(read.Hours_Between_Shifts, 0.0);
        QCOMPARE(read.optimal_mean_hours, 0.0);
        QCOMPARE(read.standard_deviation, 0.0);
        QCOMPARE(read.require_minimum_hours_between_shifts, 0);
        QCOMPARE(read.minimum_hours_between_shifts, 0.0);
    }

    // The next id is the highest id plus one, not the lowest gap. With 1, 2 and 5 it is 6. After 5
    // is deleted it is 3, although 3 and 4 were free all along.
    void next_id_count_and_delete() {
        test_environment env;
        QCOMPARE(get_next_class_id(), 1);
        QCOMPARE(count_classes(), 0);
        for (int id : {1, 2, 5})
            add_class(id, QStringLiteral("Class %1").arg(id), 8, 4, 5, 0.5);
        QCOMPARE(get_next_class_id(), 6);
        QCOMPARE(count_classes(), 3);
        delete_class(5);
        QCOMPARE(count_classes(), 2);
        QCOMPARE(get_next_class_id(), 3);
    }

    void employees_in_a_class() {
        test_environment env;
        add_class(1, QStringLiteral("Full Time"), 8, 4, 5, 0.5);
        add_employee(10, 1);
        QVERIFY(exists_employees_in_class(1));
        // Class 2 has no row at all, and the check simply finds no employee.
        QVERIFY(!exists_employees_in_class(2));
    }

    // Every spelling must find id 7: matching ignores case and trims blanks on both sides,
    // including the form padded to 25 characters.
    void class_by_name_ignores_case_and_blanks_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("as stored") << "Casual";
        QTest::newRow("upper case") << "CASUAL";
        QTest::newRow("padded to 25") << "Casual                   ";
        QTest::newRow("blanks before") << "  casual";
    }
    void class_by_name_ignores_case_and_blanks() {
        QFETCH(QString, name);
        test_environment env;
        insert_class(casual());
        QCOMPARE(get_class_id_by_name(name), 7);
        CORVANE_VERIFY_BOXES(env);
    }

    void an_unknown_class_name_shows_its_message() {
        test_environment env;
        insert_class(casual());
        const QString message = QStringLiteral(
            "There is no Class for the Class_Name - 'Casul'. Error in Function - get_class_id_by_name.");
        env.boxes().expect(message);
        // A near miss returns 0 and shows a message naming the text looked up and the function.
        QCOMPARE(get_class_id_by_name(QStringLiteral("Casul")), 0);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().first().text, message);
    }

    void a_name_with_a_quote_is_found() {
        test_environment env;
        class_record c = casual();
        c.Class_Name = QStringLiteral("Chef's Award");
        insert_class(c);
        // The quote in both the stored and the searched name must not break the lookup, and case
        // is ignored here too.
        QCOMPARE(get_class_id_by_name(QStringLiteral("chef's award")), 7);
    }

    void average_optimum_maximum_hours() {
        test_environment env;
        // Registered before the first call, which runs on an empty Class table and must return 0.
        env.boxes().expect(QStringLiteral("Error:get_average_optimum_maximum_hours: no rows returned"));
        QCOMPARE(get_average_optimum_maximum_hours(), 0.0);
        CORVANE_VERIFY_BOXES(env);
        add_class(1, QStringLiteral("A"), 8, 4, 5, 0.5, 8);
        add_class(2, QStringLiteral("B"), 8, 4, 5, 0.5, 7);
        // Optimal maximums of 8 and 7 average to (8 + 7) / 2 = 7.5.
        QCOMPARE(get_average_optimum_maximum_hours(), 7.5);
    }

    void whole_hour_getters_round_halves_to_even_data() {
        QTest::addColumn<double>("max_day");
        QTest::addColumn<int>("rounded");
        // Whole-hour getters round half to even: 7.5 becomes 8, 8.5 becomes 8, and 9.25 becomes 9.
        // The week maximum 37.5 becomes 38.
        QTest::newRow("7.5") << 7.5 << 8;
        QTest::newRow("8.5") << 8.5 << 8;
        QTest::newRow("9.25") << 9.25 << 9;
    }
    void whole_hour_getters_round_halves_to_even() {
        QFETCH(double, max_day);
        QFETCH(int, rounded);
        test_environment env;
        add_class(1, QStringLiteral("A"), max_day, 4, 5, 0.5);
        add_employee(10, 1);
        QCOMPARE(get_class_max_hrs_day_by_id(1), rounded);
        // The by-employee getter returns the stored value unrounded, as a QVariant.
        QCOMPARE(get_class_max_hrs_day_by_employee(10).toDouble(), max_day);
        QCOMPARE(get_class_max_hrs_week_by_id(1), 38); // 37.5
    }

    void break_lengths_in_periods_data() {
        QTest::addColumn<double>("hours");
        QTest::addColumn<int>("periods_per_hour");
        QTest::addColumn<int>("periods");
        // Break hours times periods per hour, rounded half to even: 0.5 times 2 is 1, 0.75 times 2
        // is 1.5 and becomes 2, 0.25 times 2 is 0.5 and becomes 0, and 0.75 times 4 is 3.
        QTest::newRow("0.5 at 2") << 0.5 << 2 << 1;
        QTest::newRow("0.75 at 2") << 0.75 << 2 << 2;
        QTest::newRow("0.25 at 2") << 0.25 << 2 << 0;
        QTest::newRow("0.75 at 4") << 0.75 << 4 << 3;
    }
    void break_lengths_in_periods() {
        QFETCH(double, hours);
        QFETCH(int, periods_per_hour);
        QFETCH(int, periods);
        test_environment env;
        add_class(1, QStringLiteral("A"), 8, 4, 5, hours);
        QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(1, periods_per_hour), periods);
    }

    void hours_before_break_in_periods_data() {
        QTest::addColumn<double>("hours");
        QTest::addColumn<int>("periods_per_hour");
        QTest::addColumn<int>("periods");
        // Same rounding: 5 times 4 is 20, 2.25 times 2 is 4.5 and becomes 4, and 2.75 times 2 is
        // 5.5 and becomes 6.
        QTest::newRow("5 at 4") << 5.0 << 4 << 20;
        QTest::newRow("2.25 at 2") << 2.25 << 2 << 4;
        QTest::newRow("2.75 at 2") << 2.75 << 2 << 6;
    }
    void hours_before_break_in_periods() {
        QFETCH(double, hours);
        QFETCH(int, periods_per_hour);
        QFETCH(int, periods);
        test_environment env;
        add_class(1, QStringLiteral("A"), 8, 4, hours, 0.5);
        QCOMPARE(get_class_hrs_before_break_periods_by_id(1, periods_per_hour), periods);
    }

    // Within a read scope a class's value is read once and remembered; writing a class through
    // this file forgets it, and so does the end of the scope.
    void a_read_scope_remembers_values_until_a_class_is_written() {
        test_environment env;
        add_class(1, QStringLiteral("A"), 8, 4, 5, 0.5);
        {
            class_read_scope scope;
            // 0.5 hours at 4 periods an hour is 2 periods. This first call reads the class inside
            // the scope.
            QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(1, 4), 2);
            const std::uint64_t before = db::statement_count();
            // Asking at 2 an hour gives 1 with no new statement. The hours are remembered, and
            // only the conversion to periods is redone.
            QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(1, 2), 1);
            QCOMPARE(db::statement_count(), before);
            run(QStringLiteral("UPDATE Class SET Length_Of_Compulsory_Break = 1 WHERE Class_Id = 1"));
            QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(1, 4), 2); // held
            class_record changed = casual();
            changed.Class_Id = 9;
            // Inserting any class, here id 9, drops the remembered values. The 1 hour set above is
            // then read, giving 4 periods at 4 an hour.
            insert_class(changed);
            QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(1, 4), 4);
        }
        run(QStringLiteral("UPDATE Class SET Length_Of_Compulsory_Break = 2 WHERE Class_Id = 1"));
        // Outside the scope the value is read fresh: 2 hours at 4 an hour is 8.
        QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(1, 4), 8);
        CORVANE_VERIFY_BOXES(env);
    }

    void values_of_a_class() {
        test_environment env;
        insert_class(casual());
        add_employee(10, 7);
        QCOMPARE(get_class_name_by_id(7), QStringLiteral("Casual"));
        QCOMPARE(get_class_abbreviation_by_employee(10), QStringLiteral("CAS"));
        QCOMPARE(get_class_min_hrs_week_by_id(7).toDouble(), 0.0);
        // A stored zero comes back as a valid QVariant, which tells it apart from the invalid
        // value returned for a missing class.
        QVERIFY(get_class_min_hrs_week_by_id(7).isValid());
        QCOMPARE(get_class_min_hrs_day_by_id(7).toDouble(), 3.0);
        QCOMPARE(get_class_min_hrs_day_by_employee(10).toDouble(), 3.0);
        QCOMPARE(get_class_hrs_before_break_by_id(7).toDouble(), 5.0);
        // has_compulsory_break -1 reads as true.
        QVERIFY(does_class_have_compulsory_break(7));
        QCOMPARE(get_class_saturday_penalty_by_id(7), 150);
        QCOMPARE(get_class_sunday_penalty_by_id(7), 200);
        QCOMPARE(get_class_public_holiday_penalty_by_id(7), 250);
        QCOMPARE(get_class_overtime_penalty_by_id(7), 100);
        QCOMPARE(get_class_penalty_override_by_id(7), -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void values_of_a_missing_class() {
        test_environment env;
        // For a missing class, the name getter returns a fixed text and abbreviations come back
        // empty. Integer getters and penalties return 0, and the QVariant hour getters return an
        // invalid value.
        QCOMPARE(get_class_name_by_id(3), QStringLiteral("Error Reading Class Name"));
        QCOMPARE(get_class_abbreviation_by_id(3), QString());
        QCOMPARE(get_class_abbreviation_by_employee(3), QString());
        QCOMPARE(get_class_max_hrs_week_by_id(3), 0);
        QCOMPARE(get_class_max_hrs_day_by_id(3), 0);
        QVERIFY(!get_class_min_hrs_week_by_id(3).isValid());
        QVERIFY(!get_class_min_hrs_day_by_id(3).isValid());
        QVERIFY(!get_class_max_hrs_day_by_employee(3).isValid());
        QVERIFY(!get_class_min_hrs_day_by_employee(3).isValid());
        QVERIFY(!get_class_hrs_before_break_by_id(3).isValid());
        QCOMPARE(get_class_hrs_before_break_periods_by_id(3, 4), 0);
        QCOMPARE(get_class_length_of_compulsory_break_periods_by_id(3, 4), 0);
        QVERIFY(!does_class_have_compulsory_break(3));
        QCOMPARE(get_class_saturday_penalty_by_id(3), 0);
        QCOMPARE(get_class_sunday_penalty_by_id(3), 0);
        QCOMPARE(get_class_public_holiday_penalty_by_id(3), 0);
        QCOMPARE(get_class_overtime_penalty_by_id(3), 0);
        QCOMPARE(get_class_penalty_override_by_id(3), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void an_empty_value_of_an_employees_class_reads_empty() {
        test_environment env;
        // A class with only a name leaves every hour column null. Read through the employee, the
        // day limits then come back invalid, not 0.
        run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name) VALUES (1, 'Bare')"));
        add_employee(10, 1);
        QVERIFY(!get_class_max_hrs_day_by_employee(10).isValid());
        QVERIFY(!get_class_min_hrs_day_by_employee(10).isValid());
    }

    void a_failing_compulsory_break_check_shows_its_error() {
        test_environment env;
        // Dropping the table makes the query fail, so the check shows its error and answers false.
        run(QStringLiteral("DROP TABLE Class"));
        // The id follows the colon directly.
        const QString message = QStringLiteral("Error: does_class_have_compulsory_break: class_id :4");
        env.boxes().expect(message);
        QVERIFY(!does_class_have_compulsory_break(4));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{message});
    }

    void shortest_shift_of_a_class_ignores_location_and_job_description() {
        test_environment env;
        add_class(1, QStringLiteral("A"), 8, 3, 5, 0.5);
        // A nonzero class id, 1 here, decides alone: its 3 hours at 4 an hour give 12, although
        // location 99 and job description 99 have no rows.
        QCOMPARE(get_minimum_min_periods_per_day_by_class_job_description(99, 1, 99, 4), 12);
        CORVANE_VERIFY_BOXES(env);
    }

    void shortest_shift_over_the_classes_of_a_location_data() {
        QTest::addColumn<int>("location_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<int>("periods_per_hour");
        QTest::addColumn<int>("periods");
        // Location 10 reaches classes 1 (3 h) and 2 (1.25 h); class 3 (1 h) works elsewhere.
        QTest::newRow("both classes pay it") << 10 << 5 << 2 << 2; // 1.25 h at 2 an hour, half to even
        // Job description 6 is paid only in class 1: 3 hours at 4 an hour gives 12.
        QTest::newRow("only class 1 pays it") << 10 << 6 << 4 << 12;
        // Job description 7 is paid only in class 3, whose department 2 is at location 11.
        // Location 10 therefore finds no class, and the result is 0 with a message.
        QTest::newRow("class 3 is not at the location") << 10 << 7 << 4 << 0;
    }
    void shortest_shift_over_the_classes_of_a_location() {
        QFETCH(int, location_id);
        QFETCH(int, job_description_id);
        QFETCH(int, periods_per_hour);
        QFETCH(int, periods);
        test_environment env;
        add_class(1, QStringLiteral("A"), 8, 3, 5, 0.5);
        add_class(2, QStringLiteral("B"), 8, 1.25, 5, 0.5);
        add_class(3, QStringLiteral("C"), 8, 1, 5, 0.5);
        // Department 1 links location 10 to classes 1 and 2, and department 2 links location 11 to
        // class 3.
        run(QStringLiteral(
            "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10), (2, 11)"));
        run(QStringLiteral(
            "INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (1, 2), (2, 3)"));
        // A class counts for a job description only through a pay rate row, which is why job 6
        // gives class 1's 12 and not class 2's shorter shift.
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (1, 5, 2000), (2, 5, 2000), (1, 6, 2000), (3, 7, 2000)"));
        // Only the row where no class matches expects the message.
        if (periods == 0)
            env.boxes().expect(
                QStringLiteral("Error: no result: get_minimum_min_periods_per_day_by_class_job_description"));
        // Class id 0 makes the function search the classes of the location instead of one class.
        QCOMPARE(get_minimum_min_periods_per_day_by_class_job_description(location_id, 0, job_description_id,
                                                                          periods_per_hour),
                 periods);
        CORVANE_VERIFY_BOXES(env);
    }

    void days_worked_count_distinct_dates_in_the_window() {
        test_environment env;
        const QDate start(2026, 12, 7);
        add_booking(1, start, 10);
        add_booking(1, start, 10);                  // a second shift on the same date counts once
        add_booking(1, start.addDays(2), 11);       // another location counts
        add_booking(1, start.addDays(3), 10, true); // an actual booking counts
        add_booking(1, start.addDays(6), 10);       // the last of seven dates
        add_booking(1, start.addDays(7), 10);       // outside
        add_booking(1, start.addDays(-1), 10);      // outside
        add_booking(2, start.addDays(1), 10);       // another employee
        // The window runs from start through start plus 6 days. 7, 9, 10 and 13 December each
        // count once, giving 4, while the 14th and the 6th fall outside.
        QCOMPARE(count_days_worked_from_date(1, start, 6), 4);
        // A span of 0 covers only the start date, where two bookings still count as one day.
        QCOMPARE(count_days_worked_from_date(1, start, 0), 1);
        QCOMPARE(count_days_worked_from_date(2, start, 6), 1);
        // An employee with no bookings gives 0. No Employee row is needed, since none of these
        // employees was inserted.
        QCOMPARE(count_days_worked_from_date(3, start, 6), 0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_class)

} // namespace
} // namespace test_ztable_class_file

#include "test_ztable_class.moc"
