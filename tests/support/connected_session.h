#pragma once
// The session as start-up leaves it once the test's database is open: folders under the test's
// home, the required database version kept, and the connection record pointing at the file.
#include "app/database_session.h"
#include "app/folders.h"
#include "app/versions.h"
#include "support/test_environment.h"

namespace corvane::test {

inline void use_connected_session(const test_environment& env) {
    g_home_directory = env.home();
    set_folder_globals();
    g_required_database_version = required_database_version_text;
    keep_required_database_version(required_database_version_text);
    g_database_connection = database_connection_record();
    g_database_connection.connected = true;
    g_database_connection.database_path = env.database_file();
}

} // namespace corvane::test
