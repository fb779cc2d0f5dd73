#pragma once
// The direct workforce-requirement import window: picks a requirement file and imports it; stays
// open for more.
#include "interchange/import_file_dialog_frm.h"

#include <memory>

namespace Ui {
class import_parameter_data_frm;
}

namespace corvane {

class import_parameter_data_frm : public import_file_dialog {
    Q_OBJECT
public:
    explicit import_parameter_data_frm(QWidget* parent = nullptr);
    ~import_parameter_data_frm() override;

protected:
    // Imports the requirement file.
    void run_import(const QString& path) override;

private:
    std::unique_ptr<Ui::import_parameter_data_frm> ui_;
};

} // namespace corvane
