#include "terrain/malla_delaunay.h"

#include "core/error_vb.h"
#include "terrain/circulo_barrido.h"

#include <algorithm>
#include <cassert>

namespace qlm {

namespace {

// Half-edges 3t, 3t+1, 3t+2 go round triangle t counter-clockwise.
inline int32_t sig(int32_t e) { return e % 3 == 2 ? e - 2 : e + 1; }
inline int32_t ant(int32_t e) { return e % 3 == 0 ? e + 2 : e - 1; }

} // namespace

Malla_Delaunay::Malla_Delaunay(const std::vector<Punto_Rango>& puntos) : p_(puntos) {
    const int32_t n = int32_t(puntos.size()) - 3;
    // n points in a triangle make 2n + 1 triangles.
    s_.reset(new Semiarista[size_t(3) * (2 * size_t(n) + 1)]);
    int32_t a = n, b = n + 1, c = n + 2;
    const Punto_Rango &pa = p_[size_t(a)], &pb = p_[size_t(b)], &pc = p_[size_t(c)];
    if (Giro_Signo(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y) < 0) std::swap(b, c);
    nuevo(a, b, c);
}

inline bool Malla_Delaunay::ilegal(int32_t a, int32_t b, int32_t c, int32_t d) const {
    const Punto_Rango &pa = p_[size_t(a)], &pb = p_[size_t(b)], &pc = p_[size_t(c)], &pd = p_[size_t(d)];
    const int s = En_Circulo_Signo(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y, pd.x, pd.y);
    return s != 0 ? s > 0 : empate(pa, pb, pc, pd);
}

// Four points on one circle. The sweep by X met them when the last of them came: it opened the
// triangle of the other three when its floating-point test put that point inside, and the tie
// goes the same way here.
bool Malla_Delaunay::empate(const Punto_Rango& a, const Punto_Rango& b, const Punto_Rango& c, const Punto_Rango& d) const {
    const Punto_Rango p[4] = {a, b, c, d};
    int m = 0;
    for (int j = 1; j < 4; ++j)
        if (p[j].rango > p[m].rango) m = j;
    Punto_Rango o[3];
    for (int j = 0, k = 0; j < 4; ++j)
        if (j != m) o[k++] = p[j];
    const int g = Giro_Signo(o[0].x, o[0].y, o[1].x, o[1].y, o[2].x, o[2].y);
    // All four on one line: no circle; the ranks alone decide.
    if (g == 0) return En_Circulo_Perturbado(a, b, c, d) > 0;
    // With the latest point inside, the answer is the turn of the other three, signed by its place
    // in the test (as En_Circulo_Perturbado gives it).
    const int dentro = m % 2 == 0 ? -g : g;
    // The other three as the sweep lists them: clockwise, the corner of highest rank last.
    if (g > 0) std::swap(o[1], o[2]);
    int r = 0;
    for (int j = 1; j < 3; ++j)
        if (o[j].rango > o[r].rango) r = j;
    const Punto_Rango &t0 = o[(r + 1) % 3], &t1 = o[(r + 2) % 3], &t2 = o[r];
    bool abre = false;
    try {
        abre = Abre_En_El_Barrido(Circulo_Del_Barrido(t0.x, t0.y, t1.x, t1.y, t2.x, t2.y), p[m].x, p[m].y);
    } catch (const ErrorVB&) {
    }
    return abre ? dentro > 0 : dentro < 0;
}

int32_t Malla_Delaunay::nuevo(int32_t a, int32_t b, int32_t c) {
    const int32_t e = n_;
    n_ += 3;
    s_[size_t(e)] = {a, -1};
    s_[size_t(e) + 1] = {b, -1};
    s_[size_t(e) + 2] = {c, -1};
    return e / 3;
}

// Swaps the diagonal of half-edge a (triangle pr, pl, p0) for p0-p1, p1 being the far corner of
// the triangle across a. Afterwards a runs p1 → pl in (p1, pl, p0) and its twin p0 → pr in
// (p0, pr, p1).
void Malla_Delaunay::gira(int32_t a) {
    const int32_t b = g(a);
    const int32_t ar = ant(a), bl = ant(b);
    const int32_t p0 = v(ar), p1 = v(bl);
    v(a) = p1;
    v(b) = p0;
    enlaza(a, g(bl));
    enlaza(b, g(ar));
    enlaza(ar, bl);
}

// Flips from half-edge a (the side facing the new point) outwards until every side met is legal.
void Malla_Delaunay::legaliza(int32_t a) {
    for (;;) {
        const int32_t b = g(a);
        if (b >= 0 && ilegal(v(a), v(sig(a)), v(ant(a)), v(ant(b)))) {
            gira(a);
            pila_.push_back(sig(b));
            continue; // a now faces the new point from the other triangle
        }
        if (pila_.empty()) return;
        a = pila_.back();
        pila_.pop_back();
    }
}

// A repeated point that ranks higher takes the place of the one there; ties with its neighbours
// may then fall the other way, so every side around it is checked again, each flip queuing the
// four sides of its quadrilateral.
void Malla_Delaunay::reemplaza(int32_t arista, int32_t k) {
    std::vector<int32_t> pendientes;
    int32_t e = arista;
    do {
        v(e) = k;
        pendientes.insert(pendientes.end(), {e, sig(e), ant(e)});
        e = g(ant(e));
    } while (e != arista);
    while (!pendientes.empty()) {
        const int32_t a = pendientes.back();
        pendientes.pop_back();
        const int32_t b = g(a);
        if (b < 0 || !ilegal(v(a), v(sig(a)), v(ant(a)), v(ant(b)))) continue;
        gira(a);
        pendientes.insert(pendientes.end(), {a, sig(a), b, sig(b)});
    }
}

void Malla_Delaunay::Inserta(int32_t p) {
    // Walk from the last triangle towards the point, leaving each triangle by a side the point
    // lies beyond (the walk ends in a Delaunay triangulation).
    const Punto_Rango q = p_[size_t(p)];
    int32_t t = ultimo_, vengo = -1;
    int o[3];
    for (;;) {
        const int32_t e0 = 3 * t;
        bool sale = false;
        for (int32_t j = 0; j < 3 && !sale; ++j) {
            const int32_t e = e0 + j;
            if (e == vengo) {
                o[j] = 1;
                continue;
            }
            const Punto_Rango &a = p_[size_t(v(e))], &b = p_[size_t(v(sig(e)))];
            o[j] = Giro_Signo(a.x, a.y, b.x, b.y, q.x, q.y);
            if (o[j] < 0) {
                vengo = g(e);
                assert(vengo >= 0);
                t = vengo / 3;
                sale = true;
            }
        }
        if (!sale) break;
    }
    const int32_t e0 = 3 * t;
    const int ceros = (o[0] == 0) + (o[1] == 0) + (o[2] == 0);
    if (ceros == 2) {
        // On a corner: the corner facing the one side the point is not on.
        const int32_t k = o[0] != 0 ? 0 : (o[1] != 0 ? 1 : 2);
        const int32_t e = e0 + (k + 2) % 3;
        if (q.rango > p_[size_t(v(e))].rango) reemplaza(e, p);
        ultimo_ = t;
        return;
    }
    if (ceros == 0) {
        // Inside: three triangles round the point, each outer side checked.
        const int32_t a = v(e0), b = v(e0 + 1), c = v(e0 + 2);
        const int32_t hab = g(e0), hbc = g(e0 + 1), hca = g(e0 + 2);
        v(e0) = p, v(e0 + 1) = a, v(e0 + 2) = b;
        const int32_t t1 = nuevo(p, b, c), t2 = nuevo(p, c, a);
        enlaza(e0 + 1, hab);
        enlaza(3 * t1 + 1, hbc);
        enlaza(3 * t2 + 1, hca);
        enlaza(e0 + 2, 3 * t1);
        enlaza(3 * t1 + 2, 3 * t2);
        enlaza(3 * t2 + 2, e0);
        legaliza(e0 + 1);
        legaliza(3 * t1 + 1);
        legaliza(3 * t2 + 1);
        ultimo_ = t;
        return;
    }
    // On a side a → b between triangle (a, b, c) and its neighbour (b, a, d): four triangles.
    const int32_t e = e0 + (o[0] == 0 ? 0 : (o[1] == 0 ? 1 : 2));
    const int32_t f = g(e);
    assert(f >= 0);
    const int32_t a = v(e), b = v(sig(e)), c = v(ant(e)), d = v(ant(f));
    const int32_t tbc = g(sig(e)), tca = g(ant(e)), tad = g(sig(f)),
                  tdb = g(ant(f));
    const int32_t tt = e / 3, tu = f / 3;
    v(3 * tt) = p, v(3 * tt + 1) = c, v(3 * tt + 2) = a;
    v(3 * tu) = p, v(3 * tu + 1) = a, v(3 * tu + 2) = d;
    const int32_t n1 = nuevo(p, d, b), n2 = nuevo(p, b, c);
    enlaza(3 * tt + 1, tca);
    enlaza(3 * tu + 1, tad);
    enlaza(3 * n1 + 1, tdb);
    enlaza(3 * n2 + 1, tbc);
    enlaza(3 * tt + 2, 3 * tu);
    enlaza(3 * tu + 2, 3 * n1);
    enlaza(3 * n1 + 2, 3 * n2);
    enlaza(3 * n2 + 2, 3 * tt);
    legaliza(3 * tt + 1);
    legaliza(3 * tu + 1);
    legaliza(3 * n1 + 1);
    legaliza(3 * n2 + 1);
    ultimo_ = tt;
}

} // namespace qlm
