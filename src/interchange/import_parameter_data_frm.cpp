/*
 * The requirement import window gives import_file_dialog its picker title and form. Its run_import
 * passes the chosen path straight to import_parameter_file.
 */
#include "interchange/import_parameter_data_frm.h"

#include "roster/model/requirement_import.h"
#include "ui_import_parameter_data_frm.h"

namespace corvane {

import_parameter_data_frm::import_parameter_data_frm(QWidget* parent)
    : import_file_dialog(QStringLiteral("Select Parameter Import File Name"), parent),
      ui_(std::make_unique<Ui::import_parameter_data_frm>()) {
    ui_->setupUi(this);
    connect_controls();
}

import_parameter_data_frm::~import_parameter_data_frm() = default;

void import_parameter_data_frm::run_import(const QString& path) {
    import_parameter_file(path);
}

} // namespace corvane
