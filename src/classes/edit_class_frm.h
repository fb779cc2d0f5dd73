#pragma once
#include "classes/class_details_frm.h"

namespace corvane {

// "Edit Class Details": a class as read (its Class_Id set). Rates are written the moment they
// change; OK writes the class row.
class edit_class_frm : public class_details_frm {
    Q_OBJECT
public:
    explicit edit_class_frm(const class_record& edited);
};

// Shows the window modally for the class, for the one exec().
void show_edit_class(const class_record& edited);

} // namespace corvane
