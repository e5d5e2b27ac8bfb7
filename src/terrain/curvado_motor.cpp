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
    int32_t t = 0;                         // the triangle it crosses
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

// A triangle's corners from lowest to highest as the engine takes them, with the level numbers
// it is cut at: k0 up, the upper part only when `alta`.
struct Triangulo_Orden {
    int32_t v[3] = {0, 0, 0};
    double z[3] = {0, 0, 0};
    int64_t k0 = 0;
    bool alta = false;
};

// False when triangle t gives no segment: a corner that is not one of the np points, a height
// that is not a number, a flat triangle, or levels beyond reach.
bool ordena(const Modelo_Curvado& m, int64_t np, int64_t t, double e, Triangulo_Orden& o) {
    int32_t* v = o.v;
    double* z = o.z;
    v[0] = m.T1[size_t(t)], v[1] = m.T2[size_t(t)], v[2] = m.T3[size_t(t)];
    if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[0] >= np || v[1] >= np || v[2] >= np) return false;
    for (int i = 0; i < 3; ++i) z[i] = Cota_Desplazada(m.Z[size_t(v[i])], e);
    if (!std::isfinite(z[0]) || !std::isfinite(z[1]) || !std::isfinite(z[2])) return false;
    if (z[0] > z[1]) std::swap(z[0], z[1]), std::swap(v[0], v[1]);
    if (z[0] > z[2]) std::swap(z[0], z[2]), std::swap(v[0], v[2]);
    if (z[1] > z[2]) std::swap(z[1], z[2]), std::swap(v[1], v[2]);
    if (z[0] == z[2]) return false;
    const double k0 = std::floor(z[0] / e);
    if (!(std::abs(k0) < 9e15) || std::abs(k0 * e - z[1]) / e > 1000) return false;
    const double k1 = std::floor(z[1] / e);
    o.k0 = int64_t(k0);
    o.alta = !(std::abs(k1 * e - z[2]) / e > 1000);
    return true;
}

// Where `nivel` crosses the side a-b: always worked out from the lower index, so the side gives
// the same point bit for bit in both triangles that share it.
Extremo extremo(const Modelo_Curvado& m, int32_t a, int32_t b, double za, double zb, double nivel) {
    if (a > b) {
        std::swap(a, b);
        std::swap(za, zb);
    }
    const double t = (nivel - zb) / (za - zb);
    return Extremo{a, b, m.X[size_t(b)] + (m.X[size_t(a)] - m.X[size_t(b)]) * t,
                   m.Y[size_t(b)] + (m.Y[size_t(a)] - m.Y[size_t(b)]) * t};
}

// The segments of triangle t in rising order of level, each handed to `pon`.
template <class F>
void segmentos_de(const Modelo_Curvado& m, const Triangulo_Orden& o, int32_t t, double e, F&& pon) {
    const int32_t* v = o.v;
    const double* z = o.z;
    for (int64_t k = o.k0;; ++k) {
        const double nivel = double(k) * e;
        if (nivel >= z[2]) break;
        if (nivel < z[0]) continue;
        if (nivel < z[1]) {
            pon(Segmento{extremo(m, v[0], v[1], z[0], z[1], nivel), extremo(m, v[0], v[2], z[0], z[2], nivel), k, t});
        } else {
            if (!o.alta) break;
            pon(Segmento{extremo(m, v[1], v[2], z[1], z[2], nivel), extremo(m, v[0], v[2], z[0], z[2], nivel), k, t});
        }
    }
}

// The segment of level k in triangle t, when the full pass makes one there.
bool segmento_en(const Modelo_Curvado& m, const Triangulo_Orden& o, int32_t t, double e, int64_t k, Segmento& s) {
    const double nivel = double(k) * e;
    if (k < o.k0 || nivel >= o.z[2] || nivel < o.z[0]) return false;
    const int32_t* v = o.v;
    const double* z = o.z;
    if (nivel < z[1]) {
        s = {extremo(m, v[0], v[1], z[0], z[1], nivel), extremo(m, v[0], v[2], z[0], z[2], nivel), k, t};
        return true;
    }
    if (!o.alta) return false;
    s = {extremo(m, v[1], v[2], z[1], z[2], nivel), extremo(m, v[0], v[2], z[0], z[2], nivel), k, t};
    return true;
}

// A line chained from the segments, and its lowest segment.
struct Cadena {
    Linea_Curvado linea;
    size_t menor = 0;
};

