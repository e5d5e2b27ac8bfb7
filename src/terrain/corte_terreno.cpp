#include "terrain/corte_terreno.h"

#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/z_interpola.h"
#include "core/en_paralelo.h"
#include "kernels/mezcla_bits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace qlm {

namespace {

// Cells of the grid: about one for every three edges, never more than this.
constexpr int64_t Celdas_Maximas = 4'000'000;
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
    if (aristas_propias && !t1_.empty() && Rejilla_De_Triangulos()) {
        if (!hay_aristas_) {
            // No edge: no model, as below.
            sin_triangulos();
            ox_ = oy_ = 0, lado_ = 1, nx_ = ny_ = 0, dispersa_ = false;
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

// Cells an item may take on a sparse grid before it is kept apart (numbering each would cost more
// than looking at the item from every query that meets its box).
constexpr double Celdas_Por_Item = 4096;

// A block of cells as its first column and row (30 bits each) and its extra columns and rows (two
// bits each); an item whose block is bigger is walked again instead. No column is 2^30 - 1, so
// the marks below are no block.
constexpr uint64_t Bloque_Grande = ~uint64_t(0);

inline uint64_t bloque(int32_t c0, int32_t r0, int32_t columnas, int32_t filas) {
    return uint64_t(uint32_t(c0)) << 34 | uint64_t(uint32_t(r0)) << 4 | uint64_t(columnas << 2) | uint64_t(filas);
}

// The cells of a block column by column: visita(column, first row, last row).
template <class F>
inline void recorre_bloque(uint64_t b, F&& visita) {
    const int32_t c0 = int32_t(b >> 34), r0 = int32_t((b >> 4) & ((uint64_t(1) << 30) - 1));
    const int32_t columnas = int32_t((b >> 2) & 3), filas = int32_t(b & 3);
    for (int32_t c = c0; c <= c0 + columnas; ++c) visita(c, r0, r0 + filas);
}

// Items 0..n-1 placed in the lists of their cells, in ascending order, `ini` holding each cell's
// start (one past the end last): placed through the starts themselves, which then hold the ends,
// and put back.
template <class F>
void Coloca(Vector_Sin_Ceros<int32_t>& ini, size_t n, F&& celdas_de, Vector_Sin_Ceros<int32_t>& lista) {
    for (size_t i = 0; i < n; ++i) celdas_de(i, [&](size_t c) { lista[size_t(ini[c]++)] = int32_t(i); });
    for (size_t c = ini.size() - 1; c > 0; --c) ini[c] = ini[c - 1];
    ini[0] = 0;
}

// The keys of the cells of rows r0..r1 of column c, onto `claves`.
inline void anade_claves(std::vector<uint64_t>& claves, int32_t c, int32_t r0, int32_t r1) {
    for (int32_t r = r0; r <= r1; ++r) claves.push_back(Numeracion_Celdas::Clave(uint32_t(c), uint32_t(r)));
}

} // namespace

namespace {

// The box of triangle t; false for a slot that is no triangle or has a corner that is no finite
// point.
bool caja_triangulo(std::span<const double> x, std::span<const double> y, std::span<const int32_t> t1,
                    std::span<const int32_t> t2, std::span<const int32_t> t3, size_t t, Marco& c) {
    const size_t a = size_t(t1[t]), b = size_t(t2[t]), d = size_t(t3[t]);
    if (a == 0) return false;
    const double xa = x[a], xb = x[b], xc = x[d], ya = y[a], yb = y[b], yc = y[d];
    if (!std::isfinite(xa) || !std::isfinite(xb) || !std::isfinite(xc) || !std::isfinite(ya) || !std::isfinite(yb) ||
        !std::isfinite(yc))
        return false;
    c = {std::min({xa, xb, xc}), std::min({ya, yb, yc}), std::max({xa, xb, xc}), std::max({ya, yb, yc})};
    return true;
}

// The box of a cut, widened by the cells' margin.
Marco caja_corte(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2) - Margen, std::min(y1, y2) - Margen, std::max(x1, x2) + Margen, std::max(y1, y2) + Margen};
}

} // namespace

