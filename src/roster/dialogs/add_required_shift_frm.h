#pragma once
#include "platform/dialog_answer.h"
#include "roster/model/required_shift_record.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class add_required_shift_frm;
}

namespace corvane {

// Adds one required shift to the week editor's shown day from a proposal:
// the user changes the times (arrow keys, spin buttons or a defined shift) and the staff count; OK
// stores the shift and answers ok. Cancel is the default button, so Enter and Escape both cancel.
class add_required_shift_frm : public QDialog {
    Q_OBJECT
public:
    explicit add_required_shift_frm(QWidget* parent = nullptr);
    ~add_required_shift_frm() override;
    // ok once OK has stored the shift; cancelled until then.
    dialog_answer answer() const { return answer_; }

    // Shows the proposal; OK stores it as the user changed it.
    void show_proposal(const required_shift_record& proposal);
    void set_fields();
    bool get_fields();
    void load_defined_shifts();
    void load_start_end_times_by_defined_shift_id(int defined_shift_id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filter_event(QObject* watched, QEvent* event); // eventFilter's own work, inside its guard

private:
    void Command1_Click();
    void defined_shift_combo_Click();
    void start_time_text_LostFocus();
    void show_standard_times();
    void show_help(const QString& value_name);
    void step_time(QLineEdit& box, bool up);

    std::unique_ptr<Ui::add_required_shift_frm> ui_;
    bool loading_ = false;
    required_shift_record shift_; // the proposal, then the shift as entered
    dialog_answer answer_ = dialog_answer::cancelled;
};

// Shows the dialog modally over the parent with the proposal: ok when the shift was stored,
// else cancelled.
dialog_answer show_add_required_shift(QWidget* parent, const required_shift_record& proposal);

} // namespace corvane
