/*
 * Tests the defined shift table functions and the links between shifts and job descriptions.
 * make_shift builds a record whose only varying fields are id, name and abbreviation; slots change
 * the times where they need to. linked_job_descriptions reads a shift's links straight from the
 * table, sorted, so the link functions are checked against the stored rows. Each slot works on a
 * fresh test_environment and most end by checking that no unexpected message was shown.
 */
#include "data/ztable_defined_shift.h"
#include "data/ztable_defined_shift_job_description.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_defined_shift_file {
namespace {

defined_shift_record make_shift(int id, const QString& name, const QString& abbreviation) {
    defined_shift_record shift;
    shift.defined_shift_id = id;
    shift.defined_shift_name = name;
    shift.abbreviation = abbreviation;
    // Fixed periods and times shared by every shift the tests make.
    shift.start_period = 29;
    shift.start_time24hr = QStringLiteral("07.00");
    shift.end_period = 60;
    shift.end_time24hr = QStringLiteral("15.00");
    return shift;
}

QList<int> linked_job_descriptions(int shift_id) {
    // Sorted by id so the result can be compared with an ordered list.
    db::query q(QStringLiteral("SELECT job_description_id FROM defined_shift_job_description "
                               "WHERE defined_shift_id = :id ORDER BY job_description_id"));
    q.bind(QStringLiteral(":id"), shift_id).exec();
    QList<int> ids;
    while (q.next())
        ids << q.integer(0);
    return ids;
}

class test_ztable_defined_shift : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void next_id_on_empty_table_is_one() {
        test_environment env;
        // An empty table counts 0 and hands out 1 as the next id.
        QCOMPARE(get_defined_shift_count(), 0);
        QCOMPARE(get_next_defined_shift_id(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void next_id_follows_the_highest_id() {
        test_environment env;
        // The record's id 9 is ignored: the insert returns the id it assigned, 1 and then 2.
        QCOMPARE(insert_defined_shift(make_shift(9, QStringLiteral("Early"), QStringLiteral("E"))), 1);
        QCOMPARE(insert_defined_shift(make_shift(9, QStringLiteral("Late"), QStringLiteral("L"))), 2);
        QCOMPARE(get_defined_shift_count(), 2);
        // The next id is the highest id plus one: 2 + 1 = 3.
        QCOMPARE(get_next_defined_shift_id(), 3);
        // A deleted shift's id stays taken while an employee's availability still names it.
        db::execute(QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, defined_shift_id)"
                                   " VALUES (1, 1, 2)"));
        // Shift 2 is deleted while preference_times still names it, and the next id stays 3, so 2
        // is not handed out again.
        delete_defined_shift(2);
        QCOMPARE(get_next_defined_shift_id(), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void insert_then_read_back() {
        test_environment env;
        // The name holds a single quote, double quotes and padding, so both quoting and trimming
        // are exercised on the way in.
        defined_shift_record shift =
            make_shift(3, QStringLiteral("  Baker's \"dawn\" shift "), QStringLiteral(" B "));
        shift.start_time24hr = QStringLiteral("05.30");
        shift.end_time24hr = QStringLiteral("13.45 ");
        // Assigned id 1 is returned, not the record's 3.
        QCOMPARE(insert_defined_shift(shift), 1);

        defined_shift_record read;
        // Read back by the assigned id, so the id field comes back as 1.
        get_defined_shift_details_by_id(1, read);
        QCOMPARE(read.defined_shift_id, 1);
        QCOMPARE(read.defined_shift_name, QStringLiteral("Baker's \"dawn\" shift"));
        QCOMPARE(read.abbreviation, QStringLiteral("B"));
        QCOMPARE(read.start_period, 29);
        QCOMPARE(read.start_time24hr, QStringLiteral("05.30"));
        QCOMPARE(read.end_period, 60);
        // The trailing blank of the end time is gone as well.
        QCOMPARE(read.end_time24hr, QStringLiteral("13.45"));
        // Stored trimmed, so a reader of the raw column sees the same texts.
        QCOMPARE(db::scalar(QStringLiteral("SELECT defined_shift_name FROM defined_shift")).toString(),
                 QStringLiteral("Baker's \"dawn\" shift"));
        CORVANE_VERIFY_BOXES(env);
    }

    void update_rewrites_every_column_trimmed() {
        test_environment env;
        insert_defined_shift(make_shift(1, QStringLiteral("Early"), QStringLiteral("E")));
        insert_defined_shift(make_shift(2, QStringLiteral("Late"), QStringLiteral("L")));

        // Id 1 selects the row to update; every other field is new and padded.
        defined_shift_record changed = make_shift(1, QStringLiteral("  Morning  "), QStringLiteral(" M "));
        changed.start_period = 25;
        changed.start_time24hr = QStringLiteral(" 06.00 ");
        changed.end_period = 56;
        changed.end_time24hr = QStringLiteral(" 14.00");
        update_defined_shift(changed);

        defined_shift_record read;
        get_defined_shift_details_by_id(1, read);
        QCOMPARE(read.defined_shift_name, QStringLiteral("Morning"));
        QCOMPARE(read.abbreviation, QStringLiteral("M"));
        QCOMPARE(read.start_period, 25);
        QCOMPARE(read.start_time24hr, QStringLiteral("06.00"));
        QCOMPARE(read.end_period, 56);
        QCOMPARE(read.end_time24hr, QStringLiteral("14.00"));
        // Reads raw columns in SQL, so trimming is checked on what is stored and not only on what
        // the reader returns.
        QCOMPARE(db::scalar(QStringLiteral("SELECT abbreviation || '|' || start_time24hr FROM defined_shift "
                                           "WHERE defined_shift_id = 1"))
                     .toString(),
                 QStringLiteral("M|06.00"));
        // The other shift is untouched.
        get_defined_shift_details_by_id(2, read);
        QCOMPARE(read.defined_shift_name, QStringLiteral("Late"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row checks a name and an abbreviation against the same expected result; the prefix row
    // shows that Earl does not match Early and an empty abbreviation matches no shift.
    void exists_ignores_case_and_blanks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << QStringLiteral("Early") << QStringLiteral("E") << true;
        QTest::newRow("other case") << QStringLiteral("EARLY") << QStringLiteral("e") << true;
        QTest::newRow("padded") << QStringLiteral("  early ") << QStringLiteral(" E ") << true;
        // Mixed case and a single quote must still find O'Neil's and the abbreviation made of one
        // quote.
        QTest::newRow("quote") << QStringLiteral("o'NEIL's") << QStringLiteral("'") << true;
        QTest::newRow("other") << QStringLiteral("Late") << QStringLiteral("L") << false;
        QTest::newRow("prefix only") << QStringLiteral("Earl") << QStringLiteral("") << false;
    }
    void exists_ignores_case_and_blanks() {
        QFETCH(QString, name);
        QFETCH(QString, abbreviation);
        QFETCH(bool, expected);
        test_environment env;
        insert_defined_shift(make_shift(1, QStringLiteral("Early"), QStringLiteral("E")));
        insert_defined_shift(make_shift(2, QStringLiteral("O'Neil's"), QStringLiteral("'")));
        QCOMPARE(exists_defined_shift_by_name(name), expected);
        QCOMPARE(exists_defined_shift_by_abbreviation(abbreviation), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void missing_shift_says_so_and_leaves_the_record() {
        test_environment env;
        insert_defined_shift(make_shift(1, QStringLiteral("Early"), QStringLiteral("E")));
        defined_shift_record shift = make_shift(9, QStringLiteral("Kept"), QStringLiteral("K"));
        // Only the start of the message is announced; the full text is checked below through
        // texts().
        env.boxes().expect(QStringLiteral("Error: get_defined_shift_details_by_id:"));
        get_defined_shift_details_by_id(7, shift);
        QCOMPARE(env.boxes().texts(),
                 QStringList{QStringLiteral("Error: get_defined_shift_details_by_id: No matching "
                                            "defined_shift for defined_shift_Id: 7")});
        // Nothing in the record is overwritten, not even its id, when the shift is missing.
        QCOMPARE(shift.defined_shift_id, 9);
        QCOMPARE(shift.defined_shift_name, QStringLiteral("Kept"));
        QCOMPARE(shift.abbreviation, QStringLiteral("K"));
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_removes_only_that_shift() {
        test_environment env;
        insert_defined_shift(make_shift(1, QStringLiteral("Early"), QStringLiteral("E")));
        insert_defined_shift(make_shift(2, QStringLiteral("Late"), QStringLiteral("L")));
        delete_defined_shift(1);
        // Shift 2 alone is left, so only the given id was deleted.
        QCOMPARE(get_defined_shift_count(), 1);
        QVERIFY(!exists_defined_shift_by_name(QStringLiteral("Early")));
        QVERIFY(exists_defined_shift_by_name(QStringLiteral("Late")));
        CORVANE_VERIFY_BOXES(env);
    }

    // Shift 1 starts linked to 1, 2 and 3, and shift 2 to 2 alone.
    void relinking_leaves_exactly_the_applicable_job_descriptions() {
        test_environment env;
        insert_defined_shift(make_shift(1, QStringLiteral("Early"), QStringLiteral("E")));
        insert_defined_shift(make_shift(2, QStringLiteral("Late"), QStringLiteral("L")));
        for (int jd : {1, 2, 3})
            insert_defined_shift_job_description({1, jd});
        insert_defined_shift_job_description({2, 2});

        // The edit window deletes every link of the shift and inserts the applicable ones again.
        delete_defined_shift_job_descriptions(1);
        for (int jd : {3, 5})
            insert_defined_shift_job_description({1, jd});

        QCOMPARE(linked_job_descriptions(1), (QList<int>{3, 5}));
        QCOMPARE(linked_job_descriptions(2), (QList<int>{2}));

        // With no links left, shift 1 reads back as an empty list while shift 2 keeps its one
        // link.
        delete_defined_shift_job_descriptions(1);
        QCOMPARE(linked_job_descriptions(1), QList<int>{});
        QCOMPARE(linked_job_descriptions(2), (QList<int>{2}));
        CORVANE_VERIFY_BOXES(env);
    }
};

// Builds the test program's main for this test object without a GUI.
CORVANE_TEST_GUILESS_MAIN(test_ztable_defined_shift)

} // namespace
} // namespace test_ztable_defined_shift_file

#include "test_ztable_defined_shift.moc"