bool Modelo_Corte::Extension(const std::vector<uint8_t>& usado) {
    // The points are marked first, as the marks stay in the cache, then read in order.
    Marco todo = Marco::Nada();
    for (size_t p = 0; p < usado.size(); ++p) {
        if (!usado[p]) continue;
        const double qx = x_[p], qy = y_[p];
        if (std::isfinite(qx) && std::isfinite(qy)) todo.Abarca(qx, qy, qx, qy);
    }
    if (!(todo.x0 <= todo.x1) || !(todo.y0 <= todo.y1)) return false;
    marco_ = todo;
    return true;
}

template <class F>
double Modelo_Corte::Largo_Medio(size_t cuantos, F&& lado) const {
    // A side with an end that is no finite point counts, with no length.
    const double largo_max = std::max(marco_.x1 - marco_.x0, marco_.y1 - marco_.y0) / 64;
    const size_t salto = std::max<size_t>(1, cuantos / 50000);
    double largo = 0, todos = 0;
    size_t muestras = 0, todas = 0;
    for (size_t i = 0; i < cuantos; i += salto) {
        size_t a, b;
        if (!lado(i, a, b)) continue;
        const double dx = x_[b] - x_[a], dy = y_[b] - y_[a], l = std::sqrt(dx * dx + dy * dy);
        const bool finito = std::isfinite(l);
        ++todas;
        if (finito) todos += l;
        if (finito && l > largo_max) continue;
        if (finito) largo += l;
        ++muestras;
    }
    if (muestras > 0) return largo / double(muestras);
    return todas > 0 ? todos / double(todas) : 0.0;
}

void Modelo_Corte::Rejilla_Medidas(size_t m, double largo) {
    const double ancho = std::max(marco_.x1 - marco_.x0, 1e-3), alto = std::max(marco_.y1 - marco_.y0, 1e-3);
    // About a dozen edges to a cell, two edge lengths to its side: a cut tests a few more edges
    // than on a finer grid, and each edge and triangle is listed in fewer cells. Cells much
    // smaller than the edges would list each edge many times.
    const int64_t objetivo = std::clamp<int64_t>(int64_t(m / 12), 1, Celdas_Maximas);
    lado_ = std::max(std::sqrt(ancho * alto / double(objetivo)), 0.5 * largo);
    while ((std::floor(ancho / lado_) + 1) * (std::floor(alto / lado_) + 1) > double(Celdas_Maximas * 2)) lado_ *= 1.5;
    nx_ = int32_t(std::floor(ancho / lado_) + 1);
    ny_ = int32_t(std::floor(alto / lado_) + 1);
    ox_ = marco_.x0;
    oy_ = marco_.y0;
    dispersa_ = false;
}

template <class Centro>
void Modelo_Corte::Ajusta_Lado(size_t n, Centro centro, double largo, double por_celda) {
    dispersa_ = false;
    const double ancho = std::max(marco_.x1 - marco_.x0, 1e-3), alto = std::max(marco_.y1 - marco_.y0, 1e-3);
    // Never cells much smaller than the edges, nor more along an axis than a column or row number
    // holds.
    const double minimo = std::max(0.5 * largo, std::max(ancho, alto) / (Celdas_Eje_Max - 2));
    const double lado = Lado_Adaptado(n, centro, ox_, oy_, lado_, minimo, por_celda);
    // A compact model keeps the grid as measured.
    if (lado == lado_) return;
    lado_ = lado;
    nx_ = int32_t(std::min(Celdas_Eje_Max, std::floor(ancho / lado_) + 1));
    ny_ = int32_t(std::min(Celdas_Eje_Max, std::floor(alto / lado_) + 1));
    dispersa_ = Numeracion_Dispersa(double(nx_), double(ny_), n);
}

