#include "platform/run_time_error.h"

namespace corvane {

// The description also becomes what(), so code catching std::exception still sees the message.
run_time_error::run_time_error(int number, QString source, QString description)
    : std::runtime_error(description.toStdString()), number_(number), source_(std::move(source)),
      description_(std::move(description)) {}

} // namespace corvane
