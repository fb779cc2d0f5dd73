/*
 * Converts between weekdays (Monday 1 to Sunday 7) and roster day numbers counted from the user's
 * start_day preference. It also finds the first date of a roster week and gives fixed English day
 * names and button captions.
 */
#include "app/day_numbers.h"

#include "app/preferences.h"

#include <array>

namespace corvane {

namespace {
int start_day() {
    return get_user_preference(QStringLiteral("start_day"));
}
} // namespace

int convert_weekday_to_roster_day_nr(int weekday) {
    // With start_day 3 (Wednesday), weekday 1 gives 1 - 3 + 1 = -1, raised to 6, and weekday 3
    // gives roster day 1.
    int day = weekday - start_day() + 1;
    if (day < 1)
        day += 7;
    return day;
}

int convert_roster_day_nr_to_weekday(int roster_day_nr) {
    // With start_day 3, roster day 6 gives 6 + 3 - 1 = 8, brought back to 1 (Monday).
    int weekday = roster_day_nr + start_day() - 1;
    if (weekday > 7)
        weekday -= 7;
    return weekday;
}

QDate roster_week_start_for(const QDate& date) {
    // With start_day 3 and a Monday date, this adds 3 - 1 = 2 days.
    return date.addDays(start_day() - date.dayOfWeek()); // dayOfWeek: Monday = 1
}

QString get_day_name(int weekday) {
    static const std::array<const char*, 7> names = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                     "Friday", "Saturday", "Sunday"};
    if (weekday < 1 || weekday > 7)
        return QString();
    return QString::fromLatin1(names[static_cast<std::size_t>(weekday - 1)]);
}

QString get_day_button_caption(int weekday) {
    static const std::array<const char*, 7> captions = {"&Mon", "&Tue", "&Wed", "T&hu",
                                                        "&Fri", "&Sat", "S&un"};
    if (weekday < 1 || weekday > 7)
        return QString();
    return QString::fromLatin1(captions[static_cast<std::size_t>(weekday - 1)]);
}

} // namespace corvane
