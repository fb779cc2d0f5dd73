#include "widgets/window_registry.h"

#include <QHash>

namespace corvane {

namespace {

QHash<QString, window_opener>& openers() {
    static QHash<QString, window_opener> registered;
    return registered;
}

QHash<QString, record_window_opener>& record_openers() {
    static QHash<QString, record_window_opener> registered;
    return registered;
}

} // namespace

void register_window(const QString& window_name, window_opener opener) {
    // A plain opener replaces a record window of that name.
    record_openers().remove(window_name);
    openers().insert(window_name, std::move(opener));
}

void unregister_window(const QString& window_name) {
    openers().remove(window_name);
    record_openers().remove(window_name);
}

bool is_window_registered(const QString& window_name) {
    return openers().contains(window_name);
}

bool open_registered_window(const QString& window_name) {
    // A copy: the opener may register or unregister windows while it runs.
    const window_opener opener = openers().value(window_name);
    if (!opener)
        return false;
    opener();
    return true;
}

void register_record_window(const QString& window_name, record_window_opener opener) {
    openers().insert(window_name, [opener] { opener(nullptr, 0); });
    record_openers().insert(window_name, std::move(opener));
}

dialog_answer open_record_window(const QString& window_name, QWidget* parent, int id) {
    // A copy, as above.
    const record_window_opener opener = record_openers().value(window_name);
    return opener ? opener(parent, id) : dialog_answer::cancelled;
}

} // namespace corvane
