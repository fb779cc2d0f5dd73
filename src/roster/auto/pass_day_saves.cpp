#include "roster/auto/pass_day_saves.h"

#include "app/day_numbers.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <QLocale>
#include <algorithm>
#include <utility>

namespace corvane {

namespace {

enum pass_day_answer : int { pass_day_save_anyway = 0, pass_day_cancel = 1 };

// Whether the day holds something that no save has written: the planner's edit or the pass's
// exchange.
bool day_holds_changes(int day) {
    const roster_day_record& d = current_week().data.days[day];
    return d.unsaved_changes != 0 || !d.handed_off_employee_ids.isEmpty();
}

QString day_name(int day) {
    return get_day_name(convert_roster_day_nr_to_weekday(day));
}

// "Monday", "Monday and Tuesday", "Monday, Tuesday and Friday".
QString joined_names(const QStringList& names) {
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

} // namespace

pass_day_saves::pass_day_saves(QString command, int location_id, int class_id, int job_description_id)
    : command_(std::move(command)), location_id_(location_id), class_id_(class_id),
      job_description_id_(job_description_id) {}

void pass_day_saves::join(int day, int other_day) {
    if (day != other_day)
        joins_.append({day, other_day});
}

QList<int> pass_day_saves::group_of(int day) const {
    QList<int> group{day};
    for (qsizetype i = 0; i < group.size(); ++i)
        for (const auto& [a, b] : joins_) {
            const int other = a == group[i] ? b : b == group[i] ? a : 0;
            if (other != 0 && !group.contains(other) && day_holds_changes(other))
                group << other;
        }
    std::sort(group.begin(), group.end());
    return group;
}

QList<int> pass_day_saves::unsaved_changed_days() const {
    QList<int> days;
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (day_holds_changes(day))
            days << day;
    return days;
}

QString pass_day_saves::days_text(const QList<int>& days) const {
    QStringList names;
    for (int day : days)
        names << day_name(day);
    return joined_names(names);
}

QString pass_day_saves::stop_outcome_text() const {
    QList<int> saved = saved_days_;
    std::sort(saved.begin(), saved.end());
    saved.erase(std::unique(saved.begin(), saved.end()), saved.end());
    const QList<int> kept = unsaved_changed_days();
    QString text = saved.isEmpty()
                       ? QStringLiteral("No day has been saved.")
                       : days_text(saved) + (saved.size() == 1 ? QStringLiteral(" has been saved.")
                                                               : QStringLiteral(" have been saved."));
    if (!kept.isEmpty())
        text += QStringLiteral(" The changes to ") + days_text(kept) +
                QStringLiteral(" have not been saved and stay in the roster you are editing.");
    return text;
}

QString pass_day_saves::question_text(int day) const {
    const QString date = QLocale::c().toString(roster_day_date(day), QStringLiteral("d MMMM yyyy"));
    return QStringLiteral("Another planner has saved changes to ") + day_name(day) + u' ' + date +
           QStringLiteral(" since ") + command_ + QStringLiteral(" read the week, and ") + command_ +
           QStringLiteral(" has changed that day too. Nothing of it has been saved yet.\r\n\r\n"
                          "Save Anyway writes the day as ") +
           command_ +
           QStringLiteral(" left it, over the other planner's changes.\r\n"
                          "Cancel stops ") +
           command_ + QStringLiteral(": ") + stop_outcome_text();
}

bool pass_day_saves::save(int day, const std::function<void(int)>& written) {
    if (stopped_)
        return false;
    // Saved with a day an exchange joins it to, and not changed since.
    if (saved(day) && !day_holds_changes(day))
        return true;
    QList<int> group = group_of(day);
    QList<int> left_to_others;
    QList<int> overwrite;
    for (;;) {
        int refused_day = 0;
        try {
            day_saves_until_commit saves;
            for (int d : overwrite)
                saves.overwrite(d);
            {
                // The days joined by an exchange are written together or not at all.
                db::transaction transaction;
                for (int d : group) {
                    refused_day = d;
                    save_roster_day(d, location_id_, class_id_, job_description_id_);
                }
                refused_day = 0;
                transaction.commit();
            }
            saves.committed();
            break;
        } catch (const day_save_refused& refused) {
            // Inside the transaction the save refuses without asking; nothing has been written.
            if (refused_day == 0 || refused.description() != day_changed_by_others_text())
                throw;
        } catch (const run_time_error& error) {
            if (!is_database_busy(error))
                throw;
            stopped_ = true;
            busy_ = true;
            report_database_busy(error, command_ + QStringLiteral(" has stopped. ") + stop_outcome_text());
            return false;
        }
        if (!day_holds_changes(refused_day)) {
            // Nothing of this planner's there: the other planner's change stays, and the day is read
            // again when it is next shown.
            current_week().data.days[refused_day].loaded = 0;
            group.removeAll(refused_day);
            left_to_others << refused_day;
            if (group.isEmpty())
                break;
            continue;
        }
        const int answer = message_box_choice(question_text(refused_day),
                                              {QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")},
                                              pass_day_cancel, pass_day_cancel, mb_exclamation);
        if (answer == pass_day_save_anyway) {
            overwrite << refused_day;
            continue;
        }
        stopped_ = true;
        return false;
    }
    saved_days_ += group;
    left_to_others_ += left_to_others;
    if (written) {
        QList<int> done = group + left_to_others;
        std::sort(done.begin(), done.end());
        for (int d : done)
            written(d);
    }
    return true;
}

} // namespace corvane
