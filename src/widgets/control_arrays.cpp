/*
 * Builds check-box arrays inside a frame and gives the weekday captions they show.
 * make_check_box_array creates one box per text, names each with array_name, and lays the boxes
 * out in columns below the frame's caption, using the frame's width at the time of the call. The
 * frame must therefore already have its final size, and columns must be at least 1.
 */
#include "widgets/control_arrays.h"

#include <QCheckBox>

namespace corvane {

namespace {

constexpr int caption_height = 20;
constexpr int row_height = 22;
constexpr int margin = 10;

} // namespace

QString array_name(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QList<QCheckBox*> make_check_box_array(QWidget* frame, const QString& name, const QStringList& texts,
                                       int columns) {
    QList<QCheckBox*> boxes;
    // This rounds up, so the last column may be shorter. For example, 7 texts in 3 columns give 3
    // per column, and the third column holds only one box.
    const int per_column = (static_cast<int>(texts.size()) + columns - 1) / columns;
    const int column_width = (frame->width() - 2 * margin) / columns;
    for (int i = 0; i < texts.size(); ++i) {
        auto* box = new QCheckBox(texts[i], frame);
        box->setObjectName(array_name(name, i));
        // Box i goes to column i / per_column and row i % per_column. With 7 texts in 2 columns,
        // per_column is 4, so box 5 lands in column 1, row 1, at y = 20 + 22.
        box->setGeometry(margin + (i / per_column) * column_width,
                         caption_height + (i % per_column) * row_height, column_width, row_height);
        boxes.append(box);
    }
    return boxes;
}

QStringList weekday_captions(bool preferred_boxes) {
    return {
        QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), preferred_boxes ? QStringLiteral("Thusday") : QStringLiteral("Thursday"),
        QStringLiteral("Friday"),    QStringLiteral("Saturday"),
        QStringLiteral("Sunday")};
}

} // namespace corvane
