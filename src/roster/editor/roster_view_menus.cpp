/*
 * Pure helpers of the week editor's menus that turn a booking view mode into per-item flags and,
 * for the two auto-check items, a caption naming the view. The others answer whether
 * unflagged_save_allowed holds, give a fixed list of item names and a back colour per mode, read a
 * configuration truth value and build the warning for a finish time before a start time. None
 * keeps state beyond the one static list, built on first use.
 */
#include "roster/editor/roster_view_menus.h"

#include "platform/text_lines.h"
#include "roster/model/roster_data.h"

#include <QTime>

namespace corvane {

std::vector<booking_view_menu_state> booking_view_menu_states(int view_mode) {
    // Any mode other than scheduled gets the "(Actual Attendance)" caption, adherence included.
    const bool scheduled = view_mode == booking_view_scheduled;
    const bool actual = view_mode == booking_view_actual;
    const QString kind =
        scheduled ? QStringLiteral("(Scheduled Roster Bookings)") : QStringLiteral("(Actual Attendance)");
    // The flag follows the mode: scheduled for most items, actual for the export item, always true
    // for the two auto-check items, and only those two carry a caption.
    return {
        {QStringLiteral("Copy_Tallies_into_Parameters_For_Day"), scheduled, {}},
        {QStringLiteral("Intelligent_Cut_Back_for_current_day"), scheduled, {}},
        {QStringLiteral("mnuOption_ExportTADataToQuickbooks"), actual, {}},
        {QStringLiteral("mnuOption_AutoCheckRosterOnScreen"), true, QStringLiteral("...on &Screen ") + kind},
        {QStringLiteral("mnuOption_AutoCheckRosterReport"), true, QStringLiteral("...&Report ") + kind},
        {QStringLiteral("mnuOption_Hour_Variance_Report"), scheduled, {}},
        {QStringLiteral("mnuOption_UtilisationReport"), scheduled, {}},
    };
}

bool unflagged_save_allowed(int view_mode) {
    // Only the actual and adherence modes refuse.
    return view_mode != booking_view_actual && view_mode != booking_view_adherence;
}

const QStringList& scheduled_view_only_items() {
    static const QStringList items{
        QStringLiteral("mnuOption_Optimise_Roster"),
        QStringLiteral("Intelligent_Add_To_for_current_day"),
        QStringLiteral("Intelligent_Cut_Back_for_current_day"),
        QStringLiteral("swap_emps_assigned_pref_days_off"),
        QStringLiteral("Add"),
        QStringLiteral("mnuOption_CreateReqShtsFromRosterBookgs"),
    };
    return items;
}

int booking_view_back_rgb(int view_mode) {
    // Actual and adherence each get their own back colour; any other mode, scheduled included,
    // gets the default.
    switch (view_mode) {
    case booking_view_actual:
        return 0xFAFADA;
    case booking_view_adherence:
        return 0xDFD5A5;
    default:
        return 0xFFFFFF;
    }
}

bool configuration_truth_value(const QString& text) {
    const QString trimmed = text.trimmed();
    // Trimmed "true" or "false" in any case decide at once; otherwise a number is true when
    // nonzero, so " 2 " is true, while "0.0" and "yes" are false.
    if (trimmed.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    return ok && number != 0;
}

QString finish_before_start_message(const QString& t, const QString& start) {
    // An unparseable time gives an invalid QTime.
    const QTime finish = QTime::fromString(t, QStringLiteral("HH:mm"));
    const QTime begins = QTime::fromString(start, QStringLiteral("HH:mm"));
    QString text =
        QStringLiteral("Please use '24Hour Time' or the arrow keys ([^] and [v]) on your keyboard to set "
                       "the time.") +
        crlf + crlf + QStringLiteral("The 'Finish Time' is before the 'Start Time'.");
    const QString h = finish.toString(QStringLiteral("HH"));
    // Only a valid finish before noon adds the hint: t "09:00" and start "10:00" add that '09'
    // became 09:00 AM and suggest typing '21'.
    if (finish.isValid() && finish.hour() < 12) {
        const QString v = finish.toString(QStringLiteral("hh:mm AP"));
        // An unparseable start is quoted as given.
        const QString s = begins.isValid() ? begins.toString(QStringLiteral("hh:mm AP")) : start;
        text +=
            crlf + crlf + QStringLiteral("This error may occur because of the following:") + crlf + crlf +
            QStringLiteral("When you type '") + h + QStringLiteral("' into the hour column of this control") +
            QStringLiteral(" the time is converted to ") + v + u'.' + crlf + crlf +
            QStringLiteral("This is before the Start Time of ") + s +
            QStringLiteral(" and an error will result.") + crlf + crlf + QStringLiteral("e.g. Try typing '") +
            QString::number(finish.hour() + 12) + QStringLiteral("' instead of '") + h + QStringLiteral("'.");
    }
    return text;
}

} // namespace corvane
