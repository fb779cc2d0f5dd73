#pragma once
// What the report tests share: the shipped definitions in the test's reports folder, a preview
// service that records what it was asked to show, and a PDF read back as text.
#include "app/folders.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "reports/report_control.h"
#include "reports/report_reader.h"
#include "support/test_environment.h"

#include <QSqlDatabase>
#include <sqlite3.h>

#include <memory>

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

// Records what it was asked to show, and keeps the copy of the file the report was read from
// (with the work tables its run filled there) as it was when the report was shown.
class recording_previews final : public report_preview_service {
public:
    recording_previews() : previous_(set_report_preview_service(this)) {}
    ~recording_previews() override {
        set_report_preview_service(previous_);
        db::close_database(printed_connection);
    }
    recording_previews(const recording_previews&) = delete;
    recording_previews& operator=(const recording_previews&) = delete;

    void show_preview(std::shared_ptr<const report_document> document, std::shared_ptr<QPrinter>,
                      const QString& caption) override {
        shown << document;
        captions << caption;
        keep_printed_copy();
    }
    bool select_printer(QPrinter&) override { return true; }

    // While the answer lives, the test's own statements read the copy the last report shown inside
    // a run of its own was printed from, not the file.
    std::unique_ptr<db::connection_redirect> read_printed() const {
        if (!db::is_open(printed_connection))
            qFatal("no report was shown from a run's copy");
        return std::make_unique<db::connection_redirect>(printed_connection);
    }

    QList<std::shared_ptr<const report_document>> shown;
    QStringList captions;
    inline static const QString printed_connection = QStringLiteral("printed copy");

private:
    void keep_printed_copy() {
        db::close_database(printed_connection);
        const QString writer = report_run_writer();
        if (writer.isEmpty())
            return;
        QSqlDatabase kept = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), printed_connection);
        kept.setDatabaseName(QStringLiteral(":memory:"));
        if (!kept.open())
            qFatal("the printed copy cannot be kept");
        sqlite3_backup* backup = sqlite3_backup_init(db::sqlite_connection(printed_connection), "main",
                                                     db::sqlite_connection(writer), "main");
        if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE)
            qFatal("the printed copy cannot be kept");
        sqlite3_backup_finish(backup);
    }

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
