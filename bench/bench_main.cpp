// corvane_bench: builds seeded scheduling instances in copies of the shipped database, runs the
// scheduler's commands on them and prints, per instance and command, one line of key=value pairs:
//
//   bench op=<op> employees=<n> hash=<h> seconds=<median> peak_mb=<m> statements=<n> boxes=<n>
//         digest=<bookings> violations=<total> <kind>=<n>... required=<staff-quarter-hours>
//         covered_pct=<p> under=<u> over=<o> below_min_week=<n>
//
// hash is the instance's (what was generated for the seed), digest the bookings' (what the
// scheduler made of it); statements counts the statements run by the command.
// op=workforce also runs another planner beside it, writing a booking every 50 ms on a connection of
// its own, and adds longest_lock_wait_ms (its slowest write), lock_failures and other_writes;
// --alone leaves the other planner out (to compare with a run that had none).
//
// Each measurement runs in a child process on a fresh copy, so peak memory is the child's own.
// Options: --employees <n> and --only <op> narrow the ladder (10, 50, 150, 500 employees; ops
// workforce, required, check and passes), --runs <k> sets the copies timed (median), --seed <s> the instance,
// --keep <dir> leaves each scheduled database as <dir>/<op>-<employees>.kdb, --smoke runs the two
// small instances twice each and fails on an error, a stray message box or different bookings.
// --only report, t5_export and archive run the editor's reports, the T5 payroll file and the
// archive of a year of weeks on a generated week of 200 employees (bench_interchange_reports.h);
// with --year the reports run on the week with a year of such weeks before it, with --report <text>
// only the reports whose file name holds the text.
// The ops day_load and day_redraw (--only day) load and redraw one day of 100 booked employees in
// the week editor offscreen, in this process, 7 times each (median). --only punch_import imports a
// 5 MB punch file of the generated staff (bench_punch_import.h). --only check_editor runs the week
// check report twice from the week editor offscreen, on a scheduled week of 300 employees unless
// --employees says otherwise: the first check of a session grows the editor's lists, the second
// does not (bench_check_editor.h).
#include "bench_check_editor.h"
#include "bench_common.h"
#include "bench_day.h"
#include "bench_interchange_reports.h"
#include "bench_instance.h"
#include "bench_lock_probe.h"
#include "bench_measure.h"
#include "bench_ops.h"
#include "bench_punch_import.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/random.h"
#include "widgets/command_hold_windows.h"
#include "widgets/guarded_application.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

using namespace corvane;
using namespace corvane::bench;

namespace {

// --alone: no other planner writes beside the workforce op.
bool g_alone = false;

const QStringList all_ops = {QStringLiteral("workforce"), QStringLiteral("required"), QStringLiteral("check"),
                             QStringLiteral("passes")};
const QList<int> ladder = {10, 50, 150, 500};

// One measurement: generate, run, judge; prints the result as key=value pairs.
int run_child(const QString& op, int employees, quint64 seed, const QString& keep_dir,
              const QString& shipped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("instance.kdb"));
    if (!QFile::copy(shipped, path)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(shipped));
        return 2;
    }
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db::open_database(path);
    set_fixed_clock(make_datetime(bench_week_start, QTime(10, 0)));
    set_fixed_random_seed(seed);
    const QString hash = generate_instance(employees, seed);

    // Week generation runs while another planner saves every 50 ms.
    std::unique_ptr<lock_probe> other_planner;
    if (op == QLatin1String("workforce") && !g_alone)
        other_planner = std::make_unique<lock_probe>(path);
    const std::uint64_t statements_before = db::statement_count();
    QElapsedTimer timer;
    timer.start();
    QString extra = run_op(op);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const std::uint64_t statements = db::statement_count() - statements_before;
    const double peak = peak_megabytes();
    if (other_planner) {
        other_planner->stop();
        extra += QStringLiteral(" longest_lock_wait_ms=%1 lock_failures=%2 other_writes=%3")
                     .arg(other_planner->longest_wait_ms(), 0, 'f', 0)
                     .arg(other_planner->failures())
                     .arg(other_planner->writes());
    }

    const schedule_figures figures = measure_schedule();
    QString line =
        QStringLiteral(
            "hash=%1 seconds=%2 peak_mb=%3 statements=%4 boxes=%5 stray=%6 digest=%7 violations=%8")
            .arg(hash)
            .arg(seconds, 0, 'f', 3)
            .arg(peak, 0, 'f', 1)
            .arg(statements)
            .arg(boxes_shown())
            .arg(stray_boxes())
            .arg(figures.bookings_digest)
            .arg(figures.total_violations);
    for (const auto& [kind, n] : figures.violations)
        line += QStringLiteral(" %1=%2").arg(kind).arg(n);
    const double pct =
        figures.required > 0 ? 100.0 * double(figures.covered) / double(figures.required) : 100.0;
    line += QStringLiteral(" required=%1 covered_pct=%2 under=%3 over=%4 below_min_week=%5")
                .arg(figures.required)
                .arg(pct, 0, 'f', 1)
                .arg(figures.under)
                .arg(figures.over)
                .arg(figures.below_min_week);
    line += extra;
    db::close_database();
    if (!keep_dir.isEmpty()) {
        QDir().mkpath(keep_dir);
        const QString target = QDir(keep_dir).filePath(QStringLiteral("%1-%2.kdb").arg(op).arg(employees));
        QFile::remove(target);
        QFile::copy(path, target);
    }
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    return 0;
}

