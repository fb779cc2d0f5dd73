/*
 * Runs one scheduler command over every bench site, with the editor's message boxes and view
 * replaced. run_op installs counting_boxes and a bench_view, prepares the week once, then
 * generates each site's week; "check" and "passes" then add their own figures. Both services are
 * removed before returning, but the box counters live in a global and keep adding up across calls.
 */
#include "bench_ops.h"

#include "bench_common.h"
#include "bench_instance.h"
#include "bench_view.h"
#include "platform/message_box.h"
#include "bench_measure.h"
#include "platform/db/database.h"
#include "roster/auto/roster_auto_preferred_days_off.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/auto/roster_auto_underutilised.h"
#include "roster/auto/roster_auto_required_shifts.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/auto/roster_week_check_report.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"

#include <QElapsedTimer>
#include <cstdio>

namespace corvane::bench {

namespace {

// Both texts are matched as prefixes of the shown message, so a longer message that begins with
// one of them still counts as expected.
const QString confirmation = QStringLiteral("AutoRoster will remove all bookings for the current week.");
const QString passes_summary = QStringLiteral("Done. Completed finding hours for underutilised staff.");

class counting_boxes final : public message_box_service {
public:
    // Only the generation's confirmation and the passes' summary are expected; any other message
    // counts as stray, is echoed to stderr and gets the default answer for its style.
    int show(const QString& text, int style, const QString&) override {
        ++shown;
        if (text.startsWith(confirmation))
            return mb_yes;
        if (text.startsWith(passes_summary))
            return mb_ok;
        ++stray;
        std::fprintf(stderr, "stray box: %s\n", qPrintable(text));
        return default_message_box_answer(style);
    }
    int shown = 0;
    int stray = 0;
};

counting_boxes g_boxes;

// The condition is pasted into the SQL as it stands; every caller here passes a fixed literal.
int count_report_lines(const QString& condition) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Report_Line WHERE ") + condition).toInt();
}

// The week check of every site after generation: its findings by kind, summed over the sites.
QString run_check() {
    int day = 0;
    int week = 0;
    int unbooked = 0;
    int off_week = 0;
    for (int location = 1; location <= bench_locations; ++location) {
        current_week().set_location_id(location);
        int checked = location;
        // A copy of the location is passed, so whatever the call does with its argument leaves the
        // loop counter alone.
        auto_check_roster_report(checked);
        // Day and week findings are counted as report lines made of exactly 68 underscores.
        const QString separator = QStringLiteral("line_text = '%1'").arg(QString(68, u'_'));
        day += count_report_lines(QStringLiteral("week_day_nr BETWEEN 1 AND 7 AND ") + separator);
        week += count_report_lines(QStringLiteral("week_day_nr = 8 AND ") + separator);
        // Fixed counts of two and four lines are subtracted for each site: a site with five lines
        // at day 9 adds 3.
        unbooked += count_report_lines(QStringLiteral("week_day_nr = 9")) - 2;
        off_week += count_report_lines(QStringLiteral("week_day_nr = 10")) - 4;
    }
    return QStringLiteral(" check_day=%1 check_week=%2 check_unbooked=%3 check_off_week=%4")
        .arg(day)
        .arg(week)
        .arg(unbooked)
        .arg(off_week);
}

// The two passes over every site after generation, timed, with the figures before them.
QString run_passes() {
    // Measured before the timer starts, so the seconds cover only the two passes.
    const schedule_figures before = measure_schedule();
    QElapsedTimer timer;
    timer.start();
    for (int location = 1; location <= bench_locations; ++location) {
        current_week().set_location_id(location);
        prepare_week();
        swap_preferred_days_off();
        int worked = location;
        find_hours_for_underutilised_staff(worked);
    }
    // Nanoseconds become seconds with three decimals: 1234567890 gives 1.235.
    return QStringLiteral(" passes_seconds=%1 violations_before=%2 below_min_week_before=%3")
        .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 3)
        .arg(before.total_violations)
        .arg(before.below_min_week);
}

} // namespace

bool is_known_op(const QString& op) {
    return op == QLatin1String("workforce") || op == QLatin1String("required") ||
           op == QLatin1String("check") || op == QLatin1String("passes");
}

QString run_op(const QString& op) {
    set_message_box_service(&g_boxes);
    bench_view view;
    set_roster_view(&view);
    prepare_week();
    for (int location = 1; location <= bench_locations; ++location) {
        current_week().set_location_id(location);
        // Every op except "required" generates by workforce requirements, including "check" and
        // "passes", which add their figures after the loop.
        if (op != QLatin1String("required")) {
            automatically_generate_roster_by_workforce_requirements();
            continue;
        }
        for (int day = 1; day <= 7; ++day) {
            current_week().set_current_day(day);
            initialise_day(day);
            load_roster_day(day, location, 0, 0, bench_job_description);
            auto_create_required_shifts_for_location_job_description();
        }
        // The week fill runs with day 1 selected again, since the day loop left day 7 current.
        current_week().set_current_day(1);
        automatically_generate_roster_by_required_shifts(location, 0, bench_job_description);
    }
    QString extra;
    if (op == QLatin1String("check"))
        extra = run_check();
    if (op == QLatin1String("passes"))
        extra = run_passes();
    set_roster_view(nullptr);
    set_message_box_service(nullptr);
    return extra;
}

int boxes_shown() {
    return g_boxes.shown;
}

int stray_boxes() {
    return g_boxes.stray;
}

} // namespace corvane::bench
