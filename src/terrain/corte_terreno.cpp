#include "terrain/corte_terreno.h"

#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/z_interpola.h"
#include "core/en_paralelo.h"
#include "core/vector_sin_ceros.h"
#include "kernels/mezcla_bits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace qlm {

namespace {

// How far beyond a cell's box a segment still counts as touching it (metres): rounding at a cell
// side must not hide a crossing from either of the two cells.
constexpr double Margen = 1e-6;

inline uint64_t clave_arista(int32_t a, int32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

inline double cruz(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

} // namespace

namespace {

// The distinct sides of triangles 0..ntri, `esquinas(t, a, b, c)` giving the corners of each
// (a slot whose corners are not points, such as an empty slot 0, gives none).
template <class F>
void aristas(int32_t ntri, F&& esquinas, std::vector<int32_t>& A, std::vector<int32_t>& B) {
    A.clear();
    B.clear();
    if (ntri < 0) return;
    // Open addressing on the pair: each edge is met at most twice, so the table stays sparse.
    size_t capacidad = 16;
    while (capacidad < size_t(ntri + 1) * 4) capacidad <<= 1;
    std::vector<uint64_t> tabla(capacidad, 0);
    const size_t mascara = capacidad - 1;
    A.reserve(size_t(ntri) * 3 / 2 + 4);
    B.reserve(size_t(ntri) * 3 / 2 + 4);
    auto anade = [&](int32_t a, int32_t b) {
        if (a < 1 || b < 1 || a == b) return;
        const uint64_t k = clave_arista(a, b) + 1;
        for (size_t h = Mezcla_Bits(k) & mascara;; h = (h + 1) & mascara) {
            if (tabla[h] == k) return;
            if (tabla[h] == 0) {
                tabla[h] = k;
                A.push_back(a);
                B.push_back(b);
                return;
            }
        }
    };
    for (int32_t t = 0; t <= ntri; ++t) {
        int32_t a, b, c;
        esquinas(t, a, b, c);
        anade(a, b);
        anade(b, c);
        anade(c, a);
    }
}

// True when every triangle's corners are all 0 (no triangle) or all points 1..n.
bool esquinas_validas(int32_t n, std::span<const int32_t> t1, std::span<const int32_t> t2,
                      std::span<const int32_t> t3) {
    const size_t nt = std::min({t1.size(), t2.size(), t3.size()});
    for (size_t t = 0; t < nt; ++t) {
        const int32_t a = t1[t], b = t2[t], c = t3[t];
        if (a == 0 && b == 0 && c == 0) continue;
        if (a < 1 || b < 1 || c < 1 || a > n || b > n || c > n) return false;
    }
    return true;
}

// The same list for triangles whose corners are all 0 (no triangle) or points 1..n, found
// through the triangles around each point instead of a table of every edge: a side is new unless
// a triangle before it, or a side before it in its own triangle, has both its ends.
void aristas_por_puntos(int32_t n, std::span<const int32_t> t1, std::span<const int32_t> t2,
                        std::span<const int32_t> t3, std::vector<int32_t>& A, std::vector<int32_t>& B) {
    A.clear();
    B.clear();
    const size_t nt = t1.size();
    // The triangles around each point, in ascending order.
    std::vector<int32_t> ini(size_t(n) + 2, 0);
    for (size_t t = 0; t < nt; ++t) {
        if (t1[t] == 0) continue;
        ++ini[size_t(t1[t]) + 1];
        if (t2[t] != t1[t]) ++ini[size_t(t2[t]) + 1];
        if (t3[t] != t1[t] && t3[t] != t2[t]) ++ini[size_t(t3[t]) + 1];
    }
    for (size_t i = 1; i < ini.size(); ++i) ini[i] += ini[i - 1];
    // Placed through the starts themselves, which then hold the ends, and put back.
    Vector_Sin_Ceros<int32_t> alrededor(size_t(ini.back()));
    for (size_t t = 0; t < nt; ++t) {
        if (t1[t] == 0) continue;
        alrededor[size_t(ini[size_t(t1[t])]++)] = int32_t(t);
        if (t2[t] != t1[t]) alrededor[size_t(ini[size_t(t2[t])]++)] = int32_t(t);
        if (t3[t] != t1[t] && t3[t] != t2[t]) alrededor[size_t(ini[size_t(t3[t])]++)] = int32_t(t);
    }
    for (size_t i = ini.size() - 1; i > 0; --i) ini[i] = ini[i - 1];
    ini[0] = 0;
    A.reserve(nt * 3 / 2 + 4);
    B.reserve(nt * 3 / 2 + 4);
    for (size_t t = 0; t < nt; ++t) {
        if (t1[t] == 0) continue;
        const int32_t v[3] = {t1[t], t2[t], t3[t]};
        for (int s = 0; s < 3; ++s) {
            const int32_t a = v[s], b = v[(s + 1) % 3];
            if (a == b) continue;
            bool visto = false;
            for (int r = 0; r < s && !visto; ++r) {
                const int32_t c = v[r], d = v[(r + 1) % 3];
                visto = (c == a && d == b) || (c == b && d == a);
            }
            for (int32_t k = ini[size_t(a)]; !visto && k < ini[size_t(a) + 1]; ++k) {
                const size_t u = size_t(alrededor[size_t(k)]);
                if (u >= t) break;
                visto = t1[u] == b || t2[u] == b || t3[u] == b;
            }
            if (visto) continue;
            A.push_back(a);
            B.push_back(b);
        }
    }
}

} // namespace

void Aristas_De_Triangulos(int32_t ntri, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                           const Arreglo<int32_t>& T3, std::vector<int32_t>& A, std::vector<int32_t>& B) {
    const int32_t ub = std::min({ntri, T1.Limite_Superior(), T2.Limite_Superior(), T3.Limite_Superior()});
    const auto t1 = T1.Datos(), t2 = T2.Datos(), t3 = T3.Datos();
    aristas(
        ub,
        [&](int32_t t, int32_t& a, int32_t& b, int32_t& c) {
            a = t1[size_t(t)];
            b = t2[size_t(t)];
            c = t3[size_t(t)];
        },
        A, B);
}

void Corte_Ordena(std::vector<Corte_Punto>& p) {
    // By distance; entries at one distance (a model point found on several edges, a vertical
    // face) keep the order in which a scan of the edges in index order finds them.
    std::sort(p.begin(), p.end(), [](const Corte_Punto& a, const Corte_Punto& b) {
        if (a.D != b.D) return a.D < b.D;
        return a.Orden < b.Orden;
    });
    if (p.size() < 2) return;
    size_t k = 0;
    for (size_t j = 1; j < p.size(); ++j) {
        const Corte_Punto& u = p[k];
        if (p[j].D - 0.001 >= u.D || p[j].D + 0.001 <= u.D || p[j].Z - 0.001 >= u.Z || p[j].Z + 0.001 <= u.Z)
            p[++k] = p[j];
    }
    p.resize(k + 1);
}

void Modelo_Corte::Vacia() { *this = Modelo_Corte(); }

void Modelo_Corte::Anade_Puntos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z) {
    n = std::min({n, X.Limite_Superior(), Y.Limite_Superior(), Z.Limite_Superior()});
    if (n <= n_) return;
    // The points held keep their values, the new ones are appended: arrays of the model's own.
    auto anade = [&](Arreglo<double>& propio, std::span<const double>& vista, const Arreglo<double>& nuevo) {
        Arreglo<double> a;
        a.Reserva(n + 1);
        for (const double v : vista) a.Anade(v);
        const auto ns = nuevo.Datos();
        for (int32_t i = int32_t(vista.size()); i <= n; ++i) a.Anade(ns[size_t(i)]);
        propio = std::move(a);
        vista = propio.Datos();
    };
    anade(px_, x_, X);
    anade(py_, y_, Y);
    anade(pz_, z_, Z);
    n_ = n;
}

void Modelo_Corte::Carga_Puntos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z) {
    Vacia();
    n_ = std::max(0, std::min({n, X.Limite_Superior(), Y.Limite_Superior(), Z.Limite_Superior()}));
    // The arrays themselves, shared: nothing is copied.
    px_ = X, py_ = Y, pz_ = Z;
    auto vista = [&](const Arreglo<double>& a) {
        const auto d = a.Datos();
        return d.first(std::min(d.size(), size_t(n_) + 1));
    };
    x_ = vista(px_), y_ = vista(py_), z_ = vista(pz_);
}

