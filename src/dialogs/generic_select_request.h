#pragma once
#include <QString>
#include <QVariantMap>

namespace corvane {

// What the generic pick list shows. Table, column and condition texts come from our own code and
// are checked against the database's own tables and columns before any SQL runs; every value in a
// condition is a ":name" placeholder with its value in `bindings`
// ("Employee WHERE Department_Id = :department_id").
struct generic_select_request {
    QString caption;     // noun shown after "Select " in the window caption
    QString table;       // follows "SELECT * FROM ": a table, maybe with a WHERE
    QString label_field; // column listed (and shown after "Select " in the frame)
    QString id_field;    // column whose integer value becomes the chosen id
    QString where;       // appended after a blank; empty when not given
    QVariantMap bindings;
};

} // namespace corvane
