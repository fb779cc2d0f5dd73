#pragma once
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "platform/progress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace corvane::test {

// Message boxes answered from a script. Every box shown is recorded; a box that no expectation
// covers fails the test (QFAIL at the end through verify_all_answered / unexpected()).
class scripted_message_boxes final : public message_box_service {
public:
    struct shown_box {
        QString text;
        int style;
        QString title;
    };

    // The next box must contain `text_part` and is answered with `answer`; `while_shown`, when
    // given, runs while the box is up (as another user would act while this one reads it).
    void expect(const QString& text_part, int answer = mb_ok, std::function<void()> while_shown = {});
    // Any further box is answered with its default button instead of failing.
    void allow_unexpected(bool allow) { allow_unexpected_ = allow; }

    int show(const QString& text, int style, const QString& title) override;
    // Answered from the same script: the expectation's answer is the index of the button pressed.
    // The captions are recorded too.
    int show_choice(const QString& text, const QStringList& buttons, int default_button, int escape_button,
                    int icon, const QString& title) override;
    const QList<QStringList>& choice_buttons() const { return choice_buttons_; }

    const QList<shown_box>& shown() const { return shown_; }
    QStringList texts() const;
    // Problems found: unexpected boxes, texts that did not match, expectations left unanswered.
    QStringList problems() const;
    void clear();

private:
    struct expectation {
        QString text_part;
        int answer;
        std::function<void()> while_shown;
    };
    QList<expectation> expected_;
    int answer(const QString& text, int unexpected_answer);
    QList<shown_box> shown_;
    QList<QStringList> choice_buttons_;
    QStringList problems_;
    bool allow_unexpected_ = false;
};

// File dialogs answered from a script: each call takes the next answer (empty = cancelled).
class scripted_file_picks final : public file_pick_service {
public:
    void answer(const QString& path) { answers_ << path; }
    QString open_file(const file_pick_request& request) override;
    QString save_file(const file_pick_request& request) override;
    const QList<file_pick_request>& requests() const { return requests_; }

private:
    QString next(const file_pick_request& request);
    QStringList answers_;
    QList<file_pick_request> requests_;
};

// Progress windows that record what they were told; a test can make the user press Cancel
// after a given number of value changes.
class recording_progress final : public progress_service {
public:
    struct record {
        progress_kind kind;
        QStringList label1;
        QStringList label2;
        QStringList label3;
        QList<int> values;
        int bar_updates = 0;
        bool closed = false;
    };
    std::unique_ptr<progress_window> open(progress_kind kind) override;
    void cancel_after_values(int count) { cancel_after_ = count; }
    // Runs with each value a window is given, after it is recorded (what another planner does
    // while the bar moves).
    void on_value(std::function<void(int)> hook) { on_value_ = std::move(hook); }
    const QList<std::shared_ptr<record>>& windows() const { return windows_; }

private:
    QList<std::shared_ptr<record>> windows_;
    int cancel_after_ = -1;
    std::function<void(int)> on_value_;
};

} // namespace corvane::test
