// Cells for the sweeps that compare each point with the points before it in X order within a
// distance d: the points kept so far sit in square cells of side slightly above d, so a point is
// compared only with those of the cells around it instead of every point in a strip of its X.
// Points come in ascending X (up to the last digit of a rounded sort key), so only the last
// three columns of cells are live.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlm {

class Celdas_Barrido {
public:
    // X (ascending) and Y of the points at positions primero..n-1; `d` the distance.
    Celdas_Barrido(const double* X, const double* Y, size_t primero, size_t n, double d);

    // Calls f(h) for each kept point h of the cells around point j (every kept point within d of
    // it is among them) until f answers true; true when it did. Points without finite
    // coordinates have no cell: none is visited.
    template <class F>
    bool Alguno(size_t j, F f) const {
        int64_t cx, cy;
        if (!celda(j, cx, cy)) return false;
        for (const Columna& c : columnas_) {
            if (c.x < cx - 1 || c.x > cx + 1) continue;
            for (int64_t fila = cy - 1; fila <= cy + 1; ++fila)
                for (int32_t h = c.cabezas[c.ranura(fila)]; h >= 0; h = siguiente_[size_t(h)])
                    if (f(size_t(h))) return true;
        }
        return false;
    }

    // The filter's test: a point kept earlier lies within d of point j, its X plus d not below
    // j's X and the plan distance √(dy² + dx²) not above d.
    bool Cerca(size_t j) const { return Cercano(j) >= 0; }
    // The first such point in X order (its position), or -1 when none is: the kept point whose
    // sweep reaches j first, as a pairwise scan in X order finds it.
    int64_t Cercano(size_t j) const;

    // Keeps point j (positions in ascending order).
    void Guarda(size_t j);

private:
    // The kept points of one column of cells, by cell row: open addressing on the row, each row
    // the head of a chain through siguiente_.
    struct Columna {
        int64_t x = INT64_MIN;
        std::vector<int64_t> filas;
        std::vector<int32_t> cabezas; // -1 empty
        std::vector<uint32_t> usadas;
        size_t ranura(int64_t fila) const;
        void vacia();
    };
    bool celda(size_t j, int64_t& cx, int64_t& cy) const;
    int64_t numero_exacto(double v) const;

    const double* X_;
    const double* Y_;
    double d_, lado_ = 1, x0_ = 0, y0_ = 0;
    // Cells of side 2^exponente_ from the origin when lejos_ (2^62 of them) is not 0.
    int exponente_ = 0;
    double lejos_ = 0;
    Columna columnas_[3];
    std::vector<int32_t> siguiente_;
};

} // namespace qlm
