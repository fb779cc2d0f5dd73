// Reading the comma-separated files users bring in: line ends, the single-byte Windows code page,
// fields, numbers and dates as the imports read them.
#include "data/import_text_file.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace test_employee_file_reading_file {
namespace {

// Qt Test runs each private slot as a test. For a slot X, X_data adds the named rows that QFETCH
// reads in X, and X runs once per row. Every file a test writes goes into dir_, a temporary
// directory shared by all the slots, so a file name reused by a later row overwrites the earlier
// file.
class test_employee_file_reading : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // WriteOnly truncates, so a name written again replaces the old contents. If the file cannot
    // be opened, qFatal stops the whole test program rather than failing one test. The QFile is
    // destroyed as the function returns, which closes and flushes it, so the reader sees every
    // byte.
    QString write_file(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write a test file");
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    // CR LF, a lone LF and a lone CR each end a line, and they may be mixed in one file. A line
    // end at the very end adds no empty line, and a last line with no end is still returned. An
    // empty line between two others is kept as "". A file holding only "\r\n" gives one empty
    // line, while an empty file gives none.
    void any_line_end_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a,1\r\nb,2\r\n") << QStringList{"a,1", "b,2"};
        QTest::newRow("LF") << QByteArray("a,1\nb,2\n") << QStringList{"a,1", "b,2"};
        QTest::newRow("CR") << QByteArray("a,1\rb,2\r") << QStringList{"a,1", "b,2"};
        QTest::newRow("mixed, no final end") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("blank line kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one line end only") << QByteArray("\r\n") << QStringList{""};
    }
    void any_line_end() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const import_text_file file = read_import_text_file(write_file(QStringLiteral("lines.csv"), bytes));
        // On failure, the reader's own error text is shown in the test output.
        QVERIFY2(file.ok(), qPrintable(file.error));
        QCOMPARE(file.lines, lines);
    }

    // The decoding is chosen for the file as a whole: valid UTF-8, with or without a byte-order
    // mark, is read as UTF-8, and anything else is read as Windows-1252. Each row expects exactly
    // one decoded line.
    void windows_and_utf8_text_is_decoded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        // 0x80 is the euro sign in Windows-1252 (a control character in Latin-1), 0xE9 e acute.
        QTest::newRow("Windows-1252")
            << QByteArray("Ren\xE9\x65,\x80\x35\r\n") << QString::fromUtf8("Renée,€5");
        // A spreadsheet's "CSV UTF-8": the byte-order mark goes, the letters are read as UTF-8.
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBFRen\xC3\xA9\x65,\xE2\x82\xAC\x35\r\n")
                                           << QString::fromUtf8("Renée,€5");
        QTest::newRow("UTF-8 without a mark")
            << QByteArray("Ren\xC3\xA9\x65,\xE2\x82\xAC\x35\r\n") << QString::fromUtf8("Renée,€5");
        // Plain ASCII decodes the same either way, so it shows that nothing is changed.
        QTest::newRow("plain ASCII") << QByteArray("Ann,1\r\n") << QStringLiteral("Ann,1");
        // Bytes that are not valid UTF-8 somewhere: the whole file is Windows-1252.
        QTest::newRow("mostly UTF-8-like, one Windows letter")
            << QByteArray("\xC3\xA9,\xE9\r\n") << QString::fromUtf8("Ã©,é");
    }
    // Each row is written under the same name, replacing the previous row's file.
    void windows_and_utf8_text_is_decoded() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        const import_text_file file = read_import_text_file(write_file(QStringLiteral("text.csv"), bytes));
        QVERIFY(file.ok());
        QCOMPARE(file.lines, QStringList{line});
    }

    // When the file cannot be read, ok() is false, error holds a sentence that can be shown to the
    // user, and lines stays empty.
    void a_file_that_cannot_be_read_says_why() {
        const import_text_file missing = read_import_text_file(dir_.filePath(QStringLiteral("nowhere.csv")));
        QVERIFY(!missing.ok());
        QCOMPARE(missing.error, QStringLiteral("the file is not there."));
        QVERIFY(missing.lines.isEmpty());

        // The folder is given a .csv name, so the reader has to tell it apart by what it is on
        // disk, not by its name.
        QDir(dir_.path()).mkdir(QStringLiteral("folder.csv"));
        const import_text_file folder = read_import_text_file(dir_.filePath(QStringLiteral("folder.csv")));
        QCOMPARE(folder.error, QStringLiteral("this is a folder, not a file."));

        // An empty path gets the same message as a missing file.
        QCOMPARE(read_import_text_file(QString()).error, QStringLiteral("the file is not there."));

        // A file far beyond any import file is refused before it is read.
        const QString huge = dir_.filePath(QStringLiteral("huge.csv"));
        // resize grows the file with zero bytes to exactly import_file_size_limit + 1, which is
        // one byte too many, without writing the data itself. The expected text names 20 MB, so
        // the message must be changed whenever that constant is changed.
        QFile big(huge);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(import_file_size_limit + 1));
        big.close();
        const import_text_file refused = read_import_text_file(huge);
        QCOMPARE(refused.error,
                 QStringLiteral("the file is too large to import: an import file may hold at most 20 MB."));
        QVERIFY(refused.lines.isEmpty());
    }

    // A line is split at every comma, so n commas always give n + 1 fields. Nothing is trimmed,
    // and quotes are ordinary characters. An empty line gives one empty field, not an empty list.
    void fields_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("three") << "a,b,c" << QStringList{"a", "b", "c"};
        QTest::newRow("empty first") << ",x" << QStringList{"", "x"};
        QTest::newRow("final comma ends the field") << "a,b," << QStringList{"a", "b", ""};
        QTest::newRow("blanks kept") << " a , b" << QStringList{" a ", " b"};
        // The comma inside the quotes still splits the field, and both quote characters stay
        // inside their fields.
        QTest::newRow("quotes mean nothing") << "\"Smith, J\",2" << QStringList{"\"Smith", " J\"", "2"};
        QTest::newRow("empty line") << "" << QStringList{""};
    }
    void fields() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(split_import_fields(line), fields);
    }

    // import_field counts from 1: 1 is the first field. Index 0 or an index past the last field
    // gives a null QString instead of failing, so a short line reads as empty trailing fields.
    void a_missing_field_reads_empty() {
        const QStringList fields = split_import_fields(QStringLiteral("a,b"));
        QCOMPARE(import_field(fields, 1), QStringLiteral("a"));
        QCOMPARE(import_field(fields, 2), QStringLiteral("b"));
        QCOMPARE(import_field(fields, 3), QString());
        QCOMPARE(import_field(fields, 0), QString());
    }

    // The text is trimmed and may then hold only an optional minus, digits and a point. A decimal
    // comma, an exponent, a word, empty text and "inf" are all refused. The whole-number parse
    // also needs no fractional part and a value that fits an int: "12345678901" is a number, but
    // it is more than 2147483647, so it is not a whole number.
    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("is_number");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("is_whole");
        QTest::newRow("whole") << "12" << true << 12.0 << true;
        QTest::newRow("blanks around") << " 7 " << true << 7.0 << true;
        QTest::newRow("negative") << "-2" << true << -2.0 << true;
        QTest::newRow("decimal") << "1.5" << true << 1.5 << false;
        QTest::newRow("leading point") << ".25" << true << 0.25 << false;
        QTest::newRow("comma decimal") << "1,5" << false << 0.0 << false;
        QTest::newRow("exponent") << "1e3" << false << 0.0 << false;
        QTest::newRow("word") << "abc" << false << 0.0 << false;
        QTest::newRow("empty") << "" << false << 0.0 << false;
        QTest::newRow("infinity") << "inf" << false << 0.0 << false;
        QTest::newRow("too long for a whole number") << "12345678901" << true << 12345678901.0 << false;
    }
    // The value is compared only when the text is accepted. The whole number is compared with
    // int(value), so " 7 " must give 7.
    void numbers() {
        QFETCH(QString, text);
        QFETCH(bool, is_number);
        QFETCH(double, value);
        QFETCH(bool, is_whole);
        double number = 0;
        QCOMPARE(parse_import_number(text, number), is_number);
        if (is_number)
            QCOMPARE(number, value);
        int whole = 0;
        QCOMPARE(parse_import_whole_number(text, whole), is_whole);
        if (is_whole)
            QCOMPARE(whole, int(value));
    }

    // The numeric forms put the day first, so "7/12/2026" is 7 December. Any time after the date
    // and the blanks around it are ignored. Text that is not a real date, including a bare number,
    // gives an invalid QDate.
    void dates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        const QDate dec7(2026, 12, 7);
        QTest::newRow("iso") << "2026-12-07" << dec7;
        QTest::newRow("iso slashes") << "2026/12/07" << dec7;
        QTest::newRow("day first slashes") << "7/12/2026" << dec7;
        QTest::newRow("day first padded") << "07/12/2026" << dec7;
        QTest::newRow("day first dashes") << "07-12-2026" << dec7;
        QTest::newRow("day first points") << "7.12.2026" << dec7;
        QTest::newRow("short month") << "7 Dec 2026" << dec7;
        QTest::newRow("short month dashes") << "07-Dec-2026" << dec7;
        QTest::newRow("long month") << "7 December 2026" << dec7;
        QTest::newRow("month first words") << "Dec 7 2026" << dec7;
        QTest::newRow("with weekday") << "Mon Dec 07 2026" << dec7;
        QTest::newRow("with a time") << "07/12/2026 09:30" << dec7;
        QTest::newRow("with seconds") << "2026-12-07 00:00:00" << dec7;
        QTest::newRow("blanks around") << "  7/12/2026 " << dec7;
        QTest::newRow("September") << "1 Sep 2026" << QDate(2026, 9, 1);
        QTest::newRow("heading") << "Date" << QDate();
        QTest::newRow("no such day") << "31/02/2026" << QDate();
        QTest::newRow("no such month") << "2026-13-01" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("a number") << "46000" << QDate();
    }
    // A refused text must return a null QDate, which is what the invalid rows expect.
    void dates() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(parse_import_date(text), date);
    }

    // The accepted forms are three or four digits (hmm or hhmm), or a one- or two-digit hour with
    // a colon or full stop before exactly two minute digits. Hours run from 0 to 24 and minutes
    // from 0 to 59, and 24 is taken only as 24:00. Other separators, am/pm and one-digit minutes
    // are refused.
    void times_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("is_time");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("hhmm") << "0930" << true << 9 << 30;
        QTest::newRow("colon") << "09:30" << true << 9 << 30;
        QTest::newRow("full stop, one-digit hour") << "9.05" << true << 9 << 5;
        QTest::newRow("one-digit hour, no separator") << "930" << true << 9 << 30;
        QTest::newRow("blanks around") << " 17:45 " << true << 17 << 45;
        QTest::newRow("midnight") << "00.00" << true << 0 << 0;
        QTest::newRow("end of the day") << "24:00" << true << 24 << 0;
        QTest::newRow("past the end of the day") << "24:15" << false << 0 << 0;
        QTest::newRow("no such hour") << "25:00" << false << 0 << 0;
        QTest::newRow("no such minute") << "09:60" << false << 0 << 0;
        QTest::newRow("one-digit minutes") << "9:5" << false << 0 << 0;
        QTest::newRow("other separator") << "09-30" << false << 0 << 0;
        QTest::newRow("12-hour") << "9:30 pm" << false << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0;
    }
    void times() {
        QFETCH(QString, text);
        QFETCH(bool, is_time);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        // Both outputs start at -1, so a refusal can be seen to leave them unwritten.
        int h = -1;
        int m = -1;
        QCOMPARE(parse_import_time(text, h, m), is_time);
        if (is_time) {
            QCOMPARE(h, hours);
            QCOMPARE(m, minutes);
        } else {
            QCOMPARE(h, -1); // left as they were
            QCOMPARE(m, -1);
        }
    }

    // A message is "Error: ", then the import name and the path, then ", line N" when a line is
    // given, then ": " and the reason.
    void messages_name_the_file_and_line() {
        QCOMPARE(import_line_error(QStringLiteral("import_x"), QStringLiteral("/tmp/a.csv"), 3,
                                   QStringLiteral("'Date' is not a date.")),
                 QStringLiteral("Error: import_x: /tmp/a.csv, line 3: 'Date' is not a date."));
        QCOMPARE(import_file_error(QStringLiteral("import_x"), QStringLiteral("/tmp/a.csv"),
                                   QStringLiteral("the file is not there.")),
                 QStringLiteral("Error: import_x: /tmp/a.csv: the file is not there."));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_file_reading)

} // namespace
} // namespace test_employee_file_reading_file

#include "test_employee_file_reading.moc"
