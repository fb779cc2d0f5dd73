#pragma once
#include <QLabel>

namespace corvane {

// A label used as a link or a picture button: a left-button press and release on it is a click.
class click_label : public QLabel {
    Q_OBJECT
public:
    explicit click_label(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace corvane
