#pragma once
#include <QDate>
#include <QString>

namespace corvane {

// Weekdays run 1 (Monday) to 7 (Sunday). A roster week begins on the weekday held in the user
// preference "start_day", read on every call: roster day 1 is that weekday and roster day 7 the
// weekday before it. Neither conversion checks its argument.
int convert_weekday_to_roster_day_nr(int weekday);
int convert_roster_day_nr_to_weekday(int roster_day_nr);

// The first date of the roster week for a date: the weekday start_day within the date's
// Monday-to-Sunday week (after the date when its weekday comes before start_day).
QDate roster_week_start_for(const QDate& date);

// "Monday" .. "Sunday"; an empty text for any other number.
QString get_day_name(int weekday);
// "&Mon", "&Tue", "&Wed", "T&hu", "&Fri", "&Sat", "S&un"; an empty text for any other number.
QString get_day_button_caption(int weekday);

} // namespace corvane
