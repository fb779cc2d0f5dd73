#pragma once
// A progress service for the tests of the scheduling runs and passes that act while they work: each
// action runs once, the first time the progress window's line that it watches shows a text
// containing its cue ("Creating Roster for Monday"), as another planner would act at that moment.
// Installed for its lifetime.
#include "platform/progress.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace corvane::test {

class acting_progress final : public progress_service {
public:
    acting_progress() : previous_(set_progress_service(this)) {}
    ~acting_progress() override { set_progress_service(previous_); }
    acting_progress(const acting_progress&) = delete;
    acting_progress& operator=(const acting_progress&) = delete;

    void on_label1(const QString& cue, std::function<void()> act) { watch(1, cue, std::move(act)); }
    void on_label2(const QString& cue, std::function<void()> act) { watch(2, cue, std::move(act)); }
    void on_label3(const QString& cue, std::function<void()> act) { watch(3, cue, std::move(act)); }
    // Cues whose action has not run.
    QStringList pending() const {
        QStringList cues;
        for (const action& a : actions_)
            cues << a.cue;
        return cues;
    }

    std::unique_ptr<progress_window> open(progress_kind) override { return std::make_unique<window>(*this); }

private:
    struct window final : progress_window {
        explicit window(acting_progress& owner) : owner_(owner) {}
        void set_label1(const QString& text) override { owner_.shown(1, text); }
        void set_label2(const QString& text) override { owner_.shown(2, text); }
        void set_label3(const QString& text) override { owner_.shown(3, text); }
        void set_value(int) override {}
        void refresh() override {}
        bool cancelled() const override { return false; }
        void close() override {}
        acting_progress& owner_;
    };
    struct action {
        int line;
        QString cue;
        std::function<void()> act;
    };
    void watch(int line, const QString& cue, std::function<void()> act) {
        actions_.append({line, cue, std::move(act)});
    }
    void shown(int line, const QString& text) {
        for (qsizetype i = 0; i < actions_.size(); ++i)
            if (actions_[i].line == line && !text.isEmpty() && text.contains(actions_[i].cue)) {
                const std::function<void()> act = actions_.takeAt(i).act;
                act();
                return;
            }
    }

    progress_service* previous_;
    QList<action> actions_;
};

} // namespace corvane::test
