/*
 * Defines the six set-up steps of the getting-started wizard, the test for each step and their
 * texts, and keeps the wizard's position in the user preference "Getting Started". A step counts
 * as complete when its table holds at least one row. check_for_completed_steps runs all six tests
 * and writes the lowest incomplete step as the position, or 7 when none is incomplete. Every table
 * here is addressed by the same step index 0..5, so the steps table, both text tables and the
 * switch must stay in the same order. The lookups use std::array::at, so an index outside 0..5
 * throws std::out_of_range instead of reading past the end.
 */
#include "shell/getting_started.h"

#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_department_class.h"
#include "data/ztable_department_location.h"
#include "data/ztable_employee.h"
#include "data/ztable_location.h"

#include <QStringList>

namespace corvane {

namespace {

// Row n is step n. check_box is the object name the wizard looks up to find the step's box, and
// window is the registered window that Go opens. The employee row has none, because that step
// first asks for a department.
constexpr std::array<getting_started_step, getting_started_step_count> steps{{
    {"Check1", "Setup Location Details", "&Add Location/s", "add_location_frm"},
    {"Check2", "Setup Class / Award Details", "&Add Class/Award/s", "add_class_frm"},
    {"Check3", "Setup Department Details", "&Add Department", "add_department_frm"},
    {"Check4", "Setup Department / Class Relationships", "&Add Department-Class Relationships",
     "department_class_relationships_Frm"},
    {"Check5", "Setup Department / Location Relationships", "&Add Department-Location Relationships",
     "department_location_relationships_frm"},
    {"Check6", "Setup Employee Details", "&Add Employee", ""},
}};

// The key under which the integer position is stored.
const QString preference = QStringLiteral("Getting Started");
// Paragraphs are separated by one empty line, written with Windows line endings.
const QString blank_line = QStringLiteral("\r\n\r\n");

QString paragraphs(const QStringList& texts) {
    return texts.join(blank_line);
}

} // namespace

const getting_started_step& getting_started_step_at(int index) {
    // Throws std::out_of_range for an index outside 0..5.
    return steps.at(std::size_t(index));
}

bool is_getting_started_step_complete(int index) {
    switch (index) {
    case 0:
        return count_locations() >= 1;
    case 1:
        return count_classes() >= 1;
    case 2:
        return count_departments() >= 1;
    case 3:
        return count_department_classes() >= 1;
    case 4:
        return count_department_locations() >= 1;
    case 5:
        return count_employees() >= 1;
    default:
        // Any other index counts as incomplete.
        return false;
    }
}

// The walk runs from the last step down, so each incomplete step overwrites the position written
// before it, and the last write is the lowest incomplete step. For example, with steps 2 and 4
// incomplete the stored position goes 7, then 4, then 2. Position 6 is never written here.
std::array<bool, getting_started_step_count> check_for_completed_steps() {
    std::array<bool, getting_started_step_count> complete{};
    // 7 is kept only when every test passes.
    set_getting_started_position(7);
    for (int index = getting_started_step_count - 1; index >= 0; --index) {
        complete[std::size_t(index)] = is_getting_started_step_complete(index);
        if (!complete[std::size_t(index)])
            set_getting_started_position(index);
    }
    return complete;
}

int getting_started_position() {
    return get_user_preference(preference);
}

void set_getting_started_position(int position) {
    update_user_preference(preference, position);
}

QString getting_started_welcome_text() {
    // Five paragraphs, the fourth being the single word "OR", joined with blank lines.
    return paragraphs(
        {QStringLiteral("Welcome to the Corvane Staff Scheduling software for Windows."),
         QStringLiteral("This utility will take you through the 'First Steps', so that you can start "
                        "creating Corvane quickly and easily."),
         QStringLiteral("The 'Completed Steps' frame on the left keeps track of where you are in the "
                        "setup process."),
         QStringLiteral("Click on the [Next] button below to continue."), QStringLiteral("OR"),
         QStringLiteral("Press the [Skip...] button below and start using a pre-populated Corvane "
                        "datatabase,including 15 staff, and all Classes, Locations, Departments "
                        "already set for you.")});
}

QString getting_started_all_complete_text() {
    return paragraphs({QStringLiteral("Congratulations! Corvane has verified that all steps are complete."),
                       QStringLiteral("You are now ready to start creating Corvane."),
                       QStringLiteral("Click on [Finish] to be returned to the main Corvane menu.")});
}

QString getting_started_step_notes(int index) {
    static const std::array<QStringList, getting_started_step_count> notes{{
        {QStringLiteral("Step 1. Setting up Location details."),
         QStringLiteral("You need to create at least one 'Location' at which you can schedule Employees."),
         QStringLiteral(
             "Hint: If you only have one Location, then create a Location using your organisation's "
             "name as the 'Location Name'."),
         QStringLiteral("Click on the [Add Location/s] button below to enter Class details.")},
        {QStringLiteral("Step 2. Setting up Class/Award details."),
         QStringLiteral("Before you can create Employee details, you need to create 'Class' details."),
         QStringLiteral(
             "Classes store 'Award' (payment) type information as well as 'Job Descriptions' for your "
             "Employees."),
         QStringLiteral("Click on the [Add Class/Award/s] button below to enter Class details.")},
        {QStringLiteral(
             "Step 3. Setup 'Departments'. You need at least one Department to put Employee details "
             "within"),
         QStringLiteral("Hint: If you only have one group of Employees, then create a Department using your "
                        "organisation's name as the 'Department Name'."),
         QStringLiteral("Click on the [Add Department/s] button below to enter Class details.")},
        {QStringLiteral("Step 4. Setup Department-Class Relationships. You need to enter at least one "
                        "Department-Class Relationship before you can create Corvane."),
         QStringLiteral("Click on the [Add Department-Class Relationships] button below to start entering "
                        "'Department-Class Relationship' details.")},
        {QStringLiteral("Step 5. Setup Department-Location Relationships. You need to enter at least one "
                        "Department-Location Relationship before you can create Corvane."),
         QStringLiteral("Click on the [Add Department-Location Relationships] button below to start entering "
                        "'Department-Location Relationship' details.")},
        {QStringLiteral(
             "Step 6. Setup Employee Details. You need to enter the Employee details of your staff "
             "before you can create Corvane."),
         QStringLiteral("Click on the [Add Employee] button below to start entering Employee Details.")},
    }};
    // Adds the step's own paragraphs to a closing prompt, each separated by a blank line.
    return paragraphs(notes.at(std::size_t(index)) +
                      QStringList{QStringLiteral("Click on the [Next] button when you are done.")});
}

QString getting_started_completion_text(int index) {
    static const std::array<std::array<const char*, 3>, getting_started_step_count> texts{{
        {"Step 1 'Setting up Location Details' is complete.",
         "You may add more Locations before progressing if you wish. ",
         "NB You can add more Locations within Corvane at any time."},
        {"Step 2 'Setting up Class/Award Details' is complete.",
         "You may add more Class/Award Details before progressing if you wish. ",
         "NB You can add more Class/Award Details within Corvane at any time."},
        {"Step 3 'Setting up 'Department' details is complete.",
         "You may add more Departments before progressing if you wish. ",
         "NB You can add more Department details within Corvane at any time."},
        {"Step 4 'Setting up 'Department-Class Relationship' details is complete.",
         "You may edit the 'Department-Class Relationships' before progressing if you wish. ",
         "NB You can add more 'Department-Class Relationship' details within Corvane at any time."},
        {"Step 4 'Setting up 'Department-Location Relationship' details is complete.",
         "You may edit the 'Department-Location Relationships' before progressing if you wish. ",
         "NB You can add more 'Department-Location Relationship' details within Corvane at any time."},
        {"Step 4 'Setting up 'Employee' details is complete.",
         "You may add more Employees before progressing if you wish. ",
         "NB You can add more Employee details within Corvane at any time."},
    }};
    const auto& text = texts.at(std::size_t(index));
    // The first two texts are joined by a single line break, and the prompt and the final note
    // each follow a blank line. The three-part layout is the same for every step.
    return QLatin1String(text[0]) + QStringLiteral("\r\n") + QLatin1String(text[1]) + blank_line +
           QStringLiteral("Click on the [Next] button go to the next step.") + blank_line +
           QLatin1String(text[2]);
}

} // namespace corvane
