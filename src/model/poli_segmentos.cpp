/*
 * Deletes segments, polylines and their points, drops degenerate polylines and draws hatching, all
 * on the shared drawing W. Deletions that must also renumber or remove dependent items fill the
 * global Seleccion and call Sel_elimina, which replaces whatever points, polylines and triangles
 * were selected. Marks based on point numbers are therefore gathered before that call and not used
 * after it. Sombrea works the other way and adds points and two-vertex polylines while it draws.
 */
#include "model/poli_segmentos.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "model/vista_servicios.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/poli_suprime.h"
#include "model/polilineas_crea.h"
#include "model/puntos_renumera.h"
#include "platform/picture.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <algorithm>
#include <vector>

namespace qlm {

// The points themselves stay in the drawing in every case. With 5 vertices, v = 1 leaves 2 to 5, v
// = 4 leaves 1 to 4, and v = 3 leaves 1 to 3 plus a new polyline of 4 and 5.
void Polilinea_borrar_segmento(int32_t p, int32_t v) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Elimina segmento de Pol - Error nº "); }, [&] {
        if (W.NPol < 1 || p < 1 || p > W.NPol) return;
        const auto& pol = std::as_const(W).Poli_Datos[p];
        const int32_t n = pol.NVertices;
        if (v < 1 || v >= n) return;
        // Tested first because v = 1 also matches the next branch, which would leave a polyline
        // with one vertex.
        if (n == 2) {
            Elimina_Polilinea_Sel(p);
        } else if (v == 1) {
            auto& q = W.Poli_Datos[p];
            // The shift must precede the shrinking, or the last vertex would be lost. Slot 0, the
            // kind code, is left out of the shift.
            for (int32_t i = 1; i < n; ++i) q.Vertices[i] = q.Vertices[i + 1];
            q.NVertices = n - 1;
            q.Vertices.Redim_Preserve(n - 1);
        } else if (v == n - 1) {
            auto& q = W.Poli_Datos[p];
            q.NVertices = n - 1;
            q.Vertices.Redim_Preserve(n - 1);
        } else {
            // Layer, colour and the tail are copied before Crea_Pol extends Poli_Datos, since pol
            // refers into that array. For the same reason q is fetched anew afterwards.
            const int32_t capa = pol.Capa, color = pol.Color;
            std::vector<int32_t> resto;
            for (int32_t i = v + 1; i <= n; ++i) resto.push_back(pol.Vertices[i]);
            Crea_Pol(int32_t(resto.size()));
            auto& r = W.Poli_Datos[W.NPol];
            for (size_t i = 0; i < resto.size(); ++i) r.Vertices[int32_t(i) + 1] = resto[i];
            r.Vertices[0] = 0;
            r.Capa = capa;
            r.Color = color;
            auto& q = W.Poli_Datos[p];
            // Vertex v ends this part and v + 1 begins the new one, so no vertex is shared between
            // them.
            q.NVertices = v;
            q.Vertices.Redim_Preserve(v);
        }
        Dibuja();
    });
}

// p is not checked here, so it must be an existing polyline number. The selected texts' count is
// left as it was.
void Elimina_Polilinea_Sel(int32_t p) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Elimina polilínea - Error nº "); }, [&] {
        auto& s = Seleccion;
        s.SelPol.Redim(1);
        s.SelPol[1] = p;
        s.NSelPol = 1;
        s.NSelPto = 0;
        s.NSelTri = 0;
        int32_t tri = 0;
        int16_t redibuja = -1;
        Sel_elimina(0, 1, 0, tri, redibuja);
    });
}

void Suprime_Puntos_Polilineas(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Suprime Puntos Polilineas"), [&] {
        if (p < 1 || p > W.NPol) return;
        const Trabajo& w = W;
        // One mark per point number, with index 0 unused.
        std::vector<char> marca(size_t(std::max(w.NPuntos, 0)) + 1, 0);
        const auto marca_pol = [&](int32_t k, char m) {
            const auto& pol = w.Poli_Datos[k];
            for (int32_t i = 1; i <= pol.NVertices; ++i) {
                const int32_t v = pol.Vertices[i];
                if (v >= 1 && v <= w.NPuntos) marca[size_t(v)] = m;
            }
        };
        // p's points are marked first and every other polyline then clears its own, so the order
        // matters. If p uses 4, 5, 6 and another polyline uses 6, 7, only 4 and 5 stay marked.
        marca_pol(p, 1);
        for (int32_t k = 1; k <= w.NPol; ++k)
            if (k != p) marca_pol(k, 0);
        // The marks had to be taken while p still existed. Removing a polyline leaves point
        // numbers alone, so they still fit afterwards; the nonzero flag leaves the redraw to the
        // caller.
        Polilinea_Suprime(p, -1);
        // One pass removes its own points with their triangles, renumbering what remains.
        auto& s = Seleccion;
        s.NSelPol = s.NSelTex = s.NSelTri = 0;
        s.NSelPto = 0;
        s.SelPto.Redim(std::max(W.NPuntos, 0));
        for (int32_t i = 1; i <= W.NPuntos; ++i)
            if (marca[size_t(i)]) s.SelPto[++s.NSelPto] = i;
        if (s.NSelPto == 0) return;
        int32_t tri = 0;
        int16_t redibuja = 0;
        Sel_elimina(1, 0, 0, tri, redibuja);
    });
}

