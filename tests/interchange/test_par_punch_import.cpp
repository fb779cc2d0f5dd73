// The punch-file import: a good file's rows, bad files refused with nothing stored, the date
// questions, the sequence check across imports and dates, and re-imports that store nothing twice.
#include "data/import_text_file.h"
#include "interchange/interchange_fixture.h"
#include "interchange/vendor_par_microsystems.h"
#include "interchange/ztable_clock_in.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

// Registers the result enum with Qt's meta-type system, which QTest::addColumn and QFETCH need for
// the `result` column of outcomes_without_storing.
Q_DECLARE_METATYPE(corvane::par_import_result)

namespace test_par_punch_import_file {
namespace {

// A header line of 56 characters dated month day year.
QString header(const QString& month = QStringLiteral("Dec"), const QString& day = QStringLiteral("07"),
               const QString& year = QStringLiteral("2026")) {
    // The parts add up to the 56 characters the import requires: 2 + 34 + 3 (month) + 1 + 2 (day)
    // + 10 + 4 (year). The month sits at characters 37-39, counted from 1, which is the position
    // the "Dex" row's message names.
    QString line = QStringLiteral("B ") + QString(34, u'x') + month + u' ' + day + QString(10, u' ') + year;
    return line;
}

// One 18-character punch record.
QString punch(const QString& number, const QString& month_day, const QString& hour_minute,
              const QString& code, const QString& error = QStringLiteral("00")) {
    // The parts add up to 18 characters: 4 (number) + 4 (month and day) + 2 ("00") + 4 (hour and
    // minute) + 2 (code) + 2 (error). A line "IC" followed by n records is 2 + 18n characters
    // long.
    return number + month_day + QStringLiteral("00") + hour_minute + code + error;
}

// Every line, the last one included, ends in "\r\n", and the text is written as Latin-1. The path
// is the name appended directly to env.home(). It is returned even if the file could not be
// opened, so a failed write shows up later in the import's result.
QString write_file(const test_environment& env, const QStringList& lines,
                   const QString& name = "punches.par") {
    const QString path = env.home() + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return path;
}

// One string per Clock_In row, "number date-time code error". The rows are sorted by number, time
// and code, so the comparisons do not depend on the order in which the import inserted them.
QStringList stored_punches() {
    QStringList rows;
    db::query q(QStringLiteral("SELECT Employee_Number, Date_Time, Punch_Code, Error_Code FROM Clock_In"
                               " ORDER BY Employee_Number, Date_Time, Punch_Code"));
    q.exec();
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(q.integer(0))
                    .arg(q.text(1))
                    .arg(q.integer(2))
                    .arg(q.integer(3));
    return rows;
}

// The editor as the import sees it: day 1 shown for location 1, class 1 and the cook.
struct editor_fixture {
    // `view` is declared before `installed`, so it is destroyed after it. The fake view outlives
    // its installation.
    fake_roster_view view;
    scoped_roster_view installed{&view};
    // After this, day 1 of the week is the current day. The tests count its display_roster_day(1,
    // ...) calls and check days[1].
    editor_fixture() {
        current_week().set_location_id(front);
        test::set_job_description_list({cook});
        test::set_requirement_row(0, 1);
        start_week();
        current_week().set_current_day(1);
    }
};

// The stored numbers are "0042" and "43". The file's "0042" and "0043" reach Clock_In as 42 and
// 43.
void add_staff() {
    add_organisation();
    add_employee(1, QStringLiteral("Ann"), QStringLiteral("0042"), 2000);
    add_employee(2, QStringLiteral("Bob"), QStringLiteral("43"), 2000);
}

class test_par_punch_import : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each IC line is 2 + 36 characters and holds two records. The "XX" line is passed over
    // without a message. The error code "07" is stored as 7.
    void good_file_stores_its_punches() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        const QString path = write_file(env, {header(),
                                              QStringLiteral("IC") + punch("0042", "1207", "0900", "01") +
                                                  punch("0042", "1207", "1200", "02"),
                                              QStringLiteral("IC") + punch("0042", "1207", "1230", "01") +
                                                  punch("0042", "1207", "1700", "03", "07"),
                                              QStringLiteral("XX not a line the clock's import reads"),
                                              QStringLiteral("IC") + punch("0043", "1207", "0800", "01")});
        // The message text stands exactly as the import shows it. Answering Yes lets the file's
        // punches be stored.
        env.boxes().expect(QStringLiteral("The nominated file if for date: \r\n\r\nMon Dec 07 2026"), mb_yes);
        env.boxes().expect(QStringLiteral("File Import: Successful"));

