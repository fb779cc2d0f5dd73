/*
 * Adapts the main window to version_check_window for one tick. Its callbacks reach the main form's
 * guide picture and Timer, the location and upgrade windows, and the forms that end the program.
 * The adapter lives only on the stack of main_window_version_check_tick.
 */
#include "shell/database_version_check_frm.h"

#include "shell/database_location_frm.h"
#include "shell/database_upgrade_frm.h"
#include "shell/database_version_check.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "widgets/form_instance.h"

#include <QPointer>
#include <QTimer>

namespace corvane {

namespace {

class main_window_check final : public version_check_window {
public:
    explicit main_window_check(main_corvane_frm& main) : main_(&main) {}

    void hide_workflow() override {
        if (main_corvane_frm* main = main_.data())
            main->easy_guide_picture_box->hide();
    }
    void show_workflow() override { show_pictorial_workflow(); }
    void stop_timer() override {
        if (main_corvane_frm* main = main_.data())
            main->Timer->stop();
    }
    void show_location_window() override { show_database_location(); }
    void show_upgrade_window() override { show_database_upgrade(); }
    // The container's close timer is started only when that form is loaded. The main form is
    // unloaded in either case.
    void close_program() override {
        // As End Session, but without the closing backup of a database that was not upgraded.
        if (is_loaded<main_container_frm>())
            form<main_container_frm>().close_timer()->start();
        unload_form<main_corvane_frm>();
    }

private:
    // A QPointer becomes null if the main form is destroyed during the check, for example while a
    // modal window runs. hide_workflow and stop_timer then do nothing.
    QPointer<main_corvane_frm> main_;
};

} // namespace

void main_window_version_check_tick(main_corvane_frm& main) {
    main_window_check window(main);
    database_version_check_tick(window);
}

} // namespace corvane
