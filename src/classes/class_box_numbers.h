#pragma once
#include <QString>

namespace corvane {

// How the class windows read and write the numbers of their boxes.

// The longest leading decimal number of the text ("8.5.1" reads 8.5, ".5" 0.5); 0 for an empty
// text or one that starts with neither a digit nor a point. Hours are single precision.
float leading_number(const QString& text);

// A per-cent box: its leading number rounded to a whole number, halves to the even one. A number
// too large for a whole number reads as the largest one.
int leading_whole_number(const QString& text);

// The shortest decimal text that reads back as the same single-precision number ("8", "7.5").
QString box_number_text(float value);
inline QString box_number_text(double value) {
    return box_number_text(static_cast<float>(value));
}

// A stored hours field as the windows compare it with their boxes: single precision.
inline float as_float(double hours) {
    return static_cast<float>(hours);
}

// Half the distance between two hours, taken to the nearest whole number (halves to the even
// one): the step that puts a mean back between its minimum and maximum.
float half_way_step(float minimum, float maximum);

} // namespace corvane
