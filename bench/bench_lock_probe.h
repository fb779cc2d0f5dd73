#pragma once
// Another planner on the same database file while a command runs: a connection of its own, in a
// thread of its own, that writes a booking every 50 ms and times how long each write waited for the
// write lock. Its bookings are for a date years away and for no employee, so that nothing the
// command reads or the benchmark measures sees them.
#include <QString>

#include <atomic>
#include <thread>

namespace corvane::bench {

class lock_probe {
public:
    explicit lock_probe(const QString& database_path);
    // Stops the writer if it still runs.
    ~lock_probe();
    lock_probe(const lock_probe&) = delete;
    lock_probe& operator=(const lock_probe&) = delete;

    // Stops the writer and waits for it; then the figures below are final.
    void stop();

    // The longest of its writes, from asking for the lock to the commit, in milliseconds; writes
    // made; writes that failed (the lock not had within 5 s, as the program waits).
    double longest_wait_ms() const { return longest_ms_; }
    int writes() const { return writes_; }
    int failures() const { return failures_; }

private:
    void run(const QString& database_path);

    std::atomic<bool> stopping_{false};
    double longest_ms_ = 0;
    int writes_ = 0;
    int failures_ = 0;
    std::thread thread_; // last: it starts once everything it writes is set up
};

} // namespace corvane::bench
