#pragma once
// Finding the dialog a command has opened for one exec(): the visible window of that type.
#include <QApplication>
#include <QWidget>

namespace corvane::test {

// The visible window of type D, or nullptr while none is shown.
template <class D> D* shown_dialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<D*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace corvane::test
