#pragma once
#include "app/app_windows.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QStackedWidget;
class QTimer;
class QWidget;

namespace corvane {

// The container window the program runs in. Its load runs the start-up sequence, which shows the
// splash and then the main window as the container's child; End Session enables its close timer,
// whose tick unloads the container and so ends the program. While it exists it is the window
// service of start-up and the database session.
//
// It shows one maximised child window at a time, and that child's menus on its own menu bar, so
// only the shown child's menu shortcuts are live. When a child goes, the one shown before it
// comes back with its menus.
class main_container_frm : public QMainWindow, public app_window_service {
    Q_OBJECT
public:
    main_container_frm();
    ~main_container_frm() override;

    // The load: the start-up sequence.
    void MDIForm_Load();

    QTimer* close_timer() const { return close_timer_; }
    QWidget* picture_toolbar() const { return picture_toolbar_; }

    // Shows the child (a window with a menu bar of its own) in place of the current one.
    void show_child(QMainWindow* child);
    QMainWindow* current_child() const;

    void minimise_container() override;
    void maximise_container() override;
    void unload_container() override;
    void show_splash() override;
    void show_main_window() override;
    std::optional<QString> pick_file(const QString& caption, const QString& frame_caption,
                                     const QString& button_caption) override;

protected:
    // The close box ends the program once every shown child has agreed to close, the last shown
    // first (the week editor asks about unsaved changes and may refuse).
    void closeEvent(QCloseEvent* event) override;

private:
    void close_timer_Timer();
    void child_gone(QObject* child);
    void take_menus_of(QMainWindow* child);

    QWidget* picture_toolbar_;
    QStackedWidget* children_;
    QTimer* close_timer_;
    QList<QPointer<QMainWindow>> shown_;
    app_window_service* previous_service_ = nullptr;
};

} // namespace corvane
