/*
 * Builds offsets as new points and new polylines, leaving the source as it was. The click routines
 * get side and distance from Paralela_Lado: Paralela_Segmento then makes its own two points, while
 * Paralela_Dinamica passes a signed distance to Paralela_a_Pol. The sign carries the side
 * throughout, positive to the right. New geometry goes on the current layer of W, which is
 * corrected first if need be.
 */
#include "model/poli_paralelas.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "view/poli_geometria.h"
#include "model/polilineas_crea.h"
#include "platform/picture.h"
#include "work/en3d_estado.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

const QString kPregunta = QStringLiteral("Distancia paralela:");

// Point coordinates as the offset reads them.
struct Coordenadas {
    const Arreglo<double>& X;
    const Arreglo<double>& Y;
    const Arreglo<double>& Z;
};

// Binds references to the arrays of W and copies nothing, so values needed after points are added
// must be copied out first.
Coordenadas coordenadas_reales() {
    return {std::as_const(W).PtoX, std::as_const(W).PtoY, std::as_const(W).PtoZ};
}

// The current layer of new polylines: the last layer when it is 0 or beyond the last.
void capa_actual_valida() {
    if (W.CapaActual == 0 || W.CapaActual > W.NCapas) W.CapaActual = int16_t(W.NCapas);
}

} // namespace

void Paralela_Lado(double XA, double YA, double XB, double YB, double XC, double YC, int& lado, double& s, double& XF,
                   double& YF) {
    double a = 0, L = 0;
    Azimut_Distancia(XA, YA, XB, YB, a, L);
    // Foot of the perpendicular from C on the line AB (C itself when AB is one point).
    XF = XC;
    YF = YC;
    const double dx = XB - XA, dy = YB - YA, l2 = dx * dx + dy * dy;
    // Skips the division by zero when A and B coincide. t is not limited to 0 to 1, so the foot
    // may lie beyond either end. For A (0,0), B (0,10) and C (3,4), t is 0.4 and the foot is
    // (0,4).
    if (l2 > 0) {
        const double t = ((XC - XA) * dx + (YC - YA) * dy) / l2;
        XF = XA + t * dx;
        YF = YA + t * dy;
    }
    double b = 0;
    Azimut_Distancia(XF, YF, XC, YC, b, s);
    // A right angle is 100 and a full turn 400, so r is the direction to the right of A->B,
    // wrapped into one turn: 350 gives 50. C is on the right when the direction from the foot to C
    // agrees with r within 0.01.
    double r = a + 100;
    if (r >= 400) r -= 400;
    if (r < 0) r += 400;
    lado = (b - 0.01 < r && b + 0.01 > r) ? 1 : -1;
}

void Paralela_a_Pol(int32_t indice, double& distancia, int16_t dada, int16_t sin_redibujo) {
    Guarda_Procedimiento(QStringLiteral(" Paralela a Pol"), [&] {
        double D = distancia;
        if (dada == 0) {
            const QString r = Ext_Pide_Texto(Formato_Num(std::abs(distancia), 3), kPregunta);
            const double t = Val_Punto(r);
            const bool negativa = distancia < 0;
            distancia = t;
            if (t == 0) return;
            // The offered number has no sign, so the caller's side is put back here. A distance of
            // -2 answered with 3 gives D = -3, while the caller's variable receives 3.
            D = negativa ? -t : t;
        }
        if (D == 0 || indice == 0) return;
        auto& w = W;
        if (indice < 0 || indice > w.NPol) throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo"));
        const auto pol = std::as_const(w).Poli_Datos[indice];
        const int32_t n = pol.NVertices;
        if (n < 2) throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo"));
        const bool cerrada = n > 2 && Pol_Cerrada_XY(indice);
        const Coordenadas c = coordenadas_reales();
        // Coordinates are copied before Punto_crea adds points to the arrays they come from.
        std::vector<double> X(static_cast<size_t>(n)), Y(static_cast<size_t>(n)), Z(static_cast<size_t>(n));
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t p = pol.Vertices[k];
            X[size_t(k - 1)] = c.X[p];
            Y[size_t(k - 1)] = c.Y[p];
            Z[size_t(k - 1)] = c.Z[p];
        }
        const auto cadena = Paralela_Cadena(X, Y, cerrada, D);
        capa_actual_valida();
        const int32_t k = int32_t(cadena.size());
        Arreglo<int32_t> v;
        v.Redim(cerrada ? k + 1 : k);
        for (int32_t i = 0; i < k; ++i) {
            const auto& q = cadena[size_t(i)];
            // Origen is the index, from 0, of the source vertex behind this corner, and the new
            // point takes that vertex's height.
            Punto_crea(QString(), q.X, q.Y, Z[size_t(q.Origen)], QString(), w.CapaActual);
            v[i + 1] = w.NPuntos;
        }
        // The ring is closed by repeating the first point number, not by a second point in the
        // same place. Four corners give four new points and five vertices.
        if (cerrada) v[k + 1] = v[1];
        Crea_Pol_Capa(cerrada ? k + 1 : k, v);
        w.Poli_Datos[w.NPol].Capa = w.CapaActual;
        if (sin_redibujo == 0) Dibuja_Polilinea();
    });
}

