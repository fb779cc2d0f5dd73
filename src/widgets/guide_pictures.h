#pragma once
// The pictures of the main window's workflow guide, drawn in code and registered by name in the
// picture registry: the guide's own pictures ("GUIDE-..."), and the sixteen employee pictures a
// user may choose from ("EMPLOYEE-CALLCENTRE" .. "EMPLOYEE-LIFESAVING") with the design's default
// ("EMPLOYEE-DEFAULT").

namespace corvane {

// Registers every guide picture once; later calls do nothing.
void register_guide_pictures();

} // namespace corvane
