#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace corvane {

// How a bound column shows and takes its values.
enum class bound_column_kind {
    text,         // trimmed text
    date_time,    // stored date-time text; shown as "d MMM yyyy" (with the time when not midnight)
    whole_number, // a whole number of at least `minimum`
};

struct bound_column {
    QString name;    // the table's column (our own code's name, never user input)
    QString caption; // the grid's heading
    bound_column_kind kind = bound_column_kind::text;
    bool hidden = false; // read and kept, not shown
    bool locked = false; // shown, not typed into (the program may still write it: write_cell)
    int minimum = 1;     // whole_number only
};

// An editable grid over the rows of one table, on the program's one connection. Rows are keyed by
// SQLite's rowid, so tables without a key of their own (and rows with equal values) update the
// row the user edited and no other. Below the stored rows is one empty line where a new row is
// typed. Edits stay in the model until the row is written (write_row, which the view calls when
// the user leaves the row); each written or deleted row is one transaction. A value that cannot be
// read is refused with a message and the row keeps its old value.
class bound_table_model : public QAbstractTableModel {
    Q_OBJECT
public:
    bound_table_model(QString table, QList<bound_column> columns, QString order_by,
                      QObject* parent = nullptr);

    // Limits the rows to those matching `condition` (our own code's text, values bound by name,
    // e.g. "Employee_Id = :employee_id"); takes effect at the next select().
    void set_filter(QString condition, QVariantMap values);
    // Without the line for a new row, rows are added only by the program.
    void set_new_row_line_shown(bool shown);
    bool new_row_line_shown() const { return new_row_line_shown_; }
    // Nothing can be typed or deleted.
    void set_read_only(bool read_only) { read_only_ = read_only; }
    // Asked before a stored row is deleted; a false answer keeps the row (the check tells why).
    void set_delete_check(std::function<bool(int row)> check) { delete_check_ = std::move(check); }
    // Asked before a row is written, with the row's values; a non-empty answer is shown and the
    // row is not written.
    void set_row_check(std::function<QString(const QVariantList& values)> check) {
        row_check_ = std::move(check);
    }

    // Reads the rows afresh (SELECT rowid and the columns, ORDER BY order_by); pending edits go.
    void select();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Writes the row's pending edits (UPDATE by rowid, or INSERT for a new row). True when nothing
    // was pending or the write succeeded; a failed write is reported and leaves the row pending.
    bool write_row(int row);
    // Writes every row with pending edits; false when one failed.
    bool write_pending_rows();
    // Deletes a stored row (a new, unwritten row is only dropped). False when the delete failed or
    // the delete check refused it. Emits row_deleted after a delete.
    bool delete_row(int row);
    // Sets one cell of a stored row (also a locked one) and writes the row at once; false when the
    // value or the row was refused.
    bool write_cell(int row, int column, const QVariant& value);

    // The key of a row (0 for the new line) and the row of a key (-1 when not shown).
    qint64 rowid_of(int row) const;
    int row_of_rowid(qint64 rowid) const;
    // The row's value of a column as read (a QDateTime for a date_time column).
    QVariant value(int row, int column) const;
    bool is_column_hidden(int column) const { return columns_.value(column).hidden; }

    bool has_pending_edits(int row) const;
    // The stored value of a cell as the database holds it (tests and callers that need it).
    QVariant stored_value(int row, int column) const;
    // The row of the empty line for a new row (one past the last row when it is not shown).
    int new_row_line() const { return static_cast<int>(rows_.size()); }

    // Turns a typed date (with or without a time) into its value; an invalid QDateTime when the
    // text is not a date.
    static QDateTime read_typed_date_time(const QString& text);
    static QString date_time_text(const QDateTime& value);

signals:
    void row_deleted(int row);

private:
    bool read_typed(int column, const QString& typed, QVariant& stored) const;
    struct row_data {
        qint64 rowid = 0; // 0 until the row is stored
        QVariantList values;
        bool pending = false;
    };
    QVariant to_db(int column, const QVariant& value) const;

    QString table_;
    QList<bound_column> columns_;
    QString order_by_;
    QString filter_;
    QVariantMap filter_values_;
    bool new_row_line_shown_ = true;
    bool read_only_ = false;
    std::function<bool(int row)> delete_check_;
    std::function<QString(const QVariantList& values)> row_check_;
    QList<row_data> rows_;
};

} // namespace corvane
