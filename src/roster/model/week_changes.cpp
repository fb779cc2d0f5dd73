#include "roster/model/week_changes.h"

#include "app/day_numbers.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "roster/model/unread_day_read.h"

namespace corvane {

QList<int> days_with_unsaved_changes() {
    QList<int> days;
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (day_has_unsaved_changes(day))
            days << day;
    return days;
}

QString day_names_text(const QList<int>& days) {
    QStringList names;
    for (int day : days)
        names << (day >= 1 ? get_day_name(convert_roster_day_nr_to_weekday(day))
                           : QStringLiteral("the day before the week"));
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

void drop_day_changes(int day) {
    roster_day_record& d = current_week().data.days[day];
    d.unsaved_changes = 0;
    d.handed_off_employee_ids.clear();
    d.loaded = 0;
    // Nothing of the day is left to save or to undo.
    current_week().notify_day_saved(day);
}

bool save_day_if_edited(int day, const day_save_selection& selection, std::optional<bool> actual,
                        const QString& command, unedited_day unedited) {
    if (!day_has_unsaved_changes(day)) {
        if (unedited == unedited_day::read_again)
            current_week().data.days[day].loaded = 0;
        return false;
    }
    save_roster_day(day, selection, actual, command);
    return true;
}

bool save_day_first(int day, const day_save_selection& selection, std::optional<bool> actual,
                    const QString& command, const QString& source, const QString& not_done,
                    unedited_day unedited) {
    try {
        save_day_if_edited(day, selection, actual, command, unedited);
    } catch (const run_time_error& error) {
        if (save_failure_already_told(error))
            return false;
        report_command_error(error, source,
                             with_changes_outcome(QStringLiteral("The day shown could not be saved, so ") +
                                                      not_done + QLatin1Char('.'),
                                                  false, true));
        return false;
    }
    return true;
}

} // namespace corvane
