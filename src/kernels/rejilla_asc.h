// ESRI ASCII elevation grids (.asc): the header by its keywords (ncols, nrows, xllcorner or
// xllcenter, yllcorner or yllcenter, cellsize, an optional NODATA_value) and the heights as a
// stream of blank-, tab- or line-separated numbers, north row first, ncols to a row.
//
// Every kept node becomes a point at the lower-left corner of its cell (xllcorner + c × cellsize,
// yllcorner + (nrows - 1 - r) × cellsize); programs that take a node at its cell's centre place
// it half a cell further north-east. Each square of four kept nodes gives two triangles with the
// diagonal from the upper-left to the lower-right node.
//
// Kernel: text in, numbers out; nothing here touches the drawing.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

struct Rejilla_Cabecera {
    int64_t ncols = 0, nrows = 0;
    double xll = 0, yll = 0;               // lower-left corner of the grid
    double celda = 0;
    double nodata = 0;
    bool hay_nodata = false;
    qsizetype inicio_datos = 0;            // offset of the first height in the text
};

// Reads the header; false with a message naming what is missing or wrong.
bool Rejilla_Cabecera_Lee(const QByteArray& texto, Rejilla_Cabecera& c, QString& error);

// A rectangle of the drawing (bounds included).
struct Rejilla_Caja {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// The heights of the nodes taken (every k-th row and column), 8 bytes a node: the kept nodes'
// coordinates and the triangles follow from their place in the grid and are written out only
// where the caller wants them.
struct Rejilla_Resultado {
    Rejilla_Cabecera cabecera;
    int k = 1;
    int64_t columnas = 0, filas = 0;       // nodes taken in a row, rows taken
    std::vector<double> Z;                 // columnas × filas heights, north row first; NaN = not kept
    int64_t nodos = 0, triangulos = 0;     // kept nodes and the triangles they make

    double X_De(int64_t columna) const { return cabecera.xll + double(columna * k) * cabecera.celda; }
    double Y_De(int64_t fila) const { return cabecera.yll + double(cabecera.nrows - 1 - fila * k) * cabecera.celda; }
};

// Reads the heights of every k-th row and column (k >= 1), from the first, keeping the nodes
// inside `caja` when one is given and whose height is not the NODATA value. `avance` (may be
// empty) is told the rows read so far and the rows to read. False with a message when the text
// holds fewer heights than the header promises or a height that is no number.
bool Rejilla_Lee(const QByteArray& texto, const Rejilla_Cabecera& c, int k, const Rejilla_Caja* caja,
                 Rejilla_Resultado& r, QString& error, const std::function<void(int64_t, int64_t)>& avance = {});

// The kept nodes in reading order (north row first, west to east): each span holds r.nodos.
void Rejilla_Nodos(const Rejilla_Resultado& r, std::span<double> X, std::span<double> Y, std::span<double> Z);

// The triangles of each square of four kept nodes, the diagonal from the upper-left to the
// lower-right node: (upper-left, lower-left, lower-right) then (upper-left, upper-right,
// lower-right), squares in reading order. Nodes are numbered from `primero` in reading order;
// each span holds r.triangulos. Gives the number written.
size_t Rejilla_Triangulos(const Rejilla_Resultado& r, int32_t primero, std::span<int32_t> A, std::span<int32_t> B,
                        std::span<int32_t> C);

// The contour intervals for a height range: the master one Int(range / 10) and the fine one
// Int(master / 5); a master of 0 gives 50 and 10; a fine of 0 then becomes 1.
void Rejilla_Intervalos(double rango, double& maestra, double& fina);

} // namespace qlm
