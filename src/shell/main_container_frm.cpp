/*
 * Builds the container window, with a zero-height picture toolbar above a stacked widget that
 * holds child main windows, and makes itself the app window service for as long as it exists.
 * show_child moves a child to the end of shown_, so the last entry is the newest shown. It adds
 * the child to the stack once, watches for the child's destruction and moves the child's menus
 * onto the container's bar. child_gone drops the destroyed child and shows the most recent one
 * left. closeEvent asks the shown children to close, newest first.
 */
#include "shell/main_container_frm.h"

#include "app/startup.h"
#include "dialogs/generic_import_frm.h"
#include "shell/main_corvane_frm.h"
#include "shell/title_frm.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"
#include "widgets/shown_menu_bar.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

main_container_frm::main_container_frm()
    : picture_toolbar_(new QWidget), children_(new QStackedWidget), close_timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("main_container_frm"));
    setWindowTitle(QStringLiteral("Corvane"));
    setMenuBar(new shown_menu_bar);
    resize(1024, 700);
    picture_toolbar_->setObjectName(QStringLiteral("picture_toolbar"));
    children_->setObjectName(QStringLiteral("container_children"));
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture_toolbar_);
    layout->addWidget(children_, 1);
    setCentralWidget(area);
    close_timer_->setObjectName(QStringLiteral("close_timer"));
    close_timer_->setInterval(100);
    close_timer_->setSingleShot(true);
    // Single-shot, so one start gives exactly one unload, 100 ms later.
    connect_guarded(close_timer_, &QTimer::timeout, this, [this] { close_timer_Timer(); });
    // Keeps the service registered before this one, so the destructor can put it back.
    previous_service_ = set_app_window_service(this);
}

main_container_frm::~main_container_frm() {
    // Restores only while this window is still the registered service, so a service installed
    // later is not overwritten.
    if (app_windows() == this)
        set_app_window_service(previous_service_);
}

void main_container_frm::MDIForm_Load() {
    // The toolbar collapses to nothing before start-up runs.
    picture_toolbar_->setFixedHeight(0);
    run_startup_sequence();
}

void main_container_frm::close_timer_Timer() {
    unload_form<main_container_frm>();
}

void main_container_frm::closeEvent(QCloseEvent* event) {
    // Works on a copy, because a child destroyed while closing makes child_gone edit shown_.
    const QList<QPointer<QMainWindow>> children = shown_;
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (*child && !(*child)->close()) {
            event->ignore();
            return;
        }
    QMainWindow::closeEvent(event);
}

void main_container_frm::show_child(QMainWindow* child) {
    // Remove then append, so a child shown again moves to the end and shown_ never holds it twice.
    shown_.removeAll(child);
    shown_ << child;
    // Joining the stack and the destroyed connection happen once per child; showing a child again
    // only reorders.
    if (children_->indexOf(child) < 0) {
        children_->addWidget(child);
        connect_guarded(child, &QObject::destroyed, this, [this, child] { child_gone(child); });
    }
    child->show();
    children_->setCurrentWidget(child);
    take_menus_of(child);
}

QMainWindow* main_container_frm::current_child() const {
    return qobject_cast<QMainWindow*>(children_->currentWidget());
}

void main_container_frm::child_gone(QObject* child) {
    // Called while the child is being destroyed: its guard may not have cleared yet.
    shown_.removeIf([child](const QPointer<QMainWindow>& shown) { return !shown || shown.data() == child; });
    // With no child left, the bar keeps no menus at all.
    if (shown_.isEmpty()) {
        menuBar()->clear();
        return;
    }
    // The most recently shown child left comes back, with its menus.
    show_child(shown_.last());
}

void main_container_frm::take_menus_of(QMainWindow* child) {
    // The child's own bar stays hidden: its menus live on the container's bar while it is shown,
    // and with them their shortcuts.
    menuBar()->clear();
    child->menuBar()->hide();
    for (QAction* menu : child->menuBar()->actions())
        menuBar()->addAction(menu);
}

void main_container_frm::minimise_container() {
    showMinimized();
}

void main_container_frm::maximise_container() {
    showMaximized();
}

void main_container_frm::unload_container() {
    unload_form<main_container_frm>();
}

void main_container_frm::show_splash() {
    form<title_frm>().exec();
}

void main_container_frm::show_main_window() {
    show_child(&form<main_corvane_frm>());
}

std::optional<QString> main_container_frm::pick_file(const QString& caption, const QString& frame_caption,
                                                     const QString& button_caption) {
    return pick_import_file(this, caption, frame_caption, button_caption);
}

} // namespace corvane
