// The typical sections in the chain of the linear work: the provisional grade line of an axis
// that has none, the box cut of the regeneration, the platform widths of the typical section,
// and the platform variant of the linear work.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The terrain along the current axis as the grade step takes it (stations and elevations 1..N,
// the last station the axis length), and the grade elevation at each station of the axis.
struct Rasante_Provisional_Datos {
    int32_t N = 0;
    std::vector<double> PK{0}, Z{0};
    std::vector<double> Rasante_Estaciones;  // one per station of the station table, in its order
};
inline Rasante_Provisional_Datos Terreno_Perfil;
inline const Reinicio_Registrado Terreno_Perfil_reinicio{[] { Terreno_Perfil = Rasante_Provisional_Datos{}; }};

// Kernel: the provisional grade vertices over a terrain line (stations ascending): five, from
// `origen` to the last station in quarters of that length; the inner vertices 2 m above and below
// the terrain in turn. Empty when the terrain does not reach beyond `origen`.
struct Vertice_Rasante {
    double PK = 0, Z = 0;
};
std::vector<Vertice_Rasante> Rasante_Provisional(const std::vector<double>& X, const std::vector<double>& Y, double origen);

// Builds the provisional grade line of the current axis when its longitudinal drawing holds no
// grade line and the work has a typical section, and has the drawing rebuilt with it. Returns why
// the axis is still without a grade line afterwards (empty when it has one, made now or before).
QString Clo_Crea_Rasante();

// The box cut of the regeneration: the typical sections fitted onto the axis's sections and their
// volumes; `volumenes` gets the summary and the notices of the fitting (unchanged when the run
// stops).
void Clo_Cajeo(QString& volumenes, int16_t silencioso, int16_t regenerando);

// The platform half-widths and edge heights of the first typical section into the settings; -1
// when there was a typical section.
int16_t Clo_Secc_Anchos();

// The picked plain polyline becomes a platform axis (kind -4001) and the linear work is
// regenerated on it.
void Clo_Obra_Explanada(int32_t pol);

} // namespace qlm
