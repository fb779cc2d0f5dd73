#include "app/name_characters.h"

#include "platform/message_box.h"

#include <QChar>

namespace corvane {

bool is_refused_name_character(char32_t code) {
    if (QChar::category(code) == QChar::Other_Control)
        return true;
    switch (code) {
    case 0x00AD: // soft hyphen
    case 0x061C: // Arabic letter mark
    case 0x200B: // zero width space
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
    case 0xFEFF: // byte order mark
        return true;
    default:
        // Embeddings and overrides (U+202A to U+202E), isolates (U+2066 to U+2069).
        return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    }
}

int first_refused_name_character(const QString& text) {
    // Every refused character lies in the basic plane: a surrogate is never one.
    for (const QChar c : text)
        if (is_refused_name_character(c.unicode()))
            return c.unicode();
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
