/*
 * Draws the stake-out plan from the fitted stations that the last run left in Cajeo_Estado. Each
 * station's axis point and bearings come from its section drawing, and its offsets and elevations
 * from the fitted line. Dibuja_Sobreanchos empties or creates the plan, then runs pasada_replanteo
 * down the left side and back up the right one, and afterwards adds the inner vertices, cross
 * lines, outline and slope lines. The point numbers tie these steps together: the outline is built
 * by counting through the points of the two passes, so no other point may be created before or
 * between them.
 */
#include "road/cajeo_replanteo.h"

#include "core/colores.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/polilineas_crea.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_estado.h"
#include "road/seccion_pto.h"
#include "view/extremos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

// Layer numbers in the order in which Dibuja_Sobreanchos creates the layers after emptying the
// plan; the stake-out layer is 1. Changing that order sends points and lines to the wrong layer.
constexpr int32_t Capa_Terraplen = 2, Capa_Desmonte = 3, Capa_Puntos = 4;

// One fitted station as the plan reads it.
struct Estacion_Plano {
    Cajeo_Estacion E;
    const Perfil_Bloque* B = nullptr;
    // The fitted section: X offset, Z elevation, superelevation and widening applied. Its inner
    // vertices are staked where the section has them.
    Linea_Sec Seccion;
};

QString texto_de_replanteo(double v) { return Formato_Num(v, 3, 4); }

// Three vertices are the least that works: two slope limits and one inner vertex. With exactly
// three, the second vertex and the last but one are the same.
Linea_Sec seccion_estacion(const Cajeo_Estacion& e) {
    if (e.Encajada.size() < 3) Lanza_Subindice();
    return e.Encajada;
}

// Returns the index of the point just created, which is the current point count.
int32_t punto_replanteo(double pk, double x, double y, double z, const QString& codigo) {
    Punto_crea(Formato_PK(pk, 0), x, y, z, codigo, Capa_Puntos);
    return W.NPuntos;
}

// A list of fewer than two points draws nothing, so callers can pass a piece that came out empty.
// A layer of 0 leaves the one Poli_crea gave.
void polilinea_replanteo(const std::vector<int32_t>& v, int32_t capa, int32_t tipo = 0) {
    if (v.size() < 2) return;
    Poli_crea(int32_t(v.size()), 0);
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    for (size_t k = 0; k < v.size(); ++k) p.Vertices[int32_t(k + 1)] = v[k];
    p.Vertices[0] = tipo;
    if (capa > 0) p.Capa = capa;
}

// The side letter of a station: the status the slopes left, which the topsoil area replaces in
// the section block.
char marca_lado_seccion(const QString& lados, int pos) { return lados.size() > pos ? lados[pos].toLatin1() : '\0'; }

// All four lists hold 0 where there is nothing. `limite`, `cambio` and `borde` are point indices,
// `capa` is a layer number. `cambio[i]` is the change point between stations i and i + 1 whichever
// way the side was walked, so later loops can read both sides in the same direction.
struct Lado_Replanteo {
    std::vector<int32_t> limite, capa, cambio, borde;   // per station (0-based)
};

