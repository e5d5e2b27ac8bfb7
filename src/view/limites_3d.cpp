#include "view/limites_3d.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "view/en3d_estado.h"
#include "view/giro_3d.h"

#include <algorithm>

namespace qlm {

void Limites_Calcula() {
    auto& w = W;
    auto& e = En3D_Estado;
    auto& v = w.Vista_Estado;
    if (w.NTri < 1) return;
    const int32_t a0 = w.Tri1[0];
    v.XMax = v.XMin = e.Xs[a0];
    v.YMax = v.YMin = e.Ys[a0];
    v.ZMax = v.ZMin = e.Zs[a0];
    for (int32_t t = 0; t <= w.NTri; ++t) {
        for (int32_t k : {w.Tri1[t], w.Tri2[t], w.Tri3[t]}) {
            v.XMax = std::max(v.XMax, e.Xs[k]);
            v.XMin = std::min(v.XMin, e.Xs[k]);
            v.YMax = std::max(v.YMax, e.Ys[k]);
            v.YMin = std::min(v.YMin, e.Ys[k]);
            v.ZMax = std::max(v.ZMax, e.Zs[k]);
            v.ZMin = std::min(v.ZMin, e.Zs[k]);
        }
    }
    if (w.Ver_Flags.Puntos_Ver() == 0) {
        e.Caja_XMax = v.XMax; e.Caja_XMin = v.XMin;
        e.Caja_YMax = v.YMax; e.Caja_YMin = v.YMin;
        e.Caja_ZMax = v.ZMax; e.Caja_ZMin = v.ZMin;
    }
}

void Limites_Dibujo() {
    auto& w = W;
    auto& e = En3D_Estado;
    auto& v = w.Vista_Estado;
    // Each statement that fails is passed over.
    Salta_Fallo([] { Limites_Calcula(); });
    const auto& f = w.Ver_Flags;
    const bool puntos = f.Puntos_Ver() == 1, polis = f.Polilineas_Ver == 1;
    auto centra = [&] {
        e.Xc = (e.Caja_XMax + e.Caja_XMin) / 2;
        e.Yc = (e.Caja_YMax + e.Caja_YMin) / 2;
        e.Zc = (e.Caja_ZMax + e.Caja_ZMin) / 2;
    };
    if (!puntos && !polis) {
        if (w.NTri >= 1) centra();
        return;
    }
    bool empezada = false;
    const bool terreno = w.NTri >= 1 && (f.Terreno.MDT_Ver != 0 || f.Terreno.Curvas_Ver != 0);
    auto visita = [&](int32_t i) {
        Salta_Fallo([&] {
            const double x = e.Xs[i], y = e.Ys[i], z = e.Zs[i];
            const bool sin_z = z == 0 && e.Solo_2D == -1;
            if (!empezada) {
                if (sin_z) return;
                if (terreno) {
                    e.Caja_XMax = v.XMax; e.Caja_XMin = v.XMin;
                    e.Caja_YMax = v.YMax; e.Caja_YMin = v.YMin;
                    e.Caja_ZMax = v.ZMax; e.Caja_ZMin = v.ZMin;
                    empezada = true;
                    return;
                }
                e.Caja_XMax = e.Caja_XMin = x;
                e.Caja_YMax = e.Caja_YMin = y;
                e.Caja_ZMax = e.Caja_ZMin = z;
                empezada = true;
                return;
            }
            e.Caja_XMax = std::max(e.Caja_XMax, x); e.Caja_XMin = std::min(e.Caja_XMin, x);
            e.Caja_YMax = std::max(e.Caja_YMax, y); e.Caja_YMin = std::min(e.Caja_YMin, y);
            if (!sin_z) {
                e.Caja_ZMax = std::max(e.Caja_ZMax, z);
                e.Caja_ZMin = std::min(e.Caja_ZMin, z);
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
    v.ZMin = e.Caja_ZMin;
    v.ZMax = e.Caja_ZMax;
}

void En3D_Proyecta_Lista() {
    Limites_Dibujo();
    auto& e = En3D_Estado;
    auto& v = W.Vista_Estado;
    bool primero = true;
    for (double x : {e.Caja_XMin, e.Caja_XMax})
        for (double y : {e.Caja_YMin, e.Caja_YMax})
            for (double z : {e.Caja_ZMin, e.Caja_ZMax}) {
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
