// The numbers of a platform: its elevation from the outline's vertices, which way round the
// outline is to be walked, the bounding size its terrain model may span, the flattening of a
// slope laid along a corner's bisector, and the damped correction of the cut and fill balancing.
//
// Kernels: no state, no dialogs.
#pragma once

#include <QString>
#include <span>

namespace qlm {

// What a cancelled elevation prompt answers; a vertex elevation of exactly 0 or of this value
// counts as none.
inline constexpr double Cota_Cancelada = -0.0007;

// The mean of the vertex elevations (zeros included); `con_cota` tells whether any vertex has an
// elevation of its own.
double Cota_Media_Plataforma(std::span<const double> z, bool& con_cota);

// Twice the diagonal of the vertices' bounding box (0 without vertices).
double Diagonal_Doble(std::span<const double> x, std::span<const double> y);

// 1 when the outline must be walked backwards so that its right-hand side is its outside (a
// clockwise outline), 0 when forwards will do (counter-clockwise); -1 when it encloses no area.
int Sentido_Plataforma(std::span<const double> x, std::span<const double> y);

// The factor (1 or more) by which the slopes laid along the bisector of a corner whose inner
// angle (from the edge towards the previous vertex round to the edge towards the next, gons) is
// `angulo` are made flatter: 1 / |cos C| with C the angle between the bisector and the square to
// the edges; a straight-on corner or a spike gets 1.
double Factor_Talud_Esquina(double angulo);

// The balancing parameters as the balancing takes them: the swell 0..30 %, the tolerance 1 m3
// for 0.
struct Compensacion_Parametros {
    double Esponjamiento = 0;
    int Intentos = 0;
    double Tolerancia = 0;
};
Compensacion_Parametros Compensacion_Ajusta(Compensacion_Parametros p);

// One try's volumes: D = (1 + swell) cut - fill, the correction C = D over the plan area of cut
// and fill (0 without area); a positive C raises the platform.
struct Compensacion_Paso {
    double Diferencia = 0, Correccion = 0;
};
Compensacion_Paso Compensacion_Calcula(double vol_desmonte, double vol_terraplen, double sup_desmonte, double sup_terraplen,
                                       double esponjamiento);

// Damps a correction against the smallest positive (P) and the negative nearest to zero (N) met
// so far: one larger than P, or below N, is divided by 3; the memories only move towards 0.
double Compensacion_Amortigua(double c, double& P, double& N);

// The height rows of the platform dialog: "( outline ) difference" (outline minus terrain).
QString Plataforma_Fila_Altura(double poligono, double terreno);

} // namespace qlm
