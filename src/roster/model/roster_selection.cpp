#include "roster/model/roster_selection.h"

#include "data/ztable_employee.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

constexpr int err_invalid_array_index = 381;

[[noreturn]] void raise_not_a_number(const char* source) {
    throw run_time_error(err_type_mismatch, QString::fromLatin1(source), QStringLiteral("Type mismatch: ''"));
}

// The requirement row, or nullptr when the editor has listed none at that row.
const roster_requirement_row* requirement_row_at(const roster_week& week, int row) {
    const std::vector<roster_requirement_row>& rows = week.requirement_rows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

// An id of a requirement row; a row or id the editor has not written is a type mismatch, as
// reading a number out of an empty cell is.
int requirement_row_id(int row, std::optional<int> roster_requirement_row::*id, const char* source) {
    const roster_requirement_row* r = requirement_row_at(current_week(), row);
    if (r == nullptr || !(r->*id))
        raise_not_a_number(source);
    return *(r->*id);
}

int requirement_row(int row) {
    return current_week().periods.split_parameter_grid != 0 ? row : 0;
}

} // namespace

int get_current_location_id() {
    const std::optional<int> location_id = current_week().location_id();
    // An editor without any location has nothing to show: whatever asks for it fails.
    if (!location_id)
        throw run_time_error(err_invalid_array_index, QStringLiteral("LocationCombo"),
                             QStringLiteral("Invalid property array index"));
    return *location_id;
}

int get_current_job_description_id() {
    const roster_week& week = current_week();
    if (week.job_description_count() == 0) {
        message_box(QStringLiteral("Error: Tried called get_current_job_description_id() when "
                                   "Roster_Frm.ClassJobDescriptionCombo not populated."));
        return 0;
    }
    return week.job_description_id();
}

int get_current_class_id(int row) {
    return requirement_row_id(row, &roster_requirement_row::class_id, "get_current_class_id");
}

int get_requirement_row_job_description_id(int row) {
    return requirement_row_id(requirement_row(row), &roster_requirement_row::job_description_id,
                              "get_requirement_row_job_description_id");
}

QString get_requirement_row_text(int row) {
    const roster_requirement_row* r = requirement_row_at(current_week(), requirement_row(row));
    return r ? r->text : QString();
}

int is_class_job_description_mode() {
    return current_week().class_job_description_mode();
}

QString employee_list_row_text(int row) {
    const roster_week& week = current_week();
    const roster_day_record& d = week.data.days[week.current_day()];
    if (row >= 0 && row < d.employee_count)
        return get_employee_name_by_id(d.employees[row + 1].employee_Id).value_or(QString());
    if (row == d.employee_count)
        return QStringLiteral("<Add Employee>");
    return QString();
}

bool has_selected_bookings() {
    const roster_week& week = current_week();
    if (!week.grid_has_selection())
        return false;
    const roster_grid_selection& s = week.grid_selection();
    const int first_row = std::min(s.start_row, s.end_row);
    const int last_row = std::max(s.start_row, s.end_row);
    const int first_col = std::min(s.start_col, s.end_col);
    const int last_col = std::max(s.start_col, s.end_col);
    // Rows below the last employee (the "<Add Employee>" row, rows added for display) hold no one.
    const int last_position =
        std::min(last_row + 1, current_week().data.days[current_week().current_day()].employee_count);
    for (int p = first_col + 1; p <= last_col + 1; ++p)
        for (int e = first_row + 1; e <= last_position; ++e)
            if (get_cell_location_id(current_week().current_day(), p, e) != 0)
                return true;
    return false;
}

bool has_selected_employees() {
    roster_view& view = current_roster_view();
    const roster_grid_selection& s = current_week().grid_selection();
    const int first_row = std::min(s.start_row, s.end_row);
    const int last_row = std::max(s.start_row, s.end_row);
    for (int row = first_row; row <= last_row; ++row) {
        // The list's current row follows the rows read, as the user sees it move.
        view.set_employee_list_row(row);
        const QString text = employee_list_row_text(row);
        if (!text.isEmpty() && text != QStringLiteral("<Add Employee>"))
            return true;
    }
    return false;
}

} // namespace corvane
