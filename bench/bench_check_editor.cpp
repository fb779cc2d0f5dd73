#include "bench_check_editor.h"

#include "app/preferences.h"
#include "app/session_operator.h"
#include "bench_common.h"
#include "bench_interchange_reports.h"
#include "bench_view.h"
#include "platform/command_hold.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/auto/percent_complete_frm.h"
#include "roster/editor/roster_frm.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/menu_resolver.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace corvane::bench {

namespace {

double process_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The generation's question is answered Yes; any other box is a failure of the bench.
class check_boxes final : public message_box_service {
public:
    int show(const QString& text, int style, const QString&) override {
        if (text.startsWith(QLatin1String("AutoRoster will remove all bookings")))
            return mb_yes;
        ++stray;
        std::fprintf(stderr, "stray box: %s\n", qPrintable(text));
        return default_message_box_answer(style);
    }
    int stray = 0;
};

struct timed {
    double seconds = 0;
    double cpu_seconds = 0;
};

// The menu command, as the program runs it: inside the event that chose it, held from its first
// yield until that event has been handled, with the program's progress window and its chances to
// draw the windows. No preview service is installed, so the report is laid out and not shown.
timed run_check_command(roster_frm& editor) {
    QAction* command = find_menu_action(&editor, QStringLiteral("Auto_Check_By_Current_Location"));
    QElapsedTimer timer;
    timer.start();
    const double cpu_before = process_cpu_seconds();
    {
        const event_dispatch_scope chosen;
        command->trigger();
    }
    QCoreApplication::processEvents();
    return {timer.nsecsElapsed() / 1e9, process_cpu_seconds() - cpu_before};
}

} // namespace

bool run_check_editor_bench(int employees, const QString& shipped) {
    QTemporaryDir dir;
    check_boxes boxes;
    set_message_box_service(&boxes);
    bool scheduled = false;
    {
        bench_view view;
        set_roster_view(&view);
        scheduled = scheduled_week(dir, employees, shipped);
        set_roster_view(nullptr);
    }
    if (!scheduled) {
        set_message_box_service(nullptr);
        return false;
    }
    update_user_preference(QStringLiteral("Last_Location"), 1);
    set_session_operator(security_off_operator_id, QStringLiteral("Administrator"));
    install_progress_windows();
    open_roster_frm([](roster_frm& editor) {
        editor.resize(1024, 768);
        editor.show();
    });
    roster_frm& editor = form<roster_frm>();
    QCoreApplication::processEvents();

    const timed first = run_check_command(editor);
    const int list_rows = editor.findChild<grid_control*>(QStringLiteral("Employee_List"))->rows();
    const timed second = run_check_command(editor);
    std::printf("bench op=check_editor employees=%d first_seconds=%.3f first_cpu_seconds=%.3f "
                "second_seconds=%.3f second_cpu_seconds=%.3f list_rows=%d\n",
                employees, first.seconds, first.cpu_seconds, second.seconds, second.cpu_seconds, list_rows);
    std::fflush(stdout);
    unload_form<roster_frm>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    set_message_box_service(nullptr);
    db::close_database();
    return boxes.stray == 0 && list_rows > 0;
}

} // namespace corvane::bench
