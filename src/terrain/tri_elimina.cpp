/*
 * Deletes triangles from the model, all at once, around a vertex or along a line, and can also
 * select those a line cuts instead of deleting them. Partial deletions go through tri_elimina_si,
 * which rebuilds the triangle arrays from a test on each slot; the line commands first get their
 * slots from tri_cortados. The basic deletions change only the model, and the commands wrapped
 * around them clear the contours and redraw.
 */
#include "terrain/tri_elimina.h"

#include "model/captura_punto.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "terrain/perimetro_mdt.h"
#include "terrain/puntos_fuera.h"
#include "kernels/predicados_reales.h"
#include "view/redibujo.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// Keeps the triangles for which `queda(slot)` holds, in their order from slot 0; the arrays end
// sized to what is kept, and an empty model is NTri = -1.
template <class F>
void tri_elimina_si(F&& queda) {
    Trabajo& w = W;
    // The smallest of the count and the three array bounds, so no slot is read that one of the
    // arrays lacks.
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    Arreglo<int32_t> a, b, c;
    a.Redim(std::max(n, 0)), b.Redim(std::max(n, 0)), c.Redim(std::max(n, 0));
    int32_t j = -1;
    for (int32_t i = 0; i <= n; ++i) {
        // The test may read the model by slot number, as Tri_elimina_por_vertice does, so the
        // survivors go into separate arrays and replace the old ones only after the loop.
        if (!queda(i)) continue;
        ++j;
        a[j] = w.Tri1[i], b[j] = w.Tri2[i], c[j] = w.Tri3[i];
    }
    // Nothing was kept, which includes a model that was already empty; Borra_MDT takes over
    // instead of trimming to a size of -1.
    if (j < 0) {
        Borra_MDT();
        return;
    }
    a.Redim_Preserve(j), b.Redim_Preserve(j), c.Redim_Preserve(j);
    w.Tri1 = a, w.Tri2 = b, w.Tri3 = c;
    w.NTri = j;
}

// After a deletion the contours computed from the old model go, and are traced from now on.
void tri_contornos() {
    Borra_Curvado();
    W.Ver_Flags.Terreno.Curvas_Metodo = 1;
}

// The slots whose triangle the segment cuts.
std::vector<int32_t> tri_cortados(double x1, double y1, double x2, double y2) {
    const Trabajo& w = W;
    std::vector<int32_t> r;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    // Highest point number that has both coordinates; triangles that refer beyond it, or below 1,
    // are skipped.
    const int32_t np = int32_t(std::min(X.size(), Y.size())) - 1;
    const double bx0 = std::min(x1, x2), bx1 = std::max(x1, x2), by0 = std::min(y1, y2), by1 = std::max(y1, y2);
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t v[3] = {w.Tri1[i], w.Tri2[i], w.Tri3[i]};
        if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[0] > np || v[1] > np || v[2] > np) continue;
        const double px[3] = {X[size_t(v[0])], X[size_t(v[1])], X[size_t(v[2])]};
        const double py[3] = {Y[size_t(v[0])], Y[size_t(v[1])], Y[size_t(v[2])]};
        // Discards triangles whose box does not meet the segment's box before the costlier side
        // tests.
        if (std::max({px[0], px[1], px[2]}) < bx0 || std::min({px[0], px[1], px[2]}) > bx1 ||
            std::max({py[0], py[1], py[2]}) < by0 || std::min({py[0], py[1], py[2]}) > by1)
            continue;
        for (int s = 0; s < 3; ++s) {
            const int e = (s + 1) % 3;
            // One cut side is enough, and the break keeps each slot single. A segment lying wholly
            // inside a triangle cuts no side and does not report it. Slots come out ascending,
            // which the binary search in Tri_elimina_por_alineacion relies on.
            if (Segmentos_Se_Cortan(x1, y1, x2, y2, px[s], py[s], px[e], py[e])) {
                r.push_back(i);
                break;
            }
        }
    }
    return r;
}

} // namespace

// The segments cut when each has its ends strictly on opposite sides of the other. From
// (0,0)-(4,0), the segment (2,-1)-(2,1) is cut; (2,0)-(2,1) only touches it, gives an orientation
// of 0 and so a product that is not negative.
bool Segmentos_Se_Cortan(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const int o1 = Orienta(ax, ay, bx, by, cx, cy), o2 = Orienta(ax, ay, bx, by, dx, dy);
    const int o3 = Orienta(cx, cy, dx, dy, ax, ay), o4 = Orienta(cx, cy, dx, dy, bx, by);
    return o1 * o2 < 0 && o3 * o4 < 0;
}

