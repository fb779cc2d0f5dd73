#pragma once
#include <QPointer>
#include <QWidget>

namespace corvane {

// Every window is one global instance, created on first use. Unloading destroys it, so the next
// use starts fresh (its load runs again).
template <class F> QPointer<F>& form_slot() {
    static QPointer<F> slot;
    return slot;
}

template <class F> F& form() {
    QPointer<F>& slot = form_slot<F>();
    if (!slot)
        slot = new F();
    return *slot;
}

template <class F> bool is_loaded() {
    return !form_slot<F>().isNull();
}

// Hides and unloads the window. Safe from inside the window's own handlers: the object goes
// once control is back in the event loop, while the next form<F>() already gets a new one.
template <class F> void unload_form() {
    QPointer<F>& slot = form_slot<F>();
    if (!slot)
        return;
    F* old = slot.data();
    slot.clear();
    old->hide();
    old->deleteLater();
}

} // namespace corvane
