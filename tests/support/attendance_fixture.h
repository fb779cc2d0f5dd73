#pragma once
// Planned and attended work on Monday 7 December 2026 for the attendance tests, on top of the
// editor's organisation: two locations, four employees of whom two share a name, and attendance
// rows that overlap the plan at another location or at other times.
#include "app/folders.h"
#include "support/editor_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace corvane::test {

// The configuration file of the test's program folder, which the attendance view reads, with its
// one item: the attendance view's automatic refresh ("True" or "False").
inline void write_attendance_configuration(const test_environment& env,
                                           const QString& refresh = QStringLiteral("False")) {
    g_home_directory = env.home();
    g_configuration_folder = QStringLiteral("corvaneconfiguration/");
    QDir().mkpath(g_home_directory + g_configuration_folder);
    QFile file(g_home_directory + g_configuration_folder + QStringLiteral("config.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<configuration><RefreshTNAData>%1</RefreshTNAData></configuration>")
                   .arg(refresh)
                   .toUtf8());
}

// The folder globals write_attendance_configuration points at the test's program folder, as they
// stood when kept: a test keeps them in init() and restores them in cleanup().
class kept_configuration_folders {
public:
    void keep() {
        home_ = g_home_directory;
        configuration_folder_ = g_configuration_folder;
    }
    void restore() const {
        g_home_directory = home_;
        g_configuration_folder = configuration_folder_;
    }

private:
    QString home_;
    QString configuration_folder_;
};

// Ava Brook (1): planned 09:00-13:00 at Quay Kitchen, attended 10:00-14:00 at Arcade Cafe as Cook.
// Ben Cole (2): planned 10:00-15:00 at Quay Kitchen, no attendance.
// Cara Dunn (3): planned 12:00-16:00, attended 12:30-16:30 (twice: 12:30-14:00 and 14:30-16:30).
// Ava Brook (4, the second of that name): planned 17:00-21:00 at Quay Kitchen, and on Tuesday
// 8 December planned 08:00-12:00 at Arcade Cafe.
inline void add_attendance_organisation() {
    add_editor_organisation();
    run(QStringLiteral("UPDATE Employee SET Employee_Name = 'Ava Brook' WHERE Employee_Id = 4"));
    run(QStringLiteral(
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
        "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
        "(1, '2026-12-07 00:00:00', 2, 2, 1, 0, '10:00', '14:00', '2026-12-07 10:00:00', "
        "'2026-12-07 14:00:00'), "
        "(3, '2026-12-07 00:00:00', 1, 1, 1, 0, '12:30', '14:00', '2026-12-07 12:30:00', "
        "'2026-12-07 14:00:00'), "
        "(3, '2026-12-07 00:00:00', 1, 1, 1, 0, '14:30', '16:30', '2026-12-07 14:30:00', "
        "'2026-12-07 16:30:00'), "
        "(4, '2026-12-08 00:00:00', 2, 1, 0, 0, '08:00', '12:00', '2026-12-08 08:00:00', "
        "'2026-12-08 12:00:00')"));
}

// Every Roster_Booking row of a date as comparable text, in a stable order.
inline QStringList booking_rows_of(const QString& date) {
    db::query q(QStringLiteral("SELECT Employee_Id, Location_Id, Job_Description_Id, Actual, "
                               "break_period_count, start_time, finish_time, start_datetime, finish_datetime "
                               "FROM Roster_Booking WHERE \"Date\" = :date "
                               "ORDER BY Employee_Id, Actual, start_datetime, Location_Id"));
    q.bind(QStringLiteral(":date"), date);
    q.exec();
    return joined_rows(q, 9);
}

} // namespace corvane::test
