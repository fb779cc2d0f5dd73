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
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/shown_day_read_again.h"
#include "roster/model/week_changes.h"
#include "roster/model/week_in_memory.h"

#include <QLocale>
#include <algorithm>
#include <utility>

namespace corvane {

namespace {

enum pass_day_answer : int { pass_day_save_anyway = 0, pass_day_cancel = 1 };

QString day_name(int day) {
    return get_day_name(convert_roster_day_nr_to_weekday(day));
}

// What the dropped days show afterwards.
QString shown_as_filed(const QList<int>& days) {
    return (days.size() == 1 ? QStringLiteral("that day shows") : QStringLiteral("those days show")) +
           QStringLiteral(" what the file holds.");
}

// Why a statement failed, as a planner reads it; `writing`: the statement wrote to the file.
QString failure_cause(const run_time_error& error, bool writing) {
    if (const auto* refused = dynamic_cast<const day_save_refused*>(&error))
        return refused->description();
    return database_failure_cause(error, writing ? file_use::writing : file_use::reading);
}

} // namespace

pass_day_saves::pass_day_saves(QString command, int location_id, int class_id, int job_description_id)
    : command_(std::move(command)), location_id_(location_id), class_id_(class_id),
      job_description_id_(job_description_id) {}

void pass_day_saves::join(int day, int other_day) {
    for (int d : {day, other_day})
        if (!changed_.contains(d))
            changed_ << d;
    if (day != other_day)
        joins_.append({day, other_day});
}

QList<int> pass_day_saves::group_of(int day) const {
    QList<int> group{day};
    for (qsizetype i = 0; i < group.size(); ++i)
        for (const auto& [a, b] : joins_) {
            const int other = a == group[i] ? b : b == group[i] ? a : 0;
            if (other != 0 && !group.contains(other) && day_has_unsaved_changes(other))
                group << other;
        }
    std::sort(group.begin(), group.end());
    return group;
}

void pass_day_saves::stop() {
    stopped_ = true;
    for (int day : days_with_unsaved_changes()) {
        drop_day_changes(day);
        dropped_ << day;
    }
}

void pass_day_saves::stop_on(const run_time_error& error, bool writing) {
    failure f;
    f.busy = is_database_busy(error);
    f.cause = f.busy ? QString() : failure_cause(error, writing);
    f.logged = error.description();
    f.source = error.source();
    failure_ = f;
    stop();
}

void pass_day_saves::stop_on_failure(const run_time_error& error) {
    stop_on(error, false);
}

// "The changes Swap Days Off made to Tuesday and Thursday" when this run changed every one of the
// days, else "The changes to ...": a day may hold changes from before the pass.
QString pass_day_saves::changes_text(const QList<int>& days) const {
    const bool all_ours =
        std::all_of(days.begin(), days.end(), [this](int day) { return changed_.contains(day); });
    return (all_ours ? QStringLiteral("The changes ") + command_ + QStringLiteral(" made to ")
                     : QStringLiteral("The changes to ")) +
           day_names_text(days);
}

QString pass_day_saves::saved_days_text() const {
    QList<int> saved = saved_days_;
    std::sort(saved.begin(), saved.end());
    saved.erase(std::unique(saved.begin(), saved.end()), saved.end());
    if (saved.isEmpty())
        return QStringLiteral("No day has been saved.");
    return day_names_text(saved) +
           (saved.size() == 1 ? QStringLiteral(" has been saved.") : QStringLiteral(" have been saved."));
}

QString pass_day_saves::stop_outcome_text() const {
    QList<int> dropped = dropped_;
    std::sort(dropped.begin(), dropped.end());
    QString text = saved_days_text();
    if (!dropped.isEmpty())
        text +=
            u' ' + changes_text(dropped) + QStringLiteral(" have not been saved: ") + shown_as_filed(dropped);
    return text;
}

QString pass_day_saves::question_text(int day) const {
    const QString date = QLocale::c().toString(roster_day_date(day), QStringLiteral("d MMMM yyyy"));
    const QList<int> unsaved = days_with_unsaved_changes();
    // Only a day this run changed is said to be changed by it.
    const QString changes = changed_.contains(day)
                                ? QStringLiteral(" read the week, and ") + command_ +
                                      QStringLiteral(" has changed that day too. That day has not been "
                                                     "saved yet.")
                                : QStringLiteral(" read the week. That day holds changes that have not "
                                                 "been saved yet.");
    const bool all_ours =
        std::all_of(unsaved.begin(), unsaved.end(), [this](int d) { return changed_.contains(d); });
    return QStringLiteral("Another planner has saved changes to ") + day_name(day) + u' ' + date +
           QStringLiteral(" since ") + command_ + changes +
           QStringLiteral("\r\n\r\nSave Anyway writes the day as ") + command_ +
           QStringLiteral(" left it, over the other planner's changes.\r\n"
                          "Cancel stops ") +
           command_ + QStringLiteral(": ") + saved_days_text() +
           (all_ours ? QStringLiteral(" The changes it made to ") : QStringLiteral(" The changes to ")) +
           day_names_text(unsaved) + QStringLiteral(" are dropped, and ") + shown_as_filed(unsaved);
}

bool pass_day_saves::save(int day, const std::function<void(int)>& written) {
    if (stopped_)
        return false;
    // Saved with a day an exchange joins it to, and not changed since.
    if (saved(day) && !day_has_unsaved_changes(day))
        return true;
    QList<int> group = group_of(day);
    QList<int> left_to_others;
    QList<int> overwrite;
    for (;;) {
        int refused_day = 0;
        bool committed = false;
        try {
            const save_anyway_scope save_anyway(overwrite);
            // The days joined by an exchange are written together or not at all; each counts as
            // saved once the transaction has committed.
            db::transaction transaction;
            db::transaction::after_program_commit([&committed] { committed = true; });
            for (int d : group) {
                refused_day = d;
                save_roster_day(d, location_id_, class_id_, job_description_id_);
            }
            refused_day = 0;
            transaction.commit();
            break;
        } catch (const day_save_refused& refused) {
            // Inside the transaction the save refuses without asking; nothing has been written.
            if (refused_day == 0 || refused.description() != day_changed_by_others_text()) {
                stop_on(refused, true);
                return false;
            }
        } catch (const run_time_error& error) {
            // Work run after the COMMIT failed: the group is in the file, and counts as saved.
            if (committed)
                break;
            // The transaction has rolled back: none of the group is in the file. Whatever the
            // failure, the pass ends as a Cancel does, and finish() says why.
            stop_on(error, true);
            return false;
        }
        if (!day_has_unsaved_changes(refused_day)) {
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
        stop();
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

namespace {

// What became of the shown day at the pass's end when the file failed its reading or its drawing.
struct shown_day_failure {
    run_time_error error;
    bool on_screen; // drawn as memory held it
};

// Reads the shown day again when it is marked, and draws it. Whatever the file does meanwhile
// (busy or worse), nothing is raised: the pass's own words must still come. A busy reading leaves
// the day as memory holds it, which is drawn unless `memory_stale` (the stop dropped the day's
// changes, which memory holds until it is read). A day that cannot be drawn, or was read only in
// part, is taken off the screen, to be read as the file holds it when next shown.
std::optional<shown_day_failure> show_shown_day(bool memory_stale) {
    const int day = current_week().current_day();
    std::optional<run_time_error> failed;
    bool draw = true;
    try {
        read_shown_day_if_marked([&](const run_time_error& error) {
            failed = error;
            draw = !memory_stale;
        });
    } catch (const run_time_error& error) {
        // Part of the day may have been read: none of it is kept.
        initialise_day(day);
        failed = error;
        draw = false;
    }
    if (draw) {
        try {
            current_roster_view().display_roster_day(day, current_week().periods.split_parameter_grid);
            if (failed)
                return shown_day_failure{*failed, true};
            return std::nullopt;
        } catch (const run_time_error& error) {
            failed = error;
        }
    }
    current_roster_view().take_shown_day_off_screen();
    if (!day_has_unsaved_changes(day))
        current_week().data.days[day].loaded = 0;
    return shown_day_failure{*failed, false};
}

} // namespace

void pass_day_saves::finish(const QString& counted) {
    const int day = current_week().current_day();
    const std::optional<shown_day_failure> not_shown = show_shown_day(dropped_.contains(day));
    QString day_words;
    if (not_shown) {
        const run_time_error& error = not_shown->error;
        log_error(QStringLiteral("Error: %1: %2").arg(error.source(), error.description()), error.source());
        day_words = not_shown->on_screen
                        ? QStringLiteral(" The day shown could not be read again, so it is shown as it was; "
                                         "it is read when you next show it.")
                        : QStringLiteral(" The day shown could not be read again, so it is not shown; it is "
                                         "read when you next show it.");
    }
    if (failure_) {
        const QString outcome = stop_outcome_text() + counted + day_words;
        log_error(QStringLiteral("Error: %1: %2").arg(failure_->source, failure_->logged), failure_->source);
        if (failure_->busy)
            message_box(database_busy_text(command_ + QStringLiteral(" has stopped. ") + outcome),
                        mb_exclamation);
        else
            message_box(command_ + QStringLiteral(" has stopped. ") + failure_->cause +
                            QStringLiteral("\r\n\r\n") + outcome,
                        mb_critical);
        return;
    }
    if (not_shown)
        message_box(database_failure_text(not_shown->error, file_use::reading, day_words.trimmed()),
                    is_database_busy(not_shown->error) ? mb_exclamation : mb_critical);
}

void show_shown_day_after_pass() {
    const std::optional<shown_day_failure> not_shown = show_shown_day(false);
    if (!not_shown)
        return;
    // Called while a failure of the pass is on its way to the planner: this one is only logged.
    log_error(QStringLiteral("Error: %1: %2").arg(not_shown->error.source(), not_shown->error.description()),
              not_shown->error.source());
}

} // namespace corvane
