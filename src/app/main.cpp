// Quiloma: topographic surveying and civil-engineering design.
#include "core/error_vb.h"
#include "shell/f_qlm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiloma"));
    QApplication::setApplicationVersion(qlm::Version_Texto().trimmed().mid(1));
    qlm::F_qlm ventana;
    ventana.setWindowTitle(QStringLiteral("Quiloma") + qlm::Version_Texto());
    ventana.show();
    return app.exec();
}
