/*
 * Answers whether an operator may use a menu item or function of a window by joining the
 * operator's role to the role's facility rows and reading the first stored level. The three public
 * entry points differ only in how they pick the operator: by trimmed name, by id, or by the
 * session's id. All three end in one query builder, which puts the operator condition into the SQL
 * and binds the names. A missing row and any stored level other than access_level_denied both
 * answer access_level_allowed.
 */
#include "data/ztable_access_level.h"

#include "app/session_operator.h"
#include "data/ztable_access_role_facility.h"
#include "platform/db/database.h"

namespace corvane {

namespace {

// The access of the operator the condition picks (by name or by id) to the facility. Window and
// item names match without their leading and trailing blanks and without case, on both sides.
int access_level_where(const QString& operator_condition, const QVariant& operator_key, int kind,
                       const QString& form_name, const QString& menu_name, const QString& function_name) {
    // The caller's condition text goes in through arg and must name the :operator parameter, which
    // is bound below to a name or an id. Form names are trimmed on the table side in SQL and on
    // the bound side before binding.
    QString sql = QStringLiteral("SELECT rf.access_level"
                                 "  FROM access_operator op,"
                                 "       access_role_facility rf,"
                                 "       access_facility af,"
                                 "       access_form afrm"
                                 " WHERE %1"
                                 "   AND op.role_id = rf.role_id"
                                 "   AND rf.facility_id = af.facility_id"
                                 "   AND af.form_id = afrm.form_id"
                                 "   AND TRIM(afrm.form_name) = :form_name COLLATE NOCASE")
                      .arg(operator_condition);
    // A kind that is neither menu nor function adds no item filter, so every facility of the form
    // matches and the ORDER BY makes the lowest facility id decide.
    if (kind == access_kind_menu)
        sql += QStringLiteral("   AND af.menu_id = (SELECT am.menu_id"
                              "                       FROM access_menu am"
                              "                      WHERE TRIM(am.menu_name) = :item_name COLLATE NOCASE"
                              "                        AND am.form_id = afrm.form_id)");
    else if (kind == access_kind_function)
        sql += QStringLiteral("   AND af.function_id = (SELECT fn.function_id"
                              "                           FROM access_function fn"
                              "                          WHERE TRIM(fn.function_name) = :item_name COLLATE NOCASE"
                              "                            AND fn.form_id = afrm.form_id)");
    // When several rows match, the first read decides: make "first" the same every time.
    sql += QStringLiteral(" ORDER BY op.operator_id, af.facility_id, rf.rowid");

    db::query q(sql, QStringLiteral("get_access_level"));
    q.bind(QStringLiteral(":operator"), operator_key);
    q.bind(QStringLiteral(":form_name"), form_name.trimmed());
    // The :item_name placeholder exists only in the menu or function branch above, so it is bound
    // only for those kinds.
    if (kind == access_kind_menu)
        q.bind(QStringLiteral(":item_name"), menu_name.trimmed());
    else if (kind == access_kind_function)
        q.bind(QStringLiteral(":item_name"), function_name.trimmed());
    q.exec();
    // No row means the item was never entered as a facility, or no operator row matches; answering
    // allowed keeps such items usable.
    if (!q.next())
        return access_level_allowed;
    // Only a stored 0 (or an empty level) denies; every other level allows.
    return q.integer(0) == access_level_denied ? access_level_denied : access_level_allowed;
}

} // namespace

int get_access_level(const QString& operator_name, int kind, const QString& form_name,
                     const QString& menu_name, const QString& function_name) {
    // The operator name is trimmed here, and op.operator_name is compared with = in the SQL.
    return access_level_where(QStringLiteral("op.operator_name = :operator"), operator_name.trimmed(), kind,
                              form_name, menu_name, function_name);
}

int get_access_level_by_operator_id(int operator_id, int kind, const QString& form_name,
                                    const QString& menu_name, const QString& function_name) {
    // With logon security off this id is allowed everything, and no query runs.
    if (operator_id == security_off_operator_id)
        return access_level_allowed;
    return access_level_where(QStringLiteral("op.operator_id = :operator"), operator_id, kind, form_name,
                              menu_name, function_name);
}

int get_session_access_level(int kind, const QString& form_name, const QString& menu_name,
                             const QString& function_name) {
    // g_operator_id is read at each call, so the answer follows whoever is the session's operator
    // when it is asked.
    return get_access_level_by_operator_id(g_operator_id, kind, form_name, menu_name, function_name);
}

} // namespace corvane
