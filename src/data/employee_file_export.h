#pragma once
#include <QString>

namespace corvane {

// Writes the employee details file: one line per employee, "name,number,department code,class
// name,job description" (each trimmed), lines ended by CR LF, single-byte Windows text (a
// character the code page lacks is written as "?"), no header and no quoting. An employee whose
// department, class or primary job description has no row is not written, nor one with a comma in
// a field (it would shift the fields on re-import); a closing message counts the first and names
// the second. Progress shows in the
// file-export progress window. The file is replaced only when it has been written whole; a file
// that cannot be written shows "Error: export_employee_details: <path>: <why>" and leaves any
// earlier file as it was.
void export_employee_details(const QString& path);

} // namespace corvane
