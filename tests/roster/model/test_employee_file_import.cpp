// Employees from files: the details import (new employees with their skill row and default
// availability) and the preferences import (weekly availability and definite days off).
#include "app/preferences.h"
#include "roster/model/import_fixture.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "roster/model/employee_file_import.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_employee_file_import_file {
namespace {

// Departments KIT (1) and FOH (2); classes Casual (1) and Full Time (2); Casual pays cooks,
// Full Time waiters.
void add_organisation() {
    // Department ids 1 and 2 are the values the expected employee strings show for KIT and FOH;
    // the import looks departments up by the code in the file's third field.
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                       " VALUES (1, 'Kitchen', 'KIT'), (2, 'Front', 'FOH')"));
    run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation) VALUES (1, 'Casual', 'CAS'),"
                       " (2, 'Full Time', 'FT')"));
    run(QStringLiteral(
        "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Cook'), (2, 'Waiter')"));
    // Only Casual Cook and Full Time Waiter have a pay rate, so a Casual Waiter line has none; the
    // "no pay rate" case depends on this.
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (1, 1, 2000), (2, 2, 2200)"));
}

// "name|number|department|class|job|rate|general 1..4" of the employee.
QString employee_text(int id) {
    // The ten columns are joined in this order, and NULL or empty fields come out as empty text,
    // so an employee with no personal information ends in "||||".
    db::query q(QStringLiteral(
        "SELECT Employee_Name, Employee_Number, Department_Id, Class_Id, Description_Id,"
        " Pay_Rate, General_1, General_2, General_3, General_4 FROM Employee WHERE Employee_Id = :id"));
    q.bind(QStringLiteral(":id"), id).exec();
    if (!q.next())
        return QStringLiteral("<none>");
    QStringList fields;
    for (int i = 0; i < 10; ++i)
        fields << q.value(i).toString();
    return fields.join(u'|');
}

int skill_level(int employee_id, int job_description_id) {
    return db::scalar(QStringLiteral("SELECT Skill_Level FROM Employee_Job_Description"
                                     " WHERE Employee_Id = :e AND Job_Description_Id = :j"),
                      {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":j"), job_description_id}})
        .toInt();
}

// "start_period-end_period start_text-end_text" of each range of the employee's weekday.
QStringList ranges(int employee_id, int weekday) {
    // Ordering by rowid keeps rows in insertion order, so the fixture's two Monday rows for Ann
    // always compare in the same order.
    db::query q(
        QStringLiteral("SELECT start_period, end_period, start_time24hr, end_time24hr FROM preference_times"
                       " WHERE employee_id = :e AND day_nr = :w ORDER BY rowid"));
    q.bind(QStringLiteral(":e"), employee_id).bind(QStringLiteral(":w"), weekday).exec();
    QStringList result;
    while (q.next())
        result << QStringLiteral("%1-%2 %3-%4").arg(q.integer(0)).arg(q.integer(1)).arg(q.text(2), q.text(3));
    return result;
}

// Reads the employee's definite day-off flag for a weekday through the model rather than by SQL.
bool day_off(int employee_id, int weekday) {
    return is_definite_day_off(employee_id, weekday);
}

// Every employee added here gets department 1, class 1, job 1 and pay 2000, the Kitchen Casual
// Cook values, so expected strings for them end "|1|1|1|2000||||".
void add_employee(int id, const QString& name, const QString& number) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number,"
                       " Class_Id, Description_Id, Pay_Rate) VALUES (:id, 1, :name, :number, 1, 1, 2000)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), name}, {QStringLiteral(":number"), number}});
}

// The time texts 'x' and 'y' are not real times, so any range still reading "x-y" afterwards is
// one the import did not rewrite.
void add_range(int employee_id, int weekday, int start, int end) {
    db::execute(
        QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                       " print_text_start, print_text_end, start_time24hr, end_time24hr, use_date, \"date\","
                       " use_defined_shift, defined_shift_id) VALUES (:e, :w, :s, :f, '', '', 'x', 'y', 0,"
                       " '2005-01-01 00:00:00', 0, 0)"),
        {{QStringLiteral(":e"), employee_id},
         {QStringLiteral(":w"), weekday},
         {QStringLiteral(":s"), start},
         {QStringLiteral(":f"), end}});
}

// Ann (1001) with a range on every weekday and two on Monday; Bob (1003) with a Monday range only.
void add_preference_fixture() {
    // Ann ends up with eight ranges: one whole-day range (periods 1 to 96) for each weekday 1 to
    // 7, plus 50 to 60 on Monday. Bob has a single Monday range.
    add_organisation();
    add_employee(1, QStringLiteral("Ann Archer"), QStringLiteral("1001"));
    add_employee(3, QStringLiteral("Bob Bell"), QStringLiteral("1003"));
    for (int w = 1; w <= 7; ++w)
        add_range(1, w, 1, 96);
    add_range(1, 1, 50, 60);
    add_range(3, 1, 1, 96);
}

