/*
 * Writes timestamped lines to the log file, reopening it in append mode for every line. A message
 * box warns the user when a line could not be written.
 */
#include "app/log.h"

#include "app/folders.h"
#include "platform/clock.h"
#include "platform/message_box.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane {

QString log_line(const QDateTime& when, const QString& text, const QString& source) {
    QString line = when.toString(QStringLiteral("yyyy-MM-dd-HH:mm:ss"));
    line += u'\t';
    if (!source.isEmpty()) {
        line += source;
        line += u'\t';
    }
    line += text;
    return line;
}

void write_log(const QString& text, const QString& source) {
    // A failure here must not go through report_error: that logs, and would come back here.
    const QString folder = g_home_directory + g_log_folder;
    bool written = false;
    // An empty folder string skips the folder test; otherwise the folder must exist or be created
    // before the file is opened.
    if (folder.isEmpty() || QFileInfo::exists(folder) || QDir().mkpath(folder)) {
        QFile file(log_file_path());
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            const QByteArray bytes = (log_line(clock_now(), text, source) + QStringLiteral("\r\n")).toUtf8();
            written = file.write(bytes) == bytes.size();
            file.close();
            // Closing flushes what is buffered, so an error from the close also counts as a failed
            // write, as does a short write.
            written = written && file.error() == QFileDevice::NoError;
        }
    }
    if (!written)
        message_box(QStringLiteral("Error: Error writing to the log file."), mb_ok_only | mb_critical);
}

} // namespace corvane
