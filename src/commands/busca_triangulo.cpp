/*
 * Searches the terrain triangles, kept as three parallel arrays of vertex numbers, and edits them
 * in place. Picking and deletion go through one call, which records the pick in Captura; the
 * diagonal flip looks for its edge by itself. Searches run in the coordinates of the current view,
 * so they match a turned picture, while the flip judges convexity in plan. Large terrains use a
 * spatial index, with a plain scan when it cannot answer. The contour search is separate and reads
 * the stored curves.
 */
#include "commands/busca_triangulo.h"
#include "view/triangulos_indice.h"
#include "work/en3d_estado.h"

#include "commands/busca_polilinea.h"
#include "view/busqueda.h"
#include "view/busqueda_hilos.h"
#include "view/interaccion.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "kernels/sel_impacto.h"
#include "work/sel_indices.h"
#include "core/estado.h"
#include "core/en_paralelo.h"
#include "core/vector_sin_ceros.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "work/limpieza.h"
#include "platform/picture.h"
#include "work/mdt_estado.h"
#include "view/en3d_orden.h"
#include "work/giro_3d.h"
#include "view/transformaciones.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace qlm {

namespace {

// Not the centroid: it lies halfway between the third vertex and the middle of the first two, so
// the order of the vertices matters. For (0, 0), (4, 0), (0, 4) it gives (1, 2).
void punto_prueba(int32_t t, double& cx, double& cy) {
    const Trabajo& w = W;
    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
    cx = ((PtoX_Vista()[a] + PtoX_Vista()[b]) / 2 + PtoX_Vista()[c]) / 2;
    cy = ((PtoY_Vista()[a] + PtoY_Vista()[b]) / 2 + PtoY_Vista()[c]) / 2;
}

void contorno(int32_t t) {
    Picture* pic = Sel_Picture();
    if (!pic || t < 0 || t > Triangulos_Ultimo() || !Triangulo_Vertices_Validos(t)) return;
    const Trabajo& w = W;
    const int32_t color = w.Ver_Flags.Terreno.MDT_Color;
    const int32_t v[] = {w.Tri1[t], w.Tri2[t], w.Tri3[t], w.Tri1[t]};
    for (int k = 0; k < 3; ++k)
        pic->Line(Pantalla_X(PtoX_Vista()[v[k]]), Pantalla_Y(PtoY_Vista()[v[k]]), Pantalla_X(PtoX_Vista()[v[k + 1]]),
                  Pantalla_Y(PtoY_Vista()[v[k + 1]]), color);
}

} // namespace

void Tri_Cercano(double x, double y, int16_t contiene, int16_t marcar, int16_t suprimir) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    const int32_t n = Triangulos_Ultimo();
    int32_t hallado = -1;
    if (contiene == -1) {
        hallado = MDT_tocado_Vista(x, y);
    } else {
        // 100 pixels in world units: at a scale of 0.5 the reach is 50. The starting value of
        // mejor also caps it at a million.
        const double t = 100 * w.Vista_Estado.Escala;
        double mejor = 1.0e6;
        const auto prueba = [&](int32_t i) {
            if (!Triangulo_Vertices_Validos(i)) return;
            double cx, cy;
            punto_prueba(i, cx, cy);
            const double d = std::hypot(cx - x, cy - y);
            if (d < t && d < mejor) mejor = d, hallado = i;
        };
        bool hecho = false;
        if (n >= Umbral_Indice_Triangulos) {
            // Takes the index just when it is ready; otherwise the plain scan below runs.
            Cache_Triangulos* c = Triangulos_Indice_Si_Listo();
            if (c && c->centros.Consulta(x - t, y - t, x + t, y + t, c->candidatos)) {
                for (int32_t i : c->candidatos) {
                    if (Busqueda_Parada()) break;
                    if (i <= n) prueba(i);
                }
                // Set even when a stop request ended the loop, so the plain scan does not start
                // afterwards.
                hecho = true;
            }
        }
        for (int32_t i = 0; !hecho && i <= n; ++i) {
            if (Busqueda_Parada()) break;
            prueba(i);
        }
    }
    const bool encontrado = hallado > -1;
    if (marcar == -1 && Captura.Tri_Senalado > 0 && Captura.Tri_Senalado != hallado && Inter.Modo_Entrada_Puntos == 0)
        contorno(Captura.Tri_Senalado);
    Captura.Tri_Senalado = encontrado && Inter.Modo_Entrada_Puntos == 0 ? hallado : -1;
    if (suprimir == -1 && encontrado) {
        if (marcar == -1) Captura.Tri_Marcas_Visibles = false;
        // Closes the gap by moving the later triangles down one place, the last slot being NTri.
        // Triangle numbers above the deleted one that were noted earlier no longer hold.
        for (int32_t i = hallado; i < w.NTri; ++i) {
            w.Tri1[i] = w.Tri1[i + 1];
            w.Tri2[i] = w.Tri2[i + 1];
            w.Tri3[i] = w.Tri3[i + 1];
        }
        --w.NTri;
        Captura.Tri_Senalado = 0;
        Sel_Etiqueta(3, QStringLiteral("Tri=") + QString::number(hallado) + QStringLiteral("->suprimido"));
        Borra_Curvado();
        Sel_Redibuja();
    }
}