struct child_result {
    bool ok = false;
    QMap<QString, QString> values;
    QString order; // the line as printed, for the fields after seconds
};

child_result spawn(const QString& op, int employees, quint64 seed, const QString& keep_dir,
                   const QString& shipped) {
    QProcess child;
    QStringList args = {QStringLiteral("--child"),    op,
                        QString::number(employees),   QString::number(seed),
                        QStringLiteral("--database"), shipped};
    if (!keep_dir.isEmpty())
        args << QStringLiteral("--keep") << keep_dir;
    if (g_alone)
        args << QStringLiteral("--alone");
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    child_result result;
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return result;
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u'\n').last();
    for (const QString& pair : line.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            result.values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    result.order = line;
    result.ok = result.values.contains(QStringLiteral("digest"));
    return result;
}

QString report_line(const QString& op, int employees, const QList<child_result>& runs) {
    QList<double> seconds;
    double peak = 0;
    for (const child_result& r : runs) {
        seconds << r.values.value(QStringLiteral("seconds")).toDouble();
        peak = std::max(peak, r.values.value(QStringLiteral("peak_mb")).toDouble());
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds.size() % 2 == 1
                              ? seconds[seconds.size() / 2]
                              : (seconds[seconds.size() / 2 - 1] + seconds[seconds.size() / 2]) / 2;
    const child_result& first = runs.first();
    QString line = QStringLiteral("bench op=%1 employees=%2 hash=%3 seconds=%4 peak_mb=%5")
                       .arg(op)
                       .arg(employees)
                       .arg(first.values.value(QStringLiteral("hash")))
                       .arg(median, 0, 'f', 3)
                       .arg(peak, 0, 'f', 1);
    // The rest as the first copy printed it, without the child's own timing.
    const QStringList skip = {QStringLiteral("hash"), QStringLiteral("seconds"), QStringLiteral("peak_mb"),
                              QStringLiteral("stray")};
    for (const QString& pair : first.order.split(u' ', Qt::SkipEmptyParts))
        if (!skip.contains(pair.section(u'=', 0, 0)))
            line += u' ' + pair;
    return line;
}

} // namespace

