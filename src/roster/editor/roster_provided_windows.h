#pragma once
// The windows the editor's commands open that other parts of the program provide, by the names
// they are registered under: the editor offers a command once its window is registered.
#include <QString>

namespace corvane {

inline const QString swap_window = QStringLiteral("swap_employees_frm");
inline const QString statistics_window = QStringLiteral("employee_statistics_frm");
inline const QString available_window = QStringLiteral("employees_available_frm");
inline const QString diary_window = QStringLiteral("diary_view_frm");

} // namespace corvane
