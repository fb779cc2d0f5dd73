/*
 * Data-driven Qt tests for adding, editing and deleting departments and locations through the
 * organisation edit functions. Each case loads the organisation fixture and queues the boxes it
 * expects, with the Yes or No answer where one is asked. It then calls one add, edit or delete
 * function and compares the returned outcome with what the stored rows read back through SQL. The
 * helpers flatten a department to "name|code" and a location to "name|code|cost centre", so a
 * whole row compares as one string. The cases rely on that string being empty when the row does
 * not exist.
 */
#include "maintenance/organisation_edits.h"
#include "maintenance/organisation_fixture.h"
#include "platform/message_box.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::count_rows;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_organisation_edits_file {
namespace {

QString department_row(int id) {
    return db::scalar(QStringLiteral("SELECT Department_Name || '|' || Department_Code FROM Department"
                                     " WHERE Department_Id = :id"),
                      {{QStringLiteral(":id"), id}})
        .toString();
}

QString location_row(int id) {
    return db::scalar(QStringLiteral("SELECT Location_Name || '|' || Location_Code || '|' || Cost_Centre"
                                     " FROM Location WHERE Location_Id = :id"),
                      {{QStringLiteral(":id"), id}})
        .toString();
}

// Counts rows of any table whose given column equals id; it is used for department tables too. The
// table and column are spliced into the SQL text and only the id is bound.
int rows_of_location(const QString& table, const QString& column, int id) {
    return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id").arg(table, column),
                 {{QStringLiteral(":id"), id}});
}

// Only the first line of the code-clash box is kept here. The add and edit cases each check their
// own second line with endsWith, and the two tails differ.
const char* const code_used = "This Departmen Code is already used by another Department.";
// The name and code clash boxes for locations share the same second line, so the tests pass them
// in full.
const char* const location_name_used = "This Location Name is already used by another Location.\r\n"
                                       "Enter another Location Name before saving.";
const char* const location_code_used = "This Location Code is already used by another Location.\r\n"
                                       "Enter another Location Name before saving.";

// Each _data slot supplies the rows for the test slot of the same name.
class test_organisation_edits : public QObject {
    Q_OBJECT
private slots:
    void add_department_data();
    void add_department();
    void edit_department_data();
    void edit_department();
    void add_location_data();
    void add_location();
    void edit_location_data();
    void edit_location();
    void delete_department_refused_while_employees();
    void delete_department_takes_its_rows();
    void delete_department_failure_changes_nothing();
    void delete_location_takes_bookings_links_weightings();
    void delete_location_failure_changes_nothing();
    void delete_answered_no_keeps_everything();
    void new_location_after_highest_delete_starts_empty();
    void a_stored_name_with_a_refused_character_data();
    void a_stored_name_with_a_refused_character();
};

// The fixture holds departments 1 (Kitchen, K1) and 2 (Front, F1), so a successful add becomes
// department 3. Name and code are trimmed before being stored and compared. The code clash ignores
// case, so " k1" meets Kitchen's K1. Names may repeat, so "kitchen" passes. An empty name is
// refused, but a name of only spaces is stored as an empty name.
void test_organisation_edits::add_department_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // the new department 3, empty when none

    QTest::newRow("stored trimmed") << " Bar "
                                    << " B1 "
                                    << ""
                                    << "Bar|B1";
    QTest::newRow("code clash by case") << "Bar"
                                        << " k1" << QString::fromLatin1(code_used) << "";
    QTest::newRow("empty name") << ""
                                << "B1"
                                << "You Must Enter a Department Name before saving."
                                << "";
    QTest::newRow("blank name passes") << "   "
                                       << "B1"
                                       << ""
                                       << "|B1";
    QTest::newRow("name may repeat") << "kitchen"
                                     << "K2"
                                     << ""
                                     << "kitchen|K2";
    QTest::newRow("apostrophe") << "Chef's Table"
                                << "C'1"
                                << ""
                                << "Chef's Table|C'1";
    // Control and invisible characters are refused, and the box reports the code point. Escape is
    // given in decimal (27), the others as U+ hex. A character beyond U+FFFF such as U+E007F is
    // reported as one code point, not as two UTF-16 units.
    QTest::newRow("escape in the name") << "Bar\x1b"
                                        << "B1"
                                        << "The Department Name holds a control character (code 27)"
                                        << "";
    QTest::newRow("combining grapheme joiner in the name")
        << "Ba\u034Fr"
        << "B1"
        << "The Department Name holds an invisible character (U+034F)"
        << "";
    QTest::newRow("cancel tag in the name") << QString::fromUcs4(U"Bar\U000E007F") << "B1"
                                            << "The Department Name holds an invisible character (U+E007F)"
                                            << "";
}

