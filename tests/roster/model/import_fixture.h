#pragma once
// What the file-import tests share: the closing messages and the import file a test writes.
#include "support/test_environment.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace corvane::test {

inline const QString import_success = QStringLiteral("File Import: Successful");
inline const QString import_no_match =
    QStringLiteral("The selected file does not match the required file format for Parameter data import.");

// Writes the bytes as the import file in the test's import folder; returns its path.
inline QString write_import_file(const test_environment& env, const QByteArray& bytes) {
    const QString path = env.home() + QStringLiteral("corvaneimportexport/import.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the import file");
    file.write(bytes);
    return path;
}

} // namespace corvane::test
