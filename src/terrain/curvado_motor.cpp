#include "terrain/curvado_motor.h"

#include "kernels/mezcla_bits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace qlm {

namespace {

// A level crossing one side of a triangle: the side (its two point indices, lower first) and the
// level number k (the level is k × interval).
struct Extremo {
    int32_t p = 0, q = 0;
    double x = 0, y = 0;
};

struct Segmento {
    Extremo a, b;
    int64_t k = 0;
};

// Open-addressing table from (side, level) to the one or two segment ends lying there. A side
// shared by more than two triangles (a damaged model) keeps its first two ends paired.
class Tabla_Extremos {
public:
    explicit Tabla_Extremos(size_t n) {
        // At most n entries (every end alone): room for half as many again keeps the probes short
        // while a large model's table stays as small as it can be (its pages are the cost of a
        // first run).
        e_.assign(std::max<size_t>(16, n + n / 2), Entrada{});
    }
    // Records end `id` of (p, q, k); returns the end it pairs with, or -1.
    int32_t Anade(int32_t p, int32_t q, int64_t k, int32_t id) {
        uint64_t h = Mezcla_Bits(uint64_t(uint32_t(p)) * 0x9E3779B97F4A7C15ULL ^ uint64_t(uint32_t(q)) << 21 ^
                            uint64_t(k) * 0xC2B2AE3D27D4EB4FULL);
        const size_t cap = e_.size();
        for (size_t i = size_t((unsigned __int128)h * cap >> 64);; i = i + 1 == cap ? 0 : i + 1) {
            Entrada& x = e_[i];
            if (x.primero < 0) {
                x = {p, q, k, id, -1};
                return -1;
            }
            if (x.p == p && x.q == q && x.k == k) {
                if (x.segundo >= 0) return -1;
                x.segundo = id;
                return x.primero;
            }
        }
    }

private:
    struct Entrada {
        int32_t p = 0, q = 0;
        int64_t k = 0;
        int32_t primero = -1, segundo = -1;
    };
    std::vector<Entrada> e_;
};

} // namespace

double Cota_Desplazada(double z, double e) {
    const double q = z / e;
    if (q - 0.001 < std::floor(q) + 0.001) return z + 0.001;
    return z;
}

bool Es_Maestra(double nivel, double m) {
    if (!(m > 0)) return false;
    const double M = std::floor((nivel + 0.001) / m) * m;
    return nivel - 0.001 < M && M < nivel + 0.001;
}

int64_t Curvado_Segmentos(const Modelo_Curvado& m, double e) {
    if (!(e > 0) || m.NTri < 0) return 0;
    const int64_t nt = std::min<int64_t>({int64_t(m.NTri) + 1, int64_t(m.T1.size()), int64_t(m.T2.size()),
                                          int64_t(m.T3.size())});
    const int64_t np = std::min<int64_t>({int64_t(m.X.size()), int64_t(m.Y.size()), int64_t(m.Z.size())});
    int64_t n = 0;
    for (int64_t t = 0; t < nt; ++t) {
        const int32_t v[3] = {m.T1[size_t(t)], m.T2[size_t(t)], m.T3[size_t(t)]};
        if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[0] >= np || v[1] >= np || v[2] >= np) continue;
        double z[3];
        for (int i = 0; i < 3; ++i) z[i] = Cota_Desplazada(m.Z[size_t(v[i])], e);
        if (!std::isfinite(z[0]) || !std::isfinite(z[1]) || !std::isfinite(z[2])) continue;
        std::sort(z, z + 3);
        if (z[0] == z[2]) continue;
        // The same levels the engine takes: none where the lower part spans over 1000 of them,
        // the lower part alone where the upper part does.
        const double k0 = std::floor(z[0] / e);
        if (!(std::abs(k0) < 9e15) || std::abs(k0 * e - z[1]) / e > 1000) continue;
        const double k1 = std::floor(z[1] / e);
        const bool alta = !(std::abs(k1 * e - z[2]) / e > 1000);
        const double tope = alta ? z[2] : z[1];
        // Levels k·e with z[0] <= level < tope.
        const double primero = std::ceil(z[0] / e), ultimo = std::ceil(tope / e) - 1;
        if (ultimo >= primero) n += int64_t(ultimo - primero) + 1;
    }
    return n;
}

