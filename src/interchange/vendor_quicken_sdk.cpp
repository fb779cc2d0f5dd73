/*
 * Exports a week's or one day's hours to QuickBooks as qbXML time-tracking requests, posted
 * through the installed request processor. export_quickbooks_now first saves the shown day if it
 * was edited. create_quicken_xml_file then reloads the week for the chosen location and job
 * description, writes one TimeTrackingAddRq per employee and day to the request file, and restores
 * the editor's week. The request file is read back and passed to post_quicken_xml_stream, which
 * opens a connection and session, saves and parses the response, stops at the first Error-severity
 * response and closes what it opened on every failure.
 */
#include "interchange/vendor_quicken_sdk.h"

#include "app/folders.h"
#include "app/log.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "interchange/interchange_files.h"
#include "interchange/quickbooks_processor.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "platform/text_lines.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>

namespace corvane {

namespace {

const QString post_source = QStringLiteral("post_quicken_xml_stream");

// Whole periods in hours and minutes: 7.25 hours give PT7H15M.
QString duration_text(double hours) {
    const int periods = round_half_even(hours * current_week().periods.per_hour);
    return QStringLiteral("PT%1H%2M")
        .arg(periods / current_week().periods.per_hour)
        .arg(periods % current_week().periods.per_hour * 60 / current_week().periods.per_hour);
}

// One TimeTrackingAddRq: the number goes in requestID and the date as yyyy-MM-dd. The employee
// name (EntityRef) and job description (CustomerRef) are escaped by xml_character_data; the
// payroll item and billable flag are fixed.
QString request_line(int number, const QDate& date, const QString& name, const QString& description,
                     double hours) {
    return QStringLiteral("<TimeTrackingAddRq requestID=\"%1\">").arg(number) +
           QStringLiteral("<TimeTrackingAdd>") + QStringLiteral("<TxnDate>") +
           date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("</TxnDate>") +
           QStringLiteral("<EntityRef><FullName>") + xml_character_data(name) +
           QStringLiteral("</FullName></EntityRef>") + QStringLiteral("<CustomerRef><FullName>") +
           xml_character_data(description) + QStringLiteral("</FullName></CustomerRef>") +
           QStringLiteral("<Duration>") + duration_text(hours) + QStringLiteral("</Duration>") +
           QStringLiteral("<PayrollItemWageRef><FullName>Hourly Pay</FullName></PayrollItemWageRef>") +
           QStringLiteral("<IsBillable>false</IsBillable>") +
           QStringLiteral("</TimeTrackingAdd></TimeTrackingAddRq>");
}

// The three status attributes of one TimeTrackingAddRs; an absent attribute gives an empty text.
struct status_response {
    QString severity;
    QString code;
    QString message;
};

// Every TimeTrackingAddRs of the document, in order; a document that is not well formed raises.
QList<status_response> read_responses(const QByteArray& xml) {
    QList<status_response> responses;
    QXmlStreamReader reader(xml);
    // Collects response elements in document order, but a fault found later in the document still
    // raises after the loop, so none of them are used.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("TimeTrackingAddRs")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            responses << status_response{attributes.value(QLatin1String("statusSeverity")).toString(),
                                         attributes.value(QLatin1String("statusCode")).toString(),
                                         attributes.value(QLatin1String("statusMessage")).toString()};
        }
    }
    if (reader.hasError())
        throw run_time_error(err_file, post_source,
                             QStringLiteral("The Quickbooks response is not readable XML: ") +
                                 reader.errorString());
    return responses;
}

