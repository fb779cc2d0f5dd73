#pragma once
// Stands in for the browser: records the help pages that would open in it.
#include <QObject>
#include <QStringList>

class QUrl;

namespace corvane::test {

class url_recorder : public QObject {
    Q_OBJECT
public:
    url_recorder();
    ~url_recorder() override;

    // The local paths of the pages opened, in order.
    QStringList opened;
    // Their file names alone.
    QStringList opened_file_names() const;

public Q_SLOTS:
    void open(const QUrl& url);
};

} // namespace corvane::test
