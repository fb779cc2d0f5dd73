#pragma once
#include "platform/run_time_error.h"

#include <QString>
#include <array>
#include <vector>

namespace corvane {

// The run time's "Subscript out of range": an index outside a list or array of the roster week.
// It unwinds to the nearest procedure that traps errors, like any other run-time error.
inline constexpr int err_subscript_out_of_range = 9;

[[noreturn]] inline void raise_subscript_out_of_range(int index, const char* what) {
    throw run_time_error(err_subscript_out_of_range, QString::fromLatin1(what),
                         QStringLiteral("Subscript out of range (%1)").arg(index));
}

// A fixed array indexed Lo to Hi inclusive (days 0..7, periods 1..96, ...). Reading outside the
// bounds raises a run-time error instead of touching memory that is not there.
template <typename T, int Lo, int Hi> class bounded_array {
    static_assert(Hi >= Lo);

public:
    static constexpr int lower_bound() { return Lo; }
    static constexpr int upper_bound() { return Hi; }

    T& operator[](int index) { return items_[slot(index)]; }
    const T& operator[](int index) const { return items_[slot(index)]; }

    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t slot(int index) {
        if (index < Lo || index > Hi)
            raise_subscript_out_of_range(index, "bounded_array");
        return static_cast<std::size_t>(index - Lo);
    }
    std::array<T, Hi - Lo + 1> items_{};
};

// A dynamic list with lower bound 0 whose element 0 holds nothing: entries are appended at
// upper_bound() + 1, so the upper bound is the number of entries. A list may also have no
// elements at all (upper bound -1), as a day's employees have after the day is reset.
template <typename T> class roster_list {
public:
    roster_list() = default;

    // The list with element 0 alone, as most lists start.
    static roster_list with_element_zero() {
        roster_list list;
        list.items_.resize(1);
        return list;
    }

    int upper_bound() const { return static_cast<int>(items_.size()) - 1; }
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    T& operator[](int index) { return items_[slot(index)]; }
    const T& operator[](int index) const { return items_[slot(index)]; }

    // Grows by one element (creating element 0 first when the list has none) and stores the value
    // there; returns its index.
    int append(const T& value) {
        if (items_.empty())
            items_.resize(1);
        items_.push_back(value);
        return upper_bound();
    }
    // Sets the upper bound, keeping the contents (new elements are default values).
    void redim_preserve(int upper) { items_.resize(static_cast<std::size_t>(upper < -1 ? 0 : upper + 1)); }
    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t slot(int index) const {
        if (index < 0 || index >= static_cast<int>(items_.size()))
            raise_subscript_out_of_range(index, "roster_list");
        return static_cast<std::size_t>(index);
    }
    std::vector<T> items_;
};

} // namespace corvane
