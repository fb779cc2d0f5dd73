/*
 * Qt Test cases for the location table functions, each run on its own test_environment database.
 * They check that inserts take the next id and store trimmed texts, and that updates and deletes
 * touch only the given row. They also check that look-ups by code ignore case and outer blanks,
 * the exact message for each look-up of a missing location, and whether a code or name belongs to
 * a location other than the given one. Apostrophes in names, codes and cost centres check that
 * such texts are stored and matched as typed.
 */
#include "data/ztable_location.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_location_file {
namespace {

class test_ztable_location : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insert_takes_the_next_id_and_trims() {
        test_environment env;
        // An empty table counts 0 and hands out 1. After two inserts the ids are 1 and 2, so the
        // next is 3.
        QCOMPARE(count_locations(), 0);
        QCOMPARE(get_next_location_id(), 1);
        // Blanks around all three texts are removed, while the apostrophes inside them are kept.
        insert_location(QStringLiteral("  St. Mary's Harbour "), QStringLiteral(" L1 "),
                        QStringLiteral(" C'1 "));
        insert_location(QStringLiteral("Hill"), QStringLiteral("L2"), QStringLiteral("C2"));
        QCOMPARE(count_locations(), 2);
        QCOMPARE(get_next_location_id(), 3);
        QCOMPARE(get_Location_name_by_id(1), QStringLiteral("St. Mary's Harbour"));
        QCOMPARE(get_location_code_by_id(1), QStringLiteral("L1"));
        QCOMPARE(get_location_cost_centre_by_id(1), QStringLiteral("C'1"));
        // Reads the three columns straight from the table, which shows the trimming is in the
        // stored values and not only in the getters.
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT Location_Name || '|' || Location_Code || '|' || Cost_Centre"
                                      " FROM Location WHERE Location_Id = 1"))
                .toString(),
            QStringLiteral("St. Mary's Harbour|L1|C'1"));
        CORVANE_VERIFY_BOXES(env);
    }

    void update_and_delete() {
        test_environment env;
        insert_location(QStringLiteral("Harbour"), QStringLiteral("L1"), QStringLiteral("C1"));
        insert_location(QStringLiteral("Hill"), QStringLiteral("L2"), QStringLiteral("C2"));
        // Each of the three texts has blanks on a different side and all come back trimmed.
        // Location 2 keeps its name.
        update_location(1, QStringLiteral(" Quay "), QStringLiteral(" Q1"), QStringLiteral("CQ "));
        QCOMPARE(get_Location_name_by_id(1), QStringLiteral("Quay"));
        QCOMPARE(get_location_code_by_id(1), QStringLiteral("Q1"));
        QCOMPARE(get_location_cost_centre_by_id(1), QStringLiteral("CQ"));
        QCOMPARE(get_Location_name_by_id(2), QStringLiteral("Hill"));
        // Deleting 1 does not renumber the rest: code L2 still gives id 2.
        delete_location(1);
        QCOMPARE(count_locations(), 1);
        QCOMPARE(get_Location_Id_by_Code(QStringLiteral("L2")), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void look_up_by_code_ignores_case_and_blanks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("location_id");
        QTest::newRow("same") << QStringLiteral("L1") << 1;
        QTest::newRow("lower case") << QStringLiteral("l1") << 1;
        // Once trimmed and compared without case, " l'2  " finds the stored L'2, apostrophe and
        // all.
        QTest::newRow("padded") << QStringLiteral(" l'2  ") << 2;
    }
    void look_up_by_code_ignores_case_and_blanks() {
        QFETCH(QString, code);
        QFETCH(int, location_id);
        test_environment env;
        insert_location(QStringLiteral("Harbour"), QStringLiteral("L1"), QStringLiteral("C1"));
        insert_location(QStringLiteral("Hill"), QStringLiteral("L'2"), QStringLiteral("C2"));
        QCOMPARE(get_Location_Id_by_Code(code), location_id);
        CORVANE_VERIFY_BOXES(env);
    }

    void missing_location_says_so_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        // The which column picks the getter called below: 0 for name, 1 for code, 2 for cost
        // centre and anything else for the look-up by code. The id messages have two blanks before
        // the 9.
        QTest::newRow("name") << 0
                              << QStringLiteral(
                                     "ERROR: No Location exists for the Location_Id :  9. Error in function "
                                     "call 'get_Location_name_by_id'");
        QTest::newRow("code") << 1
                              << QStringLiteral(
                                     "ERROR: No Location exists for the Location_Id :  9. Error in function "
                                     "call 'get_location_code_by_id'");
        QTest::newRow("cost centre") << 2
                                     << QStringLiteral(
                                            "ERROR: No Location exists for the Location_Id :  9. Error in "
                                            "function call 'get_location_cost_centre_by_id'");
        // The code follows an apostrophe that is never closed.
        QTest::newRow("by code") << 3
                                 << QStringLiteral(
                                        "ERROR: No Location exists for the Location_Code : 'ZZ. Error in "
                                        "function call 'get_Location_Id_by_Code'");
    }
    void missing_location_says_so() {
        QFETCH(int, which);
        QFETCH(QString, message);
        test_environment env;
        insert_location(QStringLiteral("Harbour"), QStringLiteral("L1"), QStringLiteral("C1"));
        // Location 9 and code ZZ do not exist. The expectation gives only the start that all four
        // messages share, and the row's full text is compared after the call.
        env.boxes().expect(QStringLiteral("ERROR: No Location exists"));
        switch (which) {
        case 0:
            QCOMPARE(get_Location_name_by_id(9), QString());
            break;
        case 1:
            QCOMPARE(get_location_code_by_id(9), QString());
            break;
        case 2:
            QCOMPARE(get_location_cost_centre_by_id(9), QString());
            break;
        default:
            QCOMPARE(get_Location_Id_by_Code(QStringLiteral("ZZ")), 0);
            break;
        }
        // Exactly one box must have been shown, carrying the whole message.
        QCOMPARE(env.boxes().texts(), QStringList{message});
        CORVANE_VERIFY_BOXES(env);
    }

    void code_and_name_in_use_by_another_location_data() {
        QTest::addColumn<int>("location_id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("in_use");
        // Id 0 stands for a location being added, so every stored row counts as another. With id 1
        // the location's own code and name are not in use, but with id 2 they are, because they
        // belong to location 1. Each row uses a code and a name of the same location, so both
        // checks give the same answer.
        QTest::newRow("adding, taken") << 0 << QStringLiteral("L1") << QStringLiteral("Harbour") << true;
        QTest::newRow("adding, other case and blanks")
            << 0 << QStringLiteral(" l1") << QStringLiteral("HARBOUR  ") << true;
        QTest::newRow("adding, free") << 0 << QStringLiteral("L9") << QStringLiteral("Dock") << false;
        QTest::newRow("own texts") << 1 << QStringLiteral("l1") << QStringLiteral("harbour") << false;
        QTest::newRow("another's texts") << 2 << QStringLiteral("L1") << QStringLiteral("Harbour") << true;
    }
    void code_and_name_in_use_by_another_location() {
        QFETCH(int, location_id);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(bool, in_use);
        test_environment env;
        insert_location(QStringLiteral("Harbour"), QStringLiteral("L1"), QStringLiteral("C1"));
        insert_location(QStringLiteral("Hill"), QStringLiteral("L2"), QStringLiteral("C2"));
        QCOMPARE(exists_location_code_other_id(location_id, code), in_use);
        QCOMPARE(exists_location_name_other_id(location_id, name), in_use);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_location)

} // namespace
} // namespace test_ztable_location_file

#include "test_ztable_location.moc"
