#pragma once
// The options the week editor's day display reads, read in one go while the file is known to
// answer: a command reads them, inside its preference_read_scope, before it takes the shown day
// off the screen, and the display that follows finds them remembered.

namespace corvane {

void read_display_options();

} // namespace corvane
