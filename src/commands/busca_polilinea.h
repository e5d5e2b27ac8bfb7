// The polyline picker: the polyline under the cursor, the candidates for F5/F7, the highlight of
// a polyline and its side under the cursor.
#pragma once

#include "view/polilineas_indice.h"
#include "view/sel_senala.h"
#include "work/sel_indices.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// Pick tolerance of polyline segments, contour segments and triangle edges, in pixels.
inline constexpr double Tolerancia_Pol_Px = 3.0;

// The polyline under (x, y): the first hit in index order, or the one chosen among the
// candidates with F5. `pol` receives it (0 none) and `seg` the position of the segment's first
// vertex; both are left alone on the early returns (polylines hidden, damaged table).
void Polilinea_cercana(double x, double y, int32_t& pol, int32_t& seg);

// Why no polyline is taken at world (x, y): none in the drawing, polylines hidden, the one there
// on a layer that is off, or none there. The text a picking step shows.
QString Polilinea_Por_Que_No(double x, double y);

// The candidates under (x, y) into Captura.Pol_Juntas; result their count when 2 or more, else 0.
int32_t Polilinea_juntas(double x, double y);

// Deletes polyline p (and its points) and redraws: the click of "BorraPolilinea_Y_puntos".
void Pol_Elimina_Orden(int32_t p);

// F5 among the candidates: the next one becomes the highlighted polyline.
void Pol_Juntas_Permuta();

} // namespace qlm
