#include "widgets/combo_face_fit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace corvane {

namespace {

// The style draws the text a pixel in from each side of its field.
constexpr int face_text_margins = 2;

int widest_face_text(const QFont& font, const QStringList& texts) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

} // namespace

int face_text_width(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    return box.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
               .width() -
           face_text_margins;
}

bool fit_face_font(QComboBox& box, const QStringList& texts, double point_size, double smallest_point_size) {
    const int room = face_text_width(box);
    QFont font = box.font();
    // Narrower letters are tried at each size before a smaller one: a small screen font soon stops
    // getting narrower as its point size falls (its pixel size stays the same).
    for (double size = point_size; size >= smallest_point_size; size -= 0.5) {
        font.setPointSizeF(size);
        for (const int stretch :
             {int(QFont::Unstretched), int(QFont::SemiCondensed), int(QFont::Condensed)}) {
            font.setStretch(stretch);
            if (widest_face_text(font, texts) <= room) {
                box.setFont(font);
                return true;
            }
        }
    }
    box.setFont(font);
    return false;
}

} // namespace corvane