        QCOMPARE(import_par_time_and_attendance_file(path), par_import_result::imported);

        // Leading zeros are gone: "0042" is stored as 42. The 17:00 punch keeps its error code, 7.
        QCOMPARE(stored_punches(), (QStringList{"42 2026-12-07 09:00:00 1 0", "42 2026-12-07 12:00:00 2 0",
                                                "42 2026-12-07 12:30:00 1 0", "42 2026-12-07 17:00:00 3 7",
                                                "43 2026-12-07 08:00:00 1 0"}));
        QCOMPARE(env.boxes().shown().first().title, QStringLiteral("Check Date"));
        QCOMPARE(env.boxes().shown().first().style, mb_yes_no | mb_exclamation);
        // The shown day is displayed again exactly once after the import, and day 1 is left with
        // loaded at -1.
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,")), 1);
        QCOMPARE(current_week().data.days[1].loaded, -1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row is a file the import must refuse, paired with the problem line its message must
    // contain. Lines and records are counted from 1.
    void bad_file_is_refused_whole_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("problem");
        const QString good = QStringLiteral("IC") + punch("0042", "1207", "0900", "01");
        // "B header" is 8 characters, under the 56 a header needs.
        QTest::newRow("short header") << QStringList{QStringLiteral("B header"), good}
                                      << "Line 1: the header line is shorter than 56 characters";
        QTest::newRow("month of the header") << QStringList{header(QStringLiteral("Dex")), good}
                                             << "Line 1: \"Dex\" (characters 37-39) is not a month";
        QTest::newRow("header date that does not exist")
            << QStringList{header(QStringLiteral("Feb"), QStringLiteral("30")), good}
            << "Line 1: Feb 30 2026 is not a date";
        QTest::newRow("punch line before the header")
            << QStringList{good, header()} << "Line 1: punch line without a valid header before it";
        QTest::newRow("hour not a number")
            << QStringList{header(), good + punch("0042", "1207", "1x00", "02")}
            << "Line 2, record 2: the hour \"1x\" is not a number";
        QTest::newRow("employee number not a number")
            << QStringList{header(), QStringLiteral("IC") + punch("00 2", "1207", "0900", "01")}
            << "Line 2, record 1: the employee number \"00 2\" is not a number";
        QTest::newRow("date of a record that does not exist")
            << QStringList{header(), good,
                           QStringLiteral("IC") + punch("0042", "1231", "0900", "01") +
                               punch("0042", "1232", "0900", "03")}
            << "Line 3, record 2: 12/32/2026 09:00 is not a date and time";
        QTest::newRow("minute 60") << QStringList{header(),
                                                  QStringLiteral("IC") + punch("0042", "1207", "0960", "01")}
                                   << "Line 2, record 1: 12/07/2026 09:60 is not a date and time";
    }
    // A refused file leaves Clock_In empty, and the shown day is still displayed exactly once.
    void bad_file_is_refused_whole() {
        QFETCH(QStringList, lines);
        QFETCH(QString, problem);
        test_environment env;
        add_staff();
        editor_fixture editor;
        env.boxes().expect(QStringLiteral("not in the required format.\r\n\r\n") + problem);

        QCOMPARE(import_par_time_and_attendance_file(write_file(env, lines)), par_import_result::refused);

        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 0);
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // In the "no header" row, a lower-cased punch line and "X" contain no header at all. In the
    // last row, "b " and "ic" are not taken as a header or punch line, so the file counts as
    // having no header. The answer column is used only by the cancelled row.
    void outcomes_without_storing_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("answer");
        QTest::addColumn<corvane::par_import_result>("result");
        QTest::addColumn<QString>("message");
        const QString good = QStringLiteral("IC") + punch("0042", "1207", "0900", "01");
        QTest::newRow("No at Check Date")
            << QStringList{header(), good} << int(mb_no) << par_import_result::cancelled << "";
        QTest::newRow("no header")
            << QStringList{good.toLower(), QStringLiteral("X")} << int(mb_yes) << par_import_result::no_header
            << "The selected file does not match the required file format for data import.";
        QTest::newRow("lower-case header and punch line are other lines")
            << QStringList{QStringLiteral("b ") + header().mid(2),
                           QStringLiteral("ic") + punch("0042", "1207", "0900", "01")}
            << int(mb_yes) << par_import_result::no_header << "does not match the required file format";
    }
    // Only the cancelled row reaches the date question, answered here with No. The other rows stop
    // before it with their message.
    void outcomes_without_storing() {
        QFETCH(QStringList, lines);
        QFETCH(int, answer);
        QFETCH(corvane::par_import_result, result);
        QFETCH(QString, message);
        test_environment env;
        add_staff();
        editor_fixture editor;
        if (result == par_import_result::cancelled)
            env.boxes().expect(QStringLiteral("Are you sure you want to import the data for this date?"),
                               answer);
        else
            env.boxes().expect(message);

        QCOMPARE(import_par_time_and_attendance_file(write_file(env, lines)), result);

        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 0);
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // No staff are added; the file is never opened, so none is needed. The shown day is still
    // displayed once.
    void missing_file_is_told() {
        test_environment env;
        editor_fixture editor;
        env.boxes().expect(QStringLiteral("The import file could not be opened"));
        QCOMPARE(import_par_time_and_attendance_file(env.home() + QStringLiteral("nowhere.par")),
                 par_import_result::missing_file);
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The records' own month and day give their dates, and the header gives only the year. Under
    // the Dec 07 2026 header, "1231" becomes 2026-12-31; under the Jan 01 2027 header, "0101"
    // becomes 2027-01-01. Each header brings its own date question.
    void records_and_headers() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        // 2 + 36 characters: two records; 2 + 40: two records, the last 4 characters dropped. The
        // second header's year stands for the lines after it.
        const QString path =
            write_file(env, {header(),
                             QStringLiteral("IC") + punch("0042", "1231", "2200", "01") +
                                 punch("0042", "1231", "2300", "02"),
                             header(QStringLiteral("Jan"), QStringLiteral("01"), QStringLiteral("2027")),
                             QStringLiteral("IC") + punch("0042", "0101", "0100", "01") +
                                 punch("0042", "0101", "0500", "03") + QStringLiteral("1234")});
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        env.boxes().expect(QStringLiteral("Fri Jan 01 2027"), mb_yes);
        env.boxes().expect(QStringLiteral("File Import: Successful"));

        QCOMPARE(import_par_time_and_attendance_file(path), par_import_result::imported);

        QCOMPARE(stored_punches(), (QStringList{"42 2026-12-31 22:00:00 1 0", "42 2026-12-31 23:00:00 2 0",
                                                "42 2027-01-01 01:00:00 1 0", "42 2027-01-01 05:00:00 3 0"}));
        CORVANE_VERIFY_BOXES(env);
        // The editor's grids are emptied at each header, before its date is asked.
        QCOMPARE(editor.view.count_calls(QStringLiteral("clear_roster_grids")), 2);
        QVERIFY(editor.view.calls.indexOf(QStringLiteral("clear_roster_grids")) <
                editor.view.calls.indexOf(QRegularExpression(QStringLiteral("display_roster_day.*"))));
    }

