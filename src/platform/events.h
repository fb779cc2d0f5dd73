#pragma once

namespace corvane {

// Lets pending window events run (repaints, a progress dialog's Cancel) inside a long loop.
// Does nothing where there is no event loop, as in logic tests.
void do_events();

} // namespace corvane
