/*
 * Builds, shuffles and searches employee index lists. load_employee_index reads Employee ids in
 * name order and grows the list one position per row, which leaves its last position empty.
 * jumble_employee_index and find_employee_index work on candidate lists, where position 0 is the
 * empty one and candidates sit from 1 up.
 */
#include "roster/model/ztable_employee_index.h"

#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/random.h"

#include <utility>

namespace corvane {

employee_index load_employee_index(int department_id, std::optional<int> employee_id) {
    auto index = employee_index::with_element_zero();
    QString sql = QStringLiteral("SELECT Employee_Id FROM Employee");
    QStringList conditions;
    if (department_id != 0)
        conditions << QStringLiteral("Department_Id = :department_id");
    if (employee_id)
        conditions << QStringLiteral("Employee_Id = :employee_id");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Employee_Name");
    db::query q(sql, QStringLiteral("load_employee_index"));
    // The binds repeat the tests that built the WHERE text, so every placeholder in the SQL gets a
    // value.
    if (department_id != 0)
        q.bind(QStringLiteral(":department_id"), department_id);
    if (employee_id)
        q.bind(QStringLiteral(":employee_id"), *employee_id);
    q.exec();
    int k = 0;
    while (q.next()) {
        index[k].employee_Id = q.integer(0);
        // Position k is filled and then the list grows by one: three employees end in positions 0
        // to 2 with an empty position 3, and no employee leaves only position 0.
        index.redim_preserve(k + 1);
        ++k;
    }
    return index;
}

void jumble_employee_index(roster_list<roster_employee_record>& index) {
    const int u = index.upper_bound();
    if (u <= 0) {
        message_box(QStringLiteral("Err: Called jumble_employee_index with empty index"));
        return;
    }
    randomize_from_clock();
    // A position 1 to u from a number in [0, 1).
    auto draw = [&] { return std::min(u, static_cast<int>(random_uniform() * u) + 1); };

    int a = draw();
    // Each of the u + 1 steps swaps the last drawn position with a newly drawn one and carries on
    // from there; a draw equal to a swaps the record with itself.
    for (int i = 0; i <= u; ++i) {
        const int b = draw();
        // An empty position is reported but is still swapped.
        if (index[a].employee_Id == 0)
            message_box(QStringLiteral("g_file_Index(a).employee_Id = 0"));
        else if (index[b].employee_Id == 0)
            message_box(QStringLiteral("g_file_Index(b).employee_Id = 0"));
        std::swap(index[a], index[b]);
        a = b;
    }
}

std::optional<int> find_employee_index(const roster_list<roster_employee_record>& index, int employee_id) {
    for (int i = 1; i <= index.upper_bound(); ++i) {
        if (index[i].employee_Id == employee_id)
            return i;
    }
    return std::nullopt;
}

} // namespace corvane
