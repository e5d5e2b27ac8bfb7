#include "work/deshacer_paso.h"

#include "core/en_paralelo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <limits>
#include <span>
#include <tuple>
#include <utility>

namespace qlm {

namespace {

bool hay_modelo(const Trabajo& w) { return Hay_Triangulos(w.NTri, w.Tri1, w.Tri2, w.Tri3); }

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

// Parts of one close-up or opening, run by a few threads that each take the next part left, and
// what must wait until every part is done.
class Partes {
public:
    void Anade(std::function<void()> f) { partes_.push_back(std::move(f)); }
    void Despues(std::function<void()> f) { despues_.push_back(std::move(f)); }
    void Corre(size_t hilos) {
        std::atomic<size_t> siguiente{0};
        En_Paralelo(std::min(std::max<size_t>(hilos, 1), partes_.size()), [&](size_t) {
            for (size_t k = siguiente++; k < partes_.size(); k = siguiente++) partes_[k]();
        });
        for (auto& f : despues_) f();
    }

private:
    std::vector<std::function<void()>> partes_, despues_;
};

// How many threads a close-up of `elementos` elements in all takes, and the length of the runs
// an array's `n` elements are cut into.
size_t hilos_para(size_t elementos) { return elementos < Paso_Hilos_Desde ? 1 : Hilos_Disponibles(4); }
size_t tramo_para(size_t n, size_t hilos) {
    if (Paso_Tramo_Fijo > 0) return Paso_Tramo_Fijo;
    return hilos <= 1 ? std::max<size_t>(n, 1) : std::max<size_t>((n + 2 * hilos - 1) / (2 * hilos), 4096);
}

// desde..n-1 cut into runs of `tramo`, each a part running cuerpo(a, b, tarde) over a..b-1: what
// it puts in `tarde` (place, value) is written through pon once every part is done.
template <class V, class Pon, class Cuerpo>
void en_tramos(Partes& partes, size_t desde, size_t n, size_t tramo, Pon pon, Cuerpo cuerpo) {
    if (desde >= n) return;
    const size_t runs = (n - desde + tramo - 1) / tramo;
    auto tarde = std::make_shared<std::vector<std::vector<std::pair<size_t, V>>>>(runs);
    for (size_t j = 0; j < runs; ++j) {
        const size_t a = desde + j * tramo, b = std::min(n, a + tramo);
        partes.Anade([=, &t = (*tarde)[j]] { cuerpo(a, b, t); });
    }
    partes.Despues([tarde, pon] {
        for (const auto& t : *tarde)
            for (const auto& [o, v] : t) pon(o, v);
    });
}

// Closes up 0..n-1 once the elements at `quita` (ascending, in range) go: element s from `desde`
// on moves down by the count of those taken out before it. bloque(k, fin, d) moves the elements
// k..fin-1 down by d (in order, d = 0 included when `desde` asks for it); lee(s) and pon(o, v) carry
// one element. The range is cut into runs, each a part: what a run would write below its own start
// (into the run before, which may not have read it yet) is kept and written once all are done.
template <class V, class Bloque, class Lee, class Pon>
void cierra(Partes& partes, size_t desde, size_t n, std::span<const int32_t> quita, size_t tramo, Bloque bloque, Lee lee,
            Pon pon) {
    en_tramos<V>(partes, desde, n, tramo, pon, [=](size_t a, size_t b, auto& t) {
        size_t r = size_t(std::lower_bound(quita.begin(), quita.end(), int32_t(a)) - quita.begin());
        for (size_t s = a; s < b;) {
            if (r < quita.size() && size_t(quita[r]) == s) {
                ++r, ++s;
                continue;
            }
            const size_t fin = r < quita.size() ? std::min(b, size_t(quita[r])) : b;
            size_t k = s;
            for (; k < fin && k < a + r; ++k) t.emplace_back(k - r, lee(k));
            if (k < fin) bloque(k, fin, r);
            s = fin;
        }
    });
}

// The reverse: 0..n-1 open at `abre` (ascending, the indices they will have; umbral[k] = abre[k] -
// k): element s from `desde` on moves up by the count of those opened at or below where it goes.
// bloque(k, fin, d) moves k..fin-1 up by d (from the last down). What a run would write above
// its own end waits until all are done. The opened places are left as they are.
template <class V, class Bloque, class Lee, class Pon>
void abre(Partes& partes, size_t desde, size_t n, std::span<const int32_t> umbral, size_t tramo, Bloque bloque, Lee lee,
          Pon pon) {
    en_tramos<V>(partes, desde, n, tramo, pon, [=](size_t a, size_t b, auto& t) {
        for (size_t fin = b; fin > a;) {
            const size_t s = fin - 1;
            const size_t r = size_t(std::upper_bound(umbral.begin(), umbral.end(), int32_t(s)) - umbral.begin());
            const size_t ini = r > 0 ? std::max(a, size_t(umbral[r - 1])) : a;
            // Those going at or above b wait.
            size_t k = fin;
            for (; k > ini && k - 1 + r >= b; --k) t.emplace_back(k - 1 + r, lee(k - 1));
            if (k > ini) bloque(ini, k, r);
            fin = ini;
        }
    });
}

// A plain array of the points closed up or opened as parts of `partes`.
template <class T>
void cierra_valores(Partes& partes, Arreglo<T>& x, std::span<const int32_t> quita, size_t hilos) {
    const std::span<T> d = x.Datos_Escritura();
    const size_t n = d.size();
    cierra<T>(
        partes, size_t(quita.front()), n, quita, tramo_para(n - size_t(quita.front()), hilos),
        [d](size_t k, size_t fin, size_t r) { std::copy(d.begin() + k, d.begin() + fin, d.begin() + (k - r)); },
        [d](size_t s) { return d[s]; }, [d](size_t o, const T& v) { d[o] = v; });
}
template <class T>
void abre_valores(Partes& partes, Arreglo<T>& x, std::span<const int32_t> umbral, size_t hilos) {
    const size_t n = size_t(x.Tamano());
    x.Redim_Preserve(int32_t(n + umbral.size()) - 1);
    const std::span<T> d = x.Datos_Escritura();
    abre<T>(
        partes, size_t(umbral.front()), n, umbral, tramo_para(n - size_t(umbral.front()), hilos),
        [d](size_t k, size_t fin, size_t r) { std::copy_backward(d.begin() + k, d.begin() + fin, d.begin() + (fin + r)); },
        [d](size_t s) { return d[s]; }, [d](size_t o, const T& v) { d[o] = v; });
}

// Corners k..fin-1 through `f`, moved down by r (renumera_bajando, from the first) or up by r
// (renumera_subiendo, from the last). A block at a time is renumbered into a buffer and copied to
// its place, so that the renumbering runs several corners at a time whatever r is.
constexpr size_t Bloque_Esquinas = 1024;
template <class F>
void renumera_bajando(int32_t* d, size_t k, size_t fin, size_t r, F f) {
    if (r == 0) {
        for (size_t t = k; t < fin; ++t) d[t] = f(d[t]);
        return;
    }
    int32_t b[Bloque_Esquinas];
    for (size_t t0 = k; t0 < fin; t0 += Bloque_Esquinas) {
        const size_t m = std::min(Bloque_Esquinas, fin - t0);
        for (size_t i = 0; i < m; ++i) b[i] = f(d[t0 + i]);
        std::copy(b, b + m, d + (t0 - r));
    }
}
template <class F>
void renumera_subiendo(int32_t* d, size_t k, size_t fin, size_t r, F f) {
    if (r == 0) {
        for (size_t t = k; t < fin; ++t) d[t] = f(d[t]);
        return;
    }
    int32_t b[Bloque_Esquinas];
    for (size_t t1 = fin; t1 > k;) {
        const size_t m = std::min(Bloque_Esquinas, t1 - k), t0 = t1 - m;
        for (size_t i = 0; i < m; ++i) b[i] = f(d[t0 + i]);
        std::copy(b, b + m, d + (t0 + r));
        t1 = t0;
    }
}

// The three corner arrays closed up at `quita` (or opened at `umbral`) and every corner that stays
// passed through `f` in the same pass (from slot 0 when `renumera`).
template <class F>
void cierra_esquinas(Partes& partes, Trabajo& w, std::span<const int32_t> quita, bool renumera, size_t hilos, F f) {
    const std::span<int32_t> a = w.Tri1.Datos_Escritura(), b = w.Tri2.Datos_Escritura(), c = w.Tri3.Datos_Escritura();
    const size_t n = a.size();
    const size_t desde = renumera ? 0 : quita.empty() ? n : size_t(quita.front());
    cierra<Esquinas_Triangulo>(
        partes, desde, n, quita, tramo_para(n - std::min(n, desde), hilos),
        [=](size_t k, size_t fin, size_t r) {
            if (renumera) {
                for (const std::span<int32_t> d : {a, b, c}) renumera_bajando(d.data(), k, fin, r, f);
            } else if (r > 0) {
                std::copy(a.begin() + k, a.begin() + fin, a.begin() + (k - r));
                std::copy(b.begin() + k, b.begin() + fin, b.begin() + (k - r));
                std::copy(c.begin() + k, c.begin() + fin, c.begin() + (k - r));
            }
        },
        [=](size_t s) { return renumera ? Esquinas_Triangulo{f(a[s]), f(b[s]), f(c[s])} : Esquinas_Triangulo{a[s], b[s], c[s]}; },
        [=](size_t o, const Esquinas_Triangulo& e) { a[o] = e[0], b[o] = e[1], c[o] = e[2]; });
}
template <class F>
void abre_esquinas(Partes& partes, Trabajo& w, std::span<const int32_t> umbral, bool renumera, size_t hilos, F f) {
    const size_t n = size_t(w.Tri1.Tamano()), m = umbral.size();
    for (auto* t : {&w.Tri1, &w.Tri2, &w.Tri3}) t->Redim_Preserve(int32_t(n + m) - 1);
    const std::span<int32_t> a = w.Tri1.Datos_Escritura(), b = w.Tri2.Datos_Escritura(), c = w.Tri3.Datos_Escritura();
    const size_t desde = renumera ? 0 : m == 0 ? n : size_t(umbral.front());
    abre<Esquinas_Triangulo>(
        partes, desde, n, umbral, tramo_para(n - std::min(n, desde), hilos),
        [=](size_t k, size_t fin, size_t r) {
            if (renumera) {
                for (const std::span<int32_t> d : {a, b, c}) renumera_subiendo(d.data(), k, fin, r, f);
            } else if (r > 0) {
                std::copy_backward(a.begin() + k, a.begin() + fin, a.begin() + (fin + r));
                std::copy_backward(b.begin() + k, b.begin() + fin, b.begin() + (fin + r));
                std::copy_backward(c.begin() + k, c.begin() + fin, c.begin() + (fin + r));
            }
        },
        [=](size_t s) { return renumera ? Esquinas_Triangulo{f(a[s]), f(b[s]), f(c[s])} : Esquinas_Triangulo{a[s], b[s], c[s]}; },
        [=](size_t o, const Esquinas_Triangulo& e) { a[o] = e[0], b[o] = e[1], c[o] = e[2]; });
}

// Whether the corners left are renumbered when the points go (or come back): not when the points
// are the last ones, nor when the triangles left (slots 0..ntri, or the arrays' slot 0 for NTri 0)
// are no model. `primero` is the slot that becomes slot 0.
bool renumera_esquinas(const Paso_Puntos& p, const Trabajo& w, int32_t ntri, size_t primero) {
    if (p.Puntos.empty() || borra_los_ultimos(p)) return false;
    if (ntri != 0) return ntri > 0;
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
    if (primero >= a.size() || primero >= b.size() || primero >= c.size()) return false;
    const int32_t x = a[primero], y = b[primero], z = c[primero];
    return x >= 1 && y >= 1 && z >= 1 && x != y && y != z && x != z;
}

// The points' arrays and the triangles' closed up and the corners renumbered in one pass over
// each array, cut into runs on a few threads for a large work. Every array is made writable
// first (the one step that may copy), so that the parts only move elements.
void quita_borrados(const Paso_Puntos& p, Trabajo& w) {
    const int32_t m = int32_t(p.Puntos.size()), q = int32_t(p.Triangulos.size());
    size_t primero = 0;
    for (int32_t t : p.Triangulos)
        if (size_t(t) == primero) ++primero;
    const bool renumera = renumera_esquinas(p, w, p.NTri_Quedan(), primero);
    const size_t elementos = size_t(w.PtoX.Tamano()) * (m > 0 ? 7 : 0) + size_t(w.Tri1.Tamano()) * (renumera || q > 0 ? 3 : 0);
    const size_t hilos = hilos_para(elementos);
    Partes partes;
    const std::span<const int32_t> pts(p.Puntos), tri(p.Triangulos);
    if (m > 0) {
        cierra_valores(partes, w.PtoX, pts, hilos), cierra_valores(partes, w.PtoY, pts, hilos);
        cierra_valores(partes, w.PtoZ, pts, hilos), cierra_valores(partes, w.PtoCapa, pts, hilos);
        for (Arreglo<QString>* t : {&w.PtoNum, &w.PtoCod, &w.PtoTxt}) partes.Anade([t, pts] { t->Quita(pts); });
    }
    const int32_t k = m > 0 ? p.Puntos[0] : 0;
    if (m == 1) cierra_esquinas(partes, w, tri, renumera, hilos, [k](int32_t v) { return v - int32_t(v > k); });
    else if (renumera || q > 0) cierra_esquinas(partes, w, tri, renumera, hilos, [&p](int32_t v) { return p.Punto_Tras(v, true); });
    partes.Corre(hilos);
    if (m > 0) {
        for (auto* x : {&w.PtoX, &w.PtoY, &w.PtoZ}) x->Redim_Preserve(p.NPuntos_Quedan());
        w.PtoCapa.Redim_Preserve(p.NPuntos_Quedan());
        w.NPuntos = p.NPuntos_Quedan();
    }
    if (q > 0) {
        for (auto* t : {&w.Tri1, &w.Tri2, &w.Tri3}) t->Redim_Preserve(p.NTri_Quedan());
        w.NTri = p.NTri_Quedan();
    }
}

void repone_borrados(const Paso_Puntos& p, Trabajo& w) {
    const int32_t m = int32_t(p.Puntos.size()), q = int32_t(p.Triangulos.size());
    const bool renumera = renumera_esquinas(p, w, w.NTri, 0);
    const size_t elementos = size_t(w.PtoX.Tamano()) * (m > 0 ? 7 : 0) + size_t(w.Tri1.Tamano()) * (renumera || q > 0 ? 3 : 0);
    const size_t hilos = hilos_para(elementos);
    // Where each opened place lies below the elements that move up over it.
    const auto umbral = [](const std::vector<int32_t>& abre) {
        std::vector<int32_t> u(abre.size());
        for (size_t k = 0; k < abre.size(); ++k) u[k] = abre[k] - int32_t(k);
        return u;
    };
    const std::vector<int32_t> up = umbral(p.Puntos), ut = umbral(p.Triangulos);
    Partes partes;
    if (m > 0) {
        abre_valores(partes, w.PtoX, up, hilos), abre_valores(partes, w.PtoY, up, hilos);
        abre_valores(partes, w.PtoZ, up, hilos), abre_valores(partes, w.PtoCapa, up, hilos);
        const std::span<const int32_t> pts(p.Puntos);
        for (Arreglo<QString>* t : {&w.PtoNum, &w.PtoCod, &w.PtoTxt}) partes.Anade([t, pts] { t->Abre(pts); });
    }
    const int32_t k = m > 0 ? p.Puntos[0] : 0;
    if (m == 1) abre_esquinas(partes, w, ut, renumera, hilos, [k](int32_t v) { return v + int32_t(v >= k); });
    else if (renumera || q > 0) abre_esquinas(partes, w, ut, renumera, hilos, [&p](int32_t v) { return p.Punto_Tras(v, false); });
    partes.Corre(hilos);
    for (int32_t j = 0; j < q; ++j) pon_esquinas(w, p.Triangulos[size_t(j)], p.Esquinas[size_t(j)]);
    if (q > 0) w.NTri = p.NTri_Antes;
    for (int32_t j = 0; j < m; ++j)
        Punto_Valores_Pon(w, p.Puntos[size_t(j)],
                          {p.Num[size_t(j)], p.Cod[size_t(j)], p.Txt[size_t(j)], p.X[size_t(j)], p.Y[size_t(j)],
                           p.Z[size_t(j)], p.Capa[size_t(j)]});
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
