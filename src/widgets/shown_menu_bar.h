#pragma once
#include <QMenuBar>

namespace corvane {

// A menu bar whose accelerators (Alt and a menu's underlined letter) go only to the menus on
// show: a hidden or disabled menu takes none, even when its caption underlines the same letter as
// a shown one. A letter that several shown menus underline opens them in turn.
class shown_menu_bar : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

protected:
    bool event(QEvent* event) override;
};

} // namespace corvane
