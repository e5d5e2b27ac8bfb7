// The crossfalls the cross sections of the current axis are built with, station by station.
//
// The superelevation diagram turns the road from the crown B of the work's first typical section.
// Each cross section is fitted with the typical section the range table gives its station, and
// the fitting turns that section's own crown by the diagram's amounts (Peralte_Gira_Seccion).
// Where the section's crown is not B on both sides (another typical section over part of the
// road, or a crown that differs from one side to the other) the section is built with other
// crossfalls than the diagram's: those are the ones the listing of key X prints, the
// superelevation drawings draw and Clo_Peralte_de_PK returns.
#pragma once

#include "road/cajeo_estado.h"
#include "road/peralte_diagrama.h"
#include "road/peralte_obra.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qlm {

class Peralte_Construido {
public:
    // The superelevation and the range table as the work holds them now (settings loaded first).
    Peralte_Construido();

    // Superelevation on and P above B: the sections are turned.
    bool Aplicado() const { return eje_->Aplicado; }

    // The slopes a cross section at pk is built with; `lado` the side of the curve that governs
    // pk (unchanged on a straight). Nothing changes while superelevation is not applied.
    void En_PK(double pk, int16_t& lado, double& izq, double& dch) const;

    // The diagram as the sections are built: the diagram itself where every section is built
    // with its slopes; otherwise also a point at each cross section of the axis, and a step where
    // the range table changes the typical section, so that it reads at every section what that
    // section is built with. Empty while superelevation is not applied.
    Peralte_Diagrama_Datos Diagrama() const;

private:
    // A typical-section drawing as the boxing hands it to the fitting (its typical-section
    // polylines ordered left to right, cleared of walls and given the vertex counts of the
    // fullest), and the crown of its typical-section polyline: the point on the axis and its
    // neighbours.
    struct Seccion_Girable {
        bool Valida = false;
        Arreglo<double> X, Y;
        int32_t NPuntos = 0;
        Poli_Datos Pol1;                   // the polyline the fitting turns
        int32_t Corona = 0, Izq = 0, Dch = 0;
    };
    void prepara_secciones();
    // The diagram's slopes `izq`, `dch` become those typical section `dibujo` is built with.
    void construidas(int32_t dibujo, double& izq, double& dch) const;

    std::shared_ptr<const Peralte_Eje_Datos> eje_;
    std::vector<PK_Seccion> tabla_;
    std::map<int32_t, Seccion_Girable> secciones_;
};

} // namespace qlm
