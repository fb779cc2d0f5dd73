#pragma once
#include <QDialog>

#include "data/ztable_weighting.h"

#include <array>
#include <memory>

namespace Ui {
class weighting_frm;
}

class QComboBox;

namespace corvane {

// "Job Description Weightings": the rule of one location, class and job description. Each
// accepted change of a list first saves the shown rule; a failed check puts the list back. Close
// (also Enter and Esc) saves; the close box does not.
class weighting_frm : public QDialog {
    Q_OBJECT
public:
    weighting_frm();
    ~weighting_frm() override;

    void load_locations();
    void load_class_names(int location_id);
    void load_job_descriptions(int location_id, int class_id);
    bool get_fields();
    void set_fields();

public slots:
    void reject() override; // Enter and Esc press Close

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum list { location_list, class_list, job_description_list };
    void Combo_Click(list which);
    void Command1_Click();
    QComboBox* combo(list which) const;
    // Whether the three lists show a whole key.
    bool key_complete() const;

    std::unique_ptr<Ui::weighting_frm> ui_;
    bool loading_ = false;
    std::array<int, 3> shown_id_{};       // the shown key: location, class, job description
    std::array<int, 3> previous_index_{}; // each list's position before the latest selection
    weighting_record weighting_;          // the shown rule, as read and as entered
};

} // namespace corvane
