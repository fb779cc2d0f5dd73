/*
 * Wraps a QTimer whose running state apply() derives from enabled_ and interval_. Each setter
 * therefore only stores its value and calls apply(), and every tick goes through fire(), which
 * drops a call made while the previous one still runs.
 */
#include "widgets/refresh_timer.h"

#include "widgets/guarded_slot.h"

namespace corvane {

refresh_timer::refresh_timer(int interval_ms, std::function<void()> tick, QObject* parent)
    : QObject(parent), tick_(std::move(tick)), interval_(interval_ms) {
    // Timer ticks and direct calls share one path, so both are held back by the same running_
    // guard.
    connect_guarded(&timer_, &QTimer::timeout, this, [this] { fire(); });
    apply();
}

void refresh_timer::set_interval(int interval_ms) {
    interval_ = interval_ms;
    apply();
}

void refresh_timer::set_enabled(bool enabled) {
    enabled_ = enabled;
    apply();
}

void refresh_timer::apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void refresh_timer::fire() {
    if (running_)
        return;
    running_ = true;
    // A tick that raises must not stop every later one.
    struct done_running {
        bool& running;
        ~done_running() { running = false; }
    } const done{running_};
    tick_();
}

} // namespace corvane
