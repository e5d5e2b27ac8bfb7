// Automatic circular fillets: the largest arc that fits at each vertex of a polyline, changed in a
// table if the user wishes, and a new polyline that follows the legs and the arcs.
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/elimina_polilinea.h"
#include "platform/editor_eje.h"
#include "road/eje_ordenes.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "work/vista.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

const QString Capa_Alineacion = QStringLiteral("Eje_Alineacion");
const QString Capa_Final = QStringLiteral("Eje_Final");
// Held in element 0 of the alignment only while earlier results are deleted, then set back to 0.
constexpr int32_t Marca_Alineacion = -2001;

double gon_rad(double g) { return g * Dos_Pi / 400; }

// The interior angle at V between its legs towards P and Q (200: straight on).
double angulo_interior(double xp, double yp, double xv, double yv, double xq, double yq) {
    // Azimuths of 350 and 50 gon differ by 300, which folds to an interior angle of 100.
    double a = std::fabs(Azimut_Puntos(xv, yv, xq, yq) - Azimut_Puntos(xv, yv, xp, yp));
    if (a > 400) a -= 400;
    if (a > 200) a = 400 - a;
    return a;
}

// Brings an azimuth into 0 to below 400 gon; two turns at most are added or taken, enough for
// inputs from -800 to below 1200.
double normaliza_gon(double a) {
    for (int k = 0; k < 2 && a < 0; ++k) a += 400;
    for (int k = 0; k < 2 && a >= 400; ++k) a -= 400;
    return a;
}

void punto_nuevo(double x, double y, const QString& numero = QString(), const QString& codigo = QString()) {
    Punto_crea(numero, x, y, 0, codigo, 0);
}

// The points of the fillet of radius R at V (row m of the table); returns its tangent length and
// the length of the arc measured with the point spacing D, for the vertex's code.
void acuerdo(int32_t m, double xp, double yp, double xv, double yv, double xq, double yq, double R, double D, double& T,
             double& Des, double& alfa) {
    const double az_atras = Azimut_Puntos(xv, yv, xp, yp), az_adelante = Azimut_Puntos(xv, yv, xq, yq);
    alfa = angulo_interior(xp, yp, xv, yv, xq, yq);
    // The deflection between the legs, which is also the angle the arc spans at its centre.
    const double delta = 200 - alfa;
    const double tg = std::tan(gon_rad(alfa / 2));
    // At a right angle the half-angle tangent is 1, so T equals R; legs folded onto each other
    // (tangent 0) get T = 0 instead of a division by zero.
    T = tg == 0 ? 0 : R / tg;
    Des = 0;
    // Without a radius the vertex itself goes into the line, which keeps its corner there.
    if (R <= 0) {
        if (alfa != 0) punto_nuevo(xv, yv);
        return;
    }
    // Distance from the vertex to the arc along the bisector: R = 10 at a right angle gives about
    // 4.14, and the centre lies R + E = 14.14 from the vertex.
    const double E = std::sqrt(T * T + R * R) - R;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Punto_Polar(xv, yv, az_atras, T, x1, y1);
    Punto_Polar(xv, yv, az_adelante, T, x2, y2);
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    Des = gon_rad(delta / 2) * D * R;
    const double paso = D / R;
    double xc = 0, yc = 0;
    Punto_Polar(xv, yv, Azimut_Puntos(xv, yv, xm, ym), R + E, xc, yc);
    const double a1 = Azimut_Puntos(xc, yc, x1, y1);
    const double az_mv = Azimut_Puntos(xm, ym, xv, yv);
    const double b1 = normaliza_gon(a1 + delta / 2), b2 = normaliza_gon(a1 - delta / 2);
    // Sense in which the arc is walked from its entry tangent point: 1 with growing azimuth, -1
    // with falling.
    const int s = std::fabs(az_mv - b1) < std::fabs(az_mv - b2) ? 1 : -1;
    const double delta_rad = gon_rad(delta);
    // Steps of D / R radians from the entry point, stopping once another step would pass the exit,
    // which is added exactly after the loop. With R = 4, D = 2 and a right angle (1.571) the
    // points fall at 0, 0.5, 1.0 and 1.5. The cap bounds the point count for tiny steps.
    for (int k = 0; k < 5000; ++k) {
        const double th = gon_rad(a1) + s * paso * k;
        punto_nuevo(xc + R * std::sin(th), yc + R * std::cos(th), k == 0 ? QString::number(m) + QStringLiteral("-T.E.") : QString(),
                    k == 0 ? QString() : QStringLiteral("/"));
        if (k * paso > delta_rad - paso) break;
    }
    punto_nuevo(x2, y2, QString::number(m) + QStringLiteral("-T.S."));
}

