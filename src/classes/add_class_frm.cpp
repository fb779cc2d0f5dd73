#include "classes/add_class_frm.h"

namespace corvane {

add_class_frm::add_class_frm() : class_details_frm(class_window::add) {
    setObjectName(QStringLiteral("add_class_frm"));
    Form_Load();
}

void show_add_class() {
    add_class_frm dialog;
    dialog.exec();
}

} // namespace corvane
