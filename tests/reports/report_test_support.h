#pragma once
// What the report tests share: the shipped definitions in the test's reports folder, a preview
// service that records what it was asked to show, and a PDF read back as text.
#include "app/folders.h"
#include "reports/report_control.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace corvane::test {

// Points the folder globals at the test's application folder and copies the shipped definitions
// into its reports folder.
inline void use_shipped_reports(const test_environment& env) {
    set_folder_globals();
    g_home_directory = env.home();
    const QDir shipped(qEnvironmentVariable("CORVANE_RESOURCES") + QStringLiteral("/reports"));
    const QStringList files = shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    QVERIFY2(!files.isEmpty(), "no shipped report definitions found (CORVANE_RESOURCES)");
    for (const QString& file : files)
        QVERIFY(QFile::copy(shipped.filePath(file), env.home() + g_reports_folder + file));
}

// A definition of the test's own in the reports folder.
inline void write_definition(const test_environment& env, const QString& name, const QByteArray& json) {
    QFile file(env.home() + QStringLiteral("corvanereports/") + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}

class recording_previews final : public report_preview_service {
public:
    recording_previews() : previous_(set_report_preview_service(this)) {}
    ~recording_previews() override { set_report_preview_service(previous_); }
    recording_previews(const recording_previews&) = delete;
    recording_previews& operator=(const recording_previews&) = delete;

    void show_preview(std::shared_ptr<const report_document> document, std::shared_ptr<QPrinter>,
                      const QString& caption) override {
        shown << document;
        captions << caption;
    }
    bool select_printer(QPrinter&) override { return true; }

    QList<std::shared_ptr<const report_document>> shown;
    QStringList captions;

private:
    report_preview_service* previous_;
};

// The PDF's text exactly as pdftotext -layout gives it: what a search or a copy in a viewer sees.
inline QString pdf_text_as_written(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The same with compatibility forms ("ﬀ", joined Arabic letters) read back as their letters.
inline QString pdf_text(const QString& pdf) {
    return pdf_text_as_written(pdf).normalized(QString::NormalizationForm_KC);
}

} // namespace corvane::test
