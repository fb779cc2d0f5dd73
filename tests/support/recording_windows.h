#pragma once
// What the start-up and database-session tests share: the container's windows as a recording
// stand-in, and the log as those procedures wrote it.
#include "app/app_windows.h"
#include "app/database_session.h"

#include <QFile>
#include <QList>
#include <QStringList>

namespace corvane::test {

// Records every window call in order. The file picker answers from a script: each showing takes
// the next path, none left means Cancel.
class recording_windows final : public app_window_service {
public:
    QStringList calls;
    QStringList picker_answers;
    QList<QStringList> picker_captions; // caption, frame caption, button caption of each showing
    bool connected_at_main_window = false;

    void minimise_container() override { calls << QStringLiteral("minimise"); }
    void maximise_container() override { calls << QStringLiteral("maximise"); }
    void unload_container() override { calls << QStringLiteral("unload"); }
    void show_splash() override { calls << QStringLiteral("splash"); }
    void show_main_window() override {
        calls << QStringLiteral("main window");
        // The main window loads now and finds the database connected.
        connected_at_main_window = g_database_connection.connected;
    }
    std::optional<QString> pick_file(const QString& caption, const QString& frame_caption,
                                     const QString& button_caption) override {
        calls << QStringLiteral("picker");
        picker_captions << QStringList{caption, frame_caption, button_caption};
        if (picker_answers.isEmpty())
            return std::nullopt;
        return picker_answers.takeFirst();
    }
};

// Installs a window service for its lifetime; the previous one comes back after it.
class scoped_app_windows {
public:
    explicit scoped_app_windows(app_window_service* windows) : previous_(set_app_window_service(windows)) {}
    ~scoped_app_windows() { set_app_window_service(previous_); }
    scoped_app_windows(const scoped_app_windows&) = delete;
    scoped_app_windows& operator=(const scoped_app_windows&) = delete;

private:
    app_window_service* previous_;
};

// The log's lines without their time stamps.
inline QStringList log_lines(const QString& log_path) {
    QFile file(log_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (QString& line : lines)
        line = line.mid(line.indexOf(u'\t') + 1);
    return lines;
}

} // namespace corvane::test
