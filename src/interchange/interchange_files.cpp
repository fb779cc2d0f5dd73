/*
 * Helpers for files handed to other packages: a Windows-1252 encoder, a file writer that writes
 * everything or nothing, and an XML text escaper.
 */
#include "interchange/interchange_files.h"

#include "platform/run_time_error.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace corvane {

QByteArray encode_windows_1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) // a Qt without ICU
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    // Bytes of this value become "?" only after the encoder has reported an error. Without an
    // error, the encoded bytes are returned untouched.
    if (encoder.hasError())
        bytes.replace('\x1a', '?');
    return bytes;
}

void write_file_replacing(const QString& path, const QByteArray& bytes, const QString& source) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw run_time_error(err_file, source, path + QStringLiteral(": ") + file.errorString());
    // A short write or a failed commit both throw. An uncommitted QSaveFile discards its temporary
    // file, so any earlier file at the path stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw run_time_error(err_file, source, path + QStringLiteral(": ") + file.errorString());
}

QString xml_character_data(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    // Quotes pass unchanged; for example, "a<b & c" becomes "a&lt;b &amp; c".
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace corvane
