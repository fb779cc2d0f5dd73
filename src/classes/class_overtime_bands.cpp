/*
 * Reads, adds, deletes and edits the overtime bands (Overtime_Type rows) of a single class. Each
 * row is found by its class id and sequence number. Adding and deleting run inside a transaction
 * that renumbers the class's bands before it commits. accept_overtime_cell vets a typed cell
 * before update_overtime_band_cell writes it to its column. A rejected duration may show a message
 * about the roster's time step.
 */
#include "classes/class_overtime_bands.h"

#include "app/preferences.h"
#include "app/time_text_checks.h"
#include "data/ztable_overtime_type.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/text_lines.h"

#include <cmath>

namespace corvane {

namespace {

// The largest value a 16-bit signed number holds; a penalty above it is refused.
constexpr int largest_penalty = 32767;
constexpr double hours_in_a_day = 24;

void show_duration_step_message() {
    // Only 48 or 96 periods per day get a message: 96 names a 1/4 hour step and 48 a 1/2 hour
    // step. Any other count refuses the duration silently.
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    if (count != 48 && count != 96)
        return;
    const QString step = count == 96 ? QStringLiteral("1/4") : QStringLiteral("1/2");
    message_box(
        QStringLiteral("The current preference set for the Roster Form is scheduling by %1 hour increments.")
                .arg(step) +
            crlf + crlf +
            QStringLiteral("The value for the 'Duration' field needs to be equally divisible by %1 hour.")
                .arg(step),
        mb_ok_only | mb_information);
}

} // namespace

QList<overtime_band_row> load_overtime_bands(int class_id) {
    QList<overtime_band_row> rows;
    db::query q(QStringLiteral("SELECT Sequence_Nr, Overtime_Code, Duration, Penalty FROM Overtime_Type "
                               "WHERE Class_Id = :class_id ORDER BY Sequence_Nr"),
                QStringLiteral("load_overtime_bands"));
    q.bind(QStringLiteral(":class_id"), class_id);
    q.exec();
    // Rows come back in sequence order. The duration stays a QVariant, in whatever form the
    // database hands it back.
    while (q.next())
        rows << overtime_band_row{q.value(0).toInt(), q.value(1).toString(), q.value(2), q.value(3).toInt()};
    return rows;
}

int add_overtime_band(int class_id, const QString& abbreviation) {
    db::transaction guard;
    // The new band takes the class's highest sequence number plus one. With a highest of 2 and
    // abbreviation "RN", the code is "RN-OT3"; a blank abbreviation gives "OT3".
    const int number = get_max_overtime_type_sequence_nr(class_id) + 1;
    const QString prefix = abbreviation.trimmed();
    const QString code = prefix.isEmpty() ? QStringLiteral("OT%1").arg(number)
                                          : QStringLiteral("%1-OT%2").arg(prefix).arg(number);
    // A new band starts at duration 1 and penalty 100.
    db::execute(
        QStringLiteral("INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code) "
                       "VALUES (:class_id, :number, 1, 100, :code)"),
        {{QStringLiteral(":class_id"), class_id},
         {QStringLiteral(":number"), number},
         {QStringLiteral(":code"), code}},
        QStringLiteral("add_overtime_band"));
    // Renumbering runs before the commit, so the new row and the renumbered sequence are committed
    // together.
    renumber_overtime_types(class_id);
    guard.commit();
    return number;
}

void delete_overtime_band(int class_id, int sequence_nr) {
    db::transaction guard;
    delete_overtime_type(class_id, sequence_nr);
    renumber_overtime_types(class_id);
    guard.commit();
}

bool accept_overtime_cell(int column, const QString& typed) {
    // A duration must parse as a finite number of hours from 0 up to, but not including, 24, and
    // must also pass the roster-period test.
    if (column == band_duration) {
        bool number = false;
        const double hours = typed.trimmed().toDouble(&number);
        if (!number || !std::isfinite(hours) || hours < 0 || hours >= hours_in_a_day)
            return false;
        if (!is_multiple_of_roster_period(static_cast<float>(hours))) {
            show_duration_step_message();
            return false;
        }
        return true;
    }
    if (column == band_penalty) {
        // An empty text counts as all digits; a penalty needs one.
        return !typed.isEmpty() && is_all_digits(typed) && typed.size() <= 5 &&
               typed.toInt() <= largest_penalty;
    }
    // The code column takes any text; any other column number is refused.
    return column == band_code;
}

void update_overtime_band_cell(int class_id, int sequence_nr, int column, const QString& typed) {
    // Any column other than code or duration is written as Penalty. The field name is always one
    // of three fixed column names, and only the value is bound.
    const QString field = column == band_code       ? QStringLiteral("Overtime_Code")
                          : column == band_duration ? QStringLiteral("Duration")
                                                    : QStringLiteral("Penalty");
    // The code is stored trimmed as text. The duration is stored as a double, and the penalty as
    // an int read from the untrimmed text, which accept_overtime_cell has already limited to
    // digits.
    QVariant value = typed.trimmed();
    if (column == band_duration)
        value = typed.trimmed().toDouble();
    else if (column == band_penalty)
        value = typed.toInt();
    db::execute(QStringLiteral(
                    "UPDATE Overtime_Type SET %1 = :value WHERE Class_Id = :class_id AND Sequence_Nr = :nr")
                    .arg(field),
                {{QStringLiteral(":value"), value},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":nr"), sequence_nr}},
                QStringLiteral("update_overtime_band_cell"));
}

} // namespace corvane
