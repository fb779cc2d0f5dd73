/*
 * Parses PAR punch-clock export lines into headers, punches and problems without storing anything.
 * par_punch_reader numbers each line and keeps the year of the last good header in year_.
 * read_header and read_record turn fixed-position text into dates, times and numbers. Each failure
 * goes through add_problem, which keeps the first par_problems_kept problems but counts them all.
 */
#include "interchange/par_punch_file.h"

namespace corvane {

namespace {

constexpr int record_length = 18;

bool all_digits(const QString& text) {
    // Empty text counts as not a number, and so does a sign or a space: " 7" is refused.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int month_of_abbreviation(const QString& text) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        if (text.compare(QLatin1String(months[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    return 0;
}

// The header's date, or a problem text.
QDate read_header(const QString& line, QString& problem) {
    if (line.size() < 56) {
        problem = QStringLiteral("the header line is shorter than 56 characters");
        return QDate();
    }
    // The offsets are 0-based, giving characters 37-39, 41-42 and 53-56. 56 characters are needed
    // because the year ends at offset 55.
    const QString month_text = line.mid(36, 3);
    const QString day_text = line.mid(40, 2);
    const QString year_text = line.mid(52, 4);
    const int month = month_of_abbreviation(month_text);
    if (month == 0) {
        problem = QStringLiteral("\"%1\" (characters 37-39) is not a month").arg(month_text);
        return QDate();
    }
    if (!all_digits(day_text) || !all_digits(year_text)) {
        problem =
            QStringLiteral("the day \"%1\" or the year \"%2\" is not a number").arg(day_text, year_text);
        return QDate();
    }
    // Day 31 in a 30-day month gives an invalid QDate, which is reported below.
    const QDate date(year_text.toInt(), month, day_text.toInt());
    if (!date.isValid())
        problem = QStringLiteral("%1 %2 %3 is not a date").arg(month_text, day_text, year_text);
    return date;
}

// One punch record, or a problem text.
bool read_record(const QString& record, int year, par_punch& punch, QString& problem) {
    struct field {
        int start;
        int length;
        const char* name;
    };
    // Offsets 8-9 lie between the day and the hour and are never read.
    static const field fields[] = {{0, 4, "employee number"}, {4, 2, "month"},   {6, 2, "day"},
                                   {10, 2, "hour"},           {12, 2, "minute"}, {14, 2, "punch code"},
                                   {16, 2, "error code"}};
    int values[7] = {};
    for (int i = 0; i < 7; ++i) {
        const QString text = record.mid(fields[i].start, fields[i].length);
        if (!all_digits(text)) {
            problem =
                QStringLiteral("the %1 \"%2\" is not a number").arg(QLatin1String(fields[i].name), text);
            return false;
        }
        // Leading zeros are dropped: "0123" gives employee 123, and "08" with "30" gives 08:30.
        values[i] = text.toInt();
    }
    const QDate date(year, values[1], values[2]);
    const QTime time(values[3], values[4]);
    if (!date.isValid() || !time.isValid()) {
        // Each arg() fills the lowest remaining placeholders: the first pair fills %1 and %2, the
        // year fills %3, and the last pair fills %4 and %5.
        problem = QStringLiteral("%1/%2/%3 %4:%5 is not a date and time")
                      .arg(record.mid(4, 2), record.mid(6, 2))
                      .arg(year)
                      .arg(record.mid(10, 2), record.mid(12, 2));
        return false;
    }
    punch.employee_number = values[0];
    punch.date_time = QDateTime(date, time);
    punch.punch_code = values[5];
    punch.error_code = values[6];
    return true;
}

} // namespace

void par_punch_reader::add_problem(int line, int record, const QString& what) {
    if (file_.problems.size() < par_problems_kept)
        file_.problems << par_problem{line, record, what};
    ++file_.problem_count;
}

void par_punch_reader::read_line(const QString& line) {
    // Every line takes a number, including the kinds that are skipped, so a problem's line number
    // matches the file.
    const int number = ++line_number_;
    if (line.startsWith(QLatin1String("B "))) {
        QString problem;
        const QDate date = read_header(line, problem);
        if (!problem.isEmpty()) {
            add_problem(number, 0, problem);
            // A bad header clears the year, so the punch lines that follow are refused rather than
            // dated by an earlier header.
            year_ = 0;
            return;
        }
        file_.headers << par_header{number, date};
        year_ = date.year();
    } else if (line.startsWith(QLatin1String("IC"))) {
        const QStringView rest = QStringView(line).mid(2);
        // Only whole records are read: 40 characters after "IC" give 2 records and 4 ignored
        // characters.
        const int records = int(rest.size()) / record_length;
        if (records > 0 && year_ == 0) {
            // One problem stands for the whole line, not one per record. A line with no complete
            // record gives no problem even when there is no header.
            add_problem(number, 0, QStringLiteral("punch line without a valid header before it"));
            return;
        }
        for (int r = 0; r < records; ++r) {
            par_punch punch;
            punch.line = number;
            punch.record = r + 1;
            QString problem;
            if (read_record(rest.mid(r * record_length, record_length).toString(), year_, punch, problem))
                file_.punches << punch;
            else
                add_problem(number, r + 1, problem);
        }
    }
}

par_punch_file parse_par_punch_lines(const QStringList& lines) {
    par_punch_reader reader;
    for (const QString& line : lines)
        reader.read_line(line);
    return reader.file();
}

QString par_problem_text(const par_problem& problem) {
    if (problem.record > 0)
        return QStringLiteral("Line %1, record %2: %3")
            .arg(problem.line)
            .arg(problem.record)
            .arg(problem.what);
    // Record 0 means the problem concerns the whole line, so no record number is shown.
    return QStringLiteral("Line %1: %2").arg(problem.line).arg(problem.what);
}

} // namespace corvane
