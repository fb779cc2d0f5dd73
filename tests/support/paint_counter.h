#pragma once
// Counts the paint events a widget receives (installed as its event filter).
#include <QEvent>
#include <QObject>

namespace corvane::test {

struct paint_counter final : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace corvane::test
