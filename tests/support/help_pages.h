#pragma once
// The help pages as the build lays them out in the application folder, for windows that show them.
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace corvane::test {

inline void lay_out_help_pages(const QString& home) {
    const QDir pages(test_environment::scripts_folder() + QStringLiteral("/../htmlhelp"));
    for (const QString& page : pages.entryList(QDir::Files))
        QFile::copy(pages.filePath(page), home + QStringLiteral("corvanehtmlhelp/") + page);
}

} // namespace corvane::test
