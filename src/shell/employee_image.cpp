/*
 * A fixed table of sixteen captions and picture names indexed by position, with accessors that
 * give an empty text outside 0 to 15. The chosen picture is read from and written to fields of
 * reference_field_value table 5.
 */
#include "shell/employee_image.h"

#include "data/ztable_reference_field_value.h"

#include <array>

namespace corvane {

namespace {

// Both point at string literals with static storage. The table owns nothing.
struct employee_image {
    const char* caption;
    const char* name;
};

// Two pictures share the caption "Hospitality"; the fireman is captioned "Lifesaving".
constexpr std::array<employee_image, employee_image_count> images{{
    {"Call Centre", "EMPLOYEE-CALLCENTRE"},
    {"Hospitality", "EMPLOYEE-CHEF"},
    {"Airline", "EMPLOYEE-AIRLINE"},
    {"Airline Staff", "EMPLOYEE-AIRLINE-STAFF"},
    {"Airport", "EMPLOYEE-AIRPORT"},
    {"Medical Services", "EMPLOYEE-DOCTOR"},
    {"Dentistry", "EMPLOYEE-DENTIST"},
    {"Factory / Engineering", "EMPLOYEE-FACTORY"},
    {"Medical Services - Nursing", "EMPLOYEE-NURSING"},
    {"Retail", "EMPLOYEE-RETAIL"},
    {"Retail - Food Services", "EMPLOYEE-GROCERYRETAIL"},
    {"Hospitality", "EMPLOYEE-HOSPITALITY"},
    {"Community Service", "EMPLOYEE-COMMUNITYSERVICE"},
    {"Laboritory", "EMPLOYEE-LABORATORY"},
    {"Lifesaving", "EMPLOYEE-FIREMAN"},
    {"Emergency Services", "EMPLOYEE-LIFESAVING"},
}};

// The table and the two field numbers the chosen picture is kept under.
constexpr int image_table = 5;
constexpr int show_choice_field = 1;
constexpr int choice_field = 2;

} // namespace

// Bounds-checked: for example, position 16 or -1 gives an empty caption rather than reading past
// the table.
QString employee_image_caption(int position) {
    return position >= 0 && position < employee_image_count ? QLatin1String(images[position].caption)
                                                            : QString();
}

QString employee_image_name(int position) {
    return position >= 0 && position < employee_image_count ? QLatin1String(images[position].name)
                                                            : QString();
}

QString chosen_employee_image_name() {
    // Only the exact text "1" in the show field lets the stored name through. Any other value,
    // including an empty one, gives an empty name.
    if (get_reference_field_value(image_table, show_choice_field) != QLatin1String("1"))
        return QString();
    return get_reference_field_value(image_table, choice_field);
}

void change_image(int position) {
    // Always writes the choice field. An out-of-range position stores an empty name.
    update_reference_field_value({image_table, choice_field, employee_image_name(position)});
}

} // namespace corvane
