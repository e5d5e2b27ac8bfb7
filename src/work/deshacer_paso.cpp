#include "work/deshacer_paso.h"

#include "core/en_paralelo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>
#include <utility>

namespace qlm {

namespace {

// Splits 0..n-1 into a few runs, one per thread, and runs f(desde, hasta) on each; small arrays
// stay on the caller's thread.
template <class F>
void por_tramos(size_t n, F&& f) {
    const size_t hilos = n < 200000 ? 1 : Hilos_Disponibles(4);
    const size_t tramo = (n + hilos - 1) / hilos;
    En_Paralelo(hilos, [&](size_t k) {
        const size_t a = std::min(n, k * tramo), b = std::min(n, a + tramo);
        if (a < b) f(a, b);
    });
}

bool hay_modelo(const Trabajo& w) { return Hay_Triangulos(w.NTri, w.Tri1, w.Tri2, w.Tri3); }

// The corners of every triangle in place, each through `f`.
template <class F>
void renumera_esquinas(Trabajo& w, F&& f) {
    const size_t n = size_t(w.Tri1.Tamano());
    const std::span<int32_t> a = w.Tri1.Datos_Escritura(), b = w.Tri2.Datos_Escritura(), c = w.Tri3.Datos_Escritura();
    por_tramos(n, [&](size_t desde, size_t hasta) {
        for (size_t t = desde; t < hasta; ++t) a[t] = f(a[t]), b[t] = f(b[t]), c[t] = f(c[t]);
    });
}

template <class F>
void arreglos_de_puntos(Trabajo& w, F&& f) {
    f(w.PtoNum), f(w.PtoX), f(w.PtoY), f(w.PtoZ), f(w.PtoCod), f(w.PtoTxt), f(w.PtoCapa);
}

// Whether the points a step deletes are the last ones: no corner left after them is renumbered.
bool borra_los_ultimos(const Paso_Puntos& p) { return !p.Puntos.empty() && p.Puntos.front() > p.NPuntos_Quedan(); }

} // namespace

void Paso_Puntos::Prepara() {
    const auto umbral = [](const std::vector<int32_t>& q) {
        std::vector<int32_t> u(q.size());
        for (size_t k = 0; k < q.size(); ++k) u[k] = q[k] - int32_t(k);
        return u;
    };
    Umbral_Puntos = umbral(Puntos);
    Umbral_Triangulos = umbral(Triangulos);
}

bool Paso_Cabe(const Trabajo& w) {
    const int32_t n = w.NPuntos;
    for (int32_t ub : {w.PtoNum.Limite_Superior(), w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(),
                       w.PtoZ.Limite_Superior(), w.PtoCod.Limite_Superior(), w.PtoTxt.Limite_Superior(),
                       w.PtoCapa.Limite_Superior()})
        if (ub != n) return false;
    if (!hay_modelo(w)) return true;
    return w.Tri1.Limite_Superior() == w.NTri && w.Tri2.Limite_Superior() == w.NTri && w.Tri3.Limite_Superior() == w.NTri;
}

bool Paso_De_Borrado(const Trabajo& w, const std::vector<int32_t>& borra, Paso_Puntos& p,
                     const std::vector<int32_t>* candidatos) {
    p = Paso_Puntos{};
    p.NPuntos_Antes = w.NPuntos;
    p.NTri_Antes = w.NTri;
    p.Puntos = borra;
    const Trabajo& c = w;
    for (int32_t i : borra) {
        p.Num.push_back(c.PtoNum[i]), p.Cod.push_back(c.PtoCod[i]), p.Txt.push_back(c.PtoTxt[i]);
        p.X.push_back(c.PtoX[i]), p.Y.push_back(c.PtoY[i]), p.Z.push_back(c.PtoZ[i]);
        p.Capa.push_back(c.PtoCapa[i]);
    }
    if (hay_modelo(w)) {
        // The triangles that lose a corner, found by threads over runs of slots, in slot order.
        const auto a = c.Tri1.Datos(), b = c.Tri2.Datos(), d = c.Tri3.Datos();
        const size_t n = a.size();
        const size_t hilos = n < 200000 ? 1 : Hilos_Disponibles(4);
        std::vector<std::vector<int32_t>> halla(hilos);
        const auto borrado = [&](int32_t v) {
            return borra.size() == 1 ? v == borra[0] : std::binary_search(borra.begin(), borra.end(), v);
        };
        const size_t tramo = (n + hilos - 1) / hilos;
        if (candidatos) {
            for (const int32_t t : *candidatos)
                if (t >= 0 && size_t(t) < n && (borrado(a[size_t(t)]) || borrado(b[size_t(t)]) || borrado(d[size_t(t)])))
                    halla[0].push_back(t);
        } else {
            En_Paralelo(hilos, [&](size_t k) {
                const size_t desde = std::min(n, k * tramo), hasta = std::min(n, desde + tramo);
                for (size_t t = desde; t < hasta; ++t)
                    if (borrado(a[t]) || borrado(b[t]) || borrado(d[t])) halla[k].push_back(int32_t(t));
            });
        }
        for (const auto& h : halla) p.Triangulos.insert(p.Triangulos.end(), h.begin(), h.end());
        if (p.Triangulos.size() == n) return false;
        for (int32_t t : p.Triangulos) p.Esquinas.push_back({a[size_t(t)], b[size_t(t)], d[size_t(t)]});
    }
    p.Prepara();
    return true;
}

Punto_Valores Punto_Valores_De(const Trabajo& w, int32_t i) {
    return {w.PtoNum[i], w.PtoCod[i], w.PtoTxt[i], w.PtoX[i], w.PtoY[i], w.PtoZ[i], w.PtoCapa[i]};
}

void Punto_Valores_Pon(Trabajo& w, int32_t i, const Punto_Valores& v) {
    w.PtoNum.Pon(i, v.Num), w.PtoCod.Pon(i, v.Cod), w.PtoTxt.Pon(i, v.Txt);
    w.PtoX[i] = v.X, w.PtoY[i] = v.Y, w.PtoZ[i] = v.Z;
    w.PtoCapa[i] = v.Capa;
}

namespace {

void pon_esquinas(Trabajo& w, int32_t t, const Esquinas_Triangulo& e) { w.Tri1[t] = e[0], w.Tri2[t] = e[1], w.Tri3[t] = e[2]; }

void quita_borrados(const Paso_Puntos& p, Trabajo& w) {
    const int32_t m = int32_t(p.Puntos.size()), q = int32_t(p.Triangulos.size());
    arreglos_de_puntos(w, [&](auto& a) { a.Quita(p.Puntos); });
    w.NPuntos = p.NPuntos_Antes - m;
    if (q > 0) {
        w.Tri1.Quita(p.Triangulos), w.Tri2.Quita(p.Triangulos), w.Tri3.Quita(p.Triangulos);
        w.NTri = p.NTri_Antes - q;
    }
    // The triangles that used the last points went with them: the corners left need no change.
    if (m > 0 && !borra_los_ultimos(p) && Hay_Triangulos(w.NTri, w.Tri1, w.Tri2, w.Tri3)) {
        // One point, the usual case, in a form the compiler runs several corners at a time.
        const int32_t k = p.Puntos[0];
        if (m == 1) renumera_esquinas(w, [k](int32_t v) { return v - int32_t(v > k); });
        else renumera_esquinas(w, [&](int32_t v) { return p.Punto_Tras(v, true); });
    }
}

void repone_borrados(const Paso_Puntos& p, Trabajo& w) {
    const int32_t m = int32_t(p.Puntos.size()), q = int32_t(p.Triangulos.size());
    if (m > 0 && !borra_los_ultimos(p) && Hay_Triangulos(w.NTri, w.Tri1, w.Tri2, w.Tri3)) {
        const int32_t k = p.Puntos[0];
        if (m == 1) renumera_esquinas(w, [k](int32_t v) { return v + int32_t(v >= k); });
        else renumera_esquinas(w, [&](int32_t v) { return p.Punto_Tras(v, false); });
    }
    if (q > 0) {
        w.Tri1.Abre(p.Triangulos), w.Tri2.Abre(p.Triangulos), w.Tri3.Abre(p.Triangulos);
        for (int32_t k = 0; k < q; ++k) pon_esquinas(w, p.Triangulos[size_t(k)], p.Esquinas[size_t(k)]);
        w.NTri = p.NTri_Antes;
    }
    arreglos_de_puntos(w, [&](auto& a) { a.Abre(p.Puntos); });
    for (int32_t k = 0; k < m; ++k)
        Punto_Valores_Pon(w, p.Puntos[size_t(k)],
                          {p.Num[size_t(k)], p.Cod[size_t(k)], p.Txt[size_t(k)], p.X[size_t(k)], p.Y[size_t(k)],
                           p.Z[size_t(k)], p.Capa[size_t(k)]});
    w.NPuntos = p.NPuntos_Antes;
}

} // namespace

void Paso_Aplica(const Paso_Puntos& p, Trabajo& w, bool adelante) {
    const int32_t na = int32_t(p.Anadidos.size()), ta = int32_t(p.Tri_Anadidos.size());
    if (adelante) {
        if (!p.Sin_Borrados()) quita_borrados(p, w);
        for (size_t k = 0; k < p.Cambiados.size(); ++k) Punto_Valores_Pon(w, p.Cambiados[k], p.Despues[k]);
        for (size_t k = 0; k < p.Tri_Cambiados.size(); ++k) pon_esquinas(w, p.Tri_Cambiados[k], p.Tri_Despues[k]);
        if (na > 0) {
            const int32_t n = p.NPuntos_Quedan();
            arreglos_de_puntos(w, [&](auto& a) { a.Redim_Preserve(n + na); });
            for (int32_t k = 0; k < na; ++k) Punto_Valores_Pon(w, n + 1 + k, p.Anadidos[size_t(k)]);
            w.NPuntos = n + na;
        }
        if (ta > 0) {
            const int32_t n = p.NTri_Quedan();
            w.Tri1.Redim_Preserve(n + ta), w.Tri2.Redim_Preserve(n + ta), w.Tri3.Redim_Preserve(n + ta);
            for (int32_t k = 0; k < ta; ++k) pon_esquinas(w, n + 1 + k, p.Tri_Anadidos[size_t(k)]);
            w.NTri = n + ta;
        }
        return;
    }
    if (ta > 0) {
        const int32_t n = p.NTri_Quedan();
        w.Tri1.Redim_Preserve(n), w.Tri2.Redim_Preserve(n), w.Tri3.Redim_Preserve(n);
        w.NTri = n;
    }
    if (na > 0) {
        const int32_t n = p.NPuntos_Quedan();
        arreglos_de_puntos(w, [&](auto& a) { a.Redim_Preserve(n); });
        w.NPuntos = n;
    }
    for (size_t k = 0; k < p.Tri_Cambiados.size(); ++k) pon_esquinas(w, p.Tri_Cambiados[k], p.Tri_Antes[k]);
    for (size_t k = 0; k < p.Cambiados.size(); ++k) Punto_Valores_Pon(w, p.Cambiados[k], p.Antes[k]);
    if (!p.Sin_Borrados()) repone_borrados(p, w);
}

namespace {

// The entries of `b` joined to those of `a`: an entry a changes keeps a's value before and takes
// b's after; an entry a appends takes b's value; others are b's own.
template <class V>
void junta_cambios(std::vector<int32_t>& cambiados, std::vector<V>& antes, std::vector<V>& despues,
                   std::vector<V>& anadidos, int32_t quedan, const std::vector<int32_t>& b_cambiados,
                   const std::vector<V>& b_antes, const std::vector<V>& b_despues) {
    for (size_t k = 0; k < b_cambiados.size(); ++k) {
        const int32_t i = b_cambiados[k];
        if (i > quedan) {
            anadidos[size_t(i - quedan - 1)] = b_despues[k];
            continue;
        }
        const auto c = std::lower_bound(cambiados.begin(), cambiados.end(), i);
        const size_t j = size_t(c - cambiados.begin());
        if (c != cambiados.end() && *c == i) {
            despues[j] = b_despues[k];
        } else {
            cambiados.insert(c, i);
            antes.insert(antes.begin() + ptrdiff_t(j), b_antes[k]);
            despues.insert(despues.begin() + ptrdiff_t(j), b_despues[k]);
        }
    }
}

} // namespace

void Triangulos_Con_Puntos(const Trabajo& w, std::span<const int32_t> puntos, std::vector<std::vector<int32_t>>& tri) {
    tri.assign(puntos.size(), {});
    if (puntos.empty() || !hay_modelo(w)) return;
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
    const size_t nt = std::min({a.size(), b.size(), c.size(), size_t(std::max(w.NTri, -1) + 1)});
    const size_t hilos = nt < 200000 ? 1 : Hilos_Disponibles(4);
    std::vector<std::vector<std::pair<size_t, int32_t>>> halla(hilos);
    // The points marked, so that most corners are told apart without a search.
    std::vector<uint8_t> marca(size_t(std::max<int32_t>(puntos.back(), 0)) + 1, 0);
    for (int32_t i : puntos)
        if (i >= 0) marca[size_t(i)] = 1;
    const auto donde = [&](int32_t v) -> size_t {
        if (v < 0 || size_t(v) >= marca.size() || !marca[size_t(v)]) return SIZE_MAX;
        const auto q = std::lower_bound(puntos.begin(), puntos.end(), v);
        return q != puntos.end() && *q == v ? size_t(q - puntos.begin()) : SIZE_MAX;
    };
    const size_t tramo = (nt + hilos - 1) / hilos;
    En_Paralelo(hilos, [&](size_t k) {
        const size_t desde = std::min(nt, k * tramo), hasta = std::min(nt, desde + tramo);
        for (size_t t = desde; t < hasta; ++t)
            for (int32_t v : {a[t], b[t], c[t]})
                if (const size_t j = donde(v); j != SIZE_MAX) halla[k].push_back({j, int32_t(t)});
    });
    for (const auto& h : halla)
        for (const auto& [j, t] : h)
            if (tri[j].empty() || tri[j].back() != t) tri[j].push_back(t);
}

std::vector<Lugar_Paso> Paso_Lugares(std::span<const Paso_Puntos* const> pasos, const Trabajo& w,
                                     const Triangulos_Alrededor& alrededor) {
    std::vector<Lugar_Paso> r;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Paso_Puntos* p : pasos)
        if (!p->Sin_Borrados()) return {{nan, nan, nan, nan}};
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const int32_t n = std::min({w.NPuntos, int32_t(X.size()) - 1, int32_t(Y.size()) - 1});
    // Every place each point rewritten or appended held, by point.
    struct Sitio {
        int32_t i;
        double x, y;
        bool operator<(const Sitio& o) const { return std::tie(i, x, y) < std::tie(o.i, o.x, o.y); }
        bool operator==(const Sitio& o) const = default;
    };
    std::vector<Sitio> sitios;
    for (const Paso_Puntos* p : pasos) {
        for (size_t k = 0; k < p->Cambiados.size(); ++k) {
            sitios.push_back({p->Cambiados[k], p->Antes[k].X, p->Antes[k].Y});
            sitios.push_back({p->Cambiados[k], p->Despues[k].X, p->Despues[k].Y});
        }
        for (size_t k = 0; k < p->Anadidos.size(); ++k)
            sitios.push_back({p->NPuntos_Quedan() + 1 + int32_t(k), p->Anadidos[k].X, p->Anadidos[k].Y});
    }
    std::vector<int32_t> puntos;
    for (const Sitio& s : sitios) puntos.push_back(s.i);
    std::sort(puntos.begin(), puntos.end());
    puntos.erase(std::unique(puntos.begin(), puntos.end()), puntos.end());
    for (int32_t i : puntos)
        if (i >= 1 && i <= n) sitios.push_back({i, X[size_t(i)], Y[size_t(i)]});
    std::sort(sitios.begin(), sitios.end());
    sitios.erase(std::unique(sitios.begin(), sitios.end()), sitios.end());
    // Each place of point i into box c.
    Lugar_Paso c{};
    const auto abre = [&] { c = {INFINITY, INFINITY, -INFINITY, -INFINITY}; };
    const auto pon = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) x = y = nan;
        c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
        if (std::isnan(x)) c = {nan, nan, nan, nan};
    };
    const auto punto = [&](int32_t i) {
        const auto q = std::lower_bound(sitios.begin(), sitios.end(), Sitio{i, -INFINITY, -INFINITY});
        if (q != sitios.end() && q->i == i) {
            for (auto s = q; s != sitios.end() && s->i == i; ++s) pon(s->x, s->y);
        } else if (i >= 1 && i <= n) {
            pon(X[size_t(i)], Y[size_t(i)]);
        } else {
            pon(nan, nan);
        }
    };
    const auto cierra = [&] {
        if (c.x0 <= c.x1 || std::isnan(c.x0)) r.push_back(c);
    };
    const auto triangulo = [&](const Esquinas_Triangulo& e) {
        abre();
        for (int32_t v : e) punto(v);
        cierra();
    };
    // The points, each with the triangles around it now.
    std::vector<int32_t> presentes;
    for (int32_t i : puntos)
        if (i >= 1 && i <= n) presentes.push_back(i);
    std::vector<std::vector<int32_t>> tri;
    const bool modelo = hay_modelo(w);
    if (modelo && !presentes.empty()) alrededor(presentes, tri);
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), d = w.Tri3.Datos();
    const int32_t nt = modelo ? std::min({w.NTri, int32_t(a.size()) - 1, int32_t(b.size()) - 1, int32_t(d.size()) - 1}) : -1;
    const auto esquinas = [&](int32_t t) { return Esquinas_Triangulo{a[size_t(t)], b[size_t(t)], d[size_t(t)]}; };
    for (int32_t i : puntos) {
        abre();
        punto(i);
        const auto q = std::lower_bound(presentes.begin(), presentes.end(), i);
        if (q != presentes.end() && *q == i && size_t(q - presentes.begin()) < tri.size())
            for (int32_t t : tri[size_t(q - presentes.begin())])
                if (t >= 0 && t <= nt)
                    for (int32_t v : esquinas(t)) punto(v);
        cierra();
    }
    // The triangle slots rewritten or appended, as they were and are.
    for (const Paso_Puntos* p : pasos) {
        for (const auto* lista : {&p->Tri_Antes, &p->Tri_Despues, &p->Tri_Anadidos})
            for (const auto& e : *lista) triangulo(e);
        for (int32_t t : p->Tri_Cambiados)
            if (t >= 0 && t <= nt) triangulo(esquinas(t));
        for (int32_t t = p->NTri_Quedan() + 1; t <= p->NTri_Quedan() + int32_t(p->Tri_Anadidos.size()) && t <= nt; ++t)
            triangulo(esquinas(t));
    }
    // The polylines through a point rewritten or appended, whole.
    if (!puntos.empty()) {
        for (int32_t q = 1; q <= w.NPol && q <= w.Poli_Datos.Limite_Superior(); ++q) {
            const auto& pol = std::as_const(w.Poli_Datos)[q];
            const auto v = pol.Vertices.Datos();
            const size_t m = std::min(v.size(), size_t(std::max(pol.NVertices, 0)) + 1);
            bool toca = false;
            for (size_t j = 1; j < m && !toca; ++j) toca = std::binary_search(puntos.begin(), puntos.end(), v[j]);
            if (!toca) continue;
            abre();
            for (size_t j = 1; j < m; ++j) punto(v[j]);
            c.Polilinea = true;
            cierra();
        }
    }
    return r;
}

void Paso_Junta(Paso_Puntos& a, const Paso_Puntos& b) {
    if (!b.Puntos.empty()) {
        a.Anadidos.resize(a.Anadidos.size() - std::min(a.Anadidos.size(), b.Puntos.size()));
        a.Prepara();
        return;
    }
    junta_cambios(a.Cambiados, a.Antes, a.Despues, a.Anadidos, a.NPuntos_Antes, b.Cambiados, b.Antes, b.Despues);
    junta_cambios(a.Tri_Cambiados, a.Tri_Antes, a.Tri_Despues, a.Tri_Anadidos, a.NTri_Antes, b.Tri_Cambiados,
                  b.Tri_Antes, b.Tri_Despues);
    a.Anadidos.insert(a.Anadidos.end(), b.Anadidos.begin(), b.Anadidos.end());
    a.Tri_Anadidos.insert(a.Tri_Anadidos.end(), b.Tri_Anadidos.begin(), b.Tri_Anadidos.end());
    a.Prepara();
}

} // namespace qlm
