// The terrain model prepared for cutting profiles and sections: its points, its distinct edges
// and cells over the triangles (and over the edges, when they are handed over as a list), so that
// a segment visits only the cells it crosses instead of every edge of the model. The cells fit
// where the model lies (kernels/celdas_niveles.h): a far site, a dense core in a sparse halo,
// fine detail in a wide survey or a long corridor across the axes cost a cut what one compact
// model does, and a large triangle is filed once, in a few large cells.
//
// Kernel: no state beyond the object, no widgets, no messages. Indices are those of the arrays
// handed over (points 1..n, triangles 1..ntri), so results can be compared with the working
// arrays the model was taken from.
#pragma once

#include "core/arreglo.h"
#include "kernels/celdas_niveles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace qlm {

// One entry of a cut: distance along the cut from its first point and terrain height there.
struct Corte_Punto {
    double D = 0, Z = 0;
    // Order of finding: 0 the first end, then the edges in the order of the edge list, then the
    // last end (the values themselves are the model's own).
    int32_t Orden = 0;
};

// How the crossings of a cut with the edges are computed.
enum class Corte_Modo {
    // Parametric intersection of the two segments, height along the edge by the same parameter.
    Exacto,
    // The program's own segment crossing (ends snapped within 0.01) and its height along a
    // segment, as the terrain profile of a segment from the edge list has always measured.
    Clasico,
};

// Marks starting at 0, taken from the system as zero pages: only the pages a query writes are
// ever touched.
class Marcas_Cero {
public:
    Marcas_Cero() = default;
    explicit Marcas_Cero(size_t n) : n_(n), p_(n ? static_cast<uint32_t*>(std::calloc(n, sizeof(uint32_t))) : nullptr) {
        if (n && !p_) throw std::bad_alloc();
    }
    Marcas_Cero(const Marcas_Cero& o) : Marcas_Cero(o.n_) {
        if (n_) std::memcpy(p_, o.p_, n_ * sizeof(uint32_t));
    }
    Marcas_Cero(Marcas_Cero&& o) noexcept : n_(o.n_), p_(o.p_) { o.n_ = 0, o.p_ = nullptr; }
    Marcas_Cero& operator=(Marcas_Cero o) noexcept {
        std::swap(n_, o.n_);
        std::swap(p_, o.p_);
        return *this;
    }
    ~Marcas_Cero() { std::free(p_); }
    size_t Bytes() const { return n_ * sizeof(uint32_t); }
    uint32_t& operator[](size_t i) const { return p_[i]; }
    void A_Cero() const {
        if (n_) std::memset(p_, 0, n_ * sizeof(uint32_t));
    }

private:
    size_t n_ = 0;
    uint32_t* p_ = nullptr;
};

class Modelo_Corte {
public:
    // The model from points (1..n) and triangles (0..ntri, as the triangle arrays hold them: ntri
    // 0 is one triangle, below 0 no model): the distinct edges are listed once each in the order the triangles
    // first give them. A slot with a corner that is not a point is no triangle.
    void Carga_Triangulos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                          int32_t ntri, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                          const Arreglo<int32_t>& T3);
    // The model from points and an edge list (pairs A(i)-B(i), 1..m); no triangles, so the ends of
    // a cut get no height of their own.
    void Carga_Aristas(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                       int32_t m, const Arreglo<int32_t>& A, const Arreglo<int32_t>& B);
    // Only the part of the model that may touch the box x0..x1, y0..y1: the triangles (and, when
    // the list is given, the edges A(i)-B(i), 1..m; otherwise the triangles' own edges) with no
    // side of the box leaving all their corners outside. Every triangle that holds a point of the
    // box and every edge that meets it is kept, in the order of the whole model, so a cut inside
    // the box gives what the whole model would give; the work is one pass over the model.
    void Carga_Zona(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                    int32_t ntri, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3,
                    int32_t m, const Arreglo<int32_t>* A, const Arreglo<int32_t>* B, double x0, double y0, double x1,
                    double y1);
    void Vacia();
    // Points appended to the arrays the model was taken from (up to n; the ones it holds stay as
    // they were): no edge or triangle uses them, so the grid stands as it is.
    void Anade_Puntos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z);

    bool Vacio() const { return lados_ ? !hay_aristas_ : aristas_a_.empty(); }
    bool Con_Triangulos() const { return !t1_.empty(); }
    int32_t Puntos() const { return n_; }
    int32_t Triangulos() const { return int32_t(t1_.size()); }
    int32_t Aristas() const {
        Lista_Aristas();
        return int32_t(aristas_a_.size());
    }
    // Edge i (0-based) as its two point indices.
    int32_t Arista_A(int32_t i) const {
        Lista_Aristas();
        return aristas_a_[size_t(i)];
    }
    int32_t Arista_B(int32_t i) const {
        Lista_Aristas();
        return aristas_b_[size_t(i)];
    }

    // Height on the first triangle (lowest index) that holds (x, y), its sides included; false
    // when none does or there are no triangles.
    bool Cota(double x, double y, double& z) const;

    // Every crossing of the segment P1-P2 with an edge, and the two ends when a triangle holds
    // them, as (distance from P1, height), in increasing distance. Entries closer than 0.001 in
    // both distance and height to the last one kept are dropped, so a crossing at a model point,
    // found on each of the edges that meet there, counts once.
    // Without `extremos` only the crossings with the edges.
    std::vector<Corte_Punto> Corta(double x1, double y1, double x2, double y2, Corte_Modo modo = Corte_Modo::Exacto,
                                   bool extremos = true) const;

    // What a cut of P1-P2 looks at: the cells it visits, and the triangles listed in them
    // (counted once per cell; in the large cells of large triangles, those whose box the cut's
    // meets). The cost of a cut, for tests and benchmarks.
    struct Coste_Corte {
        size_t celdas = 0, triangulos = 0;
    };
    Coste_Corte Coste(double x1, double y1, double x2, double y2) const;
    // The triangles and edges filed apart from the cells of the bulk of the model (over too many
    // of them, as one out to a point far from the rest), each counted once.
    size_t Apartados() const { return tri_.Apartados() + celdas_aristas_.Apartados(); }
    // The bytes of the cells and of the marks of a cut.
    size_t Memoria() const { return tri_.Memoria() + celdas_aristas_.Memoria() + visto_.Bytes(); }
    // The same along a polyline of plan vertices (1..n): distances run from its first vertex.
    std::vector<Corte_Punto> Corta_Polilinea(const std::vector<double>& X, const std::vector<double>& Y) const;

