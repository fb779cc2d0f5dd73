/*
 * Tests shared helpers: weekday and roster-day conversion driven by the start_day preference,
 * correction and checking of typed time and number text, multiple and rounding checks, and popping
 * comma-separated fields off a line. It also covers text and counter helpers and the id_stack and
 * bag containers. Each *_data slot fills a table whose rows the slot of the same name fetches one
 * at a time. Tests that read preferences build a test_environment with a database and end with
 * CORVANE_VERIFY_BOXES. Pure text checks use database_kind::none or no environment.
 */
#include "app/bag.h"
#include "app/csv_fields.h"
#include "app/day_numbers.h"
#include "app/id_stack.h"
#include "app/preferences.h"
#include "app/text_helpers.h"
#include "app/time_text_checks.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_shared_helpers_file {
namespace {

class test_shared_helpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- day numbers -------------------------------------------------------------------------

    void weekday_and_roster_day_convert_by_start_day_data() {
        // Weekdays run from 1 for Monday to 7 for Sunday. Every row fits roster day = (weekday −
        // start_day + 7) mod 7 + 1; for example, a Sunday start and Monday give (1 − 7 + 7) mod 7
        // + 1 = 2.
        QTest::addColumn<int>("start_day");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("roster_day");
        // Wednesday start: Wednesday is day 1, Tuesday day 7, Sunday day 5, Monday day 6.
        QTest::newRow("wed start, wed") << 3 << 3 << 1;
        QTest::newRow("wed start, tue") << 3 << 2 << 7;
        QTest::newRow("wed start, sun") << 3 << 7 << 5;
        QTest::newRow("wed start, mon") << 3 << 1 << 6;
        QTest::newRow("sun start, sun") << 7 << 7 << 1;
        QTest::newRow("sun start, sat") << 7 << 6 << 7;
        QTest::newRow("sun start, mon") << 7 << 1 << 2;
        QTest::newRow("mon start, mon") << 1 << 1 << 1;
        QTest::newRow("mon start, sun") << 1 << 7 << 7;
        QTest::newRow("mon start, thu") << 1 << 4 << 4;
    }
    void weekday_and_roster_day_convert_by_start_day() {
        QFETCH(int, start_day);
        QFETCH(int, weekday);
        QFETCH(int, roster_day);
        test_environment env;
        // The start day is read from a user preference, so these rows need the database
        // environment.
        update_user_preference(QStringLiteral("start_day"), start_day);
        QCOMPARE(convert_weekday_to_roster_day_nr(weekday), roster_day);
        // Converting the roster day back must return the weekday, so each row checks the two
        // functions as inverses.
        QCOMPARE(convert_roster_day_nr_to_weekday(roster_day), weekday);
        CORVANE_VERIFY_BOXES(env);
    }

