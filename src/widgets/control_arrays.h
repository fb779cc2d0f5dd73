#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QWidget;

namespace corvane {

// The name of element `index` of a control array: "name(index)".
QString array_name(const QString& name, int index);

// Check boxes laid out top to bottom in `columns` columns inside a frame (below its caption),
// one per text, named as elements of the array.
QList<QCheckBox*> make_check_box_array(QWidget* frame, const QString& name, const QStringList& texts,
                                       int columns);

// The weekday captions of the day-off boxes, Monday first. The preferred boxes have always read
// "Thusday".
QStringList weekday_captions(bool preferred_boxes);

} // namespace corvane