void Modelo_Corte::Toma_Triangulos(int32_t ub, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                                   const Arreglo<int32_t>& T3) {
    const size_t nt = size_t(std::max(ub + 1, 0));
    const auto a1 = T1.Datos().first(nt), a2 = T2.Datos().first(nt), a3 = T3.Datos().first(nt);
    if (esquinas_validas(n_, a1, a2, a3)) {
        pt1_ = T1, pt2_ = T2, pt3_ = T3;
        t1_ = pt1_.Datos().first(nt), t2_ = pt2_.Datos().first(nt), t3_ = pt3_.Datos().first(nt);
        return;
    }
    pt1_ = pt2_ = pt3_ = Arreglo<int32_t>();
    for (auto* a : {&pt1_, &pt2_, &pt3_}) a->Reserva(int32_t(nt));
    for (size_t t = 0; t < nt; ++t) {
        int32_t a = a1[t], b = a2[t], c = a3[t];
        // A triangle with a corner outside the points is left out (and then its edges too).
        if (a < 1 || b < 1 || c < 1 || a > n_ || b > n_ || c > n_) a = b = c = 0;
        pt1_.Anade(a);
        pt2_.Anade(b);
        pt3_.Anade(c);
    }
    Triangulos_Propios();
}

void Modelo_Corte::Triangulos_Propios() {
    t1_ = pt1_.Datos(), t2_ = pt2_.Datos(), t3_ = pt3_.Datos();
}

