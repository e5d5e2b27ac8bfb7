// ESRI ASCII elevation grids: header and heights as any program or a damaged disk left them.
#include "objetivo.h"

#include "kernels/rejilla_asc.h"

using namespace qlm;

QLM_OBJETIVO(rejilla_asc, 64) {
    Rejilla_Cabecera c;
    QString error;
    if (!Rejilla_Cabecera_Lee(datos, c, error)) return;
    QLM_EXIGE(c.ncols >= 1 && c.nrows >= 1 && c.celda > 0);
    for (int k : {1, 3}) {
        Rejilla_Resultado r;
        // Only the k = 3 pass uses this box, two cells a side from the lower left corner: 1000 to
        // 1020 by 2000 to 2020 for the first seed.
        const Rejilla_Caja caja{c.xll, c.yll, c.xll + c.celda * 2, c.yll + c.celda * 2};
        if (!Rejilla_Lee(datos, c, k, k == 3 ? &caja : nullptr, r, error)) continue;
        QLM_EXIGE(r.Z.size() == size_t(r.columnas) * size_t(r.filas));
        // Two triangles a cell at most, and fewer cells than nodes: a full 3 by 3 grid has 9 nodes
        // and 8 triangles.
        QLM_EXIGE(r.nodos <= int64_t(r.Z.size()) && r.triangulos <= 2 * r.nodos);
        std::vector<double> x(size_t(r.nodos)), y(x.size()), z(x.size());
        Rejilla_Nodos(r, x, y, z);
        std::vector<int32_t> a(size_t(r.triangulos)), b(a.size()), d(a.size());
        // With base 0, every index must fall in 0 to nodos - 1, so it can subscript x, y and z.
        Rejilla_Triangulos(r, 0, a, b, d);
        for (const auto* t : {&a, &b, &d})
            for (int32_t v : *t) QLM_EXIGE(v >= 0 && v < r.nodos);
    }
}

QLM_SEMILLAS(rejilla_asc) {
    // The first seed has a hole in the middle; the second, a decimal comma and a cell-centre
    // origin.
    return {QByteArray("ncols 3\r\nnrows 3\r\nxllcorner 1000\r\nyllcorner 2000\r\ncellsize 10\r\nNODATA_value -9999\r\n"
                       "1 2 3 \r\n4 -9999 6 \r\n7 8 9 \r\n"),
            QByteArray("NCOLS 2\nNROWS 2\nCELLSIZE 2,5\nXLLCENTER 101.25\nYLLCENTER 201.25\n  1 2\n3   4\n")};
}
