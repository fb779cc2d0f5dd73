/*
 * The punch-file import window gives import_file_dialog its picker title, builds its form and
 * wires the shared controls. Its run_import calls clear_timeclock before importing the chosen
 * file.
 */
#include "interchange/import_par_ta_frm.h"

#include "interchange/vendor_par_microsystems.h"
#include "interchange/ztable_clock_in.h"
#include "ui_import_par_ta_frm.h"

namespace corvane {

import_par_ta_frm::import_par_ta_frm(QWidget* parent)
    : import_file_dialog(QStringLiteral("Select T&A Import File Name"), parent),
      ui_(std::make_unique<Ui::import_par_ta_frm>()) {
    ui_->setupUi(this);
    connect_controls();
}

import_par_ta_frm::~import_par_ta_frm() = default;

void show_import_par_ta(QWidget* parent) {
    import_par_ta_frm dialog(parent);
    dialog.exec();
}

void import_par_ta_frm::run_import(const QString& path) {
    clear_timeclock();
    import_par_time_and_attendance_file(path);
}

} // namespace corvane
