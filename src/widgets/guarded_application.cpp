/*
 * Catches any exception that escapes Qt's event dispatch and logs it with the receiver and the
 * event type, then answers that the event was not handled. Every dispatch runs inside an
 * event_dispatch_scope for as long as QApplication::notify takes.
 */
#include "widgets/guarded_application.h"

#include "platform/command_hold.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <QEvent>
#include <exception>

namespace corvane {

namespace {

// Names the receiver by its objectName and falls back to its class name, so an unnamed widget
// still shows up in the log.
QString receiver_name(const QObject* receiver) {
    if (!receiver)
        return QStringLiteral("(none)");
    const QString name = receiver->objectName();
    return name.isEmpty() ? QString::fromLatin1(receiver->metaObject()->className()) : name;
}

} // namespace

guarded_application::guarded_application(int& argc, char** argv) : QApplication(argc, argv) {}

bool guarded_application::notify(QObject* receiver, QEvent* event) {
    // A command that works in a copy of the file holds the program until the event it runs in has
    // been handled.
    const event_dispatch_scope dispatching;
    // Each catch fills in only the text, so all three kinds of error reach the same log call.
    QString what;
    try {
        return QApplication::notify(receiver, event);
    } catch (const run_time_error& error) {
        what = QStringLiteral("Run-time error %1: %2").arg(error.number()).arg(error.description());
    } catch (const std::exception& error) {
        what = QStringLiteral("Run-time error: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        what = QStringLiteral("Run-time error: an unknown error");
    }
    // The event type is logged as its number.
    log_error(QStringLiteral("An error escaped an event handler of %1 (event type %2): %3")
                  .arg(receiver_name(receiver))
                  .arg(int(event->type()))
                  .arg(what),
              QStringLiteral("notify"));
    // False tells Qt the event went unhandled, and the exception goes no further than this frame.
    return false;
}

} // namespace corvane
