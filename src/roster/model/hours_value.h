#pragma once
#include <QVariant>
#include <optional>
#include <type_traits>

namespace corvane {

// Hours that a class getter gives "as stored", which may be missing: a missing value counts as 0.
inline double hours_value(const QVariant& value) {
    return value.isValid() && !value.isNull() ? value.toDouble() : 0.0;
}
template <typename T> double hours_value(const std::optional<T>& value) {
    return value ? static_cast<double>(*value) : 0.0;
}
template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>> double hours_value(T value) {
    return static_cast<double>(value);
}

} // namespace corvane
