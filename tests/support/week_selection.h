#pragma once
// Sets the current week document's selection the way the week editor publishes it, for tests
// that run the model without the editor.
#include "roster/model/roster_week.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace corvane::test {

// ClassJobDescriptionCombo's entries (their item data) and the chosen one.
inline void set_job_description_list(const QList<int>& items, int selected = 0) {
    current_week().set_job_description(int(items.size()), items.value(selected));
}

// Requirement row `row` (rows before it that are missing are added empty).
inline void set_requirement_row(int row, std::optional<int> class_id,
                                std::optional<int> job_description_id = std::nullopt,
                                const QString& text = QString()) {
    std::vector<roster_requirement_row> rows = current_week().requirement_rows();
    if (static_cast<int>(rows.size()) <= row)
        rows.resize(static_cast<std::size_t>(row) + 1);
    rows[static_cast<std::size_t>(row)] = {class_id, job_description_id, text};
    current_week().set_requirement_rows(std::move(rows));
}

} // namespace corvane::test
