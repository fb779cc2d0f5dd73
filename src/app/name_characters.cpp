#include "app/name_characters.h"

#include "platform/message_box.h"

#include <QChar>

namespace corvane {

bool is_refused_name_character(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Other_Control:
        return true;
    case QChar::Other_Format:
        // The joiners shape letters in Persian and Indic names; every other format character
        // shows nothing.
        return code != 0x200C && code != 0x200D;
    default:
        break;
    }
    switch (code) {
    case 0x034F: // combining grapheme joiner
    case 0x115F: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
    case 0x3164: // Hangul filler
    case 0xFFA0: // halfwidth Hangul filler
        return true;
    default:
        return false;
    }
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
