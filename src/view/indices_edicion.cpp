// Point edits that keep the pickers' grids in step (see Edicion_Puntos in sel_indices.h).
#include "view/indices_edicion.h"

#include "view/polilineas_indice.h"
#include "view/puntos_indice.h"
#include "view/triangulos_indice.h"
#include "work/limpieza.h"
#include "work/sel_indices.h"
#include "view/puntos_en_paso.h"

#include "work/en3d_estado.h"
#include "view/extremos_pasadas.h"
#include "view/mdt_extremos.h"
#include "view/redibujo_zona_consultas.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// A grid follows the arrays when its copies hold what they hold (see Copia_Vigente: shared
// storage, or equal contents, after which the copy shares again).
bool sigue(Cache_Puntos& c) {
    const Trabajo& w = W;
    return !c.rejilla.Vacia() && c.n == w.NPuntos && c.ncapas == w.NCapas && Copia_Vigente(c.X, w.PtoX) &&
           Copia_Vigente(c.Y, w.PtoY) && Copia_Vigente(c.Capa, w.PtoCapa);
}

bool sigue(Cache_Polilineas& c) {
    const Trabajo& w = W;
    return c.sana && !c.rejilla.Vacia() && c.npol == w.NPol && c.npuntos == w.NPuntos && Copia_Vigente(c.X, w.PtoX) &&
           Copia_Vigente(c.Y, w.PtoY) && Copia_Vigente(c.Pol, w.Poli_Datos);
}

bool sigue(Cache_Triangulos& c) {
    const Trabajo& w = W;
    return !c.cajas.Vacia() && c.ntri == w.NTri && c.npuntos == w.NPuntos && Copia_Vigente(c.X, w.PtoX) &&
           Copia_Vigente(c.Y, w.PtoY) && Copia_Vigente(c.T1, w.Tri1) && Copia_Vigente(c.T2, w.Tri2) &&
           Copia_Vigente(c.T3, w.Tri3);
}

// Drops a grid (rebuilt at its next use); the count of builds goes on.
template <class Cache>
void suelta(Cache& c) {
    const int32_t hechas = c.construcciones;
    c = Cache{};
    c.construcciones = hechas;
}

bool tiene_vertice(const Poli_Datos& pol, int32_t i) {
    const auto v = pol.Vertices.Datos();
    for (int32_t j = 1; j <= pol.NVertices && size_t(j) < v.size(); ++j)
        if (v[j] == i) return true;
    return false;
}

} // namespace

Edicion_Puntos Edicion_Puntos_Empieza(bool triangulos) {
    Edicion_Puntos e;
    auto& I = Indices;
    Puntos_Indice_Espera_Aparte();
    Triangulos_Indice_Espera_Aparte();
    e.puntos = sigue(I.Puntos);
    e.polilineas = sigue(I.Polilineas);
    e.triangulos = sigue(I.Triangulos);
    // Letting go of the copies of the point arrays lets the edit write in place; a grid that
    // does not follow would be rebuilt anyway.
    if (e.puntos) I.Puntos.X = {}, I.Puntos.Y = {}, I.Puntos.Capa = {};
    else suelta(I.Puntos);
    if (e.polilineas) I.Polilineas.X = {}, I.Polilineas.Y = {};
    else suelta(I.Polilineas);
    if (e.triangulos) I.Triangulos.X = {}, I.Triangulos.Y = {};
    else suelta(I.Triangulos);
    if (e.triangulos && triangulos) I.Triangulos.T1 = {}, I.Triangulos.T2 = {}, I.Triangulos.T3 = {};
    // An undo step applied tells what it does to the codes: the count of blocks follows it.
    e.cifras = Zona_Cifras_Suelta(triangulos);
    Extremos_MDT_Suelta();
    Extremos_Suelta_Copias();
    return e;
}

