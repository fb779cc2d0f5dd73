#pragma once
// "Run Report": the report chooser of the main window's Reports menu. It lists the reports named
// in the database and runs the chosen one into its preview; it stays open for the next choice.
#include <QDialog>
#include <memory>

namespace Ui {
class run_report_frm;
}

namespace corvane {

class report_control;

class run_report_frm : public QDialog {
    Q_OBJECT
public:
    explicit run_report_frm(QWidget* parent = nullptr);
    ~run_report_frm() override;

    void Form_Load();
    void load_report_names();
    void Command1_Click();
    void Command2_Click();

    report_control& CrystalReport1() { return *control_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::run_report_frm> ui_;
    std::unique_ptr<report_control> control_;
    bool loaded_ = false;
};

} // namespace corvane
