// Command 4219: the longitudinal profile of a plan polyline from the surveyed points near it,
// without a terrain model. Each visible point within the band of a segment is projected onto it;
// its station is the projection's distance from the polyline's start and its elevation its own Z;
// the vertices are stations of their own.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// One station of the profile.
struct Regresion_Entrada {
    double Estacion = 0, Cota = 0;
    QString Rotulo;
    int32_t Punto = 0;                     // the projected point (0 for a vertex entry)
    double Pie_X = 0, Pie_Y = 0;           // its foot on the segment
};

// Kernel: the entries of the polyline (XY 1..n) for the points (1..m, only those with `activo`),
// band half width `franja`, in station order. Entry 1 is the start (station 0, elevation of the
// second entry, "V-1"); each segment's end gets an entry "V-j" at the cumulative length unless a
// projected point already reached it, with the elevation of the last point taken before it.
// Segment ends are never projected onto their own segment.
std::vector<Regresion_Entrada> Regresion_Entradas(std::span<const double> VX, std::span<const double> VY,
                                                  std::span<const int32_t> vertices, std::span<const double> PX,
                                                  std::span<const double> PY, std::span<const double> PZ,
                                                  Textos_Vista nombres, std::span<const char> activo,
                                                  double franja);

// The settings dialog "Perfil por Regresión:"; false when cancelled (the settings then keep the
// defaults written before it).
bool Propiedades_Regresion();

// The profile of polyline `pol` (0: only the dialog when `dialogo` is -1) shown in the quick-profile
// window with its projection lines on the drawing; with `crear` not 0 and at least two stations,
// a new LONGITUDINAL drawing "P. Regresión" with its terrain band table.
void Perfil_por_Regresion(int32_t pol, int16_t dialogo, int16_t crear);

// Command 4219: the dialog, then the pick of the polyline (hover shows the profile).
void Regresion_Orden();

} // namespace qlm
