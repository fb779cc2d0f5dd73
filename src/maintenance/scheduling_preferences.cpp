/*
 * Reads and writes the program-wide scheduling preferences and the weekday scheduling order. Each
 * rule flag has its own stored encoding, and read_scheduling_rules decodes what
 * save_scheduling_preferences writes. The list entries come either from fixed values or from
 * Preferences rows. Saving writes every preference in one transaction; when the stored count is 48
 * and a different count is chosen, it converts the stored times first and sets the current week's
 * period globals only after the commit. Setting a day's position shifts the days in between, then
 * renumbers all weekdays from 1 in the same transaction.
 */
#include "maintenance/scheduling_preferences.h"

#include "app/preferences.h"
#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <QRegularExpression>

namespace corvane {

namespace {

// Gives the rows of Preferences that carry the given name, in rowid order, with Description as the
// text and Preference_Nr as the value.
QList<link_entry> preference_entries(const QString& preference_name) {
    QList<link_entry> entries;
    db::query q(
        QStringLiteral("SELECT Description, Preference_Nr FROM Preferences WHERE Preference_Name = :name"
                       " ORDER BY rowid"),
        QStringLiteral("auto_roster_preferences"));
    q.bind(QStringLiteral(":name"), preference_name).exec();
    while (q.next())
        entries.append({q.text(0), q.integer(1)});
    return entries;
}

// On/off settings are stored as -1 for on and 0 for off. read_scheduling_rules tests two of them
// for == -1 and one for != 0.
int flag_value(bool on) {
    return on ? -1 : 0;
}

QString day_order_refused() {
    return QStringLiteral("Must Press Numeric Keys between 1 and 7 in this field");
}

} // namespace

// The four flags decode differently. Least expensive first is on for any value except 1, because
// save writes 2 for on and 1 for off. Skill level and optimum lengths are on only at -1. Strict
// times is on for any nonzero value.
scheduling_rules read_scheduling_rules() {
    scheduling_rules rules;
    rules.least_expensive_first = get_user_preference(QStringLiteral("Roster_Least_Expensive_First")) != 1;
    rules.higher_skill_level_first =
        get_user_preference(QStringLiteral("roster_higher_skill_level_first")) == -1;
    rules.optimum_booking_lengths = get_user_preference(QStringLiteral("use_optimum_booking_lengths")) == -1;
    rules.strict_preference_times =
        get_user_preference(QStringLiteral("be_strict_with_preference_times")) != 0;
    return rules;
}

// Offers one choice only: quarter hours, which gives 96 periods a day.
QList<link_entry> schedule_period_entries() {
    return {{QStringLiteral("Quarter Hour"), 96}};
}

QList<link_entry> roster_start_entries() {
    // Whole hours, shown as hours whatever the stored period count; the value counts quarter hours.
    QList<link_entry> entries;
    // Period numbers start at 1, so hour h maps to h*4+1. For example, "07.00" stores 29 and
    // "23.00" stores 93.
    for (int hour = 0; hour < 24; ++hour)
        entries.append({QStringLiteral("%1.00").arg(hour, 2, 10, QLatin1Char('0')), hour * 4 + 1});
    return entries;
}

QList<link_entry> start_day_entries() {
    return preference_entries(QStringLiteral("Start_Day"));
}

QList<link_entry> time_display_entries() {
    return preference_entries(QStringLiteral("24 Hour"));
}

// The time display check comes first, so a refusal never opens a transaction.
bool save_scheduling_preferences(const scheduling_choices& choices) {
    if (!choices.time_display) {
        message_box(QStringLiteral(
            "Please select a value for the 'Display Times As' field (within the [Layout] Tab)."));
        return false;
    }
    // With no period count chosen, the stored count is kept. Example: stored 48 and chosen 96
    // converts; stored 96 and chosen 96 does not; no selection never converts.
    const int stored_count = get_user_preference(QStringLiteral("roster_period_count"));
    const int period_count = choices.roster_period_count.value_or(stored_count);
    const bool to_quarter_hours = stored_count == 48 && period_count != stored_count;
    try {
        // The settings are written together: all of them or, when one fails, none.
        db::transaction guard;
        // The conversion runs inside the guard, so a later failing write rolls it back together
        // with the settings.
        if (to_quarter_hours)
            convert_times_to_quarter_hour_periods();
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        update_user_preference(QStringLiteral("workforce_requirements_by"), period_count);
        // Writes 2 for on and 1 for off, which matches the != 1 test in read_scheduling_rules.
        update_user_preference(QStringLiteral("Roster_Least_Expensive_First"),
                               (choices.rules.least_expensive_first ? 1 : 0) + 1);
        update_user_preference(QStringLiteral("roster_higher_skill_level_first"),
                               flag_value(choices.rules.higher_skill_level_first));
        // A list without a selection leaves its stored preference as it was.
        if (choices.roster_start_period)
            set_roster_start_time_as_actual_period(*choices.roster_start_period);
        if (choices.start_day)
            update_user_preference(QStringLiteral("start_day"), *choices.start_day);
        update_user_preference(QStringLiteral("24 Hour"), *choices.time_display);
        update_user_preference(QStringLiteral("use_optimum_booking_lengths"),
                               flag_value(choices.rules.optimum_booking_lengths));
        update_user_preference(QStringLiteral("be_strict_with_preference_times"),
                               flag_value(choices.rules.strict_preference_times));
        guard.commit();
    } catch (const run_time_error& error) {
        // The transaction has rolled back (its guard is gone) before the box shows.
        report_error_unless_busy(error, run_time_error_text(error), QStringLiteral("auto_roster_preferences"),
                                 QStringLiteral("None of the settings has been saved; your choices are still "
                                                "in the window."));
        return false;
    }
    // The week's period globals change only after a successful commit, so a rolled-back conversion
    // never leaves them at 4 per hour, 96 per day and 15 minutes.
    if (to_quarter_hours) {
        current_week().periods.per_hour = 4;
        current_week().periods.per_day = 96;
        current_week().periods.minutes = 15;
    }
    return true;
}

// Weekdays only, by position, with Day_Nr breaking ties. The renumbering in
// set_day_schedule_position relies on this order.
QList<day_order_row> load_day_order() {
    QList<day_order_row> rows;
    db::query q(QStringLiteral("SELECT Day_Nr, Day_Name, Schedule_Sequence_Nr FROM Days WHERE Day_Nr <= 7"
                               " ORDER BY Schedule_Sequence_Nr, Day_Nr"),
                QStringLiteral("set_day_scheduling_order_grid"));
    q.exec();
    while (q.next())
        rows.append({q.integer(0), q.text(1), q.integer(2)});
    return rows;
}

bool set_day_schedule_position(int day_nr, const QString& typed) {
    // Accepts exactly one digit from 1 to 7 after trimming. Inputs such as "07", "8" or "1.0" are
    // refused before the database is touched.
    static const QRegularExpression one_to_seven(QStringLiteral("^[1-7]$"));
    const QString text = typed.trimmed();
    if (!one_to_seven.match(text).hasMatch()) {
        message_box(day_order_refused());
        return false;
    }
    const int new_number = text.toInt();
    try {
        db::transaction guard;
        db::query old_row(
            QStringLiteral("SELECT Day_Name, Schedule_Sequence_Nr FROM Days WHERE Day_Nr = :day"),
            QStringLiteral("DBGrid1_BeforeColUpdate"));
        old_row.bind(QStringLiteral(":day"), day_nr).exec();
        // An unknown day_nr answers false without a message. Nothing has been written yet, and the
        // guard leaves uncommitted.
        if (!old_row.next())
            return false;
        const QString day_name = old_row.text(0);
        const int old_number = old_row.integer(1);
        db::execute(QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = :number WHERE Day_Nr = :day"),
                    {{QStringLiteral(":number"), new_number}, {QStringLiteral(":day"), day_nr}},
                    QStringLiteral("DBGrid1_AfterColUpdate"));
        // Moving earlier, say from 5 to 2, pushes the days at 2 to 4 down by one. Moving later,
        // from 2 to 5, pulls the days at 3 to 5 up by one. When the new position equals the old,
        // the second statement matches no row.
        const QString shift =
            new_number < old_number
                ? QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = Schedule_Sequence_Nr + 1"
                                 " WHERE Day_Name <> :name AND Day_Nr <= 7"
                                 "   AND Schedule_Sequence_Nr >= :new AND Schedule_Sequence_Nr < :old")
                : QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = Schedule_Sequence_Nr - 1"
                                 " WHERE Day_Name <> :name AND Day_Nr <= 7"
                                 "   AND Schedule_Sequence_Nr <= :new AND Schedule_Sequence_Nr > :old");
        db::execute(shift,
                    {{QStringLiteral(":name"), day_name},
                     {QStringLiteral(":new"), new_number},
                     {QStringLiteral(":old"), old_number}},
                    QStringLiteral("DBGrid1_AfterColUpdate"));
        // Stored positions that were out of step before (gaps, repeats) are closed up in their
        // order, the edited day first among equals, so scheduling takes every day exactly once.
        const QList<day_order_row> rows = load_day_order();
        QList<int> order;
        for (const day_order_row& row : rows)
            order.append(row.day_nr);
        // The sort key is twice the position, plus 1 for every day except the edited one. So the
        // edited day at position 3 keys 6 and another day at 3 keys 7. stable_sort keeps the
        // Day_Nr order among the remaining ties.
        std::stable_sort(order.begin(), order.end(), [&rows, day_nr](int a, int b) {
            const auto position = [&rows, day_nr](int day) {
                for (const day_order_row& row : rows)
                    if (row.day_nr == day)
                        return row.sequence_nr * 2 + (day == day_nr ? 0 : 1);
                return 0;
            };
            return position(a) < position(b);
        });
        // Writes positions 1 to n in the sorted order, which replaces any gaps or repeats the
        // shift left behind.
        for (qsizetype i = 0; i < order.size(); ++i)
            db::execute(
                QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = :number WHERE Day_Nr = :day"),
                {{QStringLiteral(":number"), static_cast<int>(i + 1)}, {QStringLiteral(":day"), order[i]}},
                QStringLiteral("DBGrid1_AfterColUpdate"));
        guard.commit();
    } catch (const run_time_error& error) {
        // Reports the error unless the file was busy. The guard has already rolled back the shift
        // and the renumbering.
        report_error_unless_busy(error, run_time_error_text(error), QStringLiteral("auto_roster_preferences"),
                                 QStringLiteral("The day's place in the order has not been changed."));
        return false;
    }
    return true;
}

} // namespace corvane
