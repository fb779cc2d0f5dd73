/*
 * Qt Test cases for the reference field table and its stored values. The field helper builds a
 * record with id 77, which insert_reference_field ignores in favour of the next free id. The
 * environment already holds a field with id 1, so a first insert gets 2. The tests cover
 * inserting, updating, deleting and reading fields, required flags, and label uniqueness that
 * ignores case and outer blanks. They also cover reading and updating values keyed by table and
 * field, including the messages on failure.
 */
#include "data/ztable_reference_field.h"
#include "data/ztable_reference_field_value.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_reference_field_file {
namespace {

reference_field_record field(const QString& label, int table = 1, int cardinality = 20, int required = 0) {
    reference_field_record record;
    record.reference_table_id = table;
    record.reference_field_Id = 77; // ignored by the insert
    record.reference_field_Label = label;
    record.reference_data_type_Id = 1;
    record.Cardinality = cardinality;
    record.Required = required;
    return record;
}

class test_ztable_reference_field : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insert_takes_the_next_id_and_stores_the_label_trimmed() {
        test_environment env; // ships the blank field with id 1
        // Required is passed as 1 here.
        const reference_field_record phone = field(QStringLiteral("  Phone "), 1, 20, 1);
        insert_reference_field(phone);
        // The record passed in keeps 77, because the chosen id is not written back to it.
        QCOMPARE(phone.reference_field_Id, 77);
        QCOMPARE(count_reference_fields(), 2);
        QCOMPARE(get_next_reference_field_id(), 3);
        reference_field_record read;
        // System is set beforehand to show that the read leaves it alone.
        read.system = true;
        get_reference_field_details_by_id(2, read);
        QCOMPARE(read.reference_field_Id, 2);
        QCOMPARE(read.reference_field_Label, QStringLiteral("Phone"));
        QCOMPARE(read.reference_table_id, 1);
        QCOMPARE(read.reference_data_type_Id, 1);
        QCOMPARE(read.Cardinality, 20);
        // A Required of 1 reads back as -1.
        QCOMPARE(read.Required, -1);
        QVERIFY(read.system); // not read: left as it was
        // The new row's system column is 0.
        QCOMPARE(db::scalar(QStringLiteral("SELECT system FROM reference_field WHERE reference_field_Id = 2"))
                     .toInt(),
                 0);
        // Field 2 was stored as required, while the shipped field 1 was not.
        QVERIFY(is_reference_field_required(2));
        QVERIFY(!is_reference_field_required(1));
        CORVANE_VERIFY_BOXES(env);
    }

    void the_first_field_of_an_empty_table_gets_id_1() {
        test_environment env;
        // Removes the shipped field as well, leaving the table empty.
        db::execute(QStringLiteral("DELETE FROM reference_field"));
        QCOMPARE(get_next_reference_field_id(), 1);
        insert_reference_field(field(QStringLiteral("Phone")));
        // With no rows the next id is 1, and the insert uses it.
        QCOMPARE(db::scalar(QStringLiteral("SELECT reference_field_Id FROM reference_field")).toInt(), 1);
    }

    void update_rewrites_everything_but_system() {
        test_environment env;
        insert_reference_field(field(QStringLiteral("Phone")));
        // System is set to 1 directly so that the update's handling of it can be seen.
        db::execute(QStringLiteral("UPDATE reference_field SET system = 1 WHERE reference_field_Id = 2"));
        reference_field_record changed = field(QStringLiteral("Mobile "), 1, 15, 1);
        changed.reference_field_Id = 2;
        changed.system = false;
        // The label loses its trailing blank, and the cardinality and required values change.
        // System stays 1 even though the record says false.
        update_reference_field(changed);
        reference_field_record read;
        get_reference_field_details_by_id(2, read);
        QCOMPARE(read.reference_field_Label, QStringLiteral("Mobile"));
        QCOMPARE(read.Cardinality, 15);
        QCOMPARE(read.Required, -1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT system FROM reference_field WHERE reference_field_Id = 2"))
                     .toInt(),
                 1);
        // Deleting 2 leaves only the shipped field.
        delete_reference_field(2);
        QCOMPARE(count_reference_fields(), 1);
    }