void Modelo_Corte::Carga_Triangulos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y,
                                    const Arreglo<double>& Z, int32_t ntri, const Arreglo<int32_t>& T1,
                                    const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3) {
    Carga_Puntos(n, X, Y, Z);
    int32_t ub = std::min({ntri, T1.Limite_Superior(), T2.Limite_Superior(), T3.Limite_Superior()});
    if (ntri < 0) ub = -1;              // NTri below 0: no model (0 is one triangle)
    Toma_Triangulos(ub, T1, T2, T3);
    Cierra_Triangulos(true);
}

void Modelo_Corte::Cierra_Triangulos(bool aristas_propias) {
    auto sin_triangulos = [&] {
        pt1_ = pt2_ = pt3_ = Arreglo<int32_t>();
        t1_ = t2_ = t3_ = {};
    };
    // With edges of their own, the edges are the triangles' sides: only the triangles go into
    // the grid, measured on them, and a cut tests the sides of the triangles in its cells. What a
    // cut finds does not depend on the grid's measures, only how many cells it visits.
    if (aristas_propias && !t1_.empty() && Triangulos_Finitos()) {
        if (!hay_aristas_) {
            // No edge: no model, as below.
            sin_triangulos();
            return;
        }
        lados_ = true;
        Rejilla_Triangulos();
        visto_ = Marcas_Cero(t1_.size());
        consulta_ = 0;
        return;
    }
    if (aristas_propias) {
        if (esquinas_validas(n_, t1_, t2_, t3_)) {
            aristas_por_puntos(n_, t1_, t2_, t3_, aristas_a_, aristas_b_);
        } else {
            aristas(
                int32_t(t1_.size()) - 1,
                [&](int32_t t, int32_t& a, int32_t& b, int32_t& c) {
                    a = t1_[size_t(t)];
                    b = t2_[size_t(t)];
                    c = t3_[size_t(t)];
                },
                aristas_a_, aristas_b_);
        }
    }
    if (aristas_a_.empty()) sin_triangulos();
    Prepara_Rejilla();
}

