// The triangulation behind the Delaunay core: ranked integer points inserted one at a time into
// an enclosing triangle, each insertion followed by edge flips until every edge passes the exact
// in-circle test. The result does not depend on the order of insertion: ties (four points on one
// circle) are settled by rank as the sweep by X settles them, and of two points at one place the
// one of higher rank stays.
#pragma once

#include "kernels/predicados_enteros.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qlm {

class Malla_Delaunay {
public:
    // `puntos`: the points in the order of insertion followed by the three enclosing corners, which
    // rank below every point and must hold every point strictly inside their triangle.
    explicit Malla_Delaunay(const std::vector<Punto_Rango>& puntos);

    // Inserts puntos[k]. A point at the place of a point already inserted replaces it when it
    // ranks higher and is left out otherwise.
    void Inserta(int32_t k);

    // Triangles 0..Triangulos()-1; Esquina(3t + j), j = 0, 1, 2: positions in `puntos` of the
    // corners of triangle t, counter-clockwise.
    int32_t Triangulos() const { return n_ / 3; }
    int32_t Esquina(int32_t e) const { return s_[size_t(e)].v; }

private:
    // Half-edge e runs from corner v to the corner of the next half-edge of its triangle; g is the
    // half-edge running the other way in the neighbouring triangle (-1 on the outer boundary).
    struct Semiarista {
        int32_t v, g;
    };

    int32_t& v(int32_t e) { return s_[size_t(e)].v; }
    int32_t& g(int32_t e) { return s_[size_t(e)].g; }
    bool ilegal(int32_t a, int32_t b, int32_t c, int32_t d) const;
    bool empate(const Punto_Rango& a, const Punto_Rango& b, const Punto_Rango& c, const Punto_Rango& d) const;
    void enlaza(int32_t a, int32_t b) {
        g(a) = b;
        if (b >= 0) g(b) = a;
    }
    int32_t nuevo(int32_t a, int32_t b, int32_t c);
    void legaliza(int32_t arista);
    void gira(int32_t a);
    void reemplaza(int32_t arista, int32_t k);

    const std::vector<Punto_Rango>& p_;

    std::unique_ptr<Semiarista[]> s_; // 3 per triangle, room for all from the start
    int32_t n_ = 0;                   // half-edges in use
    int32_t ultimo_ = 0;              // a triangle next to the last point inserted: where the next walk starts
    std::vector<int32_t> pila_;
};

} // namespace qlm