// Shown only for the first response of Error severity, since the post raises right after it.
void show_refused_entry(const status_response& response) {
    message_box(
        QStringLiteral("The following error was returned from Quickbooks :") + crlf + crlf +
            QStringLiteral("Quickbooks Error: '") + response.code + QStringLiteral(" - ") + response.message +
            u'\'' + crlf + crlf +
            QStringLiteral("This means that a part of the data transfer of 'Time & Attendance' data from "
                           "Corvane to Quickbooks has failed.") +
            crlf + crlf + QStringLiteral("To resolve this issue, follow the following steps :") + crlf +
            crlf + QStringLiteral("1. Note the error returned from Quickbooks") + crlf +
            QStringLiteral("2. Resolve the issue within the error message returned from Quickbooks") + crlf +
            QStringLiteral("3. IMPORTANT: Delete all of the successful Timesheet Entries that were "
                           "successfully created within Quickbooks, for the date/range being transfered.") +
            crlf +
            QStringLiteral("4. Re-run this export facility to transfer your 'Time & Attendance' data from "
                           "Corvane to Quickbooks.") +
            crlf,
        mb_ok_only);
}

} // namespace

// Fixed file name in the import-export folder; each export replaces the file.
QString quickbooks_request_path() {
    return g_home_directory + g_import_export_folder + QStringLiteral("CorvaneToQuickbooks.xml");
}

// Each post's response replaces this file before it is parsed.
QString quickbooks_response_path() {
    return g_home_directory + g_import_export_folder + QStringLiteral("QuickBooksResponse.xml");
}

// The three conditions are checked in order, and the first that fails tells the user and returns
// false; only the job-description case moves the focus.
bool can_export_to_quickbooks() {
    if (current_week().data.booking_view_mode != booking_view_actual) {
        message_box(
            QStringLiteral("You need to be in the 'Actual Roster Bookings' view mode before you can export "
                           "'Time & Attendance' data."));
        return false;
    }
    if (get_current_job_description_id() <= 0) {
        message_box(
            QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' drop down list, "
                           "before exporting 'Time & Attendance' data to Quickbooks."));
        current_roster_view().focus_class_job_description_combo();
        return false;
    }
    // The export reads the week again: another day's unsaved changes would be dropped there.
    return other_days_saved_or_told(current_week().current_day());
}

// Pairs of description and id for job descriptions with a pay rate in a class of any department at
// the location. DISTINCT drops repeats coming from several classes or departments, and the
// ordering puts equal descriptions with different ids next to each other.
QList<QPair<QString, int>> quickbooks_job_descriptions(int location_id) {
    QList<QPair<QString, int>> entries;
    db::query rows(QStringLiteral("SELECT DISTINCT jd.Description, cjdpr.Job_Description_Id"
                                  " FROM class_job_description_pay_rate cjdpr,"
                                  " job_description jd,"
                                  " Department_Class AS Dep_Cl"
                                  " WHERE Dep_Cl.Department_Id IN ("
                                  " SELECT Department_Id"
                                  " FROM Department_Location"
                                  " WHERE Location_Id = :location"
                                  " )"
                                  " AND Dep_Cl.Class_Id = cjdpr.Class_Id"
                                  " AND cjdpr.job_description_id = jd.job_description_id"
                                  " ORDER BY jd.description, cjdpr.Job_Description_Id"),
                   QStringLiteral("load_job_description_combo"));
    rows.bind(QStringLiteral(":location"), location_id).exec();
    while (rows.next())
        entries << qMakePair(rows.text(0), rows.integer(1));
    return entries;
}

