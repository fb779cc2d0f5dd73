/*
 * Works out the week editor's start-up state without any widget: period counts and roster start
 * from the preferences, the opening week's scalars, the preferences applied to the menus, and the
 * entries of the location and job-description selectors. Several functions write through
 * current_week() as well as returning values, and process_user_preferences also stores preferences
 * back. The location and job-description entries come from database queries, and the
 * job-description query is assembled from one shared FROM and WHERE tail.
 */
#include "roster/editor/roster_editor_startup.h"

#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_department_class.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Any nonzero stored value counts as set, so both 1 and -1 read as true.
bool preference_flag(const char* name) {
    return get_user_preference(QString::fromLatin1(name)) != 0;
}

} // namespace

void initialise_roster_globals(roster_editor_values& values) {
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    // Only 48 and 96 are recognised; any other count leaves per_hour, per_day and minutes as
    // current_week() already held them. For 96 periods a day, 96 / 24 gives 4 per hour and 60 / 4
    // gives 15 minutes.
    if (periods == 48) {
        current_week().periods.per_hour = 2;
        current_week().periods.per_day = 48;
        current_week().periods.minutes = 30;
    } else if (periods == 96) {
        current_week().periods.per_hour = 4;
        current_week().periods.per_day = 96;
        current_week().periods.minutes = 15;
    }
    values.grid_line_width = get_user_preference(QStringLiteral("gridline_width"));
    values.roster_start_actual_period = get_roster_start_time_as_actual_period();
    // The editor opens on day 1 of the week.
    current_week().set_current_day(1);
}

void initialise_roster_data_struct(int minutes_per_period) {
    set_roster_week_containing_date(clock_today());
    current_week().data.booking_view_mode = booking_view_scheduled;
    current_week().data.minutes_per_period = minutes_per_period;
    current_week().data.roster_start_period =
        get_user_preference(QStringLiteral("roster_start_time_as_actual_period"));
    // Zero means no grid drag is in progress when the editor opens.
    current_week().data.grid_mouse_down = 0;
}

roster_editor_preferences process_user_preferences() {
    roster_editor_preferences p;
    p.requirements_resolution = get_user_preference(QStringLiteral("workforce_requirements_by"));
    // Only a stored value of exactly 2 selects standard time.
    p.standard_time = get_user_preference(QStringLiteral("24 Hour")) == 2;
    p.use_required_shifts = preference_flag("use_required_shifts");
    // The week's periods keep the -1 / 0 convention for true and false, while the returned struct
    // holds a bool.
    current_week().periods.include_breaks_in_total_hours =
        preference_flag("include_breaks_in_total_hours") ? -1 : 0;
    p.split_parameter_grid = get_user_preference(QStringLiteral("split_parameter_grid")) == 2;
    current_week().periods.split_parameter_grid = p.split_parameter_grid ? -1 : 0;
    p.view_employee_preference_times = preference_flag("view_employee_preference_times");
    p.view_employee_preference_times_over_bookings =
        preference_flag("view_employee_preference_times_over_bookings");
    // Each start-up stores 0 here, so the job-description view never carries over from an earlier
    // session.
    update_user_preference(QStringLiteral("view_bookings_by_job_description"), 0);
    p.show_class_abbreviations = get_user_preference(QStringLiteral("Show_Class_Abbreviations"));
    // Unlike preference_flag, only exactly -1 counts, so a stored 1 leaves the control grid off.
    p.control_grid = get_user_preference(QStringLiteral("control_grid")) == -1;
    // The preference is written only when it is set, so one that is already off is not stored
    // again.
    if (preference_flag("view_required_shifts"))
        update_user_preference(QStringLiteral("view_required_shifts"), 0);
    return p;
}

std::vector<roster_location_entry> read_location_names() {
    std::vector<roster_location_entry> locations;
    // Ordered by name, so that the selector shows the locations in this order and
    // remembered_location_index can return a position in it.
    db::query q(QStringLiteral("SELECT Location_Id, Location_Name FROM Location ORDER BY Location_Name"),
                QStringLiteral("load_location_names"));
    q.exec();
    while (q.next())
        locations.push_back(
            {q.text(QStringLiteral("Location_Name")), q.integer(QStringLiteral("Location_Id"))});
    return locations;
}

// For location ids 5, 9, 2 and a remembered 9 the result is 1; a remembered 7 gives 0. If ids
// repeat, the first match wins.
int remembered_location_index(const std::vector<roster_location_entry>& locations, int last_location) {
    if (locations.empty())
        return -1;
    for (std::size_t i = 0; i < locations.size(); ++i)
        if (locations[i].location_id == last_location)
            return static_cast<int>(i);
    return 0;
}

