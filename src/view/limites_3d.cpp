#include "view/limites_3d.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qlm {

void Limites_Calcula() {
    auto& w = W;
    auto& e = En3D_Estado;
    auto& v = w.Vista_Estado;
    if (!Hay_Triangulos(w)) return;
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos(), Z = w.PtoZ.Datos();
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    if (t1.size() <= size_t(w.NTri) || t2.size() <= size_t(w.NTri) || t3.size() <= size_t(w.NTri)) Lanza_Subindice();
    const size_t np = std::min({X.size(), Y.size(), Z.size()});
    auto vale = [np](int32_t k) {
        if (k < 0 || size_t(k) >= np) Lanza_Subindice();
        return size_t(k);
    };
    const size_t a0 = vale(t1[0]);
    // The corners are marked in one pass over the triangles and their points read in one pass over
    // the points, instead of fetching three points for every triangle in the triangles' order (on
    // a large model, a cache miss for nearly every corner). Each point counts once, as often as it
    // is a corner makes no difference to a box.
    std::vector<uint8_t> esquina(np, 0);
    for (size_t t = 0; t <= size_t(w.NTri); ++t) {
        esquina[vale(t1[t])] = 1;
        esquina[vale(t2[t])] = 1;
        esquina[vale(t3[t])] = 1;
    }
    double xmax = X[a0], xmin = X[a0], ymax = Y[a0], ymin = Y[a0], zmax = Z[a0], zmin = Z[a0];
    for (size_t k = 0; k < np; ++k) {
        if (!esquina[k]) continue;
        xmax = std::max(xmax, X[k]), xmin = std::min(xmin, X[k]);
        ymax = std::max(ymax, Y[k]), ymin = std::min(ymin, Y[k]);
        zmax = std::max(zmax, Z[k]), zmin = std::min(zmin, Z[k]);
    }
    v.XMax = xmax, v.XMin = xmin, v.YMax = ymax, v.YMin = ymin, v.ZMax = zmax, v.ZMin = zmin;
    if (w.Ver_Flags.Puntos_Ver() == 0) {
        e.Xmax = v.XMax; e.Xmin = v.XMin;
        e.Ymax = v.YMax; e.Ymin = v.YMin;
        e.Zmax = v.ZMax; e.Zmin = v.ZMin;
    }
}

void Limites_Dibujo() {
    // The work is only read: a read through the writable work would part its arrays from every
    // copy that shares them (the undo ring, the pickers' grids, the figures kept between redraws).
    const Trabajo& w = W;
    auto& e = En3D_Estado;
    auto& v = W.Vista_Estado;
    // Each statement that fails is passed over.
    Salta_Fallo([] { Limites_Calcula(); });
    const auto& f = w.Ver_Flags;
    const bool puntos = f.Puntos_Ver() == 1, polis = f.Polilineas_Ver == 1;
    auto centra = [&] {
        e.Xc = (e.Xmax + e.Xmin) / 2;
        e.Yc = (e.Ymax + e.Ymin) / 2;
        e.Zc = (e.Zmax + e.Zmin) / 2;
    };
    if (!puntos && !polis) {
        if (Hay_Triangulos(w)) centra();
        return;
    }
    bool empezada = false;
    const bool terreno = Hay_Triangulos(w) && (f.Terreno.MDT_Ver != 0 || f.Terreno.Curvas_Ver != 0);
    auto visita = [&](int32_t i) {
        Salta_Fallo([&] {
            const double x = w.PtoX[i], y = w.PtoY[i], z = w.PtoZ[i];
            const bool sin_z = z == 0 && e.Vista2D == -1;
            if (!empezada) {
                if (sin_z) return;
                if (terreno) {
                    e.Xmax = v.XMax; e.Xmin = v.XMin;
                    e.Ymax = v.YMax; e.Ymin = v.YMin;
                    e.Zmax = v.ZMax; e.Zmin = v.ZMin;
                    empezada = true;
                    return;
                }
                e.Xmax = e.Xmin = x;
                e.Ymax = e.Ymin = y;
                e.Zmax = e.Zmin = z;
                empezada = true;
                return;
            }
            e.Xmax = std::max(e.Xmax, x); e.Xmin = std::min(e.Xmin, x);
            e.Ymax = std::max(e.Ymax, y); e.Ymin = std::min(e.Ymin, y);
            if (!sin_z) {
                e.Zmax = std::max(e.Zmax, z);
                e.Zmin = std::min(e.Zmin, z);
            }
        });
    };
    auto capa_on = [&](int32_t c) { return c >= 0 && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1; };
    if (puntos)
        for (int32_t i = 1; i <= w.NPuntos; ++i)
            if (i <= w.PtoCapa.Limite_Superior() && capa_on(w.PtoCapa[i])) visita(i);
    if (polis)
        for (int32_t p = 1; p <= std::min(w.NPol, w.Poli_Datos.Limite_Superior()); ++p) {
            const auto& pol = w.Poli_Datos[p];
            if (!capa_on(pol.Capa)) continue;
            const int32_t n = std::min(pol.NVertices, pol.Vertices.Limite_Superior());
            for (int32_t j = 1; j <= n; ++j) visita(pol.Vertices[j]);
        }
    centra();
    v.ZMin = e.Zmin;
    v.ZMax = e.Zmax;
}

void En3D_Proyecta_Lista() {
    Limites_Dibujo();
    auto& e = En3D_Estado;
    auto& v = W.Vista_Estado;
    bool primero = true;
    for (double x : {e.Xmin, e.Xmax})
        for (double y : {e.Ymin, e.Ymax})
            for (double z : {e.Zmin, e.Zmax}) {
                const Punto_Vista p = En3D_Proyecta(x, y, z);
                if (primero) {
                    v.XMax = v.XMin = p.x;
                    v.YMax = v.YMin = p.y;
                    primero = false;
                }
                v.XMax = std::max(v.XMax, p.x); v.XMin = std::min(v.XMin, p.x);
                v.YMax = std::max(v.YMax, p.y); v.YMin = std::min(v.YMin, p.y);
            }
    v.Ancho = (v.XMax - v.XMin) * 1.1;
    v.Alto = (v.YMax - v.YMin) * 1.1;
    v.Desnivel = v.ZMax - v.ZMin;
    v.X0 = v.XMin - (v.XMax - v.XMin) * 0.1 / 2;
    v.Y0 = v.YMin - (v.YMax - v.YMin) * 0.1 / 2;
}

} // namespace qlm
