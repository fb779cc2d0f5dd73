/*
 * Calls get_user_preference for each of the ten display option names in turn and drops what it
 * returns; only the effect of the calls on later reads matters.
 */
#include "roster/editor/display_options.h"

#include "app/preferences.h"

#include <QString>

namespace corvane {

void read_display_options() {
    for (const char* option :
         {"roster_period_count", "workforce_requirements_by", "view_bookings_by_job_description",
          "view_required_shifts", "gridline_width", "24 Hour", "view_employee_preference_times",
          "view_employee_preference_times_over_bookings", "use_required_shifts", "Show_Class_Abbreviations"})
        get_user_preference(QString::fromLatin1(option));
}

} // namespace corvane