void Triangulacion_Elimina() {
    const QString titulo = QStringLiteral("Eliminar todos los triángulos:");
    if (!Hay_MDT(titulo)) return;
    Trabajo& w = W;
    // The number of triangles, not the highest slot.
    QString q = QStringLiteral("¿Quieres eliminar ") + Numero_Con_Blanco(w.NTri + 1) + QStringLiteral(" triángulos existentes");
    if (w.Curvado_Datos.NCurvas < 1) q += QStringLiteral("?");
    else q += QStringLiteral(" y") + Numero_Con_Blanco(w.Curvado_Datos.NCurvas) + QStringLiteral(" curvas ?");
    // Anything but a yes, cancel included, leaves the model as it is.
    if (MsgBox(q, msg::SiNoCancelar + msg::Critico, QStringLiteral("Eliminar Triangulación:")) != msg::RespSi) return;
    Salta_Fallo([] { Borra_MDT(); });
    Salta_Fallo([] { Borra_Curvado(); });
    Salta_Fallo([] { Dibuja(0, 0); });
}

// Removes the triangles that have v as a corner; the point itself stays. Contours and drawing are
// left to the caller.
void Tri_elimina_por_vertice(int32_t v) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Tri elimina por vertice - Error nº "); }, [&] {
        const Trabajo& w = W;
        if (!Hay_Triangulos(w)) return;
        tri_elimina_si([&](int32_t i) { return w.Tri1[i] != v && w.Tri2[i] != v && w.Tri3[i] != v; });
    });
}

void Tri_Elimina_por_ver(double x, double y) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Tri_Elimina_por_ver - Error nº "); }, [&] {
        QString lista;
        const int32_t p = Pto_Cercano(x, y, lista, 0);
        // A negative number means no point was found, and then nothing is deleted or redrawn.
        if (p < 0) return;
        // A point the model left out for another at its place stands for that one.
        Tri_elimina_por_vertice(Vertice_En_Su_Lugar(p));
        tri_contornos();
        Dibuja(0, 0);
    });
}

void Tri_elimina_por_alineacion(double x1, double y1, double x2, double y2) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Tri elimina por alineación - Error nº "); }, [&] {
        if (!Hay_Triangulos(W)) return;
        const std::vector<int32_t> cortados = tri_cortados(x1, y1, x2, y2);
        // When no triangle is cut, the arrays are not rebuilt.
        if (cortados.empty()) return;
        tri_elimina_si([&](int32_t i) { return !std::binary_search(cortados.begin(), cortados.end(), i); });
    });
}

// The deletion followed by the contour reset and a redraw, both of which run even if no triangle
// was cut.
void Tri_Elimina_por_Alineacion_Orden(double x1, double y1, double x2, double y2) {
    Tri_elimina_por_alineacion(x1, y1, x2, y2);
    tri_contornos();
    Dibuja(0, 0);
}

// Finds the triangles as the deletion does, but puts them into the selection and leaves the model
// whole.
void Tri_Cambia_por_Alineacion(double x1, double y1, double x2, double y2) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Tri_Cambia_por_Alineación - Error nº "); }, [&] {
        if (!Hay_Triangulos(W)) return;
        const std::vector<int32_t> cortados = tri_cortados(x1, y1, x2, y2);
        if (cortados.empty()) return;
        auto& s = Seleccion;
        s.NSelTri = int32_t(cortados.size());
        s.SelTri.Redim(s.NSelTri);
        // The selection counts from 1 while its values are slots from 0: cut slots 0 and 4 give
        // SelTri[1] = 0 and SelTri[2] = 4.
        for (int32_t k = 1; k <= s.NSelTri; ++k) s.SelTri[k] = cortados[size_t(k - 1)];
    });
}

void Tri_Cambia_por_Alineacion_Haz(double x1, double y1, double x2, double y2) {
    Tri_Cambia_por_Alineacion(x1, y1, x2, y2);
    // Runs after the selection has been filled; polylines are then switched on before the redraw
    // so that they show in it.
    Perimetro_MDT_Sel(0);
    W.Ver_Flags.Polilineas_Ver = 1;
    Dibuja(0, 0);
}

} // namespace qlm
