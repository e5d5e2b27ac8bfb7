// Small geometric services of the drawing commands: the angle at a polyline vertex with its
// bisector, and the three-point rubber rectangles with the figure they leave for the commands.
#pragma once

#include "core/estado.h"
#include "core/geometria.h"

#include <QPointF>
#include <array>
#include <cstdint>

namespace qlm {

class Picture;

// The angle between the two segments (0..200) and their lengths.
double Bisectriz2(double x1, double y1, double xv, double yv, double x2, double y2, double& d1, double& d2);

// The figure of the last three-point rectangle.
struct Rectangulo_3P_Datos {
    QPointF Eje_Inicio, Eje_Fin;
    std::array<QPointF, 4> Esquinas{};     // in the order of a walk round the rectangle
    double Largo = 0, Ancho = 0, Semiancho = 0;
    int16_t Sentido = 0;                   // -1 when X2 < X3
    int16_t Relleno = 0;                   // -1: the area rectangle is filled
};

struct Rectangulos_Estado_Datos {
    Rectangulo_3P_Datos Rectangulo_3P;     // the figure the three-point commands build from
};

inline Rectangulos_Estado_Datos Rectangulos_Estado;
inline const Reinicio_Registrado Rectangulos_Estado_reinicio{[] { Rectangulos_Estado = Rectangulos_Estado_Datos{}; }};

// The figures of the two routines below for P1, P2, P3, without drawing; false when the base
// P2-P3 has no length.
bool Rectangulo_Traza_Figura(double x1, double y1, double x2, double y2, double x3, double y3,
                             Rectangulo_3P_Datos& figura);
bool Rectangulo_Area_Figura(double x1, double y1, double x2, double y2, double x3, double y3,
                            Rectangulo_3P_Datos& figura);

// With the XOR pen (rubber bands) both draw into the picture's overlays.
// Rectangle centred on the base line P3-P2, from P3 to the foot of P1, half as wide as P1's
// distance; its axis light cyan, sides white. Guardar: write the figure.
void Dos_Puntos_Traza(Picture& Imagen, double x1, double y1, double x2, double y2, double x3, double y3,
                      int ancho, bool guardar);
// Rectangle on the side P2-P3 whose opposite side passes through P1; filled when the stored
// figure asks for it.
void Dos_Puntos_Area(Picture& Imagen, double x1, double y1, double x2, double y2, double x3, double y3,
                     bool guardar);

} // namespace qlm
