#include "widgets/combo_face_fit.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <functional>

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

// The largest font from `point_size` down to `smallest_point_size`, in half points, that `fits`,
// trying narrower letters at each size before a smaller one: a small screen font soon stops getting
// narrower as its point size falls (its pixel size stays the same). Without one, the smallest and
// narrowest tried.
std::pair<QFont, bool> largest_fitting_font(QFont font, double point_size, double smallest_point_size,
                                            const std::function<bool(const QFont&)>& fits) {
    for (double size = point_size; size >= smallest_point_size; size -= 0.5) {
        font.setPointSizeF(size);
        for (const int stretch :
             {int(QFont::Unstretched), int(QFont::SemiCondensed), int(QFont::Condensed)}) {
            font.setStretch(stretch);
            if (fits(font))
                return {font, true};
        }
    }
    return {font, false};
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
    const auto [font, fits] =
        largest_fitting_font(box.font(), point_size, smallest_point_size,
                             [&](const QFont& f) { return widest_face_text(f, texts) <= room; });
    box.setFont(font);
    return fits;
}

int face_width_showing(const QComboBox& box, const QStringList& texts, const QFont& font) {
    QFont narrowest = font;
    narrowest.setStretch(QFont::Condensed);
    const int text = std::min(widest_face_text(font, texts), widest_face_text(narrowest, texts));
    // The frame and the arrow button take the same room whatever the face's width.
    return box.width() - face_text_width(box) + text;
}

int caption_text_width(const QLabel& label, const QFont& font) {
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2 : 0;
    return label.contentsRect().width() - 2 * label.margin() - indent;
}

bool fit_caption_font(QLabel& label, double smallest_point_size) {
    const QFont inherited = label.parentWidget() ? label.parentWidget()->font() : QApplication::font();
    const QString text = label.text();
    const auto [font, fits] =
        largest_fitting_font(inherited, inherited.pointSizeF(), smallest_point_size, [&](const QFont& f) {
            return QFontMetrics(f).horizontalAdvance(text) <= caption_text_width(label, f);
        });
    label.setFont(font);
    return fits;
}

} // namespace corvane
