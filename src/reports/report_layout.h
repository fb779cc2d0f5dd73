#pragma once
// The layout pass: the rows of a report become bands, and the bands pages. Every page repeats
// the column heads (the time bar: the hour captions of its day), a group header never stands
// alone at the foot of a page, and a group with page_break starts a new page.
#include "reports/report_document.h"
#include "reports/report_query.h"
#include "reports/report_texts.h"

#include <QMap>

namespace corvane {

// extra: the rows of the definition's further queries, by name (the time bar's "hours",
// "on_duty" and "required").
report_document layout_report(const report_definition& definition, const report_rows& rows,
                              const QMap<QString, report_rows>& extra, report_text_context& texts);

// The colour a job description is drawn in (the editor's bar palette, id modulo 30).
QColor job_description_colour(int job_description_id);

} // namespace corvane
