#pragma once

namespace corvane {

// Deletes a class that no employee belongs to, with its department links and weightings, in one
// transaction. Its pay rates, overtime bands, work rules and class shifts stay: class ids are
// never reused, so no later class finds them. Shows "There is no Class to delete." or the in-use
// message and gives False when nothing was deleted.
bool delete_unused_class(int class_id);

} // namespace corvane
