#pragma once
// The line break of the program's messages and of the text files it writes for other programs,
// which expect Windows line ends.
#include <QString>

namespace corvane {

inline const QString crlf = QStringLiteral("\r\n");

} // namespace corvane
