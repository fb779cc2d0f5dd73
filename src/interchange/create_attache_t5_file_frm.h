#pragma once
// The payroll export window: a range of up to seven days from the calendar and the kind of times
// to export; OK writes the T5 file or the MYOB rows (payroll_export). Modeless: it stays open
// after an export.
#include "interchange/payroll_export.h"

#include <QDialog>
#include <memory>

namespace Ui {
class create_attache_t5_file_frm;
}

namespace corvane {

class create_attache_t5_file_frm : public QDialog {
    Q_OBJECT
public:
    create_attache_t5_file_frm();
    ~create_attache_t5_file_frm() override;

    void Command1_Click(); // OK
    void Command2_Click(); // From date
    void Command3_Click(); // To date
    void Command4_Click(); // Cancel

    const payroll_export_range& range() const { return range_; }

protected:
    void reject() override;

private:
    void show_dates();
    std::unique_ptr<Ui::create_attache_t5_file_frm> ui_;
    payroll_export_range range_;
};

// The editor's export command: refused while an employee has no number; otherwise the shown day
// is saved and the window shown modeless.
void show_create_attache_t5_file();

} // namespace corvane