void Modelo_Corte::Lista_Aristas_Hace() const {
    // The triangles held name points of the model only (or none), as Toma_Triangulos and
    // Carga_Zona leave them.
    aristas_por_puntos(n_, t1_, t2_, t3_, aristas_a_, aristas_b_);
    aristas_listas_ = true;
}

void Modelo_Corte::Carga_Zona(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                              int32_t ntri, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                              const Arreglo<int32_t>& T3, int32_t m, const Arreglo<int32_t>* A,
                              const Arreglo<int32_t>* B, double x0, double y0, double x1, double y1) {
    Carga_Puntos(n, X, Y, Z);
    // Each point's place against the box: one bit per side it lies beyond. A triangle or an edge
    // whose corners share such a bit lies wholly beyond that side.
    std::vector<uint8_t> fuera(size_t(n_) + 1, 0);
    for (int32_t i = 1; i <= n_ && size_t(i) < x_.size(); ++i) {
        const double x = x_[size_t(i)], y = y_[size_t(i)];
        fuera[size_t(i)] = uint8_t((x < x0 ? 1 : 0) | (x > x1 ? 2 : 0) | (y < y0 ? 4 : 0) | (y > y1 ? 8 : 0));
    }
    auto valido = [&](int32_t p) { return p >= 1 && p <= n_; };
    const int32_t ut = ntri < 0 ? -1 : std::min({ntri, T1.Limite_Superior(), T2.Limite_Superior(), T3.Limite_Superior()});
    const auto t1 = T1.Datos(), t2 = T2.Datos(), t3 = T3.Datos();
    for (int32_t t = 0; t <= ut; ++t) {
        const int32_t a = t1[size_t(t)], b = t2[size_t(t)], c = t3[size_t(t)];
        if (!valido(a) || !valido(b) || !valido(c) || (fuera[size_t(a)] & fuera[size_t(b)] & fuera[size_t(c)]) != 0) continue;
        pt1_.Anade(a);
        pt2_.Anade(b);
        pt3_.Anade(c);
    }
    Triangulos_Propios();
    if (A && B) {
        const int32_t ua = std::min({m, A->Limite_Superior(), B->Limite_Superior()});
        const auto as = A->Datos(), bs = B->Datos();
        for (int32_t i = 1; i <= ua; ++i) {
            const int32_t a = as[size_t(i)], b = bs[size_t(i)];
            if (!valido(a) || !valido(b) || (fuera[size_t(a)] & fuera[size_t(b)]) != 0) continue;
            aristas_a_.push_back(a);
            aristas_b_.push_back(b);
        }
    }
    Cierra_Triangulos(!(A && B));
}

bool Cotas_Extremas_Triangulos(int32_t n, const Arreglo<double>& Z, int32_t ntri, const Arreglo<int32_t>& T1,
                               const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3, double& zmin, double& zmax) {
    const int32_t np = std::min(n, Z.Limite_Superior());
    const int32_t ut = ntri < 0 ? -1 : std::min({ntri, T1.Limite_Superior(), T2.Limite_Superior(), T3.Limite_Superior()});
    if (np < 1 || ut < 0) return false;
    // Mark the corners first: the marks fit in the cache where the heights would not.
    std::vector<uint8_t> usado(size_t(np) + 1, 0);
    const auto t1 = T1.Datos(), t2 = T2.Datos(), t3 = T3.Datos();
    for (int32_t t = 0; t <= ut; ++t) {
        const int32_t a = t1[size_t(t)], b = t2[size_t(t)], c = t3[size_t(t)];
        if (a < 1 || b < 1 || c < 1 || a > np || b > np || c > np) continue;
        usado[size_t(a)] = usado[size_t(b)] = usado[size_t(c)] = 1;
    }
    zmin = INFINITY;
    zmax = -INFINITY;
    const auto z = Z.Datos();
    for (int32_t i = 1; i <= np; ++i)
        if (usado[size_t(i)]) {
            zmin = std::min(zmin, z[size_t(i)]);
            zmax = std::max(zmax, z[size_t(i)]);
        }
    return zmin <= zmax;
}

