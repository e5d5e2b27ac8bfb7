// Superelevation along a road axis, from the main points of the computed axis (its ends and the
// ends of every clothoid and circular arc, with their station labels) and the superelevation
// settings:
// - the singular points: for each curve where the crown run-out ends ("Ent"), where the full
//   superelevation is reached ("R.E") and left ("R.S"), and where the crown is restored ("Sal");
//   an arc without clothoids gets a 30 m transition laid 9 m before and 21 m inside each end;
// - the cross slope of each side at a station (percent, negative when the edge lies below the
//   axis): the crown -B on straights; through a curve the outer side rises to level over the
//   crown zone, to +B over the first 30 % of the transition, then both sides turn to -P and +P;
// - the superelevation diagram, one line of (station, percent) per side, from which the slopes at
//   any station are read, and the schematic curvature band (0 straight, -1 left, +1 right).
//
// Kernel: no state, no widgets. Arrays are indexed from 1 (element 0 unused).
#pragma once

#include "road/peralte_ajustes.h"
#include "kernels/tramos_indice.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// Labelled stations 1..N: the main points of an axis, or its singular points.
struct Puntos_PK {
    std::vector<double> PK{0};
    std::vector<QString> Etiqueta{QString()};
    int32_t N() const { return int32_t(PK.size()) - 1; }
    void Anade(double pk, const QString& etiqueta) {
        PK.push_back(pk);
        Etiqueta.push_back(etiqueta);
    }
    bool operator==(const Puntos_PK&) const = default;
};

// The transition laid around each end of an arc without clothoids, metres.
inline constexpr double Transicion_Sin_Clotoides = 30;

// The singular points of the main points. A curve whose points run past the last main point is
// taken as ending there. Main points 0 give no singular points.
Puntos_PK Ptos_Singulares_Calcula(const Puntos_PK& principales);

// The cross slopes at a station by the rules of the singular points: false (nothing changed)
// while superelevation is off or P is not above B. `lado` receives the curve's side (-1 left,
// 0 right) when the station lies on an Ent or Sal point, in a transition or in a curve.
bool Peralte_de_PK(const Puntos_PK& singulares, const Peralte_Ajustes_Datos& a, double pk, int16_t& lado, double& izq,
                   double& dch);

// Two curves too close for their crown run-outs: the exit run-out of the first reaches past the
// start of the entry run-out of the next. The diagram then leaves both run-outs and the
// transitions beside them out and passes in a straight line from the first curve's R.S to the
// next one's R.E: from one full superelevation to the other without a step, and no faster than the
// steeper of the two curves turns over its own transition.
struct Peralte_Solape {
    double Desde = 0, Hasta = 0;            // the stretch both run-outs cover
    double Giro_Desde = 0, Giro_Hasta = 0;  // the first curve's R.S and the next one's R.E
    bool operator==(const Peralte_Solape&) const = default;
};
std::vector<Peralte_Solape> Peralte_Solapes(const Puntos_PK& singulares, const Peralte_Ajustes_Datos& a);

// The notice of the curves too close for their run-outs, one line each; empty without any.
QString Peralte_Solapes_Texto(const std::vector<Peralte_Solape>& s);

// The diagram of both sides, points 1..N, in the order of the singular points: a crown run-out
// before each Ent and after each Sal point, save where two curves' run-outs overlap (above).
struct Peralte_Diagrama_Datos {
    int32_t N = 0;
    std::vector<double> PK_Izq{0}, Izq{0}, PK_Dch{0}, Dch{0};
    Tramos_Indice Indice_Izq, Indice_Dch;
    std::vector<Peralte_Solape> Solapes;   // where the run-outs of two curves overlapped

    // The slopes at pk read off the diagram: the last segment of each side that holds pk gives
    // its linear interpolation; a side no segment holds keeps what `izq` or `dch` held.
    void En_PK(double pk, double& izq, double& dch) const;
    void Indexa();
};

// Builds the diagram (superelevation on and P above B are the caller's tests): empty for an
// axis of one straight (`vertices_eje` 2).
Peralte_Diagrama_Datos Peralte_Diagrama_Calcula(const Puntos_PK& singulares, const Peralte_Ajustes_Datos& a,
                                                int32_t vertices_eje);

// The curvature band, points 1..N with their values (-1, 0, +1) and labels; the first point is
// the first singular point. Main points 0 give nothing.
struct Curvatura_Diagrama_Datos {
    std::vector<double> PK{0}, Valor{0};
    std::vector<QString> Etiqueta{QString()};
    int32_t N() const { return int32_t(PK.size()) - 1; }
};
Curvatura_Diagrama_Datos Curvatura_Diagrama_Calcula(const Puntos_PK& principales, const Puntos_PK& singulares);

// The listing of the main points, the transition and the singular points (CR LF line ends),
// before the lines of the sections.
QString Ptos_Singulares_Listado(const Puntos_PK& principales, const Puntos_PK& singulares, double transicion);

} // namespace qlm
