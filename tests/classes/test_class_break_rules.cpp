/*
 * Tests the compulsory break and rest-between-shifts boxes of the class add and edit windows. Each
 * case builds a class_boxes of text fields and a class_record, then calls a step function for an
 * arrow up or down, or a leave function for focus leaving a box. It then checks the text shown,
 * the value stored in the record and the message boxes expected; leave functions return true when
 * the focus stays. The period count, passed in or stored as roster_period_count, sets the step: 48
 * gives half hours and 96 quarter hours.
 */
#include "app/preferences.h"
#include "classes/class_break_rules.h"
#include "classes/class_fields.h"
#include "data/ztable_class.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_class_break_rules_file {
namespace {

// The edit window's class: daily maximum 8, minimum 6, a break of 1 hour after 3.
class_record break_class() {
    // -1 marks the break as ticked, as unticking later stores 0; with 3 hours before it and 1 hour
    // long, the break ends at 4, inside the daily limits of 6 and 8.
    class_record record;
    record.Max_Hrs_Day = 8;
    record.Min_Hrs_Day = 6;
    record.has_compulsory_break = -1;
    record.Hrs_Before_Break = 3;
    record.Length_Of_Compulsory_Break = 1;
    return record;
}

// Fragments of the refusals shown when the hours before the break plus its length reach a daily
// limit.
const QString maximum_message = QStringLiteral("greater than or equal to the 'Maximum Hours Per Day'");
const QString minimum_message = QStringLiteral("greater than or equal to the 'Minimum Hours Per Day'");

class test_class_break_rules : public QObject {
    Q_OBJECT
private slots:
    void add_window_arrows_and_zero_hours() {
        test_environment env;
        class_boxes boxes = new_class_boxes();
        class_record record;
        // From an empty record, one step up with 48 periods shows 0.5, and two steps down stop at
        // 0 instead of going negative.
        step_hours_before_break(class_window::add, true, 48, boxes, record);
        QCOMPARE(boxes.field9, QStringLiteral("0.5"));
        step_hours_before_break(class_window::add, false, 48, boxes, record);
        step_hours_before_break(class_window::add, false, 48, boxes, record);
        QCOMPARE(boxes.field9, QStringLiteral("0"));
        env.boxes().expect(QStringLiteral("Can't have a 0% work hours before a break."));
        // Leaving the add window's box at 0 shows a message, keeps the focus and resets the text
        // to 1.
        QVERIFY(leave_hours_before_break(class_window::add, boxes, record));
        QCOMPARE(boxes.field9, QStringLiteral("1"));
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_window_leaving_the_hours_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keeps_focus");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        // In the edit window, 7 + 1 reaches the maximum of 8, which keeps the focus, and 5 + 1
        // reaches the minimum of 6, which only warns; both restore 3. For 4, 4 + 1 is 5, below
        // both limits, so 4 is stored, and an empty box counts as 0.
        QTest::newRow("7 reaches the maximum") << "7" << maximum_message << true << "3" << 3.0;
        QTest::newRow("5 reaches the minimum") << "5" << minimum_message << false << "3" << 3.0;
        QTest::newRow("4 is taken") << "4"
                                    << "" << false << "4" << 4.0;
        QTest::newRow("0") << ""
                           << "Can't have a '0' work hours before a break." << true << "3" << 3.0;
    }
    void edit_window_leaving_the_hours() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, keeps_focus);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        test_environment env;
        class_record record = break_class();
        class_boxes boxes = boxes_of_class(record);
        boxes.field9 = typed;
        if (!message.isEmpty())
            env.boxes().expect(message);
        // The check is against the record's limits, so the typed text alone decides the row's
        // outcome.
        QCOMPARE(leave_hours_before_break(class_window::edit, boxes, record), keeps_focus);
        QCOMPARE(boxes.field9, shown);
        QCOMPARE(record.Hrs_Before_Break, stored);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_window_length_and_decimal_steps() {
        test_environment env;
        class_record record = break_class();
        // With 4 hours before the break, a length of 3 makes 7, reaching the minimum of 6, so it
        // is refused with a warning; 1.5 makes 5.5 and is stored.
        record.Hrs_Before_Break = 4;
        class_boxes boxes = boxes_of_class(record);
        boxes.field10 = QStringLiteral("3");
        env.boxes().expect(minimum_message);
        QVERIFY(!leave_break_length(boxes, record));
        boxes.field10 = QStringLiteral("1.5");
        QVERIFY(!leave_break_length(boxes, record));
        QCOMPARE(record.Length_Of_Compulsory_Break, 1.5);
        QCOMPARE(record.Hrs_Before_Break, 4.0);

        // Count 96: 7.5 + 0.5 reaches the maximum of 8, so the length stays 0.25.
        record.Hrs_Before_Break = 7.5;
        // The length box shows the same 0.25 as the record, so the refused step leaves the text
        // unchanged.
        record.Length_Of_Compulsory_Break = 0.25;
        boxes.field10 = QStringLiteral("0.25");
        env.boxes().expect(maximum_message);
        step_break_length(class_window::edit, true, 96, boxes, record);
        QCOMPARE(boxes.field10, QStringLiteral("0.25"));
        // A quarter-hour step adds exactly: 7.25 + 0.25 is 7.5.
        boxes.field9 = QStringLiteral("7.25");
        // A length of 0 and a maximum of 10 let the step itself decide the result instead of a
        // limit.
        record.Length_Of_Compulsory_Break = 0;
        record.Max_Hrs_Day = 10;
        step_hours_before_break(class_window::edit, true, 96, boxes, record);
        QCOMPARE(boxes.field9, QStringLiteral("7.5"));
        CORVANE_VERIFY_BOXES(env);
    }