class test_employee_file_import : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and resets the period globals to quarter hours over a
    // 96-period day, so a test that changes them, such as
    // the_period_globals_follow_the_preference, does not carry 2 and 48 into the next test.
    void init() {
        current_week().periods.per_hour = 4;
        current_week().periods.per_day = 96;
    }

    // --- employee details ---

    void details_of_the_golden_file() {
        // Each test builds its own test_environment and expects its message boxes before the
        // import, then checks them with CORVANE_VERIFY_BOXES.
        test_environment env;
        add_organisation();
        env.boxes().expect(import_success);
        import_employee_details(QFINDTESTDATA("../../data/files/employee_details_import.csv"));
        CORVANE_VERIFY_BOXES(env);

        QCOMPARE(count_rows(QStringLiteral("Employee")), 4);
        QCOMPARE(employee_text(1),
                 QStringLiteral(
                     "Ann Archer|1001|1|1|1|2000|ann@example.com|0400 111 222|12 High St|Likes mornings"));
        QCOMPARE(employee_text(2), QString::fromUtf8("Zoë Müller|1002|2|2|2|2200||||"));
        QCOMPARE(employee_text(3), QStringLiteral("Bob Bell|1003|1|1|1|2000||||"));
        QCOMPARE(employee_text(4), QStringLiteral("Carl Export|1004|1|1|1|2000||||"));
        // The skill level is read back from the Employee_Job_Description row the import creates
        // for the employee's job.
        QCOMPARE(skill_level(1, 1), 2);
        QCOMPARE(skill_level(2, 2), 1); // empty skill level
        QCOMPARE(skill_level(4, 1), 1); // a line as the export writes it
        // Seven whole-day weekly ranges each: roster periods 1 to 96, the whole day.
        for (int w = 1; w <= 7; ++w)
            QCOMPARE(ranges(4, w), QStringList{QStringLiteral("1-96 00.00-00.00")});
        // 28 is four employees with seven weekly ranges each.
        QCOMPARE(count_rows(QStringLiteral("preference_times")), 28);
    }

    void the_period_globals_follow_the_preference() {
        test_environment env;
        add_organisation();
        // With 48 periods a day, per_hour becomes 48 / 24 = 2; the import reads this preference
        // instead of the values init set.
        update_user_preference(QStringLiteral("roster_period_count"), 48);
        env.boxes().expect(import_success);
        import_employee_details(write_import_file(env, "Ann Archer,1001,KIT,Casual,Cook,1\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().periods.per_hour, 2);
        QCOMPARE(current_week().periods.per_day, 48);
    }

    void nothing_of_the_record_loaded_before_is_carried_into_an_import() {
        test_environment env;
        add_organisation();
        env.boxes().expect(import_success);
        import_employee_details(write_import_file(env, "Ann Archer,1001,KIT,Casual,Cook,1\r\n"));
        CORVANE_VERIFY_BOXES(env);
        // Adding the three flags gives 0 only if each is 0, and COALESCE turns a NULL General_6
        // into empty text. "0|" therefore shows that no field outside the imported ones kept a
        // value from an earlier record.
        const QVariant left =
            db::scalar(QStringLiteral("SELECT (Definite_Day_Off_3 + Preferred_Day_Off_5 +"
                                      " Retain_Bookings_On_Auto_Roster) || '|' || COALESCE(General_6, '')"
                                      " FROM Employee WHERE Employee_Id = 1"));
        QCOMPARE(left.toString(), QStringLiteral("0|"));
    }

    void existing_names_are_skipped_with_a_message() {
        test_environment env;
        add_organisation();
        add_employee(1, QStringLiteral("Ann Archer"), QStringLiteral("1001"));
        add_employee(2, QStringLiteral("Bob Bell"), QStringLiteral("1003"));
        // The name match ignores case and surrounding spaces. The message quotes 'ann archer' as
        // the file writes it but quotes Bob's name trimmed.
        env.boxes().expect(QStringLiteral("Employee Name -'ann archer' already exists in the database."));
        env.boxes().expect(QStringLiteral("Employee Name -'Bob Bell' already exists in the database."));
        // Every line was skipped, so the closing message is the no-match one rather than a count.
        env.boxes().expect(import_no_match);
        import_employee_details(
            write_import_file(env, "ann archer,1,KIT,Casual,Cook,1\r\n Bob Bell ,2,KIT,Casual,Cook,1\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Employee")), 2);
    }

    void a_name_twice_in_the_file_is_imported_once() {
        test_environment env;
        add_organisation();
        // The second Ann is checked against the row the first line just inserted, so a name
        // repeated within one file is reported the same way as a name already in the database.
        env.boxes().expect(QStringLiteral("Employee Name -'Ann Archer' already exists in the database."));
        // A line left out is not a successful import.
        env.boxes().expect(QStringLiteral("File Import: 1 line(s) imported; 1 line(s) were not imported."));
        import_employee_details(
            write_import_file(env, "Ann Archer,1,KIT,Casual,Cook,1\r\nAnn Archer,2,KIT,Casual,Cook,1\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Employee")), 1);
    }

    void an_empty_file_does_not_match() {
        test_environment env;
        add_organisation();
        env.boxes().expect(import_no_match);
        // An empty byte array writes a file with no lines at all.
        import_employee_details(write_import_file(env, QByteArray()));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_details_file_that_is_not_there() {
        test_environment env;
        // The path is built under the environment's home and the file is never written, so the
        // import meets a missing file.
        const QString path = env.home() + QStringLiteral("nowhere.csv");
        env.boxes().expect(QStringLiteral("Error: import_employee_details: ") + path +
                           QStringLiteral(": the file is not there."));
        import_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_bad_line_stops_the_import_after_the_lines_before_it_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("unknown department")
            << QByteArray("Cy,5,BAR,Casual,Cook,1")
            << QStringList{"No department exists for the", "Error: Exiting Import."};
        // A name made only of spaces counts as empty.
        QTest::newRow("empty name") << QByteArray(" ,5,KIT,Casual,Cook,1")
                                    << QStringList{", line 2: the employee name is empty. Exiting Import."};
        // The class field "Temp " has a trailing space. The first message quotes it trimmed, while
        // the second quotes it as written, space included.
        QTest::newRow("unknown class")
            << QByteArray("Cy,5,KIT,Temp ,Cook,1")
            << QStringList{"There is no Class for the Class_Name - 'Temp'",
                           "Error: Cannot identify Class Name: 'Temp . Exiting Import."};
        // A field of any size is quoted at most 60 characters long.
        QTest::newRow("huge class name")
            << QByteArray("Cy,5,KIT,") + QByteArray(100000, 'c') + QByteArray(",Cook,1")
            << QStringList{"There is no Class for the Class_Name - '" + QString(60, u'c') + "...'",
                           "Error: Cannot identify Class Name: '" + QString(60, u'c') +
                               ".... Exiting Import."};
        QTest::newRow("unknown job description")
            << QByteArray("Cy,5,KIT,Casual,Chef,1")
            << QStringList{"There is no Job Description - 'Chef'",
                           "Error: Cannot identify Job Description: 'Chef. Exiting Import."};
        QTest::newRow("no pay rate")
            << QByteArray("Cy,5,KIT,Casual,Waiter,1")
            << QStringList{"Error: No PayRate for ClassId:1 and JobDescriptionId:2",
                           "Error: Exiting Import. No PayRate for ClassId:1 and JobDescriptionId:2."};
        // The sixth field is the skill level and must be a whole number; an empty one gives level
        // 1, as the golden file test shows.
        QTest::newRow("skill level not a number")
            << QByteArray("Cy,5,KIT,Casual,Cook,high")
            << QStringList{", line 2: the skill level 'high' is not a whole number. Exiting Import."};
        // Control characters are refused in every text field, before any look-up.
        QTest::newRow("NUL in the name")
            << QByteArray("Cy", 2) + QByteArray(1, '\0') + QByteArray("Cole,5,KIT,Casual,Cook,1")
            << QStringList{", line 2: field 1 (the employee name) holds a control character (code 0). "
                           "Exiting Import."};
        QTest::newRow("tab inside the number")
            << QByteArray("Cy,5\t6,KIT,Casual,Cook,1")
            << QStringList{", line 2: field 2 (the employee number) holds a control character (code 9). "
                           "Exiting Import."};
        // Fields 7 to 10 are personal information 1 to 4, stored in General_1 to General_4, so the
        // tenth field is the last one checked.
        QTest::newRow("escape in the last personal information")
            << QByteArray("Cy,5,KIT,Casual,Cook,1,a,b,c,d\x1b")
            << QStringList{", line 2: field 10 (personal information 4) holds a control character (code 27). "
                           "Exiting Import."};
        QTest::newRow("C1 control in UTF-8 in the class name")
            << QByteArray("Cy,5,KIT,Cas\xC2\x85ual,Cook,1")
            << QStringList{", line 2: field 4 (the class name) holds a control character (code 133). "
                           "Exiting Import."};
        // So are the invisible characters that would store a second "AnnArcher" reading as the
        // first, or turn the text's direction.
        const auto invisible = [](const char* utf8, const char* code) {
            return std::pair{QByteArray("Ann") + utf8 + QByteArray("Archer,5,KIT,Casual,Cook,1"),
                             QStringList{QStringLiteral(", line 2: field 1 (the employee name) holds an "
                                                        "invisible character (U+%1). Exiting Import.")
                                             .arg(QLatin1String(code))}};
        };
        // Each pair gives the UTF-8 bytes of one character and the code the message must print for
        // it. One data row is added per pair.
        for (const auto& [utf8, code] :
             {std::pair{"\xE2\x80\xAE", "202E"}, std::pair{"\xE2\x80\x8B", "200B"},
              std::pair{"\xEF\xBB\xBF", "FEFF"}, std::pair{"\xE2\x80\xA8", "2028"},
              std::pair{"\xC2\xAD", "00AD"}, std::pair{"\xE2\x81\xA6", "2066"},
              std::pair{"\xE2\x81\xA0", "2060"}, std::pair{"\xCD\x8F", "034F"},
              std::pair{"\xE3\x85\xA4", "3164"}, std::pair{"\xEF\xBE\xA0", "FFA0"},
              std::pair{"\xF3\xA0\x81\x81", "E0041"}, std::pair{"\xF0\x9D\x85\xB3", "1D173"},
              std::pair{"\xE1\x9E\xB4", "17B4"}, std::pair{"\xE2\x81\xA5", "2065"},
              std::pair{"\xEF\xBF\xB0", "FFF0"}, std::pair{"\xF3\xA0\x82\x80", "E0080"}}) {
            const auto [line, messages] = invisible(utf8, code);
            // addRow formats the row name printf-style, so each row is named after its code point.
            QTest::addRow("U+%s in the name", code) << line << messages;
        }
    }
    void a_bad_line_stops_the_import_after_the_lines_before_it() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, messages);
        test_environment env;
        add_organisation();
        for (const QString& message : messages)
            env.boxes().expect(message);
        // The bad line is sent as raw bytes, so the file holds exactly what each data row built,
        // control bytes and all.
        import_employee_details(write_import_file(env, "Ann Archer,1001,KIT,Casual,Cook,1\r\n" + line +
                                                           "\r\nBob Bell,1003,KIT,Casual,Cook,1\r\n"));
        // Once a line stops the import, no summary box follows the error boxes.
        CORVANE_VERIFY_BOXES(env); // no closing message after a stop
        // Ann, before the bad line, is in whole; Bob, after it, is not.
        QCOMPARE(employee_text(1), QStringLiteral("Ann Archer|1001|1|1|1|2000||||"));
        QCOMPARE(count_rows(QStringLiteral("Employee")), 1);
        // One skill row and seven ranges are Ann's alone. The lines before a stop stay committed,
        // unlike a database failure, which undoes them too.
        QCOMPARE(count_rows(QStringLiteral("Employee_Job_Description")), 1);
        QCOMPARE(count_rows(QStringLiteral("preference_times")), 7);
    }

    void blank_lines_are_skipped_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The second blank line holds only spaces, and it is skipped as well.
        QTest::newRow("between lines") << QByteArray("Ann Archer,1001,KIT,Casual,Cook,1\r\n\r\n   \r\n"
                                                     "Bob Bell,1003,KIT,Casual,Cook,1\r\n");
        QTest::newRow("trailing") << QByteArray("Ann Archer,1001,KIT,Casual,Cook,1\r\n"
                                                "Bob Bell,1003,KIT,Casual,Cook,1\r\n\r\n\r\n");
        // This row also has no line break after its last line.
        QTest::newRow("first") << QByteArray("\r\nAnn Archer,1001,KIT,Casual,Cook,1\r\n"
                                             "Bob Bell,1003,KIT,Casual,Cook,1");
    }
    void blank_lines_are_skipped() {
        QFETCH(QByteArray, bytes);
        test_environment env;
        add_organisation();
        env.boxes().expect(import_success);
        import_employee_details(write_import_file(env, bytes));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Employee")), 2);
    }

    // Files saved as "CSV UTF-8" (with or without a byte-order mark) and old Windows files alike.
    void names_in_utf8_and_windows_files_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("stored");
        const QString jose = QString::fromUtf8("Jos\xC3\xA9 L\xC3\xB3pez");
        QTest::newRow("UTF-8 with a mark")
            << QByteArray("\xEF\xBB\xBFJos\xC3\xA9 L\xC3\xB3pez,1,KIT,Casual,Cook,1\r\n") << jose;
        QTest::newRow("UTF-8 without a mark")
            << QByteArray("Jos\xC3\xA9 L\xC3\xB3pez,1,KIT,Casual,Cook,1\r\n") << jose;
        // The bytes here are single-byte Windows-1252 letters that are not valid UTF-8, and the
        // stored name must equal the UTF-8 rows' name.
        QTest::newRow("Windows-1252") << QByteArray("Jos\xE9 L\xF3pez,1,KIT,Casual,Cook,1\r\n") << jose;
        // The zero width non-joiner and joiner belong to Persian and Indic names.
        QTest::newRow("joiners kept")
            << QByteArray("Mi\xE2\x80\x8Cra K\xE2\x80\x8Dsha,1,KIT,Casual,Cook,1\r\n")
            << QString::fromUtf8("Mi\xE2\x80\x8Cra K\xE2\x80\x8Dsha");
        // The variation selectors that choose a glyph's form stay too, above the basic plane or in it.
        QTest::newRow("variation selectors kept")
            << QByteArray("\xE8\x91\x9B\xF3\xA0\x84\x80\xE9\x82\x89 Ann\xEF\xB8\x8F,1,KIT,Casual,Cook,1\r\n")
            << QString::fromUcs4(U"\u845B\U000E0100\u9089 Ann\uFE0F");
    }
    void names_in_utf8_and_windows_files() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, stored);
        test_environment env;
        add_organisation();
        env.boxes().expect(import_success);
        import_employee_details(write_import_file(env, bytes));
        CORVANE_VERIFY_BOXES(env);
        // The name is the only field that varies; the rest are the Kitchen Casual Cook values from
        // add_organisation.
        QCOMPARE(employee_text(1), stored + QStringLiteral("|1|1|1|1|2000||||"));
    }

    // No box may wait for the user while the import holds the write lock: another user's write
    // goes through while each box is showing.
    void another_user_writes_while_a_box_is_showing_data() {
        QTest::addColumn<bool>("details");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("boxes");
        // The details row raises two boxes for the stop as well as the existing-name box, giving
        // three boxes and so three writes by the other user.
        QTest::newRow("details: existing name, then a stop")
            << true
            << QByteArray("Ann Archer,1001,KIT,Casual,Cook,1\r\nAnn Archer,1002,KIT,Casual,Cook,1\r\n"
                          "Cy,5,KIT,Casual,Chef,1\r\n")
            << QStringList{"already exists", "There is no Job Description - 'Chef'",
                           "Error: Cannot identify Job Description"};
        // The preferences row raises one box for the unknown number, one for the bad time, and one
        // for the summary.
        QTest::newRow("preferences: unknown number and a bad time")
            << false
            << QByteArray("heading\r\nAnn,1,1001,KIT,09.00,17.00\r\nX,1,9999\r\nBob,3,1003,KIT,9am\r\n")
            << QStringList{"Employee Number - '9999'", "('9am') is not a time of day.",
                           "File Import: 1 line(s) imported; 2 line(s) were not imported."};
    }
    void another_user_writes_while_a_box_is_showing() {
        QFETCH(bool, details);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, boxes);
        test_environment env;
        if (details)
            add_organisation();
        else
            add_preference_fixture();
        QStringList other_user_errors;
        int other_user_writes = 0;
        // Opens a second connection to the same database file and inserts one Leave row. A busy
        // timeout of 0 makes the insert fail at once if the import still holds the write lock,
        // rather than wait for it.
        const auto other_user_writes_now = [&] {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other user"));
            other.setDatabaseName(env.database_file());
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            if (!other.open()) {
                other_user_errors << other.lastError().text();
            } else {
                QSqlQuery q(other);
                if (q.exec(QStringLiteral("INSERT INTO Leave (Employee_Id) VALUES (99)")))
                    ++other_user_writes;
                else
                    other_user_errors << q.lastError().text();
            }
            // The handle is cleared before removeDatabase because Qt warns about, and does not
            // properly remove, a connection still in use by a live QSqlDatabase.
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("other user"));
        };
        for (const QString& box : boxes)
            env.boxes().expect(box, mb_ok, other_user_writes_now);
        const QString path = write_import_file(env, bytes);
        if (details)
            import_employee_details(path);
        else
            import_employee_preferences(path);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(other_user_errors, QStringList());
        // Each box must have let the write through, so the number of writes and of Leave rows
        // equals the number of boxes.
        QCOMPARE(other_user_writes, int(boxes.size()));
        QCOMPARE(count_rows(QStringLiteral("Leave")), int(boxes.size()));
    }

    // The bad line comes first here, so nothing was imported before the stop and no row of any
    // kind exists afterwards.
    void a_bad_first_line_imports_nothing() {
        test_environment env;
        add_organisation();
        env.boxes().expect(QStringLiteral("There is no Class for the Class_Name - 'Temp'"));
        env.boxes().expect(QStringLiteral("Error: Cannot identify Class Name: 'Temp. Exiting Import."));
        import_employee_details(
            write_import_file(env, "Cy,5,KIT,Temp,Cook,1\r\nAnn Archer,1001,KIT,Casual,Cook,1\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count_rows(QStringLiteral("Employee")), 0);
        QCOMPARE(count_rows(QStringLiteral("preference_times")), 0);
    }

    void a_database_failure_imports_nothing() {
        test_environment env;
        add_organisation();
        // The trigger makes the second insert fail inside the database, after Ann's insert has
        // already gone through.
        run(QStringLiteral(
            "CREATE TRIGGER refuse_bob BEFORE INSERT ON Employee WHEN NEW.Employee_Name = 'Bob Bell'"
            " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QString path = write_import_file(
            env, "Ann Archer,1001,KIT,Casual,Cook,1\r\nBob Bell,1003,KIT,Casual,Cook,1\r\n");
        // expect is given only the start of this message; the text that follows is checked on the
        // last shown box.
        env.boxes().expect(QStringLiteral("Error: import_employee_details: ") + path);
        import_employee_details(path);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(env.boxes().shown().last().text.endsWith(QStringLiteral("Nothing was imported.")));
        // Zero rows shows that Ann's insert was undone along with Bob's failed one.
        QCOMPARE(count_rows(QStringLiteral("Employee")), 0);
        QCOMPARE(count_rows(QStringLiteral("preference_times")), 0);
    }

    // --- employee preferences ---

    void preferences_of_the_golden_file() {
        test_environment env;
        add_preference_fixture();
        // The golden file has three data lines. The line with number 9999 is skipped, and the
        // other two are counted as imported.
        env.boxes().expect(
            QStringLiteral("Employee Number - '9999' does not exist in your database of Employees."));
        env.boxes().expect(QStringLiteral("File Import: 2 line(s) imported; 1 line(s) were not imported."));
        import_employee_preferences(QFINDTESTDATA("../../data/files/employee_preferences.csv"));
        CORVANE_VERIFY_BOXES(env);

        // Ann, week starting Monday: Mon and Tue 09:00-17:00 (both Monday rows rewritten).
        QCOMPARE(ranges(1, 1), (QStringList{"37-68 09.00-17.00", "37-68 09.00-17.00"}));
        QCOMPARE(ranges(1, 2), QStringList{"37-68 09.00-17.00"});
        QVERIFY(!day_off(1, 1));
        // Wednesday empty and Friday 00.00 to 00.00: days off with the whole roster day.
        QCOMPARE(ranges(1, 3), QStringList{"1-96 00.00-00.00"});
        QVERIFY(day_off(1, 3));
        QCOMPARE(ranges(1, 5), QStringList{"1-96 00.00-00.00"});
        QVERIFY(day_off(1, 5));
        // 08.30 starts period 8.5 * 4 + 1 = 35 and 12.30 ends period 50.
        QCOMPARE(ranges(1, 4), QStringList{"35-50 08.30-12.30"});
        QCOMPARE(ranges(1, 6), QStringList{"41-88 10.00-22.00"});
        // Sunday from 00.00 to a later time is not a day off.
        QCOMPARE(ranges(1, 7), QStringList{"1-64 00.00-16.00"});
        QVERIFY(!day_off(1, 7));
        // Bob: no times at all, every day a day off; he keeps no range where he had none.
        for (int w = 1; w <= 7; ++w)
            QVERIFY(day_off(3, w));
        QCOMPARE(ranges(3, 1), QStringList{"1-96 00.00-00.00"});
        // The import only rewrites existing rows, so Bob's Tuesday, which had no row, still has
        // none, although it is marked as a day off.
        QCOMPARE(ranges(3, 2), QStringList{});
    }

    void preferences_follow_the_weeks_first_day() {
        test_environment env;
        add_preference_fixture();
        // With start_day 3, the file's first pair lands on weekday 3 and its seventh, empty pair
        // on weekday 2.
        update_user_preference(QStringLiteral("start_day"), 3); // roster day 1 is Wednesday
        env.boxes().expect(import_success);
        import_employee_preferences(
            write_import_file(env, "heading\r\nAnn,1,1001,KIT,09.00,17.00,06.00,14.00,06.00,"
                                   "14.00,06.00,14.00,06.00,14.00,06.00,14.00,,\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(ranges(1, 3), QStringList{"37-68 09.00-17.00"});
        // The second roster day is Thursday, weekday 4: 06.00 starts period 6 * 4 + 1 = 25 and
        // 14.00 ends period 56.
        QCOMPARE(ranges(1, 4), QStringList{"25-56 06.00-14.00"});
        QVERIFY(day_off(1, 2)); // roster day 7
        QVERIFY(!day_off(1, 3));
    }

    void preferences_with_half_hours_and_a_day_that_starts_at_six() {
        test_environment env;
        add_preference_fixture();
        update_user_preference(QStringLiteral("roster_period_count"), 48);
        // Periods are numbered from the roster day's start period, here 13, which stands for
        // 06:00.
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"),
                               13); // 06:00 in half hours
        env.boxes().expect(import_success);
        import_employee_preferences(write_import_file(env, "heading\r\nAnn,1,1001,KIT,9:00,1730\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().periods.per_day, 48);
        // In half hours, 9:00 is period 9 * 2 + 1 = 19 and 1730 ends period 35. Times are accepted
        // with a colon or with no separator.
        QCOMPARE(ranges(1, 1), (QStringList{"19-35 09.00-17.30", "19-35 09.00-17.30"}));
        // A day off covers the roster day from 06:00 to 06:00 the next morning.
        QCOMPARE(ranges(1, 2), QStringList{"13-60 06.00-06.00"});
    }

    void a_day_off_already_set_is_never_cleared() {
        test_environment env;
        add_preference_fixture();
        // Ann's Monday flag is set by hand before the import; the file then gives her times on all
        // seven days.
        run(QStringLiteral("UPDATE Employee SET Definite_Day_Off_1 = 1 WHERE Employee_Id = 1"));
        env.boxes().expect(import_success);
        import_employee_preferences(
            write_import_file(env, "heading\r\nAnn,1,1001,KIT,09.00,17.00,09.00,17.00,09.00,17.00,"
                                   "09.00,17.00,09.00,17.00,09.00,17.00,09.00,17.00\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(day_off(1, 1));
        QVERIFY(!day_off(1, 2));
    }

    void a_bad_time_skips_its_line_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("words") << QByteArray("Ann,1,1001,KIT,9am,17.00")
                               << "line 2: the start time of roster day 1 ('9am') is not a time of day.";
        QTest::newRow("past midnight")
            << QByteArray("Ann,1,1001,KIT,09.00,25.00")
            << "line 2: the end time of roster day 1 ('25.00') is not a time of day.";
        // Sixteen commas put 09.75 in the fifteenth field, the start of roster day 7. A minute
        // part of 75 is refused.
        QTest::newRow("minutes") << QByteArray("Ann,1,1001,KIT,,,,,,,,,,,,,09.75,10.00")
                                 << "line 2: the start time of roster day 7 ('09.75') is not a time of day.";
        // A start at the end of the day (or rounding up to it) would be period 97 of 96.
        QTest::newRow("start at 24.00")
            << QByteArray("Ann,1,1001,KIT,24.00,24.00")
            << "line 2: the start time of roster day 1 ('24.00') starts no period of the day.";
        // With quarter hours, 23:53 is 7 minutes from 24:00 and 8 from 23:45, and the test expects
        // it to round to 24:00, which would start period 97.
        QTest::newRow("start rounding up to 24.00")
            << QByteArray("Ann,1,1001,KIT,09.00,17.00,23:53,24:00")
            << "line 2: the start time of roster day 2 ('23:53') starts no period of the day.";
        // The last period before the first: a range that would cover no time.
        QTest::newRow("end before start") << QByteArray("Ann,1,1001,KIT,09.00,08.45")
                                          << "line 2: the end time of roster day 1 ('08.45') leaves no time "
                                             "after its start time ('09.00').";
        // 12.00 to 12.00 would run from period 49 to an end at period 48.
        QTest::newRow("end at start") << QByteArray("Ann,1,1001,KIT,09.00,17.00,12.00,12.00")
                                      << "line 2: the end time of roster day 2 ('12.00') leaves no time "
                                         "after its start time ('12.00').";
        // The test expects 00.05 to round to 00.00, which ends period 0, before start period 1.
        QTest::newRow("end rounding to before the start")
            << QByteArray("Ann,1,1001,KIT,,,,,,,,,,,,,00.00,00.05")
            << "line 2: the end time of roster day 7 ('00.05') leaves no time after its start time "
               "('00.00').";
        QTest::newRow("a huge field is cut in the message")
            << QByteArray("Ann,1,1001,KIT,") + QByteArray(5000, 'x')
            << "line 2: the start time of roster day 1 ('" + QString(60, u'x') +
                   "...') is not a time of day.";
    }
    void a_bad_time_skips_its_line() {
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        test_environment env;
        add_preference_fixture();
        const QString path =
            write_import_file(env, "heading\r\n" + line + "\r\nBob,3,1003,KIT,10.00,11.00\r\n");
        env.boxes().expect(QStringLiteral("Error: import_employee_preferences: ") + path +
                           QStringLiteral(", ") + message + QStringLiteral(" The line was not imported."));
        env.boxes().expect(QStringLiteral("File Import: 1 line(s) imported; 1 line(s) were not imported."));
        import_employee_preferences(path);
        CORVANE_VERIFY_BOXES(env);
        // Ann's Tuesday still reads "x-y", and no day of hers is marked off, so none of her bad
        // line was applied.
        QCOMPARE(ranges(1, 2), QStringList{"1-96 x-y"}); // Ann untouched
        for (int w = 1; w <= 7; ++w)
            QVERIFY(!day_off(1, w));
        // 10.00 starts period 41 and 11.00 ends period 44.
        QCOMPARE(ranges(3, 1), QStringList{"41-44 10.00-11.00"}); // Bob's line went in
    }

    // Midnight as a start or as an end, and a range of one period, are ranges.
    void ranges_that_are_kept_data() {
        QTest::addColumn<QByteArray>("times");
        QTest::addColumn<QString>("range");
        QTest::newRow("from midnight") << QByteArray("00.00,16.00") << "1-64 00.00-16.00";
        // An end of 00.00 after a later start, or an end of 24.00, ends the last period, 96. Both
        // are stored with the end text 00.00.
        QTest::newRow("to midnight") << QByteArray("17.00,00.00") << "69-96 17.00-00.00";
        QTest::newRow("to the end of the day") << QByteArray("17.00,24.00") << "69-96 17.00-00.00";
        // 09.00 to 09.15 starts and ends in period 37, a single period.
        QTest::newRow("one period") << QByteArray("09.00,09.15") << "37-37 09.00-09.15";
    }
    void ranges_that_are_kept() {
        QFETCH(QByteArray, times);
        QFETCH(QString, range);
        test_environment env;
        add_preference_fixture();
        env.boxes().expect(import_success);
        // The times go into roster day 2's pair, after a Monday of 09.00 to 17.00.
        import_employee_preferences(write_import_file(env, "heading\r\nAnn,1,1001,KIT,09.00,17.00," + times));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(ranges(1, 2), QStringList{range});
        QVERIFY(!day_off(1, 2));
    }

    void preferences_without_data_lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("heading only") << QByteArray("heading\r\n") << import_no_match;
        // A data line whose number fields are all empty counts as no data line, as does the blank
        // line after it.
        QTest::newRow("numbers all empty")
            << QByteArray("heading\r\n,,,,09.00,10.00\r\n\r\n") << import_no_match;
        // An empty file gets its own message, unlike a file that holds only its heading.
        QTest::newRow("empty file") << QByteArray()
                                    << QStringLiteral("the file is empty: it has not even its heading line.");
    }
    void preferences_without_data_lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        test_environment env;
        add_preference_fixture();
        env.boxes().expect(message);
        import_employee_preferences(write_import_file(env, bytes));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(ranges(1, 2), QStringList{"1-96 x-y"});
    }

    void a_database_failure_leaves_every_employee_as_it_was() {
        test_environment env;
        add_preference_fixture();
        // The trigger refuses only the update of Bob's rows, after Ann's line has been applied.
        run(QStringLiteral(
            "CREATE TRIGGER refuse_bob BEFORE UPDATE ON preference_times WHEN NEW.employee_id = 3"
            " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        env.boxes().expect(QStringLiteral("Error: import_employee_preferences: "));
        import_employee_preferences(write_import_file(
            env, "heading\r\nAnn,1,1001,KIT,09.00,17.00\r\nBob,3,1003,KIT,10.00,11.00\r\n"));
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(env.boxes().shown().last().text.endsWith(QStringLiteral("Nothing was imported.")));
        // Both of Ann's Monday rows keep their "x-y" text, and her Tuesday stays clear, so her
        // rewrite was undone along with Bob's.
        QCOMPARE(ranges(1, 1), (QStringList{"1-96 x-y", "50-60 x-y"}));
        QVERIFY(!day_off(1, 2));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_file_import)

} // namespace
} // namespace test_employee_file_import_file

#include "test_employee_file_import.moc"
