/*
 * Measures the week editor's shown day on a copy of the shipped database. The copy gets a seeded
 * instance with every employee booked on the week's Monday at site 1, and the editor is opened at
 * 1024x768. Then three loops of `runs` iterations each time loading the day from the database into
 * the roster week, redrawing it in the editor, and saving it back. Each loop also counts the
 * database statements of an iteration, and saves record thread CPU time as well. Medians are
 * printed, one line per operation. A fixed clock and random seed make the instance and its timings
 * comparable between runs.
 */
#include "bench_day.h"

#include "app/preferences.h"
#include "app/session_operator.h"
#include "bench_common.h"
#include "bench_instance.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/random.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "widgets/form_instance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace corvane::bench {

namespace {

// The processor time this thread has used: steadier than the clock on a busy machine.
double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Books every employee of the instance on the week's Monday at site 1, in staggered shifts of
// four to eight hours, so that the day shows a bar on every row.
void book_monday(int employees) {
    // All bookings go in one transaction, committed at the end, so they are written together.
    db::transaction transaction;
    db::query staff(QStringLiteral("SELECT Employee_Id FROM Employee ORDER BY Employee_Id LIMIT :n"),
                    QStringLiteral("bench"));
    // LIMIT takes the lowest `employees` ids; if the instance holds fewer, fewer rows are booked.
    staff.bind(QStringLiteral(":n"), employees).exec();
    std::vector<int> ids;
    while (staff.next())
        ids.push_back(staff.integer(0));
    const QDate day = bench_week_start;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Starts step by half an hour from 06:00 across 24 rows and then repeat: row 0 starts at
        // 06:00, row 23 at 17:30, row 24 at 06:00 again.
        const int start = 6 * 60 + static_cast<int>(i % 24) * 30;
        // Lengths cycle through 4 to 8 hours with i % 5; row 7, for example, starts at 09:30 and
        // with 4 + 2 hours finishes at 15:30.
        const int finish = start + (4 + static_cast<int>(i % 5)) * 60;
        const auto clock = [](int minutes) {
            // Formats minutes as zero-padded HH:MM, so 570 becomes "09:30".
            return QStringLiteral("%1:%2")
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
        db::execute(
            QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, "
                           "Job_Description_Id, Actual, break_period_count, start_time, finish_time, "
                           "start_datetime, finish_datetime) VALUES (:e, :d, 1, 1, 0, 0, :st, :ft, :s, :f)"),
            {{QStringLiteral(":e"), ids[i]},
             {QStringLiteral(":d"), day},
             {QStringLiteral(":st"), clock(start)},
             {QStringLiteral(":ft"), clock(finish)},
             {QStringLiteral(":s"), make_datetime(day, QTime(start / 60, start % 60))},
             {QStringLiteral(":f"), make_datetime(day, QTime(finish / 60, finish % 60))}},
            QStringLiteral("bench"));
    }
    transaction.commit();
}

} // namespace

bool run_day_bench(int employees, int runs, const QString& shipped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.kdb"));
    if (!QFile::copy(shipped, path)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(shipped));
        return false;
    }
    // Makes the copy owner-readable and owner-writable, whatever the shipped file's permissions
    // are.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db::open_database(path);
    // The clock is pinned to 10:00 on the week's Monday and the random seed to 1, so the generated
    // rows and any time-dependent code behave the same on every run.
    set_fixed_clock(make_datetime(bench_week_start, QTime(10, 0)));
    set_fixed_random_seed(1);
    generate_instance(employees, 1);
    book_monday(employees);
    // Site 1 and the administrator operator are set before the editor opens, so it shows the site
    // that was booked.
    update_user_preference(QStringLiteral("Last_Location"), 1);
    set_session_operator(security_off_operator_id, QStringLiteral("Administrator"));

    open_roster_frm([](roster_frm& editor) {
        editor.resize(1024, 768);
        editor.show();
    });
    roster_frm& editor = form<roster_frm>();
    // The day index comes from the week after the editor has opened, and the same index is used by
    // all three loops.
    const int day = current_week().current_day();

    std::vector<double> loads;
    std::uint64_t statements = 0;
    for (int k = 0; k < runs; ++k) {
        // Each load starts from a freshly initialised week, so every iteration loads the day into
        // a reset week rather than on top of the previous load.
        initialise_roster_week();
        const std::uint64_t before = db::statement_count();
        QElapsedTimer timer;
        timer.start();
        load_roster_day(day, get_current_location_id(), editor.is_class_job_description_mode(),
                        get_current_class_id(0), get_current_job_description_id());
        loads.push_back(timer.nsecsElapsed() / 1e9);
        // Only the last iteration's statement count is kept and printed as the count per load.
        statements = db::statement_count() - before;
    }
    // The day's row count after loading is printed as `shown` and is also the bench's success
    // test.
    const int shown = current_week().data.days[day].employee_count;

    std::vector<double> redraws;
    std::uint64_t redraw_statements = 0;
    for (int k = 0; k < runs; ++k) {
        const std::uint64_t before = db::statement_count();
        QElapsedTimer timer;
        timer.start();
        int d = day;
        editor.display_roster_day(d, current_week().periods.split_parameter_grid);
        redraws.push_back(timer.nsecsElapsed() / 1e9);
        redraw_statements = db::statement_count() - before;
    }
    // The day saved as the editor saves it, every row rewritten in one transaction.
    std::vector<double> saves;
    std::vector<double> save_cpu;
    std::uint64_t save_statements = 0;
    for (int k = 0; k < runs; ++k) {
        // The day is marked changed before each save, so every iteration has a changed day to
        // write.
        mark_day_changed(day);
        const std::uint64_t before = db::statement_count();
        QElapsedTimer timer;
        timer.start();
        const double cpu_before = thread_cpu_seconds();
        save_roster_day(day, get_current_location_id(), get_current_class_id(0), get_current_job_description_id());
        save_cpu.push_back(thread_cpu_seconds() - cpu_before);
        saves.push_back(timer.nsecsElapsed() / 1e9);
        save_statements = db::statement_count() - before;
    }
    std::printf("bench op=day_load employees=%d seconds=%.4f statements=%llu shown=%d\n", employees,
                median(loads), static_cast<unsigned long long>(statements), shown);
    std::printf("bench op=day_redraw employees=%d seconds=%.4f statements=%llu\n", employees, median(redraws),
                static_cast<unsigned long long>(redraw_statements));
    std::printf("bench op=day_save employees=%d seconds=%.4f cpu_seconds=%.4f statements=%llu\n", employees,
                median(saves), median(save_cpu), static_cast<unsigned long long>(save_statements));
    std::fflush(stdout);
    // The form is unloaded and its deferred deletions delivered before the database is closed, so
    // the editor's widgets are gone first.
    unload_form<roster_frm>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    db::close_database();
    return shown > 0;
}

} // namespace corvane::bench