void Tri_Permuta_Diagonal(double x, double y) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    const double t = Tolerancia_Pol_Px * w.Vista_Estado.Escala;
    struct Golpe {
        int32_t T, A, B, C;
    };
    std::vector<Golpe> g;
    const int32_t n = Triangulos_Ultimo();
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    std::vector<int32_t> candidatos;
    bool con_indice = false;
    if (n >= Umbral_Indice_Triangulos) {
        Cache_Triangulos& c = Triangulos_Indice();
        con_indice = c.cajas.Consulta(x - t, y - t, x + t, y + t, candidatos);
    }
    const auto prueba = [&](int32_t i) {
        const int32_t v[3] = {w.Tri1[i], w.Tri2[i], w.Tri3[i]};
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2] || !Triangulo_Vertices_Validos(i)) return;
        for (int k = 0; k < 3; ++k) {
            // c is the vertex opposite the edge a-b; for k = 2 the edge is v[2]-v[0] and c is
            // v[1]. The flip needs it as an end of the new diagonal.
            const int32_t a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
            if (Punto_en_Segmento(x, y, X[a], Y[a], X[b], Y[b], t) == -1) g.push_back({i, a, b, c});
        }
    };
    if (con_indice) {
        for (int32_t i : candidatos)
            if (i <= n) prueba(i);
    } else {
        for (int32_t i = 0; i <= n; ++i) prueba(i);
    }
    // An inner edge gives two hits, one per triangle. A border edge gives one, and a click near a
    // shared vertex may give more; those counts name no single diagonal.
    if (g.size() != 2) return;
    const Golpe& h1 = g[0];
    const Golpe& h2 = g[1];
    if (h1.T == h2.T) return;              // two edges of one triangle: nothing to flip
    if (!(h1.A == h2.A || h1.B == h2.B || h1.A == h2.B || h1.B == h2.A)) return;
    // The edge is found where it is drawn; whether the two triangles make a convex quadrilateral
    // is a matter of the plan (in the 3D view the turned picture can show it otherwise).
    const auto PX = W.PtoX.Datos(), PY = W.PtoY.Datos();
    if (!Cruce_Segmentos(PX[h1.A], PY[h1.A], PX[h1.B], PY[h1.B], PX[h1.C], PY[h1.C], PX[h2.C], PY[h2.C])) return;
    // The edge A-B gives way to the line between the two opposite vertices: with A (0, 0), B (4,
    // 0), h1.C (2, 3) and h2.C (2, -3) the crossing test passes, and one triangle keeps A, the
    // other B. Both reuse their slots, so NTri does not change.
    w.Tri1[h1.T] = h1.A, w.Tri2[h1.T] = h1.C, w.Tri3[h1.T] = h2.C;
    w.Tri1[h2.T] = h1.B, w.Tri2[h2.T] = h1.C, w.Tri3[h2.T] = h2.C;
    Sel_Redibuja();
}

void Curva_Cercana_Cota(double x, double y, int32_t& indice, double z) {
    const Trabajo& w = W;
    const auto& cd = w.Curvado_Datos;
    if (w.Ver_Flags.Terreno.Curvas_Ver == 0 || cd.NCurvas == 0) return;
    const double d = w.Ver_Flags.Terreno.Equidistancia_Finas;
    const double lo = z - d, hi = z + d, t = Tolerancia_Pol_Px * w.Vista_Estado.Escala;
    indice = 0;
    // The lines as they are drawn (turned in the 3D view), where the pointer is.
    const Posicion_En_Vista vista;
    for (int32_t c = 1; c <= cd.NCurvas && c <= cd.Curvas.Limite_Superior(); ++c) {
        const auto& cv = cd.Curvas[c];
        const auto v = cv.Vertices.Datos();
        if (v.size() < 2) continue;
        // One point's height stands for the whole line, and the limits are excluded: with z = 100
        // and an interval of 1, 99.5 passes and 101 does not.
        if (!(lo < v[1].Z && v[1].Z < hi)) continue;
        for (int32_t j = 1; j <= cv.NVertices && size_t(j) < v.size(); ++j) {
            if (v[j - 1].X == v[j].X && v[j - 1].Y == v[j].Y) continue;
            const Punto_Vista a = vista(v[j - 1].X, v[j - 1].Y, v[j - 1].Z), b = vista(v[j].X, v[j].Y, v[j].Z);
            // The first line within tolerance in storage order wins, not the nearest.
            if (Punto_en_Segmento(x, y, a.x, a.y, b.x, b.y, t) == -1) {
                indice = c;
                return;
            }
        }
    }
}

} // namespace qlm