void Modelo_Corte::Carga_Aristas(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y,
                                 const Arreglo<double>& Z, int32_t m, const Arreglo<int32_t>& A,
                                 const Arreglo<int32_t>& B) {
    Carga_Puntos(n, X, Y, Z);
    const int32_t ub = std::min({m, A.Limite_Superior(), B.Limite_Superior()});
    for (int32_t i = 1; i <= ub; ++i) {
        const int32_t a = A[i], b = B[i];
        if (a < 1 || b < 1 || a > n_ || b > n_) continue;
        aristas_a_.push_back(a);
        aristas_b_.push_back(b);
    }
    Prepara_Rejilla();
}

namespace {

// The box of a cut, widened by the cells' margin.
Marco caja_corte(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2) - Margen, std::min(y1, y2) - Margen, std::max(x1, x2) + Margen, std::max(y1, y2) + Margen};
}

bool toca(const Marco& m, const Celdas_Niveles::Caja& c) { return m.Toca(c.x0, c.y0, c.x1, c.y1); }

} // namespace

bool Modelo_Corte::Triangulos_Finitos() {
    // Whether some triangle has two distinct corners, and whether some has a corner that is a
    // finite point.
    bool distintas = false, finitos = false;
    for (size_t t = 0; t < t1_.size() && !(distintas && finitos); ++t) {
        const int32_t a = t1_[t], b = t2_[t], c = t3_[t];
        if (a == 0) continue;
        distintas = distintas || a != b || b != c;
        for (const int32_t p : {a, b, c}) finitos = finitos || (std::isfinite(x_[size_t(p)]) && std::isfinite(y_[size_t(p)]));
    }
    hay_aristas_ = distintas;
    return finitos;
}

void Modelo_Corte::Prepara_Rejilla() {
    visto_ = Marcas_Cero(aristas_a_.size());
    consulta_ = 0;
    if (aristas_a_.empty()) return;
    Rejilla_Aristas();
    Rejilla_Triangulos();
}

void Modelo_Corte::Rejilla_Aristas() {
    // A dozen edges to a cell where they lie, each in the cells it crosses.
    celdas_aristas_ = Celdas_Niveles::De_Aristas(x_, y_, aristas_a_, aristas_b_, 12);
}

void Modelo_Corte::Rejilla_Triangulos() {
    // About eight triangles to a cell where they lie (a dozen edges, three for every two
    // triangles), each in the cells its shape meets; a large model on a few threads.
    const size_t nt = t1_.size();
    tri_ = Celdas_Niveles::De_Triangulos(x_, y_, t1_, t2_, t3_, 8, nt < 100000 ? 1 : Hilos_Disponibles(4));
}

Modelo_Corte::Coste_Corte Modelo_Corte::Coste(double x1, double y1, double x2, double y2) const {
    Coste_Corte r;
    r.celdas = tri_.Celdas_Segmento(x1, y1, x2, y2, Margen);
    const Marco corte = caja_corte(x1, y1, x2, y2);
    tri_.Listas_Segmento(x1, y1, x2, y2, Margen, [&](const int32_t* a, const int32_t* b, const Celdas_Niveles::Caja* c) {
        if (!c) r.triangulos += size_t(b - a);
        else
            for (; a != b; ++a, ++c) r.triangulos += toca(corte, *c);
    });
    return r;
}