// Returns the request file's path, or an empty path when building or writing failed for a reason
// other than a busy database; such a failure is only logged. A busy database is raised again once
// the held week is back.
QString create_quicken_xml_file(bool current_day_only, int roster_day, int location_id,
                                int job_description_id) {
    QString path;
    // The week as the editor holds it: when the file stays busy, it goes back to that.
    week_in_memory held_week = keep_week_in_memory();
    std::optional<run_time_error> busy;
    try {
        // The staff of the job description chosen for the export, whose name each request
        // carries, whatever job description the editor shows.
        initialise_roster_week();
        load_unloaded_days_for_location(location_id, job_description_id);
        const QString description = get_job_description_by_id(job_description_id).trimmed();
        QString text = QStringLiteral("<?xml version=\"1.0\"?>") + crlf +
                       QStringLiteral("<?qbxml version=\"OZ2.0\"?>") + crlf + QStringLiteral("<QBXML>") +
                       crlf + QStringLiteral("<QBXMLMsgsRq onError=\" continueOnError\">") + crlf;
        // One roster day when current_day_only is set, otherwise all seven days of the week.
        const int first = current_day_only ? roster_day : 1;
        const int last = current_day_only ? roster_day : 7;
        // Request ids run from 1 across all days: two days with three employees each give ids 1 to
        // 6.
        int request_number = 0;
        for (int day = first; day <= last; ++day) {
            const roster_day_record& record = current_week().data.days[day];
            // Every employee listed on the day gets a request, even one with no hours for this
            // location and job description, whose duration is PT0H0M.
            for (int position = 1; position <= record.employee_count; ++position) {
                const int employee_id = record.employees[position].employee_Id;
                const double hours = get_hours_by_location_job_description_on_day_employee(
                    employee_id, day, location_id, job_description_id, 0, position);
                const QString name = get_employee_name_by_id(employee_id).value_or(QString());
                ++request_number;
                // Roster day 1 is the week's start date; each later day adds one date.
                text += request_line(request_number, current_week().data.week_start_date.addDays(day - 1),
                                     name, description, hours) +
                        crlf;
            }
        }
        text += QStringLiteral("</QBXMLMsgsRq>") + crlf + QStringLiteral("</QBXML>") + crlf;
        // Written as UTF-8. path is set only after the write succeeds, so any earlier failure
        // leaves it empty.
        write_file_replacing(quickbooks_request_path(), text.toUtf8(),
                             QStringLiteral("create_quicken_xml_file"));
        path = quickbooks_request_path();
    } catch (const run_time_error& error) {
        write_log(QString::number(error.number()) + error.description(),
                  QStringLiteral("create_quicken_xml_file"));
        // Only a busy database is kept to be raised again; any other failure falls through with an
        // empty path.
        if (is_database_busy(error))
            busy = error;
    }
    // The week goes back to the editor's own selection, which it shows next. A file another planner
    // keeps would leave it partly read: the week held before is what the file holds for it, and the
    // busy file is passed on for the command to tell.
    if (busy) {
        restore_week_in_memory(std::move(held_week));
        throw *busy;
    }
    initialise_roster_week();
    read_or_restore_week(
        std::move(held_week), [] { load_unloaded_days(); }, pass_busy_failure_on);
    return path;
}

// Returns true only when no response carries Error severity and the session and connection closed
// without a raise; in every other case it returns false after telling the user once.
bool post_quicken_xml_stream(const QString& request_text, QString& response_text) {
    quickbooks_request_processor& processor = current_quickbooks_processor();
    // With no processor available, nothing is opened, the user is pointed to the request file
    // already on disk, and false is returned.
    if (!processor.is_available()) {
        message_box(
            QStringLiteral("The live exchange with Quickbooks needs the QuickBooks SDK, which runs only on "
                           "Windows and is not part of this installation, so nothing was sent.") +
                crlf + crlf + QStringLiteral("The request has been written to:") + crlf + crlf +
                quickbooks_request_path(),
            mb_ok_only | mb_information);
        return false;
    }
    // connected and in_session mark what has been opened, so the cleanup in the catch ends only
    // that.
    bool connected = false;
    bool in_session = false;
    bool refused = false;
    QString ticket;
    try {
        // The application identifies itself as Corvane, with no application id.
        processor.open_connection(QString(), QStringLiteral("Corvane"));
        connected = true;
        ticket = processor.begin_session(QString(), 2);
        in_session = true;
        response_text = processor.process_request(ticket, request_text);
        // The response is saved in the Windows code page, and the parse reads those bytes back
        // from the file, so the file holds exactly what was parsed.
        write_file_replacing(quickbooks_response_path(), encode_windows_1252(response_text), post_source);
        QFile file(quickbooks_response_path());
        if (!file.open(QIODevice::ReadOnly))
            throw run_time_error(err_file, post_source, file.errorString());
        for (const status_response& response : read_responses(file.readAll())) {
            // Only Error severity stops the post; other severities pass. The first Error is shown
            // in full, refused keeps the catch from showing a second box, and the raise sends
            // control to the cleanup.
            if (response.severity == QLatin1String("Error")) {
                show_refused_entry(response);
                refused = true;
                throw run_time_error(quickbooks_refused_error, post_source,
                                     response.message + crlf + crlf +
                                         QStringLiteral("XML Export Error: Corvane to Quickbooks."));
            }
        }
        // Each flag is cleared before its call, so if ending the session or closing raises, the
        // catch does not try that same call again.
        in_session = false;
        processor.end_session(ticket);
        connected = false;
        processor.close_connection();
        return true;
    } catch (const run_time_error& error) {
        try {
            if (in_session)
                processor.end_session(ticket);
            if (connected)
                processor.close_connection();
        } catch (const run_time_error&) {
            // The exchange has failed already; the first failure is the one to report.
        }
        // Every failure is logged with its number; the box is shown unless a refused entry has
        // already been explained.
        write_log(QString::number(error.number()) + error.description(), post_source);
        if (!refused)
            message_box(QStringLiteral("The 'Time & Attendance' export to Quickbooks failed:") + crlf + crlf +
                            error.description(),
                        mb_ok_only | mb_critical);
        return false;
    }
}

