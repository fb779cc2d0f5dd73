#pragma once
#include "app/app_windows.h"

#include <QMainWindow>

class QTimer;
class QWidget;

namespace corvane {

// The container window the program runs in. Its load runs the start-up sequence, which shows the
// splash and then the main window as the container's central child; End Session enables its
// close timer, whose tick unloads the container and so ends the program. While it exists it is
// the window service of start-up and the database session.
class main_container_frm : public QMainWindow, public app_window_service {
    Q_OBJECT
public:
    main_container_frm();
    ~main_container_frm() override;

    // The load: the start-up sequence.
    void MDIForm_Load();

    QTimer* close_timer() const { return close_timer_; }
    QWidget* picture_toolbar() const { return picture_toolbar_; }

    void minimise_container() override;
    void maximise_container() override;
    void unload_container() override;
    void show_splash() override;
    void show_main_window() override;
    void show_file_picker(const QString& caption, const QString& frame_caption,
                          const QString& button_caption) override;

private:
    void close_timer_Timer();

    QWidget* picture_toolbar_;
    QTimer* close_timer_;
    app_window_service* previous_service_ = nullptr;
};

} // namespace corvane
