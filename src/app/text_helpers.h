#pragma once
#include "platform/run_time_error.h" // err_overflow

#include <QString>
#include <QVariant>

namespace corvane {

// Appends the other text to the text and returns the result.
QString& append_text(QString& text, const QString& other);
// Appends CR LF to the text `count` times.
QString& append_new_lines(QString& text, int count = 1);

// The default when the value is null (or invalid) or an empty text; the value otherwise.
QVariant nvl(const QVariant& value, const QVariant& default_value);

// While `find` occurs in the text, overwrites the one character at its first occurrence with the
// first character of `replacement` (the masked time boxes turn each "_" into "0"). An occurrence
// that the overwrite cannot change is passed over, so the loop always ends; an empty find or
// replacement leaves the text as it is.
QString& replace_all(QString& text, const QString& find, const QString& replacement);

// Add or subtract n and return the same variable. A result outside the 16-bit range raises
// run_time_error err_overflow and leaves the variable unchanged.
int& increment(int& value, int n = 1);
int& decrement(int& value, int n = 1);

// A number as the messages quote ids: one blank before a non-negative value (" 7", "-1").
QString signed_number_text(int value);

} // namespace corvane
