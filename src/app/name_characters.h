#pragma once
// The characters no name may hold, one rule for every name the organisation stores (employees,
// departments, locations, classes, job descriptions, defined shifts, reference fields, operators
// and roles), typed in a window or read from an import file.
#include <QString>

#include <functional>

namespace corvane {

// The control characters (category Cc), the line and paragraph separators, and the characters
// that show nothing but make two names look alike or turn the text's direction: every format
// character (category Cf: the soft hyphen, the zero width space and word joiner, the byte order
// mark, the direction marks, embeddings, overrides and isolates, the tag characters, ...) and
// every other code point Unicode calls default-ignorable (the combining grapheme joiner, the
// Hangul fillers, the Khmer inherent vowels, and the unassigned code points kept for more of
// them). The zero width non-joiner and joiner (U+200C, U+200D) are letters' business in Persian
// and Indic names and stay allowed, and so do the variation selectors, which choose a glyph's form.
bool is_refused_name_character(char32_t code);

// The first refused character of the text, as its code; -1 when it holds none.
int first_refused_name_character(const QString& text);

// How a message names a refused character: "a control character (code 9)" or "an invisible
// character (U+200B)".
QString refused_name_character_text(int code);

// The problem with a name about to be saved, for a box that names the field ("Employee Name",
// ...); empty when it may be saved. A name that is what is stored already (a record that holds
// one from before) is no new problem and saves unchanged (compared trimmed).
QString name_character_problem(const QString& field, const QString& name, const QString& stored_name = {});
// The same, reading the stored name only for a name that holds a refused character.
QString name_character_problem(const QString& field, const QString& name,
                               const std::function<QString()>& stored_name);

// The same as a box: false after showing it.
bool check_name_characters(const QString& field, const QString& name, const QString& stored_name = {});
bool check_name_characters(const QString& field, const QString& name,
                           const std::function<QString()>& stored_name);

} // namespace corvane
