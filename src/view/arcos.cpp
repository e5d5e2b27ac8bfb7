/*
 * Draws the pieces held in Arcos_Cache where the current displacement puts them while points are
 * being moved. Pieces in Ambos have both ends shifted, straight and two-point pieces in Uno just
 * end A, and the kind of the piece picks the painter. The displacement in Pintores is shared with
 * those painters, so it is copied into locals first, set to 0 around the circle calls and put back
 * after each piece.
 */
#include "view/arcos.h"
#include "work/en3d_estado.h"

#include "work/seleccion_estado.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

namespace qlm {

namespace {

// Linear search of the selection, whose entries start at 1; the smaller of the count and the array
// limit bounds it.
bool seleccionado(int32_t k) {
    const auto& s = Seleccion;
    const int32_t n = std::min(s.NSelPto, s.SelPto.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (s.SelPto[i] == k) return true;
    return false;
}

// The circle through the three vertices of the polyline, selected ones shifted.
void tres_puntos(Picture& pic, const Arco_Pieza& p, double dx, double dy) {
    const Poli_Datos& pol = W.Poli_Datos[p.Poli];
    double x[3], y[3];
    for (int j = 0; j < 3; ++j) {
        const int32_t k = pol.Vertices[j + 1];
        // Each vertex is tested on its own, so a circle with one selected vertex changes shape
        // instead of moving whole.
        const bool mueve = seleccionado(k);
        x[j] = PtoX_Vista()[k] + (mueve ? dx : 0);
        y[j] = PtoY_Vista()[k] + (mueve ? dy : 0);
    }
    Arco_Tres_Puntos(pic, x[0], y[0], x[1], y[1], x[2], y[2], p.Color);
}

} // namespace

void Dibuja_Arcos_Puntos(Picture& pic) {
    if (Sesion.Redibujo_Cancelar == -1) return;
    pic.DrawWidth = 1;
    pic.DrawStyle = 2;
    auto& d = Pintores;
    const double dx = d.Desplaza_X, dy = d.Desplaza_Y;
    auto x = [](int32_t k) { return PtoX_Vista()[k]; };
    auto y = [](int32_t k) { return PtoY_Vista()[k]; };
    auto pinta = [&](const Arco_Pieza& p, double bx, double by) {
        // The circle painters add the displacement themselves: it is 0 while a piece is drawn.
        d.Desplaza_X = 0;
        d.Desplaza_Y = 0;
        const double ax = x(p.A) + dx, ay = y(p.A) + dy;
        switch (p.Tipo) {
        case 2: Arco_Dibuja_Pol(pic, ax, ay, bx, by, p.Color); break;
        case 4: Arco_Medio(pic, ax, ay, bx, by, p.Color); break;
        case 5: tres_puntos(pic, p, dx, dy); break;
        default:
            d.Desplaza_X = dx;
            d.Desplaza_Y = dy;
            Linea_Mundo(pic, ax, ay, bx, by, p.Color);
            break;
        }
        d.Desplaza_X = dx;
        d.Desplaza_Y = dy;
    };
    const auto& c = Arcos_Cache;
    for (const auto& p : c.Ambos) pinta(p, x(p.B) + dx, y(p.B) + dy);
    pic.DrawStyle = 2;
    for (const auto& p : c.Uno) {
        // The ends swap places here: with A at (10, 0), B at (0, 0) and dx 5, the painter receives
        // (0, 0) first and (15, 0) second, whereas pinta would pass the moving end first.
        if (p.Tipo == 2 || p.Tipo == 4) {
            // The fixed point is the centre (or the other end of the diameter).
            d.Desplaza_X = 0;
            d.Desplaza_Y = 0;
            if (p.Tipo == 2) Arco_Dibuja_Pol(pic, x(p.B), y(p.B), x(p.A) + dx, y(p.A) + dy, p.Color);
            else Arco_Medio(pic, x(p.B), y(p.B), x(p.A) + dx, y(p.A) + dy, p.Color);
            d.Desplaza_X = dx;
            d.Desplaza_Y = dy;
        } else {
            pinta(p, x(p.B), y(p.B));
        }
    }
    Pic_Dibujo().DrawStyle = 1;
}

void Arcos_Cache_Borra() {
    Arcos_Cache.Ambos.clear();
    Arcos_Cache.Uno.clear();
}

} // namespace qlm
