#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>

namespace corvane {

// How a bound column shows and takes its values.
enum class bound_column_kind {
    text,      // trimmed text
    date_time, // stored date-time text; shown as "d MMM yyyy" (with the time when not midnight)
};

struct bound_column {
    QString name;    // the table's column (our own code's name, never user input)
    QString caption; // the grid's heading
    bound_column_kind kind = bound_column_kind::text;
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
    // Deletes a stored row (a new, unwritten row is only dropped). False when the delete failed.
    bool delete_row(int row);

    bool has_pending_edits(int row) const;
    // The stored value of a cell as the database holds it (tests and callers that need it).
    QVariant stored_value(int row, int column) const;
    // The row of the empty line for a new row.
    int new_row_line() const { return static_cast<int>(rows_.size()); }

    // Turns a typed date (with or without a time) into its value; an invalid QDateTime when the
    // text is not a date.
    static QDateTime read_typed_date_time(const QString& text);
    static QString date_time_text(const QDateTime& value);

private:
    struct row_data {
        qint64 rowid = 0; // 0 until the row is stored
        QVariantList values;
        bool pending = false;
    };
    QVariant to_db(int column, const QVariant& value) const;

    QString table_;
    QList<bound_column> columns_;
    QString order_by_;
    QList<row_data> rows_;
};

} // namespace corvane
