// Moving, rotating and mirroring the selection; turning the whole drawing.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The state of an interactive rotation, from its reference click to its final click.
struct Giro_Estado_Datos {
    double Cx = 0, Cy = 0;                 // centre
    std::vector<int32_t> Puntos;           // marked points, ascending
    std::vector<double> X, Y;              // their coordinates when the rotation started
    std::vector<double> TX, TY, TX2, TY2, TX3, TY3; // the selected texts' three points then
    double Ultimo = 0;                     // last rotation value (gons)
};

inline Giro_Estado_Datos Giro_Estado;
inline const Reinicio_Registrado Giro_Estado_reinicio{[] { Giro_Estado = Giro_Estado_Datos{}; }};

// Moves the marked points and the selected texts by the pending offset (the command then ends
// keeping the selection).
void Seleccion_mover();
// Marks the points and keeps their coordinates and the selected texts' points for the rotation;
// gathers the polyline segments that follow the turned points.
void Seleccion_Giro_Guarda();
// Mode 0: turns the selection so that the reference direction points at (x, y); mode -1: turns
// the texts' orientations by the last value and ends the rotation.
void Seleccion_girar(double x, double y, int16_t modo);
// Turns every point and text of the drawing about (cx, cy) by `angulo` gons (anticlockwise).
void Girar_Todo(double cx, double cy, double angulo);
// Mirrors the selection: mode "" about the command's base and current points, "X"/"Y" about the
// vertical/horizontal line through (x, y), "XP"/"YP" likewise with a cross slope on the copy.
// `copia` -1 first duplicates the selection and mirrors the duplicates.
void Simetria_seleccion(int16_t copia, const QString& modo, double& x, double& y);

} // namespace qlm