std::vector<Linea_Curvado> Curvado_Calcula(const Modelo_Curvado& m, double e, double em,
                                           const std::function<bool()>& abortar, bool* abortado) {
    std::vector<Linea_Curvado> lineas;
    if (abortado) *abortado = false;
    if (!(e > 0) || m.NTri < 0) return lineas;
    const int64_t nt = std::min<int64_t>({int64_t(m.NTri) + 1, int64_t(m.T1.size()), int64_t(m.T2.size()),
                                          int64_t(m.T3.size())});
    const int64_t np = std::min<int64_t>({int64_t(m.X.size()), int64_t(m.Y.size()), int64_t(m.Z.size())});

    // 1. The segments, triangle by triangle, each level of a triangle in rising order.
    std::vector<Segmento> s;
    s.reserve(size_t(std::max<int64_t>(nt / 4, 16)));
    auto extremo = [&](int32_t a, int32_t b, double za, double zb, double nivel) {
        // Always from the lower index, so the side gives the same point in both triangles.
        if (a > b) {
            std::swap(a, b);
            std::swap(za, zb);
        }
        const double t = (nivel - zb) / (za - zb);
        return Extremo{a, b, m.X[size_t(b)] + (m.X[size_t(a)] - m.X[size_t(b)]) * t,
                       m.Y[size_t(b)] + (m.Y[size_t(a)] - m.Y[size_t(b)]) * t};
    };
    for (int64_t t = 0; t < nt; ++t) {
        if (abortar && (t & 0xFFFF) == 0xFFFF && abortar()) {
            if (abortado) *abortado = true;
            return {};
        }
        int32_t v[3] = {m.T1[size_t(t)], m.T2[size_t(t)], m.T3[size_t(t)]};
        if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[0] >= np || v[1] >= np || v[2] >= np) continue;
        double z[3];
        for (int i = 0; i < 3; ++i) z[i] = Cota_Desplazada(m.Z[size_t(v[i])], e);
        if (!std::isfinite(z[0]) || !std::isfinite(z[1]) || !std::isfinite(z[2])) continue;
        // Lowest, middle, highest.
        if (z[0] > z[1]) std::swap(z[0], z[1]), std::swap(v[0], v[1]);
        if (z[0] > z[2]) std::swap(z[0], z[2]), std::swap(v[0], v[2]);
        if (z[1] > z[2]) std::swap(z[1], z[2]), std::swap(v[1], v[2]);
        if (z[0] == z[2]) continue;
        const double k0 = std::floor(z[0] / e);
        if (!(std::abs(k0) < 9e15) || std::abs(k0 * e - z[1]) / e > 1000) continue;
        const double k1 = std::floor(z[1] / e);
        const bool alta = !(std::abs(k1 * e - z[2]) / e > 1000);
        for (int64_t k = int64_t(k0);; ++k) {
            const double nivel = double(k) * e;
            if (nivel >= z[2]) break;
            if (nivel < z[0]) continue;
            if (nivel < z[1]) {
                s.push_back({extremo(v[0], v[1], z[0], z[1], nivel), extremo(v[0], v[2], z[0], z[2], nivel), k});
            } else {
                if (!alta) break;
                s.push_back({extremo(v[1], v[2], z[1], z[2], nivel), extremo(v[0], v[2], z[0], z[2], nivel), k});
            }
        }
    }

    // 2. Pair the ends that lie on the same side at the same level.
    const size_t ns = s.size();
    std::vector<int32_t> enlace(ns * 2, -1);
    {
        Tabla_Extremos tabla(ns * 2);
        for (size_t i = 0; i < ns; ++i) {
            for (int lado = 0; lado < 2; ++lado) {
                const Extremo& x = lado == 0 ? s[i].a : s[i].b;
                const int32_t id = int32_t(i * 2 + size_t(lado));
                const int32_t otro = tabla.Anade(x.p, x.q, s[i].k, id);
                if (otro >= 0) {
                    enlace[size_t(id)] = otro;
                    enlace[size_t(otro)] = id;
                }
            }
        }
    }

    // 3. Walk the chains: open ones from a free end, then the rings.
    std::vector<char> usado(ns, 0);
    struct Cadena {
        int64_t k;
        size_t primero;
        size_t indice;
    };
    std::vector<Cadena> orden;
    auto punto = [&](int32_t id) -> const Extremo& { return (id & 1) ? s[size_t(id) >> 1].b : s[size_t(id) >> 1].a; };
    auto recorre = [&](size_t i, int lado_inicio, bool cerrada) {
        Linea_Curvado l;
        const int64_t k = s[i].k;
        l.Cota = double(k) * e;
        l.Maestra = Es_Maestra(l.Cota, em);
        int32_t id = int32_t(i * 2 + size_t(lado_inicio));
        const Extremo& p0 = punto(id);
        l.Vertices.push_back({p0.x, p0.y, l.Cota});
        size_t menor = i;
        for (;;) {
            const size_t seg = size_t(id) >> 1;
            usado[seg] = 1;
            menor = std::min(menor, seg);
            const int32_t fin = id ^ 1;
            const Extremo& p = punto(fin);
            l.Vertices.push_back({p.x, p.y, l.Cota});
            const int32_t sig = enlace[size_t(fin)];
            if (sig < 0 || usado[size_t(sig) >> 1]) break;
            id = sig;
        }
        if (cerrada) {
            l.Vertices.back() = l.Vertices.front();
            l.Cerrada = true;
        }
        orden.push_back({k, menor, lineas.size()});
        lineas.push_back(std::move(l));
    };
    for (size_t i = 0; i < ns; ++i) {
        if (usado[i]) continue;
        if (enlace[i * 2] < 0) recorre(i, 0, false);
        else if (enlace[i * 2 + 1] < 0) recorre(i, 1, false);
    }
    for (size_t i = 0; i < ns; ++i)
        if (!usado[i]) recorre(i, 0, true);

    // 4. By level, then by the first triangle crossed.
    std::sort(orden.begin(), orden.end(), [](const Cadena& a, const Cadena& b) {
        return a.k != b.k ? a.k < b.k : a.primero < b.primero;
    });
    std::vector<Linea_Curvado> r;
    r.reserve(lineas.size());
    for (const Cadena& c : orden) r.push_back(std::move(lineas[c.indice]));
    return r;
}

void Curvado_A_Datos(const std::vector<Linea_Curvado>& lineas, Curvado_Datos& d) {
    d.NCurvas = int32_t(lineas.size());
    d.Curvas.Redim(d.NCurvas);
    for (size_t i = 0; i < lineas.size(); ++i) {
        Curva_Nivel& c = d.Curvas[int32_t(i + 1)];
        const auto& v = lineas[i].Vertices;
        c.NVertices = int32_t(v.size()) - 1;
        c.Vertices.Redim(c.NVertices);
        auto dst = c.Vertices.Datos_Escritura();
        std::copy(v.begin(), v.end(), dst.begin());
        c.Maestra = lineas[i].Maestra ? int16_t(-1) : int16_t(0);
    }
}

} // namespace qlm