int main(int argc, char** argv) {
    // The day redraw paints the editor's grids: windows without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // The program's application object and its hold of a command, as its main() installs them: a
    // command's yields hold the windows open when it began, and a timer's tick or another slot of
    // theirs waits until the command has ended instead of acting in the middle of it.
    guarded_application app(argc, argv);
    install_command_hold();
    QStringList args = app.arguments().mid(1);
    QString only;
    QString keep_dir;
    QString shipped = QStringLiteral(CORVANE_SHIPPED_DATABASE);
    int employees = 0;
    int runs = 3;
    quint64 seed = 1;
    bool smoke = false;
    bool with_year = false;
    QString only_report;
    QStringList child;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--only")) {
            only = next;
            ++i;
        } else if (a == QLatin1String("--employees")) {
            employees = next.toInt();
            ++i;
        } else if (a == QLatin1String("--keep")) {
            keep_dir = next;
            ++i;
        } else if (a == QLatin1String("--runs")) {
            runs = std::max(1, next.toInt());
            ++i;
        } else if (a == QLatin1String("--seed")) {
            seed = next.toULongLong();
            ++i;
        } else if (a == QLatin1String("--database")) {
            shipped = next;
            ++i;
        } else if (a == QLatin1String("--smoke")) {
            smoke = true;
        } else if (a == QLatin1String("--year")) {
            with_year = true;
        } else if (a == QLatin1String("--report")) {
            only_report = next;
            ++i;
        } else if (a == QLatin1String("--alone")) {
            g_alone = true;
        } else if (a == QLatin1String("--child")) {
            child = args.mid(i + 1, 3);
            i += 3;
        } else {
            std::fprintf(stderr, "corvane_bench: unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    const bool day_only = only == QLatin1String("day");
    const bool check_editor = only == QLatin1String("check_editor");
    const bool standalone = only == QLatin1String("report") || only == QLatin1String("t5_export") ||
                            only == QLatin1String("archive") || only == QLatin1String("punch_import");
    if (!only.isEmpty() && !day_only && !check_editor && !standalone && !is_known_op(only)) {
        std::fprintf(
            stderr,
            "corvane_bench: unknown op %s (workforce, required, check, passes, day, check_editor, report, "
            "t5_export, archive, punch_import)\n",
            qPrintable(only));
        return 2;
    }
    if (day_only)
        return run_day_bench(employees > 0 ? employees : 100, 7, shipped) ? 0 : 1;
    if (check_editor) {
        try {
            return run_check_editor_bench(employees > 0 ? employees : 300, shipped) ? 0 : 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvane_bench: %s\n", e.what());
            return 1;
        }
    }
    if (standalone) {
        const int n = employees > 0 ? employees : 200;
        try {
            if (only == QLatin1String("report"))
                return run_report_bench(n, runs, shipped, with_year, only_report) ? 0 : 1;
            if (only == QLatin1String("t5_export"))
                return run_t5_export_bench(n, runs, shipped) ? 0 : 1;
            if (only == QLatin1String("punch_import"))
                return run_punch_import_bench(n, runs, shipped) ? 0 : 1;
            return run_archive_bench(n, runs, shipped) ? 0 : 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvane_bench: %s\n", e.what());
            return 1;
        }
    }

    if (child.size() == 3) {
        try {
            return run_child(child[0], child[1].toInt(), child[2].toULongLong(), keep_dir, shipped);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvane_bench: %s\n", e.what());
            return 1;
        }
    }

    const QList<int> sizes = employees > 0 ? QList<int>{employees} : smoke ? QList<int>{10, 50} : ladder;
    const QStringList ops = only.isEmpty() ? all_ops : QStringList{only};
    if (smoke)
        runs = 2;
    bool failed = false;
    for (const int n : sizes)
        for (const QString& op : ops) {
            QList<child_result> results;
            for (int k = 0; k < runs; ++k) {
                const child_result r = spawn(op, n, seed, k == 0 ? keep_dir : QString(), shipped);
                if (!r.ok) {
                    std::fprintf(stderr, "corvane_bench: op=%s employees=%d failed\n", qPrintable(op), n);
                    failed = true;
                    break;
                }
                results << r;
            }
            if (results.size() != runs)
                continue;
            std::printf("%s\n", qPrintable(report_line(op, n, results)));
            std::fflush(stdout);
            if (smoke) {
                for (const child_result& r : results)
                    if (r.values.value(QStringLiteral("stray")) != QLatin1String("0")) {
                        std::fprintf(stderr, "corvane_bench: stray message box in op=%s employees=%d\n",
                                     qPrintable(op), n);
                        failed = true;
                    }
                if (op == QLatin1String("passes") &&
                    results[0].values.value(QStringLiteral("violations")).toInt() >
                        results[0].values.value(QStringLiteral("violations_before")).toInt()) {
                    std::fprintf(stderr, "corvane_bench: the passes raised the violations in employees=%d\n",
                                 n);
                    failed = true;
                }
                if (results[0].values.value(QStringLiteral("digest")) !=
                    results[1].values.value(QStringLiteral("digest"))) {
                    std::fprintf(
                        stderr,
                        "corvane_bench: the same seed gave different bookings in op=%s employees=%d\n",
                        qPrintable(op), n);
                    failed = true;
                }
            }
        }
    if (only.isEmpty() && !run_day_bench(smoke ? 10 : 100, smoke ? 2 : 7, shipped)) {
        std::fprintf(stderr, "corvane_bench: the day load and redraw failed\n");
        failed = true;
    }
    return failed ? 1 : 0;
}
