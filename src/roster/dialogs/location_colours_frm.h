#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class location_colours_frm;
}

namespace corvane {

// The legend of the locations' colour bars: one row per location with its name and bar, then one
// empty row. The menu command Close closes it.
class location_colours_frm : public QDialog {
    Q_OBJECT
public:
    explicit location_colours_frm(QWidget* parent = nullptr);
    ~location_colours_frm() override;

private:
    void fill();
    std::unique_ptr<Ui::location_colours_frm> ui_;
};

// Shows the legend modally over the parent, for one use.
void show_location_colours(QWidget* parent);

} // namespace corvane
