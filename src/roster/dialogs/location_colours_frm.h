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
    location_colours_frm();
    ~location_colours_frm() override;

private:
    void fill();
    std::unique_ptr<Ui::location_colours_frm> ui_;
};

// Shows the legend modally; it is unloaded when it closes.
void show_location_colours();

} // namespace corvane
