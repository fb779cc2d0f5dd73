/*
 * Tests the field rules of the class window: how box text is read as numbers, how get_fields
 * copies boxes into a class_record and how boxes_of_class shows one. It also covers what the add
 * and edit windows refuse or adjust when a box is left, when a key is pressed, or when OK runs
 * check_fields. Most cases start from good_boxes or new_class_boxes, change one box, and then
 * compare the record, the box text and the expected message boxes. check_fields takes the id of
 * the class whose pay rates are counted, so those cases load the class fixture first.
 */
#include "classes/class_box_numbers.h"
#include "classes/class_field_rules.h"
#include "classes/class_fields.h"
#include "class_fixture.h"
#include "data/ztable_class.h"
#include "app/preferences.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

// Lets the window and box enums be columns of data-driven rows.
Q_DECLARE_METATYPE(corvane::class_window)
Q_DECLARE_METATYPE(corvane::class_number_box)

namespace test_class_field_rules_file {
namespace {

// A class that passes every rule: 38/20 hours a week, 10/4 a day, preferred 4 to 8 around 6.
class_boxes good_boxes() {
    // The values match class 1 of the fixture, so check_fields with id 1 finds its pay rates and
    // raises no message.
    class_boxes boxes = new_class_boxes();
    boxes.Text4 = QStringLiteral("Cook");
    boxes.Text3 = QStringLiteral("CK");
    boxes.field1 = QStringLiteral("38");
    boxes.field2 = QStringLiteral("20");
    boxes.field3 = QStringLiteral("10");
    boxes.field4 = QStringLiteral("4");
    boxes.optimal_min_hrs_text = QStringLiteral("4");
    boxes.optimal_max_hrs_text = QStringLiteral("8");
    boxes.optimal_mean_hrs_text = QStringLiteral("6");
    return boxes;
}

class test_class_field_rules : public QObject {
    Q_OBJECT
private slots:
    void box_numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("number");
        QTest::addColumn<QString>("written_back");
        // leading_number reads a float from the start of the text and stops at the first character
        // that can't extend it, while text not starting with a digit or a point reads 0.
        // box_number_text writes the value back without trailing zeros.
        QTest::newRow("two points read to the second") << "8.5.1" << 8.5f << "8.5";
        QTest::newRow("leading point") << ".25" << 0.25f << "0.25";
        QTest::newRow("empty") << "" << 0.0f << "0";
        QTest::newRow("letter first") << "a8" << 0.0f << "0";
        QTest::newRow("trailing text") << "7.5hrs" << 7.5f << "7.5";
        QTest::newRow("single precision kept short") << "7.3" << 7.3f << "7.3";
    }
    // Both the number read and the text written back are compared, so the write-back must not show
    // single-precision noise for values such as 7.3.
    void box_numbers() {
        QFETCH(QString, text);
        QFETCH(float, number);
        QFETCH(QString, written_back);
        QCOMPARE(leading_number(text), number);
        QCOMPARE(box_number_text(leading_number(text)), written_back);
    }

    void penalties_round_half_to_even() {
        // 150.5 rounds to 150 and 151.5 to 152: halves go to the even neighbour.
        QCOMPARE(leading_whole_number(QStringLiteral("150.5")), 150);
        QCOMPARE(leading_whole_number(QStringLiteral("151.5")), 152);
    }

