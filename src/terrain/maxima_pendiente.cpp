/*
 * Draws the slope line between two clicks as a polyline of the current layer. Crea_MaximaPte
 * handles two picked model corners by interpolating points between them, and hands any other pair
 * of clicks to Crea_MaximaPte_Paso, which gathers crossings with polyline sides and orders them by
 * distance. Both work on the shared state W, where a new point is found as W.NPuntos and a new
 * polyline as W.NPol right after its creation. The set of model corners is read before any point
 * is added.
 */
#include "terrain/maxima_pendiente.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "model/polilineas_crea.h"
#include "terrain/rotura.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <vector>

namespace qlm {

namespace {

const QString Nombre_Error = QStringLiteral("Crea_MaximaPte");

// The model's corners, marked once per run.
std::vector<char> vertices_del_modelo() {
    // One pass over the triangles replaces a full scan for each point asked about. Entry 0 stays
    // 0, and corner numbers outside the point range are ignored. The size is fixed at the call, so
    // a point created later falls outside the table and counts as not in the model.
    const Trabajo& w = W;
    std::vector<char> m(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    for (int32_t t = 0; t <= nt; ++t)
        for (int32_t v : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
            if (v >= 1 && size_t(v) < m.size()) m[size_t(v)] = 1;
    return m;
}

void marca(int32_t i, int32_t color) {
    const Trabajo& w = W;
    Picture& pic = Pic_Dibujo();
    pic.Circle(Pantalla_X(w.PtoX[i]), Pantalla_Y(w.PtoY[i]), 5, color);
}

// A polyline of the current layer through the listed points.
void polilinea(const std::vector<int32_t>& v) {
    // A single point or an empty list leaves the polylines untouched.
    const int32_t n = int32_t(v.size());
    if (n < 2) return;
    Poli_crea(n, 0);
    // W.NPol names the new polyline only after Poli_crea, so the reference is taken here. Its
    // vertices count from 1 while the list counts from 0.
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    for (int32_t k = 0; k < n; ++k) p.Vertices[k + 1] = v[size_t(k)];
}

int32_t crea_punto(double x, double y, double z, const QString& codigo) {
    Ptos_crea_uno_NXYZC(QString(), x, y, z, codigo, 0);
    return W.NPuntos;
}

} // namespace

// Scans every triangle up to the first match. For many points in one run, vertices_del_modelo
// costs far less.
bool Punto_en_MDT(int32_t i) {
    const Trabajo& w = W;
    if (i < 1 || w.NTri < 0) return false;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    for (int32_t t = 0; t <= nt; ++t)
        if (w.Tri1[t] == i || w.Tri2[t] == i || w.Tri3[t] == i) return true;
    return false;
}

int32_t MDT_Vertice_en_XY(double x, double y) {
    const Trabajo& w = W;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    // Corners beyond either coordinate array are passed over, and the comparison is exact, with no
    // tolerance.
    const int32_t np = std::min(w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior());
    for (int32_t t = 0; t <= nt; ++t)
        for (int32_t v : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
            if (v >= 1 && v <= np && w.PtoX[v] == x && w.PtoY[v] == y) return v;
    return 0;
}

void Crea_MaximaPte(int32_t p, int32_t q, double x1, double y1, double x2, double y2) {
    Guarda_Procedimiento(Nombre_Error, [&] {
        const std::vector<char> m = vertices_del_modelo();
        // The lower bound also turns away the 0 that stands for a click without a point.
        auto en_mdt = [&](int32_t i) { return i >= 1 && size_t(i) < m.size() && m[size_t(i)]; };
        if (!en_mdt(p) || !en_mdt(q)) {
            Crea_MaximaPte_Paso(x1, y1, x2, y2);
            return;
        }
        Trabajo& w = W;
        // Copied out before the loop, because creating points changes the arrays they come from.
        const double xp = w.PtoX[p], yp = w.PtoY[p], zp = w.PtoZ[p];
        // Height gained per fifth of the way. From 100 at p to 110 at q the step is 2, and the
        // points stand at 102, 104, 106, 108 and 110.
        const double c = (w.PtoZ[q] - zp) / 5;
        double az = 0, d = 0;
        Azimut_Distancia(xp, yp, w.PtoX[q], w.PtoY[q], az, d);
        std::vector<int32_t> v{p};
        const int32_t capa = w.CapaActual;
        // A current layer outside the table gives colour 0 instead of a bad index.
        const int32_t color = capa >= 0 && capa <= w.Capa_Datos.Limite_Superior() ? w.Capa_Datos[capa].Color : 0;
        for (int k = 1; k <= 5; ++k) {
            double x, y;
            Punto_Polar(xp, yp, az, d / 5 * k, x, y);
            v.push_back(crea_punto(x, y, zp + k * c, QStringLiteral("I")));
            marca(W.NPuntos, color);
        }
        Calcula_Triang_con_Rotura1(p, q, 0);
        v.push_back(q);
        polilinea(v);
    });
}

void Crea_MaximaPte_Paso(double x1, double y1, double x2, double y2) {
    Guarda_Procedimiento(Nombre_Error, [&] {
        // Without a model the step fails with a subscript error, raised inside the guard, instead
        // of ending silently.
        if (W.NTri < 0) throw ErrorVB(errores::Subindice, Error_Descripcion(errores::Subindice));
        const std::vector<char> m = vertices_del_modelo();
        auto en_mdt = [&](int32_t i) { return i >= 1 && size_t(i) < m.size() && m[size_t(i)]; };
        // The model's corners by position, the first in triangle order kept.
        QHash<std::pair<double, double>, int32_t> por_xy;
        {
            const Trabajo& w = W;
            const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
            for (int32_t t = 0; t <= nt; ++t)
                for (int32_t v : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
                    if (en_mdt(v) && !por_xy.contains({w.PtoX[v], w.PtoY[v]})) por_xy.insert({w.PtoX[v], w.PtoY[v]}, v);
        }
        std::vector<int32_t> lista;
        const int32_t npol = W.NPol;
        for (int32_t n = 1; n <= npol; ++n) {
            const Poli_Datos pol = std::as_const(W.Poli_Datos)[n];
            const int32_t capa = pol.Capa;
            // Only sides on layers that are on count, and a layer number outside the table is
            // treated as off.
            if (capa < 0 || capa > W.Capa_Datos.Limite_Superior() || W.Capa_Datos[capa].Activa != -1) continue;
            // A side needs both its ends, so j stops one short of the vertex count and also within
            // the array's real bound.
            for (int32_t j = 1; j < pol.NVertices && j + 1 <= pol.Vertices.Limite_Superior(); ++j) {
                const int32_t a = pol.Vertices[j], b = pol.Vertices[j + 1];
                if (!en_mdt(a) || !en_mdt(b)) continue;
                const Trabajo& w = W;
                double x = 0, y = 0;
                // -1 is the answer for a crossing; with any other the side is skipped.
                if (Interseccion_Segmentos(x1, y1, x2, y2, w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], x, y) != -1)
                    continue;
                // A crossing exactly at a model corner reuses that corner, so no second point is
                // stacked on it and its own height is kept.
                if (const auto it = por_xy.constFind({x, y}); it != por_xy.constEnd()) {
                    lista.push_back(*it);
                    continue;
                }
                const double z = Cota_en_Segmento(w.PtoX[a], w.PtoY[a], w.PtoZ[a], w.PtoX[b], w.PtoY[b], w.PtoZ[b], x, y);
                lista.push_back(crea_punto(x, y, z, QStringLiteral("X")));
                marca(W.NPuntos, 255 + 256 * 255 + 65536 * 255);
            }
        }
        // From the crossing nearest the first click to the farthest; a place met by two sides once.
        const Trabajo& w = W;
        std::vector<double> d(lista.size());
        for (size_t k = 0; k < lista.size(); ++k) d[k] = Distancia_Puntos(x1, y1, w.PtoX[lista[k]], w.PtoY[lista[k]]);
        std::vector<size_t> orden(lista.size());
        std::iota(orden.begin(), orden.end(), size_t(0));
        // Sorting positions instead of points keeps d and lista in step. Repeats of one corner
        // have the same distance and come together, so comparing with the last one kept is enough:
        // corners 7, 12, 7 at distances 4, 9, 4 become 7, 7, 12 and leave 7, 12.
        std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return d[a] < d[b]; });
        std::vector<int32_t> v;
        for (size_t k : orden)
            if (v.empty() || v.back() != lista[k]) v.push_back(lista[k]);
        polilinea(v);
    });
}

} // namespace qlm