void Edicion_Puntos_Movido(Edicion_Puntos& e, int32_t i, double x0, double y0) {
    const Trabajo& w = W;
    auto& I = Indices;
    e.cifras = 0;
    if (e.puntos) {
        const Rejilla_Cajas::Caja c{i, w.PtoX[i], w.PtoY[i], w.PtoX[i], w.PtoY[i]};
        I.Puntos.rejilla.Cambia(i, {&c, 1});
    }
    // The polylines and triangles that use the point have a box holding its old place.
    if (e.polilineas) {
        auto& c = I.Polilineas;
        std::vector<int32_t> candidatos;
        e.polilineas = c.rejilla.Consulta(x0, y0, x0, y0, candidatos);
        std::vector<Rejilla_Cajas::Caja> cajas;
        for (int32_t p : candidatos) {
            if (!e.polilineas) break;
            if (p < 1 || p > w.NPol || !tiene_vertice(w.Poli_Datos[p], i)) continue;
            cajas.clear();
            e.polilineas = Polilinea_Cajas(w, p, cajas);
            c.rejilla.Cambia(p, cajas);
        }
    }
    if (e.triangulos) {
        auto& c = I.Triangulos;
        std::vector<int32_t> candidatos;
        e.triangulos = c.cajas.Consulta(x0, y0, x0, y0, candidatos);
        for (int32_t t : candidatos) {
            if (!e.triangulos) break;
            if (t < 0 || t > w.NTri || (w.Tri1[t] != i && w.Tri2[t] != i && w.Tri3[t] != i)) continue;
            Rejilla_Cajas::Caja caja, centro;
            const bool vale = Triangulo_Cajas(t, caja, centro);
            c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
            c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
        }
    }
}

void Edicion_Puntos_Anadidos(Edicion_Puntos& e, int32_t desde) {
    const Trabajo& w = W;
    e.cifras = 0;
    if (!e.puntos) return;
    auto& c = Indices.Puntos;
    for (int32_t k = std::max(desde, 1); k <= w.NPuntos && !c.rejilla.Saturada(); ++k) {
        const Rejilla_Cajas::Caja b{k, w.PtoX[k], w.PtoY[k], w.PtoX[k], w.PtoY[k]};
        c.rejilla.Cambia(k, {&b, 1});
        if (w.PtoCapa[k] > w.NCapas) c.malos.push_back(k);
    }
}

void Edicion_Puntos_Renumerados(Edicion_Puntos& e, std::span<const int32_t> nuevo_punto,
                                std::span<const int32_t> nuevo_triangulo) {
    auto& I = Indices;
    e.cifras = 0;
    if (e.puntos) {
        I.Puntos.rejilla.Renumera(nuevo_punto, 0);
        auto& m = I.Puntos.malos;
        for (int32_t& k : m) k = size_t(k) < nuevo_punto.size() ? nuevo_punto[size_t(k)] : 0;
        std::erase(m, 0);
    }
    e.polilineas = false;
    if (e.triangulos && !nuevo_triangulo.empty()) {
        I.Triangulos.cajas.Renumera(nuevo_triangulo, -1);
        I.Triangulos.centros.Renumera(nuevo_triangulo, -1);
    } else {
        e.triangulos = false;
    }
}

namespace {

// At most so many points or triangles changed for the grids to take them one by one (the grids
// keep changed entries aside, and a few thousand of those is what a query can afford).
constexpr int32_t Cambios_Maximos = 2048;

// Whether point i is among those whose layer is above the layer count, kept so.
void marca_malo(Cache_Puntos& c, int32_t i, bool malo) {
    auto& m = c.malos;
    const auto k = std::lower_bound(m.begin(), m.end(), i);
    const bool esta = k != m.end() && *k == i;
    if (malo && !esta) m.insert(k, i);
    else if (!malo && esta) m.erase(k);
}

void triangulo_cambia(Edicion_Puntos& e, int32_t t) {
    const Trabajo& w = W;
    auto& c = Indices.Triangulos;
    Rejilla_Cajas::Caja caja, centro;
    const bool vale = t >= 0 && t <= w.NTri && Triangulo_Cajas(t, caja, centro);
    c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
    c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
    if (c.cajas.Saturada() || c.centros.Saturada()) e.triangulos = false;
}

// The grids after a step of points and triangles rewritten or appended, applied either way.
void paso_sin_borrados(Edicion_Puntos& e, const Paso_Puntos& p, bool adelante) {
    const Trabajo& w = W;
    auto& I = Indices;
    const int32_t n = p.NPuntos_Quedan(), nt = p.NTri_Quedan();
    const int32_t na = int32_t(p.Anadidos.size()), ta = int32_t(p.Tri_Anadidos.size());
    if (p.Cambiados.size() + p.Tri_Cambiados.size() + size_t(na + ta) > size_t(Cambios_Maximos)) {
        e = Edicion_Puntos{};
        return;
    }
    if (!adelante) {
        // The appended points and triangles go first: they are the last ids.
        if (e.puntos)
            for (int32_t j = n + 1; j <= n + na; ++j) I.Puntos.rejilla.Cambia(j, {}), marca_malo(I.Puntos, j, false);
        if (e.triangulos)
            for (int32_t t = nt + 1; t <= nt + ta; ++t) I.Triangulos.cajas.Cambia(t, {}), I.Triangulos.centros.Cambia(t, {});
    }
    const auto& desde = adelante ? p.Antes : p.Despues;
    for (size_t k = 0; k < p.Cambiados.size(); ++k) {
        const int32_t i = p.Cambiados[k];
        if (i < 1 || i > w.NPuntos) continue;
        if (desde[k].X != w.PtoX[i] || desde[k].Y != w.PtoY[i]) Edicion_Puntos_Movido(e, i, desde[k].X, desde[k].Y);
        if (e.puntos) marca_malo(I.Puntos, i, w.PtoCapa[i] > w.NCapas);
    }
    if (e.triangulos)
        for (int32_t t : p.Tri_Cambiados) triangulo_cambia(e, t);
    if (!adelante) return;
    if (na > 0) Edicion_Puntos_Anadidos(e, n + 1);
    if (e.triangulos)
        for (int32_t t = nt + 1; t <= nt + ta && e.triangulos; ++t) triangulo_cambia(e, t);
}

} // namespace

