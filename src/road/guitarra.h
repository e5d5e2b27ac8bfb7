// The band table ("guitarra") under a longitudinal drawing (X = station, Y = elevation): one row
// per quantity, one column per station, all made of ordinary points, lines and texts of the
// active drawing and laid out in multiples of one text height H below the datum Z0:
//
//   Z0 -  2H ┌──────────── frame ───────────────────────────────┐
//            │ Cotas Rojas Terraplen │ red elevation (fill)      │  values at Z0 -  9H
//   Z0 - 10H │ Cotas Rojas Desmonte  │ red elevation (cut)       │             Z0 - 17H
//   Z0 - 18H │ Cotas de Rasante      │ grade elevation           │             Z0 - 25H
//   Z0 - 26H │ Cotas de Terreno      │ terrain elevation         │             Z0 - 33H
//   Z0 - 34H │ Distáncias Parciales  │ partial distance          │             Z0 - 41H
//   Z0 - 42H │ Distáncias a Origen   │ station X                 │             Z0 - 49H
//   Z0 - 50H │ Perfil Nº             │ station name              │             Z0 - 54H
//   Z0 - 56H └───────────────────────┴───────────────────────────┘
//            Xini - 43H             Xini - 2H                  Xfin + 2H
//   the curvature and superelevation diagrams of the linear work move to Z0 - 62H and Z0 - 70H.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"
#include "kernels/columnas_aparte.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

class Lote_Trabajo;

// Where the last table's header stands: the exaggeration caption of the commands goes with it.
struct Guitarra_Estado_Datos {
    double Xini = 0, Z0 = 0, H = 1;
    int32_t Capa = 0;                      // the "Guitarra" layer
    int32_t Primer_Texto = 0;              // texts of the table begin after this one
};
inline Guitarra_Estado_Datos Guitarra_Estado;
inline const Reinicio_Registrado Guitarra_Estado_reinicio{[] { Guitarra_Estado = Guitarra_Estado_Datos{}; }};

// --- Rows and headers ------------------------------------------------------------------

// The frame, the row lines, the datum text "PC=" and the row captions, and the diagrams moved
// under the table with their captions. Leaves the current layer at 3.
void Texto_cabecera(double Xini, double Xfin, double Z0, double H, int32_t capa, Lote_Trabajo& lote);
// Moves the diagram polylines of the linear work (kinds -101..-103 superelevation, -104 and -105
// curvature) so that each diagram's first vertex lands on its band, with their labels; `hallado`
// becomes 1 when a diagram was moved. Makes layer 3 current.
void Guitarra_Diagramas(double Yc, double Yp, double& hallado, double H, Lote_Trabajo& lote);
// One column of the terrain and grade table: marker, red elevation (fill row when negative, cut
// row when positive, none when it reads "0.00"), grade, name, station, partial distance, terrain.
void Guitarra_Fila_Rasante(const QString& nombre, double X, double parcial, double terreno, double rasante,
                           double roja, double Z0, double H, int32_t capa, double dx, Lote_Trabajo& lote);
// One column of the terrain table: marker, name, station, partial distance, terrain.
void Guitarra_Fila_Terreno(const QString& nombre, double X, double parcial, double terreno, double Z0, double H,
                           int32_t capa, double dx, Lote_Trabajo& lote);

// --- The two tables ----------------------------------------------------------------------

// Terrain and grade line: stations from the cross sections of the current axis when there are
// at least two, else the terrain line resampled every S; columns, red lines, grade-vertex and
// tangent-point labels, elevations exaggerated E times above Z0. H <= 0 becomes 1 and E = 0
// becomes 1 (written back).
void Guitarra_Rasante(int32_t terreno, int32_t& rasante, double& Z0, double& H, double& E, double& S);
// Terrain line alone: stations on its vertices (modo 1; names from the points when `nombres` is
// not 0) or every S metres (S of 1 or more), elevations exaggerated E times above Z0.
void Guitarra_Terreno(int32_t pol, double& Z0, double& H, double& E, double& S, int32_t modo, int32_t no_usado,
                      int16_t nombres);
// Appends points every S along the terrain polyline `pol` (and its last vertex once more) with a
// polyline through them, on the last layer. False (reported) when it cannot.
bool Pol_crea_Terreno_Equid(int32_t pol, double S);

// --- Kernels -------------------------------------------------------------------------------

// The stations of a spacing S from x1 to xn: x1 + k·S (k = 0, 1, ...) while the running sum
// x1 + S + S ... has not passed xn, at most `tope` of them, then xn once more (also when the last
// regular station already equals it). False when the tope stopped them (S = 0 always does).
bool Estaciones_Equidistantes(double x1, double xn, double S, int32_t tope, std::vector<double>& estaciones);
// The ordinates of the polyline (X, Y 1..n) at each abscissa, on the first segment that holds it
// (extended at the ends), as Pol_Y_en_X gives them; a polyline with increasing X is searched by
// bisection.
std::vector<double> Ordenadas_En_Abscisas(std::span<const double> X, std::span<const double> Y,
                                          const std::vector<double>& abscisas);
// The box (world, y up) of a diagram's label of height h and width `ancho`, as the text painter
// sets it at (x, y): turned (orientation 300, a station) or level (0, an element's name).
QRectF Rotulo_Caja(double x, double y, double orientacion, double h, double ancho);
// The X offsets that keep boxes apart as the columns' texts are: taken in the order given (along
// the row), each stays where it is or moves right just `hueco` clear of every box before it that
// it would meet.
std::vector<double> Cajas_Separadas(const std::vector<QRectF>& cajas, double hueco);
// Vertical exaggeration of every point of the active drawing: Z := Y, then Y above Z0 goes E
// times as far from it.
void Guitarra_Exagera(double Z0, double E);
// The exaggeration caption of the last table: the curvature caption becomes "Deformación
// Vertical =" and E, the superelevation caption is emptied; without diagrams the caption is
// added where the curvature caption stands. Texts of the drawing made before the table are never
// touched.
void Guitarra_Rotula_Deformacion(double E);

} // namespace qlm