    // Both runs ask the date and report success. The second run adds none of the three punches
    // already stored.
    void reimport_stores_nothing_twice() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        const QString path = write_file(
            env, {header(), QStringLiteral("IC") + punch("0042", "1207", "0900", "01") +
                                punch("0042", "1207", "1200", "02") + punch("0042", "1207", "1300", "01")});
        for (int run = 0; run < 2; ++run) {
            env.boxes().expect(QStringLiteral("Are you sure"), mb_yes);
            env.boxes().expect(QStringLiteral("File Import: Successful"));
            QCOMPARE(import_par_time_and_attendance_file(path), par_import_result::imported);
        }
        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    // The stored punches are read once for the file's dates, not looked up punch by punch: a
    // re-import of a file whose punches are all stored runs as many statements for 400 punches as
    // for 4.
    void reimport_looks_up_the_stored_punches_once() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        // For n days, the file holds one header and n lines, dated 1 January 2027 onward, each
        // with four punches. The first import stores them, and only the second, a pure re-import,
        // is counted. The import results are not checked here.
        const auto statements_of_reimport = [&](int days) {
            QStringList lines{header(QStringLiteral("Jan"), QStringLiteral("01"), QStringLiteral("2027"))};
            for (int d = 0; d < days; ++d) {
                const QString month_day = QDate(2027, 1, 1).addDays(d).toString(QStringLiteral("MMdd"));
                lines << QStringLiteral("IC") + punch("0042", month_day, "0900", "01") +
                             punch("0042", month_day, "1200", "02") + punch("0042", month_day, "1230", "01") +
                             punch("0042", month_day, "1700", "03");
            }
            // The two files get different names, days1.par and days100.par.
            const QString path = write_file(env, lines, QStringLiteral("days%1.par").arg(days));
            env.boxes().expect(QStringLiteral("Are you sure"), mb_yes);
            env.boxes().expect(QStringLiteral("File Import: Successful"));
            import_par_time_and_attendance_file(path);
            env.boxes().expect(QStringLiteral("Are you sure"), mb_yes);
            env.boxes().expect(QStringLiteral("File Import: Successful"));
            // Counting starts after the first import, so its inserts are left out.
            const std::uint64_t before = db::statement_count();
            import_par_time_and_attendance_file(path);
            return db::statement_count() - before;
        };
        const std::uint64_t one_day = statements_of_reimport(1);
        const std::uint64_t hundred_days = statements_of_reimport(100);
        QCOMPARE(hundred_days, one_day);
        // The 100-day file repeats 1 January with the same four punches as the one-day file. So 4
        // + 396 new punches give 400 rows, not 404.
        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 400);
        CORVANE_VERIFY_BOXES(env);
    }

    // Within the file too a punch is stored once; the same time with another code, or the same
    // punch of another employee, is another punch.
    void repeated_punches_in_one_file_are_stored_once() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        // The 9:00 punch with error code 5 is already stored. The file's 9:00 code-01 punch for
        // 0042 with error 00 matches it and is not stored, so the row keeps error 5.
        insert_clock_in(42, QDateTime(week_monday, QTime(9, 0)), 1, 5);
        // The two 12:00 code-01 punches differ only in their error code. The first, with error 00,
        // is stored, and the one with error 03 is dropped. The 12:00 code-03 punch and 0043's
        // 12:00 punch are each stored once.
        const QString path = write_file(env, {header(),
                                              QStringLiteral("IC") + punch("0042", "1207", "0900", "01") +
                                                  punch("0042", "1207", "1200", "01") +
                                                  punch("0042", "1207", "1200", "01", "03"),
                                              QStringLiteral("IC") + punch("0042", "1207", "1200", "03") +
                                                  punch("0043", "1207", "1200", "01")});
        env.boxes().expect(QStringLiteral("Are you sure"), mb_yes);
        env.boxes().expect(QStringLiteral("File Import: Successful"));

        QCOMPARE(import_par_time_and_attendance_file(path), par_import_result::imported);

        QCOMPARE(stored_punches(), (QStringList{"42 2026-12-07 09:00:00 1 5", "42 2026-12-07 12:00:00 1 0",
                                                "42 2026-12-07 12:00:00 3 0", "43 2026-12-07 12:00:00 1 0"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // A file larger than an import file may be is refused before it is read.
    void file_over_the_import_limit_is_refused_unread() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        const QString path =
            write_file(env, {header(), QStringLiteral("IC") + punch("0042", "1207", "0900", "01")});
        QFile file(path);
        // The file is made one byte longer than the limit. Its padding is never read, because the
        // size alone refuses it.
        QVERIFY(file.resize(import_file_size_limit + 1));
        env.boxes().expect(
            QStringLiteral("Error: import_par_time_and_attendance_file: ") + path +
            QStringLiteral(": the file is too large to import: an import file may hold at most "
                           "20 MB."));

        QCOMPARE(import_par_time_and_attendance_file(path), par_import_result::too_large);

        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 0);
        // The refusal is shown in a critical box, unlike the format messages.
        QCOMPARE(env.boxes().shown().first().style, int(mb_critical));
        CORVANE_VERIFY_BOXES(env);
    }

    // However many records are bad, the message lists the first twenty and counts the rest.
    void many_bad_records_are_counted() {
        test_environment env;
        add_staff();
        editor_fixture editor;
        QStringList lines{header()};
        // 30 lines of 5 bad records give 150 bad records. Listing 20 leaves "130 more".
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("IC") + punch("0042", "1207", "0x00", "01").repeated(5);
        env.boxes().expect(QStringLiteral("\r\nLine 2, record 1: the hour \"0x\" is not a number\r\n"));

        QCOMPARE(import_par_time_and_attendance_file(write_file(env, lines)), par_import_result::refused);

        QVERIFY(env.boxes().shown().first().text.endsWith(QStringLiteral("\r\n... and 130 more.")));
        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // The stored punches end with a 02 at 12:00 on 7 December. A file for 8 December then brings a
    // 02 or a 03 for the same employee.
    void sequence_error_keeps_nothing_of_the_file_data() {
        QTest::addColumn<QString>("second_code");
        QTest::addColumn<QString>("message");
        QTest::newRow("02 after 02 on the next date") << "02" << consecutive_breaks_message;
        QTest::newRow("03 after 02 on the next date") << "03" << break_then_punch_out_message;
    }
    // The sequence is checked against the punches already stored, across the change of date.
    // 0043's good punch is kept out too, so only the 2 stored rows remain. The date question, the
    // rule's message and "Unsuccessful" are shown in that order.
    void sequence_error_keeps_nothing_of_the_file() {
        QFETCH(QString, second_code);
        QFETCH(QString, message);
        test_environment env;
        add_staff();
        editor_fixture editor;
        // Employee "0042" compares as the number 42 with the stored punches.
        insert_clock_in(42, QDateTime(week_monday, QTime(9, 0)), 1, 0);
        insert_clock_in(42, QDateTime(week_monday, QTime(12, 0)), 2, 0);
        const QString path = write_file(env, {header(QStringLiteral("Dec"), QStringLiteral("08")),
                                              QStringLiteral("IC") + punch("0043", "1208", "0800", "01") +
                                                  punch("0042", "1208", "0900", second_code)});
        env.boxes().expect(QStringLiteral("Tue Dec 08 2026"), mb_yes);
        env.boxes().expect(message);
        env.boxes().expect(QStringLiteral("File Import: Unsuccessful"));

        QCOMPARE(import_par_time_and_attendance_file(path), par_import_result::sequence_error);

        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 2);
        QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // An empty error means the punches pass. A 02 or 03 with no 01 before it passes. Code 9 is
    // passed over, so 02, 9, 02 still counts as two breaks in a row.
    void sequence_rules_data() {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("error");
        QTest::newRow("a whole day") << QList<int>{1, 2, 1, 3} << "";
        QTest::newRow("02 and 03 without 01 before") << QList<int>{2, 1, 3, 3} << "";
        QTest::newRow("other codes change nothing") << QList<int>{1, 2, 9, 1} << "";
        QTest::newRow("02 after 02 with another code between")
            << QList<int>{2, 9, 2} << consecutive_breaks_message;
        QTest::newRow("03 after 02") << QList<int>{1, 2, 3} << break_then_punch_out_message;
    }
    // No editor or file is involved. Employee 43's punches are inserted on week_monday, one an
    // hour from 8:00, and the check's message is compared directly.
    void sequence_rules() {
        QFETCH(QList<int>, codes);
        QFETCH(QString, error);
        test_environment env;
        add_staff();
        for (int i = 0; i < codes.size(); ++i)
            insert_clock_in(43, QDateTime(week_monday, QTime(8 + i, 0)), codes[i], 0);
        QCOMPARE(check_clock_in_punches(), error);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_par_punch_import)

} // namespace
} // namespace test_par_punch_import_file

#include "test_par_punch_import.moc"
#include "roster/model/roster_week.h"