bool Modelo_Corte::Aparte(double celdas) const { return dispersa_ && celdas > Celdas_Por_Item; }

Modelo_Corte::Rango_Celdas Modelo_Corte::Celdas_Caja(double x0, double y0, double x1, double y1) const {
    auto celda = [&](double v, double o, int32_t n) {
        return int32_t(std::clamp(std::floor((v - o) / lado_), 0.0, double(n - 1)));
    };
    return {celda(x0 - Margen, ox_, nx_), celda(x1 + Margen, ox_, nx_), celda(y0 - Margen, oy_, ny_),
            celda(y1 + Margen, oy_, ny_)};
}

uint64_t Modelo_Corte::Bloque_De(double x0, double y0, double x1, double y1, int32_t maximo) const {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return Bloque_Grande;
    const Rango_Celdas k = Celdas_Caja(x0, y0, x1, y1);
    if (k.c1 - k.c0 > maximo || k.r1 - k.r0 > maximo) return Bloque_Grande;
    return bloque(k.c0, k.r0, k.c1 - k.c0, k.r1 - k.r0);
}

void Modelo_Corte::Prepara_Rejilla() {
    const size_t m = aristas_a_.size();
    visto_ = Marcas_Cero(m);
    consulta_ = 0;
    if (m == 0) return;
    // The extent of the points the edges use, and their mean length.
    std::vector<uint8_t> usado(x_.size(), 0);
    for (size_t i = 0; i < m; ++i) usado[size_t(aristas_a_[i])] = usado[size_t(aristas_b_[i])] = 1;
    Extension(usado);
    const double largo = Largo_Medio(m, [&](size_t i, size_t& a, size_t& b) {
        a = size_t(aristas_a_[i]), b = size_t(aristas_b_[i]);
        return true;
    });
    Rejilla_Medidas(m, largo);
    // A dozen edges to a cell where they lie.
    Ajusta_Lado(m, [&](size_t i) {
        const size_t a = size_t(aristas_a_[i]), b = size_t(aristas_b_[i]);
        return std::pair{x_[a] / 2 + x_[b] / 2, y_[a] / 2 + y_[b] / 2};
    }, largo, 12);
    Rejilla_Aristas();
    Rejilla_Triangulos();
}

bool Modelo_Corte::Rejilla_De_Triangulos() {
    // The extent of the triangles' corners and the mean length of their first sides; a planar
    // model has about three edges for every two triangles.
    const size_t nt = t1_.size();
    std::vector<uint8_t> usado(x_.size(), 0);
    bool distintas = false;
    for (size_t t = 0; t < nt; ++t) {
        const int32_t a = t1_[t], b = t2_[t], c = t3_[t];
        if (a == 0) continue;
        usado[size_t(a)] = usado[size_t(b)] = usado[size_t(c)] = 1;
        distintas = distintas || a != b || b != c;
    }
    hay_aristas_ = distintas;
    if (!Extension(usado)) return false;
    const double largo = Largo_Medio(nt, [&](size_t t, size_t& a, size_t& b) {
        a = size_t(t1_[t]), b = size_t(t2_[t]);
        return a != 0;
    });
    Rejilla_Medidas(nt / 2 * 3 + 3, largo);
    // About eight triangles to a cell where they lie (a dozen edges, three for every two
    // triangles).
    Ajusta_Lado(nt, [&](size_t t) {
        const size_t a = size_t(t1_[t]), b = size_t(t2_[t]), c = size_t(t3_[t]);
        if (a == 0) return std::pair{double(NAN), double(NAN)};
        return std::pair{(x_[a] + x_[b] + x_[c]) / 3, (y_[a] + y_[b] + y_[c]) / 3};
    }, largo, 8);
    return true;
}

