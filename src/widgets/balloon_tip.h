#pragma once
// A hint balloon attached to one control: shown below it on request, closed on request, in the
// system's tool-tip colours.
#include <QPointer>
#include <QString>

class QWidget;

namespace corvane {

class balloon_tip {
public:
    balloon_tip(QWidget* control, const QString& text, const QString& title = QString());

    void show();
    void close();
    bool is_shown() const { return shown_; }
    const QString& text() const { return text_; }

private:
    QPointer<QWidget> control_;
    QString text_;
    QString title_;
    bool shown_ = false;
};

} // namespace corvane
