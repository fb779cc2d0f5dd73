/*
 * Pins the roster editor's layout arithmetic, all in twips: the hour columns that fit a window,
 * column counts and widths per period count, day-button and divider positions, the placement of
 * the name, attendance-list and period-grid columns, the hour header labels, and bar picture names
 * by id. Each slot calls one function with literal inputs, mostly a 580-twip hour column, and
 * needs no database.
 */
#include "roster/editor/roster_layout.h"
#include "roster/model/roster_time_texts.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;

namespace test_roster_layout_file {
namespace {

class test_roster_layout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expectations follow (width − 2000) / 580 rounded down, with 24 as the floor. 14,499
    // falls just short of 25 × 580. 1920 pixels at 15 twips each is 28,800, leaving 26,800 / 580 =
    // 46.
    void hour_columns_data() {
        QTest::addColumn<int>("window_width");
        QTest::addColumn<int>("hours");
        QTest::newRow("narrower than the list") << 1000 << 24;
        QTest::newRow("just under 25 hours") << 2000 + 14499 << 24;
        QTest::newRow("exactly 25 hours") << 2000 + 14500 << 25;
        QTest::newRow("17,000 wider") << 2000 + 17000 << 29;
        QTest::newRow("1920 pixels") << 28800 << 46;
    }
    void hour_columns() {
        QFETCH(int, window_width);
        QFETCH(int, hours);
        QCOMPARE(hour_columns_for_width(window_width, 2000), hours);
    }

    // Roster grids add five columns to one column per shown period, and requirement grids add
    // seven. 24 hours at 48 a day gives 24 × 2 + 5 = 53, and 29 hours at 96 gives 29 × 4 + 7 =
    // 123.
    void column_counts_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("grid48");
        QTest::addColumn<int>("grid96");
        QTest::addColumn<int>("req24");
        QTest::addColumn<int>("req48");
        QTest::addColumn<int>("req96");
        QTest::newRow("24 hours") << 24 << 53 << 101 << 31 << 55 << 103;
        QTest::newRow("29 hours") << 29 << 63 << 121 << 36 << 65 << 123;
    }
    void column_counts() {
        QFETCH(int, hours);
        QFETCH(int, grid48);
        QFETCH(int, grid96);
        QFETCH(int, req24);
        QFETCH(int, req48);
        QFETCH(int, req96);
        QCOMPARE(roster_grid_cols(48, hours), grid48);
        QCOMPARE(roster_grid_cols(96, hours), grid96);
        QCOMPARE(requirement_grid_cols(24, hours), req24);
        QCOMPARE(requirement_grid_cols(48, hours), req48);
        QCOMPARE(requirement_grid_cols(96, hours), req96);
    }

    // The day buttons stay centred while the strip of days beside them fits; otherwise they move
    // left by what the strip lacks, but no further than the window's left edge.
    void day_buttons_data() {
        // The centred left is (window − 6000) / 2, and the strip's room is window − left − 6000 −
        // 50. At 15,360 these are 4,680 and 4,630; the 5,325 strip lacks 695, so left is 3,985. At
        // 9,000 the shortfall exceeds the centred 1,500, so left stops at 0.
        QTest::addColumn<int>("window_width");
        QTest::addColumn<int>("strip_width");
        QTest::addColumn<int>("left");
        // Buttons 6,000 twips wide, centred at 6,600 in a window of 19,200 twips (1280 pixels).
        QTest::newRow("room to spare") << 19200 << 2000 << 6600;
        QTest::newRow("the strip just fits") << 19200 << 19200 - 6600 - 6000 - 50 << 6600;
        QTest::newRow("a twip short") << 19200 << 19200 - 6600 - 6000 - 50 + 1 << 6599;
        QTest::newRow("1024 pixels") << 15360 << 5325 << 3985;
        QTest::newRow("narrower than buttons and strip") << 9000 << 5325 << 0;
    }
    void day_buttons() {
        QFETCH(int, window_width);
        QFETCH(int, strip_width);
        QFETCH(int, left);
        QCOMPARE(day_buttons_left(window_width, 6000, strip_width), left);
    }

