/*
 * Reads a PAR punch file into memory and checks it whole, then asks the user to confirm each
 * header's date. After that it stores the new punches and runs the punch-sequence check in one
 * transaction. import_checked takes these steps in order and returns at the first one that stops.
 * import_par_time_and_attendance_file wraps it, turning a raised run_time_error into a report that
 * says whether the punches were committed, and redraws the current day when the import did not
 * succeed.
 */
#include "interchange/vendor_par_microsystems.h"

#include "data/import_text_file.h"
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
#include "roster/model/roster_week.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace corvane {

namespace {

const QString vendor_par_microsystems_source = QStringLiteral("import_par_time_and_attendance_file");
// At most this many problem lines are listed; the rest are counted in one closing line.
constexpr int problems_shown = 20;

enum class read_outcome { read, cannot_open, too_large };

// Reads the file one line at a time: the punches are kept, the lines are not.
read_outcome read_punch_file(const QString& path, par_punch_file& file) {
    // Size is checked before opening, so an oversized file is refused unread; a path that is not a
    // file falls through to cannot_open.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > import_file_size_limit)
        return read_outcome::too_large;
    QFile device(path);
    if (!info.isFile() || !device.open(QIODevice::ReadOnly))
        return read_outcome::cannot_open;
    par_punch_reader reader;
    while (!device.atEnd()) {
        QByteArray line = device.readLine();
        // LF and then CR are stripped, so CR LF and LF line ends give the reader the same text.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // Latin-1 maps each byte to one character, so no byte sequence fails to decode.
        reader.read_line(QString::fromLatin1(line));
    }
    // A read error part way through refuses the file; file is assigned only after a complete read.
    if (device.error() != QFileDevice::NoError)
        return read_outcome::cannot_open;
    file = reader.file();
    return read_outcome::read;
}

// Stores the punches not stored yet (by an earlier import or earlier in this file). The stored
// punches of the file's dates are read once; the insert is prepared once.
void store_new_punches(const QList<par_punch>& punches) {
    if (punches.isEmpty())
        return;
    // The earliest and latest punch dates bound the single query of stored keys.
    QDate first = punches.first().date_time.date();
    QDate last = first;
    for (const par_punch& punch : punches) {
        first = std::min(first, punch.date_time.date());
        last = std::max(last, punch.date_time.date());
    }
    QSet<clock_in_key> stored = clock_in_keys_between(first, last);
    clock_in_inserter inserter;
    for (const par_punch& punch : punches) {
        const clock_in_key key = make_clock_in_key(punch.employee_number, punch.date_time, punch.punch_code);
        if (stored.contains(key))
            continue;
        inserter.insert(punch.employee_number, punch.date_time, punch.punch_code, punch.error_code);
        // Added to the set so a punch repeated later in the same file is stored once.
        stored.insert(key);
    }
}

void show_problems(const par_punch_file& file) {
    QStringList texts;
    // With 27 problems, 20 of them listed in file.problems, the box shows those 20 lines and then
    // "... and 7 more."
    for (int i = 0; i < file.problems.size() && i < problems_shown; ++i)
        texts << par_problem_text(file.problems[i]);
    if (file.problem_count > problems_shown)
        texts << QStringLiteral("... and %1 more.").arg(file.problem_count - problems_shown);
    message_box(
        QStringLiteral("The file was not imported: these lines are not in the required format.\r\n\r\n") +
            texts.join(QStringLiteral("\r\n")),
        mb_ok_only | mb_exclamation);
}

// True only when the user answers Yes; any other answer cancels the import.
bool confirm_date(const QDate& date) {
    return message_box(QStringLiteral("The nominated file if for date: \r\n\r\n") +
                           date.toString(QStringLiteral("ddd MMM dd yyyy")) +
                           QStringLiteral("\r\n\r\nAre you sure you want to import the data for this date?"),
                       mb_yes_no | mb_exclamation, QStringLiteral("Check Date")) == mb_yes;
}

// `stored`: whether the punches have been written to the file.
par_import_result import_checked(const QString& path, bool& stored) {
    par_punch_file file;
    switch (read_punch_file(path, file)) {
    case read_outcome::cannot_open:
        message_box(QStringLiteral("The import file could not be opened:\r\n\r\n") + path,
                    mb_ok_only | mb_exclamation);
        return par_import_result::missing_file;
    case read_outcome::too_large:
        message_box(import_file_error(vendor_par_microsystems_source, path, import_file_too_large_text()), mb_critical);
        return par_import_result::too_large;
    case read_outcome::read:
        break;
    }
    // A single bad line refuses the whole file before any question or write.
    if (file.problem_count > 0) {
        show_problems(file);
        return par_import_result::refused;
    }
    if (file.headers.isEmpty()) {
        message_box(
            QStringLiteral("The selected file does not match the required file format for data import."));
        return par_import_result::no_header;
    }
    // Headers are confirmed in file order; the first No returns before anything is stored, with
    // the grids already emptied.
    for (const par_header& header : file.headers) {
        // The editor's grids are emptied at each header, before its date is asked.
        current_roster_view().clear_roster_grids();
        if (!confirm_date(header.date))
            return par_import_result::cancelled;
    }

    QString sequence_error;
    {
        // The punches and the sequence check share this transaction. Without a commit the stored
        // punches are not kept, and stored stays false.
        db::transaction transaction;
        store_new_punches(file.punches);
        sequence_error = check_clock_in_punches();
        if (sequence_error.isEmpty()) {
            transaction.commit();
            // Set only after the commit, so the error report can tell whether the punches are in
            // the database.
            stored = true;
        }
    }
    if (!sequence_error.isEmpty()) {
        message_box(sequence_error, mb_ok_only);
        message_box(QStringLiteral("File Import: Unsuccessful"));
        return par_import_result::sequence_error;
    }
    // The day is read again with the editor's current selection so the stored punches appear; a
    // raise here comes after the commit, and the outer report says so.
    load_roster_day(current_week().current_day(), get_current_location_id(), is_class_job_description_mode(),
                    get_current_class_id(0), get_current_job_description_id());
    display_current_roster_day();
    message_box(QStringLiteral("File Import: Successful"));
    return par_import_result::imported;
}

} // namespace

par_import_result import_par_time_and_attendance_file(const QString& path) {
    par_import_result result = par_import_result::failed;
    bool stored = false;
    try {
        // A run_time_error from any step leaves result at failed.
        result = import_checked(path, stored);
    } catch (const run_time_error& error) {
        report_error_unless_busy(
            error, QStringLiteral("Error: import_par_time_and_attendance_file: ") + error.description(),
            vendor_par_microsystems_source,
            stored
                ? QStringLiteral("The punches have been imported, but the day shown could not be read again.")
                : QStringLiteral("Nothing was imported."));
    }
    // Every ending except success redraws the current day here; on success import_checked has
    // already redrawn it.
    if (result != par_import_result::imported)
        display_current_roster_day();
    return result;
}

} // namespace corvane