void Edicion_Puntos_Paso(Edicion_Puntos& e, const std::shared_ptr<const Paso_Puntos>& p, bool adelante) {
    if (p) Extremos_MDT_Paso(*p, adelante);
    if (e.cifras && p) {
        Zona_Cifras_Paso(e.cifras, *p, adelante);
        e.cifras_por_paso = true;
    }
    // The grids' updates below tell of points moved: the figures took the step whole.
    struct Cifras_Siguen {
        Edicion_Puntos& e;
        uint8_t c;
        ~Cifras_Siguen() { e.cifras = c; }
    } siguen{e, e.cifras};
    const Trabajo& w = W;
    auto& I = Indices;
    const auto punto = [p, adelante](int32_t i) { return p->Punto_Tras(i, adelante); };
    if (e.puntos && I.Puntos.ncapas != w.NCapas) e.puntos = false;
    if (p->Sin_Borrados()) {
        // The polylines stay as the grid has them unless the record restored holds others.
        if (e.polilineas && (I.Polilineas.npol != w.NPol || !Copia_Vigente(I.Polilineas.Pol, w.Poli_Datos)))
            e.polilineas = false;
        paso_sin_borrados(e, *p, adelante);
        return;
    }
    e.polilineas = false;
    // Forward the ids deleted go; back, those put back open a place each.
    const auto cortes = [adelante](const std::vector<int32_t>& q) {
        std::vector<int32_t> c(q);
        if (!adelante)
            for (size_t k = 0; k < c.size(); ++k) c[k] -= int32_t(k);
        return c;
    };
    if (e.puntos) {
        I.Puntos.rejilla.Renumera_Escalones(cortes(p->Puntos), adelante);
        auto& m = I.Puntos.malos;
        for (int32_t& k : m) k = punto(k);
        std::erase(m, 0);
    }
    if (e.triangulos) {
        I.Triangulos.cajas.Renumera_Escalones(cortes(p->Triangulos), adelante);
        I.Triangulos.centros.Renumera_Escalones(cortes(p->Triangulos), adelante);
    }
    if (adelante) return;
    const auto& puntos = p->Puntos;
    const auto& triangulos = p->Triangulos;
    if (e.puntos) {
        auto& c = I.Puntos;
        for (int32_t k : puntos) {
            if (k < 1 || k > w.NPuntos) continue;
            const Rejilla_Cajas::Caja b{k, w.PtoX[k], w.PtoY[k], w.PtoX[k], w.PtoY[k]};
            c.rejilla.Cambia(k, {&b, 1});
            if (w.PtoCapa[k] > w.NCapas) c.malos.insert(std::lower_bound(c.malos.begin(), c.malos.end(), k), k);
        }
    }
    if (e.triangulos) {
        auto& c = I.Triangulos;
        for (int32_t t : triangulos) {
            Rejilla_Cajas::Caja caja, centro;
            const bool vale = t >= 0 && t <= w.NTri && Triangulo_Cajas(t, caja, centro);
            c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
            c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
        }
    }
}

