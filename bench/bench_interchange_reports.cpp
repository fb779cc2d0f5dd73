/*
 * Benchmarks that need a scheduled week. scheduled_week copies the shipped database, generates the
 * instance and runs the automatic roster at each site; the report, T5 export and archive cases all
 * start from it. installed_services answers message boxes, installs a bench roster view and closes
 * the database when it is destroyed. Each case therefore declares it before calling
 * scheduled_week, so the database is closed on every return, early ones included.
 * add_year_before_the_week grows the bookings to a year's worth for the larger-file cases. Every
 * case prints median timings over its runs on stdout, one line per result.
 */
#include "bench_interchange_reports.h"

#include "app/folders.h"
#include "app/preferences.h"
#include "bench_common.h"
#include "bench_instance.h"
#include "bench_lock_probe.h"
#include "bench_view.h"
#include "interchange/archive_bookings.h"
#include "interchange/vendor_attache.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "reports/report_control.h"
#include "reports/report_document.h"
#include "reports/report_reader.h"
#include "reports/report_runs.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace corvane::bench {

namespace {

// Wall-clock seconds taken by one call of `work`.
double seconds_of(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Every box is answered with its default (the generation's question with Yes); none is counted
// as a failure here: the reports tell their mismatches, the archive its counts.
class answering_boxes final : public message_box_service {
public:
    int show(const QString& text, int style, const QString&) override {
        if (text.startsWith(QLatin1String("AutoRoster will remove all bookings")))
            return mb_yes;
        return default_message_box_answer(style);
    }
};

// A year of such weeks before the generated one: its bookings copied back week by week.
void add_year_before_the_week() {
    db::transaction year;
    // Each pass copies only rows dated on or after the week's start, so earlier passes' copies are
    // never copied again. Every one of the 52 weeks gets exactly the generated week's bookings;
    // pass 3, for example, shifts them by '-21 days'.
    for (int week = 1; week <= 52; ++week) {
        // An SQLite date modifier spliced into the SQL, built only from the number of days.
        const QString shift = QStringLiteral("'-%1 days'").arg(7 * week);
        db::execute(
            QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id,"
                           " Job_Description_Id, Actual, break_period_count, start_time, finish_time,"
                           " start_datetime, finish_datetime)"
                           " SELECT Employee_Id, datetime(\"Date\", %1), Location_Id, Job_Description_Id,"
                           " Actual, break_period_count, start_time, finish_time,"
                           " datetime(start_datetime, %1), datetime(finish_datetime, %1)"
                           " FROM Roster_Booking WHERE \"Date\" >= :start")
                .arg(shift),
            {{QStringLiteral(":start"), bench_week_start}}, QStringLiteral("bench"));
    }
    year.commit();
}

struct installed_services {
    answering_boxes boxes;
    bench_view view;
    // Both services are installed for the object's lifetime; the destructor removes them and
    // closes the database before the boxes and view members are destroyed.
    installed_services() {
        set_message_box_service(&boxes);
        set_roster_view(&view);
    }
    ~installed_services() {
        set_roster_view(nullptr);
        set_message_box_service(nullptr);
        db::close_database();
    }
};

} // namespace

// A copy of the shipped database in `dir` with the instance generated and its week scheduled at
// every site; the reports folder is the application folder's. False when the copy failed.
bool scheduled_week(const QTemporaryDir& dir, int employees, const QString& shipped) {
    const QString path = dir.filePath(QStringLiteral("week.kdb"));
    if (!QFile::copy(shipped, path)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(shipped));
        return false;
    }
    // Makes the copy owner-readable and owner-writable, whatever the shipped file's permissions
    // are.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The application folder holds the database folder and the reports folder beside it.
    g_home_directory = QFileInfo(shipped).dir().absolutePath() + QStringLiteral("/../");
    // Folder globals are derived from the home directory, so they are set after it.
    set_folder_globals();
    db::open_database(path);
    set_fixed_clock(make_datetime(bench_week_start, QTime(10, 0)));
    set_fixed_random_seed(1);
    generate_instance(employees, 1);
    // The week is reset before generation, and each site is then generated into it in turn.
    prepare_week();
    for (int location = 1; location <= bench_locations; ++location) {
        current_week().set_location_id(location);
        automatically_generate_roster_by_workforce_requirements();
    }
    // Ends on site 1 with a freshly reset in-memory week, so callers start from the same state.
    current_week().set_location_id(1);
    prepare_week();
    return true;
}

