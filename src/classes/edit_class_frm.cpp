#include "classes/edit_class_frm.h"

#include "widgets/form_instance.h"

namespace corvane {

edit_class_frm::edit_class_frm() : class_details_frm(class_window::edit) {
    setObjectName(QStringLiteral("edit_class_frm"));
    Form_Load();
}

void show_edit_class() {
    form<edit_class_frm>().exec();
    unload_form<edit_class_frm>();
}

} // namespace corvane
