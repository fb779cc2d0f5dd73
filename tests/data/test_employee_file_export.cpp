// The employee details export: one line per employee, byte for byte as the payroll side reads it.
#include "data/employee_file_export.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_employee_file_export_file {
namespace {

// A file that cannot be opened reads as "<missing>", so a missing output does not compare equal to
// an empty expectation.
QByteArray read_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The name is the code plus " dept"; export lines carry the code, e.g. KIT.
void add_department(int id, const QString& code) {
    db::execute(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                               " VALUES (:id, :name, :code)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":name"), code + QStringLiteral(" dept")},
                 {QStringLiteral(":code"), code}});
}
// Abbreviation is always 'X'; export lines carry the class name.
void add_class(int id, const QString& name) {
    db::execute(
        QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation) VALUES (:id, :name, 'X')"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), name}});
}
void add_job_description(int id, const QString& text) {
    db::execute(
        QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (:id, :text)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":text"), text}});
}
// Pay rate is fixed at 2000; the number may be a null QString, as for employee 4.
void add_employee(int id, const QString& name, const QString& number, int department, int class_id, int job) {
    db::execute(
        QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number,"
            " Class_Id, Description_Id, Pay_Rate) VALUES (:id, :dep, :name, :number, :class, :job, 2000)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":dep"), department},
         {QStringLiteral(":name"), name},
         {QStringLiteral(":number"), number},
         {QStringLiteral(":class"), class_id},
         {QStringLiteral(":job"), job}});
}

// Three employees that export and one whose department has no row. The class name is stored with
// the trailing blanks of its fixed width, as older rows carry it.
void add_fixture() {
    add_department(1, QStringLiteral("KIT"));
    add_department(2, QStringLiteral("FOH"));
    add_class(1, QStringLiteral("Casual                   "));
    add_class(2, QStringLiteral("Full Time"));
    add_job_description(1, QStringLiteral("Cook"));
    add_job_description(2, QStringLiteral("Waiter"));
    add_job_description(3, QStringLiteral("Kitchen Hand"));
    add_employee(1, QStringLiteral("Ann Archer"), QStringLiteral("1001"), 1, 1, 1);
    add_employee(2, QString::fromUtf8("Renée O'Brien"), QStringLiteral("1002"), 2, 2, 2);
    // Department 9 has no row, so Carl is the one employee left out; Bob has no employee number
    // and is still written.
    add_employee(3, QStringLiteral("Carl Nodept"), QStringLiteral("1003"), 9, 1, 1);
    add_employee(4, QStringLiteral("Bob Bell"), QString(), 1, 1, 3);
}

