#pragma once
#include "classes/class_details_frm.h"

namespace corvane {

// "Add Class Details": a new class under the id reserved when the window opens. Rates written
// before OK carry that id; Cancel (or the close box) deletes them again.
class add_class_frm : public class_details_frm {
    Q_OBJECT
public:
    add_class_frm();
};

// Shows the window modally, a window built for this one exec().
void show_add_class();

} // namespace corvane
