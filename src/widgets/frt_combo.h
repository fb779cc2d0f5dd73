#pragma once
// A drop-down list as the windows' handlers expect it: ListIndex (-1 for no entry), ItemData per
// entry, and one Click event that fires when code sets ListIndex to another entry (at once,
// inside the set) and whenever the user picks an entry, the one already chosen included.
// Filling the list chooses nothing: the first entry added leaves ListIndex at -1.
#include <QComboBox>

namespace corvane {

class frt_combo : public QComboBox {
    Q_OBJECT

public:
    explicit frt_combo(QWidget* parent = nullptr);

    int list_index() const { return currentIndex(); }
    // Out of -1 .. list_count() - 1 is the run-time error "Invalid property value".
    void set_list_index(int index);
    int list_count() const { return count(); }

    void add_item(const QString& text);
    void add_item(const QString& text, int item_data);
    int item_data(int index) const;
    void set_item_data(int index, int value);
    // The entry added last, as the handlers read it right after add_item.
    int new_index() const { return count() - 1; }

Q_SIGNALS:
    void Click();

private:
    void rows_inserted(int first, int last);
};

} // namespace corvane