template <class F>
void Modelo_Corte::Celdas_Arista(size_t a, size_t b, F&& visita) const {
    const double ax = x_[a], ay = y_[a], bx = x_[b], by = y_[b];
    const uint64_t k = Bloque_De(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), 1);
    if (k != Bloque_Grande) recorre_bloque(k, visita);
    else Celdas_Segmento(ax, ay, bx, by, Margen, visita);
}

void Modelo_Corte::Rejilla_Aristas() {
    const size_t m = aristas_a_.size();
    // A short edge by the block of its box, a longer one by the cells it crosses. Two passes,
    // counting then placing (on a sparse grid, after a first that lists the cells they take),
    // each finding the cells again (cheaper than keeping them, in a process whose memory is new);
    // edges come in ascending order, so every cell lists its edges in ascending order.
    // Edges with an end that is no finite point, and on a sparse grid those over too many cells
    // (a segment crosses no more than the columns and rows of its box), are kept apart.
    fuera_aristas_.clear();
    std::vector<uint8_t> aparte(m, 0);
    for (size_t i = 0; i < m; ++i) {
        const size_t a = size_t(aristas_a_[i]), b = size_t(aristas_b_[i]);
        bool fuera = !std::isfinite(x_[a]) || !std::isfinite(y_[a]) || !std::isfinite(x_[b]) || !std::isfinite(y_[b]);
        if (!fuera && dispersa_) {
            const Rango_Celdas k = Celdas_Caja(std::min(x_[a], x_[b]), std::min(y_[a], y_[b]), std::max(x_[a], x_[b]),
                                               std::max(y_[a], y_[b]));
            fuera = Aparte(double(k.c1 - k.c0 + 1) + double(k.r1 - k.r0 + 1));
        }
        if (fuera) aparte[i] = 1, fuera_aristas_.push_back(int32_t(i));
    }
    auto columnas_de = [&](size_t i, auto&& visita) {
        if (!aparte[i]) Celdas_Arista(size_t(aristas_a_[i]), size_t(aristas_b_[i]), visita);
    };
    if (dispersa_) {
        std::vector<std::vector<uint64_t>> claves(1);
        for (size_t i = 0; i < m; ++i)
            columnas_de(i, [&](int32_t c, int32_t r0, int32_t r1) { anade_claves(claves[0], c, r0, r1); });
        num_aristas_.Dispersa(Claves_Unicas(claves));
    } else {
        num_aristas_.Densa(size_t(nx_), size_t(ny_));
    }
    auto celdas_de = [&](size_t i, auto&& visita) {
        columnas_de(i, [&](int32_t c, int32_t r0, int32_t r1) { Numeros(num_aristas_, c, r0, r1, visita); });
    };
    const size_t celdas = num_aristas_.Cuantas();
    celda_aristas_ini_.assign(celdas + 1, 0);
    for (size_t i = 0; i < m; ++i) celdas_de(i, [&](size_t c) { ++celda_aristas_ini_[c + 1]; });
    for (size_t c = 0; c < celdas; ++c) celda_aristas_ini_[c + 1] += celda_aristas_ini_[c];
    celda_aristas_.resize(size_t(celda_aristas_ini_[celdas]));
    Coloca(celda_aristas_ini_, m, celdas_de, celda_aristas_);
}

