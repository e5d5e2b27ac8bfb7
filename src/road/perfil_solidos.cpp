/*
 * Cuts the visible solids with a straight segment or a plan path and records, for each solid, the
 * spans that lie inside it as pairs of station and height. Both cuts follow the same course: check
 * that a solid exists, size the span arrays, collect the crossings of each solid's sides, sort
 * them by distance, pair them and trim the arrays. Spans go into the caller's Perfil_Datos, and
 * the path version also copies them to Perfiles.Tramos_Solidos_Eje. The ends of the cutting
 * segment are kept in the shared Inter, which both versions may overwrite.
 */
#include "road/perfil_solidos.h"

#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "model/puntos_repetidos.h"
#include "road/perfiles_estado.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// Vertices[0] holds the polyline's kind, not a vertex. An array without even that element raises
// the subscript error, so callers that must not fail check the upper bound first. The layer number
// is checked before the lookup, and anade relies on that when it reads the colour.
bool es_solido(int32_t j) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[j];
    if (p.Vertices.Limite_Superior() < 0) throw ErrorVB(errores::Subindice, Error_Descripcion(errores::Subindice));
    if (p.Vertices[0] != Tipo_Solido) return false;
    const int32_t c = p.Capa;
    return c >= 1 && c <= W.NCapas && c <= W.Capa_Datos.Limite_Superior() && std::as_const(W.Capa_Datos)[c].Activa == -1;
}

// True when a visible solid exists (the first check of both cuts).
bool hay_solido() {
    // The count is capped by the array's real bound and polylines without vertices are passed
    // over, so this check gives an answer where es_solido would raise an error.
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t j = 1; j <= n; ++j)
        if (std::as_const(W.Poli_Datos)[j].Vertices.Limite_Superior() >= 0 && es_solido(j)) return true;
    return false;
}

// Re-creates the span arrays empty with room for twice the vertices of every visible solid.
void prepara(Perfil_Datos& r) {
    int32_t c = 0;
    for (int32_t j = 1; j <= W.NPol; ++j)
        if (es_solido(j)) c += std::as_const(W.Poli_Datos)[j].NVertices;
    r.NTramos = 0;
    r.Tramo_D1.Redim(2 * c);
    r.Tramo_Z1.Redim(2 * c);
    r.Tramo_D2.Redim(2 * c);
    r.Tramo_Z2.Redim(2 * c);
    r.Tramo_Color.Redim(2 * c);
    r.Tramo_Capa.Redim(2 * c);
}

// Drops the unused room at the end, so that the arrays' upper bounds agree with NTramos.
void encoge(Perfil_Datos& r) {
    r.Tramo_D1.Redim_Preserve(r.NTramos);
    r.Tramo_Z1.Redim_Preserve(r.NTramos);
    r.Tramo_D2.Redim_Preserve(r.NTramos);
    r.Tramo_Z2.Redim_Preserve(r.NTramos);
    r.Tramo_Color.Redim_Preserve(r.NTramos);
    r.Tramo_Capa.Redim_Preserve(r.NTramos);
}

// Writes into room already made by prepara and does not enlarge the arrays. The colour is copied
// from the layer, so a later change of layer colour does not reach spans already stored.
void anade(Perfil_Datos& r, double d1, double z1, double d2, double z2, int32_t j) {
    const int32_t k = ++r.NTramos;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[j];
    r.Tramo_D1[k] = d1;
    r.Tramo_Z1[k] = z1;
    r.Tramo_D2[k] = d2;
    r.Tramo_Z2[k] = z2;
    r.Tramo_Color[k] = std::as_const(W.Capa_Datos)[p.Capa].Color;
    r.Tramo_Capa[k] = p.Capa;
}

// The crossing of segment P-Q with side A-B of a solid: height at it along A-B; false when the
// crossing does not lie on both.
bool cruce(double px, double py, double qx, double qy, int32_t a, int32_t b, double& x, double& y, double& z) {
    // The height comes from the solid's side A-B, since the cutting segment has only plan
    // coordinates. z is written only when the crossing lies on both segments.
    const auto& X = std::as_const(W.PtoX);
    const auto& Y = std::as_const(W.PtoY);
    const auto& Z = std::as_const(W.PtoZ);
    int16_t en_ambos = 0, extremo = 0;
    Interseccion_Rectas0(px, py, qx, qy, X[a], Y[a], X[b], Y[b], x, y, en_ambos, extremo);
    if (en_ambos != -1) return false;
    z = Cota_en_Segmento(X[a], Y[a], Z[a], X[b], Y[b], Z[b], x, y);
    return true;
}

} // namespace

void Revit_Perfil_Rapido(Perfil_Datos& r, int16_t del_registro) {
    Guarda_Procedimiento(QStringLiteral("Revit_Perfil_Rápido"), [&] {
        if (!hay_solido()) return;
        prepara(r);
        auto& I = Inter;
        // With the flag set, the cut is the one stored in the record; otherwise Inter's two points
        // are used as they stand.
        if (del_registro != 0) {
            I.Pto1_X = r.X1;
            I.Pto1_Y = r.Y1;
            I.Pto2_X = r.X2;
            I.Pto2_Y = r.Y2;
        }
        const double L = Distancia_Puntos(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y);
        for (int32_t j = 1; j <= W.NPol; ++j) {
            if (!es_solido(j)) continue;
            const Poli_Datos& p = std::as_const(W.Poli_Datos)[j];
            const int32_t n = p.NVertices;
            Arreglo<double> d, z;
            d.Redim(n);
            z.Redim(n);
            int32_t i = 0;
            // Sides join consecutive vertices only, so the closing side is cut only when the last
            // vertex repeats the first. There are at most n - 1 crossings, which fit in the n
            // places.
            for (int32_t k = 2; k <= n; ++k) {
                double x, y, zc;
                if (!cruce(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, p.Vertices[k - 1], p.Vertices[k], x, y, zc)) continue;
                ++i;
                z[i] = zc;
                // Distances are taken from the second point here and turned into stations from the
                // first one when the span is stored, as L - d.
                d[i] = Distancia_Puntos(I.Pto2_X, I.Pto2_Y, x, y);
            }
            Ordena_Variant(i, d, z, 0);
            // Crossings are taken two by two as the ends of one stretch inside the solid, and an
            // odd last one is dropped. On a cut 50 long, crossings at 10 and 30 from the second
            // point become stations 40 and 20.
            for (int32_t o = 2; o <= i; o += 2) anade(r, L - d[o - 1], z[o - 1], L - d[o], z[o], j);
        }
        encoge(r);
    });
}