    void conversions_read_start_day_on_every_call() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 3);
        QCOMPARE(convert_roster_day_nr_to_weekday(1), 3);
        // Changing the preference between calls changes the result at once. With a Saturday start,
        // Friday (5) becomes (5 − 6 + 7) mod 7 + 1 = 7.
        update_user_preference(QStringLiteral("start_day"), 6);
        QCOMPARE(convert_roster_day_nr_to_weekday(1), 6);
        QCOMPARE(convert_weekday_to_roster_day_nr(5), 7);
        CORVANE_VERIFY_BOXES(env);
    }

    void day_names_and_captions_data() {
        // The & marks the keyboard accelerator letter, which is the second letter for Thursday and
        // Sunday. Numbers outside 1 to 7 give an empty name and caption.
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << "Monday"
                           << "&Mon";
        QTest::newRow("4") << 4 << "Thursday"
                           << "T&hu";
        QTest::newRow("6") << 6 << "Saturday"
                           << "&Sat";
        QTest::newRow("7") << 7 << "Sunday"
                           << "S&un";
        QTest::newRow("0") << 0 << ""
                           << "";
        QTest::newRow("8") << 8 << ""
                           << "";
        QTest::newRow("-1") << -1 << ""
                            << "";
    }
    void day_names_and_captions() {
        QFETCH(int, weekday);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(get_day_name(weekday), name);
        QCOMPARE(get_day_button_caption(weekday), caption);
    }

    // ---- typed times -------------------------------------------------------------------------

    void time_text_correction_data() {
        // Row names give the length of the typed text, which picks the correction rule. 48 and 96
        // periods per day mean 30- and 15-minute steps.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("1: full stop") << "." << 96 << "";
        QTest::newRow("1: digit 2 stays") << "2" << 96 << "2";
        QTest::newRow("1: digit 0 stays") << "0" << 48 << "0";
        // A first digit above 2 cannot begin an hour, so the text is cleared, while 0 to 2 stay.
        QTest::newRow("1: digit 7 empty") << "7" << 96 << "";
        QTest::newRow("2: full stop first") << ".5" << 96 << "";
        QTest::newRow("2: digit and stop") << "1." << 96 << "1";
        // Two digits above 23 are replaced by midnight in full, 00.00, rather than cleared.
        QTest::newRow("2: hour 25") << "25" << 96 << "00.00";
        QTest::newRow("2: hour 24") << "24" << 48 << "00.00";
        QTest::newRow("2: hour 23") << "23" << 96 << "23";
        QTest::newRow("2: hour 19") << "19" << 96 << "19";
        // A third character that is not a stop is replaced by one after the two hour digits.
        QTest::newRow("3: gets its stop") << "123" << 96 << "12.";
        QTest::newRow("3: ends in stop") << "12." << 96 << "12.";
        QTest::newRow("4: ends in stop") << "12.." << 96 << "12.";
        // The tens-of-minutes digit is capped at 5, so 12.8 becomes 12.5.
        QTest::newRow("4: tens of minutes 8") << "12.8" << 96 << "12.5";
        QTest::newRow("4: tens of minutes 6") << "12.6" << 48 << "12.5";
        QTest::newRow("4: tens of minutes 5") << "12.5" << 96 << "12.5";
        QTest::newRow("5: ends in stop") << "12.3." << 96 << "12.3";
        // Five characters round the minutes down to a whole period. At 96 periods, 50 minutes drop
        // to 45 and 14 to 00, and at 48, 50 and 59 drop to 30.
        QTest::newRow("5: quarter 96") << "09.50" << 96 << "09.45";
        QTest::newRow("5: half 48") << "09.50" << 48 << "09.30";
        QTest::newRow("5: on the half") << "09.30" << 48 << "09.30";
        QTest::newRow("5: on the quarter") << "09.45" << 96 << "09.45";
        QTest::newRow("5: 14 minutes at 96") << "17.14" << 96 << "17.00";
        QTest::newRow("5: 59 minutes at 48") << "17.59" << 48 << "17.30";
        // Text longer than five characters is cut to five before the five-character rule applies.
        QTest::newRow("longer: cut") << "09.3000" << 96 << "09.30";
        QTest::newRow("empty") << "" << 96 << "";
    }
    void time_text_correction() {
        QFETCH(QString, typed);
        QFETCH(int, periods_per_day);
        QFETCH(QString, corrected);
        test_environment env(database_kind::none);
        QCOMPARE(validate_and_correct_time_str(typed, periods_per_day), corrected);
        CORVANE_VERIFY_BOXES(env);
    }

    void time_text_correction_refuses_other_period_counts() {
        test_environment env(database_kind::none);
        env.boxes().expect(QStringLiteral(
            "Error: Called 'validate_and_correct_time_str' with invalid ai_roster_period_count: 24"));
        QCOMPARE(validate_and_correct_time_str(QStringLiteral("09.30"), 24), QString());
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().first().style, int(mb_ok_only));
    }

    void time_text_correction_raises_on_letters_it_reads_as_numbers_data() {
        QTest::addColumn<QString>("typed");
        // Each row puts a letter where a digit is converted as a number, at lengths 1, 2, 4 and 5.
        // Each must throw run_time_error with err_type_mismatch rather than return quietly.
        QTest::newRow("1") << "a";
        QTest::newRow("2") << "2x";
        QTest::newRow("4") << "12.x";
        QTest::newRow("5") << "09.5x";
    }
    void time_text_correction_raises_on_letters_it_reads_as_numbers() {
        QFETCH(QString, typed);
        test_environment env(database_kind::none);
        try {
            validate_and_correct_time_str(typed, 96);
            QFAIL("no run-time error");
        } catch (const run_time_error& error) {
            QCOMPARE(error.number(), err_type_mismatch);
        }
    }

    void valid_times_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // is_valid_time accepts a stop or a colon as separator, optional seconds, and AM/PM. It
        // rejects hour 24, minute 60, 13 with PM, leftover mask underscores, a bare hour and
        // letters.
        QTest::newRow("hh.mm") << "09.30" << true;
        QTest::newRow("h:mm") << "9:30" << true;
        QTest::newRow("midnight") << "00.00" << true;
        QTest::newRow("23:59:59") << "23:59:59" << true;
        QTest::newRow("12-hour") << "9:30 PM" << true;
        QTest::newRow("hour 24") << "24.00" << false;
        QTest::newRow("minute 60") << "09.60" << false;
        QTest::newRow("13 PM") << "13:00 PM" << false;
        QTest::newRow("mask left over") << "09.__" << false;
        QTest::newRow("hours only") << "9" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "ab.cd" << false;
    }
    void valid_times() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(is_valid_time(text), valid);
    }

    // ---- number texts ------------------------------------------------------------------------

    void number_checks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("all_digits");
        QTest::addColumn<bool>("valid_number");
        // is_all_digits is true for empty text, but a valid number needs at least one digit, at
        // most one stop, and no sign or blank.
        QTest::newRow("12") << "12" << true << true;
        QTest::newRow("1.5") << "1.5" << false << true;
        QTest::newRow(".5") << ".5" << false << true;
        QTest::newRow("5.") << "5." << false << true;
        QTest::newRow("1a") << "1a" << false << false;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("a.b") << "a.b" << false << false;
        QTest::newRow("1.2.3") << "1.2.3" << false << false;
        QTest::newRow("lone stop") << "." << false << false;
        QTest::newRow("minus") << "-1" << false << false;
        QTest::newRow("blank inside") << "1 2" << false << false;
    }
    void number_checks() {
        QFETCH(QString, text);
        QFETCH(bool, all_digits);
        QFETCH(bool, valid_number);
        QCOMPARE(is_all_digits(text), all_digits);
        QCOMPARE(is_valid_number_text(text), valid_number);
    }

    void number_checks_take_numbers_as_their_text() {
        // Numbers passed in a QVariant are checked as their text, so -42 fails is_all_digits on
        // its minus sign, and 2.5 passes as number text.
        QVERIFY(is_all_digits(QVariant(42)));
        QVERIFY(!is_all_digits(QVariant(-42)));
        QVERIFY(is_valid_number_text(QVariant(2.5)));
    }

    void whole_multiples_data() {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<bool>("whole");
        // Each row asks whether a / b is whole. 0.3 / 0.1 counts as whole despite float rounding,
        // a zero divisor gives false, and 0 is whole but a quotient of 0.00001 is not.
        QTest::newRow("1.5 / 0.5") << 1.5f << 0.5f << true;
        QTest::newRow("1.5 / 0.25") << 1.5f << 0.25f << true;
        QTest::newRow("0.75 / 0.5") << 0.75f << 0.5f << false;
        QTest::newRow("0.3 / 0.1") << 0.3f << 0.1f << true;
        QTest::newRow("0 / 0.5") << 0.0f << 0.5f << true;
        QTest::newRow("tiny quotient") << 0.00001f << 1.0f << false;
        QTest::newRow("by zero") << 1.0f << 0.0f << false;
    }
    void whole_multiples() {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(bool, whole);
        QCOMPARE(is_whole_multiple(a, b), whole);
    }

    void multiple_of_roster_period_data() {
        QTest::addColumn<int>("period_count");
        QTest::addColumn<float>("hours");
        QTest::addColumn<bool>("multiple");
        // The rows fit a period of 24 hours divided by the count: 0.5 h at 48 and 0.25 h at 96, so
        // 0.75 fits only at 96. At 24 the period is one hour, and 1.5 does not fit.
        QTest::newRow("1.5 at 48") << 48 << 1.5f << true;
        QTest::newRow("1.5 at 96") << 96 << 1.5f << true;
        QTest::newRow("0.75 at 48") << 48 << 0.75f << false;
        QTest::newRow("0.75 at 96") << 96 << 0.75f << true;
        QTest::newRow("0.1 at 96") << 96 << 0.1f << false;
        QTest::newRow("1.5 at 24") << 24 << 1.5f << false;
    }
    void multiple_of_roster_period() {
        QFETCH(int, period_count);
        QFETCH(float, hours);
        QFETCH(bool, multiple);
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        QCOMPARE(is_multiple_of_roster_period(hours), multiple);
        CORVANE_VERIFY_BOXES(env);
    }

    void round_up_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("expected");
        // Rounding goes upward, so -1.5 becomes -1.0. n sets the step: 0 gives whole numbers, 1
        // gives tenths, and 2 turns 2.01 into 2.05.
        QTest::newRow("2.01, 0") << 2.01f << 0 << 3.0f;
        QTest::newRow("2.0, 0") << 2.0f << 0 << 2.0f;
        QTest::newRow("2.01, 1") << 2.01f << 1 << 2.1f;
        QTest::newRow("2.01, 2") << 2.01f << 2 << 2.05f;
        QTest::newRow("-1.5, 0") << -1.5f << 0 << -1.0f;
    }
    void round_up() {
        QFETCH(float, value);
        QFETCH(int, n);
        QFETCH(float, expected);
        QCOMPARE(round_up_value(value, n), expected);
    }

    // ---- comma-separated fields --------------------------------------------------------------

    void comma_separated_fields_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("rest");
        // The helper returns the text from the start position up to the first comma, and leaves in
        // line only what follows that comma. Without a comma it takes the whole line.
        QTest::newRow("first of three") << "a,b,c"
                                        << "a"
                                        << "b,c";
        QTest::newRow("last") << "c"
                              << "c"
                              << "";
        QTest::newRow("trailing comma") << "c,"
                                        << "c"
                                        << "";
        QTest::newRow("empty first field") << ",x"
                                           << ""
                                           << "x";
        QTest::newRow("two commas") << ",,x"
                                    << ""
                                    << ",x";
        QTest::newRow("lone comma") << ","
                                    << ""
                                    << "";
        QTest::newRow("empty line") << ""
                                    << ""
                                    << "";
        // Blanks are kept and quotes get no special handling, so a comma inside quotes still ends
        // the field.
        QTest::newRow("blanks kept") << " a , b"
                                     << " a "
                                     << " b";
        QTest::newRow("quotes kept") << "\"Smith\",1"
                                     << "\"Smith\""
                                     << "1";
        QTest::newRow("quoted comma splits") << "\"Smith, J\",1"
                                             << "\"Smith"
                                             << " J\",1";
    }
    void comma_separated_fields() {
        QFETCH(QString, line);
        QFETCH(QString, field);
        QFETCH(QString, rest);
        QCOMPARE(pop_comma_separated_item(line, 1), field);
        QCOMPARE(line, rest);
    }

    void a_line_reads_field_by_field_with_missing_fields_empty() {
        QString line = QStringLiteral("Jo Bloggs,,SALES,Casual,");
        QStringList fields;
        // Six pops of a line with five fields. Empty fields come back empty, and popping an
        // already empty line also yields an empty string rather than failing.
        for (int i = 0; i < 6; ++i)
            fields << pop_comma_separated_item(line, 1);
        QCOMPARE(fields, (QStringList{"Jo Bloggs", "", "SALES", "Casual", "", ""}));
        QVERIFY(line.isEmpty());
    }

    void a_later_start_skips_the_first_characters() {
        QString line = QStringLiteral("xxab,cd");
        // The start position counts from 1, and the two characters before position 3 are dropped
        // along with the field.
        QCOMPARE(pop_comma_separated_item(line, 3), QStringLiteral("ab"));
        QCOMPARE(line, QStringLiteral("cd"));
    }

    // ---- text helpers and counters -----------------------------------------------------------

    void text_appends() {
        QString text = QStringLiteral("a");
        // append_text changes its argument in place and also returns it.
        QCOMPARE(append_text(text, QStringLiteral("bc")), QStringLiteral("abc"));
        QCOMPARE(text, QStringLiteral("abc"));
        // Each new line is a carriage return plus a line feed. With no count one is added, and a
        // count of 0 adds none.
        QCOMPARE(append_new_lines(text, 2), QStringLiteral("abc\r\n\r\n"));
        QCOMPARE(append_new_lines(text), QStringLiteral("abc\r\n\r\n\r\n"));
        QString other = QStringLiteral("x");
        QCOMPARE(append_new_lines(other, 0), QStringLiteral("x"));
    }

    void nvl_gives_the_default_for_null_and_empty_text_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // nvl returns the default for an invalid variant, a null string and an empty string, but
        // keeps a blank string and zero.
        QTest::newRow("invalid") << QVariant() << QVariant(7);
        QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << QVariant(7);
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(7);
        QTest::newRow("blank text") << QVariant(QStringLiteral(" ")) << QVariant(QStringLiteral(" "));
        QTest::newRow("zero") << QVariant(0) << QVariant(0);
        QTest::newRow("number") << QVariant(2.5) << QVariant(2.5);
        QTest::newRow("text") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"));
    }
    void nvl_gives_the_default_for_null_and_empty_text() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QCOMPARE(nvl(value, 7), expected);
    }

    void replace_all_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        // The first character of the replacement overwrites each position where find begins, so
        // the length never changes and 'xy' acts as 'x'. 'aaa' with 'aa' gives 'bba' because the
        // second a also begins an 'aa'. An empty find or replacement leaves the text as it is.
        QTest::newRow("mask underscores") << "0_.__"
                                          << "_"
                                          << "0"
                                          << "00.00";
        QTest::newRow("none there") << "09.30"
                                    << "_"
                                    << "0"
                                    << "09.30";
        QTest::newRow("first char only") << "a_b_"
                                         << "_"
                                         << "xy"
                                         << "axbx";
        QTest::newRow("same char") << "a_b"
                                   << "_"
                                   << "_"
                                   << "a_b";
        QTest::newRow("empty replacement") << "a_b"
                                           << "_"
                                           << ""
                                           << "a_b";
        QTest::newRow("empty find") << "a_b"
                                    << ""
                                    << "x"
                                    << "a_b";
        QTest::newRow("two-character find") << "aaa"
                                            << "aa"
                                            << "b"
                                            << "bba";
    }
    void replace_all() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QCOMPARE(corvane::replace_all(text, find, replacement), expected);
        // The text is modified in place as well as returned.
        QCOMPARE(text, expected);
    }

    void counters() {
        int value = 5;
        // increment and decrement change the value in place, step by 1 unless told otherwise, and
        // return the new value.
        QCOMPARE(increment(value), 6);
        QCOMPARE(increment(value, 4), 10);
        QCOMPARE(decrement(value, 3), 7);
        QCOMPARE(decrement(value), 6);
        QCOMPARE(value, 6);
    }

    void counters_stop_at_the_16_bit_range() {
        int high = 32767;
        // Values are held to the 16-bit signed range, -32768 to 32767. A step past either end
        // throws run_time_error and leaves the value unchanged.
        QVERIFY_THROWS_EXCEPTION(run_time_error, increment(high));
        QCOMPARE(high, 32767);
        int low = -32767;
        QCOMPARE(decrement(low), -32768);
        QVERIFY_THROWS_EXCEPTION(run_time_error, decrement(low));
        QCOMPARE(low, -32768);
    }

    void signed_number_texts() {
        // Non-negative numbers get a leading blank where a negative gets its minus sign, so
        // one-digit results all have the same width.
        QCOMPARE(signed_number_text(7), QStringLiteral(" 7"));
        QCOMPARE(signed_number_text(0), QStringLiteral(" 0"));
        QCOMPARE(signed_number_text(-3), QStringLiteral("-3"));
    }

    // ---- id stack and bag --------------------------------------------------------------------

    void stack_holds_pushed_values_in_slots_from_1() {
        id_stack stack;
        stack.initialise();
        QCOMPARE(stack.count, 0);
        // After initialise, slot 0 holds 0 and is searched too, so contains(0) is true even on an
        // empty stack.
        QVERIFY(stack.contains(0));
        QVERIFY(!stack.contains(5));
        stack.push(5);
        stack.push(9);
        QCOMPARE(stack.count, 2);
        // Pushed values sit in slots 1 to count, so two pushes make three slots.
        QCOMPARE(stack.values.size(), std::size_t(3));
        QCOMPARE(stack.values[0], 0);
        QCOMPARE(stack.values[1], 5);
        QCOMPARE(stack.values[2], 9);
        QVERIFY(stack.contains(9));
        QVERIFY(!stack.contains(7));
        // initialise shrinks the stack back to the single zero slot.
        stack.initialise();
        QVERIFY(!stack.contains(9));
        QVERIFY(stack.contains(0));
        QCOMPARE(stack.values.size(), std::size_t(1));
    }

    void stack_looks_only_at_counted_slots() {
        id_stack stack;
        stack.initialise();
        stack.push(4);
        stack.push(8);
        stack.count = 1; // a caller that shrinks the count leaves 8 beyond it
        // contains searches only slots 0 to count, so the 8 left in slot 2 is not found.
        QVERIFY(!stack.contains(8));
        // push writes at slot count + 1, here overwriting the 8 in slot 2 instead of appending a
        // fourth slot.
        stack.push(6);
        QCOMPARE(stack.count, 2);
        QCOMPARE(stack.values[2], 6);
        QVERIFY(stack.contains(6));
    }

    void bag_holds_added_values() {
        bag_record bag;
        // A fresh bag already has its zero slot, so it contains 0 before any add or initialise.
        QVERIFY(bag_contains(bag, 0));
        bag_add(bag, 12);
        bag_add(bag, 3);
        QCOMPARE(bag.count, 2);
        // As in id_stack, added values follow the zero in slot 0.
        QCOMPARE(bag.values, (std::vector<int>{0, 12, 3}));
        QVERIFY(bag_contains(bag, 3));
        QVERIFY(!bag_contains(bag, 4));
        bag_initialise(bag);
        QCOMPARE(bag.count, 0);
        QVERIFY(!bag_contains(bag, 12));
        QVERIFY(bag_contains(bag, 0));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_shared_helpers)

} // namespace
} // namespace test_shared_helpers_file

#include "test_shared_helpers.moc"
