/*
 * Implements the scripted test services: message boxes answered in order from a queue of
 * expectations, file pickers answered from a queue of paths, and progress windows that record what
 * they are told. Each box shown is recorded; answer() checks it against the next expectation and
 * collects problems instead of failing at once, and problems() adds any expectation never met.
 * Each progress window writes into a record shared with the service, so a test can read it after
 * the window is gone.
 */
#include "support/scripted_services.h"

#include "platform/db/database.h"
#include "platform/dialog_protocol.h"

namespace corvane::test {

void scripted_message_boxes::expect(const QString& text_part, int answer, std::function<void()> while_shown) {
    expected_.append({text_part, answer, std::move(while_shown)});
}

// A box no expectation covers is answered as its style's default button would be.
int scripted_message_boxes::show(const QString& text, int style, const QString& title) {
    shown_.append({text, style, title});
    return answer(text, default_message_box_answer(style));
}

// The escape button is ignored, and the icon is recorded in the box's style field.
int scripted_message_boxes::show_choice(const QString& text, const QStringList& buttons, int default_button,
                                        int escape_button, int icon, const QString& title) {
    (void)escape_button;
    shown_.append({text, icon, title});
    choice_buttons_.append(buttons);
    return answer(text, default_button);
}

// The expectation is taken even when its text does not match, so later boxes keep their places in
// the script.
int scripted_message_boxes::answer(const QString& text, int unexpected_answer) {
    // A modal box inside a transaction keeps every other user's write waiting on the lock.
    if (db::transaction::is_active())
        problems_ << QStringLiteral("message box shown inside a transaction: %1").arg(text);
    if (expected_.isEmpty()) {
        if (!allow_unexpected_)
            problems_ << QStringLiteral("unexpected message box: %1").arg(text);
        return unexpected_answer;
    }
    const expectation next = expected_.takeFirst();
    if (!text.contains(next.text_part))
        problems_ << QStringLiteral("expected a box containing \"%1\", got \"%2\"").arg(next.text_part, text);
    // Runs before the answer is returned, while the code under test still waits on the box.
    if (next.while_shown)
        next.while_shown();
    return next.answer;
}

QStringList scripted_message_boxes::texts() const {
    QStringList result;
    for (const auto& box : shown_)
        result << box.text;
    return result;
}

QStringList scripted_message_boxes::problems() const {
    QStringList result = problems_;
    for (const auto& e : expected_)
        result << QStringLiteral("expected box never shown: %1").arg(e.text_part);
    return result;
}

// allow_unexpected_ keeps its setting.
void scripted_message_boxes::clear() {
    expected_.clear();
    shown_.clear();
    choice_buttons_.clear();
    problems_.clear();
}

// An empty path once the answers run out means the user cancelled.
QString scripted_file_picks::next(const file_pick_request& request) {
    requests_ << request;
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

QString scripted_file_picks::open_file(const file_pick_request& request) {
    return next(request);
}
QString scripted_file_picks::save_file(const file_pick_request& request) {
    return next(request);
}

namespace {
class recorded_window final : public progress_window {
public:
    recorded_window(std::shared_ptr<recording_progress::record> r, int cancel_after,
                    std::function<void(int)> on_value)
        : r_(std::move(r)), cancel_after_(cancel_after), on_value_(std::move(on_value)) {}
    void set_label1(const QString& text) override { r_->label1 << text; }
    void set_label2(const QString& text) override { r_->label2 << text; }
    void set_label3(const QString& text) override { r_->label3 << text; }
    void update_percent_complete_bar() override { ++r_->bar_updates; }
    void set_value(int percent) override {
        r_->values << percent;
        if (on_value_)
            on_value_(percent);
    }
    void refresh() override {}
    // A negative count never cancels; with 3, the window reports cancelled once three values are
    // recorded, and 0 cancels from the start.
    bool cancelled() const override { return cancel_after_ >= 0 && r_->values.size() >= cancel_after_; }
    void close() override { r_->closed = true; }

private:
    std::shared_ptr<recording_progress::record> r_;
    int cancel_after_;
    std::function<void(int)> on_value_;
};
} // namespace

// The cancel count and value hook are copied into the window here, so later changes to them reach
// only windows opened afterwards.
std::unique_ptr<progress_window> recording_progress::open(progress_kind kind) {
    auto r = std::make_shared<record>();
    r->kind = kind;
    windows_ << r;
    return std::make_unique<recorded_window>(r, cancel_after_, on_value_);
}

} // namespace corvane::test
