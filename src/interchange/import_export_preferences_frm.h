#pragma once
// The import/export preference window: whether the first line of a requirement import file is a
// heading to skip.
#include <QDialog>
#include <memory>

namespace Ui {
class import_export_preferences_frm;
}

namespace corvane {

class import_export_preferences_frm : public QDialog {
    Q_OBJECT
public:
    import_export_preferences_frm();
    ~import_export_preferences_frm() override;

    void Command2_Click(); // OK: stores the check box
    void Command1_Click(); // Cancel

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::import_export_preferences_frm> ui_;
};

} // namespace corvane