void Puntos_de_pol_Elimina(int32_t p) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Puntos_de_pol_Elimina - Error nº "); }, [&] {
        // Packing comes before the deletion, so what is packed still includes polyline p.
        Quiloma_Haz1();
        Suprime_Puntos_Polilineas(p);
        Dibuja();
    });
}

// The triangles and polyline vertices that refer to the point go first, while p is still its
// number, and the point itself goes last.
void Ptos_Elimina_Lote(int32_t p) {
    if (p < 1 || p > W.NPuntos) return;
    Salta_Fallo([&] { MDT_elimina_con_pto(p); });
    Salta_Fallo([&] { Elimina_pto_de_Pol(p); });
    Salta_Fallo([&] { Elimina_Punto_solo(p); });
}

void Pol_comprueba() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Pol_comprueba - Error nº "); }, [&] {
        const Trabajo& w = W;
        bool alguna = false;
        // This first pass only reads, so a drawing without degenerate polylines keeps its array
        // untouched.
        for (int32_t i = 1; i <= w.NPol; ++i) alguna = alguna || w.Poli_Datos[i].NVertices < 2;
        if (!alguna) return;
        Arreglo<qlm::Poli_Datos> nuevas;
        nuevas.Redim(w.NPol);
        // m counts the polylines kept and gives each its new number. Vertex counts 3, 1, 2, 0
        // leave the old 1 and 3 as 1 and 2, so polyline numbers noted earlier may no longer fit.
        int32_t m = 0;
        for (int32_t i = 1; i <= w.NPol; ++i)
            if (w.Poli_Datos[i].NVertices >= 2) nuevas[++m] = w.Poli_Datos[i];
        nuevas.Redim_Preserve(m);
        W.Poli_Datos = nuevas;
        W.NPol = m;
    });
}

void Sombrea(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Sombrea"), [&] {
        if (W.NPol < 1 || p < 1 || p > W.NPol) return;
        // The outline is copied because Punto_crea adds points to the drawing during the sweep.
        // Only edges between consecutive vertices are used, so the polyline must end on its first
        // vertex to have a full outline.
        std::vector<double> X, Y;
        {
            const Trabajo& w = W;
            const auto& pol = w.Poli_Datos[p];
            for (int32_t i = 1; i <= pol.NVertices; ++i) {
                const int32_t v = pol.Vertices[i];
                const double x = w.PtoX[v], y = w.PtoY[v];
                // Skips a vertex that repeats the position of the one before it.
                if (!X.empty() && x == X.back() && y == Y.back()) continue;
                X.push_back(x), Y.push_back(y);
            }
        }
        if (X.size() < 2) return;
        const auto [xmin, xmax] = std::minmax_element(X.begin(), X.end());
        const double x_fin = *xmax;
        Picture& pic = Pic_Dibujo();
        // For an outline from X = 0 to 5 the lines fall at 0, 2 and 4. A line exactly at the
        // greatest X gets no crossings, as the upper end of each edge is excluded.
        for (double x = *xmin; x <= x_fin; x += 2) {
            std::vector<double> cortes;
            // Each edge counts once, from its lower X inclusive to its upper X exclusive, so a
            // line through a vertex is not cut twice there.
            for (size_t i = 1; i < X.size(); ++i) {
                const double xa = X[i - 1], xb = X[i];
                // A vertical edge has xa equal to xb and fails both tests, which also keeps the
                // division below from having a zero divisor.
                if (!((xa <= x && x < xb) || (xb <= x && x < xa))) continue;
                cortes.push_back(Y[i - 1] + (x - xa) * (Y[i] - Y[i - 1]) / (xb - xa));
            }
            // Stretches inside the outline: the crossings taken in pairs from the bottom up, so that
            // concave outlines are hatched only where they are.
            std::sort(cortes.begin(), cortes.end());
            // Crossings at 1, 3, 6 and 8 give the strokes 1-3 and 6-8 and leave 3-6 open. The k +
            // 1 bound ignores an unpaired last crossing.
            for (size_t k = 0; k + 1 < cortes.size(); k += 2) {
                pic.Line(Pantalla_X(x), Pantalla_Y(cortes[k]), Pantalla_X(x), Pantalla_Y(cortes[k + 1]), RGB(0, 255, 0));
                Punto_crea(QString(), x, cortes[k], 0, QStringLiteral("/"), 0);
                Punto_crea(QString(), x, cortes[k + 1], 0, QStringLiteral("/"), 0);
                int32_t capa = 0;
                // Joins the two points just created, which are the last two of the drawing.
                Poli_crea_LINEA(W.NPuntos - 1, W.NPuntos, capa, 0);
            }
        }
    });
}

} // namespace qlm
