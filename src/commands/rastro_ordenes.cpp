#include "commands/rastro_ordenes.h"

#include "commands/ordenes_estado.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "work/vista.h"

namespace qlm {

namespace {
// A number with a blank in the place of the sign when it is not negative.
QString con_signo(int32_t v) { return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v); }
} // namespace

QString Rastro_Cuentas() {
    return QStringLiteral("P=%1 L=%2 X=%3 T=%4 D=").arg(W.NPuntos).arg(W.NPol).arg(W.NTri).arg(W.NTex) +
           con_signo(Vista.Redibujo_Contador);
}

void Orden_Registra(const QString& codigo, const QString& texto) {
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Errores");
    const QString version = QStringLiteral("%1.%2.%3").arg(QLM_VERSION_MAJOR).arg(QLM_VERSION_MINOR).arg(QLM_VERSION_PATCH);
    const QString tiempo; // the time part of the trail is always empty
    // On disk before the command runs, so that a command that brings the program down still
    // leaves its name; appended to the settings' journal instead of rewriting the whole file.
    Ajustes_Guarda_Ya({{g, s, QStringLiteral("Ordenes"), QString::number(Ordenes.Ordenes_Cuenta)},
                       {g, s, QStringLiteral("Ord-") + QString::number(Ordenes.Ordenes_Cuenta), codigo},
                       {g, s, QStringLiteral("Cierra"), texto},
                       {g, s, QStringLiteral("CierraPuntos"), Rastro_Cuentas()},
                       {g, s, QStringLiteral("CierraTiempo"), tiempo},
                       {g, s, QStringLiteral("CierraOrdenes"), version + QStringLiteral(" ") + tiempo}});
}

} // namespace qlm