// A case with no expected box must return saved; any refusal returns stay_open and leaves no
// department 3.
void test_organisation_edits::add_department() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    test_environment env;
    test::load_organisation_fixture();
    if (!message.isEmpty())
        env.boxes().expect(message);
    const edit_outcome outcome = add_department_ok(name, code);
    QCOMPARE(outcome, message.isEmpty() ? edit_outcome::saved : edit_outcome::stay_open);
    QCOMPARE(department_row(3), stored);
    // For the clash row the first box text must end with the add form's own second line.
    if (message.startsWith(QLatin1String(code_used)))
        QVERIFY(env.boxes().texts().constFirst().endsWith(
            QLatin1String("\r\nEnter another Department Code Name before saving.")));
    // A new department comes with its type row of ten unset slots.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Department_Type WHERE Department_Id = 3"
                                  " AND reference_data_type_id_1 = 0 AND reference_data_type_id_10 = 0")),
             stored.isEmpty() ? 0 : 1);
    CORVANE_VERIFY_BOXES(env);
}

// Department 1 (Kitchen|K1) is edited. Its own code in another case or with spaces is not a clash,
// while " f1" clashes with Front's F1. Unlike adding, a name of only spaces is refused. An empty
// code is accepted when no other department holds one. On refusal the row stays Kitchen|K1.
void test_organisation_edits::edit_department_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");

    QTest::newRow("own code kept") << "Kitchens"
                                   << "K1"
                                   << ""
                                   << "Kitchens|K1";
    QTest::newRow("own code other case") << "Kitchen"
                                         << "k1 "
                                         << ""
                                         << "Kitchen|k1";
    QTest::newRow("other's code by case") << "Kitchen"
                                          << " f1" << QString::fromLatin1(code_used) << "Kitchen|K1";
    QTest::newRow("blank name refused") << "   "
                                        << "K1"
                                        << "Can't have a empty Department Name"
                                        << "Kitchen|K1";
    QTest::newRow("empty code when free") << "Kitchen"
                                          << ""
                                          << ""
                                          << "Kitchen|";
    QTest::newRow("byte order mark in the name")
        << QStringLiteral("\uFEFFKitchen") << "K1"
        << "The Department Name holds an invisible character (U+FEFF)"
        << "Kitchen|K1";
}

void test_organisation_edits::edit_department() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    test_environment env;
    test::load_organisation_fixture();
    if (!message.isEmpty())
        env.boxes().expect(message);
    QCOMPARE(edit_department_ok(1, name, code),
             message.isEmpty() ? edit_outcome::saved : edit_outcome::stay_open);
    QCOMPARE(department_row(1), stored);
    if (message.startsWith(QLatin1String(code_used)))
        QVERIFY(env.boxes().texts().constFirst().endsWith(
            QLatin1String("\r\nEnter another Department Code before saving.")));
    CORVANE_VERIFY_BOXES(env);
}

// The fixture holds three locations, so a successful add becomes location 4. The cost centre " X "
// is trimmed to X. An empty name returns close, not stay_open. The name is checked before the
// code: "MALL " and "a1" both clash, but only the name box is shown.
void test_organisation_edits::add_location_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("stored"); // location 4

    QTest::newRow("stored trimmed") << " Depot "
                                    << " D1 "
                                    << "" << int(edit_outcome::saved) << "Depot|D1|X";
    QTest::newRow("empty name closes")
        << ""
        << "D1"
        << "You Must Enter a Location Name before saving." << int(edit_outcome::close) << "";
    QTest::newRow("name before code") << "MALL "
                                      << "a1" << location_name_used << int(edit_outcome::stay_open) << "";
    QTest::newRow("code clash by case") << "Depot"
                                        << " h1" << location_code_used << int(edit_outcome::stay_open) << "";
    QTest::newRow("apostrophe") << "O'Hare"
                                << "O'1"
                                << "" << int(edit_outcome::saved) << "O'Hare|O'1|X";
    QTest::newRow("Hangul filler in the name")
        << "Depot\uFFA0"
        << "D1"
        << "The Location Name holds an invisible character (U+FFA0)" << int(edit_outcome::stay_open) << "";
    QTest::newRow("musical format character in the name")
        << QString::fromUcs4(U"De\U0001D17Apot") << "D1"
        << "The Location Name holds an invisible character (U+1D17A)" << int(edit_outcome::stay_open) << "";
}