void Edicion_Puntos_Termina(const Edicion_Puntos& e) {
    const Trabajo& w = W;
    auto& I = Indices;
    if (e.cifras && e.cifras_por_paso) Zona_Cifras_Toma(e.cifras);
    else Zona_Cifras_Hecho(nullptr);
    Extremos_MDT_Toma();
    if (e.puntos && !I.Puntos.rejilla.Saturada()) {
        auto& c = I.Puntos;
        c.X = w.PtoX, c.Y = w.PtoY, c.Capa = w.PtoCapa;
        c.n = w.NPuntos, c.ncapas = w.NCapas;
    } else {
        suelta(I.Puntos);
    }
    if (e.polilineas && !I.Polilineas.rejilla.Saturada()) {
        auto& c = I.Polilineas;
        c.X = w.PtoX, c.Y = w.PtoY, c.Pol = w.Poli_Datos;
        c.npol = w.NPol, c.npuntos = w.NPuntos;
    } else {
        suelta(I.Polilineas);
    }
    if (e.triangulos && !I.Triangulos.cajas.Saturada() && !I.Triangulos.centros.Saturada()) {
        auto& c = I.Triangulos;
        c.X = w.PtoX, c.Y = w.PtoY, c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
        c.ntri = w.NTri, c.npuntos = w.NPuntos;
    } else {
        suelta(I.Triangulos);
    }
}

bool Edicion_Triangulos_Empieza() {
    Triangulos_Indice_Espera_Aparte();
    auto& c = Indices.Triangulos;
    const bool seguia = sigue(c);
    if (seguia) c.T1 = {}, c.T2 = {}, c.T3 = {};
    else suelta(c);
    Limpieza_Suelta_Copias();
    Extremos_Suelta_Copias();
    return seguia;
}

void Edicion_Triangulos_Termina(bool seguia, std::span<const int32_t> cambiados) {
    const Trabajo& w = W;
    auto& c = Indices.Triangulos;
    if (!seguia) return;
    for (int32_t t : cambiados) {
        if (c.cajas.Saturada() || c.centros.Saturada()) break;
        Rejilla_Cajas::Caja caja, centro;
        const bool vale = t >= 0 && t <= w.NTri && Triangulo_Cajas(t, caja, centro);
        c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
        c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
    }
    if (c.cajas.Saturada() || c.centros.Saturada()) {
        suelta(c);
        return;
    }
    c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.ntri = w.NTri;
}

namespace {

void coloca(int32_t i, double x, double y, const double* z) {
    Trabajo& w = W;
    if (i < 1 || i > w.NPuntos) {
        w.PtoX[i] = x;
        w.PtoY[i] = y;
        if (z) w.PtoZ[i] = *z;
        return;
    }
    const Trabajo& cw = w;
    const double x0 = cw.PtoX[i], y0 = cw.PtoY[i];
    if (x0 == x && y0 == y && (!z || cw.PtoZ[i] == *z)) return;
    Edicion_Puntos e = Edicion_Puntos_Empieza();
    // The move is kept as a step of the undo ring (the moves of one drag as one), so that neither
    // it nor its undo copies the arrays.
    Edicion_En_Paso paso;
    paso.Punto(i);
    w.PtoX[i] = x;
    w.PtoY[i] = y;
    if (z) w.PtoZ[i] = *z;
    paso.Termina();
    if (x != x0 || y != y0) Edicion_Puntos_Movido(e, i, x0, y0);
    Edicion_Puntos_Termina(e);
}

} // namespace

void Punto_Coloca(int32_t i, double x, double y) { coloca(i, x, y, nullptr); }
void Punto_Coloca(int32_t i, double x, double y, double z) { coloca(i, x, y, &z); }

namespace {

// What differs between two versions of a list of entries first..n (points from 1, triangles from
// 0). Either entry by entry: the entries of the common range that differ, and those beyond it
// added or gone at the end (an edit in place, or things appended); or as one run: old
// desde..hasta_viejo became new desde..hasta_nuevo and the entries after it moved by the
// difference of the counts (things deleted from the middle, or put back there).
struct Diferencia {
    int32_t n_viejo = 0, n_nuevo = 0;
    bool por_entradas = true;
    std::vector<int32_t> cambiados;        // entry by entry: those of the common range, ascending
    std::vector<char> marca;               // entry by entry, when asked for: 1 for each one changed
    int32_t desde = 0, hasta_viejo = -1, hasta_nuevo = -1;

