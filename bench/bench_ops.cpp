#include "bench_ops.h"

#include "bench_instance.h"
#include "bench_view.h"
#include "platform/message_box.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/auto/roster_auto_required_shifts.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"

#include <cstdio>

namespace corvane::bench {

namespace {

const QString confirmation = QStringLiteral("AutoRoster will remove all bookings for the current week.");

class counting_boxes final : public message_box_service {
public:
    int show(const QString& text, int style, const QString&) override {
        ++shown;
        if (text.startsWith(confirmation))
            return mb_yes;
        ++stray;
        std::fprintf(stderr, "stray box: %s\n", qPrintable(text));
        return default_message_box_answer(style);
    }
    int shown = 0;
    int stray = 0;
};

counting_boxes g_boxes;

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

} // namespace

bool is_known_op(const QString& op) {
    return op == QLatin1String("workforce") || op == QLatin1String("required");
}

void run_op(const QString& op) {
    set_message_box_service(&g_boxes);
    bench_view view;
    set_roster_view(&view);
    prepare_week();
    for (int location = 1; location <= bench_locations; ++location) {
        view.location_id = location;
        if (op == QLatin1String("workforce")) {
            automatically_generate_roster_by_workforce_requirements();
            continue;
        }
        for (int day = 1; day <= 7; ++day) {
            g_current_roster_day = day;
            initialise_day(day);
            load_roster_day(day, location, 0, 0, bench_job_description);
            auto_create_required_shifts_for_location_job_description();
        }
        g_current_roster_day = 1;
        automatically_generate_roster_by_required_shifts(location, 0, bench_job_description);
    }
    set_roster_view(nullptr);
    set_message_box_service(nullptr);
}

int boxes_shown() {
    return g_boxes.shown;
}

int stray_boxes() {
    return g_boxes.stray;
}

} // namespace corvane::bench
