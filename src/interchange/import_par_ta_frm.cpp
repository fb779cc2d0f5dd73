#include "interchange/import_par_ta_frm.h"

#include "interchange/vendor_par_microsystems.h"
#include "interchange/ztable_clock_in.h"
#include "ui_import_par_ta_frm.h"
#include "widgets/form_instance.h"

namespace corvane {

import_par_ta_frm::import_par_ta_frm()
    : import_file_dialog(QStringLiteral("Select T&A Import File Name")),
      ui_(std::make_unique<Ui::import_par_ta_frm>()) {
    ui_->setupUi(this);
    connect_controls();
}

import_par_ta_frm::~import_par_ta_frm() = default;

void import_par_ta_frm::run_import(const QString& path) {
    clear_timeclock();
    import_par_time_and_attendance_file(path);
}

void import_par_ta_frm::unload() {
    unload_form<import_par_ta_frm>();
}

} // namespace corvane
