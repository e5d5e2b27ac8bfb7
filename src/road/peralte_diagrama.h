// The superelevation diagram of a road axis: the cross slope of each side (percent, negative when
// the edge lies below the axis) along the axis, one line of (station, percent) per side, from which
// the slopes at any station are read.
//
// On straights both sides carry the crown -B. Through a curve the outer side turns from -B to
// level over the crown run-out before the Ent point (as long as the transition times B / P, so
// that it turns at the transition's rate), on to +P at the R.E point, while the inner side turns
// from -B at the Ent point to -P; the full superelevation is held to the R.S point and taken out
// the same way to the Sal point and its run-out. Where the way in and the way out of a curve
// cross (an arc too short for its two transitions) the lesser of the two holds. A curve the axis
// ends in with no room left for its way out (its R.S on the end, or no Sal point) holds its
// superelevation to the end.
//
// Two curves whose crown run-outs overlap are joined without returning to the crown:
// - turning the same way, the full superelevation is held from one to the other;
// - turning opposite ways, the section turns as one and is level where the curvature changes
//   sign (the common point of their clothoids, or the middle of the straight between them), each
//   side of that point at its own curve's transition rate (P over the clothoid, or over the
//   transition of an arc without clothoids).
// No side then changes faster than the quicker of the transitions it lies in, and no part of a
// curve slopes against its turn.
//
// Kernel: no state, no widgets. Arrays are indexed from 1 (element 0 unused).
#pragma once

#include "kernels/tramos_indice.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_calculo.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// Two curves joined: their run-outs overlap over Desde..Hasta. Turning the same way the full
// superelevation is held from the first curve's R.S (Giro_Desde) to the next one's R.E
// (Giro_Hasta); turning opposite ways the section turns from full superelevation at Giro_Desde to
// level at Nulo and to the next curve's full superelevation at Giro_Hasta.
struct Peralte_Solape {
    double Desde = 0, Hasta = 0;
    double Giro_Desde = 0, Giro_Hasta = 0;
    bool Reversa = false;
    double Nulo = 0;
    bool operator==(const Peralte_Solape&) const = default;
};

// The notice of the curves too close for their run-outs, one line each, within Mensaje_Lineas
// lines: past them the first stretches are named and the last line counts the rest. Empty
// without any.
QString Peralte_Solapes_Texto(const std::vector<Peralte_Solape>& s);

// Where a curve (or curves joined turning the same way) governs the section: from the start of
// its crown run-out (or the level point before it) to the end of its exit run-out (or the level
// point after it). Lado: -1 left, 0 right.
struct Peralte_Giro {
    double Desde = 0, Hasta = 0;
    int16_t Lado = 0;
    bool operator==(const Peralte_Giro&) const = default;
};

// The diagram of both sides, points 1..N, on the same stations, which never run back; a point at
// the axis's ends, at each crown run-out's ends, at the R.E and R.S points of each curve long
// enough to hold its full superelevation, at each level point between reverse curves, and where
// the slope of a side changes.
struct Peralte_Diagrama_Datos {
    int32_t N = 0;
    std::vector<double> PK_Izq{0}, Izq{0}, PK_Dch{0}, Dch{0};
    Tramos_Indice Indice_Izq, Indice_Dch;
    std::vector<Peralte_Solape> Solapes;   // where the run-outs of two curves overlapped
    std::vector<Peralte_Giro> Giros;
    // The singular points as the diagram uses them, in station order: the ends of the axis and,
    // for each curve (or curves joined turning the same way), where it leaves the crown (Ent),
    // reaches its full superelevation (R.E), leaves it (R.S) and is back at the crown (Sal), each
    // with its singular point's label. Between reverse curves joined, Sal and Ent are the level
    // point; a curve too short to reach the full superelevation has its R.E and R.S where its
    // crossfall turns back; a curve the axis ends in has no R.S and Sal.
    Puntos_PK Singulares;

    // The slopes at pk read off the diagram: the last segment of each side that holds pk gives
    // its linear interpolation; a side no segment holds keeps what `izq` or `dch` held.
    void En_PK(double pk, double& izq, double& dch) const;
    // The same, and `lado` the side of the curve that governs pk (unchanged on a straight).
    void En_PK(double pk, int16_t& lado, double& izq, double& dch) const;
    void Indexa();
};

// Builds the diagram of the main points (superelevation on and P above B are the caller's tests):
// empty for an axis of one straight (`vertices_eje` 2) or without main points.
Peralte_Diagrama_Datos Peralte_Diagrama_Calcula(const Puntos_PK& principales, const Peralte_Ajustes_Datos& a,
                                                int32_t vertices_eje);

} // namespace qlm
