/*
 * Wraps a command's outcome text with what became of the shown day's changes; when both flags are
 * set, the saved wording wins.
 */
#include "roster/model/changes_outcome.h"

namespace corvane {

QString with_changes_outcome(const QString& outcome, bool changes_saved, bool changes_on_screen) {
    if (changes_saved)
        return QStringLiteral("Your changes have been saved. ") + outcome;
    if (changes_on_screen)
        return outcome + QStringLiteral(" Your changes are still on the screen and not saved.");
    return outcome;
}

} // namespace corvane
