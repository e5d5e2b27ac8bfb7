// The two lines of a cross section prepared for measuring the cut and fill between them: the
// ground line and the design line (or the initial and the final terrain) lose their repeated
// consecutive vertices, and the vertices of the stretches both lines share are marked, so that the
// measurement skips those stretches and closes its pieces at their ends.
//
// Marks kept in the point codes: "R" on the vertex that stays where consecutive vertices
// coincided, "-1" on both ends of a segment that the two lines share (end to end, same direction).
//
// Kernels: they work on the arrays handed over (the working arrays of the active drawing, or any
// other set), hold no state and show nothing. Polylines refer to points 1..NPuntos.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// Drops coincident consecutive vertices of polylines `a` and `b` (tolerance 0.003 on X and on Y;
// on `a` a difference of exactly 0.003 still coincides, on `b` it does not). Of a run of
// coincident vertices the last one stays and gets the code "R"; when the last two vertices of a
// line coincide the next-to-last ends the line and the dropped last vertex gets "R". A line of
// fewer than two vertices is left with none.
void Superf_Vertices_Une(Trabajo& w, int32_t a = 1, int32_t b = 2);
// Codes "-1" on both ends of every segment of `a` that runs with a segment of `b` (start on start,
// end on end, each X and Y within 0.01 inclusive), and likewise on `b`.
void Superf_Vertices_Corta(Trabajo& w, int32_t a = 1, int32_t b = 2);

// Drops repeated consecutive vertices of the terrain line `t` and the design line `r` (0.0001; on
// `r` a difference of exactly 0.0001 already counts as different), coding "R" on the point that
// stays, and packs their points: when the section holds the points of `t` as points 1..n in vertex
// order and those of `r` right after them, the kept points move down to follow one another (the
// number, X, Y, code and layer of each), so the points of both lines stay first. Sections laid out
// otherwise only lose the vertices: no point is moved over another entity's. NPuntos is not
// changed.
void Superf_Poligono_Corta(Trabajo& w, int32_t t, int32_t r);
// Codes "-1" on both points of every segment of `t` that runs with a segment of `r` (start on
// start, end on end, within 0.01 inclusive on X and on Y), and likewise on `r`.
void Superf_Poligono_Parte(Trabajo& w, int32_t t, int32_t r);
// Switches layers 2..NCapas on and puts the polylines of the layers named exactly "Terraplen" or
// "Desmonte" right after polyline 1 (they take their layer's colour, the cut or fill colour of
// the settings), then all the others, each group in its former order. The others keep their own
// colours.
void Superf_Poligonos_Ordena(Trabajo& w);

} // namespace qlm
