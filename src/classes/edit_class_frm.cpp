/*
 * Builds the class details window in its edit mode for one class and shows it modally until
 * closed.
 */
#include "classes/edit_class_frm.h"


namespace corvane {

edit_class_frm::edit_class_frm(const class_record& edited) : class_details_frm(class_window::edit, edited) {
    setObjectName(QStringLiteral("edit_class_frm"));
    Form_Load();
}

void show_edit_class(const class_record& edited) {
    edit_class_frm window(edited);
    window.exec();
}

} // namespace corvane
