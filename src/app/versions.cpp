#include "app/versions.h"

namespace corvane {

QString g_application_version;
QString g_required_database_version;
QString g_database_version;

} // namespace corvane
