#pragma once

namespace corvane {

// Installs the window implementations of the message-box and file-pick services (the progress windows install
// their own).
void install_qt_services();

} // namespace corvane
