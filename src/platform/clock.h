#pragma once
#include <QDate>
#include <QDateTime>
#include <functional>

namespace corvane {

// "Now" and "today" for the whole program. Date-times are naive wall-clock values (no zone, no
// daylight-saving shifts): they are held as QDateTime with Qt::UTC as a plain clock. Build them
// with make_datetime so arithmetic never crosses a zone change.
QDateTime clock_now();
QDate clock_today();

// Fixes the clock (tests); an invalid value returns to the system clock.
void set_fixed_clock(const QDateTime& now);

QDateTime make_datetime(const QDate& date, const QTime& time = QTime(0, 0));
QDateTime make_datetime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace corvane
