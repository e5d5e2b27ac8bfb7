// The classic triangulation engine: a constrained Delaunay triangulation of a point set with
// forced segments (breaklines) and a longest allowed side. The heavy geometry library behind it
// lives in its .cpp alone.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

class Motor_Triangulacion {
public:
    // -1: the run re-triangulates a hole: the segments but the last form its closed outline, the
    // last one is the breakline, and only the triangles inside the outline come back.
    int16_t Conmutador = 0;
    // The kind of run: "" a terrain model, "Pol" the model of one polyline (when its sides close
    // on themselves only the triangles inside it come back), "Rotura" a breakline re-triangulation.
    QString Texto;

    // Points at X, Y, Z 1..n (element 0 reserved), sorted by X; segment k runs from point
    // Desde(k) to Hasta(k), k = 1..upper bound; an end of 0 names no point and the segment is
    // left out.
    void Pon_Datos(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                   const Arreglo<int32_t>& Desde, const Arreglo<int32_t>& Hasta);
    // Triangulates on the models' units, tenths of a millimetre (MDT_Unidades: closer points count
    // as one, the first of them); triangles with a side longer than `lado_maximo` are left out.
    void Ejecuta(double lado_maximo);
    // The segments (numbers k) the last run left out because they cross a shorter one.
    const std::vector<int32_t>& Cruzados() const { return cruzados_; }
    // The pieces of forced segments (point positions, in segment order) the last run left out
    // because they are longer than the longest side allowed.
    const std::vector<std::pair<int32_t, int32_t>>& Largos() const { return largos_; }
    // The triangles the last run left out because a side of theirs is longer than the longest
    // side allowed.
    int32_t Triangulos_Largos() const { return triangulos_largos_; }
    // The points the last run left out because an earlier one takes their unit: pairs of
    // positions (the point left out, the point in its place), ascending.
    const std::vector<std::pair<int32_t, int32_t>>& Repetidos() const { return repetidos_; }
    // The triangles at 0..n, corners as point positions 1..n, clockwise; n is -1 (or less) when
    // there are none.
    void Resultado(int32_t& n, Arreglo<int32_t>& V1, Arreglo<int32_t>& V2, Arreglo<int32_t>& V3) const;

private:
    Arreglo<double> X_, Y_;
    Arreglo<int32_t> desde_, hasta_;
    Arreglo<int32_t> v1_, v2_, v3_;
    int32_t n_ = -1;
    int32_t triangulos_largos_ = 0;
    std::vector<int32_t> cruzados_;
    std::vector<std::pair<int32_t, int32_t>> largos_;
    std::vector<std::pair<int32_t, int32_t>> repetidos_;
};

// The triangles that fill the pockets between a triangulated region and the convex hull of its
// points. `x`, `y`: the points (whole numbers, so that every decision is exact); `bordes`: the
// sides of the region's outline as pairs of positions in them (sides never cross). Returns three
// positions per triangle, counter-clockwise: the constrained Delaunay triangles reached from
// beyond the hull without crossing an outline side, so none overlaps the region.
std::vector<int32_t> Triangula_Bolsas(std::span<const double> x, std::span<const double> y,
                                      std::span<const std::pair<int32_t, int32_t>> bordes);

} // namespace qlm
