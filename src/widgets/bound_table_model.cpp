/*
 * Holds the rows of one table as select() reads them; each row keeps its rowid, one value per
 * bound column and a pending flag. setData changes only the held row and marks it pending.
 * write_row then stores the row, with an INSERT when it has no rowid yet (taking the new rowid) or
 * an UPDATE by rowid, each in its own transaction. An optional line after the rows takes new rows,
 * delete_row removes the stored row before the held one, and date-time columns hold QDateTime
 * values shown as English day-month-year text.
 */
#include "widgets/bound_table_model.h"

#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace corvane {

namespace {

const QString source = QStringLiteral("bound_table_model");

} // namespace

bound_table_model::bound_table_model(QString table, QList<bound_column> columns, QString order_by,
                                     QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), columns_(std::move(columns)),
      order_by_(std::move(order_by)) {}

// The condition is placed after WHERE, and each value is bound under its key with ':' in front.
// Both apply only from the next select().
void bound_table_model::set_filter(QString condition, QVariantMap values) {
    filter_ = std::move(condition);
    filter_values_ = std::move(values);
}

void bound_table_model::set_new_row_line_shown(bool shown) {
    if (shown == new_row_line_shown_)
        return;
    // A reset is needed because the row count changes by one.
    beginResetModel();
    new_row_line_shown_ = shown;
    endResetModel();
}

