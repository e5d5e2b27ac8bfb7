/*
 * Projects the drawing's points, or single points and segments, with the view centre, angles and
 * exaggeration kept in En3D_Estado. En3d_Pon refills the view arrays as a whole and records the
 * rotation and point arrays used; the single-item functions work from the current angles each time
 * and store nothing there. The shading preset only sets display switches and leaves the drawing to
 * a later redraw.
 */
#include "view/proyeccion_3d.h"

#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/terreno_vista.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <algorithm>

namespace qlm {

namespace {

// Only these four switches count, and only at the value 1; with texts alone switched on, the
// projection is still put off.
bool algo_visible_3d() {
    const auto& f = W.Ver_Flags;
    return f.Puntos_Ver() == 1 || f.Terreno.MDT_Ver == 1 || f.Terreno.Curvas_Ver == 1 || f.Polilineas_Ver == 1;
}

// Sizes the view arrays to the points, keeping what they hold; with `escritas` (the projection
// writes every entry right after) a new size leaves them unset instead of cleared first.
void vista_dimensiona(bool escritas) {
    auto& e = En3D_Estado;
    // A negative count is taken as 0, which still leaves slot 0 in the arrays.
    const int32_t n = std::max(W.NPuntos, 0);
    for (Arreglo<double>* a : {&e.Vista_X, &e.Vista_Y}) {
        if (a->Limite_Superior() == n) continue;
        if (escritas) a->Redim_Sin_Valores(n);
        else a->Redim_Preserve(n);
    }
}

} // namespace

void En3d_Pon() {
    Guarda_Procedimiento(QStringLiteral("En3d_Pon en 0"), [] {
        auto& e = En3D_Estado;
        if (e.Exageracion == 0) e.Exageracion = 1.0;
        e.Proyeccion_Pendiente = 0;
        const Trabajo& w = W;
        const bool visible = algo_visible_3d();
        // Every entry is projected below when the point arrays hold them all.
        vista_dimensiona(visible && std::min({w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(),
                                              w.PtoZ.Limite_Superior()}) >= std::max(w.NPuntos, 0));
        if (!visible) {
            // Leaves the rotation, Vista_Proyectada and the recorded point arrays as they were,
            // since no point has been projected.
            e.Proyeccion_Pendiente = -1;
            return;
        }
        auto vx = e.Vista_X.Datos_Escritura(), vy = e.Vista_Y.Datos_Escritura();
        // The spare slot 0 keeps its plan position, as markers placed there expect.
        if (!vx.empty() && w.PtoX.Tamano() > 0 && w.PtoY.Tamano() > 0) {
            vx[0] = w.PtoX.Datos()[0];
            vy[0] = w.PtoY.Datos()[0];
        }
        // Taken once before the threads start, so that every part is projected with the same
        // rotation.
        e.Giro_Vista = En3D_Giro();
        e.Vista_Proyectada = -1;
        // A large work's points by a few threads, each over a part of them.
        const int32_t n = w.NPuntos;
        const size_t partes = n >= 200000 ? Hilos_Disponibles(8) : 1;
        En_Paralelo(partes, [&](size_t h) {
            // Parts start at 1, as slot 0 was filled above: 200000 points in 8 parts give 1 to
            // 25000, 25001 to 50000 and so on, so no two threads write the same entry.
            const int32_t desde = 1 + int32_t(int64_t(n) * int64_t(h) / int64_t(partes));
            const int32_t hasta = int32_t(int64_t(n) * int64_t(h + 1) / int64_t(partes));
            Giro_Proyecta_Puntos(e.Giro_Vista, w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), vx, vy, desde, hasta);
        });
        e.Proyectadas_X = w.PtoX, e.Proyectadas_Y = w.PtoY, e.Proyectadas_Z = w.PtoZ;
        e.En3D_Reordenar = -1;
    });
}

void En3D_Proyecta_Punto(double x, double y, double ze, double& px, double& py, int16_t pantalla) {
    const auto& e = En3D_Estado;
    const double ex = e.Exageracion;
    // Zc is a true height, so it is exaggerated before being subtracted: with z 110, Zc 100 and E
    // 2, ze is 220 and the height passed on is 20.
    const Punto_Vista p = Coordenadas_Gira(x - e.Xc, y - e.Yc, ze - ex * e.Zc, e.Rx, e.Ry, e.Rz + e.Of);
    px = p.x;
    py = p.y;
    if (pantalla == -1) {
        px = Pantalla_X(px);
        py = Pantalla_Y(py);
    }
}

void En3D_Proyecta_Segmento(double x1, double y1, double z1, double x2, double y2, double z2, int32_t color,
                            int16_t grosor, int16_t estilo, double& sx1, double& sy1, double& sx2, double& sy2) {
    const auto& e = En3D_Estado;
    auto extremo = [&](double x, double y, double z, double& sx, double& sy) {
        // Gives the same height as En3D_Proyecta_Punto from a true Z: (110 - 100) * 2 = 20.
        const Punto_Vista p = Coordenadas_Gira(x - e.Xc, y - e.Yc, (z - e.Zc) * e.Exageracion, e.Rx, e.Ry, e.Rz + e.Of);
        sx = Pantalla_X(p.x);
        sy = Pantalla_Y(p.y);
    };
    extremo(x1, y1, z1, sx1, sy1);
    extremo(x2, y2, z2, sx2, sy2);
    if (grosor == 0) return;
    Picture& pic = Pic_Dibujo();
    pic.DrawWidth = grosor;
    pic.DrawStyle = estilo;
    pic.Line(sx1, sy1, sx2, sy2, color);
    // Goes back to width 1 and solid style, not to the values the picture had before the call.
    pic.DrawWidth = 1;
    pic.DrawStyle = 0;
}

void Renderizado_comprueba(int16_t trazar, int16_t polilineas) {
    Trabajo& w = W;
    // Checked before any switch is touched, so a work without triangles keeps its display as it
    // was.
    if (!Hay_Triangulos(w)) {
        MsgBox(QStringLiteral("No hay MDT creado"), msg::Ok | msg::Informacion, QStringLiteral("Renderizado:"));
        return;
    }
    auto& f = w.Ver_Flags;
    auto& t = f.Terreno;
    t.MDT_Ver = 0;
    t.Curvas_Ver = 1;
    t.MDT_Coloreado = 2;
    t.Curvas_Metodo = 0;
    f.Puntos_Ver() = 0;
    f.Textos_Ver() = 0;
    f.Cuadricula.Cuadricula_Ver() = 0;
    // Any other value leaves the polylines as they are; it does not switch them on.
    if (polilineas == 0) f.Polilineas_Ver = 0;
    // Must follow the reset of Curvas_Metodo to 0 above, which is what every other value of trazar
    // keeps.
    if (trazar == -1) t.Curvas_Metodo = 1;
    Terreno_Vista.Sombreado_MDT = -1;
}

} // namespace qlm
