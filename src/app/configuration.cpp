/*
 * Reads one configuration item by streaming the whole XML file and gathering the text of the first
 * element with that name, nested text included. It answers only when the document parsed;
 * get_corvane_configuration reports any failure and returns an empty text.
 */
#include "app/configuration.h"

#include "app/folders.h"
#include "platform/error_report.h"

#include <QFile>
#include <QXmlStreamReader>

namespace corvane {

namespace {

// Reads the whole document before answering, so a document broken after the item still fails.
bool read_item(const QString& file_name, const QString& item, QString& value) {
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    bool found = false;
    int depth_in_item = 0; // > 0 while inside the first element of that name
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Inside the item every start element deepens the count, so an element of the same
            // name nested there does not restart it, and ones after it has closed are ignored.
            if (depth_in_item > 0)
                ++depth_in_item;
            else if (!found && xml.name() == item)
                depth_in_item = 1;
            break;
        case QXmlStreamReader::EndElement:
            // The item counts as found only when its own end tag closes it: <a><b>x</b>y</a> gives
            // "xy".
            if (depth_in_item > 0 && --depth_in_item == 0)
                found = true;
            break;
        case QXmlStreamReader::Characters:
            if (depth_in_item > 0)
                text += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError() || !found)
        return false;
    value = text;
    return true;
}

} // namespace

QString get_corvane_configuration(const QString& item) {
    QString value;
    if (!read_item(configuration_file_path(), item, value)) {
        report_error(
            QStringLiteral("Error: get_corvane_configuration: Configuration file does not exist or '") +
                item + QStringLiteral("' is not a valid configuration item."),
            QStringLiteral("get_corvane_configuration"));
        return QString();
    }
    return value;
}

} // namespace corvane
