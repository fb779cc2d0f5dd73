/*
 * Checks the functions for a department's ten reference slots, stored in Department_Type and read
 * into a department_type_record whose arrays are used with indexes 1 to 10. The tests cover round
 * trips through insert, update and read, the count of used slots, the message and result when a
 * department has no row, the range check on slot numbers, whether any department holds a given
 * field id, and delete. type_of() builds the records the tests insert.
 */
#include "data/ztable_department_type.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_department_type_file {
namespace {

// Puts the listed ids into slots 1, 2, 3 and on, leaving later slots at the record's default:
// type_of(2, {5, 1, 7}) fills slots 1 to 3 with 5, 1 and 7. Index 0 is never written.
department_type_record type_of(int department_id, std::initializer_list<int> slot_ids) {
    department_type_record record;
    record.department_id = department_id;
    int n = 1;
    for (int id : slot_ids)
        record.reference_data_type_id[static_cast<std::size_t>(n++)] = id;
    return record;
}

class test_ztable_department_type : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_new_department_type_has_ten_zeros_and_counts_none() {
        test_environment env;
        // An empty list gives a row whose ten slot columns each hold 0, and a count of 0 used
        // slots.
        insert_department_type(type_of(4, {}));
        db::query q(QStringLiteral("SELECT * FROM Department_Type WHERE Department_Id = 4"));
        q.exec();
        QVERIFY(q.next());
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(q.integer(QStringLiteral("reference_data_type_id_%1").arg(n)), 0);
        QCOMPARE(count_department_type_reference_fields(4), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void slots_round_trip_through_insert_update_and_read() {
        test_environment env;
        insert_department_type(type_of(2, {5, 1, 7}));
        department_type_record read;
        // The changed flags are set to -1 first, so the read can be seen to reset each of them to
        // 0.
        read.reference_data_type_changed.fill(-1);
        get_department_type_details_by_id(2, read);
        QCOMPARE(read.department_id, 2);
        QCOMPARE(read.reference_data_type_id[1], 5);
        QCOMPARE(read.reference_data_type_id[2], 1);
        QCOMPARE(read.reference_data_type_id[3], 7);
        QCOMPARE(read.reference_data_type_id[10], 0);
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(read.reference_data_type_changed[static_cast<std::size_t>(n)], 0);

        // Slot 2 goes from 1 to 9, and slot 10 from 0 to 11.
        department_type_record changed = type_of(2, {5, 9, 7, 0, 0, 0, 0, 0, 0, 11});
        changed.reference_data_type_changed[2] = -1;
        update_department_type(changed);
        QCOMPARE(get_department_type_reference_field_id(2, 2), 9);
        QCOMPARE(get_department_type_reference_field_id(2, 10), 11);
        // Nonzero slots are counted: 5, 9, 7 and 11 make 4.
        QCOMPARE(count_department_type_reference_fields(2), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_blank_field_counts_as_a_used_slot() {
        test_environment env;
        // Repeated ids each count: slots holding 1, 1 and 6 give 3.
        insert_department_type(type_of(3, {1, 1, 6}));
        QCOMPARE(count_department_type_reference_fields(3), 3);
    }

    void reading_a_department_without_a_row_keeps_the_previous_slots() {
        test_environment env;
        insert_department_type(type_of(1, {4, 5}));
        department_type_record record;
        get_department_type_details_by_id(1, record);
        record.reference_data_type_changed[1] = -1;
        record.reference_data_type_changed[7] = -1;
        // With no row for department 99 the read leaves the department id and slot ids as they
        // were, yet still resets the changed flags to 0.
        get_department_type_details_by_id(99, record);
        QCOMPARE(record.department_id, 1);
        QCOMPARE(record.reference_data_type_id[1], 4);
        QCOMPARE(record.reference_data_type_id[2], 5);
        QCOMPARE(record.reference_data_type_changed[1], 0);
        QCOMPARE(record.reference_data_type_changed[7], 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void slot_of_a_department_without_a_row_shows_its_message_data() {
        QTest::addColumn<int>("department_id");
        QTest::addColumn<QString>("message");
        // The id follows the colon with a leading blank when it is not negative, so 42 shows as "
        // 42" and -1 as "-1".
        QTest::newRow("positive id")
            << 42
            << "ERROR: No Department_reference_field exists for the department_Id :  42. "
               "Error in function call 'get_department_type_reference_field_id'";
        QTest::newRow("negative id")
            << -1
            << "ERROR: No Department_reference_field exists for the department_Id : -1. "
               "Error in function call 'get_department_type_reference_field_id'";
    }
    void slot_of_a_department_without_a_row_shows_its_message() {
        QFETCH(int, department_id);
        QFETCH(QString, message);
        test_environment env;
        env.boxes().expect(message);
        // A department without a row gives 0 for the slot, and the one box shown carries exactly
        // the message from the data row.
        QCOMPARE(get_department_type_reference_field_id(department_id, 1), 0);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().first().text, message);
    }

    void a_slot_outside_1_to_10_is_an_error() {
        test_environment env;
        insert_department_type(type_of(1, {4}));
        // Slot numbers 0 and 11 lie outside 1 to 10 and throw, even for a department that has a
        // row.
        QVERIFY_THROWS_EXCEPTION(run_time_error, get_department_type_reference_field_id(1, 11));
        QVERIFY_THROWS_EXCEPTION(run_time_error, get_department_type_reference_field_id(1, 0));
    }

    void a_field_is_used_when_any_department_holds_it_in_any_slot_data() {
        QTest::addColumn<int>("field_id");
        QTest::addColumn<bool>("used");
        // Department 1 holds 5 in slot 1 and 12 in slot 10, department 2 holds 1 and 8, and no
        // department holds 6.
        QTest::newRow("slot 1") << 5 << true;
        QTest::newRow("slot 10") << 12 << true;
        QTest::newRow("second department") << 8 << true;
        QTest::newRow("nowhere") << 6 << false;
    }
    void a_field_is_used_when_any_department_holds_it_in_any_slot() {
        QFETCH(int, field_id);
        QFETCH(bool, used);
        test_environment env;
        insert_department_type(type_of(1, {5, 0, 0, 0, 0, 0, 0, 0, 0, 12}));
        insert_department_type(type_of(2, {1, 8}));
        QCOMPARE(is_reference_field_used_by_department_type(field_id), used);
    }

    void delete_removes_only_that_department() {
        test_environment env;
        insert_department_type(type_of(1, {5}));
        insert_department_type(type_of(2, {5}));
        // Only department 1's row goes: department 2 still counts one used slot, and department 1
        // now counts 0.
        delete_department_type(1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Type")).toInt(), 1);
        QCOMPARE(count_department_type_reference_fields(2), 1);
        QCOMPARE(count_department_type_reference_fields(1), 0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_department_type)

} // namespace
} // namespace test_ztable_department_type_file

#include "test_ztable_department_type.moc"
