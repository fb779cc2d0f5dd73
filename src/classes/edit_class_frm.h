#pragma once
#include "classes/class_details_frm.h"

namespace corvane {

// "Edit Class Details": the class in g_class (g_current_class_id). Rates are written the moment
// they change; OK writes the class row.
class edit_class_frm : public class_details_frm {
    Q_OBJECT
public:
    edit_class_frm();
};

void show_edit_class();

} // namespace corvane
