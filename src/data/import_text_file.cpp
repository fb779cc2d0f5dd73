/*
 * Reads an import file whole, decodes it, normalises its line ends and splits it into lines. When
 * the file is missing, is a folder, is too large or cannot be read, it records a message in
 * `error` instead of throwing; read_import_text_file_or_report shows that message. The remaining
 * functions are helpers the importers share: comma-split fields, checked parsing of numbers, times
 * and dates, and the texts of the closing, per-line and per-file messages.
 */
#include "data/import_text_file.h"

#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

namespace corvane {

namespace {

QString decode_windows_1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) // a Qt without ICU: Latin-1 agrees on every byte but 0x80 to 0x9F
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// Spreadsheets save "CSV UTF-8" with a byte-order mark; older files are Windows-1252. Bytes that
// are valid UTF-8 are read as UTF-8 (plain ASCII reads the same either way); anything else as
// Windows-1252, whose accented letters are seldom valid UTF-8 sequences.
QString decode_import_bytes(QByteArray bytes) {
    static const QByteArray utf8_bom("\xEF\xBB\xBF");
    // The byte-order mark is removed before decoding, so it never ends up as a character at the
    // start of the first field.
    const bool has_bom = bytes.startsWith(utf8_bom);
    if (has_bom)
        bytes.remove(0, utf8_bom.size());
    // After decode, hasError tells whether any byte sequence was invalid UTF-8. In that case the
    // whole file, without its mark, is read again as Windows-1252, even if it carried a UTF-8
    // mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decode_windows_1252(bytes);
}

} // namespace

QString import_file_too_large_text() {
    // The limit is shown in whole megabytes; integer division drops any remainder.
    return QStringLiteral("the file is too large to import: an import file may hold at most %1 MB.")
        .arg(import_file_size_limit / (1024 * 1024));
}

import_text_file read_import_text_file(const QString& path) {
    import_text_file file;
    file.path = path;
    const QFileInfo info(path);
    // A blank path is reported the same way as a missing file.
    if (path.trimmed().isEmpty() || !info.exists()) {
        file.error = QStringLiteral("the file is not there.");
        return file;
    }
    if (info.isDir()) {
        file.error = QStringLiteral("this is a folder, not a file.");
        return file;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (info.size() > import_file_size_limit) {
        file.error = import_file_too_large_text();
        return file;
    }
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("the file cannot be read (%1).").arg(device.errorString());
        return file;
    }
    const QByteArray bytes = device.readAll();
    // readAll can fail partway, so the device error is checked after the read and not only at
    // open.
    if (device.error() != QFileDevice::NoError) {
        file.error = QStringLiteral("the file cannot be read (%1).").arg(device.errorString());
        return file;
    }
    QString text = decode_import_bytes(bytes);
    // CR LF is replaced first; otherwise its CR would become a line end of its own and every line
    // would be followed by an empty one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Only one final line end is dropped: "a\n\n" gives the lines "a" and "".
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (!bytes.isEmpty()) // a file of one line end holds one empty line
        file.lines = text.split(u'\n');
    return file;
}

import_text_file read_import_text_file_or_report(const QString& path, const QString& procedure) {
    import_text_file file = read_import_text_file(path);
    if (!file.ok())
        message_box(import_file_error(procedure, path, file.error), mb_critical);
    return file;
}

QStringList split_import_fields(const QString& line) {
    // There is no quoting, so "a,b,,c" gives four fields with an empty third, and an empty line
    // gives one empty field.
    return line.split(u',');
}

QString import_field(const QStringList& fields, int n) {
    // Fields are numbered from 1; 0 or a number past the last field gives an empty text.
    return n >= 1 && n <= fields.size() ? fields[n - 1] : QString();
}

bool parse_import_number(const QString& text, double& value) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok;
}

bool parse_import_whole_number(const QString& text, int& value) {
    // At most nine digits, so the value always fits in an int.
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d{1,9}$)"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return false;
    bool ok = false;
    value = t.toInt(&ok);
    return ok;
}

bool parse_import_time(const QString& text, int& hours, int& minutes) {
    // The separator is optional, and the backtracking leaves two digits for the minutes: "930"
    // reads as 9:30, "1230" as 12:30, and "09.30" as 9:30.
    static const QRegularExpression time(QStringLiteral(R"(^(\d{1,2})[.:]?(\d{2})$)"));
    const QRegularExpressionMatch m = time.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int h = m.captured(1).toInt();
    const int mm = m.captured(2).toInt();
    // 24 is accepted only as 24:00, the end of the day; 24:01 and any minute above 59 are refused.
    if (mm > 59 || h > 24 || (h == 24 && mm != 0))
        return false;
    hours = h;
    minutes = mm;
    return true;
}

QDate parse_import_date(const QString& text) {
    QString t = text.trimmed();
    // A time of day after the date is allowed and ignored.
    static const QRegularExpression time_part(
        QStringLiteral(R"(\s+\d{1,2}:\d{2}(:\d{2})?(\s*[AaPp][Mm])?$)"));
    // A trailing "14:05" or "2:05 PM" is cut off before the date formats are tried.
    t.remove(time_part);
    t = t.simplified();
    if (t.isEmpty())
        return {};
    // The C locale gives English month and day names whatever the user's locale is.
    const QLocale english = QLocale::c(); // English month and day names
    static const char* const formats[] = {
        "yyyy-MM-dd",     "yyyy/MM/dd",     "yyyy-M-d",        "yyyy/M/d",    "d/M/yyyy",   "d-M-yyyy",
        "d.M.yyyy",       "d MMM yyyy",     "d-MMM-yyyy",      "d MMMM yyyy", "MMM d yyyy", "MMMM d yyyy",
        "ddd d MMM yyyy", "ddd MMM d yyyy", "ddd MMM dd yyyy", "d MMM, yyyy", "MMM d, yyyy"};
    // The first format that yields a valid date wins. The slash form tried is day first, so a
    // slash date is never read month first.
    for (const char* format : formats) {
        const QDate date = english.toDate(t, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return {};
}

QString import_closing_text(int imported, int skipped) {
    // Nothing imported gives the no-match text, however many lines were skipped.
    if (imported == 0)
        return import_no_match_text;
    if (skipped == 0)
        return import_success_text;
    return QStringLiteral("File Import: %1 line(s) imported; %2 line(s) were not imported.")
        .arg(imported)
        .arg(skipped);
}

QString import_line_error(const QString& procedure, const QString& path, int line_number,
                          const QString& what) {
    // The path and procedure fill %1 and %2 in one pass; the line number and the message then fill
    // %3 and %4.
    return QStringLiteral("Error: %1: %2, line %3: %4").arg(procedure, path).arg(line_number).arg(what);
}

QString import_file_error(const QString& procedure, const QString& path, const QString& what) {
    return QStringLiteral("Error: %1: %2: %3").arg(procedure, path, what);
}

void report_import_failure(const run_time_error& error, const QString& procedure, const QString& path,
                           const QString& not_imported) {
    // A busy database gets its own report; any other failure shows the error's description
    // followed by `not_imported`.
    if (is_database_busy(error))
        report_database_busy(error, not_imported);
    else
        message_box(import_file_error(procedure, path, error.description() + u' ' + not_imported),
                    mb_critical);
}

} // namespace corvane
