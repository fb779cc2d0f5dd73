/*
 * Registers the organisation windows by name: the department, location, relationship, reference
 * field, department type, auto-roster preference and weighting windows. The templates build a
 * fresh dialog for each opening and run it modally, so no state carries over from one use to the
 * next. Windows of one record take its id in their constructor. A registration is skipped when the
 * name is already taken, so a repeated call leaves the first openers in place.
 */
#include "maintenance/organisation_windows_frm.h"

#include "maintenance/auto_roster_preferences_frm.h"
#include "maintenance/delete_list_frm.h"
#include "maintenance/department_details_frm.h"
#include "maintenance/edit_department_type_frm.h"
#include "maintenance/location_details_frm.h"
#include "maintenance/reference_field_details_frm.h"
#include "maintenance/relationship_editor_frm.h"
#include "maintenance/weighting_frm.h"
#include "widgets/window_registry.h"

namespace corvane {

namespace {

// Each opening builds its own window, which lives for that one exec(): nothing of one use is left
// for the next.
template <class F> void show_modal() {
    F dialog;
    dialog.exec();
}

template <class F> void register_modal(const char* window_name) {
    // The window name is read as Latin-1 text.
    const QString name = QLatin1String(window_name);
    if (!is_window_registered(name))
        register_window(name, [] { show_modal<F>(); });
}

// A window of one record: its opener is given the record's id.
template <class F> void register_record_modal(const char* window_name) {
    const QString name = QLatin1String(window_name);
    if (!is_window_registered(name))
        register_record_window(name, [](int id) {
            // The id given by the caller goes straight to the window's constructor.
            F dialog(id);
            dialog.exec();
        });
}

} // namespace

void register_organisation_windows() {
    register_modal<add_department_frm>("add_department_frm");
    register_record_modal<edit_department_frm>("edit_department_frm");
    register_modal<delete_department_frm>("delete_department_frm");
    register_modal<add_location_frm>("add_location_frm");
    register_record_modal<edit_location_frm>("edit_location_frm");
    register_modal<delete_location_frm>("delete_location_frm");
    // Opened on a record id, unlike the class relationship window below, which takes none.
    register_record_modal<department_location_relationships_frm>("department_location_relationships_frm");
    register_modal<department_class_relationships_Frm>("department_class_relationships_Frm");
    register_modal<add_reference_field_frm>("add_reference_field_frm");
    if (!is_window_registered(QStringLiteral("edit_reference_field_frm")))
        register_window_with_input(QStringLiteral("edit_reference_field_frm"), [](const window_input& input) {
            edit_reference_field_frm dialog;
            // The input is converted to a reference_field_record and loaded with edit() before
            // exec(), so the window opens showing that record.
            dialog.edit(window_input_as<reference_field_record>(input));
            dialog.exec();
        });
    register_modal<delete_reference_field_frm>("delete_reference_field_frm");
    register_record_modal<edit_department_type_frm>("edit_department_type_frm");
    register_modal<auto_roster_preferences>("auto_roster_preferences");
    register_modal<weighting_frm>("weighting_frm");
}

} // namespace corvane
