// The breakline engine: a segment between two points becomes a side of the terrain model by a
// local constrained-edge insertion. The triangles the segment crosses are taken out and the two
// polygons they leave on either side of it are triangulated again (each new triangle the one whose
// circle holds no other corner of its polygon), into the same slots; every other triangle keeps
// its slot and its corners. An end that is a point inside the model but not yet one of its
// corners is put in first, splitting the triangle (or the two triangles of the side) under it.
//
// The engine keeps the model's neighbours (the triangle across each side, and one triangle per
// corner) from one segment to the next, so a segment costs in proportion to what it crosses. It
// is a kernel: it works on the arrays handed to it, shows nothing and reports by its results.
#pragma once

#include "core/arreglo.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

enum class Rotura_Resultado {
    Insertado,          // the segment is a side now
    Ya_Era_Lado,        // it was a side already: nothing changed
    Mismo_Punto,        // both ends are one point
    Extremo_No_Valido,  // an end is not a point of the arrays
    Extremo_Fuera,      // an end lies outside the model, or on a corner of another point
    Sale_Del_Modelo,    // the segment leaves the model (its border or a hole) between its ends
    Sin_Preparar,       // Prepara was not called
};

class Motor_Rotura_MDT {
public:
    // The neighbours of triangles 0..ntri over the points 1..npuntos of X, Y. A slot whose
    // corners are not three different points, or whose plan area is 0, is no triangle for the
    // engine: it is never crossed and it borders nothing.
    void Prepara(std::span<const double> X, std::span<const double> Y, int32_t npuntos, int32_t ntri,
                 std::span<const int32_t> T1, std::span<const int32_t> T2, std::span<const int32_t> T3);
    bool Preparado() const { return preparado_; }
    void Olvida();

    // Forces the segment a-b (point indices). The triangle arrays are rewritten in place and grow
    // by the slots an end that had to be put into the model needed (two inside a triangle, one or
    // two on a side); on any result but Insertado
    // they are as they were. The point arrays may hold more points than at Prepara.
    Rotura_Resultado Fuerza(int32_t a, int32_t b, std::span<const double> X, std::span<const double> Y,
                            int32_t& ntri, Arreglo<int32_t>& T1, Arreglo<int32_t>& T2, Arreglo<int32_t>& T3);

    // With this on, a segment that crosses just two triangles (both its ends corners already)
    // writes them as the classic diagonal swap did: the segment's ends first, the lower slot's
    // first corner that is an end deciding the rest; a triangle that would then turn the other way
    // from the model has its last two corners swapped.
    bool Diagonal_Clasica = false;

    // The slots the last Fuerza wrote (ascending), and what the rewritten ones held before
    // (three corners each, in the order of `Cambiados`; slots it added held nothing).
    const std::vector<int32_t>& Cambiados() const { return cambiados_; }
    const std::vector<int32_t>& Anteriores() const { return anteriores_; }

    // The triangle across side s (0: corners 1-2, 1: 2-3, 2: 3-1) of slot t; -1 on the border,
    // -2 on a side that more than two triangles share.
    int32_t Vecino(int32_t t, int s) const { return vecino_[size_t(3 * t + s)]; }
    // A triangle with corner p, -1 when p is no corner of the model.
    int32_t Triangulo_De(int32_t p) const {
        return p >= 0 && size_t(p) < triangulo_de_.size() ? triangulo_de_[size_t(p)] : -1;
    }
    int32_t Triangulos() const { return int32_t(valido_.size()); }

private:
    struct Vista;
    bool preparado_ = false;
    std::vector<int32_t> vecino_;          // 3 per slot
    std::vector<int8_t> valido_;           // per slot: +1 counter-clockwise, -1 clockwise, 0 no triangle
    std::vector<int32_t> triangulo_de_;    // per point
    std::vector<int32_t> cambiados_, anteriores_;
    int32_t ntri_inicial_ = 0;             // the slot count minus one when the current Fuerza began
    int32_t desde_ = 0, hasta_ = 0;        // the ends of the current Fuerza

    enum class Abanico_Caso { Cuna, Arista, Dentro, Ninguno };
    struct Abanico {
        Abanico_Caso caso = Abanico_Caso::Ninguno;
        int32_t t = -1, p = 0, q = 0;      // the triangle; its corners right and left of the line
    };
    Abanico abanico(const Vista& v, int32_t s, double x, double y, int32_t destino) const;
    bool contiene(const Vista& v, int32_t k, double x, double y) const;
    static int32_t tercero(const Vista& v, int32_t k, int32_t a, int32_t b);
    int32_t localiza(const Vista& v, int32_t desde, double x, double y) const;
    bool inserta_punto(Vista& v, int32_t p, int32_t t);
    Rotura_Resultado fuerza_tramo(Vista& v, int32_t s, int32_t b, int32_t& siguiente);
    void escribe(Vista& v, const std::vector<int32_t>& casillas, const std::vector<int32_t>& nuevos);
    void enlaza(Vista& v, const std::vector<int32_t>& casillas, const std::vector<int32_t>& antes);
};

} // namespace qlm
