#pragma once
#include "maintenance/relationship_links.h"

#include <QList>
#include <QString>

namespace corvane {

struct weighting_record;

// The lists of the weightings window, texts trimmed, ids as values.
// Locations with at least one department link, by name.
QList<link_entry> weighting_locations();
// "Any Class/Award" (0) first, then the classes linked to a department of the location, by name.
QList<link_entry> weighting_classes(int location_id);
// The job descriptions paid in a class linked to a department of the location (only class_id's
// when it is not 0), by description.
QList<link_entry> weighting_job_descriptions(int location_id, int class_id);

// The rule of the key into the record; a key without a row reads as the default rule
// (control value 1, weighting 1, minimum 1).
void read_weighting(int location_id, int class_id, int job_description_id, weighting_record& weighting);

// get_fields: the key and the three boxes into the record. Every rule is tested and each that
// fails shows its message and keeps the record's value: a box must hold a number that is not
// negative; control value and minimum round to whole numbers (halves to even) within 16 bits.
bool read_weighting_fields(int location_id, int class_id, int job_description_id, const QString& control_text,
                           const QString& weighting_text, const QString& minimum_text,
                           weighting_record& weighting);

// Stores the rule of the record's key: updated, or inserted when the key has no row yet.
void save_weighting(const weighting_record& weighting);

// The reading aid under the boxes, and the note shown for "Any Class/Award".
QString weighting_reading_aid(const QString& location_text, const QString& control_text,
                              const QString& weighting_text, const QString& minimum_text);
QString any_class_note(int class_id);

} // namespace corvane
