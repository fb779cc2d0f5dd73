#pragma once
// The T5 preference window: three lists that switch the optional fields of the T5 file on or off
// (department code, start and stop times, cost centre).
#include <QDialog>
#include <memory>

class QComboBox;

namespace Ui {
class attache_t5_preference_frm;
}

namespace corvane {

class attache_t5_preference_frm : public QDialog {
    Q_OBJECT
public:
    attache_t5_preference_frm();
    ~attache_t5_preference_frm() override;

    void Command1_Click(); // OK: stores each list's choice
    void Command2_Click(); // Cancel

protected:
    void reject() override;

private:
    void load_preferences(QComboBox* list, const QString& preference_name);
    QComboBox* list(int n) const;
    std::unique_ptr<Ui::attache_t5_preference_frm> ui_;
};

} // namespace corvane
