/*
 * Tests the preference store against a test database. get_user_preference and
 * update_user_preference read and write the integer Preference_Nr of a User_Preferences row by
 * type. The description, existence and version helpers read the Preferences table by name and
 * number. Each test builds a test_environment that provides the database and records message
 * boxes, and ends with CORVANE_VERIFY_BOXES to check the boxes shown against those announced
 * through expect. Lookups ignore case and surrounding blanks, and readers show a box on failure
 * while update_user_preference throws.
 */
#include "app/preferences.h"
#include "app/versions.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_preferences_file {
namespace {

// Reads the raw Preference_Nr for one type straight through SQL, bypassing get_user_preference, to
// see what was actually written.
QVariant stored_nr(const QString& type) {
    return db::scalar(QStringLiteral("SELECT Preference_Nr FROM User_Preferences WHERE Preference_Type = :t"),
                      {{QStringLiteral(":t"), type}});
}

class test_preferences : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void get_matches_without_regard_to_case_and_blanks_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("as stored") << QStringLiteral("24 Hour");
        QTest::newRow("lower case") << QStringLiteral("24 hour");
        QTest::newRow("upper case") << QStringLiteral("24 HOUR");
        QTest::newRow("padded") << QStringLiteral("  24 hour ");
    }
    void get_matches_without_regard_to_case_and_blanks() {
        QFETCH(QString, type);
        test_environment env;
        // Sets the row directly so that only the read path is under test.
        db::execute(QStringLiteral(
            "UPDATE User_Preferences SET Preference_Nr = 2 WHERE Preference_Type = '24 Hour'"));
        QCOMPARE(get_user_preference(type), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void get_of_a_missing_row_shows_the_type_as_passed() {
        test_environment env;
        // The message quotes the type exactly as passed, blanks included, even though the lookup
        // itself trims them.
        env.boxes().expect(QStringLiteral("Error: user_preference: ' no_such_option ' not found."));
        QCOMPARE(get_user_preference(QStringLiteral(" no_such_option ")), 0);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().size(), 1);
        // Masking the style down to its button bits checks that the box offers only an OK button.
        QCOMPARE(env.boxes().shown().first().style & mb_buttons_mask, int(mb_ok_only));
    }

    void get_of_an_empty_value_reads_as_zero() {
        test_environment env;
        // A NULL Preference_Nr reads as 0 with no box, unlike a missing row, which shows one.
        db::execute(QStringLiteral(
            "UPDATE User_Preferences SET Preference_Nr = NULL WHERE Preference_Type = 'startup'"));
        QCOMPARE(get_user_preference(QStringLiteral("startup")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void get_on_a_database_error_shows_its_box() {
        test_environment env;
        // Closing the database makes the query itself fail, so this takes a different error path,
        // with a different message, from a missing row.
        db::close_database();
        env.boxes().expect(QStringLiteral("Error: get_user_preference: startup"));
        QCOMPARE(get_user_preference(QStringLiteral("startup")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void update_writes_the_row_of_either_spelling_data() {
        QTest::addColumn<QString>("written_as");
        QTest::addColumn<QString>("read_as");
        QTest::newRow("24 hour / 24 Hour") << QStringLiteral("24 hour") << QStringLiteral("24 Hour");
        QTest::newRow("24 Hour / 24 hour") << QStringLiteral("24 Hour") << QStringLiteral("24 hour");
        QTest::newRow("padded") << QStringLiteral(" 24 Hour  ") << QStringLiteral("24 Hour");
    }
    void update_writes_the_row_of_either_spelling() {
        QFETCH(QString, written_as);
        QFETCH(QString, read_as);
        test_environment env;
        update_user_preference(written_as, 2);
        QCOMPARE(get_user_preference(read_as), 2);
        update_user_preference(written_as, 1);
        QCOMPARE(get_user_preference(read_as), 1);
        // Every spelling updates the same row instead of inserting another, so exactly one '24
        // Hour' row remains.
        QCOMPARE(db::scalar(QStringLiteral(
                                "SELECT COUNT(*) FROM User_Preferences WHERE Preference_Type = '24 Hour'"))
                     .toInt(),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void update_of_a_missing_row_creates_nothing_and_says_nothing() {
        test_environment env;
        const int rows = db::scalar(QStringLiteral("SELECT COUNT(*) FROM User_Preferences")).toInt();
        update_user_preference(QStringLiteral("no_such_option"), 5);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM User_Preferences")).toInt(), rows);
        // Updating a type that has no row shows no box and inserts nothing. Only the later read
        // reports it as missing.
        QVERIFY(env.boxes().shown().isEmpty());
        env.boxes().expect(QStringLiteral("Error: user_preference: 'no_such_option' not found."));
        QCOMPARE(get_user_preference(QStringLiteral("no_such_option")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void update_leaves_a_database_error_to_its_caller() {
        test_environment env;
        db::close_database();
        // Unlike the readers, the updater shows no box and lets run_time_error reach its caller.
        QVERIFY_THROWS_EXCEPTION(run_time_error, update_user_preference(QStringLiteral("startup"), 0));
        CORVANE_VERIFY_BOXES(env);
    }

    void description_by_name_number_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        // Number 1 of database_version holds the version text. Another number or an unknown name
        // yields an empty string with no box.
        QTest::newRow("database version")
            << QStringLiteral("database_version") << 1 << QStringLiteral("10.053");
        QTest::newRow("other case") << QStringLiteral(" DATABASE_VERSION ") << 1 << QStringLiteral("10.053");
        QTest::newRow("a choice") << QStringLiteral("24 hour") << 2 << QStringLiteral("12 Hour");
        QTest::newRow("no such number") << QStringLiteral("database_version") << 2 << QString();
        QTest::newRow("no such name") << QStringLiteral("no_such_option") << 1 << QString();
    }
    void description_by_name_number() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, expected);
        test_environment env;
        QCOMPARE(get_preference_description_by_name_number(name, number), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void description_comes_back_trimmed() {
        test_environment env;
        // Blanks around the stored description are trimmed on the way out.
        db::execute(QStringLiteral("UPDATE Preferences SET Description = '  10.060 '"
                                   " WHERE Preference_Name = 'database_version'"));
        QCOMPARE(get_preference_description_by_name_number(QStringLiteral("database_version"), 1),
                 QStringLiteral("10.060"));
        CORVANE_VERIFY_BOXES(env);
    }

    void description_null_shows_its_box() {
        test_environment env;
        db::execute(QStringLiteral(
            "UPDATE Preferences SET Description = NULL WHERE Preference_Name = 'database_version'"));
        // A row that exists with a NULL description is treated as an error and shows a box,
        // whereas a missing row gives an empty result with no box.
        env.boxes().expect(QStringLiteral("Error: get_preference_description_by_name_number"));
        QCOMPARE(get_preference_description_by_name_number(QStringLiteral("database_version"), 1), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void database_without_version_row_answers_empty_without_a_box() {
        test_environment env;
        db::execute(QStringLiteral("DELETE FROM Preferences WHERE Preference_Name = 'database_version'"));
        QCOMPARE(get_preference_description_by_name_number(QStringLiteral("database_version"), 1), QString());
        QVERIFY(!exists_preference(QStringLiteral("database_version")));
        QCOMPARE(get_database_version_nr(), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void exists_preference_by_name() {
        test_environment env;
        QVERIFY(exists_preference(QStringLiteral("database_version")));
        QVERIFY(exists_preference(QStringLiteral("24 HOUR")));
        QVERIFY(!exists_preference(QStringLiteral("startup"))); // a User_Preferences type only
        // With the database closed, exists_preference returns false and shows its own error box.
        db::close_database();
        env.boxes().expect(QStringLiteral("Error: exists_preference"));
        QVERIFY(!exists_preference(QStringLiteral("database_version")));
        CORVANE_VERIFY_BOXES(env);
    }

    void application_version_row_is_read_and_rewritten() {
        test_environment env;
        db::execute(QStringLiteral(
            "UPDATE Preferences SET Description = '9.0001' WHERE Preference_Name = 'application_version'"));
        QCOMPARE(get_application_version_nr(), QStringLiteral("9.0001"));
        // The version is stored in the Description column, so a later read returns the text just
        // written.
        update_application_version_nr(QStringLiteral("10.0514"));
        QCOMPARE(get_application_version_nr(), QStringLiteral("10.0514"));
        CORVANE_VERIFY_BOXES(env);
    }

    void application_version_row_missing_stays_missing() {
        test_environment env;
        db::execute(QStringLiteral("DELETE FROM Preferences WHERE Preference_Name = 'application_version'"));
        QCOMPARE(get_application_version_nr(), QString());
        // Updating a deleted version row does not create it again, so the read stays empty.
        update_application_version_nr(QStringLiteral("10.0514"));
        QCOMPARE(get_application_version_nr(), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void database_version_update_touches_number_one_only() {
        test_environment env;
        // Adds a second database_version row with number 2 to show that the update writes only
        // number 1 and trims its argument.
        db::execute(QStringLiteral("INSERT INTO Preferences (Preference_Name, Preference_Nr, Description)"
                                   " VALUES ('database_version', 2, 'other')"));
        update_database_version_nr(QStringLiteral(" 10.060 "));
        QCOMPARE(get_database_version_nr(), QStringLiteral("10.060"));
        QCOMPARE(get_preference_description_by_name_number(QStringLiteral("database_version"), 2),
                 QStringLiteral("other"));
        CORVANE_VERIFY_BOXES(env);
    }

    void stored_values_are_plain_numbers() {
        test_environment env;
        // Zero and negative numbers are stored and read back as given, and the second read also
        // shows that the type lookup ignores case.
        update_user_preference(QStringLiteral("startup"), 0);
        QCOMPARE(stored_nr(QStringLiteral("startup")).toInt(), 0);
        update_user_preference(QStringLiteral("startup"), -1);
        QCOMPARE(stored_nr(QStringLiteral("STARTUP")).toInt(), -1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_preferences)

} // namespace
} // namespace test_preferences_file

#include "test_preferences.moc"
