/*
 * An event filter that swallows a key press whose text holds a character outside the allowed set
 * and shows the message instead. filter_numeric_keys parents the filter to the box, so it is
 * deleted along with the box.
 */
#include "widgets/numeric_key_filter.h"

#include "platform/message_box.h"

#include <QKeyEvent>
#include <QWidget>

namespace corvane {

numeric_key_filter::numeric_key_filter(QString allowed, QString message, QObject* parent)
    : QObject(parent), allowed_(std::move(allowed)), message_(std::move(message)) {}

bool numeric_key_filter::passes(const QString& typed) const {
    if (typed.isEmpty())
        return true;
    for (const QChar c : typed) {
        // Carriage return, backspace and other non-printing characters are skipped, so Enter and
        // Backspace always pass.
        if (c == u'\r' || c == u'\b' || !c.isPrint())
            continue;
        if (!allowed_.contains(c))
            return false;
    }
    return true;
}

bool numeric_key_filter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key chords with Ctrl, Alt or Meta are not checked, even when they produce text.
        const bool typing = !key->text().isEmpty() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typing && !passes(key->text())) {
            message_box(message_);
            // Returning true consumes the press, so the box never receives the character.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void filter_numeric_keys(QWidget* box, const QString& allowed, const QString& message) {
    box->installEventFilter(new numeric_key_filter(allowed, message, box));
}

} // namespace corvane
