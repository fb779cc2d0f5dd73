#pragma once
#include <QString>

namespace corvane {

// What a box on a busy file says became of the shown day's changes, around what it says of the
// command (`outcome`): saved before the command stopped, or still on the screen and not saved; with
// neither, `outcome` alone.
QString with_changes_outcome(const QString& outcome, bool changes_saved, bool changes_on_screen);

} // namespace corvane
