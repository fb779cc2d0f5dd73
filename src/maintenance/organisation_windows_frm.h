#pragma once

namespace corvane {

// Registers the organisation set-up windows (departments, locations, their relationships,
// reference fields, department types, scheduling preferences, weightings) for the main window's
// menu commands. Each opens modally, a window built for that one exec().
void register_organisation_windows();

} // namespace corvane
