// CGAL's triangulations, the independent reference the terrain tests and benchmarks compare our
// engines against. The library's templates are heavy: they are compiled here once, in a library
// of their own, and the tests and benchmarks that use them see only these small classes.
// Points are given as coordinate arrays; corners come back as positions in those arrays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace oraculo {

using Triada = std::array<int32_t, 3>;
using Segmento = std::pair<int32_t, int32_t>;

// The Delaunay triangulation of the points (exact predicates). A point repeated counts once.
class Delaunay_Cgal {
public:
    Delaunay_Cgal(std::span<const double> x, std::span<const double> y);
    ~Delaunay_Cgal();
    size_t Caras() const;
    // The finite faces, corners counter-clockwise.
    std::vector<Triada> Triangulos() const;
    // The faces CGAL's walk from (x1, y1) towards (x2, y2) visits, up to the one that holds the
    // far end or the first infinite one.
    size_t Caras_Del_Camino(double x1, double y1, double x2, double y2) const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// The constrained Delaunay triangulation (exact predicates, crossing segments meet at a new
// vertex) of the points with the segments forced.
class Delaunay_Restringida_Cgal {
public:
    Delaunay_Restringida_Cgal(std::span<const double> x, std::span<const double> y,
                              std::span<const Segmento> segmentos = {});
    ~Delaunay_Restringida_Cgal();
    // One more segment between two of the points.
    void Fuerza(int32_t a, int32_t b);
    size_t Caras() const;
    // The finite faces, corners counter-clockwise (a vertex made where segments cross is -1).
    std::vector<Triada> Triangulos() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// A height and its distance along a segment.
struct Distancia_Cota {
    double d, z;
};

// The Delaunay triangulation of points with heights, with exact constructions.
class Delaunay_Exacta_Cgal {
public:
    Delaunay_Exacta_Cgal(std::span<const double> x, std::span<const double> y, std::span<const double> z);
    ~Delaunay_Exacta_Cgal();
    std::vector<Triada> Triangulos() const;
    // The terrain along the segment, unsorted: each end the triangulation covers, with the height
    // of the plane of its face, and every crossing with an edge, with the height along the edge.
    // An edge the segment runs along gives nothing (its ends are crossings of the others).
    std::vector<Distancia_Cota> Corte(double x1, double y1, double x2, double y2) const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

} // namespace oraculo
