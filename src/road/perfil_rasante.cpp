/*
 * Places the texts of one band-table column by fixed offsets from the picture's bottom edge and,
 * separately, turns a polyline's stored vertices so that they run from west to east.
 */
#include "road/perfil_rasante.h"

#include "platform/picture.h"
#include "view/pinta_lienzo.h"

namespace qlm {

void Texto_perfil_Rasante(Picture& Imagen, int x, int x_previo, const QString& t1, const QString& t2,
                          const QString& t3, const QString& t4, const QString& t5, int desplaza) {
    pinta::Lienzo L(Imagen);
    if (!L.Activo()) return;
    const int H = Imagen.Alto();
    const QFont f = pinta::Fuente(QStringLiteral("Courier New"), 12);
    const int32_t color = Imagen.ForeColor;
    // A column at the same place as the previous one moves its texts aside to stay readable.
    const int dx = desplaza * 12;
    const QString filas[4] = {t1, t3, t4, t5};
    for (int k = 0; k < 4; ++k) {
        if (filas[k].isEmpty()) continue;
        // In a picture 400 high the four rows start at 361, 286, 211 and 136; an empty text leaves
        // its row blank without moving the others.
        const int base = H - 35 - 75 * k - 4;     // bottom of row k + 1, reading upwards
        L.Texto(x - 14 + dx, base, filas[k], f, 900, color);
    }
    if (!t2.isEmpty() && x != x_previo) {
        const double ancho = pinta::Ancho_Texto(f, t2);
        L.Texto((x + x_previo) / 2.0 - ancho / 2, H - 35 - 75 + 2, t2, f, 0, color);
    }
}

void Pol_ordena_Izq_Dch(int32_t i) {
    if (i < 1 || i > W.NPol) return;
    auto& pol = W.Poli_Datos[i];
    const int n = pol.NVertices;
    if (n < 2) return;
    int32_t a = pol.Vertices[1], b = pol.Vertices[n];
    // Equal X at both ends, as in a closed polyline, keeps the order; Vertices[0] stays out of the
    // swap.
    if (a < 1 || b < 1 || a > W.NPuntos || b > W.NPuntos || !(W.PtoX[a] > W.PtoX[b])) return;
    for (int k = 1, m = n; k < m; ++k, --m) std::swap(pol.Vertices[k], pol.Vertices[m]);
}

} // namespace qlm
