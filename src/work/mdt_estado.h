// State of the terrain computations: the long-computation state shared by the drivers, the abort
// prompt and the contour computation, and what the fast triangulation keeps between a run and the
// report its caller composes.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// Proceso_Calculo values.
namespace calculo {
inline constexpr int32_t Ninguno = 0;
inline constexpr int32_t Triangulando = 1;
inline constexpr int32_t Abortado_O_Roturas = 2; // abort confirmed, or breaklines being inserted
inline constexpr int32_t Curvado = 3;
inline constexpr int32_t Rechazado = -1;         // the classic driver refused the drawing
} // namespace calculo

struct MDT_Estado_Tipo {
    int32_t Proceso_Calculo = 0;
    // Time of day (days, date part 0) at which the last fast triangulation began.
    double MDT_Hora_Inicio = 0;
    // -1: the core paints no progress band.
    int16_t MDT_Sin_Dibujo = 0;
    // World position (metres) of the integer origin of the last run.
    double MDT_Origen_X = 0, MDT_Origen_Y = 0;
    // -1: Triang_Elim_Ext_pol deletes the triangles inside the polyline; otherwise those outside.
    int16_t Tri_Borra_Interior = 0;
    // The breakline segments (point pairs) the last model left out because they cross shorter
    // ones, which its report names.
    std::vector<std::pair<int32_t, int32_t>> Roturas_Cruzadas;
    // The breakline sides (point pairs, pieces of a side split at points on it) the last model
    // left out because they are longer than its longest side allowed: no triangle may have them.
    std::vector<std::pair<int32_t, int32_t>> Roturas_Largas;
    // The triangles the last triangulation left out because a side of theirs is longer than the
    // longest side allowed: where no triangle is left, whether that side is the cause.
    int32_t Triangulos_Largos = 0;
    // The points the last classic triangulation had: those its report of no model counts.
    int32_t Puntos_Triangulados = 0;
    // The points the last model left out because another takes their place (pairs: the point
    // left out, the point the model took there), which its report names. They stay in the drawing.
    std::vector<std::pair<int32_t, int32_t>> Puntos_Fuera;
    // Of those, the breakline vertices (pairs: the vertex's point, the point the model took): the
    // breaklines pass through the point the model took, and its report says so.
    std::vector<std::pair<int32_t, int32_t>> Vertices_Llevados;
    // The breakline vertices the last model left out for having no height (Z = 0, with the zeros
    // left out, and no point with a height at their place): their lines run from the vertex before
    // each to the one after it, and its report names them.
    std::vector<int32_t> Vertices_Sin_Cota;
};
inline MDT_Estado_Tipo MDT_Estado;
inline const Reinicio_Registrado MDT_Estado_reinicio{[] { MDT_Estado = MDT_Estado_Tipo{}; }};

} // namespace qlm