// One pass along the stations on one side: slope-limit points, change points and the slope-limit
// line pieces. `izquierda` walks stations 1..N, the right side N..1.
void pasada_replanteo(const std::vector<Estacion_Plano>& s, bool izquierda, Lado_Replanteo& lado, QString& paso) {
    const int32_t N = int32_t(s.size());
    std::vector<int32_t> tramo;
    char previa = '\0';
    double wp = 0, zp = 0;
    double ppx = 0, ppy = 0;
    // Closes the current piece. The letter passed is that of the stretch that follows, so the
    // layer is the opposite one: a change to 'D' means that the piece just ended was fill.
    auto emite = [&](char m) {
        paso = QStringLiteral("10");
        polilinea_replanteo(tramo, m == 'D' ? Capa_Terraplen : Capa_Desmonte);
        tramo.clear();
    };
    for (int32_t j = 0; j < N; ++j) {
        const int32_t i = izquierda ? j : N - 1 - j;
        const Estacion_Plano& e = s[size_t(i)];
        const Perfil_Bloque& b = *e.B;
        const int32_t n = int32_t(e.Seccion.size());
        // The platform edge is the vertex next to the slope limit, the second from the left or the
        // last but one.
        const Pto_Sec borde = izquierda ? e.Seccion[1] : e.Seccion[size_t(n - 2)];
        const double ax = b.Datos[2], ay = b.Datos[3];
        double az = 0, dist = 0;
        // The bearing goes from the axis point to this side's end of the section line, so both
        // offsets below are positive distances.
        Azimut_Distancia(ax, ay, izquierda ? b.Datos[0] : b.Datos[4], izquierda ? b.Datos[1] : b.Datos[5], az, dist);
        const double ancho = izquierda ? e.E.Ancho_Izq : e.E.Ancho_Dch;
        double ex = 0, ey = 0, px = 0, py = 0;
        Punto_Polar(ax, ay, az, ancho, ex, ey);
        Punto_Polar(ax, ay, az, std::fabs(borde.X), px, py);
        const char m = marca_lado_seccion(e.E.Lados, izquierda ? 7 : 8);
        // The width of the slope in plan, from the platform edge to the slope limit. It weighs the
        // position of the change point between two stations.
        const double w = std::fabs(ancho - std::fabs(borde.X));
        if (m != previa && i > 0 && i < N - 1 && j > 0) {
            paso = izquierda ? QStringLiteral("3") : QStringLiteral("5");
            const Estacion_Plano& a = s[size_t(izquierda ? i - 1 : i + 1)];
            const double dpk = izquierda ? b.Valores[0] - a.B->Valores[0] : a.B->Valores[0] - b.Valores[0];
            // The change point divides the interval in proportion to the two slope widths. With 2
            // m at the previous station, 6 m here and 20 m between them, t is 2 * 20 / 8 = 5 and f
            // is 0.25. A previous width of 0 puts the point on the previous station's edge.
            const double t = wp != 0 ? wp * dpk / std::fabs(wp + w) : 0;
            // On the platform edge between the two stations, as far along it as the station is
            // along the road: on a curve the edge is shorter or longer than the axis.
            const double f = dpk != 0 ? std::fabs(t / dpk) : 0;
            const double rx = ppx + (px - ppx) * f, ry = ppy + (py - ppy) * f;
            const double z = zp + (borde.Z - zp) * f;
            // The right side is walked backwards, so its previous station has the higher chainage
            // and the distance is subtracted. In the example above, a previous station at 120
            // gives 125 on the left and 115 on the right.
            const double pk = izquierda ? std::fabs(t) + a.B->Valores[0] : a.B->Valores[0] - std::fabs(t);
            const int32_t r = punto_replanteo(pk, rx, ry, z, QStringLiteral("DE=") + texto_de_replanteo(borde.X) + QStringLiteral("/Interpolado"));
            // Stored under the lower of the two stations on both sides.
            lado.cambio[size_t(izquierda ? i - 1 : i)] = r;
            // The change point ends one piece and starts the next, so the two lines meet without a
            // gap.
            tramo.push_back(r);
            emite(m);
            tramo.push_back(r);
        }
        lado.capa[size_t(i)] = m == 'D' ? Capa_Desmonte : Capa_Terraplen;
        paso = izquierda ? QStringLiteral("4") : QStringLiteral("6");
        double aze = 0, d = 0;
        Azimut_Distancia(ax, ay, ex, ey, aze, d);
        const double ze = izquierda ? e.E.Cota_Izq : e.E.Cota_Dch;
        // Offsets are negative on the left. CR is the grade elevation less that of the slope
        // limit: with the grade at 100 and the limit at 97.5 it is 2.5, positive when the limit
        // lies below.
        const QString codigo = QStringLiteral("DE=") + texto_de_replanteo(izquierda ? -d : d) + QStringLiteral("/CR=") + texto_de_replanteo(b.Valores[2] - ze);
        lado.limite[size_t(i)] = punto_replanteo(b.Valores[0], ex, ey, ze, codigo);
        previa = m;
        wp = w;
        ppx = px, ppy = py;
        zp = borde.Z;
        tramo.push_back(lado.limite[size_t(i)]);
    }
    // The last piece has no change after it, so the opposite letter is passed to give it its own
    // layer.
    emite(previa == 'D' ? 'I' : 'D');
}

} // namespace

