/*
 * Builds the start-hour choices and the warning text for the roster start dialog.
 */
#include "roster/dialogs/roster_start_hours.h"

#include <QStringList>

namespace corvane {

QList<roster_start_hour> roster_start_hours(int periods_per_day) {
    // Periods per hour: 48 periods give 2 and 96 give 4.
    const int per_hour = periods_per_day / 24;
    QList<roster_start_hour> hours;
    // Periods are counted from 1. With 96 periods, midnight is period 1, " 6 am" is 6 * 4 + 1 =
    // 25, and noon, shown as " 12 pm", is 49.
    for (int h = 0; h <= 12; ++h)
        hours << roster_start_hour{u' ' + QString::number(h) +
                                       (h < 12 ? QStringLiteral(" am") : QStringLiteral(" pm")),
                                   h * per_hour + 1};
    return hours;
}

QString roster_start_warning_text() {
    // The paragraphs are joined with a blank line between them, using CR-LF line ends.
    return QStringList{
        QStringLiteral(
            "Warning! Changing the 'Start Time' of the Roster Form will affect the following items"),
        QStringLiteral("- Roster Booking start and end times."),
        QStringLiteral(
            "Warning! Changing the 'Start Time' of the Roster Form may affect the following items"),
        QStringLiteral("- 'Employee Availability' preferences set for each Employee."),
        QStringLiteral("This is because 'Preferred Start Time' and 'Preferred End Time' values for each "
                       "Employee may overlap the new time range of the Roster Day."),
        QStringLiteral("Kaso recommends that you check the Employee Availability Preferences after you "
                       "change the 'Roster Start Time'."),
        QStringLiteral(
            "Click on [OK] to continue, or click on [Cancel] to keep the existing 'Roster Start Time'."),
    }
        .join(QStringLiteral("\r\n\r\n"));
}

} // namespace corvane
