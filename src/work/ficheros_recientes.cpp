/*
 * Keeps a three-entry recent list directly in the settings, with no copy in memory. Registering or
 * removing a path reads the old entries first, rewrites the slots, and then has the window refresh
 * its list.
 */
#include "work/ficheros_recientes.h"

#include "core/error_vb.h"
#include "core/ficheros.h"
#include "platform/ajustes.h"
#include "work/ventana.h"

namespace qlm {

namespace {

QString clave(int n) { return QStringLiteral("seguridad ") + QString::number(n); }

QString lee(int n) {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Fichero"), clave(n), QStringLiteral("0"));
}

// "0" and anything that is not a full path count as an empty entry (any system's full path).
QString valida(const QString& e) { return e.startsWith(u'0') || !Ruta_Es_Absoluta(e) ? QString() : e; }

void pon(int n, const QString& v) { Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Fichero"), clave(n), v); }

} // namespace

QString Fichero_Reciente(int n) { return valida(lee(n)); }

void Ficheros_Registra(const QString& ruta) {
    if (ruta.isEmpty()) return;
    Guarda_Procedimiento(QStringLiteral("Ficheros_Registra en "), [&] {
        const QString e1 = valida(lee(1)), e2 = valida(lee(2)), e3 = valida(lee(3));
        if (ruta == e1) return;
        pon(1, ruta);
        pon(2, e1);
        // With A, B, C stored, registering B gives B, A, C, and registering a new D gives D, A, B.
        pon(3, ruta == e2 ? e3 : e2);
        Ventana().Recientes_Refresca();
    });
}

void Ficheros_Quita(const QString& ruta) {
    if (ruta.isEmpty()) return;
    Guarda_Procedimiento(QStringLiteral("Ficheros_Quita en "), [&] {
        QStringList quedan;
        for (int n = 1; n <= 3; ++n)
            if (const QString e = valida(lee(n)); !e.isEmpty() && e != ruta) quedan << e;
        // Three survivors mean the path was not listed. With fewer, the slots are rewritten even
        // if it was absent, which closes gaps.
        if (quedan.size() == 3) return;
        for (int n = 1; n <= 3; ++n) pon(n, n <= quedan.size() ? quedan[n - 1] : QString());
        Ventana().Recientes_Refresca();
    });
}

} // namespace qlm