namespace {

// The spans along the plan path X, Y (vertices 1..n), leaving out polyline `fuera` (the path's
// own polyline, or 0), copied into Tramos_Solidos_Eje.
void spans_recorrido(const std::vector<double>& PX, const std::vector<double>& PY, int32_t fuera, Perfil_Datos& r) {
    prepara(r);
    auto& I = Inter;
    // Element 0 of the path vectors is only a filler, so a path of nv vertices has nv + 1
    // elements.
    const int32_t nv = int32_t(PX.size()) - 1;
    for (int32_t j = 1; j <= W.NPol; ++j) {
        if (j == fuera || !es_solido(j)) continue;
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[j];
        const int32_t n = p.NVertices;
        Arreglo<double> d, z;
        // Room for every side crossing every path segment; the minimum of 1 keeps the size
        // sensible for a path without vertices.
        d.Redim(n * std::max(nv, 1));
        z.Redim(n * std::max(nv, 1));
        int32_t i = 0;
        for (int32_t k = 2; k <= n; ++k) {
            // s is the path length before segment m and restarts for each side. A crossing 12 into
            // the second segment, after a first one of 100, gets distance 112.
            double s = 0;
            for (int32_t m = 2; m <= nv; ++m) {
                const double x1 = PX[size_t(m - 1)], y1 = PY[size_t(m - 1)], x2 = PX[size_t(m)], y2 = PY[size_t(m)];
                I.Pto1_X = x1;
                I.Pto1_Y = y1;
                I.Pto2_X = x2;
                I.Pto2_Y = y2;
                double x, y, zc;
                if (cruce(x1, y1, x2, y2, p.Vertices[k - 1], p.Vertices[k], x, y, zc)) {
                    ++i;
                    z[i] = zc;
                    d[i] = Distancia_Puntos(x1, y1, x, y) + s;
                }
                s += Distancia_Puntos(x1, y1, x2, y2);
            }
        }
        Ordena_Variant(i, d, z, 0);
        // These distances already run from the start of the path, so they are stored without the
        // subtraction used for the straight cut.
        for (int32_t o = 2; o <= i; o += 2) anade(r, d[o - 1], z[o - 1], d[o], z[o], j);
    }
    encoge(r);
    // The axis keeps its own copy of the spans, without their layers, so it does not depend on
    // what later happens to the record.
    auto& T = Perfiles.Tramos_Solidos_Eje;
    T.N = r.NTramos;
    T.D1.Redim(T.N);
    T.Z1.Redim(T.N);
    T.D2.Redim(T.N);
    T.Z2.Redim(T.N);
    T.Color.Redim(T.N);
    for (int32_t k = 1; k <= T.N; ++k) {
        T.D1[k] = r.Tramo_D1[k];
        T.Z1[k] = r.Tramo_Z1[k];
        T.D2[k] = r.Tramo_D2[k];
        T.Z2[k] = r.Tramo_Z2[k];
        T.Color[k] = r.Tramo_Color[k];
    }
}

} // namespace

void Revit_Perfil_Longitud(int32_t pol, Perfil_Datos& r) {
    Guarda_Procedimiento(QStringLiteral("Revit_Perfil_Longitud"), [&] {
        if (!hay_solido()) return;
        // Cleared before the remaining checks, so an axis that is itself a solid, or a wrong
        // index, leaves no spans from an earlier axis.
        Perfiles.Tramos_Solidos_Eje.N = 0;
        if (pol < 1 || pol > W.NPol) throw ErrorVB(errores::Subindice, Error_Descripcion(errores::Subindice));
        if (std::as_const(W.Poli_Datos)[pol].Vertices[0] == Tipo_Solido) return;
        const Poli_Datos eje = std::as_const(W.Poli_Datos)[pol];
        // The leading 0 fills element 0, so that vertex m of the axis sits at index m.
        std::vector<double> X{0}, Y{0};
        for (int32_t m = 1; m <= eje.NVertices; ++m) {
            X.push_back(std::as_const(W.PtoX)[eje.Vertices[m]]);
            Y.push_back(std::as_const(W.PtoY)[eje.Vertices[m]]);
        }
        spans_recorrido(X, Y, pol, r);
    });
}

void Revit_Perfil_Recorrido(const std::vector<double>& X, const std::vector<double>& Y, Perfil_Datos& r) {
    Guarda_Procedimiento(QStringLiteral("Revit_Perfil_Longitud"), [&] {
        if (!hay_solido()) return;
        Perfiles.Tramos_Solidos_Eje.N = 0;
        // Polylines count from 1, so passing 0 leaves none of them out.
        spans_recorrido(X, Y, 0, r);
    });
}

} // namespace qlm
