/*
 * Moves, turns and mirrors what is selected, and turns a whole drawing, by writing new coordinates
 * straight into the point and text records. The operations on a selection get their points from
 * marcados, which reads the marks left in PtoTxt. An interactive turn needs Seleccion_Giro_Guarda
 * first, then Seleccion_girar for each cursor position, then Seleccion_girar with mode -1;
 * Giro_Estado carries the saved coordinates and the last angle between those calls. Angles are in
 * gons, 400 to the circle.
 */
#include "commands/sel_mover.h"

#include "view/interaccion.h"
#include "commands/sel_copia.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "model/pol_edicion_raton.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/marcas.h"
#include "view/pintores.h"

#include <cmath>

namespace qlm {

namespace {

// (x, y) turned about the centre: its azimuth from the centre less r gons, same distance.
void gira(double cx, double cy, double r, double& x, double& y) {
    double az, d;
    Azimut_Distancia(cx, cy, x, y, az, d);
    Punto_Polar(cx, cy, az - r, d, x, y);
}

// The mirror image of (x, y) across the line through a and b: the foot F of the perpendicular
// from the point, then the point as far beyond F as it lies before it. A point on the axis, or an
// axis of no length, stays where it is.
void refleja(double ax, double ay, double bx, double by, double& x, double& y) {
    if (ax == bx && ay == by) return;
    double fx, fy, fz;
    int32_t posicion;
    Perpendicular_Punto(x, y, ax, ay, 0, bx, by, 0, fx, fy, fz, posicion);
    double a, d;
    Azimut_Distancia(fx, fy, x, y, a, d);
    // The azimuth a runs from the foot to the point, so a + 200, half a turn more, leads to the
    // other side. Across the axis X = 10 the point (13, 5) has its foot at (10, 5) and lands on
    // (7, 5).
    Punto_Polar(fx, fy, a + 200, d, x, y);
}

// Indices of the marked points, ascending and without repeats, so a point shared by two selected
// polylines is moved or turned once. The marks stay in PtoTxt: a caller that is done with them has
// to clear them.
std::vector<int32_t> marcados() {
    int32_t c = 0;
    Marca_seleccion_puntos_y_Pol(c);
    std::vector<int32_t> r;
    const Trabajo& w = W;
    for (int32_t i = 1; i <= w.NPuntos; ++i)
        if (!w.PtoTxt[i].isEmpty()) r.push_back(i);
    return r;
}

} // namespace

void Seleccion_mover() {
    Trabajo& w = W;
    const double dx = Copia.Desplaza_X, dy = Copia.Desplaza_Y;
    for (int32_t i : marcados()) {
        w.PtoX[i] += dx, w.PtoY[i] += dy;
        w.PtoTxt[i] = QString();
    }
    const auto& s = Seleccion;
    // An entry beyond the array, or a text index outside 1 to NTex, is passed over and the other
    // texts still move.
    for (int32_t k = 1; k <= s.NSelTex && k <= s.SelTex.Limite_Superior(); ++k) {
        const int32_t i = s.SelTex[k];
        if (i < 1 || i > w.NTex) continue;
        auto& t = w.Texto_Datos[i];
        t.X += dx, t.Y += dy, t.X2 += dx, t.Y2 += dy, t.X3 += dx, t.Y3 += dy;
    }
}

// The saved arrays run in step: X[k] and Y[k] belong to Puntos[k], and entry k - 1 of the text
// arrays to SelTex[k]. Seleccion_girar pairs them by position, so the text selection must stay the
// same until the turn ends.
void Seleccion_Giro_Guarda() {
    auto& g = Giro_Estado;
    const Trabajo& w = W;
    g.Puntos = marcados();
    g.X.clear(), g.Y.clear();
    for (int32_t i : g.Puntos) g.X.push_back(w.PtoX[i]), g.Y.push_back(w.PtoY[i]);
    for (auto* v : {&g.TX, &g.TY, &g.TX2, &g.TY2, &g.TX3, &g.TY3}) v->clear();
    const auto& s = Seleccion;
    for (int32_t k = 1; k <= s.NSelTex; ++k) {
        const auto& t = w.Texto_Datos[s.SelTex[k]];
        g.TX.push_back(t.X), g.TY.push_back(t.Y), g.TX2.push_back(t.X2), g.TY2.push_back(t.Y2);
        g.TX3.push_back(t.X3), g.TY3.push_back(t.Y3);
    }
    // The polyline segments that follow the turned points.
    Pol_Edicion_Raton();
}

void Seleccion_girar(double x, double y, int16_t modo) {
    Guarda_Procedimiento(QStringLiteral("Seleccion_girar"), [&] {
        auto& g = Giro_Estado;
        Trabajo& w = W;
        const auto& s = Seleccion;
        // The stored orientations change only here, once; a preview just hands its angle to the
        // text painter. Ultimo has to be used before the state is reset.
        if (modo == -1) {
            for (int32_t k = 1; k <= s.NSelTex; ++k) w.Texto_Datos[s.SelTex[k]].Orientacion -= g.Ultimo;
            if (Picture* pic = Sel_Picture()) Dibuja_Textos_Sel(*pic, 0, -1);
            g = Giro_Estado_Datos{};
            return;
        }
        // The previous preview goes with the clean copy of the picture.
        Vista_Restaura();
        // Reference azimuth less cursor azimuth: 100 and 70 give r = 30, and gira then takes a
        // point at azimuth 100 to 70, the direction of the cursor.
        const double r = Azimut_Puntos(g.Cx, g.Cy, Inter.Pto1_X, Inter.Pto1_Y) - Azimut_Puntos(g.Cx, g.Cy, x, y);
        if (modo == 0 && r == 0) return;
        // Each step starts again from the saved coordinates and not from the last preview, so r is
        // the whole turn and rounding does not build up.
        for (size_t k = 0; k < g.Puntos.size(); ++k) {
            double px = g.X[k], py = g.Y[k];
            gira(g.Cx, g.Cy, r, px, py);
            w.PtoX[g.Puntos[k]] = px, w.PtoY[g.Puntos[k]] = py;
        }
        for (int32_t k = 1; k <= s.NSelTex && size_t(k) <= g.TX.size(); ++k) {
            auto& t = w.Texto_Datos[s.SelTex[k]];
            const size_t j = size_t(k - 1);
            t.X = g.TX[j], t.Y = g.TY[j], t.X2 = g.TX2[j], t.Y2 = g.TY2[j], t.X3 = g.TX3[j], t.Y3 = g.TY3[j];
            gira(g.Cx, g.Cy, r, t.X, t.Y), gira(g.Cx, g.Cy, r, t.X2, t.Y2), gira(g.Cx, g.Cy, r, t.X3, t.Y3);
        }
        g.Ultimo = r;
        Copia.Desplaza_X = Copia.Desplaza_Y = 0;
        if (Picture* pic = Sel_Picture()) {
            Dibuja_Puntos1(*pic, 3);
            Dibuja_Polilinea1(*pic, -3, 0);
            Dibuja_Textos_Sel(*pic, r, 0);
        }
        Ventana().Dibujo_Refresca();
    });
}

// Turns from the present coordinates with no saved copy, so calls with 30 and 20 gons add up to
// 50.
void Girar_Todo(double cx, double cy, double angulo) {
    Guarda_Procedimiento(QStringLiteral("Girar_Todo"), [&] {
        if (angulo == 0) return;
        Trabajo& w = W;
        for (int32_t i = 1; i <= w.NPuntos; ++i) gira(cx, cy, angulo, w.PtoX[i], w.PtoY[i]);
        for (int32_t i = 1; i <= w.NTex; ++i) {
            auto& t = w.Texto_Datos[i];
            gira(cx, cy, angulo, t.X, t.Y), gira(cx, cy, angulo, t.X2, t.Y2), gira(cx, cy, angulo, t.X3, t.Y3);
        }
    });
}

void Simetria_seleccion(int16_t copia, const QString& modo, double& x, double& y) {
    Guarda_Procedimiento(QStringLiteral("Simetria_seleccion ") + modo, [&] {
        // Read before the copy is made: the duplicated points get indices above n0, and the loops
        // from n0 + 1 rely on it.
        const int32_t n0 = W.NPuntos;
        if (copia == -1) Copiar_seleccion_ya();
        Trabajo& w = W;
        if (Inter.Pto_Capturado > 0 && Inter.Pto_Capturado <= w.NPuntos)
            x = w.PtoX[Inter.Pto_Capturado], y = w.PtoY[Inter.Pto_Capturado];
        // The second axis point only gives a direction. "X" leaves ax equal to bx, which makes the
        // axis vertical; 1000 units keep the two points well apart.
        double ax = x, ay = y, bx = x, by = y;
        if (modo.isEmpty()) {
            ax = Inter.Pto1_X, ay = Inter.Pto1_Y, bx = Inter.Pto2_X, by = Inter.Pto2_Y;
        } else if (modo == QLatin1String("X") || modo == QLatin1String("XP")) {
            by = y + 1000;
        } else {
            bx = x + 1000;
        }
        double pendiente = 0;
        if (modo == QLatin1String("XP") || modo == QLatin1String("YP")) {
            const QString r = InputBox(modo == QLatin1String("XP") ? QStringLiteral("Indica la pendiente(%) de la simetria en X")
                                                                    : QStringLiteral("indica la pendiente(%) de la simetria en Y"),
                                       QString(), QStringLiteral("2"));
            if (r.isEmpty()) return;
            pendiente = Val_Punto(r);
        }
        const std::vector<int32_t> marca = marcados();
        if (modo.isEmpty()) {
            for (int32_t i : marca) {
                refleja(ax, ay, bx, by, w.PtoX[i], w.PtoY[i]);
                w.PtoTxt[i] = QString();
            }
        } else {
            for (int32_t i = n0 + 1; i <= w.NPuntos; ++i) {
                refleja(ax, ay, bx, by, w.PtoX[i], w.PtoY[i]);
                w.PtoTxt[i] = QString();
            }
        }
        const auto& s = Seleccion;
        for (int32_t k = 1; k <= s.NSelTex; ++k) {
            auto& t = w.Texto_Datos[s.SelTex[k]];
            refleja(ax, ay, bx, by, t.X, t.Y), refleja(ax, ay, bx, by, t.X2, t.Y2), refleja(ax, ay, bx, by, t.X3, t.Y3);
        }
        // Mirroring keeps the distance to the axis, so the slope can be added afterwards: at 2 %,
        // a copy 50 away from the axis gains 2 / 100 * 50 = 1 in Y, whichever side it lies on.
        if (modo == QLatin1String("XP"))
            for (int32_t i = n0 + 1; i <= w.NPuntos; ++i) w.PtoY[i] += pendiente / 100 * std::abs(w.PtoX[i] - ax);
        if (modo == QLatin1String("YP"))
            for (int32_t i = n0 + 1; i <= w.NPuntos; ++i) w.PtoX[i] += pendiente / 100 * std::abs(w.PtoY[i] - ay);
    });
}

} // namespace qlm