private:
    void Carga_Puntos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z);
    // The edges of the triangles held (unless given), no triangles without edges, and the grid.
    void Cierra_Triangulos(bool aristas_propias);
    void Prepara_Rejilla();
    // The triangles 0..ub of the arrays: shared with them when every corner is a point of the
    // model (or the slot is empty), otherwise a copy with such triangles emptied.
    void Toma_Triangulos(int32_t ub, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3);
    // Triangles of the model's own (a part of a model): the views follow the storage.
    void Triangulos_Propios();
    // Whether some triangle held has a corner that is a finite point (and, in hay_aristas_,
    // whether some has two distinct corners).
    bool Triangulos_Finitos();
    // The cells of the edges held, and of the triangles held.
    void Rejilla_Aristas();
    void Rejilla_Triangulos();
    // The edge list of a model whose edges are its triangles' sides, made the first time it is
    // asked for.
    void Lista_Aristas() const {
        if (lados_ && !aristas_listas_) Lista_Aristas_Hace();
    }
    void Lista_Aristas_Hace() const;
    // The edges met by a cut of a model whose edges are its triangles' sides, each as
    // cruce(a, b, orden) with the edge's ends in the order of the edge list and its place in it.
    template <class F>
    void Lados_Cortados(double x1, double y1, double x2, double y2, F&& cruce) const;

    int32_t n_ = 0;
    // The points 1..n and the triangles 0..ntri-1 (triangle k+1) are views of arrays shared with
    // the ones handed over (written by neither side: a write to those detaches them), or of
    // arrays of the model's own; a copy of the model shares the same storage.
    Arreglo<double> px_, py_, pz_;
    Arreglo<int32_t> pt1_, pt2_, pt3_;
    std::span<const double> x_, y_, z_;
    std::span<const int32_t> t1_, t2_, t3_;
    // The edges are the triangles' sides: a cut tests the sides of the triangles in its cells,
    // and the edge list is made only when asked for.
    bool lados_ = false;
    bool hay_aristas_ = false;                        // some triangle has two distinct corners
    mutable bool aristas_listas_ = false;
    mutable std::vector<int32_t> aristas_a_, aristas_b_;     // 0..m-1
    // The triangles by the cells their shape meets (and the edges of a list by the cells they
    // cross), each cell listing them in ascending order.
    Celdas_Niveles tri_, celdas_aristas_;
    Marcas_Cero visto_;        // per edge (per triangle with lados_): the query that last tested it
    mutable uint32_t consulta_ = 0;
    mutable std::vector<std::pair<uint64_t, uint32_t>> lados_vistos_;   // a cut's sides, with lados_
};

// True when `copia`, taken from `actual` earlier, still holds what `actual` holds: they still share
// their storage, or (after a harmless detach, such as a read through a writable reference) the
// values are equal, and then the copy takes the array's storage again.
template <class T>
bool Copia_Al_Dia(Arreglo<T>& copia, const Arreglo<T>& actual) {
    if (copia.Comparte_Con(actual)) return true;
    const auto a = copia.Datos(), b = actual.Datos();
    if (copia.Limite_Superior() != actual.Limite_Superior() || !std::equal(a.begin(), a.end(), b.begin())) return false;
    copia = actual;
    return true;
}

// The lowest and highest point of the model (the corners of triangles 0..ntri); false when it
// has none.
bool Cotas_Extremas_Triangulos(int32_t n, const Arreglo<double>& Z, int32_t ntri, const Arreglo<int32_t>& T1,
                               const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3, double& zmin, double& zmax);

// True when `copia`, taken from `actual` earlier, still holds its elements 0..n: `actual` may have
// grown since.
template <class T>
bool Prefijo_Igual(const Arreglo<T>& copia, const Arreglo<T>& actual, int32_t n) {
    const auto a = copia.Datos(), b = actual.Datos();
    if (n < 0 || a.size() < size_t(n) + 1 || b.size() < size_t(n) + 1) return false;
    return std::equal(a.begin(), a.begin() + n + 1, b.begin());
}

// Sorts a cut by distance (entries at one distance in their order of finding) and drops every
// entry whose distance and height both lie within 0.001 of the last entry kept.
void Corte_Ordena(std::vector<Corte_Punto>& p);

// The distinct edges of a triangle list (triangles 0..ntri), each once as a pair of point indices,
// in the order the triangles first give them (sides 1-2, 2-3, 3-1 of each triangle).
void Aristas_De_Triangulos(int32_t ntri, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                           const Arreglo<int32_t>& T3, std::vector<int32_t>& A, std::vector<int32_t>& B);

} // namespace qlm
