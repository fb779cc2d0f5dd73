#pragma once
#include "classes/class_window_kind.h"

#include <QString>
#include <QStringList>

namespace corvane {

// The hint the class windows' help panel shows for a control (by its name); empty for a control
// without one.
QString class_help_text(class_window window, const QString& control_name);
// The controls that carry a hint: shown while the mouse moves over them (or, for the grids, when
// a mouse button is pressed on them).
QStringList class_help_controls();

} // namespace corvane