class test_employee_file_export : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writes_the_golden_file_byte_for_byte() {
        test_environment env;
        add_fixture();
        // The output goes into corvaneimportexport under the test home. QFINDTESTDATA returns an
        // empty path when the golden file is absent, hence the check that it is not empty.
        const QString path = env.home() + QStringLiteral("corvaneimportexport/employees.csv");
        // Carl's department has no row: the user is told he was left out.
        env.boxes().expect(QStringLiteral(
            "1 employee(s) were not exported: they have no department, class or job description."));
        export_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        const QString golden = QFINDTESTDATA("files/employee_details_export.csv");
        QVERIFY(!golden.isEmpty());
        QCOMPARE(read_bytes(path), read_bytes(golden));
    }

    void progress_moves_per_line_and_closes() {
        test_environment env;
        add_fixture();
        export_employee_details(env.home() + QStringLiteral("employees.csv"));
        QCOMPARE(env.progress().windows().size(), 1);
        const auto& window = *env.progress().windows().first();
        QCOMPARE(window.kind, progress_kind::t5_export);
        // Four employees counted, three written: the bar follows the lines written.
        QCOMPARE(window.values, (QList<int>{25, 50, 75}));
        QVERIFY(window.closed);
    }

    void replaces_an_existing_file() {
        test_environment env;
        add_fixture();
        const QString path = env.home() + QStringLiteral("employees.csv");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file holds 4096 bytes of 'x', so any of them left past the new end would break
        // the comparison with the golden file.
        old.write(QByteArray(4096, 'x'));
        old.close();
        export_employee_details(path);
        QCOMPARE(read_bytes(path), read_bytes(QFINDTESTDATA("files/employee_details_export.csv")));
    }

    // The file has no quoting: a comma in a field would shift every later field on re-import.
    void employees_with_a_comma_in_a_field_are_left_out_by_name_data() {
        // One row per field: a comma in the name, and one in the employee number.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("in the name") << "Archer, Ann"
                                     << "7";
        QTest::newRow("in the number") << "Ann Archer"
                                       << "7,8";
    }
    void employees_with_a_comma_in_a_field_are_left_out_by_name() {
        QFETCH(QString, name);
        QFETCH(QString, number);
        test_environment env;
        add_department(1, QStringLiteral("KIT"));
        add_class(1, QStringLiteral("Casual"));
        add_job_description(1, QStringLiteral("Cook"));
        add_employee(1, name, number, 1, 1, 1);
        add_employee(2, QStringLiteral("Bob Bell"), QStringLiteral("9"), 1, 1, 1);
        const QString path = env.home() + QStringLiteral("employees.csv");
        // The box names the employee left out after a CRLF, and only Bob's line is written: name,
        // number, department code, class name and job description, ending in CRLF.
        env.boxes().expect(
            QStringLiteral("1 employee(s) were not exported because a field holds a comma, which "
                           "would shift the fields when the file is read back. Remove the commas "
                           "and export again:\r\n") +
            name);
        export_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(read_bytes(path), QByteArray("Bob Bell,9,KIT,Casual,Cook\r\n"));
    }

    void characters_outside_the_code_page_become_question_marks() {
        test_environment env;
        add_department(1, QStringLiteral("KIT"));
        add_class(1, QStringLiteral("Casual"));
        add_job_description(1, QStringLiteral("Cook"));
        // Ł and 李 have no byte in the export's code page and become '?', while ó becomes the
        // single byte 0xF3. The expected literal spells "be" as \x62\x65 because a hex escape
        // would otherwise take the hex digits b and e into \xF3.
        add_employee(1, QString::fromUtf8("Łukasz Wróbel 李"), QStringLiteral("7"), 1, 1, 1);
        const QString path = env.home() + QStringLiteral("employees.csv");
        export_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(read_bytes(path), QByteArray("?ukasz Wr\xF3\x62\x65l ?,7,KIT,Casual,Cook\r\n"));
    }

    void no_employees_writes_an_empty_file() {
        test_environment env;
        const QString path = env.home() + QStringLiteral("employees.csv");
        // With no employees the file is still created and left empty, and the bar gets no values
        // before the window closes.
        export_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(QFile::exists(path));
        QCOMPARE(read_bytes(path), QByteArray());
        QVERIFY(env.progress().windows().first()->values.isEmpty());
        QVERIFY(env.progress().windows().first()->closed);
    }

    void a_file_that_cannot_be_written_is_reported_and_nothing_is_left() {
        test_environment env;
        add_fixture();
        // The folder does not exist, so the file cannot be opened; the box starts with the
        // function name and the path, no file appears, and the window still closes.
        const QString path = env.home() + QStringLiteral("no such folder/employees.csv");
        env.boxes().expect(QStringLiteral("Error: export_employee_details: ") + path + QStringLiteral(": "));
        export_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(!QFile::exists(path));
        QVERIFY(env.progress().windows().first()->closed);
    }

    void a_database_failure_keeps_the_earlier_file() {
        test_environment env;
        add_fixture();
        const QString path = env.home() + QStringLiteral("employees.csv");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier export\r\n");
        old.close();
        // Dropping Job_Description makes the export's read fail; the box names the path, the
        // earlier file keeps its bytes and the window still closes.
        db::execute(QStringLiteral("DROP TABLE Job_Description"));
        env.boxes().expect(QStringLiteral("Error: export_employee_details: ") + path);
        export_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(read_bytes(path), QByteArray("earlier export\r\n"));
        QVERIFY(env.progress().windows().first()->closed);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_file_export)

} // namespace
} // namespace test_employee_file_export_file

#include "test_employee_file_export.moc"