// For example, 1 gives 1 and 2 gives -1.
int booking_type_index(int view_bookings_by) {
    return view_bookings_by == 0 || view_bookings_by == 1 ? view_bookings_by : -1;
}

std::vector<roster_job_description_entry> read_class_job_descriptions(int location_id, int view_by) {
    // Departments reach the location through Department_Location, and classes reach the
    // departments through Department_Class. DISTINCT drops the repeats when a class belongs to
    // several departments at the location.
    static const QString common = QStringLiteral(
        " FROM class_job_description_pay_rate cjdpr, job_description jd, Department_Class AS Dep_Cl"
        " WHERE Dep_Cl.Department_Id IN (SELECT Department_Id FROM Department_Location"
        " WHERE Location_Id = :location_id)"
        " AND Dep_Cl.Class_Id = cjdpr.Class_Id"
        " AND cjdpr.Job_Description_Id = jd.Job_Description_Id");
    // The SQL is chosen before any query is built, so an unknown view_by throws without touching
    // the database.
    QString sql;
    // Selecting a constant 0 as Class_Id lets DISTINCT merge rows that differ only by class, and
    // gives those entries class_id 0.
    if (view_by == 0)
        sql = QStringLiteral("SELECT DISTINCT jd.Description, 0 AS Class_Id, cjdpr.Job_Description_Id") +
              common + QStringLiteral(" ORDER BY jd.Description, cjdpr.Job_Description_Id");
    else if (view_by == 1)
        sql = QStringLiteral("SELECT DISTINCT jd.Description, cjdpr.Class_Id, cjdpr.Job_Description_Id") +
              common + QStringLiteral(" ORDER BY jd.Description, cjdpr.Class_Id, cjdpr.Job_Description_Id");
    else
        throw run_time_error(err_invalid_argument, QStringLiteral("load_class_job_description_combo"),
                             QStringLiteral("The job descriptions cannot be listed by '%1'.").arg(view_by));

    std::vector<roster_job_description_entry> entries;
    db::query q(sql, QStringLiteral("load_class_job_description_combo"));
    q.bind(QStringLiteral(":location_id"), location_id);
    q.exec();
    while (q.next()) {
        roster_job_description_entry entry;
        entry.class_id = q.integer(QStringLiteral("Class_Id"));
        entry.job_description_id = q.integer(QStringLiteral("Job_Description_Id"));
        const QString description = q.text(QStringLiteral("Description"));
        // In class mode the text joins the abbreviation and the description with a slash, so an
        // abbreviation "FT" and "Chef" give "FT/Chef".
        entry.text =
            view_by == 1 ? get_class_abbreviation_by_id(entry.class_id) + u'/' + description : description;
        entries.push_back(entry);
    }
    return entries;
}

QString all_job_descriptions_text(int view_by) {
    // Any nonzero view_by gets the class caption, including values that
    // read_class_job_descriptions rejects.
    return view_by != 0 ? QStringLiteral("All Class / Job Descriptions")
                        : QStringLiteral("All Job Descriptions");
}

QStringList booking_type_texts() {
    return {QStringLiteral("Job Description"), QStringLiteral("Class / Job Description")};
}

QString class_for_location_warning(int location_id, const QString& location_text) {
    // An empty string means the location has at least one department-class link and no warning is
    // needed.
    if (count_department_classes_by_location(location_id) != 0)
        return QString();
    const QStringList lines{
        QStringLiteral("There are no Location-Department-Class relationships established for the current "
                       "Location ('") +
            location_text.trimmed() + QStringLiteral("')."),
        QString(),
        QStringLiteral("You can start adding Employees and creating corvane for a Location after these "
                       "relationships have been established."),
        QStringLiteral("From the main corvane form do the following:"),
        QString(),
        QStringLiteral("1. From the [Department] menu, select [Department-Class Relationships]"),
        QStringLiteral(
            "2. Nominate the 'Classes' (of Employee) that you want assigned to each 'Department'."),
        QStringLiteral("       e.g. The 'Chefs' Department can have 'Full Time' (Class) Employees."),
        QString(),
        QStringLiteral("3. From the [Department] menu, select [Department-Location Relationships]"),
        QStringLiteral("4. Nominate the 'Locations' that (Employees of) each 'Department' can work at."),
        QStringLiteral("       e.g. Employees of the 'Chefs' Department can work at the 'Northside Kitchen' "
                       "Location."),
    };
    // The empty QString entries become blank lines once the list is joined with CRLF.
    return lines.join(QStringLiteral("\r\n"));
}

QString roster_frm_setup_error(const QString& description) {
    // The description is appended with no separator, so any leading space or punctuation must come
    // from the caller.
    return QStringLiteral("Error: RosterFrm: Error setting up the Roster form.") + description;
}

} // namespace corvane
