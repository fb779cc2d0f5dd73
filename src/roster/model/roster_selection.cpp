#include "roster/model/roster_selection.h"

#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// A grid text read as a whole number, as the run time converts it.
int grid_text_to_integer(const QString& text, const char* source) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw run_time_error(err_type_mismatch, QString::fromLatin1(source),
                             QStringLiteral("Type mismatch: '%1'").arg(text));
    return value;
}

int requirement_row(int row) {
    return current_week().periods.split_parameter_grid != 0 ? row : 0;
}

} // namespace

int get_current_location_id() {
    return current_roster_view().location_combo_item_data();
}

int get_current_job_description_id() {
    roster_view& view = current_roster_view();
    if (view.class_job_description_combo_count() == 0) {
        message_box(QStringLiteral("Error: Tried called get_current_job_description_id() when "
                                   "Roster_Frm.ClassJobDescriptionCombo not populated."));
        return 0;
    }
    return view.class_job_description_combo_item_data();
}

int get_current_class_id(int row) {
    return grid_text_to_integer(current_roster_view().grid2_text(row, 0), "get_current_class_id");
}

int get_requirement_row_job_description_id(int row) {
    return grid_text_to_integer(current_roster_view().grid2_text(requirement_row(row), 1),
                                "get_requirement_row_job_description_id");
}

QString get_requirement_row_text(int row) {
    return current_roster_view().grid2_text(requirement_row(row), 2);
}

bool has_selected_bookings() {
    roster_view& view = current_roster_view();
    if (!view.grid_has_selection())
        return false;
    const roster_grid_selection s = view.grid_selection();
    const int first_row = std::min(s.start_row, s.end_row);
    const int last_row = std::max(s.start_row, s.end_row);
    const int first_col = std::min(s.start_col, s.end_col);
    const int last_col = std::max(s.start_col, s.end_col);
    // Rows below the last employee (the "<Add Employee>" row, rows added for display) hold no one.
    const int last_position = std::min(last_row + 1, current_week().data.days[current_week().current_day()].employee_count);
    for (int p = first_col + 1; p <= last_col + 1; ++p)
        for (int e = first_row + 1; e <= last_position; ++e)
            if (get_cell_location_id(current_week().current_day(), p, e) != 0)
                return true;
    return false;
}

bool has_selected_employees() {
    roster_view& view = current_roster_view();
    const roster_grid_selection s = view.grid_selection();
    const int first_row = std::min(s.start_row, s.end_row);
    const int last_row = std::max(s.start_row, s.end_row);
    for (int row = first_row; row <= last_row; ++row) {
        view.set_employee_list_row(row);
        const QString text = view.employee_list_name(row);
        if (!text.isEmpty() && text != QStringLiteral("<Add Employee>"))
            return true;
    }
    return false;
}

} // namespace corvane
