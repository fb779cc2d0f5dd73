#pragma once
// The error boundary of every window's slots. An exception must never leave a slot into Qt's event
// dispatch: unwinding through Qt's own frames breaks what they were doing (a modal dialog's event
// loop is left half torn down, and closing the dialog afterwards crashes). So each slot is wrapped
// where it is connected, and each overridden event method (an event filter, a show, close or key
// event, Esc's reject) wraps the program code it runs: what it raises is reported ("Run-time error
// <n>: <description>", logged) and the window goes on.
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <exception>
#include <functional>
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

} // namespace guarded_detail

// QObject::connect for a window's slot (a lambda or other callable, or a member function of
// `context`), wrapped in run_guarded and named after the sender for the report.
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
        return QObject::connect(
            sender, signal, context,
            [slot = std::move(slot), source](auto&&... args) mutable -> void {
                run_guarded(source, [&] {
                    auto arguments = std::forward_as_tuple(args...);
                    guarded_detail::call_with_leading<sizeof...(args)>(slot, arguments);
                });
            },
            type);
    }
}

} // namespace corvane
