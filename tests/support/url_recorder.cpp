/*
 * Routes each file URL that QDesktopServices is asked to open to this object's open slot while it
 * lives, keeping each local path in the order opened.
 */
#include "support/url_recorder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace corvane::test {

url_recorder::url_recorder() {
    // QDesktopServices calls the slot by its name, so open must stay a slot taking a const QUrl&.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

url_recorder::~url_recorder() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QStringList url_recorder::opened_file_names() const {
    QStringList names;
    for (const QString& path : opened)
        names << QFileInfo(path).fileName();
    return names;
}

void url_recorder::open(const QUrl& url) {
    opened << url.toLocalFile();
}

} // namespace corvane::test
