// corvane_make_database <database file> <script.sql>...
// Writes a new database file from the scripts; an existing file is replaced.
#include "platform/db/sql_script.h"
#include "platform/run_time_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: corvane_make_database <database file> <script.sql>...\n");
        return 2;
    }
    const QString target = args.first();
    // The build goes into a sibling file with a .new suffix, removed first so a leftover is not
    // reused; a failed build leaves the target untouched.
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    try {
        corvane::db::build_database(temporary, args.mid(1));
    } catch (const corvane::run_time_error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.source()), qPrintable(e.description()));
        return 1;
    }
    // QFile::rename does not overwrite, so the old target is removed first; exit code 1 marks a
    // build or write failure, and 2 a usage error.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
