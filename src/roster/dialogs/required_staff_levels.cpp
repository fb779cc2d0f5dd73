/*
 * Holds the typing rules and the write of the requirement value dialog. leading_number reads the
 * digits of a text without overflow, and both required_staff_key_rule and required_staff_value
 * build on it. set_required_staff_level hands the final number to the current week's shown day.
 */
#include "roster/dialogs/required_staff_levels.h"

#include "roster/model/roster_data.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// The leading digits of the text as a number, saturated above the level limit.
qint64 leading_number(const QString& text) {
    qint64 value = 0;
    for (const QChar c : text) {
        // isDigit is also true for non-ASCII digits; the check above '9' stops the scan at those.
        if (!c.isDigit() || c.unicode() > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        // Saturating at the limit + 1 keeps the arithmetic in range for any text length: "99999"
        // returns 32768 at its fifth digit.
        if (value > required_staff_limit)
            return required_staff_limit + 1;
    }
    return value;
}

} // namespace

required_staff_key required_staff_key_rule(const QString& text, const QString& result, QChar typed) {
    const qint64 before = leading_number(text);
    if (typed == QChar(u'\r') || typed == QChar(u'\n'))
        return before < 60 ? required_staff_key::commit : required_staff_key::discard;
    if (typed.unicode() < u'0' || typed.unicode() > u'9' || before > 60)
        return required_staff_key::discard;
    // Example: "3276" plus a typed "8" gives 32768, over the limit, so the 8 is discarded.
    if (leading_number(result) > required_staff_limit)
        return required_staff_key::discard;
    return required_staff_key::accept;
}

int required_staff_value(const QString& text) {
    const qint64 value = leading_number(text.trimmed());
    // The clamp turns a saturated 32768 into 32767.
    return static_cast<int>(value > required_staff_limit ? required_staff_limit : value);
}

void set_required_staff_level(const requirement_row& row, int slot, int value) {
    set_requirement_for_slot(current_week().current_day(), slot, value,
                             current_week().periods.split_parameter_grid, row.class_id,
                             row.job_description_id);
}

} // namespace corvane
