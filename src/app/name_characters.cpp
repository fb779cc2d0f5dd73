#include "app/name_characters.h"

#include "platform/message_box.h"

#include <QChar>

#include <algorithm>
#include <iterator>

namespace corvane {

namespace {

struct name_code_range {
    char32_t first;
    char32_t last;
};

// Every code point Unicode marks Default_Ignorable_Code_Point, the unassigned ones included: a
// text shows nothing of them wherever they stand. Taken from DerivedCoreProperties.txt of Unicode
// 15.0.0, adjacent ranges joined.
constexpr name_code_range default_ignorable_code_points[] = {
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian free variation selectors and vowel separator
    {0x200B, 0x200F},   // zero width space, non-joiner and joiner, direction marks
    {0x202A, 0x202E},   // direction embeddings and overrides
    {0x2060, 0x206F},   // word joiner, invisible operators, U+2065, isolates, deprecated format
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // zero width no-break space (byte order mark)
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},   // unassigned, before the interlinear annotation characters
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical beam, tie, slur and phrase controls
    {0xE0000, 0xE00FF}, // tag characters and the unassigned code points around them
    {0xE0100, 0xE01EF}, // variation selectors 17 to 256
    {0xE01F0, 0xE0FFF}, // unassigned
};

// The default-ignorable code points a name may hold: the joiners shape letters in Persian and
// Indic names, and the variation selectors choose a glyph's form.
constexpr name_code_range kept_default_ignorable_code_points[] = {
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x200C, 0x200D}, {0xFE00, 0xFE0F}, {0xE0100, 0xE01EF},
};

template <std::size_t n> bool in_name_code_ranges(const name_code_range (&ranges)[n], char32_t code) {
    return std::any_of(std::begin(ranges), std::end(ranges), [code](const name_code_range& range) {
        return range.first <= code && code <= range.last;
    });
}

} // namespace

bool is_refused_name_character(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Other_Control:
        return true;
    case QChar::Other_Format:
        // Every format character shows nothing or changes how its neighbours show, the default-
        // ignorable ones and the others alike (the Arabic number signs, the interlinear
        // annotation characters, ...).
        return !in_name_code_ranges(kept_default_ignorable_code_points, code);
    default:
        break;
    }
    if (code == 0x2028 || code == 0x2029) // line and paragraph separators
        return true;
    return in_name_code_ranges(default_ignorable_code_points, code) &&
           !in_name_code_ranges(kept_default_ignorable_code_points, code);
}

int first_refused_name_character(const QString& text) {
    // By code point: the tag characters and the musical formatting ones lie above the basic plane.
    for (const char32_t code : text.toUcs4())
        if (is_refused_name_character(code))
            return static_cast<int>(code);
    return -1;
}

QString refused_name_character_text(int code) {
    if (QChar::category(static_cast<char32_t>(code)) == QChar::Other_Control)
        return QStringLiteral("a control character (code %1)").arg(code);
    return QStringLiteral("an invisible character (U+%1)")
        .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
}

QString name_character_problem(const QString& field, const QString& name,
                               const std::function<QString()>& stored_name) {
    // The whole text is checked: not every window trims what it stores.
    const int code = first_refused_name_character(name);
    if (code < 0 || name.trimmed() == stored_name().trimmed())
        return QString();
    return QStringLiteral("The %1 holds %2, which no name may hold. Remove it before saving.")
        .arg(field, refused_name_character_text(code));
}

QString name_character_problem(const QString& field, const QString& name, const QString& stored_name) {
    return name_character_problem(field, name, [&stored_name] { return stored_name; });
}

bool check_name_characters(const QString& field, const QString& name,
                           const std::function<QString()>& stored_name) {
    const QString problem = name_character_problem(field, name, stored_name);
    if (problem.isEmpty())
        return true;
    message_box(problem);
    return false;
}

bool check_name_characters(const QString& field, const QString& name, const QString& stored_name) {
    return check_name_characters(field, name, [&stored_name] { return stored_name; });
}

} // namespace corvane
