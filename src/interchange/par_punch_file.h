#pragma once
// Reading the export file of a PAR Microsystems time-and-attendance clock, without storing
// anything: the whole file is checked first so that a bad file is refused before any punch is
// kept.
//
// Only two kinds of line are read, recognised by their first two characters (case-sensitive):
// a header "B " carries the date (month abbreviation at 37-39, day at 41-42, year at 53-56) whose
// year stands for the punch lines that follow it; a punch line "IC" carries punch records of 18
// characters (employee number 4, month 2, day 2, 2 not read, hour 2, minute 2, punch code 2, error
// code 2). A final piece shorter than 18 characters is no record; any other kind of line is
// skipped.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

struct par_header {
    int line = 0;
    QDate date;
};

struct par_punch {
    int line = 0;
    int record = 0; // 1 for the first record of its line
    int employee_number = 0;
    QDateTime date_time;
    int punch_code = 0;
    int error_code = 0;
};

// What is wrong with one line, or one record of it (record 0: the line as a whole).
struct par_problem {
    int line = 0;
    int record = 0;
    QString what;
};

struct par_punch_file {
    QList<par_header> headers;
    QList<par_punch> punches;
    QList<par_problem> problems; // the first par_problems_kept of them
    int problem_count = 0;       // all of them
};

// A file of nothing but bad records holds a problem per 18 characters; only so many are kept.
inline constexpr int par_problems_kept = 100;

// Reads a file one line at a time (without its line end), numbering the lines from 1, so that a
// large file is never held whole.
class par_punch_reader {
public:
    void read_line(const QString& line);
    const par_punch_file& file() const { return file_; }

private:
    void add_problem(int line, int record, const QString& what);
    par_punch_file file_;
    int line_number_ = 0;
    int year_ = 0; // the year of the last header; 0 before the first
};

// Reads the lines (without their line ends), numbered from 1.
par_punch_file parse_par_punch_lines(const QStringList& lines);
// "Line 4, record 2: ..." or "Line 4: ...".
QString par_problem_text(const par_problem& problem);

} // namespace corvane
