/*
 * Writes a text report on a pair of points and shows it in a message window. The command takes the
 * two clicked positions and point indices from Inter, looks up heights and names in W, and hands
 * both ends to the formatting function, which takes the figures it prints from those two values
 * alone. The triangle solver is a separate guarded dialog call.
 */
#include "terrain/distancia_dos_puntos.h"

#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"

#include <cmath>

namespace qlm {

QString Distancia_Informe(const Extremo_Distancia& p1, const Extremo_Distancia& p2) {
    const QString crlf = QStringLiteral("\r\n");
    double az = 0, d = 0;
    Azimut_Distancia0(p1.X, p1.Y, p2.X, p2.Y, az, d);
    // A full turn is shown as 0, so the printed azimuth stays below 400 gons.
    if (az >= 400) az = 0;
    const double dz = p2.Z - p1.Z;
    const double g = std::sqrt(dz * dz + d * d);
    double p2d = 0, p3d = 0;
    // Two ends at the same place and height give g = 0; both slopes then stay 0 instead of
    // dividing by zero.
    if (g > 0) {
        // The height difference is taken over the slope distance g: 4 m in plan and 3 m in height
        // give g = 5 and 60 %.
        p3d = dz * 100 / g;
        const double dx = std::abs(p2.X - p1.X);
        // This slope lies in the XY plane and its sign follows Y alone, since dx is absolute. Ends
        // with equal X keep 0.
        if (dx != 0) p2d = (p2.Y - p1.Y) / dx * 100;
    }
    auto fila = [&](const Extremo_Distancia& p) {
        return Formato_Num(p.Punto, 0, 6) + QStringLiteral("   ") + Formato_Num(p.X, 3, 10) + QStringLiteral("   ") +
               Formato_Num(p.Y, 3, 10) + QStringLiteral("   ") + Formato_Num(p.Z, 3, 10) + QString(10, u' ') + p.Nombre + crlf;
    };
    // The azimuth is printed twice, in gons and as decimal degrees: 50 gons * 360 / 400 = 45.
    return QStringLiteral("    D. Reducida   =") + Formato_Num(d, 3, 15) + QStringLiteral(" metros") + crlf +
           QStringLiteral("    D. Geométrica =") + Formato_Num(g, 3, 15) + QStringLiteral(" metros") + crlf +
           QStringLiteral("    Orientación   =") + Formato_Num(az, 4, 14) + QStringLiteral(" centesimal") + crlf +
           QString(19, u' ') + Formato_Num(az * 360 / 400, 4, 14) + QStringLiteral(" sexagesimal") + crlf +
           QStringLiteral("    Pendiente 2D  =") + Formato_Num(p2d, 6, 12) + QStringLiteral("%") + crlf +
           QStringLiteral("    Pendiente 3D  =") + Formato_Num(p3d, 6, 12) + QStringLiteral("%") + crlf +
           QStringLiteral("    Diferenc. en X=") + Formato_Num(p2.X - p1.X, 3, 15) + QStringLiteral(" metros") + crlf +
           QStringLiteral("    Diferenc. en Y=") + Formato_Num(p2.Y - p1.Y, 3, 15) + QStringLiteral(" metros") + crlf +
           QStringLiteral("    Diferenc. en Z=") + Formato_Num(dz, 3, 15) + QStringLiteral(" metros") + crlf + crlf + crlf +
           QStringLiteral("     Nº          X                Y                Z             Nombre") + crlf +
           QStringLiteral("   _____   ______________   ______________   ______________   _____________   ") + crlf + crlf +
           fila(p1) + fila(p2);
}

void Distancia_Dos_Puntos() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("distancia dos Puntos : Error nº "); }, [] {
        const Interaccion_Datos& I = Inter;
        auto extremo = [](double x, double y, int32_t k) {
            Extremo_Distancia e{x, y, 0, k, QString()};
            // An index outside 1..NPuntos leaves height 0 and an empty name, but the clicked X and
            // Y are still reported.
            if (k >= 1 && k <= W.NPuntos) {
                e.Z = std::as_const(W.PtoZ)[k];
                e.Nombre = std::as_const(W.PtoNum)[k];
            }
            return e;
        };
        Ext_Mensaje(Distancia_Informe(extremo(I.Pto1_X, I.Pto1_Y, I.Pto1_Indice), extremo(I.Pto2_X, I.Pto2_Y, I.Pto2_Indice)),
                    QStringLiteral("Distancia entre dos puntos:"));
    });
}

void Resolucion_triangulo() {
    Guarda_Procedimiento(QStringLiteral("Resolucion_triangulo"), [] { Dialogos().Triangulo(); });
}

} // namespace qlm
