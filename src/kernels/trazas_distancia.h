// Curves made of straight pieces and circular arcs (the elements of a road axis, or those of an
// alignment a file describes), and how far one curve lies from another: the distance from a point
// to the nearest piece, through a tree of boxes, and the largest distance from the points of a
// piece to another curve. The largest distance is found from the exact distances to the other
// curve's pieces over stretches of the piece (to a line, a circle or an end point, each taken at
// its extremes), the piece split only where its nearest piece changes: its cost grows with the
// pieces, not with how long they are.
//
// Kernel: plain values in and out; no state.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

struct Traza_Pieza {
    double X0 = 0, Y0 = 0;                 // its start
    double X1 = 0, Y1 = 0;                 // its end
    double CX = 0, CY = 0, R = 0;          // an arc's centre and radius
    double Angulo = 0;                     // an arc's start seen from its centre, radians
    double Giro = 0;                       // an arc's turn, radians, counter-clockwise positive; 0 a straight
    int32_t Dueno = -1;                    // what it belongs to, for the caller (an element)
    bool Es_Arco() const { return Giro != 0; }
};

// A straight from (x0, y0) to (x1, y1).
Traza_Pieza Traza_Recta(double x0, double y0, double x1, double y1, int32_t dueno = -1);
// The arc about (cx, cy) that starts at (x0, y0) and turns `giro` radians (counter-clockwise
// positive); a straight between its ends where it strays from its chord by less than a nanometre.
Traza_Pieza Traza_Arco(double cx, double cy, double x0, double y0, double giro, int32_t dueno = -1);
// The arc from (x0, y0) through (xm, ym) to (x1, y1); a straight where the three lie in line to
// within a nanometre.
Traza_Pieza Traza_Arco_3P(double x0, double y0, double xm, double ym, double x1, double y1, int32_t dueno = -1);

double Traza_Largo(const Traza_Pieza& p);
// The point at t of the piece, from its start (0) to its end (1), evenly along it.
void Traza_Punto(const Traza_Pieza& p, double t, double& x, double& y);
double Traza_Distancia(const Traza_Pieza& p, double x, double y);
// The t of the piece's point nearest to (x, y).
double Traza_Cercano(const Traza_Pieza& p, double x, double y);
// The piece from its start to t.
Traza_Pieza Traza_Hasta(const Traza_Pieza& p, double t);

// The pieces of a curve in their order along it, and a tree of boxes over them, each box halved
// across its longer side: a query goes into the nearer box first and leaves every box farther
// than the best distance found, so that it costs about the log of the pieces, however the curve
// winds. Of pieces equally near within one leaf of the tree, the first along the curve is the one
// named (any of them bounds the distance alike).
class Traza_Indice {
public:
    explicit Traza_Indice(std::vector<Traza_Pieza> piezas);
    const std::vector<Traza_Pieza>& Piezas() const { return piezas_; }
    // The distance from (x, y) to the nearest piece (infinite without pieces), and which it is.
    double Distancia(double x, double y, int32_t* pieza = nullptr) const;

private:
    struct Nodo {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int32_t desde = 0, hasta = 0;
        int32_t izq = 0, dch = 0;          // children (0: a leaf)
    };
    int32_t construye(int32_t desde, int32_t hasta, const std::vector<Nodo>& cajas);
    std::vector<Traza_Pieza> piezas_;
    std::vector<int32_t> orden_;           // the pieces by box: the nodes hold runs of it
    std::vector<Nodo> nodos_;
};

// The largest distance from the points of each piece to the curve of `otra`, taken together by
// owner: for each owner from 0 to `duenos` - 1 the largest over its pieces, and last the largest
// over the pieces of no owner (Dueno outside that range). Exact to `exacto` metres (and a
// billionth of itself) from above, after at most 65,536 halvings of the pieces and `por_pieza`
// more a piece (which bounds the memory it takes): past them, or for a piece made of points that
// are no number, a bound from above. The stretches are looked at highest bound first, so that
// those which cannot reach what their owner has are left unsplit; the looser `exacto`, the fewer
// are split.
std::vector<double> Traza_Distancias_Maximas(const std::vector<Traza_Pieza>& piezas, const Traza_Indice& otra, int32_t duenos,
                                             int64_t por_pieza = 64, double exacto = 1e-7);

} // namespace qlm