// Chains the segments `s` (in order of triangle, then of level) into maximal lines: ends on the
// same side at the same level are paired, open chains are walked from their first free end,
// rings from their lowest segment. `avance(parte)` is told the share done, 0 to 1.
template <class F>
std::vector<Cadena> encadena(const std::vector<Segmento>& s, double e, double em, F&& avance) {
    const size_t ns = s.size();
    std::vector<int32_t> enlace(ns * 2, -1);
    {
        Tabla_Extremos tabla(ns * 2);
        for (size_t i = 0; i < ns; ++i) {
            if ((i & 0x3FFFF) == 0x3FFFF) avance(0.5 * double(i) / double(ns));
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
    avance(0.5);
    std::vector<char> usado(ns, 0);
    std::vector<Cadena> r;
    auto punto = [&](int32_t id) -> const Extremo& { return (id & 1) ? s[size_t(id) >> 1].b : s[size_t(id) >> 1].a; };
    auto recorre = [&](size_t i, int lado_inicio, bool cerrada) {
        Cadena c;
        Linea_Curvado& l = c.linea;
        const int64_t k = s[i].k;
        l.Nivel = k;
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
            l.Triangulos.push_back(s[seg].t);
            const int32_t sig = enlace[size_t(fin)];
            if (sig < 0 || usado[size_t(sig) >> 1]) break;
            id = sig;
        }
        if (cerrada) {
            l.Vertices.back() = l.Vertices.front();
            l.Cerrada = true;
        }
        c.menor = menor;
        r.push_back(std::move(c));
    };
    for (size_t i = 0; i < ns; ++i) {
        if ((i & 0x3FFFF) == 0x3FFFF) avance(0.5 + 0.5 * double(i) / double(ns));
        if (usado[i]) continue;
        if (enlace[i * 2] < 0) recorre(i, 0, false);
        else if (enlace[i * 2 + 1] < 0) recorre(i, 1, false);
    }
    for (size_t i = 0; i < ns; ++i)
        if (!usado[i]) recorre(i, 0, true);
    return r;
}

// The order of the lines: by level, then by the first triangle they cross.
struct Clave_Linea {
    int64_t k = 0;
    int32_t t = 0;
    size_t indice = 0;
    bool operator<(const Clave_Linea& o) const { return k != o.k ? k < o.k : t < o.t; }
};

} // namespace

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
                                           const std::function<bool()>& abortar, bool* abortado,
                                           const std::function<void(int)>& avance) {
    std::vector<Linea_Curvado> lineas;
    if (abortado) *abortado = false;
    if (!(e > 0) || m.NTri < 0) return lineas;
    const int64_t nt = std::min<int64_t>({int64_t(m.NTri) + 1, int64_t(m.T1.size()), int64_t(m.T2.size()),
                                          int64_t(m.T3.size())});
    const int64_t np = std::min<int64_t>({int64_t(m.X.size()), int64_t(m.Y.size()), int64_t(m.Z.size())});
    // Tracing the segments takes about half of the work, chaining them the other half.
    int hecho = -1;
    auto informa = [&](double parte) {
        const int c = std::clamp(int(parte * 100), 0, 100);
        if (avance && c != hecho) avance(hecho = c);
    };
    informa(0);

    // 1. The segments, triangle by triangle, each level of a triangle in rising order.
    std::vector<Segmento> s;
    s.reserve(size_t(std::max<int64_t>(nt / 4, 16)));
    for (int64_t t = 0; t < nt; ++t) {
        if ((t & 0xFFFF) == 0xFFFF) {
            if (abortar && abortar()) {
                if (abortado) *abortado = true;
                return {};
            }
            informa(0.5 * double(t) / double(nt));
        }
        Triangulo_Orden o;
        if (ordena(m, np, t, e, o)) segmentos_de(m, o, int32_t(t), e, [&s](const Segmento& x) { s.push_back(x); });
    }
    informa(0.5);

    // 2. Pair the ends that lie on the same side at the same level and walk the chains.
    auto cadenas = encadena(s, e, em, [&](double parte) { informa(0.5 + 0.45 * parte); });

    // 3. By level, then by the first triangle crossed.
    std::vector<Clave_Linea> orden;
    orden.reserve(cadenas.size());
    for (size_t i = 0; i < cadenas.size(); ++i) orden.push_back({cadenas[i].linea.Nivel, s[cadenas[i].menor].t, i});
    std::sort(orden.begin(), orden.end());
    lineas.reserve(cadenas.size());
    for (const Clave_Linea& c : orden) lineas.push_back(std::move(cadenas[c.indice].linea));
    informa(1);
    return lineas;
}

