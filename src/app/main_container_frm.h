#pragma once
#include <QMainWindow>

class QTimer;

namespace corvane {

// The container window the program runs in: it holds the main window as its central child and
// closes itself through its close timer once End Session has run.
class main_container_frm : public QMainWindow {
    Q_OBJECT
public:
    main_container_frm();

    QTimer* close_timer() const { return close_timer_; }

private:
    QTimer* close_timer_;
};

} // namespace corvane
