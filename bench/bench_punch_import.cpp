/*
 * Times the import of a generated clock punch file. A base database is built once from the shipped
 * file, with a generated instance and a prepared week, and the punch file is written for that
 * staff. Each run then copies the base, imports the file into the copy and times only the import.
 * A run counts only when the import reports success and Clock_In holds as many rows as punches
 * were written. The first failure ends the runs; success prints the median time.
 */
#include "bench_punch_import.h"

#include "bench_common.h"
#include "bench_instance.h"
#include "bench_view.h"
#include "interchange/vendor_par_microsystems.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace corvane::bench {

namespace {

constexpr int records_per_line = 10;
constexpr int punches_per_day = 4;
const QDate first_day(2026, 1, 1);

// Every question answered Yes ("Check Date"), every message taken.
class yes_boxes final : public message_box_service {
public:
    // Yes/No questions get Yes; any other style gets its default answer.
    int show(const QString&, int style, const QString&) override {
        return (style & mb_buttons_mask) == mb_yes_no ? int(mb_yes) : default_message_box_answer(style);
    }
};

// Writes the file; returns its punch count.
int write_punch_file(const QString& path, int employees, double megabytes) {
    // Each record is four digits of employee number, MMdd, "00", a four-digit time, a
    // two-character code and "00", which makes 18 bytes.
    const int record_bytes = 18;
    const double wanted_punches = megabytes * 1024 * 1024 / record_bytes;
    // The size sets the day count: 5 MB is about 291271 punches, which for 1000 employees at 4 a
    // day is 72.8, so 73 days; the result is kept between 1 and 365.
    const int days = std::clamp(int(wanted_punches / (employees * punches_per_day)) + 1, 1, 365);
    QFile file(path);
    // A file that cannot be opened yields zero punches.
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    // The header: the date at characters 37-39 (month), 41-42 (day) and 53-56 (year).
    QByteArray header = "B " + QByteArray(34, 'x') + "Jan 01" + QByteArray(10, ' ') + "2026\r\n";
    file.write(header);
    static const char* const times[punches_per_day][2] = {
        {"0900", "01"}, {"1200", "02"}, {"1230", "01"}, {"1700", "03"}};
    // Each line starts with "IC" and carries up to ten records before its line end.
    QByteArray line = "IC";
    int in_line = 0;
    int punches = 0;
    for (int d = 0; d < days; ++d) {
        const QByteArray month_day = first_day.addDays(d).toString(QStringLiteral("MMdd")).toLatin1();
        for (int e = 1; e <= employees; ++e)
            for (const auto& time : times) {
                line += QByteArray::number(1000 + e).rightJustified(4, '0') + month_day + "00" + time[0] +
                        time[1] + "00";
                ++punches;
                if (++in_line == records_per_line) {
                    file.write(line + "\r\n");
                    line = "IC";
                    in_line = 0;
                }
            }
    }
    // A last, partial line is written too, so every punch counted is in the file.
    if (in_line > 0)
        file.write(line + "\r\n");
    return punches;
}

} // namespace

bool run_punch_import_bench(int employees, int runs, const QString& shipped, double megabytes) {
    QTemporaryDir dir;
    yes_boxes boxes;
    bench_view view;
    set_message_box_service(&boxes);
    set_roster_view(&view);
    const QString base = dir.filePath(QStringLiteral("base.kdb"));
    bool ok = QFile::copy(shipped, base);
    if (ok) {
        QFile(base).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db::open_database(base);
        set_fixed_clock(make_datetime(bench_week_start, QTime(10, 0)));
        generate_instance(employees, 1);
        prepare_week();
        db::close_database();
    }
    const QString punch_file = dir.filePath(QStringLiteral("punches.txt"));
    // The file is written only when the base was prepared; otherwise no punch is counted.
    const int punches = ok ? write_punch_file(punch_file, employees, megabytes) : 0;
    const double file_mb = double(QFile(punch_file).size()) / (1024 * 1024);
    std::vector<double> times;
    for (int k = 0; ok && k < runs; ++k) {
        const QString working = dir.filePath(QStringLiteral("run%1.kdb").arg(k));
        // Each run gets its own copy of the prepared base, so every import starts from the same
        // data.
        QFile::copy(base, working);
        QFile(working).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db::open_database(working);
        QElapsedTimer timer;
        timer.start();
        const par_import_result result = import_par_time_and_attendance_file(punch_file);
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
        const int stored = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Clock_In")).toInt();
        db::close_database();
        ok = result == par_import_result::imported && stored == punches;
    }
    set_roster_view(nullptr);
    set_message_box_service(nullptr);
    if (!ok) {
        std::fprintf(stderr, "corvane_bench: the punch import failed\n");
        return false;
    }
    std::printf("bench op=punch_import employees=%d punches=%d file_mb=%.1f seconds=%.3f peak_mb=%.1f\n",
                employees, punches, file_mb, median(times), peak_megabytes());
    std::fflush(stdout);
    return true;
}

} // namespace corvane::bench
