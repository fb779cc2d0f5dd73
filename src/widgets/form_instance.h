#pragma once
#include <QPointer>
#include <QWidget>

#include <type_traits>
#include <utility>

namespace corvane {

// Every window is one global instance, created on first use. Unloading destroys it, so the next
// use starts fresh (its load runs again). A window built for one record is created by
// form<F>(id); form<F>() then finds the loaded one.
template <class F> QPointer<F>& form_slot() {
    static QPointer<F> slot;
    return slot;
}

template <class F> F& form() {
    QPointer<F>& slot = form_slot<F>();
    if (!slot) {
        if constexpr (std::is_default_constructible_v<F>)
            slot = new F();
        else
            qFatal("%s shows one record: it is loaded with form<F>(id)", F::staticMetaObject.className());
    }
    return *slot;
}

// The same for a window built for one record (`form<edit_location_frm>(location_id)`): the
// arguments build it when it is not loaded, and are passed over when it is.
template <class F, class A, class... R> F& form(A&& first, R&&... rest) {
    QPointer<F>& slot = form_slot<F>();
    if (!slot)
        slot = new F(std::forward<A>(first), std::forward<R>(rest)...);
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
