// Longitudinal drawings (X = station, Y = elevation) and the small lookups the profile commands
// make on them: the axis a drawing belongs to, the elevation of a profile polyline at a station
// with its cut-and-fill marker, and the lowest vertex of a polyline.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

class Picture;

// How the elevation at a station was found (Cota_En_Abscisa).
enum class Abscisa_Caso { Ninguno, Tramo, Extiende_Inicio, Extiende_Final };

// Kernel: the ordinate at abscissa `x` of the polyline through (X[1..n], Y[1..n]): the first
// segment in vertex order running from left to right whose X range holds x (a vertical one is
// passed over); otherwise the first segment extended backwards when x lies before the first
// vertex, or the last segment extended forwards when it lies after it; 0 when none applies.
double Cota_En_Abscisa(std::span<const double> X, std::span<const double> Y, double x, Abscisa_Caso& caso);

// The plan vertices of polyline `pol` of the active drawing as X, Y (1..n, element 0 unused); a
// polyline index out of range raises error 9.
void Pol_Vertices_XY(int32_t pol, std::vector<double>& X, std::vector<double>& Y);

// The axis number of the active drawing: a name holding "Rasante Eje " and longer than 12
// characters gives the number written from its 13th character, taken to the nearest whole
// number (halves to even); any other name, or 0, gives 1.
int32_t Dibujo_Eje_Numero();
// The same rule on a name.
int32_t Eje_De_Nombre(const QString& nombre);

// The elevation of polyline `pol` of the active drawing at station `pk`. With `dibuja` -1 the
// cut-and-fill marker against the terrain elevation `terreno` is drawn on `imagen` (and its base
// line); nothing is drawn without a picture. A polyline index out of range raises error 9.
double Perfil_Cota_en_PK(double pk, int32_t pol, double terreno, int16_t dibuja, Picture* imagen);
// Picture row of the base of the cut-and-fill markers: a fixed level near the bottom of the
// picture while the marker-level switch is on, else the datum of the "INICIO" text (its third
// point), else near the bottom.
double Marcas_Base(const Picture& imagen);
// The cut-and-fill marker at station `pk` between grade `z` and terrain `terreno`: green where the
// terrain is not above the grade (fill), red otherwise, then a dotted white line from the lower of
// the two down to `base`.
void Marca_Corte_Relleno(Picture& imagen, double pk, double z, double terreno, double base);
// The dotted line in the colour of polyline `pol`'s layer from (pk, z) to the vertex (x, y) whose
// segment was extended to reach the station.
void Marca_Extension(Picture& imagen, double pk, double z, double x, double y, int32_t pol);
// The same lookup without drawing.
double Pol_Y_en_X(double x, int32_t pol);
// The lowest Y among the polyline's vertices (0 and a report on failure).
double Pol_Y_min(int32_t pol);

} // namespace qlm