    // OK's check, in the same order in both windows; the rates counted are class 1's.
    void check_fields_messages_data() {
        QTest::addColumn<class_window>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        // Every row is added once per window, so both windows must give the same messages in the
        // same order.
        for (const class_window window : {class_window::add, class_window::edit}) {
            const char* w = window == class_window::add ? "add" : "edit";
            // Each row name is prefixed with its window, which keeps the names unique across the
            // two passes.
            const auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s: %s", w, name); };
            row("all pass") << window << ""
                            << "" << QStringList{};
            row("empty name") << window << "Text4"
                              << "  " << QStringList{"You must enter a Class Name before saving."};
            // With a daily maximum of 10, 25 fails the 24 limit first and shows only that message.
            row("daily minimum 25") << window << "field4"
                                    << "25" << QStringList{"Minimum Hours per Day must be less than 24."};
            // 24 passes the limit of 24 and then fails against the daily maximum of 10.
            row("daily minimum 24 above the maximum of 10")
                << window << "field4"
                << "24"
                << QStringList{
                       "The 'Minimum Hours per Day' must not be greater than the 'Maximum Hours per Day'."};
            row("daily minimum 0") << window << "field4"
                                   << "0" << QStringList{"Minimum Hours per Day must be greater than 0."};
            // 168.5 is above the weekly limit of 168.
            row("weekly maximum 168.5")
                << window << "field1"
                << "168.5" << QStringList{"Maximum Hours per Week must be less than 168."};
            // An empty box reads as 0.
            row("weekly maximum 0") << window << "field1"
                                    << "" << QStringList{"Maximum Hours per Week must be greater than 0."};
            row("weekly minimum above the maximum")
                << window << "field2"
                << "40"
                << QStringList{
                       "The 'Minimum Hours per Week' must not be greater than the 'Maximum Hours per Week'."};
            row("deviation 0") << window << "standard_deviation_text"
                               << "0" << QStringList{"The 'Deviation' value must be greater than 0."};
            // A single bad optimal minimum raises all three messages in this order, because 9
            // above 8 also leaves the mean of 6 outside the range.
            row("optimal minimum 9 above maximum 8")
                << window << "optimal_min_hrs_text"
                << "9"
                << QStringList{
                       "The 'Optimal Maximum Hours' must be greater than the 'Optimal Minimum Hours'.",
                       "The 'Optimal Minimum Hours' must be less than the 'Optimal Maximum Hours'.",
                       "The 'Optimal Mean Hours' must be a value between the 'Optimal Maximum Hours' and "
                       "the 'Optimal Minimum Hours'."};
        }
    }
    void check_fields_messages() {
        QFETCH(class_window, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        test_environment env;
        test::add_class_fixture();
        class_boxes boxes = good_boxes();
        // Only the box the row names is replaced; the "all pass" row names none.
        if (box == u"Text4")
            boxes.Text4 = text;
        if (box == u"field1")
            boxes.field1 = text;
        if (box == u"field2")
            boxes.field2 = text;
        if (box == u"field4")
            boxes.field4 = text;
        if (box == u"standard_deviation_text")
            boxes.standard_deviation_text = text;
        if (box == u"optimal_min_hrs_text")
            boxes.optimal_min_hrs_text = text;
        class_record record;
        // The record is filled from the same boxes before check_fields, so both arguments agree.
        get_fields(boxes, record);
        for (const QString& message : messages)
            env.boxes().expect(message);
        // check_fields returns true only for rows whose message list is empty.
        QCOMPARE(check_fields(window, boxes, record, 1), messages.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    // The add window reserves an id without rates; the break rules differ between the windows.
    void check_fields_rates_and_break() {
        test_environment env;
        test::add_class_fixture();
        class_boxes boxes = good_boxes();
        // The break is ticked with an empty length. Class 4 has no pay rates in the fixture, so
        // the add window shows both the rate message and the length message.
        boxes.compulsory_break_checkbox = true;
        boxes.field9 = QStringLiteral("6");
        boxes.field10 = QStringLiteral("");
        class_record record;
        get_fields(boxes, record);
        env.boxes().expect(QStringLiteral("Must have at least on Pay_Rate/Job_Description for this class."));
        env.boxes().expect(
            QStringLiteral("The 'Compulsory Break Length' must be greater than 0 hours in length."));
        QVERIFY(!check_fields(class_window::add, boxes, record, 4));
        CORVANE_VERIFY_BOXES(env);

        // With a length of 4 the break ends at 6 + 4 = 10, which is not below the daily maximum of
        // 10; class 1 has rates, so only the sum message shows.
        boxes.field10 = QStringLiteral("4");
        get_fields(boxes, record);
        env.boxes().expect(
            QStringLiteral("The 'Hours to Compulsory Break' plus (+) 'length of Compulsory Break' must "
                           "be less than the 'Maximum Hours Per Day'."));
        QVERIFY(!check_fields(class_window::edit, boxes, record, 1));
        CORVANE_VERIFY_BOXES(env);
    }

    void get_fields_copies_every_box() {
        class_boxes boxes = good_boxes();
        // The name is cut to 25 characters, 150.5 becomes the whole penalty 150, and an unticked
        // Check1 stores 0. Without a break, the hours before the break stay 0. Hours between
        // shifts default to 10, and the overtime penalty keeps the record's 125.
        boxes.Text4 = QStringLiteral("A name of thirty characters..");
        boxes.field5 = QStringLiteral("150.5");
        boxes.Check1 = false;
        boxes.field9 = QStringLiteral("5"); // no break: not copied
        class_record record;
        record.Overtime_Penalty = 125;
        get_fields(boxes, record);
        QCOMPARE(record.Class_Name, QStringLiteral("A name of thirty characters..").left(25));
        QCOMPARE(record.Saturday_Penalty, 150);
        QCOMPARE(record.Penalty_Override, 0);
        QCOMPARE(record.Hrs_Before_Break, 0.0);
        QCOMPARE(record.Hours_Between_Shifts, 10.0);
        QCOMPARE(record.Overtime_Penalty, 125);

        // Setting up a new record fills in the id and resets the overtime penalty to 100.
        setup_new_class_record(record, 8);
        QCOMPARE(record.Class_Id, 8);
        QCOMPARE(record.Overtime_Penalty, 100);
    }

    void edit_boxes_show_the_class() {
        class_record record;
        record.Class_Name = QStringLiteral("Cook");
        record.Max_Hrs_Day = 7.5;
        // Penalty_Override of 1 leaves Check1 unticked, and an unticked break shows N/A in field9.
        record.Penalty_Override = 1; // neither -1 nor 0
        record.require_minimum_hours_between_shifts = -1;
        // The rest box uses the two-digit form, so 9.5 shows as 09.50.
        record.minimum_hours_between_shifts = 9.5;
        const class_boxes boxes = boxes_of_class(record);
        QCOMPARE(boxes.field3, QStringLiteral("7.5"));
        QVERIFY(!boxes.Check1);
        QCOMPARE(boxes.field9, QStringLiteral("N/A"));
        QCOMPARE(boxes.min_hours_between_shifts_field, QStringLiteral("09.50"));
    }

    // The add window raises the preferred durations with the daily limits and centres the mean.
    void add_window_couplings() {
        // Leaving a daily maximum of 8 copies it to the preferred maximum and sets the mean to 4,
        // halfway from the minimum of 0. A daily minimum of 6 then lifts the preferred minimum to
        // 6 and the mean to 7, halfway between 6 and 8.
        test_environment env;
        class_boxes boxes = new_class_boxes();
        class_record record;
        boxes.field3 = QStringLiteral("8");
        QVERIFY(!leave_class_box(class_window::add, class_number_box::field3, boxes, record));
        QCOMPARE(boxes.optimal_max_hrs_text, QStringLiteral("8"));
        QCOMPARE(boxes.optimal_mean_hrs_text, QStringLiteral("4"));
        boxes.field4 = QStringLiteral("6");
        QVERIFY(!leave_class_box(class_window::add, class_number_box::field4, boxes, record));
        QCOMPARE(boxes.optimal_min_hrs_text, QStringLiteral("6"));
        QCOMPARE(boxes.optimal_mean_hrs_text, QStringLiteral("7"));
        // A refused daily maximum keeps the focus but is still written in the add window.
        boxes.field3 = QStringLiteral("25");
        env.boxes().expect(QStringLiteral("Can't Work more than 24 hours in a day."));
        QVERIFY(leave_class_box(class_window::add, class_number_box::field3, boxes, record));
        QCOMPARE(record.Max_Hrs_Day, 25.0);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_window_daily_maximum_periods_data() {
        QTest::addColumn<int>("period_count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // With 48 periods the daily maximum must be a multiple of 0.5: 7.3 and 7.25 are refused
        // with different wording, while 7.25 passes with 96.
        QTest::newRow("7.5 by half hours") << 48 << "7.5"
                                           << "";
        QTest::newRow("7.3 by half hours") << 48 << "7.3"
                                           << "scheduling by 1/2 hour increments.";
        QTest::newRow("7.25 by quarter hours") << 96 << "7.25"
                                               << "";
        QTest::newRow("7.25 by half hours") << 48 << "7.25"
                                            << "divisible by 1/2 hour.";
    }
    void edit_window_daily_maximum_periods() {
        QFETCH(int, period_count);
        QFETCH(QString, text);
        QFETCH(QString, message);
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        class_record record;
        record.Max_Hrs_Week = 38;
        record.Max_Hrs_Day = 10;
        record.optimal_maximum_hours = 9;
        class_boxes boxes = boxes_of_class(record);
        boxes.field3 = text;
        if (!message.isEmpty())
            env.boxes().expect(message);
        // A refusal keeps the focus and leaves Max_Hrs_Day at 10 and the preferred maximum at 9.
        QCOMPARE(leave_class_box(class_window::edit, class_number_box::field3, boxes, record),
                 !message.isEmpty());
        // For an accepted value below 9, such as 7.5 with 48 periods, the preferred maximum
        // follows it down to 7.5.
        const float kept = message.isEmpty() ? leading_number(text) : 9.0f;
        QCOMPARE(static_cast<float>(record.Max_Hrs_Day), message.isEmpty() ? leading_number(text) : 10.0f);
        // The preferred maximum is lowered to an accepted daily maximum only.
        QCOMPARE(static_cast<float>(record.optimal_maximum_hours), kept);
        CORVANE_VERIFY_BOXES(env);
    }

    // Weekly limits in the edit window: equal values are refused from the maximum box only.
    void edit_window_weekly_equal_limits() {
        test_environment env;
        class_record record;
        record.Max_Hrs_Week = 38;
        record.Min_Hrs_Week = 10;
        class_boxes boxes = boxes_of_class(record);
        // Both boxes show 20. Leaving the maximum box refuses 20 because it equals the minimum,
        // keeps the focus and restores 38. With the maximum box back at 20, leaving the minimum
        // box stores 20.
        boxes.field1 = boxes.field2 = QStringLiteral("20");
        env.boxes().expect(QStringLiteral("Please enter a value more than the 'Minimum Hours Per Week'"));
        QVERIFY(leave_class_box(class_window::edit, class_number_box::field1, boxes, record));
        QCOMPARE(boxes.field1, QStringLiteral("38"));
        boxes.field1 = QStringLiteral("20");
        QVERIFY(!leave_class_box(class_window::edit, class_number_box::field2, boxes, record));
        QCOMPARE(record.Min_Hrs_Week, 20.0);
        CORVANE_VERIFY_BOXES(env);
    }

    void leaving_boxes_data() {
        QTest::addColumn<class_window>("window");
        QTest::addColumn<class_number_box>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text_after");
        for (const class_window window : {class_window::add, class_window::edit}) {
            const char* w = window == class_window::add ? "add" : "edit";
            // Each row runs in both windows from daily limits of 8 and 4 and preferred limits of 4
            // and 8, and checks the text left in the box. An empty penalty or a penalty of 0
            // becomes 100.
            QTest::addRow("%s: empty penalty", w) << window << class_number_box::field5 << ""
                                                  << "Can't have a 0% penalty rate"
                                                  << "100";
            QTest::addRow("%s: penalty 0", w) << window << class_number_box::field7 << "0"
                                              << "Can't have a 0% penalty rate"
                                              << "100";
            // A deviation above 30 is cut to 30 with a message, and an empty one becomes 1
            // silently.
            QTest::addRow("%s: deviation 45", w)
                << window << class_number_box::standard_deviation_text << "45"
                << "greater than 30"
                << "30";
            QTest::addRow("%s: empty deviation", w)
                << window << class_number_box::standard_deviation_text << ""
                << ""
                << "1";
            // A mean outside 4 to 8 is reset to 6, halfway between the preferred limits.
            QTest::addRow("%s: mean 9 outside 4 to 8", w)
                << window << class_number_box::optimal_mean_hrs_text << "9"
                << "the 'Optimal Mean Hours' must be between"
                << "6";
            // An empty preferred maximum takes the daily maximum of 8 without a message.
            QTest::addRow("%s: empty optimal maximum takes the daily maximum", w)
                << window << class_number_box::optimal_max_hrs_text << ""
                << ""
                << "8";
            // Preferred limits outside the daily limits are pulled back to them, and the message
            // names the daily limit.
            QTest::addRow("%s: optimal maximum above the daily maximum", w)
                << window << class_number_box::optimal_max_hrs_text << "9"
                << "The current 'Maximum Hours/Day' for this Class is 8 hours."
                << "8";
            QTest::addRow("%s: optimal minimum below the daily minimum", w)
                << window << class_number_box::optimal_min_hrs_text << "3"
                << "The current 'Minimum Hours/Day' for this Class is 4 hours."
                << "4";
        }
    }
    void leaving_boxes() {
        QFETCH(class_window, window);
        QFETCH(class_number_box, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, text_after);
        test_environment env;
        class_boxes boxes = new_class_boxes();
        boxes.field3 = QStringLiteral("8");
        boxes.field4 = QStringLiteral("4");
        boxes.optimal_min_hrs_text = QStringLiteral("4");
        boxes.optimal_max_hrs_text = QStringLiteral("8");
        // The same pointer is written before the call and read after it; any box not listed falls
        // through to optimal_min_hrs_text.
        QString* target = box == class_number_box::field5                    ? &boxes.field5
                          : box == class_number_box::field7                  ? &boxes.field7
                          : box == class_number_box::standard_deviation_text ? &boxes.standard_deviation_text
                          : box == class_number_box::optimal_mean_hrs_text   ? &boxes.optimal_mean_hrs_text
                          : box == class_number_box::optimal_max_hrs_text    ? &boxes.optimal_max_hrs_text
                                                                             : &boxes.optimal_min_hrs_text;
        *target = text;
        if (!message.isEmpty())
            env.boxes().expect(message);
        class_record record;
        // The return value isn't checked here, only the box text and the messages.
        leave_class_box(window, box, boxes, record);
        QCOMPARE(*target, text_after);
        CORVANE_VERIFY_BOXES(env);
    }

    void key_filters() {
        test_environment env;
        // The add window's weekly maximum box takes a point, while the edit window's field5
        // refuses it with one wording. The add window's deviation box refuses a letter with
        // another wording, and the edit window's deviation box accepts it.
        QVERIFY(accept_class_box_key(class_window::add, class_number_box::field1, u'.'));
        env.boxes().expect(QStringLiteral("Must Press Numeric Keys in this field"));
        QVERIFY(!accept_class_box_key(class_window::edit, class_number_box::field5, u'.'));
        env.boxes().expect(QStringLiteral("You must press Numeric Keys in this field."));
        QVERIFY(!accept_class_box_key(class_window::add, class_number_box::standard_deviation_text, u'x'));
        QVERIFY(accept_class_box_key(class_window::edit, class_number_box::standard_deviation_text, u'x'));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_class_field_rules)

} // namespace
} // namespace test_class_field_rules_file

#include "test_class_field_rules.moc"
