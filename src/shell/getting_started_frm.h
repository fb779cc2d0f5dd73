#pragma once
#include <QDialog>

#include <memory>

class QCheckBox;

namespace Ui {
class getting_started_frm;
}

namespace corvane {

// The getting-started wizard: six set-up steps in a fixed order, each opening the window that
// creates its rows, or a switch straight to the sample database. Its position lives in the user
// preference "Getting Started" and is recomputed from the database at every opening.
class getting_started_frm : public QDialog {
    Q_OBJECT
public:
    getting_started_frm();
    ~getting_started_frm() override;

    void check_for_completed_steps();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* step_check_box(int index) const;
    void Command1_Click();
    void GoButton_Click();
    void button_skip_and_use_evaluation_database_Click();
    void run_handler(const char* control, void (getting_started_frm::*handler)());
    std::unique_ptr<Ui::getting_started_frm> ui_;
};

// Shows the wizard modally, a window built for this one exec().
void show_getting_started();

} // namespace corvane