    void reading_a_missing_field_shows_its_message_and_keeps_the_record() {
        test_environment env;
        env.boxes().expect(QStringLiteral("Cannot location Confguration_Item for reference_field_Id - '9'"));
        reference_field_record record = field(QStringLiteral("Kept"));
        // Id 9 does not exist, so the message is shown and the record keeps every value it had, id
        // 77 and label Kept.
        get_reference_field_details_by_id(9, record);
        QCOMPARE(record.reference_field_Id, 77);
        QCOMPARE(record.reference_field_Label, QStringLiteral("Kept"));
        CORVANE_VERIFY_BOXES(env);
    }

    void label_uniqueness_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("unique");
        // Id 0 checks a new label against all rows. A field's own id excludes its own label, so 2
        // with phone is unique, but 3, Next of kin, with Phone is not.
        QTest::newRow("new, other case") << 0 << "phone" << false;
        QTest::newRow("new, padded") << 0 << " PHONE  " << false;
        QTest::newRow("new, unused") << 0 << "Email" << true;
        QTest::newRow("own id") << 2 << "phone" << true;
        QTest::newRow("other id") << 3 << "Phone" << false;
    }
    void label_uniqueness() {
        QFETCH(int, id);
        QFETCH(QString, label);
        QFETCH(bool, unique);
        test_environment env;
        insert_reference_field(field(QStringLiteral("Phone")));
        insert_reference_field(field(QStringLiteral("Next of kin")));
        QCOMPARE(is_reference_field_label_unique(id, label), unique);
    }

    void a_quote_in_a_label_is_stored_as_typed() {
        test_environment env;
        insert_reference_field(field(QStringLiteral("Partner's name")));
        reference_field_record read;
        get_reference_field_details_by_id(2, read);
        QCOMPARE(read.reference_field_Label, QStringLiteral("Partner's name"));
        // The apostrophe also survives a comparison that ignores case.
        QVERIFY(!is_reference_field_label_unique(0, QStringLiteral("partner's NAME")));
    }

    void stored_values_are_read_and_updated_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("shipped");
        // Values the environment ships, keyed by table and field.
        QTest::newRow("control unit") << 3 << 2 << "Sales $";
        QTest::newRow("picture shown") << 5 << 1 << "1";
        QTest::newRow("picture name") << 5 << 2 << "EMPLOYEE-RETAIL";
    }
    void stored_values_are_read_and_updated() {
        QFETCH(int, table);
        QFETCH(int, field);
        QFETCH(QString, shipped);
        test_environment env;
        QCOMPARE(get_reference_field_value(table, field), shipped);
        // The update stores the value trimmed.
        update_reference_field_value({table, field, QStringLiteral("  Covers ")});
        QCOMPARE(get_reference_field_value(table, field), QStringLiteral("Covers"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_missing_value_reads_empty_and_is_never_created() {
        test_environment env;
        QCOMPARE(get_reference_field_value(5, 9), QString());
        // Updating a pair that has no row does not insert one, so it still reads empty.
        update_reference_field_value({5, 9, QStringLiteral("x")});
        QCOMPARE(get_reference_field_value(5, 9), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failing_value_update_shows_its_error() {
        test_environment env;
        // Dropping the table makes the update fail. The box's text must begin with the function's
        // prefix, and what follows is not checked.
        db::execute(QStringLiteral("DROP TABLE reference_field_value"));
        env.boxes().expect(QStringLiteral("Error: update_reference_field_value: "));
        update_reference_field_value({3, 2, QStringLiteral("Covers")});
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(env.boxes().shown().first().text.startsWith(
            QStringLiteral("Error: update_reference_field_value: ")));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_reference_field)

} // namespace
} // namespace test_ztable_reference_field_file

#include "test_ztable_reference_field.moc"
