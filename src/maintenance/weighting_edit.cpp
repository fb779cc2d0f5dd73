/*
 * Supplies the lists, checks, storage and texts of the job description weightings window. Each
 * list narrows by the choice above it: locations that have department links, then the classes of
 * those departments (with "Any Class/Award" as 0 first), then the job descriptions paid in those
 * classes. Box texts are checked and converted into a weighting_record, and save_weighting stores
 * it by an insert followed by an update in one transaction.
 */
#include "maintenance/weighting_edit.h"

#include "data/ztable_reference_field_value.h"
#include "data/ztable_weighting.h"
#include "maintenance/relationship_links.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace corvane {

namespace {

// A box's text as a number that is not negative; false for anything else.
bool read_box(const QString& text, double& value) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    value = trimmed.toDouble(&ok);
    return ok && is_numeric_text(trimmed) && std::isfinite(value) && value >= 0;
}

// Reads one box into `target`, with the box's messages. `whole` boxes round to a 16-bit number.
template <class T> bool read_field(const QString& text, const QString& field_name, bool whole, T& target) {
    // An empty box shows the "must provide" message and leaves target untouched.
    if (text.trimmed().isEmpty()) {
        message_box(QStringLiteral("You must provide a value for the '%1' field").arg(field_name));
        return false;
    }
    double value = 0;
    const bool read = read_box(text, value);
    // Whole boxes are limited after rounding: 32767.4 passes as 32767, while 32767.5 rounds half
    // to even to 32768 and is refused. The weighting box is compared unrounded.
    if (!read || (whole && round_half_even(value) > std::numeric_limits<qint16>::max()) ||
        (!whole && value > std::numeric_limits<qint16>::max())) {
        message_box(QStringLiteral("The '%1' field must be a number from 0 to 32767").arg(field_name));
        return false;
    }
    if (whole)
        target = round_half_even(value);
    else
        target = static_cast<T>(static_cast<float>(value));
    return true;
}

} // namespace

QList<link_entry> weighting_locations() {
    db::query q(QStringLiteral("SELECT DISTINCT l.Location_Id, l.Location_Name FROM Location AS l"
                               " WHERE l.Location_Id IN (SELECT Location_Id FROM Department_Location)"
                               " ORDER BY l.Location_Name"),
                QStringLiteral("load_locations"));
    return read_link_entries(q);
}

QList<link_entry> weighting_classes(int location_id) {
    db::query q(QStringLiteral("SELECT DISTINCT c.Class_Id, c.Class_Name FROM Class AS c"
                               "  JOIN Department_Class AS dc ON dc.Class_Id = c.Class_Id"
                               "  JOIN Department_Location AS dl ON dl.Department_Id = dc.Department_Id"
                               " WHERE dl.Location_Id = :location_id"
                               " ORDER BY c.Class_Name"),
                QStringLiteral("load_class_names"));
    q.bind(QStringLiteral(":location_id"), location_id);
    // "Any Class/Award" with id 0 always heads the list, even when the location has no linked
    // class.
    QList<link_entry> entries{{QStringLiteral("Any Class/Award"), 0}};
    entries.append(read_link_entries(q));
    return entries;
}

QList<link_entry> weighting_job_descriptions(int location_id, int class_id) {
    db::query q(
        QStringLiteral("SELECT DISTINCT jd.Job_Description_Id, jd.Description FROM Job_Description AS jd"
                       "  JOIN class_job_description_pay_rate AS r"
                       "    ON r.Job_Description_Id = jd.Job_Description_Id"
                       "  JOIN Department_Class AS dc ON dc.Class_Id = r.Class_Id"
                       "  JOIN Department_Location AS dl ON dl.Department_Id = dc.Department_Id"
                       " WHERE dl.Location_Id = :location_id AND (:class_id = 0 OR r.Class_Id = :class_id)"
                       " ORDER BY jd.Description"),
        QStringLiteral("load_job_descriptions"));
    // A class_id of 0 satisfies ":class_id = 0", so it lists the job descriptions of every linked
    // class.
    q.bind(QStringLiteral(":location_id"), location_id).bind(QStringLiteral(":class_id"), class_id);
    return read_link_entries(q);
}

void read_weighting(int location_id, int class_id, int job_description_id, weighting_record& weighting) {
    // Starts from the key with control value 1, weighting 1.0 and minimum 1, which
    // get_weighting_details replaces when a row exists. The location is set again afterwards, so
    // the record keeps the requested location.
    weighting_record found{location_id, class_id, job_description_id, 1, 1.0, 1};
    get_weighting_details(location_id, class_id, job_description_id, found);
    found.location_id = location_id;
    weighting = found;
}

bool read_weighting_fields(int location_id, int class_id, int job_description_id, const QString& control_text,
                           const QString& weighting_text, const QString& minimum_text,
                           weighting_record& weighting) {
    weighting.location_id = location_id;
    weighting.class_id = class_id;
    weighting.job_description_id = job_description_id;
    // All three boxes are read, even after a failure, so each failing box shows its own message
    // and keeps its earlier value.
    const bool control_ok =
        read_field(control_text, QStringLiteral("Control Value"), true, weighting.control_value);
    const bool weighting_ok =
        read_field(weighting_text, QStringLiteral("Weighting"), false, weighting.weighting);
    const bool minimum_ok =
        read_field(minimum_text, QStringLiteral("Minimum Staffing Level"), true, weighting.minimum);
    return control_ok && weighting_ok && minimum_ok;
}

void save_weighting(const weighting_record& weighting) {
    db::transaction guard;
    insert_weighting(weighting); // a key without a row gets it; an existing row is kept ...
    update_weighting(weighting); // ... and takes the values
    guard.commit();
}

QString weighting_reading_aid(const QString& location_text, const QString& control_text,
                              const QString& weighting_text, const QString& minimum_text) {
    // Texts are trimmed. The word after the control value is reference field value (3, 2), the
    // same text the window puts in Label8. Lines end in "\r\n".
    return QStringLiteral("When Location '") + location_text + QStringLiteral("' receives ") +
           control_text.trimmed() + u' ' + get_reference_field_value(3, 2) +
           QStringLiteral("\r\n   ....set a Workforce Requirement of ") + weighting_text.trimmed() +
           QStringLiteral(" Staff/Work Period, \r\n       .....with a minimum of ") + minimum_text.trimmed() +
           QStringLiteral(" Staff/Work Period.\r\n\r\n");
}

QString any_class_note(int class_id) {
    // Gives an empty text for any real class and the note only for id 0.
    if (class_id != 0)
        return QString();
    return QStringLiteral(
        "NB 'Class' is set to 'Any Class/Award' (above). This is recommended when you want Corvane to "
        "atomatically "
        "select the 'Class' of the Employee when automatically scheduling, especially if you want to use "
        "preference rules such as 'Lower Pay-Rate before Higher Pay-Rate' and/or 'Higher Skill-Level before "
        "Lower "
        "Skill-Level'.");
}

} // namespace corvane
