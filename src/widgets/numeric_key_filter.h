#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace corvane {

// Filters the characters typed into a box: the allowed characters, Enter and Backspace pass; any
// other character is dropped and the message shown. Keys that type nothing (arrows, Tab, Esc)
// are not filtered.
class numeric_key_filter : public QObject {
public:
    numeric_key_filter(QString allowed, QString message, QObject* parent);

    // Whether a typed character passes.
    bool passes(const QString& typed) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString allowed_;
    QString message_;
};

// Installs a filter owned by the box.
void filter_numeric_keys(QWidget* box, const QString& allowed, const QString& message);

} // namespace corvane
