// The coordinate grid of a plan: marks at whole multiples of the grid intervals round the points
// of the drawing, with the X values along the bottom and the Y values along the right. It is
// painted as an overlay at every full redraw while it is shown, and can be created once as
// points, two-point polylines and texts on a layer of its own.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>

namespace qlm {

class Picture;

// The fields of the grid block of a drawing's display switches, by their meaning.
namespace cuadricula {
inline double& Horizontal(Bloque_Cuadricula& c) { return c.Cuadricula_Paso_X; }
inline double& Vertical(Bloque_Cuadricula& c) { return c.Cuadricula_Paso_Y; }
inline int32_t& Color(Bloque_Cuadricula& c) { return c.Largos1[0]; }
inline int32_t& Color_Textos(Bloque_Cuadricula& c) { return c.Largos1[1]; }
inline int32_t& Textos(Bloque_Cuadricula& c) { return c.Largos1[2]; }     // 1: coordinates written
inline int32_t& Ver(Bloque_Cuadricula& c) { return c.Largos1[3]; }        // 1: painted by the redraw
inline int32_t& Estilo(Bloque_Cuadricula& c) { return c.Largos1[4]; }     // 1 cross, 2 dot, 3 lines
inline int16_t& Decimales(Bloque_Cuadricula& c) { return c.Entero; }
inline int32_t& Crear(Bloque_Cuadricula& c) { return c.Largos2[0]; }      // 1: created at the next pass
inline int32_t& Izquierda(Bloque_Cuadricula& c) { return c.Largos2[1]; }
inline int32_t& Derecha(Bloque_Cuadricula& c) { return c.Largos2[2]; }
inline int32_t& Arriba(Bloque_Cuadricula& c) { return c.Largos2[3]; }
inline int32_t& Abajo(Bloque_Cuadricula& c) { return c.Largos2[4]; }
} // namespace cuadricula

// The lattice: columns X1 + i × H for i = 0..nx, rows Y1 + j × V for j = 0..ny.
struct Cuadricula_Reja {
    double X1 = 0, Y1 = 0, H = 0, V = 0;
    int32_t nx = 0, ny = 0;
    double X(int32_t i) const { return X1 + i * H; }
    double Y(int32_t j) const { return Y1 + j * V; }
};
// The lattice round the extents, widened by the extra intervals left, right, top and bottom.
Cuadricula_Reja Cuadricula_Limites(double xmin, double xmax, double ymin, double ymax, double H, double V,
                                   int32_t izq, int32_t der, int32_t arriba, int32_t abajo);
// The same with the density limits: while there are more than 200 columns the horizontal
// interval grows tenfold; while there are more than 1000 rows the vertical interval grows a
// hundredfold and `ver` becomes 0. H and V come back as used.
Cuadricula_Reja Cuadricula_Limitada(double xmin, double xmax, double ymin, double ymax, double& H, double& V,
                                    int32_t izq, int32_t der, int32_t arriba, int32_t abajo, int32_t& ver);

// The grid pass of the full redraw: paints the grid on `pic` (and on the page while printing).
void Dibuja_Cuadricula(Picture& pic);
// Creates the grid's entities when the creation dialog armed it (once; nothing stays pending).
void Cuadricula_Crea_Pendiente();

// "Crear Cuadrícula:" (command 5311): when accepted, arms the creation.
void Cuadricula_Crea();
// "Cuadrícula:": the grid's display settings.
void Cuadricula_Propiedades();

} // namespace qlm
