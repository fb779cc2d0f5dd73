#pragma once
// The archive of old bookings: every roster booking and workforce-requirement row dated before a
// chosen day moves out of the working database into a new database file, together with full
// copies of the reference tables that give the moved rows their meaning (Employee, Location,
// Department, Class, Department_Location, Job_Description). A row moves when its date lies
// strictly before the archive day; rows of that day stay.
//
// The move is all or nothing: a new file beside the chosen one ("<name>.partial") is
// attached, and in one transaction the rows are copied, checked against the working tables,
// deleted and counted; on any failure nothing is deleted and the new file is removed. Only a
// complete archive takes the chosen name, so a run that never ends leaves nothing under it.
#include <QDate>
#include <QString>
#include <optional>

namespace corvane {

struct archive_outcome {
    bool archived = false;
    int bookings = 0;     // Roster_Booking rows moved
    int requirements = 0; // Parameter rows moved
};

// Refuses a file that exists already. Tells the user the outcome: the counts, or what failed.
archive_outcome Archive_Roster_Bookings(const QDate& ad_archive_date, const QString& as_filename);

// After the calendar closed (Select Date): the archive date takes the picked date unless the
// calendar was cancelled (no date). True when the date was taken.
bool take_archive_date(std::optional<QDate>& archive_date, const std::optional<QDate>& picked);

// The archive window's OK: asks for the archive file in the database's backup folder (named after
// `name_date` as dd-mm-yyyy), then archives before the chosen day. Without a chosen day it says so;
// a cancelled file dialog ends it silently.
archive_outcome archive_roster_bookings_ok(const std::optional<QDate>& archive_date, const QDate& name_date);

// Compacts the database file g_home_directory + folder + file_name into a new file and keeps the
// old one as the backup (folder + "backup/" + file_name), then opens current_database again. The
// database path always holds a complete file: the compacted copy is checked and then moved over
// it in one step. On failure the database is opened again and the error shown; answers false.
bool compact_corvane_database(const QString& folder, const QString& file_name,
                              const QString& current_database);

} // namespace corvane