// The outcome is compared as an int because the expected outcome column is an int. The location
// count shows whether a row was added: 3 without and 4 with.
void test_organisation_edits::add_location() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(int, outcome);
    QFETCH(QString, stored);
    test_environment env;
    test::load_organisation_fixture();
    if (!message.isEmpty())
        env.boxes().expect(message);
    QCOMPARE(int(add_location_ok(name, code, QStringLiteral(" X "))), outcome);
    QCOMPARE(location_row(4), stored);
    QCOMPARE(count_rows(QStringLiteral("Location")), stored.isEmpty() ? 3 : 4);
    CORVANE_VERIFY_BOXES(env);
}

// Location 1 (Harbour|H1|C1) is edited. Its own name and code pass in any case and are stored
// trimmed, and the cost centre " CC " is stored as CC. A refusal keeps C1. A blank name returns
// stay_open here, while an empty name on add returns close.
void test_organisation_edits::edit_location_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // location 1

    QTest::newRow("own name and code") << "Harbour"
                                       << "H1"
                                       << ""
                                       << "Harbour|H1|CC";
    QTest::newRow("own name other case") << "HARBOUR  "
                                         << " h1"
                                         << ""
                                         << "HARBOUR|h1|CC";
    QTest::newRow("other's name by case") << " mall"
                                          << "A1" << location_name_used << "Harbour|H1|C1";
    QTest::newRow("other's code") << "Harbour"
                                  << "m1" << location_code_used << "Harbour|H1|C1";
    QTest::newRow("blank name stays open") << "  "
                                           << "H1"
                                           << "Can't have a empty Location Name"
                                           << "Harbour|H1|C1";
}

void test_organisation_edits::edit_location() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    test_environment env;
    test::load_organisation_fixture();
    if (!message.isEmpty())
        env.boxes().expect(message);
    QCOMPARE(edit_location_ok(1, name, code, QStringLiteral(" CC ")),
             message.isEmpty() ? edit_outcome::saved : edit_outcome::stay_open);
    QCOMPARE(location_row(1), stored);
    CORVANE_VERIFY_BOXES(env);
}

// A department or location whose stored name holds a character no new name may hold still saves
// when the name is left as it is; a changed name is checked.
void test_organisation_edits::a_stored_name_with_a_refused_character_data() {
    // Fixture row 1 has U+202E inserted into its name. Resending exactly that name saves the new
    // code X9. Adding one letter makes it a changed name, which is checked and refused. A clean
    // name saves.
    QTest::addColumn<bool>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");

    QTest::newRow("department name kept") << false << "Kit\u202Echen"
                                          << ""
                                          << "Kit\u202Echen|X9";
    QTest::newRow("department name changed") << false << "Kit\u202Echens"
                                             << "The Department Name holds an invisible character (U+202E)"
                                             << "Kit\u202Echen|K1";
    QTest::newRow("department name cleaned") << false << "Kitchen"
                                             << ""
                                             << "Kitchen|X9";
    QTest::newRow("location name kept") << true << "Har\u202Ebour"
                                        << ""
                                        << "Har\u202Ebour|X9|CC";
    QTest::newRow("location name changed") << true << "Har\u202Ebours"
                                           << "The Location Name holds an invisible character (U+202E)"
                                           << "Har\u202Ebour|H1|C1";
}

void test_organisation_edits::a_stored_name_with_a_refused_character() {
    QFETCH(bool, location);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    test_environment env;
    test::load_organisation_fixture();
    // char(8238) is U+202E, since 8238 = 0x202E, so the stored names match the code point in the
    // expected message.
    run(QStringLiteral("UPDATE Department SET Department_Name = 'Kit' || char(8238) || 'chen' WHERE "
                       "Department_Id = 1"));
    run(QStringLiteral(
        "UPDATE Location SET Location_Name = 'Har' || char(8238) || 'bour' WHERE Location_Id = 1"));
    if (!message.isEmpty())
        env.boxes().expect(message);
    // Both kinds get the code X9, and locations the cost centre CC, so a saved row shows those
    // values while a refused one keeps the fixture's.
    const edit_outcome outcome = location
                                     ? edit_location_ok(1, name, QStringLiteral("X9"), QStringLiteral("CC"))
                                     : edit_department_ok(1, name, QStringLiteral("X9"));
    QCOMPARE(outcome, message.isEmpty() ? edit_outcome::saved : edit_outcome::stay_open);
    QCOMPARE(location ? location_row(1) : department_row(1), stored);
    CORVANE_VERIFY_BOXES(env);
}

