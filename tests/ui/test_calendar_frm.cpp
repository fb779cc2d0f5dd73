/*
 * Drives the calendar dialog without its modal loop. Each test shows a fresh calendar_frm, clicks
 * or types into its Grid1 grid, and reads the heading labels and the highlighted cell through
 * shown(). Row 0 of the grid holds weekday names with Monday first, and day cells start at row 1,
 * with blank cells before the first day and after the last. Most tests use the environment's
 * default clock with no database, while some pass their own time. pick_day and last_picked_date
 * are tested through answers set in advance with answer_calendar.
 */
#include "platform/clock.h"
#include "roster/dialogs/calendar_frm.h"
#include "support/calendar_answers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/grid_control.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_calendar_frm_file {
namespace {

// Runs pending deferred deletions so nothing from a test outlives its cleanup.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

grid_control* grid_of(calendar_frm& calendar) {
    return calendar.findChild<grid_control*>(QStringLiteral("Grid1"));
}

QString label(calendar_frm& calendar, const char* name) {
    return calendar.findChild<QLabel*>(QLatin1String(name))->text();
}

// Heading labels and the highlighted cell: "day|month|year|row,col|cell text".
QString shown(calendar_frm& calendar) {
    // The labels keep any leading space the dialog gives them, which the expected strings include,
    // as in " 7".
    grid_control* grid = grid_of(calendar);
    return QStringList{label(calendar, "Day_Label"), label(calendar, "Month_Label"),
                       label(calendar, "Year_Label"),
                       QStringLiteral("%1,%2").arg(grid->row()).arg(grid->col()), grid->text()}
        .join(u'|');
}

void click_cell(calendar_frm& calendar, int row, int col) {
    grid_control* grid = grid_of(calendar);
    // Clicks the centre of the cell's rectangle in viewport coordinates, where the grid takes its
    // mouse events.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(row, col).center());
}

void press(calendar_frm& calendar, Qt::Key key) {
    // QTest::keyClick sends both the press and the release to the grid.
    QTest::keyClick(grid_of(calendar), key);
}

// The calendar under test, shown without exec() so that the test can drive it.
std::unique_ptr<calendar_frm> open_one;

calendar_frm& open_calendar(int start_day = 0) {
    // Replacing open_one deletes any calendar left from before; the grid gets focus so that key
    // presses reach it without a click.
    open_one = std::make_unique<calendar_frm>(start_day);
    calendar_frm& calendar = *open_one;
    calendar.show();
    grid_of(calendar)->setFocus();
    return calendar;
}

class test_calendar_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        // Resetting the pointer destroys the calendar, then the posted deletions are flushed
        // before the next test builds its environment.
        open_one.reset();
        flush_unloads();
    }

    // Opened on Monday 7 December 2026.
    void opening_shows_today() {
        test_environment env(database_kind::none);
        calendar_frm& calendar = open_calendar();
        QCOMPARE(calendar.windowTitle(), QStringLiteral("Calendar"));
        // There is no answer until OK or a double click gives one.
        QVERIFY(!calendar.answer());
        // 1 December 2026 is a Tuesday.
        QCOMPARE(shown(calendar), QStringLiteral(" 7|December| 2026|2,0|7"));
        // That puts the 7th at row 2, column 0, since row 1 holds the 1st to the 6th in columns 1
        // to 6.
        grid_control* grid = grid_of(calendar);
        QCOMPARE(grid->text_at(0, 0), QStringLiteral("Mon"));
        QCOMPARE(grid->text_at(0, 6), QStringLiteral("Sun"));
        QCOMPARE(grid->text_at(1, 0), QString());
        QCOMPARE(grid->text_at(1, 1), QStringLiteral("1"));
        // Command1 is the default button, in line with Enter cancelling in the Enter and Esc test;
        // Command2 is the button that answers.
        QVERIFY(calendar.findChild<QPushButton*>(QStringLiteral("Command1"))->isDefault());
        CORVANE_VERIFY_BOXES(env);
    }

    void a_click_picks_a_day_and_ok_answers_it() {
        test_environment env(database_kind::none);
        calendar_frm& calendar = open_calendar();
        click_cell(calendar, 3, 3); // Thursday 17 December
        // Row 2 starts at the 7th and row 3 at the 14th, so column 3 of row 3 is the 17th.
        QCOMPARE(shown(calendar), QStringLiteral(" 17|December| 2026|3,3|17"));
        QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(!calendar.isVisible());
        QVERIFY(calendar.answer());
        // The answer carries both the date and its text in day, short month, year form.
        QCOMPARE(calendar.answer()->text, QStringLiteral("17 Dec 2026"));
        QCOMPARE(calendar.answer()->date, QDate(2026, 12, 17));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_double_click_answers_the_day_clicked() {
        test_environment env(database_kind::none);
        calendar_frm& calendar = open_calendar();
        grid_control* grid = grid_of(calendar);
        // The double click's first click picks the day.
        click_cell(calendar, 5, 2);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(5, 2).center());
        QVERIFY(!calendar.isVisible());
        // Row 5 starts at the 28th, so column 2 is the 30th.
        QCOMPARE(calendar.answer()->date, QDate(2026, 12, 30));
        CORVANE_VERIFY_BOXES(env);
    }

    void blank_cells_step_to_the_neighbouring_month_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        // A blank cell keeps the day number, which the other month then highlights.
        QTest::newRow("row 1 to the month before")
            << make_datetime(2026, 12, 7) << 1 << 0 << " 7|November| 2026|2,5|7";
        QTest::newRow("January to December")
            << make_datetime(2027, 1, 20) << 1 << 0 << " 20|December| 2026|3,6|20";
        QTest::newRow("row 6 to the month after")
            << make_datetime(2027, 3, 10) << 6 << 3 << " 10|April| 2027|2,5|10";
        QTest::newRow("December to January")
            << make_datetime(2026, 12, 7) << 5 << 6 << " 7|January| 2027|2,3|7";
    }
    void blank_cells_step_to_the_neighbouring_month() {
        QFETCH(QDateTime, now);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, expected);
        test_environment env(database_kind::none, now);
        calendar_frm& calendar = open_calendar();
        // Confirms that the chosen cell really is blank in that month, so the row tests the month
        // step and not a day pick.
        QVERIFY(grid_of(calendar)->text_at(row, col).isEmpty());
        click_cell(calendar, row, col);
        QCOMPARE(shown(calendar), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Week picker for Fridays, opened on Monday 7 December 2026.
    void the_week_picker_keeps_to_its_column() {
        test_environment env(database_kind::none);
        // start_day 5 keeps the highlight in column 4, Friday in the Monday-first grid, so the
        // opening day moves on to that week's Friday, the 11th.
        calendar_frm& calendar = open_calendar(5);
        QCOMPARE(shown(calendar), QStringLiteral(" 11|December| 2026|2,4|11"));
        // A click on column 1 of row 4 still lands on column 4 of that row, the 25th.
        click_cell(calendar, 4, 1);
        QCOMPARE(shown(calendar), QStringLiteral(" 25|December| 2026|4,4|25"));
        press(calendar, Qt::Key_Left); // the key moves, its release brings the highlight back
        QCOMPARE(shown(calendar), QStringLiteral(" 25|December| 2026|4,4|25"));
        // Up moves one row in the same column, seven days back.
        press(calendar, Qt::Key_Up);
        QCOMPARE(shown(calendar), QStringLiteral(" 18|December| 2026|3,4|18"));
        // A month step keeps the day number, which may fall on another weekday: OK answers it.
        QTest::mouseClick(calendar.findChild<QToolButton*>(QStringLiteral("SSCommand2")), Qt::LeftButton);
        // The next-month button keeps the 18th, which here falls in column 0, so the highlight
        // leaves the Friday column.
        QCOMPARE(shown(calendar), QStringLiteral(" 18|January| 2027|4,0|18"));
        QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(calendar.answer()->date, QDate(2027, 1, 18));
        CORVANE_VERIFY_BOXES(env);
    }

    void keys_move_the_day_and_refill_at_the_edges() {
        test_environment env(database_kind::none);
        calendar_frm& calendar = open_calendar();
        press(calendar, Qt::Key_Right);
        // Right moves one column, one day on; Down moves one row, seven days on.
        QCOMPARE(shown(calendar), QStringLiteral(" 8|December| 2026|2,1|8"));
        press(calendar, Qt::Key_Down);
        QCOMPARE(shown(calendar), QStringLiteral(" 15|December| 2026|3,1|15"));
        // A key onto a blank cell of row 1 steps back a month, as a click there does.
        click_cell(calendar, 1, 1);
        QCOMPARE(shown(calendar), QStringLiteral(" 1|December| 2026|1,1|1"));
        press(calendar, Qt::Key_Left);
        // The 1st sits at row 1, column 1, so Left reaches the blank column 0 and steps back to
        // the 1st of the month before, at column 6.
        QCOMPARE(shown(calendar), QStringLiteral(" 1|November| 2026|1,6|1"));
        // Right from the last column: the month is laid out afresh, then the key moves on.
        press(calendar, Qt::Key_Right);
        QCOMPARE(shown(calendar), QStringLiteral(" 1|November| 2026|1,6|1"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_month_step_keeps_a_day_the_month_lacks() {
        test_environment env(database_kind::none, make_datetime(2027, 1, 31));
        calendar_frm& calendar = open_calendar();
        QTest::mouseClick(calendar.findChild<QToolButton*>(QStringLiteral("SSCommand2")), Qt::LeftButton);
        // selected_day stays 31 even though the new month has only 28 days: no day cell is
        // highlighted, and OK answers the month's last day.
        QCOMPARE(calendar.state().selected_day, 31);
        QCOMPARE(label(calendar, "Month_Label"), QStringLiteral("February"));
        QVERIFY(grid_of(calendar)->text().isEmpty()); // the highlight is past the 28th
        QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(calendar.answer()->text, QStringLiteral("28 Feb 2027"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Each pick answers for itself: a Cancel after an OK answers nothing (the earlier date is
    // only remembered for the archive window's file name).
    void a_cancel_after_an_ok_answers_nothing() {
        test_environment env(database_kind::none);
        test::answer_calendar(QDate(2026, 12, 24));
        // answer_calendar sets the answer of the next pick_day in advance, so no dialog needs
        // driving.
        QCOMPARE(pick_day(nullptr, 0), std::optional<QDate>(QDate(2026, 12, 24)));
        test::answer_calendar(std::nullopt);
        QCOMPARE(pick_day(nullptr, 0), std::optional<QDate>());
        // last_picked_date keeps the last OK answer through the later cancel.
        QCOMPARE(last_picked_date(), QDate(2026, 12, 24));
        CORVANE_VERIFY_BOXES(env);
    }

    void enter_and_esc_cancel_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enter_and_esc_cancel() {
        QFETCH(int, key);
        test_environment env(database_kind::none);
        calendar_frm& calendar = open_calendar();
        click_cell(calendar, 3, 3);
        // Either key closes the calendar even after a day was clicked, and leaves no answer.
        QTest::keyClick(grid_of(calendar), static_cast<Qt::Key>(key));
        QVERIFY(!calendar.isVisible());
        QVERIFY(!calendar.answer());
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_calendar_frm)

} // namespace
} // namespace test_calendar_frm_file

#include "test_calendar_frm.moc"
