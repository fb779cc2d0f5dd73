// Linked into the test programs whose tests open windows (tests/CMakeLists.txt): names the hold's
// window side, which the program's main() installs, for every test environment to install.
#include "support/test_environment.h"
#include "widgets/command_hold_windows.h"

namespace {

[[maybe_unused]] const bool window_hold_named =
    (corvane::test::set_window_hold_installer(&corvane::install_command_hold), true);

} // namespace