    // Counts outside those used in the other slots give 0 rather than an error.
    void other_counts_change_nothing() {
        QCOMPARE(roster_grid_cols(24, 24), 0);
        QCOMPARE(requirement_grid_cols(12, 24), 0);
        QCOMPARE(requirement_col_width(30, 580, 1), 0);
    }

    // Width is (580 − line) / per_hour rounded half to even: 579 / 4 = 144.75 gives 145, 579 / 2 =
    // 289.5 gives 290, and 578 / 4 = 144.5 gives 144. The body checks requirement_col_width
    // against the same numbers, with the count set to per_hour × 24.
    void column_widths_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("per_hour");
        QTest::addColumn<int>("width");
        QTest::newRow("G 1, quarter hours") << 1 << 4 << 145;
        QTest::newRow("G 1, half hours: 289.5 to even") << 1 << 2 << 290;
        QTest::newRow("G 2, quarter hours: 144.5 to even") << 2 << 4 << 144;
        QTest::newRow("G 2, half hours") << 2 << 2 << 289;
    }
    void column_widths() {
        QFETCH(int, line);
        QFETCH(int, per_hour);
        QFETCH(int, width);
        QCOMPARE(roster_grid_col_width(580, line, per_hour), width);
        QCOMPARE(requirement_col_width(per_hour * 24, 580, line), width);
    }

    // At 24 a day a requirement column spans the whole hour, so no line width is taken off.
    void hour_requirements_ignore_the_line_width() {
        QCOMPARE(requirement_col_width(24, 580, 1), 580);
        QCOMPARE(requirement_col_width(24, 580, 7), 580);
    }

    // There is one divider per hour edge, hours + 1 in all. The first lies one hour width past the
    // left edge, and each next one a pitch of width plus extra beyond it. With extra 15, the third
    // divider of two hours sits at 580 + 2 × 595.
    void dividers_stand_on_hour_edges() {
        const std::vector<int> lefts = divider_lefts(2040, 580, 0, 24);
        QCOMPARE(lefts.size(), std::size_t(25));
        QCOMPARE(lefts[0], 2040 + 580);
        QCOMPARE(lefts[1], 2040 + 2 * 580);
        QCOMPARE(lefts[24], 2040 + 25 * 580);
        QCOMPARE(divider_lefts(0, 580, 15, 2)[2], 580 + 2 * 595);
    }

    // Left of the period grids: the names, then the attendance list while it shows. The
    // required-shift view starts the period grids where line 5 stands without it (names 2,040
    // wide: 2,040 + 580 + 5 x 595 = 5,595), further only where the names and the list need more,
    // and puts the names and the list right against them.
    void columns_left_of_the_period_grids_data() {
        // Without the view, the names start at 0 and the grids follow the list. With it,
        // grids_left is the larger of 5,595 and names plus list, and the names shift right to end
        // against the grids: a 2,256 list gives 5,595 − 2,256 − 2,040 = 1,299.
        QTest::addColumn<int>("list_width");
        QTest::addColumn<bool>("shift_view");
        QTest::addColumn<int>("names_left");
        QTest::addColumn<int>("list_left");
        QTest::addColumn<int>("grids_left");
        QTest::addColumn<int>("shift_list_width");
        QTest::newRow("the plan") << 0 << false << 0 << 2040 << 2040 << 0;
        QTest::newRow("the attendance list") << 2256 << false << 0 << 2040 << 4296 << 0;
        QTest::newRow("required shifts") << 0 << true << 3555 << 5595 << 5595 << 5595;
        QTest::newRow("both, the list narrower than the first hours")
            << 2256 << true << 1299 << 3339 << 5595 << 5595;
        QTest::newRow("both, the list just as wide") << 3555 << true << 0 << 2040 << 5595 << 5595;
        QTest::newRow("both, the list wider") << 4640 << true << 0 << 2040 << 6680 << 6680;
    }
    void columns_left_of_the_period_grids() {
        QFETCH(int, list_width);
        QFETCH(bool, shift_view);
        QFETCH(int, names_left);
        QFETCH(int, list_left);
        QFETCH(int, grids_left);
        QFETCH(int, shift_list_width);
        editor_columns_input input;
        input.names_width = 2040;
        input.attendance_list_width = list_width;
        input.required_shift_view = shift_view;
        input.hour_col_width = 580;
        input.hour_pitch_extra = 15;
        const editor_columns columns = lay_out_editor_columns(input);
        QCOMPARE(columns.names_left, names_left);
        QCOMPARE(columns.attendance_list_left, list_left);
        QCOMPARE(columns.period_grids_left, grids_left);
        // The shift list width is checked only with the view on, where each row expects it to
        // equal grids_left.
        if (shift_view)
            QCOMPARE(columns.required_shift_list_width, shift_list_width);
    }

    // The first label is the hour of start_period counted from 1, so (29 − 1) / 4 and (15 − 1) / 2
    // both give 7. The 24 labels wrap past midnight, so the last three are the hours just before
    // the start. Twenty-four-hour labels read hour × 100 unpadded, and twelve-hour ones show
    // midnight as 0am.
    void hour_labels_follow_the_start_data() {
        QTest::addColumn<int>("start_period");
        QTest::addColumn<int>("per_hour");
        QTest::addColumn<bool>("twenty_four");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("around_wrap");
        QTest::newRow("midnight, 24 hour")
            << 1 << 4 << true << QStringList{"0", "100", "200"} << QStringList{"2100", "2200", "2300"};
        QTest::newRow("07:00 at 96, 24 hour")
            << 29 << 4 << true << QStringList{"700", "800", "900"} << QStringList{"400", "500", "600"};
        QTest::newRow("07:00 at 48, 24 hour")
            << 15 << 2 << true << QStringList{"700", "800", "900"} << QStringList{"400", "500", "600"};
        QTest::newRow("07:00 at 96, 12 hour")
            << 29 << 4 << false << QStringList{"7am", "8am", "9am"} << QStringList{"4am", "5am", "6am"};
        QTest::newRow("midnight, 12 hour")
            << 1 << 2 << false << QStringList{"0am", "1am", "2am"} << QStringList{"9pm", "10pm", "11pm"};
    }
    void hour_labels_follow_the_start() {
        QFETCH(int, start_period);
        QFETCH(int, per_hour);
        QFETCH(bool, twenty_four);
        QFETCH(QStringList, first);
        QFETCH(QStringList, around_wrap);
        const QStringList labels = hour_labels(start_period, per_hour, twenty_four);
        QCOMPARE(labels.size(), 24);
        QCOMPARE(labels.mid(0, 3), first);
        QCOMPARE(labels.mid(21, 3), around_wrap);
    }

    // Noon reads 12pm, while 13:00 reads 1pm.
    void noon_reads_12pm() {
        const QStringList labels = hour_labels(1, 4, false);
        QCOMPARE(labels.at(11), QStringLiteral("11am"));
        QCOMPARE(labels.at(12), QStringLiteral("12pm"));
        QCOMPARE(labels.at(13), QStringLiteral("1pm"));
    }

    // The two name sequences differ by id: 1 and 29 swap names between them, while 45 gives the
    // same name to both.
    void bar_pictures_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("job_description");
        QTest::newRow("1") << 1 << "BAR29"
                           << "BAR1";
        QTest::newRow("29") << 29 << "BAR1"
                            << "BAR29";
        QTest::newRow("30") << 30 << "BAR30"
                            << "BAR1";
        QTest::newRow("31") << 31 << "BAR29"
                            << "BAR1";
        QTest::newRow("45") << 45 << "BAR15"
                            << "BAR15";
    }
    void bar_pictures() {
        QFETCH(int, id);
        QFETCH(QString, location);
        QFETCH(QString, job_description);
        QCOMPARE(location_bar_picture_name(id), location);
        QCOMPARE(job_description_bar_picture_name(id), job_description);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_layout)

} // namespace
} // namespace test_roster_layout_file

#include "test_roster_layout.moc"
