// State of the parallel 3D view of the active drawing.
//
// How the view meets the rest of the program:
// - The stored coordinates W.PtoX, W.PtoY, W.PtoZ always hold the true coordinates, also while
//   the view is on. Saving, packing, exporting, deleting, undo and autosave never see anything
//   else, and code that needs plan coordinates simply reads them.
// - The projection writes into the view arrays `Vista_X`, `Vista_Y` (one element per point, the
//   same indices as the point arrays; world units relative to the view centre, so the centre
//   projects to (0, 0)). Painters and pickers read the point positions through PtoX_Vista() and
//   PtoY_Vista(), which give the view arrays while the view is on and the stored arrays
//   otherwise; their Z is always W.PtoZ.
// - The painters follow the paint orders of view/en3d_orden.h (the depth order of the view's
//   triangles, the order of the faces of solids); the model's own arrays are never permuted.
// - `Activa` is -1 while the view is on.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"
#include "core/registros.h"
#include "work/giro_3d.h"

#include <QImage>

#include <cstdint>

namespace qlm {

struct En3D_Estado_Datos {
    int16_t Activa = 0;                    // -1 while the 3D view is on
    double Exageracion = 0;                // vertical exaggeration E; 0 stands for 1

    // Extents box of the true coordinates (Z unexaggerated) and the view centre, from
    // Limites_Dibujo.
    double Xmax = 0, Ymax = 0, Zmax = 0, Xmin = 0, Ymin = 0, Zmin = 0;
    double Xc = 0, Yc = 0, Zc = 0;

    // View angles (radians); the projection turns by Rz + Of about Z.
    double Rx = -1.2, Ry = 0, Rz = 0;
    double Of = 1.0;

    // Switches, -1 true.
    int16_t Caja = -1;                     // bounding box drawn
    int16_t Base = 0;                      // grey base faces drawn
    int16_t Vista2D = 0;                   // points at Z exactly 0 left out of the Z extents
    int16_t Ejes = -1;                     // axis gizmo shown

    // Rotation with the mouse.
    int16_t Rotar_Raton = 0;               // -1 while rotate mode is on
    int16_t Arrastre_Armado = 0;           // -1 once a drag anchor was taken
    double Xr0 = 0.6, Yr0 = 0.7;           // drag anchor, picture units
    double Rx0 = 0, Ry0 = 0, Rz0 = 0;      // angles at the anchor
    int16_t Arrastrando = 0;               // -1 while a drag step is redrawn (light redraw)

    int16_t Proyeccion_Pendiente = 0;      // -1: the next full redraw projects first
    int16_t En3D_Reordenar = 0;            // -1: the next full redraw (not a drag step) re-sorts

    // The plan view while the 3D view is on.
    qlm::Vista_Estado Vista_Guardada;
    // The exaggeration the plan's slope shading had before the view opened (given back when it
    // closes), and the one chosen in the view (taken again when it opens); 0 none yet.
    double Exageracion_Plano = 0, Exageracion_3D = 0;
    // The plan picture as it was when the view was opened, shown again at once when it closes.
    QImage Plano_Foto;

    // The open/close command: 1 while the view is open as far as it is concerned; the texts
    // switch it hid on opening.
    int16_t Vista3D_Abierta = 0;
    int32_t Textos_Recordados = 0;

    // Projected X and Y of every point (index as the point arrays), while the view is on.
    Arreglo<double> Vista_X, Vista_Y;
    // The projection they were made with (once Vista_Proyectada is -1): the angles may change
    // before the next projection (rotate mode off puts back the anchor's), and what is placed among
    // the drawn points follows the picture as it stands.
    Giro_3D Giro_Vista;
    int16_t Vista_Proyectada = 0;
    // The point arrays as they were projected (shared, not copied): a command that moves a point
    // leaves them behind, and the next redraw projects again.
    Arreglo<double> Proyectadas_X, Proyectadas_Y, Proyectadas_Z;
};

inline En3D_Estado_Datos En3D_Estado;
inline const Reinicio_Registrado En3D_Estado_reinicio{[] { En3D_Estado = En3D_Estado_Datos{}; }};

// The X and Y of the points where they are drawn and picked. View arrays that do not cover the
// points yet (the next full redraw projects them) are not used.
// Whether the view arrays were projected from the point arrays as they stand.
inline bool En3D_Proyeccion_Al_Dia() {
    const auto& e = En3D_Estado;
    return e.Proyectadas_X.Comparte_Con(W.PtoX) && e.Proyectadas_Y.Comparte_Con(W.PtoY) &&
           e.Proyectadas_Z.Comparte_Con(W.PtoZ);
}

inline const Arreglo<double>& PtoX_Vista() {
    const auto& e = En3D_Estado;
    return e.Activa == -1 && e.Vista_X.Limite_Superior() >= W.NPuntos ? e.Vista_X : W.PtoX;
}
inline const Arreglo<double>& PtoY_Vista() {
    const auto& e = En3D_Estado;
    return e.Activa == -1 && e.Vista_Y.Limite_Superior() >= W.NPuntos ? e.Vista_Y : W.PtoY;
}

} // namespace qlm
