#pragma once
// Screens of the given sizes side by side for the offscreen platform, so that one test program can
// lay a window out on each size. Call before the application object is made; the folder holds the
// platform's configuration and must outlive the application.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QList>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

inline void use_offscreen_screens(const QTemporaryDir& dir, const QList<QSize>& sizes) {
    QString screens;
    int x = 0;
    for (const QSize& size : sizes) {
        if (!screens.isEmpty())
            screens += QStringLiteral(",\n");
        screens += QStringLiteral(R"({"name": "s%1x%2", "x": %3, "y": 0, "width": %1, "height": %2, )"
                                  R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(x);
        x += size.width();
    }
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write((QStringLiteral(R"({"screens": [)") + screens + QStringLiteral("]}")).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
}

// The screen of the given size among those laid out above; the primary screen when there is none.
inline QScreen* screen_of(const QSize& size) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == size)
            return screen;
    qWarning("no screen of %dx%d", size.width(), size.height());
    return QGuiApplication::primaryScreen();
}

} // namespace corvane::test
