#pragma once
// The user preferences of the interchange windows: the three optional fields of the T5 file and
// whether the first line of a requirement import file is a heading.
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// The option names of the T5 preference lists, in the order the window stores them.
inline const QStringList t5_preference_names{QStringLiteral("T5_Type_Locations"),
                                             QStringLiteral("T5_Type_Start_Stop"),
                                             QStringLiteral("T5_Type_Cost_Centres")};

struct preference_choice {
    QString description;
    int number = 0;
};

// The Preferences rows of the option, in their stored order.
QList<preference_choice> preference_choices(const QString& preference_name);

// Ignore_First_Line_of_Parameter_File: checked unless the stored value is 1; stored as 2 when
// checked, 1 when not.
bool is_ignore_first_line_checked();
void store_ignore_first_line(bool checked);

} // namespace corvane
