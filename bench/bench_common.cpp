/*
 * Shared helpers for the benchmark cases: the median of a set of timings, the process's peak
 * resident memory read from the Linux status file, and a reset of the in-memory roster week to an
 * empty week of quarter-hour periods.
 */
#include "bench_common.h"

#include "bench_instance.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <QFile>
#include <algorithm>

namespace corvane::bench {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An odd count takes the middle value (5 values give index 2); an even count averages indices
    // n/2-1 and n/2.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double peak_megabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void prepare_week() {
    current_week().data = roster_data_struct{};
    current_week().data.week_start_date = bench_week_start;
    current_week().data.booking_view_mode = booking_view_scheduled;
    current_week().set_current_day(1);
    current_week().periods.per_day = 96;
    current_week().periods.per_hour = 4;
    current_week().periods.minutes = 15;
    initialise_roster_week();
}

} // namespace corvane::bench
