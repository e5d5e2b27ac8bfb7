/*
 * Answers desktop queries through Qt, each function on its own with no shared state.
 */
#include "platform/sistema.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QSysInfo>

namespace qlm {

int32_t Raton_Pos_X() { return QCursor::pos().x(); }
int32_t Raton_Pos_Y() { return QCursor::pos().y(); }

void Portapapeles_Pon_Texto(const QString& texto) {
    // Without a GUI application object there is no clipboard to reach, so the call does nothing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(texto);
}

QString Sistema_Bits() {
    return QSysInfo::currentCpuArchitecture().contains(QStringLiteral("64")) ? QStringLiteral("64") : QStringLiteral("32");
}

} // namespace qlm