bool Curvado_Actualiza(const Modelo_Curvado& m, double e, double em, std::span<const int32_t> cambiados,
                       std::span<const Traza_Curvado> trazas, Curvado_Cambio& r) {
    r = Curvado_Cambio{};
    if (!(e > 0) || m.NTri < 0) return false;
    const int64_t nt = std::min<int64_t>({int64_t(m.NTri) + 1, int64_t(m.T1.size()), int64_t(m.T2.size()),
                                          int64_t(m.T3.size())});
    const int64_t np = std::min<int64_t>({int64_t(m.X.size()), int64_t(m.Y.size()), int64_t(m.Z.size())});
    if (nt <= 0 || np <= 0) return false;
    // The triangles that use a changed point (or a corner that is no point of m) and their corners.
    std::vector<char> cambiado(size_t(np), 0), esquina(size_t(np), 0), tocado(size_t(nt), 0);
    for (const int32_t c : cambiados)
        if (c >= 0 && c < np) cambiado[size_t(c)] = 1;
    auto toca = [&](int32_t v) { return v >= np || (v >= 0 && cambiado[size_t(v)]); };
    std::vector<int32_t> tocados;
    for (int64_t t = 0; t < nt; ++t) {
        const int32_t v[3] = {m.T1[size_t(t)], m.T2[size_t(t)], m.T3[size_t(t)]};
        if (!toca(v[0]) && !toca(v[1]) && !toca(v[2])) continue;
        tocado[size_t(t)] = 1;
        tocados.push_back(int32_t(t));
        for (const int32_t x : v)
            if (x >= 0 && x < np) esquina[size_t(x)] = 1;
    }
    // Beside them: the triangles that share a side with one (two corners among theirs). A line
    // that ended on such a side may go on through it now, and one that went on may end there.
    std::vector<char> cerca = tocado;
    if (!tocados.empty())
        for (int64_t t = 0; t < nt; ++t) {
            if (tocado[size_t(t)]) continue;
            int n = 0;
            for (const int32_t x : {m.T1[size_t(t)], m.T2[size_t(t)], m.T3[size_t(t)]})
                n += x >= 0 && x < np && esquina[size_t(x)];
            if (n >= 2) cerca[size_t(t)] = 1;
        }
    // The lines that cross them.
    std::vector<char> afectada(trazas.size(), 0);
    for (size_t i = 0; i < trazas.size(); ++i) {
        if (trazas[i].Triangulos.empty()) return false;
        for (const int32_t t : trazas[i].Triangulos) {
            if (t < 0 || t >= nt) return false;
            if (cerca[size_t(t)]) afectada[i] = 1;
        }
    }
    // Their segments away from the changed points (as they were), and every segment of the
    // triangles that use those points, in the order the full pass makes them.
    std::vector<Segmento> s;
    for (size_t i = 0; i < trazas.size(); ++i) {
        if (!afectada[i]) continue;
        for (const int32_t t : trazas[i].Triangulos) {
            if (tocado[size_t(t)]) continue;
            Triangulo_Orden o;
            Segmento x;
            if (!ordena(m, np, t, e, o) || !segmento_en(m, o, t, e, trazas[i].Nivel, x)) return false;
            s.push_back(x);
        }
    }
    for (const int32_t t : tocados) {
        Triangulo_Orden o;
        if (ordena(m, np, t, e, o)) segmentos_de(m, o, t, e, [&s](const Segmento& x) { s.push_back(x); });
    }
    std::sort(s.begin(), s.end(), [](const Segmento& a, const Segmento& b) { return a.t != b.t ? a.t < b.t : a.k < b.k; });
    auto cadenas = encadena(s, e, em, [](double) {});

    // The lines kept and the new ones merged, each in the full pass's order.
    std::vector<Clave_Linea> nuevas;
    nuevas.reserve(cadenas.size());
    for (size_t i = 0; i < cadenas.size(); ++i) nuevas.push_back({cadenas[i].linea.Nivel, s[cadenas[i].menor].t, i});
    std::sort(nuevas.begin(), nuevas.end());
    r.Orden.reserve(trazas.size() + cadenas.size());
    size_t j = 0;
    for (size_t i = 0; i < trazas.size(); ++i) {
        if (afectada[i]) continue;
        const auto& tr = trazas[i].Triangulos;
        const Clave_Linea c{trazas[i].Nivel, *std::min_element(tr.begin(), tr.end()), i};
        for (; j < nuevas.size() && nuevas[j] < c; ++j) r.Orden.push_back(-1 - int32_t(j));
        r.Orden.push_back(int32_t(i));
    }
    for (; j < nuevas.size(); ++j) r.Orden.push_back(-1 - int32_t(j));
    r.Nuevas.reserve(nuevas.size());
    for (const Clave_Linea& c : nuevas) r.Nuevas.push_back(std::move(cadenas[c.indice].linea));
    return true;
}

void Curvado_Linea_A_Curva(const Linea_Curvado& l, Curva_Nivel& c) {
    const auto& v = l.Vertices;
    c.NVertices = int32_t(v.size()) - 1;
    c.Vertices.Redim(c.NVertices);
    auto dst = c.Vertices.Datos_Escritura();
    std::copy(v.begin(), v.end(), dst.begin());
    c.Maestra = l.Maestra ? int16_t(-1) : int16_t(0);
}

void Curvado_A_Datos(const std::vector<Linea_Curvado>& lineas, Curvado_Datos& d) {
    d.NCurvas = int32_t(lineas.size());
    d.Curvas.Redim(d.NCurvas);
    for (size_t i = 0; i < lineas.size(); ++i) Curvado_Linea_A_Curva(lineas[i], d.Curvas[int32_t(i + 1)]);
}

} // namespace qlm
