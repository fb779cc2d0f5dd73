#pragma once
// The QuickBooks time-tracking export: the attended hours of the shown roster day, or of the
// whole week, for one location and one job description, as a qbXML request of one
// TimeTrackingAdd entry per employee position and day; the exchange through the request
// processor (quickbooks_processor.h); and the report of the first entry QuickBooks refused.
//
// Files, in the import/export folder: the request CorvaneToQuickbooks.xml and the response
// QuickBooksResponse.xml.
#include <QList>
#include <QPair>
#include <QString>

namespace corvane {

inline constexpr int quickbooks_refused_error = -2147221404; // 0x80040064

QString quickbooks_request_path();
QString quickbooks_response_path();

// The editor command's checks: the actual-attendance view and a job description chosen. Shows
// the message of the first that fails and answers false.
bool can_export_to_quickbooks();

// The job descriptions with a pay rate in a class linked to a department that works at the
// location: (description, id), ordered by description and id.
QList<QPair<QString, int>> quickbooks_job_descriptions(int location_id);

// Resets the roster week and loads it for the location and the job description, writes the request
// file (one request per loaded position and day, also of 0 hours), then resets the week again and
// reloads it for the editor's current selection. Returns the file's path, or an empty text when it
// could not be written (the reason is logged). When the file stays busy the week goes back to what
// it held and the busy failure is passed on.
QString create_quicken_xml_file(bool current_day_only, int roster_day, int location_id,
                                int job_description_id);

// Runs the exchange and reads the response. True when QuickBooks accepted every entry. The first
// refused entry is shown in a box; any failure is logged, and one other than a refusal is told.
// With no live processor it says where the request file is and answers false.
bool post_quicken_xml_stream(const QString& request_text, QString& response_text);

// The Export button: saves the shown day, writes the request, runs the exchange, shows the success
// message when every entry was accepted and redraws the shown day. Without a job description it
// only says so. True after a successful exchange.
bool export_quickbooks_now(bool current_day_only, int job_description_id);

} // namespace corvane