bool Modelo_Corte::Cota(double x, double y, double& z) const {
    if (t1_.empty()) return false;
    // Whether triangle t holds (x, y), its sides included.
    const auto tiene = [&](size_t t) {
        const size_t a = size_t(t1_[t]), b = size_t(t2_[t]), c = size_t(t3_[t]);
        // Inside or on a side: never strictly on both sides of the three directed sides.
        const double s1 = cruz(x_[b] - x_[a], y_[b] - y_[a], x - x_[a], y - y_[a]);
        const double s2 = cruz(x_[c] - x_[b], y_[c] - y_[b], x - x_[b], y - y_[b]);
        const double s3 = cruz(x_[a] - x_[c], y_[a] - y_[c], x - x_[c], y - y_[c]);
        const bool neg = s1 < 0 || s2 < 0 || s3 < 0, pos = s1 > 0 || s2 > 0 || s3 > 0;
        if (neg && pos) return false;
        // A triangle without area holds only what lies within its box.
        return neg || pos || !(x < std::min({x_[a], x_[b], x_[c]}) || x > std::max({x_[a], x_[b], x_[c]}) ||
                               y < std::min({y_[a], y_[b], y_[c]}) || y > std::max({y_[a], y_[b], y_[c]}));
    };
    // The first holder of each list of the cells that hold the place (ascending), the least of
    // them.
    size_t hallado = SIZE_MAX;
    tri_.Listas_Punto(x, y, [&](const int32_t* a, const int32_t* b, const Celdas_Niveles::Caja* c) {
        for (size_t i = 0; a + i != b && size_t(a[i]) < hallado; ++i) {
            if (c && (c[i].x0 > x || c[i].x1 < x || c[i].y0 > y || c[i].y1 < y)) continue;
            if (tiene(size_t(a[i]))) {
                hallado = size_t(a[i]);
                break;
            }
        }
    });
    if (hallado == SIZE_MAX) return false;
    const size_t a = size_t(t1_[hallado]), b = size_t(t2_[hallado]), c = size_t(t3_[hallado]);
    z = Z_Interpola_Tramo(x_[a], y_[a], z_[a], x_[b], y_[b], z_[b], x_[c], y_[c], z_[c], x, y);
    return true;
}

template <class F>
void Modelo_Corte::Lados_Cortados(double x1, double y1, double x2, double y2, F&& cruce) const {
    if (++consulta_ == 0) {
        visto_.A_Cero();
        consulta_ = 1;
    }
    // The sides of the triangles in the cut's cells, each as its edge and its place: sides are
    // numbered 3 t + s (side s of triangle t), and the edge list takes each edge from the first
    // triangle side that gives it, so an edge's lowest side number is its place in that list and
    // its ends there are that side's.
    auto& lados = lados_vistos_;
    lados.clear();
    const auto toma = [&](size_t t) {
        if (visto_[t] == consulta_) return;
        visto_[t] = consulta_;
        const int32_t v[3] = {t1_[t], t2_[t], t3_[t]};
        for (uint32_t k = 0; k < 3; ++k) {
            const int32_t a = v[k], b = v[(k + 1) % 3];
            if (a != b) lados.push_back({clave_arista(a, b), uint32_t(t) * 3 + k});
        }
    };
    // The triangles of the cells the cut touches; in the large cells of large triangles, those
    // whose box the cut's meets.
    const Marco corte = caja_corte(x1, y1, x2, y2);
    tri_.Listas_Segmento(x1, y1, x2, y2, Margen, [&](const int32_t* a, const int32_t* b, const Celdas_Niveles::Caja* c) {
        if (!c)
            for (; a != b; ++a) toma(size_t(*a));
        else
            for (; a != b; ++a, ++c)
                if (toca(corte, *c)) toma(size_t(*a));
    });
    std::sort(lados.begin(), lados.end());
    for (size_t k = 0; k < lados.size(); ++k) {
        if (k > 0 && lados[k].first == lados[k - 1].first) continue;
        const uint32_t lado = lados[k].second, t = lado / 3, l = lado % 3;
        const int32_t v[3] = {t1_[t], t2_[t], t3_[t]};
        const size_t a = size_t(v[l]), b = size_t(v[(l + 1) % 3]);
        // A side whose box the cut's misses crosses it nowhere.
        if (corte.Toca(std::min(x_[a], x_[b]), std::min(y_[a], y_[b]), std::max(x_[a], x_[b]), std::max(y_[a], y_[b])))
            cruce(a, b, int32_t(lado) + 1);
    }
}