void Paralela_Segmento(int32_t a, int32_t b, double X, double Y) {
    Guarda_Procedimiento(QStringLiteral(" Paralela Segemnto"), [&] {
        const auto& w = std::as_const(W);
        const double xa = w.PtoX[a], ya = w.PtoY[a], za = w.PtoZ[a];
        const double xb = w.PtoX[b], yb = w.PtoY[b], zb = w.PtoZ[b];
        int lado = 1;
        double s = 0, xf = 0, yf = 0;
        Paralela_Lado(xa, ya, xb, yb, X, Y, lado, s, xf, yf);
        const QString r = Ext_Pide_Texto(Formato_Num(s, 3), kPregunta);
        if (r.isEmpty()) return;
        // The typed number is multiplied by the clicked side: 2.5 on the left gives -2.5. Typing a
        // negative number therefore changes sides.
        const double d = lado * Val_Punto(r);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Paralela_Puntos(xa, ya, xb, yb, x1, y1, x2, y2, d);
        if (W.CapaActual == 0) W.CapaActual = 1;
        Punto_crea(QString(), x1, y1, za, QString(), W.CapaActual);
        Punto_crea(QString(), x2, y2, zb, QString(), W.CapaActual);
        Arreglo<int32_t> v;
        v.Redim(2);
        // Relies on the two points having just been created in this order, as the last two of the
        // drawing.
        v[1] = W.NPuntos - 1;
        v[2] = W.NPuntos;
        Crea_Pol_Capa(2, v);
    });
}

void Paralela_Dinamica(int32_t a, int32_t b, double X, double Y, int32_t pol) {
    Guarda_Procedimiento(QStringLiteral(" Paralela Dinamica"), [&] {
        const auto& w = std::as_const(W);
        const double xa = w.PtoX[a], ya = w.PtoY[a], xb = w.PtoX[b], yb = w.PtoY[b];
        int lado = 1;
        double s = 0, xf = 0, yf = 0;
        Paralela_Lado(xa, ya, xb, yb, X, Y, lado, s, xf, yf);
        Picture& img = Pic_Dibujo();
        img.DrawWidth = 2;
        const int32_t blanco = RGB(255, 255, 255);
        img.Line(Pantalla_X(X), Pantalla_Y(Y), Pantalla_X(xf), Pantalla_Y(yf), blanco);
        img.Line(Pantalla_X(xa), Pantalla_Y(ya), Pantalla_X(xb), Pantalla_Y(yb), blanco);
        // The sign records the clicked side. Paralela_a_Pol offers the size alone and restores the
        // sign to the answer. The marks above are drawn first, before that question is asked.
        double d = lado * s;
        Paralela_a_Pol(pol, d, 0, 0);
    });
}

} // namespace qlm
