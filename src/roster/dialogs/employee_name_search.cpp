/*
 * Finds employees whose names start with typed text, using a wildcard translation and a
 * parameterised LIKE query. The typed `*` and `?` become the SQL wildcards `%` and `_`. Literal
 * `%`, `_` and `\` are escaped with `\`, and a trailing `%` is added so the text matches a name's
 * start.
 */
#include "roster/dialogs/employee_name_search.h"

#include "platform/db/database.h"

namespace corvane {

// Example: "Sm*th?" gives "Sm%th_%", and "50%" gives "50\%%" so the percent sign is matched
// literally.
QString employee_name_start_pattern(const QString& typed) {
    QString pattern;
    for (const QChar c : typed) {
        if (c == u'*')
            pattern += u'%';
        else if (c == u'?')
            pattern += u'_';
        else if (c == u'%' || c == u'_' || c == u'\\')
            pattern += QStringLiteral("\\") + c;
        else
            pattern += c;
    }
    return pattern + u'%';
}

QList<employee_name_entry> find_employees_by_name_start(const QString& typed) {
    const QString text = typed.trimmed();
    db::query q(
        QStringLiteral("SELECT Employee_Id, Employee_Name FROM Employee WHERE Employee_Name LIKE :pattern"
                       " ESCAPE '\\'"),
        QStringLiteral("select_employee_frm"));
    // An empty pattern is bound for blank text, so LIKE '' matches only empty names and not every
    // employee.
    q.bind(QStringLiteral(":pattern"),
           text.isEmpty() ? QStringLiteral("") : employee_name_start_pattern(text));
    q.exec();
    QList<employee_name_entry> entries;
    while (q.next())
        entries << employee_name_entry{q.integer(0), q.text(1)};
    return entries;
}

} // namespace corvane