void bound_table_model::select() {
    QStringList names;
    for (const bound_column& column : columns_)
        names << u'"' + column.name + u'"';
    // rowid is result column 0, so bound column c is read from column c + 1.
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(names.join(QStringLiteral(", ")), table_);
    if (!filter_.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter_;
    if (!order_by_.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order_by_;
    db::query q(sql, source);
    for (auto it = filter_values_.cbegin(); it != filter_values_.cend(); ++it)
        q.bind(u':' + it.key(), it.value());
    q.exec();
    QList<row_data> rows;
    while (q.next()) {
        row_data row;
        row.rowid = q.value(0).toLongLong();
        for (int c = 0; c < columns_.size(); ++c) {
            const QVariant value = q.value(c + 1);
            if (columns_[c].kind == bound_column_kind::date_time)
                row.values << (value.isNull() ? QVariant() : QVariant(db::datetime_from_db(value)));
            else
                row.values << (value.isNull() ? QVariant() : QVariant(value.toString().trimmed()));
        }
        rows << row;
    }
    // The reset wraps only the swap, so views see the old rows until the new list is complete.
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int bound_table_model::rowCount(const QModelIndex& parent) const {
    // Five rows with the new-row line shown give 6; the line's index is rows_.size().
    return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + (new_row_line_shown_ ? 1 : 0);
}

int bound_table_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant bound_table_model::data(const QModelIndex& index, int role) const {
    // The new-row line, like any index past the held rows, has no data.
    if (!index.isValid() || index.row() >= rows_.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QVariant& value = rows_[index.row()].values[index.column()];
    if (columns_[index.column()].kind == bound_column_kind::date_time)
        return value.isNull() ? QString() : date_time_text(value.toDateTime());
    return value.toString();
}

QVariant bound_table_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < columns_.size() ? QVariant(columns_[section].caption) : QVariant();
    // Stored rows have a blank vertical header; the new-row line shows "*".
    return section < rows_.size() ? QVariant() : QVariant(QStringLiteral("*"));
}

Qt::ItemFlags bound_table_model::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // When the model is read-only or the column locked, the cell can be selected but not edited;
    // the new-row line follows the same rule.
    if (read_only_ || columns_[index.column()].locked)
        return shown;
    return shown | Qt::ItemIsEditable;
}

bool bound_table_model::read_typed(int column_nr, const QString& typed, QVariant& stored) const {
    const bound_column& column = columns_[column_nr];
    stored = QVariant();
    // Empty text stores NULL and is accepted for every kind of column.
    if (typed.isEmpty())
        return true;
    if (column.kind == bound_column_kind::date_time) {
        const QDateTime when = read_typed_date_time(typed);
        if (!when.isValid()) {
            message_box(QStringLiteral("'%1' is not a date. Type a date such as 25 Dec 2026.").arg(typed),
                        mb_exclamation, column.caption);
            return false;
        }
        stored = when;
    } else if (column.kind == bound_column_kind::whole_number) {
        bool whole = false;
        const int number = typed.toInt(&whole);
        // The text must parse as an int no smaller than column.minimum. A refusal shows a message
        // titled with the column caption and returns false.
        if (!whole || number < column.minimum) {
            message_box(
                QStringLiteral("'%1' is not a whole number of %2 or more.").arg(typed).arg(column.minimum),
                mb_exclamation, column.caption);
            return false;
        }
        // Stored as the number's own text, so "007" becomes "7".
        stored = QString::number(number);
    } else {
        stored = typed;
    }
    return true;
}

bool bound_table_model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    QVariant stored;
    if (!read_typed(index.column(), value.toString().trimmed(), stored))
        return false;
    int row = index.row();
    // row == rows_.size() is the "*" line: the first typed value turns it into a new held row.
    if (row == rows_.size()) {
        if (stored.isNull())
            return false; // nothing typed on the new line: no new row
        // Row n keeps its index and becomes a data row, and a fresh "*" line appears at n + 1.
        // That is why the rows inserted are n + 1 to n + 1.
        beginInsertRows(QModelIndex(), row + 1, row + 1);
        row_data added;
        for (int c = 0; c < columns_.size(); ++c)
            added.values << QVariant();
        rows_ << added;
        endInsertRows();
        // Row n's header changes from "*" to blank.
        emit headerDataChanged(Qt::Vertical, row, row + 1);
    }
    row_data& target = rows_[row];
    // An unchanged value on a stored row writes nothing. A new row (rowid 0) is still marked
    // pending.
    if (target.values[index.column()] == stored && target.rowid != 0)
        return true;
    target.values[index.column()] = stored;
    target.pending = true;
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
}

QVariant bound_table_model::to_db(int column, const QVariant& value) const {
    if (value.isNull())
        return QVariant();
    // Dates go through db::to_db_datetime, everything else as text, and NULL stays NULL.
    if (columns_[column].kind == bound_column_kind::date_time)
        return db::to_db_datetime(value.toDateTime());
    return value.toString();
}

bool bound_table_model::write_row(int row) {
    // An out-of-range or unchanged row counts as written, so callers can loop over all rows.
    if (row < 0 || row >= rows_.size() || !rows_[row].pending)
        return true;
    row_data& target = rows_[row];
    // row_check_ sees the row's values. A non-empty answer refuses the write and is shown, and the
    // row stays pending.
    if (row_check_) {
        const QString refusal = row_check_(target.values);
        if (!refusal.isEmpty()) {
            message_box(refusal, mb_exclamation);
            return false;
        }
    }
    QStringList names;
    QStringList placeholders;
    QStringList assignments;
    for (int c = 0; c < columns_.size(); ++c) {
        names << u'"' + columns_[c].name + u'"';
        // Placeholders are numbered by column (:c0, :c1 …), and an assignment reads like "name" =
        // :c0.
        placeholders << QStringLiteral(":c%1").arg(c);
        assignments << names.last() + QStringLiteral(" = ") + placeholders.last();
    }
    try {
        db::transaction guard;
        if (target.rowid == 0) {
            db::query q(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table_, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                source);
            for (int c = 0; c < columns_.size(); ++c)
                q.bind(placeholders[c], to_db(c, target.values[c]));
            q.exec();
            const qint64 rowid = q.raw().lastInsertId().toLongLong();
            guard.commit();
            // rowid is set only after the commit, so a failed insert leaves 0 and the next write
            // inserts again.
            target.rowid = rowid;
        } else {
            db::query q(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = :rowid")
                            .arg(table_, assignments.join(QStringLiteral(", "))),
                        source);
            for (int c = 0; c < columns_.size(); ++c)
                q.bind(placeholders[c], to_db(c, target.values[c]));
            q.bind(QStringLiteral(":rowid"), target.rowid);
            q.exec();
            guard.commit();
        }
        // pending is cleared only after success; on failure the row keeps its edits for another
        // try.
        target.pending = false;
        return true;
    } catch (const run_time_error& error) {
        // The transaction has rolled back by now (its guard is gone): only then tell the user.
        report_error_unless_busy(
            error,
            QStringLiteral("Error: %1: the row could not be saved. %2").arg(table_, error.description()),
            source, QStringLiteral("The row has not been saved; your changes to it are still in the grid."));
        return false;
    }
}

bool bound_table_model::write_pending_rows() {
    bool all = true;
    for (int row = 0; row < rows_.size(); ++row)
        all = write_row(row) && all;
    return all;
}

bool bound_table_model::delete_row(int row) {
    if (read_only_ || row < 0 || row >= rows_.size())
        return false;
    // delete_check_ is asked only about stored rows; an unsaved new row is dropped without it and
    // without SQL.
    if (rows_[row].rowid != 0 && delete_check_ && !delete_check_(row))
        return false;
    if (rows_[row].rowid != 0) {
        try {
            db::transaction guard;
            db::execute(QStringLiteral("DELETE FROM %1 WHERE rowid = :rowid").arg(table_),
                        {{QStringLiteral(":rowid"), rows_[row].rowid}}, source);
            guard.commit();
        } catch (const run_time_error& error) {
            // The transaction has rolled back by now (its guard is gone): only then tell the user.
            report_error_unless_busy(error,
                                     QStringLiteral("Error: %1: the row could not be deleted. %2")
                                         .arg(table_, error.description()),
                                     source, QStringLiteral("The row has not been deleted."));
            return false;
        }
    }
    // The held row goes only after the DELETE has committed, or at once when it was never stored.
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    endRemoveRows();
    emit row_deleted(row);
    return true;
}

// Writes one cell straight to the database. String values go through read_typed, a QDate becomes
// midnight of that day, and other values are stored as given. write_row also stores any other
// pending edits of that row.
bool bound_table_model::write_cell(int row, int column, const QVariant& value) {
    if (read_only_ || row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return false;
    QVariant stored = value;
    if (value.typeId() == QMetaType::QString && !read_typed(column, value.toString().trimmed(), stored))
        return false;
    if (value.typeId() == QMetaType::QDate)
        stored = make_datetime(value.toDate(), QTime(0, 0));
    row_data& target = rows_[row];
    const QVariant before = target.values[column];
    const bool was_pending = target.pending;
    target.values[column] = stored;
    target.pending = true;
    if (!write_row(row)) {
        // On failure the cell and the pending flag are put back, so the held row is as it was
        // before the call.
        target.values[column] = before;
        target.pending = was_pending;
        return false;
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

qint64 bound_table_model::rowid_of(int row) const {
    return row >= 0 && row < rows_.size() ? rows_[row].rowid : 0;
}

int bound_table_model::row_of_rowid(qint64 rowid) const {
    // 0 never matches, since new rows carry rowid 0 until they are inserted.
    if (rowid == 0)
        return -1;
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].rowid == rowid)
            return row;
    return -1;
}

QVariant bound_table_model::value(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return QVariant();
    return rows_[row].values[column];
}

bool bound_table_model::has_pending_edits(int row) const {
    return row >= 0 && row < rows_.size() && rows_[row].pending;
}

// Reads the value in the table, not the held one, so it can differ from value() while the row is
// pending. Unsaved rows give an empty value.
QVariant bound_table_model::stored_value(int row, int column) const {
    if (row < 0 || row >= rows_.size() || rows_[row].rowid == 0)
        return QVariant();
    return db::scalar(
        QStringLiteral("SELECT \"%1\" FROM %2 WHERE rowid = :rowid").arg(columns_[column].name, table_),
        {{QStringLiteral(":rowid"), rows_[row].rowid}}, source);
}

QDateTime bound_table_model::read_typed_date_time(const QString& text) {
    static const QStringList date_forms = {
        QStringLiteral("d MMM yyyy"), QStringLiteral("d MMMM yyyy"), QStringLiteral("d/M/yyyy"),
        QStringLiteral("d-M-yyyy"),   QStringLiteral("yyyy-MM-dd"),
    };
    static const QStringList time_forms = {QString(), QStringLiteral(" H:mm"), QStringLiteral(" H:mm:ss")};
    const QLocale english(QLocale::English);
    // Blanks are collapsed, then each date form is tried with no time, with " H:mm" and with "
    // H:mm:ss", in English; the first valid parse wins. For example, "25 Dec 2026  9:30" matches
    // "d MMM yyyy H:mm".
    const QString simplified = text.simplified();
    for (const QString& date_form : date_forms)
        for (const QString& time_form : time_forms) {
            const QDateTime when = english.toDateTime(simplified, date_form + time_form);
            if (when.isValid())
                return make_datetime(when.date(), when.time());
        }
    return QDateTime();
}

QString bound_table_model::date_time_text(const QDateTime& value) {
    const QLocale english(QLocale::English);
    // Midnight shows the date only, such as 25 Dec 2026; any other time adds a 24-hour clock, such
    // as 25 Dec 2026 09:30:00.
    if (value.time() == QTime(0, 0))
        return english.toString(value.date(), QStringLiteral("d MMM yyyy"));
    return english.toString(value, QStringLiteral("d MMM yyyy HH:mm:ss"));
}

} // namespace corvane
