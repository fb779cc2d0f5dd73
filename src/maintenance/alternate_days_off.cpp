/*
 * Holds the grid-free logic of the alternate-day-off editor: the reference and default start
 * dates, the key steps on one weekday's record, and the row and help texts. step_alternate_day_off
 * changes a record's every_nth_week, enabled flag and start_date. It then has
 * follow_with_next_date recompute next_date from the Monday-to-Sunday week that holds today. An
 * enabled record holds -1 and a disabled one 0; the checks only compare with 0.
 */
#include "maintenance/alternate_days_off.h"

#include "data/alternate_day_off_record.h"
#include "data/ztable_alternate_day_off.h"

namespace corvane {

namespace {

// Recomputes next_date from the record as the step left it, counted from the reference date of
// today's week.
void follow_with_next_date(alternate_day_off_record& slot, int weekday, const QDate& today, int start_day) {
    slot.next_date = calculate_next_alternate_day_off_date(
        slot.employee_id, weekday, alternate_day_off_reference_date(today, start_day), slot, false);
}

QString date_text(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QDate alternate_day_off_reference_date(const QDate& today, int start_day) {
    // Qt numbers Monday 1 to Sunday 7. For example, on a Wednesday (3) with start_day 1 this adds
    // -2 and gives that week's Monday; with start_day 7 it adds 4 and gives its Sunday.
    return today.addDays(start_day - today.dayOfWeek());
}

QDate default_alternate_day_off_start(const QDate& today, int weekday) {
    // First finds the weekday within today's week. For example, on a Thursday (4) with weekday 2
    // it adds -3 + 1 = -2, which is Tuesday; that is before today, so a week is added. On the
    // weekday itself, today is kept.
    QDate start = today.addDays(-(today.dayOfWeek() - 1) + (weekday - 1));
    if (start < today)
        start = start.addDays(7);
    return start;
}

bool step_alternate_day_off(alternate_day_off_record& slot, int weekday, int column, bool up,
                            const QDate& today, int start_day) {
    // The weekday is stamped before any branch, so even a refused step leaves day_nr set.
    slot.day_nr = weekday;
    if (column == 1) {
        if (up) {
            // Only an enabled rule of at least every second week grows and keeps its start. A
            // disabled or malformed one restarts at 2 from the default start.
            if (slot.enabled != 0 && slot.every_nth_week >= 2) {
                ++slot.every_nth_week;
            } else {
                slot.every_nth_week = 2;
                slot.start_date = default_alternate_day_off_start(today, weekday);
            }
            slot.enabled = -1;
        } else {
            if (slot.enabled == 0)
                return false;
            // At every second week or less the rule is switched off instead. Its start and next
            // date are left as they were, which the row texts hide; from 3, the rule instead drops
            // to 2 and restarts.
            if (slot.every_nth_week < 3) {
                slot.enabled = 0;
                slot.every_nth_week = 0;
                return true;
            }
            --slot.every_nth_week;
            slot.start_date = default_alternate_day_off_start(today, weekday);
        }
        follow_with_next_date(slot, weekday, today, start_day);
        return true;
    }
    if (column == 2) {
        // Without a rule there is no cycle to count a next day off by.
        if (slot.enabled == 0 || slot.every_nth_week < 1 || !slot.start_date.isValid())
            return false;
        // Whole weeks keep the start on the same weekday.
        slot.start_date = slot.start_date.addDays(up ? 7 : -7);
        follow_with_next_date(slot, weekday, today, start_day);
        return true;
    }
    return false;
}

QStringList alternate_day_off_row_texts(const alternate_day_off_record& slot) {
    // A disabled rule shows only dots, whatever dates it still holds.
    if (slot.enabled == 0)
        return {QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")};
    return {QString::number(slot.every_nth_week), date_text(slot.start_date), date_text(slot.next_date)};
}

QString alternate_day_off_help_text(int column) {
    // The lines are joined with CRLF, and the empty string gives a blank line before the note; any
    // other column gets no help.
    const QString nb = QStringLiteral("NB 'Next Day Off' value is automatically calculated.");
    if (column == 1)
        return QStringList{QStringLiteral("[Shift] + [^] - Keys to increase 'Every nth Week' value."),
                           QStringLiteral("[Shift] + [v] - Keys to decrease 'Every nth Week' value."),
                           QStringLiteral("[>], [^] or [v] keys to navigate."), QString(), nb}
            .join(QStringLiteral("\r\n"));
    if (column == 2)
        return QStringList{QStringLiteral("[Shift] + [^] - Keys to increase Date."),
                           QStringLiteral("[Shift] + [v] - Keys to decrease Date."),
                           QStringLiteral("[<], [^] or [v] keys to navigate."), QString(), nb}
            .join(QStringLiteral("\r\n"));
    return QString();
}

} // namespace corvane
