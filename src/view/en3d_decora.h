// What the 3D view draws around the projected model: the bounding box of the extents (with the
// selection window raised as a prism), the grey base faces, the X/Y/Z axis gizmo with its letters,
// a marker on the view centre and the square widget that shows rotate-with-the-mouse mode. The
// box and the faces are painted into the drawing picture; the gizmo, the marker and the widget
// are marks over it, kept here in picture units and painted by the drawing area over its picture.
#pragma once

#include "core/estado.h"

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace qlm {

struct En3D_Linea {
    bool Visible = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const En3D_Linea&) const = default;
};

struct En3D_Forma {
    bool Visible = false;
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct En3D_Controles_Datos {
    En3D_Linea LinX, LinY, LinZ;           // the gizmo's axes
    En3D_Forma LabXX, LabYY, LabZZ;        // their letters "X", "Y", "Z" (Left, Top)
    En3D_Forma SapeLupa{false, 0, 0, 16, 16}; // the marker on the view centre
    En3D_Forma Shape3{false, 0, 0, 80, 80};   // the rotation widget's square
    // The widget's side handles: 0 top, 2 left, 3 right, 4 bottom (1 is not used).
    std::array<En3D_Forma, 5> Shape4{{{false, 0, 0, 10, 10}, {}, {false, 0, 0, 10, 10}, {false, 0, 0, 10, 10},
                                      {false, 0, 0, 10, 10}}};
};
inline En3D_Controles_Datos En3D_Controles;
inline const Reinicio_Registrado En3D_Controles_reinicio{[] { En3D_Controles = En3D_Controles_Datos{}; }};

// ---- Kernel: the box.

struct Segmento_3D {
    double x1, y1, z1, x2, y2, z2;
    int32_t color;                         // RGB
    int16_t estilo;                        // 0 solid, 1 dashed
};

// The 12 edges of the box (its hidden upper-back edges dashed), then, with a window
// (xa, ya)-(xb, yb), the 12 edges of the window raised from zmin to zmax: its lower rectangle in
// white, its upper one in yellow, its uprights in white.
std::vector<Segmento_3D> Caja_Segmentos(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax,
                                        const double* ventana);

// ---- The painters and the marks.

// Draws the box of the extents when `mostrar` is -1, and the selection window as a prism while
// one is being set. A failing edge is passed over.
void Vista3D_Caja_Dibuja(int16_t mostrar);
// Draws the floor and the back wall of the box in grey, shaded, when the base is on.
void Vista3D_Base_Dibuja();
// A four-cornered face of the model (true coordinates) projected and filled with its colour
// shaded by the plane of its first three projected corners.
void Poligono_Relleno_Dibuja(const double* x, const double* y, const double* z, int32_t color);
// Places the gizmo's axes and letters and the centre marker for the current angles.
void Ejes_3D();
// Shows (-1) or hides (0) the gizmo, and sets the switch to match.
void Ver_Ejes(int16_t d);
// Shows and places the rotation widget while the view is on in rotate mode; hides it otherwise.
void En3D_Coloca_Controles();

// Paints the marks that are shown over the drawing picture.
void En3D_Controles_Pinta(QPainter& p);

} // namespace qlm
