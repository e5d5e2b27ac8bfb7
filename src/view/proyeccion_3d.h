// The projection of the 3D view: all points into the view arrays, single points and segments into
// the picture, and the shaded-terrain display preset.
#pragma once

#include <cstdint>

namespace qlm {

// Projects every point of the drawing into En3D_Estado.Vista_X / Vista_Y with the current angles
// and exaggeration (an exaggeration of 0 becomes 1). With points, triangles, contours and
// polylines all hidden nothing is projected and the projection is left pending for the next full
// redraw; the view arrays are still sized to the points. Marks the depth order as due.
void En3d_Pon();

// Projects one point whose Z is already exaggerated (ze = Z * E). With pantalla -1 the result is
// in picture coordinates, otherwise in view world coordinates.
void En3D_Proyecta_Punto(double x, double y, double ze, double& px, double& py, int16_t pantalla);

// Projects both ends of a segment (true Z) into picture coordinates; with a width other than 0
// also draws it in the colour, width and style (0 solid, 1 dashed).
void En3D_Proyecta_Segmento(double x1, double y1, double z1, double x2, double y2, double z2, int32_t color,
                            int16_t grosor, int16_t estilo, double& sx1, double& sy1, double& sx2, double& sy2);

// The shaded-terrain display: without a terrain model says "No hay MDT creado"; otherwise shows
// the coloured, shaded terrain with its contours (traced while drawing with trazar -1) and hides
// triangles, points, texts, the grid, and the polylines when `polilineas` is 0.
void Renderizado_comprueba(int16_t trazar, int16_t polilineas);

} // namespace qlm
