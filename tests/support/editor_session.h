#pragma once
// Opening the week editor in a window test, and the session such a test starts and ends with.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/attendance_fixture.h"
#include "support/editor_fixture.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QRect>
#include <QTest>

namespace corvane::test {

enum class editor_menu_bar { hidden, shown };

// The editor shown on `geometry`. Its menu bar is hidden unless asked for, so the client area
// stands at the same place whatever height the platform gives a menu bar.
inline roster_frm& open_editor(const QRect& geometry = QRect(0, 0, 1024, 768),
                               editor_menu_bar menu_bar = editor_menu_bar::hidden) {
    open_roster_frm([geometry, menu_bar](roster_frm& editor) {
        editor.setGeometry(geometry);
        if (menu_bar == editor_menu_bar::hidden)
            editor.menuBar()->hide();
        editor.show();
    });
    return form<roster_frm>();
}

// The small editor organisation with its first location as the editor's last one, and the editor
// open on it.
inline roster_frm& open_editor_on_organisation() {
    add_editor_organisation();
    update_user_preference(QStringLiteral("Last_Location"), 1);
    return open_editor();
}

// A fresh week in memory and the administrator logged on.
inline void start_editor_session() {
    current_week().data = roster_data_struct{};
    set_session_operator(1, QStringLiteral("Administrator"));
}

// Unloads the editor and the main windows its commands may bring up, and forgets the editor's
// window registration.
inline void unload_editor_and_main_windows() {
    unload_form<roster_frm>();
    unload_form<main_corvane_frm>();
    unload_form<main_container_frm>();
    unregister_window(QStringLiteral("roster_frm"));
}

// Lets the windows unloaded so far go, and logs off.
inline void end_editor_session() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clear_session_operator();
}

// The session of a window test that points the folder globals at its program folder (as
// write_attendance_configuration does): started in init(), ended in cleanup(), which unloads the
// windows and puts the globals back as they stood.
class editor_session_keeping_folders {
public:
    void start() {
        folders_.keep();
        start_editor_session();
    }
    void end() const {
        unload_editor_and_main_windows();
        end_editor_session();
        folders_.restore();
    }

private:
    kept_configuration_folders folders_;
};

// The editor's control by its name; a missing control ends the test program.
template <class T> T& editor_child(roster_frm& editor, const char* name) {
    auto* found = editor.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return *found;
}

// Runs one of the editor's menu items by its name.
inline void trigger(roster_frm& editor, const char* item) {
    QAction* action = editor.menu_item(QString::fromLatin1(item));
    QVERIFY2(action, item);
    action->trigger();
}

// Picks the job description by its text and reads and shows the current day again for it.
inline void pick_job_description(roster_frm& editor, const QString& text) {
    auto* jobs = editor.findChild<frt_combo*>(QStringLiteral("ClassJobDescriptionCombo"));
    for (int i = 0; i < jobs->list_count(); ++i)
        if (jobs->itemText(i) == text)
            jobs->set_list_index(i);
    QCOMPARE(jobs->currentText(), text);
    initialise_roster_week();
    load_roster_day(current_week().current_day(), get_current_location_id(),
                    editor.is_class_job_description_mode(), get_current_class_id(0),
                    get_current_job_description_id());
    editor.display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

} // namespace corvane::test
