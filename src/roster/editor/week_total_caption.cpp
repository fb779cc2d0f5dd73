/*
 * Builds the week-total captions; the widest is for 167.75 hours, giving "167.75 hrs".
 */
#include "roster/editor/week_total_caption.h"

namespace corvane {

QString week_total_caption(double hours) {
    return QString::number(hours) + QStringLiteral(" hrs");
}

QString widest_week_total_caption() {
    return week_total_caption(hours_in_a_week - 0.25);
}

} // namespace corvane
