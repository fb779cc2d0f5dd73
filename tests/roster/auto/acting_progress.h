#pragma once
// A progress service for the tests of the scheduling runs that act while a run works: each action
// runs once, the first time the progress window's second line shows a text containing its cue
// ("Creating Roster for Monday"), as another planner would act at that moment. Installed for its
// lifetime.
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

    void on_label2(const QString& cue, std::function<void()> act) { actions_.append({cue, std::move(act)}); }
    // Cues whose action has not run.
    QStringList pending() const {
        QStringList cues;
        for (const auto& [cue, act] : actions_)
            cues << cue;
        return cues;
    }

    std::unique_ptr<progress_window> open(progress_kind) override { return std::make_unique<window>(*this); }

private:
    struct window final : progress_window {
        explicit window(acting_progress& owner) : owner_(owner) {}
        void set_label1(const QString&) override {}
        void set_label2(const QString& text) override { owner_.shown(text); }
        void set_value(int) override {}
        void refresh() override {}
        bool cancelled() const override { return false; }
        void close() override {}
        acting_progress& owner_;
    };
    void shown(const QString& text) {
        for (qsizetype i = 0; i < actions_.size(); ++i)
            if (!text.isEmpty() && text.contains(actions_[i].first)) {
                const std::function<void()> act = actions_.takeAt(i).second;
                act();
                return;
            }
    }

    progress_service* previous_;
    QList<std::pair<QString, std::function<void()>>> actions_;
};

} // namespace corvane::test
