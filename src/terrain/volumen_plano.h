// The terrain model inside a closed polyline measured against a horizontal plane: every model
// triangle whose test point lies inside the polyline counts whole, its volume its mean height
// above the plane times its plan area. Above the plane is cut, below it fill.
#pragma once

#include "terrain/modelo_tri.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The triangles whose test point, halfway from the first corner to the middle of the opposite
// side, lies inside the polygon PX, PY (1..m, entry 0 unused, the last vertex the repeat of the
// first), both taken to whole centimetres (rounded) from the polygon's smallest X and Y.
std::vector<int32_t> Triangulos_En_Poligono(const Modelo_Tri& m, std::span<const double> PX,
                                            std::span<const double> PY, int32_t n);

// The signed volume of triangle t above the plane (mean height of its corners minus the plane,
// times its plan area); the plan area in `area`.
double Volumen_Triangulo(const Modelo_Tri& m, int32_t t, double plano, double& area);

struct Volumen_Plano_Sumas {
    double Neto = 0, Desmonte = 0, Terraplen = 0;  // signed sums; fill is negative
    double Area_Triangulos = 0;
};
Volumen_Plano_Sumas Volumen_Contra_Plano(const Modelo_Tri& m, std::span<const int32_t> triangulos, double plano);

// The nine-line listing, lines joined by CR LF and none after the last.
QString Volumen_Plano_Listado(int32_t pol, double area_pol, double plano, const Volumen_Plano_Sumas& s);

// The step of the command "Volumen_Poli" on polyline p: finds the triangles, asks the plane and
// shows the listing; the command ends.
void Volumen_Polilinea_Orden(int32_t p);
// Finds the triangles inside polyline p, asks for the plane and builds the listing; the listing
// stays empty when no triangle lies inside or no plane is given.
void Volumen_Polilinea_Plano(int32_t p, QString& listado);

} // namespace qlm