// Returns true only when the request was built and posted and no response carried Error severity.
bool export_quickbooks_now(bool current_day_only, int job_description_id) {
    if (job_description_id <= 0) {
        message_box(
            QStringLiteral("Please select a Job Description before exporting 'Time & Attendance' data to "
                           "Quickbooks."));
        return false;
    }
    // When this returns false, the export stops with nothing saved or sent.
    if (!other_days_saved_or_told(current_week().current_day()))
        return false;
    bool accepted = false;
    {
        // The wait cursor covers the save, the build and the post, and ends before the success
        // message.
        const wait_cursor waiting;
        const int location_id = get_current_location_id();
        QString path;
        // Whether the save step has run, and whether it wrote the planner's changes (an unedited
        // day is not written).
        bool save_done = false;
        bool changes_saved = false;
        try {
            // The shown day is saved before the build because the build reinitialises the week and
            // reads it from the database, which would leave out unsaved edits.
            changes_saved =
                save_day_if_edited(current_week().current_day(),
                                   {location_id, get_current_class_id(0), get_current_job_description_id()},
                                   current_week().data.booking_view_mode == booking_view_actual,
                                   QStringLiteral("the export to Quickbooks"));
            save_done = true;
            path = create_quicken_xml_file(current_day_only, current_week().current_day(), location_id,
                                           job_description_id);
        } catch (const run_time_error& error) {
            // A refusal the planner has answered in the save's question needs no second box.
            if (!save_done && save_failure_already_told(error))
                return false;
            // The message depends on how far the command got: before the save, after a save that
            // wrote changes, or after a save of an unedited day.
            report_command_error(
                error, QStringLiteral("button_export_now_Click"),
                !save_done
                    ? QStringLiteral("Nothing was exported, and the changes on your screen have been kept.")
                : changes_saved
                    ? QStringLiteral("Nothing was exported; the changes on your screen had been saved before "
                                     "the export began.")
                    : QStringLiteral("Nothing was exported."));
            // Redrawn here because this return skips the redraw at the end.
            display_current_roster_day();
            return false;
        }
        // An empty path means building or writing the request failed for a reason other than a
        // busy database; that failure has been logged.
        if (path.isEmpty()) {
            message_box(QStringLiteral("The Quickbooks request file could not be written:") + crlf + crlf +
                            quickbooks_request_path(),
                        mb_ok_only | mb_critical);
        } else {
            QFile file(path);
            // A request file that cannot be opened is posted as an empty request.
            const QString request =
                file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            QString response;
            accepted = post_quicken_xml_stream(request, response);
        }
    }
    // The success box comes after the wait cursor has ended, and the day is redrawn however the
    // post ended.
    if (accepted)
        message_box(QStringLiteral("The 'Time & Attedance' Export to Quickbooks was Successful!!"),
                    mb_ok_only | mb_exclamation);
    display_current_roster_day();
    return accepted;
}

} // namespace corvane
