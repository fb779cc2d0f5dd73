/*
 * Holds the hint text the class windows show for each control, keyed by the control's name. A
 * static table keeps each hint as a list of lines. class_help_text copies one entry, swaps in the
 * window-specific first line where the entry asks for it, and joins the lines with CR LF.
 * class_help_controls lists the names that have an entry.
 */
#include "classes/class_help_texts.h"

#include <QHash>

namespace corvane {

namespace {

// The lines of each hint, joined by CR LF. The first line of list1's hint differs between the
// windows ("@LIST1@" stands for it).
const QHash<QString, QStringList>& help_lines() {
    // A function-local static, so the table is built once, on the first call, and then shared by
    // every later call. Empty strings in an entry are kept as blank lines. For example, field5's
    // second line is empty, so its hint ends with one CR LF, and DBGrid1's two empty lines make
    // its hint end with two.
    static const QHash<QString, QStringList> lines{
        {QStringLiteral("Text4"),
         {QStringLiteral("Sets the 'Class Name' of this Class. Classes are used to define wrok rules for a "
                         "group (or Class) of Employees.")}},
        {QStringLiteral("Text3"),
         {QStringLiteral("Sets the 'Class Abbreviation' for this Class. Used for Reporting and 'Workforce "
                         "Requirements' setting purposes.")}},
        {QStringLiteral("field1"),
         {QStringLiteral("Sets the 'Maximum Hours Per Week' for this Class. Employees, of this Class, with "
                         "Roster Bookings (for the Roster Week) that total more than this duration will be "
                         "flagged for reporting when you perform an 'AutoAssist Check Roster'."),
          QStringLiteral("NB Corvane will not 'automatically' assign Employees of this Class to more than "
                         "this duration within any one 'Roster Week'.")}},
        {QStringLiteral("field2"),
         {QStringLiteral("Sets the 'Minimum Hours Per Week' for this Class. Employees, of this Class, with "
                         "Roster Bookings (for the Roster Week) that total less than this duration will be "
                         "flagged for reporting when you perform an 'AutoAssist Check Roster'."),
          QStringLiteral("NB Corvane will always attempt to 'automatically' assign Employees of this Class "
                         "to at least this duration within any one 'Roster Week'.")}},
        {QStringLiteral("field3"),
         {QStringLiteral("Sets the 'Maximum Hours Per Day' for this Class. Employees, of this Class, with "
                         "Roster Bookings (for the Roster Day) that total more than this duration will be "
                         "flagged for reporting when you perform an 'AutoAssist Check Roster'."),
          QStringLiteral("NB Corvane will not 'automatically' assign Employees of this Class to more than "
                         "this duration within any one 'Roster Day'.")}},
        {QStringLiteral("field4"),
         {QStringLiteral("Sets the 'Minimum Hours Per Day' for this Class. Employees, of this Class, with "
                         "Roster Bookings (for the Roster Day) that total less than this duration will be "
                         "flagged for reporting when you perform an 'AutoAssist Check Roster'."),
          QStringLiteral("NB If Corvane 'automatically' assigns Employees of this Class to a 'Roster Day', "
                         "it will at least allocate this duration of time to the Employee.")}},
        {QStringLiteral("field5"),
         {QStringLiteral("Sets the 'Saturday Penalty Rate' for this Class. The percentage rate entered into "
                         "this field is applied to the 'Pay Rate' of Employees of this Class, when "
                         "calculating indicative Workforce Costs for Roster Bookings on a Saturday."),
          QStringLiteral("")}},
        {QStringLiteral("field6"),
         {QStringLiteral("Sets the 'Sunday Penalty Rate' for this Class. The percentage rate entered into "
                         "this field is applied to the 'Pay Rate' of Employees of this Class, when "
                         "calculating indicative Workforce Costs for Roster Bookings on a Sunday."),
          QStringLiteral("")}},
        {QStringLiteral("field7"),
         {QStringLiteral("Sets the 'Public Holiday Penalty Rate' for this Class. The percentage rate entered "
                         "into this field is applied to the 'Pay Rate' of Employees of this Class, when "
                         "calculating indicative Workforce Costs for Roster Bookings on a Public Holiday."),
          QStringLiteral("")}},
        {QStringLiteral("Check1"),
         {QStringLiteral(
              "- Tick this box if the 'Day Penalty Rates' listed override the 'Overtime Penalties'."),
          QStringLiteral(
              "i.e. If an Employee, of this Class, is eligible for both a 'Day Penalty Rate' and an "
              "'Overtime Penalty Rate' (because of a 'Roster Booking'), when this box is ticked the 'Day "
              "Penalty Rate' will be applied (not the 'Overtime Penalty Rate').")}},
        {QStringLiteral("field9"),
         {QStringLiteral("Sets the 'Hours to Compulsory Break'. Employees of this class that are assigned "
                         "Rotser bookings greater than this duration will be assigned a 'Compulsory Break' "
                         "equal to the duration that you set in the 'Length of Compulsory Break' field.")}},
        {QStringLiteral("field10"),
         {QStringLiteral("Sets the 'Length of Compulsory Break'. Employees of this class that are assigned "
                         "Rotser bookings greater than the 'Hours to Compulsory Break' will be assigned a "
                         "'Compulsory Break' equal to the duration that you set in this field.")}},
        {QStringLiteral("Text1"),
         {QStringLiteral("· Edit/Add a PayRate in this text box."),
          QStringLiteral("· Press [Enter] to save changes.")}},
        {QStringLiteral("list1"),
         {QStringLiteral("@LIST1@"), QStringLiteral("· Highlight (Click on) a PayRate to edit."),
          QStringLiteral("· Double Click to delete a PayRate")}},
        {QStringLiteral("Text2"),
         {QStringLiteral("· Edit/Add a Job Description in this text box."),
          QStringLiteral("· Press [Enter] to save changes.")}},
        {QStringLiteral("List2"),
         {QStringLiteral("· Click on a Job Description to edit."),
          QStringLiteral("· Double Click to delete a Job Description")}},
        {QStringLiteral("DBGrid1"),
         {QStringLiteral("- Click 'Add New' to add a new 'Overtime Rule'."),
          QStringLiteral("- Select Row the press [Delete] key to delete an 'Overtime Rule'."),
          QStringLiteral("- Modiy the 'Overtime Code', 'Duration' and 'Penalty Rate' to suit this Class."),
          QStringLiteral(""), QStringLiteral("")}},
        {QStringLiteral("DBGrid2"),
         {QStringLiteral("Allows you to set the maximum days an Employee, of this Class, can work within a "
                         "given number of days."),
          QStringLiteral("- Click 'Add Rule' to add a new 'Work Rule'."),
          QStringLiteral("- Select Row then press [Delete] key to delete a 'Work Rule'."),
          QStringLiteral("- Modify the 'Maximum Days' and 'Within Nr Days' fields to suit this Class.")}},
        {QStringLiteral("DBGrid3"),
         {QStringLiteral("Allows you to set the 'preferred' maximum days an Employee, of this Class, can "
                         "work within a given number of days."),
          QStringLiteral("NB 'Preferred Work Rules' are used for 'automatic' scheduling."),
          QStringLiteral("- Click 'Add Rule' to add a new 'Work Rule'."),
          QStringLiteral("- Select Row then press [Delete] key to delete a 'Work Rule'."),
          QStringLiteral("- Modify the 'Maximum Days' and 'Within Nr Days' fields to suit this Class.")}},
    };
    // Returned by reference, so callers read the single table without copying it.
    return lines;
}

} // namespace

// A control's hint is the same in both windows, except for list1's first line.
QString class_help_text(class_window window, const QString& control_name) {
    // value() hands back a copy of the entry, or an empty list for a name the table lacks.
    // Changing the first line below therefore never alters the shared table, and an unknown name
    // yields an empty hint.
    QStringList lines = help_lines().value(control_name);
    if (!lines.isEmpty() && lines.first() == u"@LIST1@")
        lines.first() =
            window == class_window::add
                ? QStringLiteral("\u00b7 Click on a PayRate to view its associated Job     Descriptions.")
                : QStringLiteral("\u00b7 Click on a PayRate to view its associated Job Descriptions.");
    // A single-line hint comes back unchanged, with no separator. field1's two lines become "first
    // line" + CR LF + "second line".
    return lines.join(QStringLiteral("\r\n"));
}

// The names come in the hash's own order, which is not the order the table was written in, so
// callers must not rely on it.
QStringList class_help_controls() {
    // Each returned name gives a non-empty hint from class_help_text for either window.
    return help_lines().keys();
}

} // namespace corvane
