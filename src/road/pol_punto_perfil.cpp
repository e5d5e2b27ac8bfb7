/*
 * Projects a place onto each segment of a polyline, keeps the nearest foot and turns it into a
 * vertex marked "@". pie finds the foot on one segment, and marca codes an end vertex that already
 * lies close enough, so that no second vertex is made beside it. Otherwise a point is created and
 * its index is spliced into the vertex list. The view is redrawn only when something changed.
 */
#include "road/pol_punto_perfil.h"

#include "model/vista_servicios.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "view/marca_xor.h"
#include "platform/picture.h"

namespace qlm {

namespace {

// The foot F of the perpendicular from P onto segment A-B: false when it falls outside it.
bool pie(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy) {
    double az = 0, d = 0;
    Azimut_Distancia(ax, ay, bx, by, az, d);
    double dp = 0, a2 = 0;
    Azimut_Distancia(ax, ay, px, py, a2, dp);
    double q1x, q1y, q2x, q2y;
    // The probe line runs square to A-B, 100 gons being a quarter turn, and reaches twice the
    // distance P-A to both sides. The foot is never farther from P than A is, so the probe is long
    // enough to cross the segment wherever a foot exists.
    Punto_Polar(px, py, az - 100, 2 * dp, q1x, q1y);
    Punto_Polar(px, py, az - 100, -2 * dp, q2x, q2y);
    if (!Cruce_Segmentos(ax, ay, bx, by, q1x, q1y, q2x, q2y)) return false;
    return Interseccion_Lineas_Pendiente(ax, ay, bx, by, q1x, q1y, q2x, q2y, fx, fy) == -1;
}

// Marks vertex point k with "@": false (nothing changed) when it already carries one.
bool marca(int32_t k) {
    QString c = std::as_const(W.PtoCod)[k];
    // A lone "/" is dropped, so such a vertex ends up coded "@" and not "/@".
    if (c == QLatin1String("/")) c.clear();
    if (c.contains(QLatin1Char('@'))) return false;
    W.PtoCod[k] = c + QLatin1Char('@');
    return true;
}

} // namespace

void Pol_Inserta_Punto_Perfil(int32_t pol, int32_t pto, double& X, double& Y) {
    Guarda_Procedimiento(QStringLiteral("Pol_Inserta_Punto_Perfil"), [&] {
        if (pol < 1 || pol > W.NPol) Lanza_Subindice();
        double px = X, py = Y, tol = 10 * W.Vista_Estado.Escala;
        if (pto > 0) {
            px = X = W.PtoX[pto];
            py = Y = W.PtoY[pto];
            tol = 0.03;
        }
        const Poli_Datos p = std::as_const(W.Poli_Datos)[pol];
        const auto& PX = std::as_const(W.PtoX);
        const auto& PY = std::as_const(W.PtoY);
        // The nearest foot by its exact distance: a rounded distance would let a farther later
        // segment take the vertex from a nearer earlier one.
        double mejor = 10000, fx = 0, fy = 0;
        int32_t elegido = 0;
        for (int32_t i = 2; i <= p.NVertices; ++i) {
            const int32_t a = p.Vertices[i - 1], b = p.Vertices[i];
            double x = 0, y = 0;
            if (!pie(px, py, PX[a], PY[a], PX[b], PY[b], x, y)) continue;
            const double d = Distancia_Puntos(px, py, x, y);
            if (d < mejor) {
                mejor = d;
                elegido = i;
                fx = x;
                fy = y;
            }
        }
        // No segment has a foot, for instance when the place lies beyond an open end; the polyline
        // stays as it was, though X and Y may already hold the snapped point.
        if (elegido == 0) return;
        const int32_t a = p.Vertices[elegido - 1], b = p.Vertices[elegido];
        for (int32_t k : {a, b}) {
            if (Distancia_Puntos(PX[k], PY[k], fx, fy) < tol) {
                // A vertex already marked also ends the command here, without a redraw.
                if (marca(k)) Vista_Dibuja_1();
                return;
            }
        }
        Punto_crea(QString(), fx, fy, 0, QStringLiteral("@"), p.Capa);
        Poli_Datos& q = W.Poli_Datos[pol];
        q.NVertices += 1;
        q.Vertices.Redim_Preserve(q.NVertices);
        // Shifting from the end keeps each index from being overwritten before it is copied: with
        // four vertices and elegido 3, 4 moves to 5, 3 to 4, and slot 3 is free.
        for (int32_t k = q.NVertices; k > elegido; --k) q.Vertices[k] = q.Vertices[k - 1];
        // Relies on the point just created being the last one, so no other point may be added in
        // between.
        q.Vertices[elegido] = W.NPuntos;
        Vista_Dibuja_1();
        Marca_XOR(fx, fy, px, py, RGB(255, 255, 255));
    });
}

} // namespace qlm
