#include "interchange/vendor_par_microsystems.h"

#include "interchange/par_punch_file.h"
#include "interchange/ztable_clock_in.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"

#include <QFile>

namespace corvane {

namespace {

const QString source = QStringLiteral("import_par_time_and_attendance_file");
constexpr int problems_shown = 20;

bool read_lines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromLatin1(file.readAll());
    lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

void show_problems(const QList<par_problem>& problems) {
    QStringList texts;
    for (int i = 0; i < problems.size() && i < problems_shown; ++i)
        texts << par_problem_text(problems[i]);
    if (problems.size() > problems_shown)
        texts << QStringLiteral("... and %1 more.").arg(problems.size() - problems_shown);
    message_box(
        QStringLiteral("The file was not imported: these lines are not in the required format.\r\n\r\n") +
            texts.join(QStringLiteral("\r\n")),
        mb_ok_only | mb_exclamation);
}

bool confirm_date(const QDate& date) {
    return message_box(QStringLiteral("The nominated file if for date: \r\n\r\n") +
                           date.toString(QStringLiteral("ddd MMM dd yyyy")) +
                           QStringLiteral("\r\n\r\nAre you sure you want to import the data for this date?"),
                       mb_yes_no | mb_exclamation, QStringLiteral("Check Date")) == mb_yes;
}

void redraw_current_day() {
    int day = g_current_roster_day;
    display_roster_day(day, 0);
}

par_import_result import_checked(const QString& path) {
    QStringList lines;
    if (!read_lines(path, lines)) {
        message_box(QStringLiteral("The import file could not be opened:\r\n\r\n") + path,
                    mb_ok_only | mb_exclamation);
        return par_import_result::missing_file;
    }
    const par_punch_file file = parse_par_punch_lines(lines);
    if (!file.problems.isEmpty()) {
        show_problems(file.problems);
        return par_import_result::refused;
    }
    if (file.headers.isEmpty()) {
        message_box(
            QStringLiteral("The selected file does not match the required file format for data import."));
        return par_import_result::no_header;
    }
    for (const par_header& header : file.headers) {
        // The editor's grids are emptied at each header, before its date is asked.
        current_roster_view().clear_roster_grids();
        if (!confirm_date(header.date))
            return par_import_result::cancelled;
    }

    QString sequence_error;
    {
        db::transaction transaction;
        for (const par_punch& punch : file.punches)
            if (!exists_clock_in(punch.employee_number, punch.date_time, punch.punch_code))
                insert_clock_in(punch.employee_number, punch.date_time, punch.punch_code, punch.error_code);
        sequence_error = check_clock_in_punches();
        if (sequence_error.isEmpty())
            transaction.commit();
    }
    if (!sequence_error.isEmpty()) {
        message_box(sequence_error, mb_ok_only);
        message_box(QStringLiteral("File Import: Unsuccessful"));
        return par_import_result::sequence_error;
    }
    load_roster_day(g_current_roster_day, get_current_location_id(), is_class_job_description_mode(),
                    get_current_class_id(0), get_current_job_description_id());
    redraw_current_day();
    message_box(QStringLiteral("File Import: Successful"));
    return par_import_result::imported;
}

} // namespace

par_import_result import_par_time_and_attendance_file(const QString& path) {
    par_import_result result = par_import_result::failed;
    try {
        result = import_checked(path);
    } catch (const run_time_error& error) {
        report_error(QStringLiteral("Error: import_par_time_and_attendance_file: ") + error.description(),
                     source);
    }
    if (result != par_import_result::imported)
        redraw_current_day();
    return result;
}

} // namespace corvane
