#pragma once
#include <QObject>
#include <QTimer>

#include <functional>

namespace corvane {

// A window timer with an interval and an enabled switch that are set apart: it ticks only while
// enabled with an interval above 0 (an interval of 0 never ticks, also while enabled). A tick
// that arrives while the previous one still runs (a modal window opened from it) is dropped.
class refresh_timer : public QObject {
public:
    refresh_timer(int interval_ms, std::function<void()> tick, QObject* parent = nullptr);

    void set_interval(int interval_ms);
    int interval() const { return interval_; }
    void set_enabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Whether a tick is due to come (enabled with an interval above 0).
    bool is_ticking() const { return timer_.isActive(); }
    // Runs the tick now, as the timer would (tests, and callers that refresh at once).
    void fire();

private:
    void apply();
    QTimer timer_;
    std::function<void()> tick_;
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
};

} // namespace corvane
