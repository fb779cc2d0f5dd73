#pragma once
// The program's application object. Every window slot catches what it raises (guarded_slot.h);
// an exception that still reaches the event dispatch (an event handler of a window, say) is
// logged here and the event counts as not handled. This is the last resort only: by then the
// exception has already unwound Qt's own frames, and whatever they were doing is left undone.
// It also marks each event while it is handled, for the hold of a command that works in a copy
// of the file (platform/command_hold.h).
#include <QApplication>

namespace corvane {

class guarded_application : public QApplication {
public:
    guarded_application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace corvane
