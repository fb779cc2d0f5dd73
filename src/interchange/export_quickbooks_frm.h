#pragma once
// The QuickBooks export window: the shown day or the whole week, one job description of the
// editor's location, and one export per opening.
#include <QDialog>
#include <memory>

namespace Ui {
class export_quickbooks_frm;
}

namespace corvane {

class export_quickbooks_frm : public QDialog {
    Q_OBJECT
public:
    explicit export_quickbooks_frm(QWidget* parent = nullptr);
    ~export_quickbooks_frm() override;

    void load_job_description_combo();
    void setup_form();
    void button_export_now_Click();
    void button_cancel_Click();

protected:
    void reject() override; // Esc: as Close
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::export_quickbooks_frm> ui_;
};

// The week editor's QuickBooks export: the window over `parent`, modally, built for this one exec().
void show_export_quickbooks(QWidget* parent);

} // namespace corvane
