#include "classes/add_class_frm.h"

#include "widgets/form_instance.h"

namespace corvane {

add_class_frm::add_class_frm() : class_details_frm(class_window::add) {
    setObjectName(QStringLiteral("add_class_frm"));
    Form_Load();
}

void show_add_class() {
    form<add_class_frm>().exec();
    unload_form<add_class_frm>();
}

} // namespace corvane
