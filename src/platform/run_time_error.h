#pragma once
#include <QString>
#include <stdexcept>

namespace corvane {

// A failure of the platform (database, file) raised to the nearest procedure that traps errors.
// It carries what a user needs to see: a number, where it happened and what went wrong.
class run_time_error : public std::runtime_error {
public:
    run_time_error(int number, QString source, QString description);

    int number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString source_;
    QString description_;
};

// Error numbers of our own run-time errors.
inline constexpr int err_database = 3001;
// The database file stayed locked by another connection (another planner writing) for longer
// than the wait for it.
inline constexpr int err_database_busy = 3011;
inline constexpr int err_file = 75;
inline constexpr int err_file_not_found = 53;
inline constexpr int err_invalid_argument = 5;
// A number too large (or too small) for where it is stored.
inline constexpr int err_overflow = 6;
// A text read as a number that is not one.
inline constexpr int err_type_mismatch = 13;

} // namespace corvane
