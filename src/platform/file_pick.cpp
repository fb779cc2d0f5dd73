/*
 * Forwards each file-pick request to the one installed service; with none installed, both picks
 * return an empty text, which callers read as a cancel.
 */
#include "platform/file_pick.h"

namespace corvane {

namespace {
// Not owned here; set_file_pick_service swaps it and hands back the previous pointer so a test can
// put it back.
file_pick_service* g_file_pick_service = nullptr;
}

QString pick_file_to_open(const file_pick_request& request) {
    return g_file_pick_service ? g_file_pick_service->open_file(request) : QString();
}

QString pick_file_to_save(const file_pick_request& request) {
    return g_file_pick_service ? g_file_pick_service->save_file(request) : QString();
}

file_pick_service* set_file_pick_service(file_pick_service* service) {
    auto* previous = g_file_pick_service;
    g_file_pick_service = service;
    return previous;
}

} // namespace corvane
