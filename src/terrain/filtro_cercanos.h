// The close-point filter's index: kept points in cells of side slightly above the filter distance,
// so that a point is compared only with the kept points of the cells around it instead of every
// point in a strip of its X. Points come in ascending X, so only two columns of cells are live.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlm {

class Filtro_Cercanos {
public:
    // X (ascending) and Y of the points at positions primero..n-1; `d` the filter distance.
    Filtro_Cercanos(const double* X, const double* Y, size_t primero, size_t n, double d);

    // True when a point kept earlier lies within d of point j: its X plus d is not below j's X and
    // the plan distance, √(dy² + dx²), is not above d.
    bool Cerca(size_t j) const;

    // Keeps point j (positions must come in ascending order).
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
    bool busca(const Columna& c, int64_t fila, size_t j) const;

    const double* X_;
    const double* Y_;
    double d_, lado_ = 1, x0_ = 0, y0_ = 0;
    Columna columnas_[2];
    std::vector<int32_t> siguiente_;
};

} // namespace qlm
