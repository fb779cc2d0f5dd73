#pragma once
#include <QDate>
#include <QString>

namespace corvane {

// One registered copy of the database file.
struct database_backup_record {
    QDate date;
    QString filename_location; // full path of the copy
};

extern database_backup_record g_database_backup;

// The end-of-session backup: copies the default database file (whichever file is open) to
// backup/roster.kdb.<yyyyMMdd>, replacing a copy of the same day, reopens the stored database,
// registers the copy and keeps the three newest. Any failure shows the "Attention: Corvane
// cannot backup ..." box and lets the caller go on.
void backup_database_on_close(const QString& version);

// The backup file name for a day: g_home_directory + g_backup_folder + g_database_file + ".yyyyMMdd".
QString database_backup_path(const QDate& date);

// The rows of database_backup (raise run_time_error on a database error).
void insert_database_backup(const database_backup_record& backup);
void delete_database_backups_by_date(const QDate& date);

// Keeps the backups of the three newest dates: older dates lose their rows and their files
// (a file that a kept row still names is not deleted). Only files in the backup folder named as
// the backups are (roster.kdb.yyyymmdd) are ever deleted; a row naming any other file loses the
// row only.
void purge_old_database_backups();

} // namespace corvane
