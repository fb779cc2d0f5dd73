#pragma once
// Answering the calendar a command opens: a date as if the user went to it and pressed OK, or
// Cancel.
#include "roster/dialogs/calendar_frm.h"
#include "support/shown_dialog.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace corvane::test {

// Presses the calendar's OK with the date chosen, or its Cancel when there is none.
inline void answer_open_calendar(calendar_frm& calendar, const std::optional<QDate>& date) {
    if (date)
        calendar.show_date(*date);
    QTest::mouseClick(
        calendar.findChild<QPushButton*>(date ? QStringLiteral("Command2") : QStringLiteral("Command1")),
        Qt::LeftButton);
}

// Answers the calendar once it shows.
inline void answer_calendar(std::optional<QDate> date) {
    QTimer::singleShot(0, [date] {
        QTRY_VERIFY(shown_dialog<calendar_frm>() != nullptr);
        answer_open_calendar(*shown_dialog<calendar_frm>(), date);
    });
}

} // namespace corvane::test
