#include "widgets/window_registry.h"

#include <QHash>

namespace corvane {

namespace {

QHash<QString, window_input_opener>& openers() {
    static QHash<QString, window_input_opener> registered;
    return registered;
}

} // namespace

void register_window(const QString& window_name, window_opener opener) {
    openers().insert(window_name, [opener = std::move(opener)](const window_input&) { opener(); });
}

void register_window_with_input(const QString& window_name, window_input_opener opener) {
    openers().insert(window_name, std::move(opener));
}

void unregister_window(const QString& window_name) {
    openers().remove(window_name);
}

bool is_window_registered(const QString& window_name) {
    return openers().contains(window_name);
}

bool open_registered_window(const QString& window_name, const window_input& input) {
    // A copy: the opener may register or unregister windows while it runs.
    const window_input_opener opener = openers().value(window_name);
    if (!opener)
        return false;
    opener(input);
    return true;
}

} // namespace corvane
