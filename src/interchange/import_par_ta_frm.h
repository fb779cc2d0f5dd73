#pragma once
// The time-and-attendance import window: picks a punch file and imports it; stays open for more.
#include "interchange/import_file_dialog_frm.h"

#include <memory>

namespace Ui {
class import_par_ta_frm;
}

namespace corvane {

class import_par_ta_frm : public import_file_dialog {
    Q_OBJECT
public:
    explicit import_par_ta_frm(QWidget* parent = nullptr);
    ~import_par_ta_frm() override;

protected:
    // Empties timeclock, then imports the punch file.
    void run_import(const QString& path) override;

private:
    std::unique_ptr<Ui::import_par_ta_frm> ui_;
};

// The week editor's punch-file import: the window over `parent`, modally, built for this one exec().
void show_import_par_ta(QWidget* parent);

} // namespace corvane
