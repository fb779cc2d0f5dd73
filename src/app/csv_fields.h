#pragma once
#include <QString>

namespace corvane {

// Takes the next field off a comma-separated line, starting at position `start` (1 = the first
// character; every import passes 1). The field runs up to, not including, the next comma; the
// line keeps what follows that comma. Without a further comma, or when the comma ends the line,
// the field is the rest of the line (without that last comma) and the line becomes empty.
// Fields are not trimmed and quotes have no meaning: a field cannot hold a comma. This is the
// field rule of the file imports' reader too (split_import_fields), one field at a time.
// "a,b,c" gives "a" and leaves "b,c"; ",x" gives "" and leaves "x"; "c," gives "c" and leaves "".
QString pop_comma_separated_item(QString& line, int start = 1);

} // namespace corvane