bool run_report_bench(int employees, int runs, const QString& shipped, bool with_year,
                      const QString& only_report) {
    QTemporaryDir dir;
    installed_services services;
    if (!scheduled_week(dir, employees, shipped))
        return false;
    if (with_year)
        add_year_before_the_week();
    // Prints the database file's size once, after the optional year has been added.
    std::printf("bench op=report_file employees=%d year=%d bytes=%lld\n", employees, with_year ? 1 : 0,
                qlonglong(QFileInfo(db::database_path()).size()));
    const struct {
        const char* file;
        std::function<void(report_control&)> run;
    } reports[] = {
        {"R02-CORVANE-EmployeeCopy.rpt", [](report_control& c) { run_employee_copy_report(c, 0); }},
        {"R08-CORVANE-ManagerialCopy.rpt",
         [](report_control& c) { run_managerial_copy_report(c, std::nullopt); }},
        {"R09-CORVANE-SignIn.rpt", [](report_control& c) { run_sign_on_sheet_report(c); }},
        {"R11-CORVANE-SplitShiftCorvane.rpt",
         [](report_control& c) { run_split_shift_report(c, std::nullopt); }},
        {"R06-CORVANE-Timebar.rpt", [](report_control& c) { run_timebar_report(c); }},
        {"R16-CORVANE-EmployeeTimeSlotDescription.rpt", [](report_control& c) { run_timeslot_report(c, 0); }},
        {"R07-CORVANE-HourVariance.rpt", [](report_control& c) { run_hour_variance_report(c); }},
        {"R12-CORVANE-UtilisationAnalysis.rpt", [](report_control& c) { run_utilisation_report(c); }},
    };
    bool ok = true;
    for (const auto& report : reports) {
        // Runs only reports whose file name contains only_report.
        if (!QLatin1String(report.file).contains(only_report))
            continue;
        std::vector<double> totals;
        std::vector<double> renders;
        std::vector<double> other_waits;
        int other_failures = 0;
        int pages = 0;
        for (int k = 0; k < runs; ++k) {
            // A fresh control for each run, so every timing includes preparing and reading the
            // report.
            report_control control;
            {
                // Another planner saves every 50 ms while the command prepares and reads its report.
                lock_probe other_planner(db::database_path());
                totals.push_back(seconds_of([&] { report.run(control); }));
                // The probe is stopped before its longest wait and failure count are read.
                other_planner.stop();
                other_waits.push_back(other_planner.longest_wait_ms());
                other_failures += other_planner.failures();
            }
            // Pages of the last run's document, or 0 when it produced none.
            pages = control.last_document() ? control.last_document()->page_count() : 0;
            // Checks that the command picked the expected report file; any mismatch fails the
            // whole bench.
            if (!control.report_file_name.endsWith(QLatin1String(report.file)))
                ok = false;
            {
                // The same report laid out again from its filled tables, the engine's share: the
                // command fills them in its run's copy, here an outer run's, which stays for it.
                const report_run outer;
                report_control again;
                report.run(again);
                // Only this call is timed as the render; the run before it fills the tables and
                // stays untimed.
                renders.push_back(seconds_of([&] { again.action(1); }));
            }
        }
        // Fill time is the total less the render, clamped at 0 because the two medians come from
        // separate runs: a total of 0.80 s and a render of 0.30 s give 0.50 s.
        const double total = median(totals);
        const double render = median(renders);
        std::printf(
            "bench op=report employees=%d report=%s seconds=%.4f fill_seconds=%.4f render_seconds=%.4f "
            "pages=%d other_save_wait_ms=%.1f other_save_failures=%d\n",
            employees, report.file, total, std::max(0.0, total - render), render, pages, median(other_waits),
            other_failures);
        std::fflush(stdout);
        ok = ok && pages > 0;
    }
    return ok;
}

bool run_t5_export_bench(int employees, int runs, const QString& shipped) {
    QTemporaryDir dir;
    installed_services services;
    if (!scheduled_week(dir, employees, shipped))
        return false;
    // Loads the days not yet in memory, with location id 0, so the export sees the week's
    // bookings.
    load_unloaded_days_for_location(0);
    const QString path = dir.filePath(QStringLiteral("week.t5"));
    std::vector<double> times;
    bool written = true;
    for (int k = 0; k < runs; ++k)
        times.push_back(seconds_of([&] {
            // Each run rewrites the same file; `written` stays false once any run fails.
            written = create_attache_t5_file(bench_week_start, bench_week_start.addDays(6), path) && written;
        }));
    QFile file(path);
    int lines = 0;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        // Lines are counted as CRLF separators plus one, so a text with two "\r\n" gives 3.
        lines = text.isEmpty() ? 0 : int(text.count("\r\n")) + 1;
    }
    std::printf("bench op=t5_export employees=%d seconds=%.4f lines=%d\n", employees, median(times), lines);
    std::fflush(stdout);
    return written && lines > 0;
}

bool run_archive_bench(int employees, int runs, const QString& shipped) {
    QTemporaryDir dir;
    installed_services services;
    if (!scheduled_week(dir, employees, shipped))
        return false;
    add_year_before_the_week();
    const QString source = dir.filePath(QStringLiteral("week.kdb"));
    const QString year_copy = dir.filePath(QStringLiteral("year.kdb"));
    // The database is closed after the year is added, so the file is copied whole; each run then
    // archives its own fresh copy of that year.
    db::close_database();
    if (!QFile::copy(source, year_copy))
        return false;
    std::vector<double> times;
    int moved = 0;
    bool ok = true;
    for (int k = 0; k < runs; ++k) {
        const QString working = dir.filePath(QStringLiteral("run%1.kdb").arg(k));
        QFile::copy(year_copy, working);
        QFile(working).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db::open_database(working);
        archive_outcome outcome;
        times.push_back(seconds_of([&] {
            // Each run writes its own archive file, so no run archives into an earlier run's
            // output.
            outcome = Archive_Roster_Bookings(bench_week_start,
                                              dir.filePath(QStringLiteral("archive%1.kdb").arg(k)));
        }));
        db::close_database();
        // The printed count is the last run's; `ok` requires every run to have archived.
        moved = outcome.bookings;
        ok = ok && outcome.archived;
    }
    std::printf("bench op=archive employees=%d bookings=%d seconds=%.4f\n", employees, moved, median(times));
    std::fflush(stdout);
    return ok && moved > 0;
}

} // namespace corvane::bench
