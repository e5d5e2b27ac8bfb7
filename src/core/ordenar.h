// Index sorting: the data never moves; an index array (a permutation of positions) is sorted by
// the values of a key array and the data is then walked through it. Index arrays run 0..n with
// element 0 holding 0. Beside it, the extents of three coordinate arrays and the coordinate lists
// of one polyline.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qlm {

// Sorts indice(lo..hi) ascending by claves(indice(i)) (texts compared by their UTF-16 codes).
// Straight insertion below 7 entries, median-of-three quicksort above; not stable. The bounds
// default to the index array's. Reports failures as its guard does and leaves the index as it is.
void Ordena_StringIndexArray0(const Arreglo<QString>& claves, Arreglo<int32_t>& indice,
                              std::optional<int32_t> lo = std::nullopt, std::optional<int32_t> hi = std::nullopt);

// Fills indice with 0, 1, ..., hi and sorts positions 1..hi by the numeric keys. Keys compare as
// their 15-significant-digit value shifted by 3e11 (negatives by 2e11), so keys that agree to the
// third decimal compare equal, the same as the program's fixed-width texts do, and the order stays
// right for any magnitude. `hi` defaults to the keys' upper bound.
void Ordena_Double_Index_Array0(const Arreglo<double>& claves, Arreglo<int32_t>& indice,
                                std::optional<int32_t> hi = std::nullopt);
// The same for keys 1..n.
void Ordena_Double_Index(int32_t n, const Arreglo<double>& claves, Arreglo<int32_t>& indice);
// From this many keys on, the numeric index sort runs on a few threads, to the same order.
inline int32_t Ordenar_Hilos_Desde = 100000;

// The key a number sorts by (its shifted 15-significant-digit value).
double Clave_Orden_Numero(double clave);

// For numbers from about -6e10 to 2.4e11, the key of Clave_Orden_Numero is that many thousandths
// (a whole number below 2^53): they are written to `milesimas`, and two numbers have equal keys
// when they have equal thousandths, the smaller key the fewer. False for any other number.
inline bool Clave_Orden_Milesimas(double clave, uint64_t& milesimas) {
    const double s = clave >= 0 ? clave + 300000000000.0 : clave + 200000000000.0;
    // From 2^37 to 2^39 the fifteenth digit is the thousandth and s is a whole number of 2^-15:
    // rounded to thousandths, half to even, in integers.
    if (!(s >= 137438953472.0 && s < 549755813888.0)) return false;
    const uint64_t n = uint64_t(int64_t(s * 32768.0)); // exact, and below 2^55
    const uint64_t m = (n * 125) >> 12, resto = (n * 125) & 4095;
    milesimas = m + uint64_t((resto > 2048) | ((resto == 2048) & (m & 1)));
    return true;
}

// The positions 0..n-1 of `v` in ascending order of their keys (Clave_Orden_Numero), equal keys in
// the order they hold in `v` (a radix sort, on a few threads for a large set). Empty when a key
// is not a number (the caller sorts another way).
std::vector<int32_t> Orden_Estable_Numeros(std::span<const double> v);

// Mode 1: destino(1..n) = origen(n..1) (destino 0..n); any other mode: a copy of origen.
void Ordena_Invierte(int32_t n, const Arreglo<int32_t>& origen, Arreglo<int32_t>& destino, int32_t modo);

// Maxima and minima of three arrays read over 1..upper bound of X; fallo := -1 (outputs untouched)
// when X has fewer than two elements.
void MaxMin_3_Matriz(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z, double& xmax,
                     double& xmin, double& ymax, double& ymin, double& zmax, double& zmin, int16_t& fallo);

// Vertex coordinates of polyline `pol` of the active drawing without consecutive repeats, lists
// 0..count. Fewer than two gives count 0 and pol := 0 (no usable segment).
void Poli_Vertices_Lista(int32_t& pol, int32_t& n, Arreglo<double>& X, Arreglo<double>& Y);
void Poli_Vertices_Lista_3D(int32_t& pol, int32_t& n, Arreglo<double>& X, Arreglo<double>& Y, Arreglo<double>& Z);

} // namespace qlm
