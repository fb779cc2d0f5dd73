/*
 * Keeps one table from window name to a single opener form that takes a window_input and answers
 * an optional int, and adapts each registration form into that form. Record openers unpack an int
 * id from the input, which becomes 0 when the input holds none. Plain openers and input openers
 * answer nullopt, pickers pass their own optional on, and record dialogs turn their dialog_answer
 * into an int. The open, pick and dialog functions look the name up, run the adapted opener and
 * turn its answer back into their own result.
 */
#include "widgets/window_registry.h"

#include <QHash>

namespace corvane {

namespace {

// Every kind of opener in one form: it takes what the window opens on (which most windows pass
// over) and answers a pick (which most windows do not make).
using any_window_opener = std::function<std::optional<int>(const window_input& input)>;

// A function-local static is built on first use, whatever order the start-up code that registers
// windows runs in.
QHash<QString, any_window_opener>& openers() {
    static QHash<QString, any_window_opener> registered;
    return registered;
}

template <class Opener, class Adapter>
void register_opener(const QString& window_name, Opener opener, Adapter adapt) {
    // An empty opener still registers the name, with an empty entry. is_window_registered answers
    // true for such a name, while the open, pick and dialog calls treat it as not registered.
    if (!opener)
        openers().insert(window_name, any_window_opener());
    else
        openers().insert(window_name, adapt(std::move(opener)));
}

} // namespace

void register_window(const QString& window_name, window_opener opener) {
    register_opener(window_name, std::move(opener), [](window_opener o) {
        return [o = std::move(o)](const window_input&) -> std::optional<int> {
            o();
            return std::nullopt;
        };
    });
}

void register_record_window(const QString& window_name, record_window_opener opener) {
    register_opener(window_name, std::move(opener), [](record_window_opener o) {
        return [o = std::move(o)](const window_input& input) -> std::optional<int> {
            o(window_input_as<int>(input));
            return std::nullopt;
        };
    });
}

void register_picker_window(const QString& window_name, picker_window_opener opener) {
    register_opener(window_name, std::move(opener), [](picker_window_opener o) {
        return [o = std::move(o)](const window_input&) { return o(); };
    });
}

void register_window_with_input(const QString& window_name, window_input_opener opener) {
    register_opener(window_name, std::move(opener), [](window_input_opener o) {
        return [o = std::move(o)](const window_input& input) -> std::optional<int> {
            o(input);
            return std::nullopt;
        };
    });
}

void register_record_dialog(const QString& window_name, record_dialog_opener opener) {
    register_opener(window_name, std::move(opener), [](record_dialog_opener o) {
        return [o = std::move(o)](const window_input& input) -> std::optional<int> {
            // The enum travels as its int, and open_record_dialog casts it back.
            return static_cast<int>(o(window_input_as<int>(input)));
        };
    });
}

void unregister_window(const QString& window_name) {
    openers().remove(window_name);
}

bool is_window_registered(const QString& window_name) {
    return openers().contains(window_name);
}

bool open_registered_window(const QString& window_name, const window_input& input) {
    // A copy: the opener may register or unregister windows while it runs.
    const any_window_opener opener = openers().value(window_name);
    if (!opener)
        return false;
    opener(input);
    return true;
}

bool open_registered_window(const QString& window_name, int id) {
    return open_registered_window(window_name, window_input(id));
}

// An opener registered in any other form answers nullopt, so its window still opens and the call
// reports no pick.
std::optional<int> pick_with_registered_window(const QString& window_name) {
    const any_window_opener opener = openers().value(window_name);
    if (!opener)
        return std::nullopt;
    return opener(window_input());
}

dialog_answer open_record_dialog(const QString& window_name, int id) {
    const any_window_opener opener = openers().value(window_name);
    if (!opener)
        return dialog_answer::cancelled;
    const std::optional<int> answer = opener(window_input(id));
    // A window registered in another form has still been shown; its empty answer counts as
    // cancelled.
    return answer ? static_cast<dialog_answer>(*answer) : dialog_answer::cancelled;
}

} // namespace corvane