// A polyline this command made earlier: on its layer, starting at a point named "INI".
bool salida_previa(const Poli_Datos& p) {
    // Requiring kind 0 also spares the alignment while it carries its mark, even if it lies on the
    // final layer and starts at "INI".
    if (p.NVertices < 2 || p.Vertices.Limite_Superior() < 1 || p.Vertices[0] != 0) return false;
    if (p.Capa < 1 || p.Capa > W.NCapas || W.Capa_Datos[p.Capa].Nombre != Capa_Final) return false;
    const int32_t q = p.Vertices[1];
    return q >= 1 && q <= W.NPuntos && W.PtoNum[q] == QLatin1String("INI");
}

} // namespace

void Acuerdo_Circular_Automatico_Eje(int32_t& poli) {
    Guarda_Procedimiento(QStringLiteral("Acuerdo Circular Automatico"), [&] {
        const int32_t n = W.Poli_Datos[poli].NVertices;
        // Reads through the reference `poli`, so it follows the alignment when deletions renumber
        // it.
        auto vertice = [&](int32_t v) { return W.Poli_Datos[poli].Vertices[v]; };
        const bool cerrado = vertice(1) == vertice(n) ||
                             (W.PtoX[vertice(1)] == W.PtoX[vertice(n)] && W.PtoY[vertice(1)] == W.PtoY[vertice(n)]);
        // A closed line gets one more row repeating vertex 2, so that the closing vertex has a leg
        // on both sides. A square stored as 5 vertices has 6 rows and 4 fillets, at vertices 2 to
        // 5.
        const int32_t N = cerrado ? n + 1 : n;
        Tabla_Eje t;
        t.Dimensiona(N);
        auto lee_filas = [&] {
            for (int32_t r = 1; r <= N; ++r) {
                const int32_t q = vertice(r <= n ? r : 2);
                t.X[size_t(r)] = W.PtoX[q];
                t.Y[size_t(r)] = W.PtoY[q];
            }
        };
        lee_filas();
        for (int32_t m = 1; m <= N - 2; ++m) {
            const size_t P = size_t(m), V = P + 1, Q = P + 2;
            // Half the shorter leg, so two computed fillets sharing a leg cannot overlap. Legs of
            // 40 and 60 at a right angle allow 20, and the radius becomes 19.8 with the 0.99
            // margin.
            const double disponible =
                std::min(Distancia_Puntos(t.X[V], t.Y[V], t.X[Q], t.Y[Q]), Distancia_Puntos(t.X[P], t.Y[P], t.X[V], t.Y[V])) / 2;
            const double alfa = angulo_interior(t.X[P], t.Y[P], t.X[V], t.Y[V], t.X[Q], t.Y[Q]);
            double R = disponible * std::tan(gon_rad(alfa / 2)) * 0.99;
            const QString& codigo = W.PtoCod[vertice(int32_t(V) <= n ? int32_t(V) : 2)];
            // A positive radius written in the vertex's code as "R=25" replaces the computed one,
            // with no check against the legs. The code is overwritten with the tangent data
            // further down.
            if (codigo.startsWith(QLatin1String("R=")) && Val_Punto(QStringView(codigo).mid(2)) > 0)
                R = Val_Punto(QStringView(codigo).mid(2));
            t.Angulo[P] = alfa;
            t.R[P] = R;
        }
        t.Intervalo = 2;
        // Up to here the drawing has only been read, so cancelling the table leaves it as it was.
        if (!Dialogos_Eje().Tabla_Acuerdos(t)) return;
        const double D = t.Intervalo > 0 ? t.Intervalo : 2;

        for (int32_t i = 1; i <= W.NPol; ++i)
            if (W.Poli_Datos[i].Vertices[0] == -601) W.Poli_Datos[i].Vertices[0] = 0;
        // The polylines an earlier run made go; the alignment is found again by its mark.
        W.Poli_Datos[poli].Vertices[0] = Marca_Alineacion;
        // Runs downwards so that a deletion does not disturb the indices still to be visited.
        for (int32_t i = W.NPol; i >= 1; --i)
            if (salida_previa(W.Poli_Datos[i])) Elimina_Polilinea(i);
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (W.Poli_Datos[i].Vertices[0] == Marca_Alineacion) poli = i;
        W.Poli_Datos[poli].Vertices[0] = 0;
        // Coordinates come from the drawing again, so of the table's edits only the radii and the
        // interval take effect.
        lee_filas();

        Capas_crea(Capa_Alineacion, -1, RGB(0, 255, 255), 2, -1, 0, -1, 0);
        W.Poli_Datos[poli].Capa = W.CapaActual;
        for (int32_t v = 1; v <= n; ++v) W.PtoCapa[vertice(v)] = W.CapaActual;
        W.PtoNum[vertice(1)] = QStringLiteral("INI");
        // Row m holds the fillet at its middle vertex m + 1, hence the radius of vertex k is in
        // row k - 1.
        for (int32_t k = 2; k <= n - 1; ++k)
            W.PtoNum[vertice(k)] = QStringLiteral("V-") + QString::number(k) + QStringLiteral(" R=") + Formato_Num(t.R[size_t(k - 1)], 2);
        W.PtoNum[vertice(n)] = QStringLiteral("FIN");

        // Points created from here on are the new line's vertices in order; any other point added
        // before the list is built would end up in it.
        const int32_t antes = W.NPuntos;
        if (!cerrado) punto_nuevo(t.X[1], t.Y[1]);
        for (int32_t m = 1; m <= N - 2; ++m) {
            const size_t P = size_t(m), V = P + 1, Q = P + 2;
            double T = 0, Des = 0, alfa = 0;
            acuerdo(m, t.X[P], t.Y[P], t.X[V], t.Y[V], t.X[Q], t.Y[Q], t.R[P], D, T, Des, alfa);
            W.PtoCod[vertice(int32_t(V) <= n ? int32_t(V) : 2)] = QStringLiteral("Tang=") + Formato_Num(T, 2) +
                                                                  QStringLiteral("/Des=") + Formato_Num(Des, 2) +
                                                                  QStringLiteral("/Ang=") + Formato_Num(alfa, 2);
        }
        if (!cerrado) punto_nuevo(t.X[size_t(n)], t.Y[size_t(n)]);
        const int32_t hechos = W.NPuntos - antes;
        if (hechos < 2) return;

        Capas_crea(Capa_Final, -1, 255, 0, -1, 0, -1, 0);
        // A closed result repeats its first point: 12 points give 13 vertices.
        const int32_t nv = cerrado ? hechos + 1 : hechos;
        Arreglo<int32_t> lista;
        lista.Redim(nv);
        for (int32_t k = 1; k <= hechos; ++k) lista[k] = antes + k;
        if (cerrado) lista[nv] = antes + 1;
        Crea_Pol_Capa(nv, lista);
        Poli_Datos& f = W.Poli_Datos[W.NPol];
        f.Capa = W.CapaActual;
        for (int32_t k = 1; k <= nv; ++k) W.PtoCapa[lista[k]] = W.CapaActual;
        // The name by which salida_previa recognises this line on the next run; in a closed line
        // it replaces the first point's own number.
        W.PtoNum[lista[1]] = QStringLiteral("INI");
        if (!cerrado) W.PtoNum[lista[nv]] = QStringLiteral("FIN");
        f.Vertices[0] = 0;
    });
}

void Acuerdo_Circular_automatico(int32_t& poli) {
    Acuerdo_Circular_Automatico_Eje(poli);
    Dibuja(0, 0);
    if (W.NPol >= 1) W.Poli_Datos[W.NPol].Capa = W.CapaActual;
    Dibuja_Polilinea1(Pic_Dibujo(), 0, 0);
}

} // namespace qlm
