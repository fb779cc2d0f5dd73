#pragma once
#include <QString>

namespace corvane {

// The hint the editor's hint box is to show, which the hint timer puts on screen: its text (empty
// for none) and where the box goes, in twips within the editor's client area; and the control whose
// hint was last asked for, so that moving within one control does not hide its box again.
struct editor_hint {
    QString text;
    int left = 0;
    int top = 0;
    QString control;
};

} // namespace corvane
