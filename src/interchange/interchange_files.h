#pragma once
// Writing the files the interchange hands to other packages: single-byte Windows text, written
// whole or not at all.
#include <QByteArray>
#include <QString>

namespace corvane {

// The text in the Windows code page 1252; a character the code page lacks becomes "?".
QByteArray encode_windows_1252(const QString& text);
// Replaces the file with the bytes through a save file, so a failure leaves any former file as it
// was. A file that cannot be written raises run_time_error err_file naming the source.
void write_file_replacing(const QString& path, const QByteArray& bytes, const QString& source);
// The text as XML character data: &, < and > escaped.
QString xml_character_data(const QString& text);

} // namespace corvane
