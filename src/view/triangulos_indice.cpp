#include "view/triangulos_indice.h"
#include "view/puntos_indice.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/vector_sin_ceros.h"
#include "kernels/sel_impacto.h"
#include "view/busqueda.h"
#include "view/busqueda_hilos.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/polilineas_indice.h"
#include "work/sel_indices.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace qlm {

int32_t Triangulos_Ultimo() {
    const Trabajo& w = W;
    return std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
}

bool Triangulo_Vertices_Validos(int32_t t) {
    const Trabajo& w = W;
    const int32_t ub = std::min(PtoX_Vista().Limite_Superior(), PtoY_Vista().Limite_Superior());
    for (int32_t p : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
        if (p < 0 || p > ub) return false;
    return true;
}

namespace {

// The arrays the triangle grids are built from: the points where they are drawn and the corners.
struct Fuente_Triangulos {
    std::span<const double> X, Y;
    std::span<const int32_t> T1, T2, T3;
};

Fuente_Triangulos fuente_actual() {
    const Trabajo& w = W;
    return {PtoX_Vista().Datos(), PtoY_Vista().Datos(), w.Tri1.Datos(), w.Tri2.Datos(), w.Tri3.Datos()};
}

// The box of triangle t (within the corner arrays) and its test point; false when a corner is not
// a point of the arrays.
bool cajas_de(const Fuente_Triangulos& f, int32_t t, Rejilla_Cajas::Caja& caja, Rejilla_Cajas::Caja& centro) {
    if (t < 0 || size_t(t) >= std::min({f.T1.size(), f.T2.size(), f.T3.size()})) return false;
    const int32_t ub = int32_t(std::min(f.X.size(), f.Y.size())) - 1;
    const int32_t a = f.T1[size_t(t)], b = f.T2[size_t(t)], d = f.T3[size_t(t)];
    for (int32_t p : {a, b, d})
        if (p < 0 || p > ub) return false;
    const auto& X = f.X;
    const auto& Y = f.Y;
    caja = {t, std::min({X[a], X[b], X[d]}), std::min({Y[a], Y[b], Y[d]}), std::max({X[a], X[b], X[d]}),
            std::max({Y[a], Y[b], Y[d]})};
    // The test point as punto_prueba gives it.
    const double cx = ((X[a] + X[b]) / 2 + X[d]) / 2, cy = ((Y[a] + Y[b]) / 2 + Y[d]) / 2;
    centro = {t, cx, cy, cx, cy};
    return true;
}

bool triangulos_copias_al_dia(Arreglo<double>& x, Arreglo<double>& y, Arreglo<int32_t>& t1, Arreglo<int32_t>& t2,
                              Arreglo<int32_t>& t3, int32_t ntri, int32_t npuntos) {
    const Trabajo& w = W;
    return ntri == w.NTri && npuntos == w.NPuntos && Copia_Vigente(x, PtoX_Vista()) && Copia_Vigente(y, PtoY_Vista()) &&
           Copia_Vigente(t1, w.Tri1) && Copia_Vigente(t2, w.Tri2) && Copia_Vigente(t3, w.Tri3);
}

std::shared_ptr<Rejilla_Triangulos_Obra> triangulos_obra_de_ahora() {
    const Trabajo& w = W;
    auto o = std::make_shared<Rejilla_Triangulos_Obra>();
    o->X = PtoX_Vista(), o->Y = PtoY_Vista(), o->T1 = w.Tri1, o->T2 = w.Tri2, o->T3 = w.Tri3;
    o->ntri = w.NTri, o->npuntos = w.NPuntos;
    return o;
}

// Builds the grids of o from the arrays given (o's copies, or copies of them held by a worker
// thread); writes only o's grids.
void triangulos_construye(Rejilla_Triangulos_Obra& o, const Arreglo<double>& X, const Arreglo<double>& Y,
                          const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3) {
    const int32_t n = std::min({o.ntri, T1.Limite_Superior(), T2.Limite_Superior(), T3.Limite_Superior()});
    const Fuente_Triangulos f{X.Datos(), Y.Datos(), T1.Datos(), T2.Datos(), T3.Datos()};
    // The boxes in triangle order, a large model's by slices on a few threads: each slice counts
    // its triangles with corners first, then writes their boxes where the slices before end.
    const size_t total = size_t(std::max(n + 1, 0));
    const size_t hilos = total >= 65536 ? Hilos_Disponibles(8) : 1;
    const auto tramo = [&](size_t k) { return std::pair{int32_t(total * k / hilos), int32_t(total * (k + 1) / hilos)}; };
    const int32_t ub = int32_t(std::min(f.X.size(), f.Y.size())) - 1;
    const auto con_esquinas = [&](int32_t t) {
        const int32_t a = f.T1[size_t(t)], b = f.T2[size_t(t)], d = f.T3[size_t(t)];
        return a >= 0 && b >= 0 && d >= 0 && a <= ub && b <= ub && d <= ub;
    };
    std::vector<size_t> desde(hilos + 1, 0);
    Construccion_Reparte(hilos, [&](size_t k) {
        const auto [t0, t1] = tramo(k);
        size_t m = 0;
        for (int32_t t = t0; t < t1; ++t) m += con_esquinas(t);
        desde[k + 1] = m;
    });
    for (size_t k = 0; k < hilos; ++k) desde[k + 1] += desde[k];
    Vector_Sin_Ceros<Rejilla_Cajas::Caja> cajas(desde[hilos]), centros(desde[hilos]);
    Construccion_Reparte(hilos, [&](size_t k) {
        const auto [t0, t1] = tramo(k);
        size_t i = desde[k];
        for (int32_t t = t0; t < t1; ++t)
            if (con_esquinas(t) && cajas_de(f, t, cajas[i], centros[i])) ++i;
    });
    o.cajas.Construye(cajas, 1.0);
    o.centros.Construye(centros);
}

// The grids for the arrays as they are: built here when `esperar`, or taken from a build aside
// (started now if none is under way), null while it runs.
Cache_Triangulos* triangulos_indice(bool esperar) {
    auto& c = Indices.Triangulos;
    if (Triangulos_Indice_Al_Dia()) return &c;
    auto& a = c.aparte;
    if (a && !triangulos_copias_al_dia(a->X, a->Y, a->T1, a->T2, a->T3, a->ntri, a->npuntos)) a.reset();
    if (esperar) {
        if (a) {
            a->lista.wait();
        } else {
            a = triangulos_obra_de_ahora();
            triangulos_construye(*a, a->X, a->Y, a->T1, a->T2, a->T3);
        }
    } else if (!a) {
        a = triangulos_obra_de_ahora();
        a->lista = Construye_Aparte([o = a, x = a->X, y = a->Y, t1 = a->T1, t2 = a->T2, t3 = a->T3] {
            // A build that fails (memory) leaves empty grids: the searches then scan.
            try {
                triangulos_construye(*o, x, y, t1, t2, t3);
            } catch (...) {
                o->cajas = Rejilla_Cajas{}, o->centros = Rejilla_Cajas{};
            }
        });
        return nullptr;
    } else if (a->lista.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    ++c.construcciones;
    c.X = a->X, c.Y = a->Y, c.T1 = a->T1, c.T2 = a->T2, c.T3 = a->T3;
    c.ntri = a->ntri, c.npuntos = a->npuntos;
    c.cajas = std::move(a->cajas);
    c.centros = std::move(a->centros);
    a.reset();
    return &c;
}

} // namespace

bool Triangulo_Cajas(int32_t t, Rejilla_Cajas::Caja& caja, Rejilla_Cajas::Caja& centro) {
    return cajas_de(fuente_actual(), t, caja, centro);
}

bool Triangulos_Indice_Al_Dia() {
    auto& c = Indices.Triangulos;
    return triangulos_copias_al_dia(c.X, c.Y, c.T1, c.T2, c.T3, c.ntri, c.npuntos);
}

void Triangulos_Indice_Suelta() {
    auto& c = Indices.Triangulos;
    c.X = {}, c.Y = {}, c.T1 = {}, c.T2 = {}, c.T3 = {};
}

void Triangulos_Indice_Cambia(std::span<const int32_t> cambiados) {
    const Trabajo& w = W;
    auto& c = Indices.Triangulos;
    for (int32_t t : cambiados) {
        Rejilla_Cajas::Caja caja, centro;
        const bool vale = Triangulo_Cajas(t, caja, centro);
        c.cajas.Cambia(t, vale ? std::span<const Rejilla_Cajas::Caja>(&caja, 1) : std::span<const Rejilla_Cajas::Caja>());
        c.centros.Cambia(t, vale ? std::span<const Rejilla_Cajas::Caja>(&centro, 1) : std::span<const Rejilla_Cajas::Caja>());
    }
    // Too many changes held apart: built again at the next use.
    if (c.cajas.Saturada() || c.centros.Saturada()) {
        c.ntri = -2;
        return;
    }
    c.X = PtoX_Vista(), c.Y = PtoY_Vista(), c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.ntri = w.NTri, c.npuntos = w.NPuntos;
}

void Triangulos_Indice_Espera_Aparte() {
    auto& a = Indices.Triangulos.aparte;
    if (!a || Triangulos_Indice_Al_Dia()) return;
    if (!triangulos_copias_al_dia(a->X, a->Y, a->T1, a->T2, a->T3, a->ntri, a->npuntos)) {
        a.reset();
        return;
    }
    triangulos_indice(true);
}

Cache_Triangulos& Triangulos_Indice() { return *triangulos_indice(true); }

Cache_Triangulos* Triangulos_Indice_Si_Listo() { return triangulos_indice(!Busqueda_Para_Raton()); }

Cache_Triangulos* Triangulos_Indice_Sin_Esperar() { return triangulos_indice(false); }

namespace {

// The grids' copies of an array are most often one storage, taken together: once one of them is
// found to hold what the array holds (compared element by element: a work opened again holds the
// same values in new storage), the others sharing its storage hold it too and are pointed at the
// array without being compared again; a storage found to differ is not compared twice.
template <class T>
void copias_reunidas(const Arreglo<T>& actual, std::initializer_list<Arreglo<T>*> copias) {
    std::vector<Arreglo<T>> distintas;
    for (Arreglo<T>* c : copias) {
        if (c->Comparte_Con(actual)) continue;
        if (std::any_of(distintas.begin(), distintas.end(), [&](const Arreglo<T>& d) { return c->Comparte_Con(d); })) continue;
        const Arreglo<T> vieja = *c;
        if (!Copia_Vigente(*c, actual)) {
            distintas.push_back(vieja);
            continue;
        }
        for (Arreglo<T>* d : copias)
            if (d->Comparte_Con(vieja)) *d = actual;
    }
}

} // namespace

void Indices_Prepara_Aparte() {
    // In the 3D view the grids hold where the points are drawn, which each turn changes.
    if (En3D_Estado.Activa == -1) return;
    auto& i = Indices;
    copias_reunidas(PtoX_Vista(), {&i.Puntos.X, &i.Triangulos.X, &i.Polilineas.X});
    copias_reunidas(PtoY_Vista(), {&i.Puntos.Y, &i.Triangulos.Y, &i.Polilineas.Y});
    if (Triangulos_Ultimo() >= Umbral_Indice_Triangulos) Triangulos_Indice_Sin_Esperar();
    Puntos_Indice_Sin_Esperar();
    Polilineas_Indice_Sin_Esperar();
}

int32_t MDT_tocado_Vista(double x, double y) {
    const int32_t n = Triangulos_Ultimo();
    if (n < 0) return -1;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const Trabajo& w = W;
    const auto T1 = w.Tri1.Datos(), T2 = w.Tri2.Datos(), T3 = w.Tri3.Datos();
    // Corners 1 .. the last point drawn (point 0 is no point).
    const uint32_t puntos = uint32_t(std::max<size_t>(std::min(X.size(), Y.size()), 1));
    const auto dentro = [&](int32_t t) {
        const uint32_t a = uint32_t(T1[size_t(t)]), b = uint32_t(T2[size_t(t)]), c = uint32_t(T3[size_t(t)]);
        if (a - 1 >= puntos - 1 || b - 1 >= puntos - 1 || c - 1 >= puntos - 1) return false;
        return Triangulo_Contiene(x, y, X[a], Y[a], X[b], Y[b], X[c], Y[c]);
    };
    // The turned 3D view draws triangles over one another: the one under the pointer is the one
    // painted last there, the latest in the view's paint order (or, without one, in index order).
    // In the plan the first holding the place is the one.
    const bool en3d = En3D_Estado.Activa == -1;
    const std::vector<int32_t>* rango = en3d ? Triangulos_Rango() : nullptr;
    if (rango && rango->size() <= size_t(n)) rango = nullptr;
    int32_t arriba = -1;
    // True when the search is over with t.
    const auto halla = [&](int32_t t) {
        if (!dentro(t)) return false;
        if (arriba < 0 || (rango ? (*rango)[size_t(t)] > (*rango)[size_t(arriba)] : t > arriba)) arriba = t;
        return !en3d;
    };
    if (n >= Umbral_Indice_Triangulos) {
        Cache_Triangulos* c = Triangulos_Indice_Si_Listo();
        if (c && c->cajas.Consulta(x, y, x, y, c->candidatos)) {
            // Our own copy: a search run while this one yields reuses the grid's list.
            const std::vector<int32_t> candidatos = c->candidatos;
            for (int32_t t : candidatos) {
                if (Busqueda_Parada()) return -1;
                if (t <= n && halla(t)) break;
            }
            return arriba;
        }
    }
    // Every triangle is looked at, a large model's by a few threads, with the answer of a walk in
    // index order. A search for the pointer gives way to a newer mouse move: it then finds nothing.
    if (!en3d) return Busqueda_Primero(0, n, dentro);
    return Busqueda_Encima(0, n, dentro, [&](int32_t t, int32_t a) { return rango ? (*rango)[size_t(t)] > (*rango)[size_t(a)] : t > a; });
}

bool Tri_Vista_A_Plano(int32_t t, double x, double y, double& px, double& py) {
    if (t < 0 || t > Triangulos_Ultimo() || !Triangulo_Vertices_Validos(t)) return false;
    const Trabajo& w = W;
    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
    const auto& X = PtoX_Vista();
    const auto& Y = PtoY_Vista();
    // The same share of each corner in the drawn triangle and in the true one.
    const double d = (Y[b] - Y[c]) * (X[a] - X[c]) + (X[c] - X[b]) * (Y[a] - Y[c]);
    if (d == 0) return false;
    const double la = ((Y[b] - Y[c]) * (x - X[c]) + (X[c] - X[b]) * (y - Y[c])) / d;
    const double lb = ((Y[c] - Y[a]) * (x - X[c]) + (X[a] - X[c]) * (y - Y[c])) / d;
    const double lc = 1 - la - lb;
    px = la * w.PtoX[a] + lb * w.PtoX[b] + lc * w.PtoX[c];
    py = la * w.PtoY[a] + lb * w.PtoY[b] + lc * w.PtoY[c];
    return true;
}

} // namespace qlm
