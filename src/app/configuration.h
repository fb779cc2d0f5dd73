#pragma once
#include <QString>

namespace corvane {

// The text of the first element named `item` (exact, case-sensitive) in the configuration file
// g_home_directory + g_configuration_folder + "config.xml". A missing file, a document that does
// not parse, or no such element show
// "Error: get_corvane_configuration: Configuration file does not exist or '<item>' is not a valid
// configuration item." and give an empty text. The only item the program reads is RefreshTNAData.
QString get_corvane_configuration(const QString& item);

} // namespace corvane