// The confirmation comes first and is answered Yes. Only then is the employee check made, and it
// refuses. The padded " Kitchen " appears trimmed in both boxes. Nothing is removed: two
// departments, two location links and one class row remain.
void test_organisation_edits::delete_department_refused_while_employees() {
    test_environment env;
    test::load_organisation_fixture();
    env.boxes().expect(QStringLiteral("Are you sure that you want to delete the Department 'Kitchen'"),
                       mb_yes);
    env.boxes().expect(
        QStringLiteral("There are Employees in the 'Kitchen' department.\r\n\r\n You cannot delete a "
                       "Department while there are Employees in that Department."));
    QCOMPARE(delete_department_entry(1, QStringLiteral(" Kitchen ")), delete_outcome::nothing);
    QCOMPARE(count_rows(QStringLiteral("Department")), 2);
    QCOMPARE(rows_of_location(QStringLiteral("Department_Location"), QStringLiteral("Department_Id"), 1), 2);
    QCOMPARE(rows_of_location(QStringLiteral("Department_Class"), QStringLiteral("Department_Id"), 1), 1);
    CORVANE_VERIFY_BOXES(env);
}

// Deleting department 2 clears its rows from Department, Department_Type, Department_Location and
// Department_Class. The four Weighting rows and department 1's two location links are left alone.
void test_organisation_edits::delete_department_takes_its_rows() {
    test_environment env;
    test::load_organisation_fixture();
    env.boxes().expect(QStringLiteral("Are you sure that you want to delete the Department 'Front'"), mb_yes);
    QCOMPARE(delete_department_entry(2, QStringLiteral("Front")), delete_outcome::deleted);
    for (const char* table : {"Department", "Department_Type", "Department_Location", "Department_Class"})
        QCOMPARE(rows_of_location(QLatin1String(table), QStringLiteral("Department_Id"), 2), 0);
    // Weightings and bookings stay; the other department keeps its rows.
    QCOMPARE(count_rows(QStringLiteral("Weighting")), 4);
    QCOMPARE(rows_of_location(QStringLiteral("Department_Location"), QStringLiteral("Department_Id"), 1), 2);
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_edits::delete_department_failure_changes_nothing() {
    test_environment env;
    test::load_organisation_fixture();
    // The last of the four deletes fails.
    run(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON Department_Class BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    env.boxes().expect(QStringLiteral("Are you sure"), mb_yes);
    env.boxes().expect(QStringLiteral("locked"));
    QCOMPARE(delete_department_entry(2, QStringLiteral("Front")), delete_outcome::failed);
    QCOMPARE(department_row(2), QStringLiteral("Front|F1"));
    QCOMPARE(rows_of_location(QStringLiteral("Department_Type"), QStringLiteral("Department_Id"), 2), 1);
    QCOMPARE(rows_of_location(QStringLiteral("Department_Location"), QStringLiteral("Department_Id"), 2), 1);
    CORVANE_VERIFY_BOXES(env);
}

// The location warning is one Yes/No box in critical style that ends with the confirmation
// question. It names the location trimmed, and Yes is given in reply.
void test_organisation_edits::delete_location_takes_bookings_links_weightings() {
    test_environment env;
    test::load_organisation_fixture();
    env.boxes().expect(
        QStringLiteral("Warning!! \r\n\r\nIf you delete a 'Location', you will remove all Roster bookings"),
        mb_yes);
    QCOMPARE(delete_location_entry(3, QStringLiteral("Airport ")), delete_outcome::deleted);
    QVERIFY(env.boxes().texts().constFirst().endsWith(
        QLatin1String("\r\n\r\nAre you sure that you want to delete the Location 'Airport'")));
    QCOMPARE(env.boxes().shown().constFirst().style, mb_yes_no | mb_critical);
    // Location 3's row, its roster bookings, its department links and its weightings are removed.
    for (const auto& [table, column] :
         {std::pair{"Location", "Location_Id"}, std::pair{"Roster_Booking", "Location_Id"},
          std::pair{"Department_Location", "Location_Id"}, std::pair{"Weighting", "location_id"}})
        QCOMPARE(rows_of_location(QLatin1String(table), QLatin1String(column), 3), 0);
    // Requirement, control and required-shift rows stay; other locations keep theirs.
    QCOMPARE(rows_of_location(QStringLiteral("Parameter"), QStringLiteral("Location_Id"), 3), 1);
    QCOMPARE(rows_of_location(QStringLiteral("Control"), QStringLiteral("Location_Id"), 3), 1);
    QCOMPARE(rows_of_location(QStringLiteral("required_shift"), QStringLiteral("location_id"), 3), 1);
    QCOMPARE(rows_of_location(QStringLiteral("Roster_Booking"), QStringLiteral("Location_Id"), 1), 1);
    QCOMPARE(rows_of_location(QStringLiteral("Weighting"), QStringLiteral("location_id"), 1), 1);
    CORVANE_VERIFY_BOXES(env);
}

void test_organisation_edits::delete_location_failure_changes_nothing() {
    test_environment env;
    test::load_organisation_fixture();
    // The trigger stops the Weighting delete. The location row, its two bookings and its two
    // department links remain, so the deletes made before it are undone as well.
    run(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON Weighting BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    env.boxes().expect(QStringLiteral("Warning!!"), mb_yes);
    env.boxes().expect(QStringLiteral("locked"));
    QCOMPARE(delete_location_entry(3, QStringLiteral("Airport")), delete_outcome::failed);
    QCOMPARE(location_row(3), QStringLiteral("Airport|A1|C3"));
    QCOMPARE(rows_of_location(QStringLiteral("Roster_Booking"), QStringLiteral("Location_Id"), 3), 2);
    QCOMPARE(rows_of_location(QStringLiteral("Department_Location"), QStringLiteral("Location_Id"), 3), 2);
    CORVANE_VERIFY_BOXES(env);
}

// A No to either confirmation returns nothing and keeps all three locations and both departments.
// Once the Location table is empty, delete_location_entry shows a box and returns nothing without
// asking anything.
void test_organisation_edits::delete_answered_no_keeps_everything() {
    test_environment env;
    test::load_organisation_fixture();
    env.boxes().expect(QStringLiteral("Warning!!"), mb_no);
    env.boxes().expect(QStringLiteral("Are you sure that you want to delete the Department 'Front'"), mb_no);
    QCOMPARE(delete_location_entry(3, QStringLiteral("Airport")), delete_outcome::nothing);
    QCOMPARE(delete_department_entry(2, QStringLiteral("Front")), delete_outcome::nothing);
    QCOMPARE(count_rows(QStringLiteral("Location")), 3);
    QCOMPARE(count_rows(QStringLiteral("Department")), 2);
    run(QStringLiteral("DELETE FROM Location"));
    env.boxes().expect(QStringLiteral("There are no Locationss to delete."));
    QCOMPARE(delete_location_entry(3, QStringLiteral("Airport")), delete_outcome::nothing);
    CORVANE_VERIFY_BOXES(env);
}

// After location 3 is deleted, the new location gets an id above 3. The Parameter, Control and
// required_shift rows still keyed to 3 therefore do not attach to it, as the loop below checks.
void test_organisation_edits::new_location_after_highest_delete_starts_empty() {
    test_environment env;
    test::load_organisation_fixture();
    env.boxes().expect(QStringLiteral("Warning!!"), mb_yes);
    QCOMPARE(delete_location_entry(3, QStringLiteral("Airport")), delete_outcome::deleted);
    QCOMPARE(add_location_ok(QStringLiteral("Depot"), QStringLiteral("D1"), QString()), edit_outcome::saved);
    const int id =
        db::scalar(QStringLiteral("SELECT Location_Id FROM Location WHERE Location_Name = 'Depot'")).toInt();
    QVERIFY(id > 3);
    // The requirement, control and required-shift rows left by the deleted location are not inherited.
    for (const auto& [table, column] :
         {std::pair{"Parameter", "Location_Id"}, std::pair{"Control", "Location_Id"},
          std::pair{"required_shift", "location_id"}})
        QCOMPARE(rows_of_location(QLatin1String(table), QLatin1String(column), id), 0);
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_organisation_edits)

} // namespace
} // namespace test_organisation_edits_file

#include "test_organisation_edits.moc"