std::vector<Corte_Punto> Modelo_Corte::Corta(double x1, double y1, double x2, double y2, Corte_Modo modo,
                                             bool extremos) const {
    std::vector<Corte_Punto> r;
    double z = 0;
    if (extremos && Cota(x1, y1, z)) r.push_back({0, z, 0});
    const double dx = x2 - x1, dy = y2 - y1, L = std::hypot(dx, dy);
    auto cruce = [&](size_t a, size_t b, int32_t orden) {
        const double ax = x_[a], ay = y_[a], bx = x_[b], by = y_[b];
        if (modo == Corte_Modo::Clasico) {
            double X = 0, Y = 0;
            if (Interseccion_Segmentos(x1, y1, x2, y2, ax, ay, bx, by, X, Y))
                r.push_back({Distancia_Puntos(x1, y1, X, Y), Cota_en_Segmento(ax, ay, z_[a], bx, by, z_[b], X, Y), orden});
            return;
        }
        const double ex = bx - ax, ey = by - ay, den = cruz(dx, dy, ex, ey);
        if (den == 0) return;             // parallel: its ends are found on the other edges
        const double qx = ax - x1, qy = ay - y1;
        const double t = cruz(qx, qy, ex, ey) / den, s = cruz(qx, qy, dx, dy) / den;
        if (t < 0 || t > 1 || s < 0 || s > 1) return;
        r.push_back({t * L, z_[a] + s * (z_[b] - z_[a]), orden});
    };
    int32_t ultimo = 0;
    if (lados_) {
        if (hay_aristas_) Lados_Cortados(x1, y1, x2, y2, cruce);
        ultimo = int32_t(t1_.size()) * 3 + 1;
    } else {
        const int32_t m = Aristas();
        if (m > 0) {
            if (++consulta_ == 0) {
                visto_.A_Cero();
                consulta_ = 1;
            }
            const auto toma = [&](size_t i) {
                if (visto_[i] == consulta_) return;
                visto_[i] = consulta_;
                cruce(size_t(aristas_a_[i]), size_t(aristas_b_[i]), int32_t(i) + 1);
            };
            const Marco corte = caja_corte(x1, y1, x2, y2);
            celdas_aristas_.Listas_Segmento(x1, y1, x2, y2, Margen,
                                            [&](const int32_t* a, const int32_t* b, const Celdas_Niveles::Caja* c) {
                                                if (!c)
                                                    for (; a != b; ++a) toma(size_t(*a));
                                                else
                                                    for (; a != b; ++a, ++c)
                                                        if (toca(corte, *c)) toma(size_t(*a));
                                            });
        }
        ultimo = m + 1;
    }
    if (extremos && Cota(x2, y2, z)) r.push_back({Distancia_Puntos(x1, y1, x2, y2), z, ultimo});
    Corte_Ordena(r);
    return r;
}

std::vector<Corte_Punto> Modelo_Corte::Corta_Polilinea(const std::vector<double>& X, const std::vector<double>& Y) const {
    std::vector<Corte_Punto> r;
    double acumulado = 0;
    const size_t n = std::min(X.size(), Y.size());
    for (size_t k = 2; k < n; ++k) {
        auto tramo = Corta(X[k - 1], Y[k - 1], X[k], Y[k]);
        for (auto& p : tramo) {
            p.D += acumulado;
            // A vertex shared by two segments is found by both: keep it once.
            if (!r.empty()) {
                const Corte_Punto& u = r.back();
                if (std::fabs(p.D - u.D) < 0.001 && std::fabs(p.Z - u.Z) < 0.001) continue;
            }
            r.push_back(p);
        }
        acumulado += Distancia_Puntos(X[k - 1], Y[k - 1], X[k], Y[k]);
    }
    return r;
}

} // namespace qlm
