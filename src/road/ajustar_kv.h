// A polyline with Kv codes in its curved form: drawn with its vertical curves, or turned into a
// new polyline through points on the curves.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

class Picture;

// The one routine of both uses. Kv holds the vertex values 1..n (element 0 unused; empty: none)
// and comes back with the signed Kv used at each vertex.
// - Drawing use (`crear` 0): the curves are sampled every `paso` metres and become Rasante_Densa;
//   each vertex with a curve gets the code "Kv= " and its Kv with two decimals; the dense line is
//   drawn on `dibujo` (when given) in red, width 4; the polyline becomes kind -2.
// - Materialising use (`crear` -1): a new polyline of kind 0 on the current layer, through new
//   points coded "T.E.", "/", "T.S." or empty, follows the curves; the polyline becomes kind 0.
// `leer` -1 takes the Kv from the vertex codes (none at the ends). Mode: Kv when `crear` or
// `leer` is -1, curve lengths otherwise (0 = the default length). A `paso` not above 0 becomes 1.
// A failure is reported and leaves the polyline plain (kind 0).
void Ajustar_Kv(int32_t p, Picture* dibujo, int16_t crear, double& paso, std::vector<double>& Kv, int16_t leer);

// The painter's share of the drawing use: the curves of polyline `p` from its Kv codes, sampled
// every `paso` metres, drawn on `imagen` in red, width 4, with the tangent points ringed in the
// current colour. Nothing in the work changes.
void Ajustar_Kv_Pinta(Picture& imagen, int32_t p, double paso);

// The model's share, run before a full redraw: every grade line (kind -400) and every polyline
// with vertical curves (kind -2) of the active drawing that carries Kv codes gets the Kv it is
// drawn with written into the codes that do not hold it yet (so a default curve keeps its value
// when a vertex moves; a code holding it stays as typed), and the last of them becomes
// Rasante_Densa, as drawing them leaves it.
void Rasante_Acuerdos_Actualiza();

} // namespace qlm