    // The old entry the new entry j is (-1 when it is new or changed).
    int32_t viejo(int32_t j) const {
        if (por_entradas) {
            if (j > n_viejo) return -1;
            if (!marca.empty()) return marca[size_t(j)] ? -1 : j;
            return std::binary_search(cambiados.begin(), cambiados.end(), j) ? -1 : j;
        }
        if (j < desde) return j;
        if (j <= hasta_nuevo) return -1;
        return j - (n_nuevo - n_viejo);
    }
    bool renumera() const { return por_entradas ? n_nuevo < n_viejo : n_nuevo != n_viejo || hasta_viejo >= desde; }
    // Old entry u -> new (ninguno when it is gone).
    std::vector<int32_t> renumeracion(int32_t primero, int32_t ninguno) const {
        std::vector<int32_t> r(size_t(std::max(n_viejo, 0)) + 1, ninguno);
        for (int32_t u = primero; u <= n_viejo; ++u) {
            if (por_entradas) r[size_t(u)] = u <= n_nuevo ? u : ninguno;
            else r[size_t(u)] = u < desde ? u : u <= hasta_viejo ? ninguno : u + (n_nuevo - n_viejo);
        }
        return r;
    }
    // The new entries to be boxed afresh, ascending.
    template <class F>
    void cada_nuevo(F&& f) const {
        if (por_entradas) {
            for (int32_t j : cambiados) f(j);
            for (int32_t j = n_viejo + 1; j <= n_nuevo; ++j) f(j);
        } else {
            for (int32_t j = desde; j <= hasta_nuevo; ++j) f(j);
        }
    }
};

// The difference of entries first..na (old) and first..nb (new) under `igual(old, new)`, entry by
// entry when few differ so, else as one run; false when too many differ either way.
template <class Igual>
bool diferencia(int32_t primero, int32_t na, int32_t nb, Igual&& igual, Diferencia& d) {
    d = Diferencia{};
    d.n_viejo = na, d.n_nuevo = nb;
    const int32_t menor = std::min(na, nb);
    bool caben = std::abs(nb - na) <= Cambios_Maximos;
    for (int32_t i = primero; i <= menor && caben; ++i) {
        if (igual(i, i)) continue;
        if (int32_t(d.cambiados.size()) + std::max(nb - na, 0) >= Cambios_Maximos) caben = false;
        else d.cambiados.push_back(i);
    }
    if (caben) return true;
    d.cambiados.clear();
    d.por_entradas = false;
    int32_t p = primero;
    while (p <= menor && igual(p, p)) ++p;
    int32_t s = 0;
    while (s <= menor - p && igual(na - s, nb - s)) ++s;
    d.desde = p, d.hasta_viejo = na - s, d.hasta_nuevo = nb - s;
    return (d.hasta_viejo - p + 1) + (d.hasta_nuevo - p + 1) <= Cambios_Maximos;
}

// The points as the grid copies hold them against the arrays as they are now.
bool diferencia_puntos(const Arreglo<double>& X0, const Arreglo<double>& Y0, const Arreglo<int16_t>* Capa0, int32_t n0,
                       Diferencia& d) {
    const Trabajo& w = W;
    const auto x0 = X0.Datos(), y0 = Y0.Datos(), x1 = PtoX_Vista().Datos(), y1 = PtoY_Vista().Datos();
    const auto c0 = Capa0 ? Capa0->Datos() : std::span<const int16_t>(), c1 = w.PtoCapa.Datos();
    const int32_t n1 = w.NPuntos;
    if (n0 < 0 || n1 < 0 || x0.size() <= size_t(n0) || y0.size() <= size_t(n0) || x1.size() <= size_t(n1) ||
        y1.size() <= size_t(n1) || (Capa0 && (c0.size() <= size_t(n0) || c1.size() <= size_t(n1))))
        return false;
    return diferencia(1, n0, n1, [&](int32_t i, int32_t j) {
        return x0[size_t(i)] == x1[size_t(j)] && y0[size_t(i)] == y1[size_t(j)] && (!Capa0 || c0[size_t(i)] == c1[size_t(j)]);
    }, d);
}

bool restaura_puntos(Cache_Puntos& c) {
    const Trabajo& w = W;
    if (c.ncapas != w.NCapas) return false;
    Diferencia d;
    if (!diferencia_puntos(c.X, c.Y, &c.Capa, c.n, d)) return false;
    if (d.renumera()) {
        const std::vector<int32_t> nuevo = d.renumeracion(1, 0);
        c.rejilla.Renumera(nuevo, 0);
        for (int32_t& k : c.malos) k = size_t(k) < nuevo.size() ? nuevo[size_t(k)] : 0;
        std::erase(c.malos, 0);
    }
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    d.cada_nuevo([&](int32_t j) {
        const Rejilla_Cajas::Caja b{j, X[size_t(j)], Y[size_t(j)], X[size_t(j)], Y[size_t(j)]};
        c.rejilla.Cambia(j, {&b, 1});
        const auto m = std::lower_bound(c.malos.begin(), c.malos.end(), j);
        const bool malo = w.PtoCapa[j] > w.NCapas;
        if (m != c.malos.end() && *m == j) {
            if (!malo) c.malos.erase(m);
        } else if (malo) {
            c.malos.insert(m, j);
        }
    });
    if (c.rejilla.Saturada()) return false;
    c.X = PtoX_Vista(), c.Y = PtoY_Vista(), c.Capa = w.PtoCapa;
    c.n = w.NPuntos;
    return true;
}

bool restaura_triangulos(Cache_Triangulos& c) {
    const Trabajo& w = W;
    Diferencia p;
    if (!diferencia_puntos(c.X, c.Y, nullptr, c.npuntos, p)) return false;
    const int32_t n0 = c.ntri, n1 = w.NTri;
    const auto a1 = c.T1.Datos(), a2 = c.T2.Datos(), a3 = c.T3.Datos();
    const auto b1 = w.Tri1.Datos(), b2 = w.Tri2.Datos(), b3 = w.Tri3.Datos();
    if (n0 < -1 || n1 < -1 || std::min({a1.size(), a2.size(), a3.size()}) < size_t(n0 + 1) ||
        std::min({b1.size(), b2.size(), b3.size()}) < size_t(n1 + 1))
        return false;
    // A corner names the same place when its point is the old point it was, unchanged.
    if (p.por_entradas) {
        p.marca.assign(size_t(std::max(p.n_nuevo, 0)) + 1, 0);
        for (int32_t j : p.cambiados) p.marca[size_t(j)] = 1;
    }
    const auto esquina = [&](int32_t a, int32_t b) { return a >= 1 && b >= 1 && b <= p.n_nuevo && p.viejo(b) == a; };
    Diferencia d;
    if (!diferencia(0, n0, n1, [&](int32_t u, int32_t t) {
            return esquina(a1[size_t(u)], b1[size_t(t)]) && esquina(a2[size_t(u)], b2[size_t(t)]) &&
                   esquina(a3[size_t(u)], b3[size_t(t)]);
        }, d))
        return false;
    if (d.renumera()) {
        const std::vector<int32_t> nuevo = d.renumeracion(0, -1);
        c.cajas.Renumera(nuevo, -1);
        c.centros.Renumera(nuevo, -1);
    }
    d.cada_nuevo([&](int32_t t) {
        Rejilla_Cajas::Caja caja, centro;
        const bool vale = Triangulo_Cajas(t, caja, centro);
        c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
        c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
    });
    if (c.cajas.Saturada() || c.centros.Saturada()) return false;
    c.X = PtoX_Vista(), c.Y = PtoY_Vista(), c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.ntri = w.NTri, c.npuntos = w.NPuntos;
    return true;
}

} // namespace

Edicion_Restauro Edicion_Restaura_Empieza() {
    auto& I = Indices;
    Edicion_Restauro e;
    e.puntos = sigue(I.Puntos);
    e.triangulos = sigue(I.Triangulos);
    return e;
}

void Edicion_Restaura_Termina(const Edicion_Restauro& e) {
    auto& I = Indices;
    if (e.puntos && !restaura_puntos(I.Puntos)) suelta(I.Puntos);
    if (e.triangulos && !restaura_triangulos(I.Triangulos)) suelta(I.Triangulos);
}

} // namespace qlm
