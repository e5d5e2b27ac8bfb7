#include "shell/navegacion.h"

#include <cmath>

namespace qlm {

int Nodo_Dibujo(const QString& clave) {
    if (clave.size() < 2) return 0;
    // A drawing node's key is "X" followed by its index; the older "12X" is read the same way.
    const QString numero = clave.endsWith(u'X') ? clave.chopped(1) : clave.mid(1);
    bool ok = false;
    const double v = numero.trimmed().toDouble(&ok);
    return ok ? int(std::lround(v)) : 0;
}

int Navega_Posicion(const QStringList& claves, int p, int indice) {
    const int n = int(claves.size());
    auto avanza = [n](int q, int paso) {
        q += paso;
        if (paso < 0 && q < 2) q = n;
        if (paso > 0 && q > n) q = 1;
        return q;
    };
    int paso = indice == 0 || indice == 2 ? -1 : 1;
    // ">>" and "<<" go to the last node and to node 2, then step past group nodes like "<" and ">".
    if (indice == 2) p = n;
    else if (indice == 3) p = 2;
    else p = avanza(p, paso);
    for (int k = 0; k <= 2 * n; ++k) {
        if (p >= 1 && p <= n && Nodo_Dibujo(claves[p - 1]) > 0) return p;
        p = avanza(p, paso);
    }
    return 0;
}

QString Espacio_Texto(const QString& caja) {
    const QString t = caja.trimmed();
    if (t.isEmpty()) return QStringLiteral("@");
    if (t == u"@") return QString();
    return t;
}

int EV_De_Texto(const QString& texto) {
    const int x = int(texto.indexOf(u'x'));
    if (x < 0) return 0;
    bool ok = false;
    const double v = texto.mid(x + 1).trimmed().toDouble(&ok);
    return ok ? int(std::nearbyint(v)) : 0;
}

QStringList EV_Lista() {
    return {QStringLiteral("EV: x1"),  QStringLiteral("EV: x2"),  QStringLiteral("EV: x3"),
            QStringLiteral("EV: x4"),  QStringLiteral("EV: x5"),  QStringLiteral("EV: x10"),
            QStringLiteral("EV: x15"), QStringLiteral("EV: x20"), QStringLiteral("EV: x50")};
}

} // namespace qlm