void Modelo_Corte::Rejilla_Triangulos() {
    // Triangles by their boxes; a triangle with a corner that is no finite point is in no cell,
    // and on a sparse grid one over too many cells is kept apart.
    celda_tri_.clear();
    fuera_tri_.clear();
    const size_t nt = t1_.size();
    if (nt == 0) {
        if (dispersa_) num_tri_.Dispersa({});
        else num_tri_.Densa(size_t(nx_), size_t(ny_));
        celda_tri_ini_.assign(num_tri_.Cuantas() + 1, 0);
        return;
    }
    auto caja = [&](size_t t, double& x0, double& y0, double& x1, double& y1) {
        Marco c;
        if (!caja_triangulo(x_, y_, t1_, t2_, t3_, t, c)) return false;
        x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
        return true;
    };
    // Counting then placing on a few threads, each over its own run of triangles: the first pass
    // keeps each triangle's block of cells, so the others read no corner again (a box too big for
    // a block is walked cell by cell); a run's places in a cell follow the runs before it, so
    // every cell lists its triangles in ascending order. On a sparse grid the first pass lists
    // the cells the triangles take, to number them, and a pass of its own counts.
    constexpr uint64_t Ninguno = Bloque_Grande - 1;
    Vector_Sin_Ceros<uint64_t> bloques(nt);
    const size_t hilos = nt < 100000 ? 1 : Hilos_Disponibles(4);
    std::vector<std::vector<int32_t>> cuentas(hilos), fuera(hilos);
    std::vector<std::vector<uint64_t>> claves(hilos);
    auto tramo = [&](size_t h, size_t& desde, size_t& hasta) {
        desde = nt * h / hilos, hasta = nt * (h + 1) / hilos;
    };
    auto columnas_de = [&](size_t t, auto&& visita) {
        const uint64_t k = bloques[t];
        if (k == Ninguno) return;
        if (k != Bloque_Grande) return recorre_bloque(k, visita);
        double x0, y0, x1, y1;
        caja(t, x0, y0, x1, y1);
        const Rango_Celdas r = Celdas_Caja(x0, y0, x1, y1);
        for (int32_t c = r.c0; c <= r.c1; ++c) visita(c, r.r0, r.r1);
    };
    auto celdas_de = [&](size_t t, auto&& visita) {
        columnas_de(t, [&](int32_t c, int32_t r0, int32_t r1) { Numeros(num_tri_, c, r0, r1, visita); });
    };
    if (!dispersa_) num_tri_.Densa(size_t(nx_), size_t(ny_));
    En_Paralelo(hilos, [&](size_t h) {
        std::vector<int32_t>& cuenta = cuentas[h];
        if (!dispersa_) cuenta.assign(num_tri_.Cuantas(), 0);
        size_t desde, hasta;
        tramo(h, desde, hasta);
        for (size_t t = desde; t < hasta; ++t) {
            double x0, y0, x1, y1;
            if (!caja(t, x0, y0, x1, y1)) {
                bloques[t] = Ninguno;
                continue;
            }
            const Rango_Celdas r = Celdas_Caja(x0, y0, x1, y1);
            if (Aparte(r.Cuantas())) {
                bloques[t] = Ninguno;
                fuera[h].push_back(int32_t(t));
                continue;
            }
            bloques[t] = r.c1 - r.c0 > 3 || r.r1 - r.r0 > 3 ? Bloque_Grande : bloque(r.c0, r.r0, r.c1 - r.c0, r.r1 - r.r0);
            if (dispersa_) columnas_de(t, [&](int32_t c, int32_t r0, int32_t r1) { anade_claves(claves[h], c, r0, r1); });
            else celdas_de(t, [&](size_t c) { ++cuenta[c]; });
        }
    });
    for (const auto& f : fuera) fuera_tri_.insert(fuera_tri_.end(), f.begin(), f.end());
    if (dispersa_) {
        num_tri_.Dispersa(Claves_Unicas(claves));
        claves = {};
        En_Paralelo(hilos, [&](size_t h) {
            std::vector<int32_t>& cuenta = cuentas[h];
            cuenta.assign(num_tri_.Cuantas(), 0);
            size_t desde, hasta;
            tramo(h, desde, hasta);
            for (size_t t = desde; t < hasta; ++t) celdas_de(t, [&](size_t c) { ++cuenta[c]; });
        });
    }
    // Each run's first place in each cell.
    const size_t celdas = num_tri_.Cuantas();
    celda_tri_ini_.assign(celdas + 1, 0);
    int32_t lugar = 0;
    for (size_t c = 0; c < celdas; ++c) {
        celda_tri_ini_[c] = lugar;
        for (size_t h = 0; h < hilos; ++h) {
            const int32_t k = cuentas[h][c];
            cuentas[h][c] = lugar;
            lugar += k;
        }
    }
    celda_tri_ini_[celdas] = lugar;
    celda_tri_.resize(size_t(lugar));
    En_Paralelo(hilos, [&](size_t h) {
        std::vector<int32_t>& siguiente = cuentas[h];
        size_t desde, hasta;
        tramo(h, desde, hasta);
        for (size_t t = desde; t < hasta; ++t)
            celdas_de(t, [&](size_t c) { celda_tri_[size_t(siguiente[c]++)] = int32_t(t); });
    });
}

