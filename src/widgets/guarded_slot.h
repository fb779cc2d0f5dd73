#pragma once
// The error boundary of every window's slots. An exception must never leave a slot into Qt's event
// dispatch: unwinding through Qt's own frames breaks what they were doing (a modal dialog's event
// loop is left half torn down, and closing the dialog afterwards crashes). So each slot is wrapped
// where it is connected, and each overridden event method (an event filter, a show, close or key
// event, Esc's reject) wraps the program code it runs: what it raises is reported ("Run-time error
// <n>: <description>", logged) and the window goes on.
//
// A connected slot is also where a command starts. While a command that works in a copy of the
// file holds the program, a slot that an event loop inside that command dispatches (a timer's tick
// or a queued call in one of its yields) for a window it holds runs only once the command has ended
// (command_hold_windows.h): run then, it would write into the command's copy and be lost.
#include "platform/command_hold.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "widgets/command_hold_windows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace corvane {

// Runs a handler as a slot: what it raises is reported, named by `source` where it is no run-time
// error of our own, and the window goes on.
template <class F> void run_guarded(const QString& source, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    } catch (const std::exception& error) {
        report_unexpected_error(error, source);
    } catch (...) {
        report_error(QStringLiteral("Run-time error: an unknown error in ") + source, source);
    }
}
template <class F> void run_guarded(const char* source, F&& handler) {
    run_guarded(QString::fromLatin1(source), std::forward<F>(handler));
}

// The same boundary for a window's overridden event method that answers (an event filter, event()):
// what the handler returns, or `otherwise` when it raised.
template <class R, class F> R run_guarded_or(const char* source, R otherwise, F&& handler) {
    R answer = otherwise;
    run_guarded(source, [&] { answer = std::forward<F>(handler)(); });
    return answer;
}

namespace guarded_detail {

template <class F, class Tuple, std::size_t... I>
void call_with(F& f, Tuple& args, std::index_sequence<I...>) {
    f(std::get<I>(args)...);
}

// Calls f with as many of the signal's arguments, from the first, as it takes (as Qt does).
template <std::size_t N, class F, class Tuple> void call_with_leading(F& f, Tuple& args) {
    if constexpr (N == 0)
        f();
    else if constexpr ([]<std::size_t... I>(std::index_sequence<I...>) {
                           return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
                       }(std::make_index_sequence<N>{}))
        call_with(f, args, std::make_index_sequence<N>{});
    else
        call_with_leading<N - 1>(f, args);
}

// One guarded connection: its slot, and the call that waits for a holding command to end (at most
// one, with the latest arguments, so that a repeating timer's ticks do not pile up).
template <class Slot> struct guarded_connection {
    guarded_connection(Slot s, QString name, const QObject* from)
        : slot(std::move(s)), source(std::move(name)), sender(from) {}
    Slot slot;
    QString source;
    QPointer<const QObject> sender;
    std::function<void()> waiting;
};

template <class Slot, class... Args>
void dispatch(const std::shared_ptr<guarded_connection<Slot>>& connection, Args&... args) {
    if (slot_waits_for_command(connection->sender.data())) {
        static_assert((std::is_copy_constructible_v<std::decay_t<Args>> && ...),
                      "a guarded slot's signal arguments are kept while the slot waits");
        const std::weak_ptr<guarded_connection<Slot>> weak = connection;
        const bool posted = static_cast<bool>(connection->waiting);
        connection->waiting = [weak, copies = std::make_tuple(std::decay_t<Args>(args)...)]() mutable {
            if (const auto live = weak.lock())
                std::apply([&](auto&... copy) { dispatch(live, copy...); }, copies);
        };
        if (!posted)
            run_after_copy_command([weak] {
                if (const auto live = weak.lock())
                    if (const std::function<void()> call = std::exchange(live->waiting, {}))
                        call();
            });
        return;
    }
    run_guarded(connection->source, [&] {
        auto arguments = std::forward_as_tuple(args...);
        call_with_leading<sizeof...(Args)>(connection->slot, arguments);
    });
}

} // namespace guarded_detail

// QObject::connect for a window's slot (a lambda or other callable, or a member function of
// `context`), wrapped in run_guarded and named after the sender for the report. While a command
// that works in a copy holds the program, a call of its event loops waits for it to end (above).
template <class Sender, class Signal, class Slot>
QMetaObject::Connection connect_guarded(Sender* sender, Signal signal, const QObject* context, Slot slot,
                                        Qt::ConnectionType type = Qt::AutoConnection) {
    QString source = sender ? sender->objectName() : QString();
    if (sender && source.isEmpty())
        source = QString::fromLatin1(sender->metaObject()->className());
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        using receiver = typename QtPrivate::FunctionPointer<Slot>::Object;
        auto* target = static_cast<receiver*>(const_cast<QObject*>(context));
        return connect_guarded(sender, signal, context, std::bind_front(slot, target), type);
    } else {
        auto connection =
            std::make_shared<guarded_detail::guarded_connection<Slot>>(std::move(slot), source, sender);
        return QObject::connect(
            sender, signal, context,
            [connection](auto&&... args) -> void { guarded_detail::dispatch(connection, args...); }, type);
    }
}

} // namespace corvane
