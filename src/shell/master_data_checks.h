#pragma once
#include <QString>

namespace corvane {

// What the week editor needs before it can open: the message naming the first missing kind of
// master data (locations, classes, departments, employees, in that order), or an empty text when
// all four exist.
QString view_corvane_missing_message();

// The getting-started offer: the command's message, two line breaks and the question.
QString getting_started_offer_text(const QString& message);

} // namespace corvane
