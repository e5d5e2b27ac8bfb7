// A small change of the point and triangle arrays, kept by the undo ring in place of whole copies:
// a few points deleted from a large survey, with the triangles that lost a corner; a few points
// moved or edited, a few appended, triangles rewritten or appended (a point put into the model).
// Applied either way in place, it turns the arrays before it into those after it and back,
// exactly: the order of the points and of the triangles' slots, every text and layer, the corners
// as they were.
#pragma once

#include "core/estado.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

// Everything one point holds.
struct Punto_Valores {
    QString Num, Cod, Txt;
    double X = 0, Y = 0, Z = 0;
    int16_t Capa = 0;
    bool operator==(const Punto_Valores& o) const {
        return X == o.X && Y == o.Y && Z == o.Z && Capa == o.Capa && Num.isNull() == o.Num.isNull() &&
               Cod.isNull() == o.Cod.isNull() && Txt.isNull() == o.Txt.isNull() && Num == o.Num && Cod == o.Cod &&
               Txt == o.Txt;
    }
};
Punto_Valores Punto_Valores_De(const Trabajo& w, int32_t i);
void Punto_Valores_Pon(Trabajo& w, int32_t i, const Punto_Valores& v);

using Esquinas_Triangulo = std::array<int32_t, 3>;

// Forward, a step takes out the points and triangles it deletes, then rewrites those it changes
// and appends those it adds; back, the other way round.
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
    // The points rewritten (by their index once the deleted ones are out, ascending) with what they
    // held before and after, and those appended after the last one.
    std::vector<int32_t> Cambiados;
    std::vector<Punto_Valores> Antes, Despues;
    std::vector<Punto_Valores> Anadidos;
    // The same for the triangles' slots.
    std::vector<int32_t> Tri_Cambiados;
    std::vector<Esquinas_Triangulo> Tri_Antes, Tri_Despues;
    std::vector<Esquinas_Triangulo> Tri_Anadidos;
    bool Identidad() const {
        return Puntos.empty() && Triangulos.empty() && Cambiados.empty() && Anadidos.empty() && Tri_Cambiados.empty() &&
               Tri_Anadidos.empty();
    }
    // Only points and triangles rewritten or appended (nothing deleted): such steps join.
    bool Sin_Borrados() const { return Puntos.empty() && Triangulos.empty(); }
    // The counts between the deletes and the appends.
    int32_t NPuntos_Quedan() const { return NPuntos_Antes - int32_t(Puntos.size()); }
    int32_t NTri_Quedan() const { return NTri_Antes - int32_t(Triangulos.size()); }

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
// when no triangle of the model would be left. `candidatos`, when given, holds (ascending) every
// triangle that may use one of the points (those whose box holds one): only those are looked at.
bool Paso_De_Borrado(const Trabajo& w, const std::vector<int32_t>& borra, Paso_Puntos& p,
                     const std::vector<int32_t>* candidatos = nullptr);

// Applies a step in place: forward (the arrays as they were before it become those after) or
// back. Deleted points and triangles are closed up (or opened again) and the corners renumbered in
// one pass over each array, in runs on a few threads for a large work.
void Paso_Aplica(const Paso_Puntos& p, Trabajo& w, bool adelante);
// From how many elements in all (points' arrays and triangles') that pass takes threads, and a
// run length for every array in place of the one chosen from the sizes (0: chosen): tests lower
// them so that a small work is cut into many runs.
inline size_t Paso_Hilos_Desde = 200000;
inline size_t Paso_Tramo_Fijo = 0;

// A box of the work where something a step changes is drawn (NaN corners: somewhere unknown).
struct Lugar_Paso {
    double x0, y0, x1, y1;
    bool Polilinea = false;                // the box of a polyline through a point
};

// The triangles of `w` that have each of the points `puntos` (ascending, 1..NPuntos) as a corner,
// ascending: one list per point.
using Triangulos_Alrededor = std::function<void(std::span<const int32_t> puntos, std::vector<std::vector<int32_t>>& tri)>;
// The same by a scan of every triangle (on threads for a large model).
void Triangulos_Con_Puntos(const Trabajo& w, std::span<const int32_t> puntos, std::vector<std::vector<int32_t>>& tri);

// Where what steps without deletes change is drawn, in boxes of what is drawn together: each point
// rewritten or appended with the triangles around it, each triangle slot rewritten or appended, each
// polyline through such a point; every corner and vertex at each place it held. The steps run one
// after another (each either way) from the arrays something was drawn from to those of `w`.
// A step that deletes gives a box that is no place: it is not bounded here.
std::vector<Lugar_Paso> Paso_Lugares(std::span<const Paso_Puntos* const> pasos, const Trabajo& w,
                                     const Triangulos_Alrededor& alrededor);

// Step `a` takes in step `b` (taken on the arrays a leaves): it then does both. Neither deletes,
// except a `b` that only takes back the last points `a` appended (a click undone within the
// command that made it): they are then no longer a's.
void Paso_Junta(Paso_Puntos& a, const Paso_Puntos& b);


} // namespace qlm
