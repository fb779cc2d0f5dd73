#include "app/main_container_frm.h"
#include "widgets/form_instance.h"
#include "widgets/qt_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setQuitOnLastWindowClosed(true);
    corvane::install_qt_services();
    corvane::form<corvane::main_container_frm>().show();
    return QApplication::exec();
}
