// Superelevation of the current axis in the work: its singular points, the superelevation
// diagram and the curvature band as the work holds them, the slopes at a station, and the
// listing of the singular points. The diagram is derived once for the axis's main points, the
// settings and its vertex count, kept with them and derived again only when they change: the
// cross sections, the drawings of the diagram and the listing all read that one diagram.
#pragma once

#include "core/estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_calculo.h"
#include "road/peralte_diagrama.h"

#include <cstdint>
#include <memory>

namespace qlm {

// The superelevation of the current axis with the settings as loaded now, for the typical
// sections fitted station by station: derive once, then read each station off the diagram.
struct Peralte_Eje_Datos {
    Peralte_Ajustes_Datos Ajustes;
    Puntos_PK Singulares;
    Peralte_Diagrama_Datos Diagrama;
    bool Aplicado = false;                 // superelevation on and P above B: the diagram counts
    // Left and right slopes (percent) at pk, as Clo_Peralte reads them: unchanged while
    // superelevation is not applied or where no diagram segment holds the station; `lado` the
    // side of the curve that governs pk (unchanged on a straight).
    void En_PK(double pk, double& izq, double& dch) const;
    void En_PK(double pk, int16_t& lado, double& izq, double& dch) const;
};
struct Peralte_Estado_Datos {
    Puntos_PK Ptos_Singulares;                 // as Clo_Ver_Ptos_Singul last took them
    Peralte_Diagrama_Datos Peralte_Diagrama;   // as the drawings of the diagram last took it
    Curvatura_Diagrama_Datos Curvatura_Diagrama;
    // What the kept data were derived from.
    std::shared_ptr<const Peralte_Eje_Datos> Eje_Calculado;
    Puntos_PK Eje_Calculado_De;
    int32_t Eje_Calculado_Vertices = 0;
};

inline Peralte_Estado_Datos Peralte_Estado;
inline const Reinicio_Registrado Peralte_Estado_reinicio{[] { Peralte_Estado = Peralte_Estado_Datos{}; }};

// The main points of the computed current axis (its first and last station and every labelled
// station between them except "M.").
Puntos_PK Eje_Puntos_Principales();
// The vertex count of the current axis polyline as last computed (2: one straight).
int32_t Eje_NVertices();

// Takes the singular points of the superelevation the sections are built with (Peralte_Eje, the
// settings loaded first) into Peralte_Estado; `transicion` becomes the transition of its arcs
// without clothoids (Transicion_Arcos). With `mostrar` not 0, the listing of the main points, the
// singular points as the diagram uses them (in station order; with superelevation not applied
// only the ends of the axis) and the slopes every cross-section drawing is built with is shown
// ("P.Singulares").
void Clo_Ver_Ptos_Singul(int16_t mostrar, double& transicion);
void Clo_Ver_Ptos_Singul();

// The slopes a cross section at the station is built with (settings loaded first): the diagram's
// (the crown -B on both sides where it does not reach) as the typical section of the station's
// range turns them (Peralte_Construido); `lado` the side of the curve that governs the station
// (unchanged on a straight). Nothing changes while superelevation is off or P is not above B.
void Clo_Peralte_de_PK(double pk, int16_t& lado, double& izq, double& dch);

// Takes the superelevation diagram into Peralte_Estado for the drawings: the slopes the sections
// are built with (Peralte_Construido::Diagrama, settings loaded first), empty while
// superelevation is off or P is not above B, and for an axis of one straight.
void Clo_Peraltes_Calcula();
// Rebuilds the curvature band (kept as it was for an axis without main points).
void Clo_Peraltes_Diagrama();

// The slopes the diagram gives at a station (settings loaded first); `izq` and `dch` keep the
// caller's values while superelevation is off or no diagram segment holds the station. `lado` is
// neither read nor set.
void Clo_Peralte(double pk, int16_t& lado, double& izq, double& dch);

// The superelevation of the current axis with the settings loaded now: the one diagram every
// output reads.
std::shared_ptr<const Peralte_Eje_Datos> Peralte_Eje();

} // namespace qlm
