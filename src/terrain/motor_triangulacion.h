// The classic triangulation engine: a constrained Delaunay triangulation of a point set with
// forced segments (breaklines) and a longest allowed side. The heavy geometry library behind it
// lives in its .cpp alone.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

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
    // Triangulates; triangles with a side longer than `lado_maximo` are left out.
    void Ejecuta(double lado_maximo);
    // The triangles at 0..n, corners as point positions 1..n, clockwise; n is -1 (or less) when
    // there are none.
    void Resultado(int32_t& n, Arreglo<int32_t>& V1, Arreglo<int32_t>& V2, Arreglo<int32_t>& V3) const;

private:
    Arreglo<double> X_, Y_;
    Arreglo<int32_t> desde_, hasta_;
    Arreglo<int32_t> v1_, v2_, v3_;
    int32_t n_ = -1;
};

} // namespace qlm