    void unticking_the_break_in_the_edit_window() {
        class_record record = break_class();
        class_boxes boxes = boxes_of_class(record);
        // Unticking shows N/A in the hours box, and get_fields then stores 0 for both the flag and
        // the hours.
        boxes.compulsory_break_checkbox = false;
        tick_compulsory_break(class_window::edit, boxes, record);
        QCOMPARE(boxes.field9, QStringLiteral("N/A"));
        get_fields(boxes, record);
        QCOMPARE(record.has_compulsory_break, 0);
        QCOMPARE(record.Hrs_Before_Break, 0.0);
    }

    void rest_between_shifts() {
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), 48);
        class_boxes boxes;
        class_record record;
        // The box holds hours as two digits, a point and two decimals: 01.30 is 1.3 hours, which
        // is cut down to the half hour 01.00 with 48 periods.
        boxes.min_hours_between_shifts_field = QStringLiteral("01.30");
        leave_min_hours_between_shifts(boxes);
        QCOMPARE(boxes.min_hours_between_shifts_field, QStringLiteral("01.00"));
        // 00.20 cuts to 0, which is refused with a message and replaced by the smallest step of
        // 00.50; a step down from there stays at 00.50.
        boxes.min_hours_between_shifts_field = QStringLiteral("00.20");
        env.boxes().expect(QStringLiteral("then the value must be greater than 0"));
        leave_min_hours_between_shifts(boxes);
        QCOMPARE(boxes.min_hours_between_shifts_field, QStringLiteral("00.50"));
        step_min_hours_between_shifts(false, 48, boxes, record);
        QCOMPARE(boxes.min_hours_between_shifts_field, QStringLiteral("00.50"));
        // An unfilled mask reads as 0, so a step up shows 00.50 and stores 0.5 in the record.
        boxes.min_hours_between_shifts_field = QStringLiteral("__.__");
        step_min_hours_between_shifts(true, 48, boxes, record);
        QCOMPARE(boxes.min_hours_between_shifts_field, QStringLiteral("00.50"));
        QCOMPARE(record.minimum_hours_between_shifts, 0.5);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_class_break_rules)

} // namespace
} // namespace test_class_break_rules_file

#include "test_class_break_rules.moc"