template <class F>
void Modelo_Corte::Celdas_Segmento(double x1, double y1, double x2, double y2, double margen, F&& visita) const {
    if (nx_ < 1 || ny_ < 1 || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Keep only the part of the segment inside the grid (a long ray would walk empty columns).
    const double gx0 = ox_ - margen, gy0 = oy_ - margen, gx1 = ox_ + nx_ * lado_ + margen,
                 gy1 = oy_ + ny_ * lado_ + margen;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    auto recorta = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!recorta(-dx, x1 - gx0) || !recorta(dx, gx1 - x1) || !recorta(-dy, y1 - gy0) || !recorta(dy, gy1 - y1)) return;
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    const double xa = std::min(ax, bx), xb = std::max(ax, bx);
    const int32_t c0 = std::clamp(int32_t(std::floor((xa - margen - ox_) / lado_)), 0, nx_ - 1);
    const int32_t c1 = std::clamp(int32_t(std::floor((xb + margen - ox_) / lado_)), 0, nx_ - 1);
    for (int32_t c = c0; c <= c1; ++c) {
        // The stretch of the segment over this column (widened by the margin), and its Y range.
        const double cx0 = std::max(xa, ox_ + c * lado_ - margen), cx1 = std::min(xb, ox_ + (c + 1) * lado_ + margen);
        double ya, yb;
        if (bx == ax) {
            ya = std::min(ay, by);
            yb = std::max(ay, by);
        } else {
            const double pa = ay + (cx0 - ax) * (by - ay) / (bx - ax), pb = ay + (cx1 - ax) * (by - ay) / (bx - ax);
            ya = std::min(pa, pb);
            yb = std::max(pa, pb);
        }
        const int32_t r0 = std::clamp(int32_t(std::floor((ya - margen - oy_) / lado_)), 0, ny_ - 1);
        const int32_t r1 = std::clamp(int32_t(std::floor((yb + margen - oy_) / lado_)), 0, ny_ - 1);
        visita(c, r0, r1);
    }
}

Modelo_Corte::Coste_Corte Modelo_Corte::Coste(double x1, double y1, double x2, double y2) const {
    Coste_Corte r;
    Celdas_Segmento(x1, y1, x2, y2, Margen, [&](int32_t c, int32_t r0, int32_t r1) {
        Numeros(num_tri_, c, r0, r1, [&](size_t k) {
            ++r.celdas;
            r.triangulos += size_t(celda_tri_ini_[k + 1] - celda_tri_ini_[k]);
        });
    });
    const Marco corte = caja_corte(x1, y1, x2, y2);
    for (const int32_t t : fuera_tri_) {
        Marco c;
        r.triangulos += caja_triangulo(x_, y_, t1_, t2_, t3_, size_t(t), c) && corte.Toca(c.x0, c.y0, c.x1, c.y1);
    }
    return r;
}

