#include "bench_common.h"

#include "bench_instance.h"
#include "roster/model/roster_data.h"

#include <QFile>
#include <algorithm>

namespace corvane::bench {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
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
    g_roster_data = roster_data_struct{};
    g_roster_data.week_start_date = bench_week_start;
    g_roster_data.booking_view_mode = booking_view_scheduled;
    g_current_roster_day = 1;
    g_periods_per_day = 96;
    g_periods_per_hour = 4;
    g_minutes_per_period = 15;
    initialise_roster_week();
}

} // namespace corvane::bench
