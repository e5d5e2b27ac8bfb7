// What the repaint of one area asks of the whole work: the entities that reach a box of it (points,
// triangles, polylines), and the figures that bound how far the point drawings reach (the longest
// labels, the largest height) and the count of points shown. Each answer is the one a scan of
// every entity gives; the work is looked at only where the box lies, or through figures kept up
// to date by the edits.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

struct Paso_Puntos;

// A box of the work, empty until something is put in it.
struct Caja_Mundo {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool Vacia() const { return !(x0 <= x1 && y0 <= y1); }
    void Pon(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            // A point that is no place: nothing tells where it was drawn.
            x0 = y0 = -INFINITY, x1 = y1 = INFINITY;
            return;
        }
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    void Pon(const Caja_Mundo& c) {
        if (c.Vacia()) return;
        Pon(c.x0, c.y0), Pon(c.x1, c.y1);
    }
};

inline bool Cajas_Tocan(const Caja_Mundo& a, const Caja_Mundo& b) {
    return !(a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0);
}

// The triangles whose box meets `c` (where they are drawn), ascending; a triangle with a corner
// that is no point is among them (the painters report it).
std::vector<int32_t> Zona_Triangulos_En_Caja(const Caja_Mundo& c);
// The same by a scan of every triangle, as it is answered while the pickers' grid is not at hand
// (a model just made, a grid being built aside): from this many triangles on, by a few threads,
// each taking a slice of them in order.
std::vector<int32_t> Zona_Triangulos_Escaneo(const Caja_Mundo& c);
inline int32_t Zona_Escaneo_Hilos_Desde = 200000;

// The points drawn within `c` (edges included), ascending, appended to `r`; false when one of them
// has a layer the painter would repair. Through the pickers' point grid, or (while it is built
// aside) by a scan, by a few threads from as many points as Zona_Escaneo_Hilos_Desde.
bool Zona_Puntos_En_Caja(const Caja_Mundo& c, std::vector<int32_t>& r);

// The polylines on a layer that is on, of two vertices or more, whose vertices' box meets `c`,
// ascending; false when one met cannot be repainted by areas (a damaged one, a layer the painter
// would repair, a kind whose drawing leaves the box of its vertices).
bool Zona_Polilineas_En_Caja(const Caja_Mundo& c, std::vector<int32_t>& r);
// From this many polylines on, they are looked at by a few threads, each taking a run of them.
inline int32_t Zona_Polilineas_Hilos_Desde = 8192;

// Whether a polyline of kind `tipo` (element 0 of its vertices) is painted within the box of its
// vertices widened by the polylines' margin.
bool Zona_Polilinea_Tipo_Acotado(int32_t tipo);

// The longest texts the point labels show, in characters (name, code), over every point: an upper
// bound of them, which only edits that lengthen a label raise.
std::pair<int, int> Zona_Rotulos_Largos();
// Whether some point's name draws a cross over its symbol (a name starting with '+' or holding an
// '@'); kept as the longest labels are, an upper bound: false only when none does.
bool Zona_Hay_Cruces();
// The largest |Z| over every point (an upper bound of it, as above); infinity or NaN when some
// height is no number.
double Zona_Cota_Maxima();
// The points drawn by the main pass (those of a layer that is on), exactly.
int32_t Zona_Puntos_Visibles();
// The points of each layer index (0..32767), exactly.
const std::vector<int32_t>& Zona_Puntos_Por_Capa();

// The figures above, and the count of block points, are kept between redraws, each with a copy of the arrays it was worked out
// from (which shares their storage: taking it costs nothing), and worked out again once the array
// is another. An edit that writes the point arrays in place has them let go of their copies
// first (so that it writes without copying the arrays), tells them each undo step it applies,
// and has them take the arrays again at its end. `Suelta` gives which figures held (for the
// other two); a figure let go and not taken again is worked out anew when next asked. The count
// of block points lets go with `bloques` alone (an edit that may not tell its steps and seldom
// writes the codes keeps it: a write of the codes tells it all the same).
uint8_t Zona_Cifras_Suelta(bool bloques = true);
void Zona_Cifras_Paso(uint8_t cifras, const Paso_Puntos& p, bool adelante);
void Zona_Cifras_Toma(uint8_t cifras);
// For the recorder of an edit made in place, once the edit is done: the figures that held when
// the edit let go of them take its step `p` (made of nothing but points and triangles rewritten or
// appended) and the arrays again. Null, or an edit that wrote besides its step: they are worked
// out anew when next asked. Whatever ends an edit without a step forgets them so.
void Zona_Cifras_Hecho(const Paso_Puntos* p);
// How many times a figure was worked out by a scan of every point (tests).
int64_t Zona_Cifras_Escaneos();

// Whether the linear work of a plan or a road axis is among the polylines (the area repaint is
// then refused): 82 the one, 83 the other, 0 neither.
int Zona_Obra_Lineal();

} // namespace qlm