void Dibuja_Sobreanchos(int32_t& replanteo) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Dibuja_Sobreanchos en ") + paso + QStringLiteral("- Error nº "); }, [&] {
        // Stations whose section was fitted (a station without a fitted line has no drawing).
        std::vector<Estacion_Plano> s;
        for (const Cajeo_Estacion& e : Cajeo_Estado.Cajeo_Estaciones)
            if (e.Dibujo >= 1 && e.Dibujo <= Cajeo_NDibujos())
                s.push_back({e, nullptr, {}});
        const int32_t N = int32_t(s.size());
        if (N == 0) return;
        paso = QStringLiteral("14");
        // Every section is checked before the old plan is erased, so a station with too few
        // vertices stops the work while that plan is still whole.
        for (Estacion_Plano& e : s) e.Seccion = seccion_estacion(e.E);
        paso = QStringLiteral("1");
        const QString nombre = QStringLiteral("Replanteo Eje ") + QString::number(Cajeo_Eje());
        int32_t hallado = 0;
        for (int32_t i = 1; i <= Cajeo_NDibujos() && hallado == 0; ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo == tipos::Planta && d.Nombre == nombre) hallado = i;
        }
        if (hallado > 0) {
            Doc.Dibujo_Actual = hallado;
            int16_t q = 0;
            Quiloma_Lee1(q);
        } else {
            M_Anade_planta(nombre, 0);
        }
        replanteo = Doc.Dibujo_Actual;
        Borra_Todo();
        // The section blocks are read after the drawing table may have grown.
        for (Estacion_Plano& e : s) e.B = &std::as_const(Doc.Dibujos)[e.E.Dibujo].Perfil_Bloque;
        const auto& c = Cajeo_Ajustes;
        Capa_Propiedad_Pon(c.Capa_Replanteo, Color_RGB(255, 255, 255), 0, -1, 0);
        Capa_Propiedad_Pon(QStringLiteral("Terraplen"), 65280, 3, 0, 0);
        Capa_Propiedad_Pon(QStringLiteral("Desmonte"), 255, 3, 0, 0);
        Capa_Propiedad_Pon(QStringLiteral("Puntos"), 65535, 0, 0, 0);
        // The outline is created first with two vertices to hold its place; its real list is only
        // known once all the points exist.
        Poli_crea(2, 0);
        const int32_t contorno = W.NPol;

        Lado_Replanteo izq, dch;
        for (Lado_Replanteo* l : {&izq, &dch}) l->limite.assign(size_t(N), 0), l->capa = l->cambio = l->borde = l->limite;
        paso = QStringLiteral("2");
        pasada_replanteo(s, true, izq, paso);
        // The left pass has numbered its points from 1 to here in walking order, change points
        // included; the right pass continues from the next number.
        const int32_t ultimo_izq = W.NPuntos;
        paso = QStringLiteral("4");
        pasada_replanteo(s, false, dch, paso);
        const int32_t ultimo_dch = W.NPuntos;

        // Vertex points, vertex by vertex, station 1 first.
        paso = QStringLiteral("7");
        // The vertex count of the first station rules for all. A station with too few vertices
        // raises the subscript error below.
        const int32_t n = int32_t(s.front().Seccion.size());
        std::vector<std::vector<int32_t>> fila(size_t(n + 1), std::vector<int32_t>(size_t(N), 0));
        // k counts from 1, and vertices 1 and n are the slope limits already placed by the two
        // passes.
        for (int32_t k = 2; k <= n - 1; ++k) {
            paso = QStringLiteral("8");
            for (int32_t i = 0; i < N; ++i) {
                const Estacion_Plano& e = s[size_t(i)];
                if (int32_t(e.Seccion.size()) < k) Lanza_Subindice();
                const Perfil_Bloque& b = *e.B;
                const Pto_Sec v = e.Seccion[size_t(k - 1)];
                double az = 0, dist = 0, px = 0, py = 0;
                Azimut_Distancia(b.Datos[2], b.Datos[3], b.Datos[4], b.Datos[5], az, dist);
                // The bearing is that of the right side for every vertex, so a negative X falls on
                // the left. The distance measured back is positive, and the code text gives it its
                // sign again.
                Punto_Polar(b.Datos[2], b.Datos[3], az, v.X, px, py);
                double az2 = 0, d = 0;
                Azimut_Distancia(b.Datos[2], b.Datos[3], px, py, az2, d);
                QString codigo = QStringLiteral("DE=");
                if (v.X == 0) codigo += texto_de_replanteo(0) + QStringLiteral("/CR=") + texto_de_replanteo(b.Valores[2] - b.Valores[1]);
                else codigo += texto_de_replanteo(v.X > 0 ? d : -d);
                const int32_t q = punto_replanteo(b.Valores[0], px, py, v.Z, codigo);
                fila[size_t(k)][size_t(i)] = q;
                if (v.X < 0 && k == 2) izq.borde[size_t(i)] = q;
                if (v.X > 0 && k == int32_t(e.Seccion.size()) - 1) dch.borde[size_t(i)] = q;
            }
            paso = QStringLiteral("9");
            // Lines strictly inside the platform run whole from first to last station. The two
            // edge lines, k = 2 and k = n - 1, are split by fill and cut.
            if (k > 2 && k < n - 1) {
                paso = QStringLiteral("15");
                polilinea_replanteo(fila[size_t(k)], 0);
                continue;
            }
            paso = QStringLiteral("16");
            for (const Lado_Replanteo* l : {&izq, &dch}) {
                // Vertex 2 is handled with the left side and vertex n - 1 with the right. With
                // three vertices the single inner one is both edges, so neither side is skipped.
                if ((l == &izq) != (k == 2) && !(n == 3)) continue;
                std::vector<int32_t> pieza;
                int32_t capa = 0;
                for (int32_t i = 0; i < N; ++i) {
                    pieza.push_back(fila[size_t(k)][size_t(i)]);
                    capa = l->capa[size_t(i)];
                    const int32_t r = l->cambio[size_t(i)];
                    // The piece up to the change point keeps the layer of the station before it,
                    // and the next one starts from that same point.
                    if (r > 0 && i < N - 1) {
                        pieza.push_back(r);
                        polilinea_replanteo(pieza, capa);
                        pieza.assign(1, r);
                    }
                }
                polilinea_replanteo(pieza, capa);
            }
        }
        paso = QStringLiteral("12");
        // The end stations get no cross line because the outline runs along their vertices.
        for (int32_t i = 1; i < N - 1; ++i) {
            std::vector<int32_t> v{izq.limite[size_t(i)]};
            for (int32_t k = 2; k <= n - 1; ++k) v.push_back(fila[size_t(k)][size_t(i)]);
            v.push_back(dch.limite[size_t(i)]);
            polilinea_replanteo(v, 1);
        }
        paso = QStringLiteral("13  ");
        std::vector<int32_t> anillo;
        // The ring goes along the left limit, across the last station, back along the right limit
        // and across the first station to point 1. With 3 stations, 6 vertices and no changes that
        // is 3 + 4 + 3 + 4 + 1 = 15 entries.
        for (int32_t q = 1; q <= ultimo_izq; ++q) anillo.push_back(q);
        for (int32_t k = 2; k <= n - 1; ++k) anillo.push_back(fila[size_t(k)][size_t(N - 1)]);
        for (int32_t q = ultimo_izq + 1; q <= ultimo_dch; ++q) anillo.push_back(q);
        for (int32_t k = n - 1; k >= 2; --k) anillo.push_back(fila[size_t(k)][0]);
        anillo.push_back(1);
        Poli_Datos& o = W.Poli_Datos[contorno];
        o.Vertices.Redim(int32_t(anillo.size()));
        for (size_t k = 0; k < anillo.size(); ++k) o.Vertices[int32_t(k + 1)] = anillo[k];
        o.Vertices[0] = -200;
        o.NVertices = int32_t(anillo.size());
        paso = QStringLiteral("11");
        // These become layers 5 and 6, which is why the slope lines below add 3 to the station's
        // layer: fill 2 gives 5 and cut 3 gives 6.
        Capa_Propiedad_Pon(QStringLiteral("Lineas Terraplen"), 65280, 1, 0, 0);
        Capa_Propiedad_Pon(QStringLiteral("Lineas Desmonte"), 255, 1, 0, 0);
        for (int32_t i = 0; i < N; ++i)
            for (const Lado_Replanteo* l : {&izq, &dch}) {
                // A platform edge on the wrong side of the axis has no point: no slope line then.
                if (l->borde[size_t(i)] < 1) continue;
                polilinea_replanteo({l->borde[size_t(i)], l->limite[size_t(i)]}, l->capa[size_t(i)] + 3);
            }
        Zoom_Todo_Calc(-1);
        Quiloma_Haz();
    });
}

} // namespace qlm
