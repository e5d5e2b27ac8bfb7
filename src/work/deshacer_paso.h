// A small change of the point and triangle arrays, kept by the undo ring in place of whole copies:
// a few points deleted from a large survey, with the triangles that lost a corner. Applied either
// way in place, it turns the arrays before it into those after it and back, exactly: the order of
// the points and of the triangles' slots, every text and layer, the corners as they were.
#pragma once

#include "core/estado.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace qlm {

struct Paso_Puntos {
    int32_t NPuntos_Antes = 0, NTri_Antes = 0;
    // The points deleted, by their index before the step (ascending), and what they held.
    std::vector<int32_t> Puntos;
    std::vector<QString> Num, Cod, Txt;
    std::vector<double> X, Y, Z;
    std::vector<int16_t> Capa;
    // The triangles removed, by their slot before the step (ascending), and their corners then.
    std::vector<int32_t> Triangulos;
    std::vector<std::array<int32_t, 3>> Esquinas;
    bool Identidad() const { return Puntos.empty() && Triangulos.empty(); }

    // Where point i (triangle t) is after the step applied forward, 0 (-1) when it goes; applied
    // back, where the point (triangle) that is i (t) now was before the step.
    int32_t Punto_Tras(int32_t i, bool adelante) const { return tras(Puntos, Umbral_Puntos, i, adelante, 0); }
    int32_t Triangulo_Tras(int32_t t, bool adelante) const { return tras(Triangulos, Umbral_Triangulos, t, adelante, -1); }
    // Works out the thresholds the functions above use, once the lists are complete.
    void Prepara();

private:
    // Umbral[k] = Puntos[k] - k: an index after the step at or above it was one more before.
    std::vector<int32_t> Umbral_Puntos, Umbral_Triangulos;
    static int32_t tras(const std::vector<int32_t>& quitados, const std::vector<int32_t>& umbral, int32_t i,
                        bool adelante, int32_t ninguno) {
        if (quitados.empty()) return i;
        if (adelante) {
            if (quitados.size() == 1) return i > quitados[0] ? i - 1 : i == quitados[0] ? ninguno : i;
            const auto q = std::lower_bound(quitados.begin(), quitados.end(), i);
            if (q != quitados.end() && *q == i) return ninguno;
            return i - int32_t(q - quitados.begin());
        }
        if (umbral.size() == 1) return i >= umbral[0] ? i + 1 : i;
        return i + int32_t(std::upper_bound(umbral.begin(), umbral.end(), i) - umbral.begin());
    }
};

// Whether a step can be taken on these arrays: every point array sized 0..NPuntos, and the
// triangle arrays 0..NTri (or no model at all).
bool Paso_Cabe(const Trabajo& w);

// The step that deletes the points `borra` (ascending, 1..NPuntos, fewer than all): the points
// after them close up, the triangles that used one are removed and the corners of the others
// renumbered (Paso_Aplica forward does it). The arrays must be of the shape Paso_Cabe asks. False
// when no triangle of the model would be left.
bool Paso_De_Borrado(const Trabajo& w, const std::vector<int32_t>& borra, Paso_Puntos& p);

// Applies a step in place: forward (the arrays as they were before it become those after) or
// back.
void Paso_Aplica(const Paso_Puntos& p, Trabajo& w, bool adelante);


} // namespace qlm
