// F1 on the week editor's day buttons and its two selectors opens the help page of that control.
#include "platform/busy.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "widgets/guarded_slot.h"
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_frm.h"
#include "shell/help_system.h"
#include "ui_roster_frm.h"
#include "widgets/frt_combo.h"
#include "widgets/input_codes.h"
#include "widgets/input_conversion.h"

#include <QKeyEvent>
#include <QPushButton>
#include <functional>

namespace corvane {

namespace {

// The help contexts of the controls.
constexpr int day_buttons_help_context = 419;
constexpr int booking_type_help_context = 4131;
constexpr int job_description_help_context = 4132;

// Passes a control's key presses to its KeyDown handler as key code and shift state; a handler that
// sets the code to 0 has used the key up.
class key_down_hook : public roster_event_filter {
public:
    key_down_hook(QWidget* control, std::function<void(int&, int)> handler)
        : roster_event_filter(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || is_busy())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        int code = key_code_of(key);
        if (code == 0)
            return false;
        run_guarded("roster_frm", [&] { handler_(code, shift_state(key.modifiers())); });
        return code == 0;
    }

private:
    std::function<void(int&, int)> handler_;
};

// F1 shows the context's page; the key goes no further.
void help_on_f1(int& key_code, int context_id) {
    if (key_code != key_f1)
        return;
    show_help_context(context_id);
    key_code = 0;
}

} // namespace

void roster_frm::button_KeyDown(int, int& key_code, int) {
    help_on_f1(key_code, day_buttons_help_context);
}

void roster_frm::AllJDAllClassJDCombo_KeyDown(int& key_code, int) {
    help_on_f1(key_code, booking_type_help_context);
}

void roster_frm::ClassJobDescriptionCombo_KeyDown(int& key_code, int) {
    help_on_f1(key_code, job_description_help_context);
}

void roster_frm::connect_help_key_events() {
    for (int i = 0; i < button.size(); ++i)
        new key_down_hook(button[i],
                          [this, i](int& key_code, int shift) { button_KeyDown(i, key_code, shift); });
    new key_down_hook(ui->AllJDAllClassJDCombo,
                      [this](int& key_code, int shift) { AllJDAllClassJDCombo_KeyDown(key_code, shift); });
    new key_down_hook(ui->ClassJobDescriptionCombo, [this](int& key_code, int shift) {
        ClassJobDescriptionCombo_KeyDown(key_code, shift);
    });
}

} // namespace corvane
