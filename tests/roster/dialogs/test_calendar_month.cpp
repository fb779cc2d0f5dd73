/*
 * Checks the month calendar's helpers without a dialog: the Monday-first grid of day texts and its
 * selected cell, leap years and month lengths, the date the calendar opens on, month stepping, and
 * the answer's text and date. rows_of and month turn each call into plain strings, so a whole grid
 * compares in one QCOMPARE.
 */
#include "roster/dialogs/calendar_month.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;

namespace test_calendar_month_file {
namespace {

// The day cells as rows of text, blanks as ".".
QStringList rows_of(const calendar_layout& layout) {
    QStringList rows;
    // Each grid row becomes one space-joined string, so the last week of June 2026 reads '29 30 .
    // . . . .'.
    for (const auto& row : layout.cells) {
        QStringList cells;
        for (const QString& cell : row)
            cells << (cell.isEmpty() ? QStringLiteral(".") : cell);
        rows << cells.join(u' ');
    }
    return rows;
}

// Passes get_weekday_of_first_of_month's result, counted from Sunday as 1, straight into
// fill_calendar_grid, so each test names only month, year and selected day.
calendar_layout month(int month, int year, int selected_day) {
    return fill_calendar_grid(get_weekday_of_first_of_month(month, year), month, year, selected_day);
}

class test_calendar_month : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_month_is_laid_out_monday_first() {
        // 1 June 2026 is a Monday: row 1 starts in column 0 and five rows suffice.
        QCOMPARE(rows_of(month(6, 2026, 15)),
                 (QStringList{"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21",
                              "22 23 24 25 26 27 28", "29 30 . . . . .", ". . . . . . ."}));
        // 1 March 2026 is a Sunday: a 31-day month reaches row 6.
        const calendar_layout march = month(3, 2026, 31);
        QCOMPARE(rows_of(march).first(), QStringLiteral(". . . . . . 1"));
        QCOMPARE(rows_of(march).last(), QStringLiteral("30 31 . . . . ."));
        // selected_row counts from 1 while selected_col counts from 0: day 31 sits in the sixth
        // row's second cell, giving 6 and 1, which is why cells is indexed with selected_row - 1
        // further down.
        QCOMPARE(march.selected_row, 6);
        QCOMPARE(march.selected_col, 1);
    }

    // The years cover each leap rule: 2024 by four, 2000 by four hundred, and 2100, a century that
    // is not.
    void february_has_its_leap_day_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        QTest::newRow("2024") << 2024 << true;
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("2023") << 2023 << false;
        QTest::newRow("2100") << 2100 << false;
    }
    void february_has_its_leap_day() {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QCOMPARE(is_leap_year(year), leap);
        // Counting non-blank cells over every row checks that the grid itself, not only
        // is_leap_year, holds 29 days in a leap year.
        int days = 0;
        for (const auto& row : month(2, year, 1).cells)
            for (const QString& cell : row)
                days += cell.isEmpty() ? 0 : 1;
        QCOMPARE(days, leap ? 29 : 28);
    }

    // A day the month lacks is still found: the running number counts on through blank cells.
    void a_kept_day_past_the_months_end_highlights_a_blank_cell() {
        // Day 1 lands in column 6, so day 31 counts on to cell 6 + 30 = 36, that is row 36 / 7 + 1
        // = 6 and column 36 % 7 = 1, a blank because the month ends at 28.
        const calendar_layout february = month(2, 2026, 31); // 1 February 2026 is a Sunday
        QCOMPARE(february.cells[february.selected_row - 1][february.selected_col], QString());
        QCOMPARE(february.selected_row, 6);
        QCOMPARE(february.selected_col, 1);
    }

    void the_weekday_of_the_first_counts_from_sunday() {
        QCOMPARE(get_weekday_of_first_of_month(3, 2026), 1); // Sunday
        QCOMPARE(get_weekday_of_first_of_month(6, 2026), 2); // Monday
        QCOMPARE(get_weekday_of_first_of_month(8, 2026), 7); // Saturday
        // get_days_in_month takes no year, so February answers 28 here.
        QCOMPARE(get_days_in_month(2), 28);
        QCOMPARE(get_days_in_month(9), 30);
        QCOMPARE(get_days_in_month(12), 31);
    }

    // start_day 0 keeps today; 1 to 7 name Monday to Sunday and pick that weekday in today's
    // Monday-first week, so from Wednesday 9 December Monday gives the 7th, before today, and
    // Sunday the 13th.
    void opening_picks_today_or_the_pickers_weekday_data() {
        QTest::addColumn<int>("start_day");
        QTest::addColumn<QDate>("expected");
        const QDate wednesday(2026, 12, 9);
        QTest::newRow("any date") << 0 << wednesday;
        QTest::newRow("Monday picker on a Wednesday") << 1 << QDate(2026, 12, 7);
        QTest::newRow("Friday picker on a Wednesday") << 5 << QDate(2026, 12, 11);
        QTest::newRow("Sunday picker") << 7 << QDate(2026, 12, 13);
        QTest::newRow("into the next month") << 7 << QDate(2027, 1, 3);
    }
    void opening_picks_today_or_the_pickers_weekday() {
        QFETCH(int, start_day);
        QFETCH(QDate, expected);
        // Only the last row starts on Wednesday 30 December, whose week's Sunday falls in January
        // 2027, so month and year must change along with the day.
        const QDate today = QTest::currentDataTag() == QLatin1String("into the next month")
                                ? QDate(2026, 12, 30)
                                : QDate(2026, 12, 9);
        const calendar_state state = calendar_opening(today, start_day);
        QCOMPARE(QDate(state.shown_year, state.shown_month, state.selected_day), expected);
    }

    void month_steps_wrap_at_the_years_end() {
        // The fields are given in the order selected day, shown month, shown year.
        calendar_state state{15, 1, 2027};
        go_to_previous_month(state);
        QCOMPARE(state.shown_month, 12);
        QCOMPARE(state.shown_year, 2026);
        go_to_next_month(state);
        go_to_next_month(state);
        QCOMPARE(state.shown_month, 2);
        QCOMPARE(state.shown_year, 2027);
        QCOMPARE(state.selected_day, 15);
    }

    void the_answer_names_a_day_of_the_shown_month_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("a day") << 5 << 3 << 2026 << "5 Mar 2026";
        // The day is capped at the month's length, and a blank cell's day of 0 gives the month's
        // last day, 30 April.
        QTest::newRow("kept past February's end") << 31 << 2 << 2026 << "28 Feb 2026";
        QTest::newRow("leap day") << 29 << 2 << 2028 << "29 Feb 2028";
        QTest::newRow("blank cell") << 0 << 4 << 2026 << "30 Apr 2026";
    }
    void the_answer_names_a_day_of_the_shown_month() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, text);
        const calendar_state state{day, month, year};
        QCOMPARE(calendar_answer_text(state), text);
        // The returned date must equal the expected text parsed in English as 'd MMM yyyy', so
        // text and date agree.
        QCOMPARE(calendar_answer_date(state),
                 QLocale(QLocale::English).toDate(text, QStringLiteral("d MMM yyyy")));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_calendar_month)

} // namespace
} // namespace test_calendar_month_file

#include "test_calendar_month.moc"
