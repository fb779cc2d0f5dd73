/*
 * Adapts QComboBox to the handlers' model: a list index that can be -1, integer item data kept
 * under Qt::UserRole, and a single Click signal. A user pick raises Click through activated, with
 * exceptions from the handlers caught and reported there. set_list_index raises Click itself, but
 * only on a change. Out-of-range indexes throw run_time_error.
 */
#include "widgets/frt_combo.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <QAbstractItemModel>

namespace corvane {

frt_combo::frt_combo(QWidget* parent) : QComboBox(parent) {
    // QComboBox chooses entry 0 when the first entry arrives; this runs after it and undoes that.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rows_inserted(first, last); });
    // activated fires for a user pick even when the entry was already chosen, but not for
    // setCurrentIndex. Exceptions are caught here so they never cross Qt's event dispatch.
    connect(this, &QComboBox::activated, this, [this](int) {
        try {
            Q_EMIT Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        } catch (const std::exception& error) {
            report_unexpected_error(error, objectName());
        }
    });
}

void frt_combo::rows_inserted(int first, int last) {
    // This applies only when the inserted rows are the whole list, meaning it was empty, and entry
    // 0 got chosen. Adding the first item gives first 0, last 0 and count 1. Adding to a list that
    // already has entries leaves the choice alone.
    if (first == 0 && last == count() - 1 && currentIndex() == 0) {
        // The blocker keeps currentIndexChanged from announcing this undo.
        const QSignalBlocker quiet(this);
        setCurrentIndex(-1);
    }
}

void frt_combo::set_list_index(int index) {
    // -1 is accepted and clears the choice.
    if (index < -1 || index >= count())
        throw run_time_error(err_invalid_argument, objectName(), QStringLiteral("Invalid property value"));
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    // Click is raised directly because setCurrentIndex does not emit activated.
    Q_EMIT Click();
}

void frt_combo::add_item(const QString& text) {
    addItem(text);
}

void frt_combo::add_item(const QString& text, int item_data) {
    addItem(text, item_data);
}

int frt_combo::item_data(int index) const {
    if (index < 0 || index >= count())
        throw run_time_error(err_invalid_argument, objectName(), QStringLiteral("Invalid property value"));
    // An entry added without data reads as 0.
    return itemData(index, Qt::UserRole).toInt();
}

void frt_combo::set_item_data(int index, int value) {
    if (index < 0 || index >= count())
        throw run_time_error(err_invalid_argument, objectName(), QStringLiteral("Invalid property value"));
    setItemData(index, value, Qt::UserRole);
}

} // namespace corvane