bool Modelo_Corte::Cota(double x, double y, double& z) const {
    if (t1_.empty() || nx_ < 1) return false;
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
    // The first holder in the point's cell (when it is numbered), then any before it among the
    // triangles kept apart.
    size_t hallado = SIZE_MAX;
    const double fx = (x - ox_) / lado_, fy = (y - oy_) / lado_;
    const size_t k = fx > -1 && fy > -1 && fx < nx_ + 1 && fy < ny_ + 1
                         ? num_tri_.Numero(uint32_t(std::clamp(int32_t(std::floor(fx)), 0, nx_ - 1)),
                                           uint32_t(std::clamp(int32_t(std::floor(fy)), 0, ny_ - 1)))
                         : Numeracion_Celdas::Ninguna;
    if (k != Numeracion_Celdas::Ninguna) {
        for (int32_t j = celda_tri_ini_[k]; j < celda_tri_ini_[k + 1] && hallado == SIZE_MAX; ++j)
            if (const size_t t = size_t(celda_tri_[size_t(j)]); tiene(t)) hallado = t;
    }
    for (const int32_t t : fuera_tri_) {
        if (size_t(t) >= hallado) break;
        if (tiene(size_t(t))) {
            hallado = size_t(t);
            break;
        }
    }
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
    // The rows the cut visits in each of its columns, from its first.
    auto& filas = filas_vistas_;
    filas.clear();
    int32_t primera = 0;
    Celdas_Segmento(x1, y1, x2, y2, Margen, [&](int32_t c, int32_t r0, int32_t r1) {
        if (filas.empty()) primera = c;
        filas.push_back({r0, r1});
        Numeros(num_tri_, c, r0, r1, [&](size_t k) {
            for (int32_t j = celda_tri_ini_[k]; j < celda_tri_ini_[k + 1]; ++j) toma(size_t(celda_tri_[size_t(j)]));
        });
    });
    const Marco corte = caja_corte(x1, y1, x2, y2);
    for (const int32_t t : fuera_tri_) {
        Marco c;
        if (caja_triangulo(x_, y_, t1_, t2_, t3_, size_t(t), c) && corte.Toca(c.x0, c.y0, c.x1, c.y1)) toma(size_t(t));
    }
    std::sort(lados.begin(), lados.end());
    for (size_t k = 0; k < lados.size(); ++k) {
        if (k > 0 && lados[k].first == lados[k - 1].first) continue;
        const uint32_t lado = lados[k].second, t = lado / 3, l = lado % 3;
        const int32_t v[3] = {t1_[t], t2_[t], t3_[t]};
        const size_t a = size_t(v[l]), b = size_t(v[(l + 1) % 3]);
        // Tested only where a grid of the edges would have listed it in a cell the cut visits,
        // so that a cut along an edge's line finds what it always found.
        // A side of a triangle kept apart (walking its cells would cost as much as it is long)
        // counts as seen: tested whenever the cut meets its triangle's box, which only finds the
        // crossings there are.
        bool en_vista = Triangulo_Aparte(t);
        if (!en_vista)
            Celdas_Arista(a, b, [&](int32_t c, int32_t r0, int32_t r1) {
                const int64_t i = int64_t(c) - primera;
                en_vista = en_vista || (i >= 0 && i < int64_t(filas.size()) && r0 <= filas[size_t(i)].second &&
                                        r1 >= filas[size_t(i)].first);
            });
        if (en_vista) cruce(a, b, int32_t(lado) + 1);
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
            Celdas_Segmento(x1, y1, x2, y2, Margen, [&](int32_t c, int32_t r0, int32_t r1) {
                Numeros(num_aristas_, c, r0, r1, [&](size_t k) {
                    for (int32_t j = celda_aristas_ini_[k]; j < celda_aristas_ini_[k + 1]; ++j)
                        toma(size_t(celda_aristas_[size_t(j)]));
                });
            });
            const Marco corte = caja_corte(x1, y1, x2, y2);
            for (const int32_t i : fuera_aristas_) {
                const size_t a = size_t(aristas_a_[size_t(i)]), b = size_t(aristas_b_[size_t(i)]);
                if (corte.Toca(std::min(x_[a], x_[b]), std::min(y_[a], y_[b]), std::max(x_[a], x_[b]), std::max(y_[a], y_[b])))
                    toma(size_t(i));
            }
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
