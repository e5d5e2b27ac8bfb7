#include "view/puntos_indice.h"

#include "work/sel_indices.h"

#include "core/estado.h"
#include "work/en3d_estado.h"

#include <chrono>
#include <future>
#include <memory>

namespace qlm {

namespace {

// Above this many points the full scan goes through the point grid.
constexpr int32_t Umbral_Indice_Puntos = 20000;

// Whether copies taken of the point arrays still hold what the arrays hold (the points where they
// are drawn, and their layers).
bool copias_vigentes(Arreglo<double>& x, Arreglo<double>& y, Arreglo<int16_t>& capa, int32_t n, int32_t ncapas) {
    const Trabajo& w = W;
    return n == w.NPuntos && ncapas == w.NCapas && Copia_Vigente(x, PtoX_Vista()) && Copia_Vigente(y, PtoY_Vista()) &&
           Copia_Vigente(capa, w.PtoCapa);
}

// Builds the grid of o from the arrays given (o's copies, or copies of them held by a worker
// thread); writes only o's grid and list.
void construye(Rejilla_Puntos_Obra& o, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<int16_t>& Capa) {
    Rejilla_De_Puntos(o.rejilla, X.Datos(), Y.Datos(), o.n);
    o.malos.clear();
    const auto capa = Capa.Datos();
    for (int32_t i = 1; i <= o.n && size_t(i) < capa.size(); ++i)
        if (capa[i] > o.ncapas) o.malos.push_back(i);
}

std::shared_ptr<Rejilla_Puntos_Obra> obra_de_ahora() {
    const Trabajo& w = W;
    auto o = std::make_shared<Rejilla_Puntos_Obra>();
    o->X = PtoX_Vista(), o->Y = PtoY_Vista(), o->Capa = w.PtoCapa;
    o->n = w.NPuntos, o->ncapas = w.NCapas;
    return o;
}

void toma(Cache_Puntos& c, Rejilla_Puntos_Obra& o) {
    ++c.construcciones;
    c.X = o.X, c.Y = o.Y, c.Capa = o.Capa;
    c.n = o.n, c.ncapas = o.ncapas;
    c.rejilla = std::move(o.rejilla);
    c.malos = std::move(o.malos);
}

} // namespace

Cache_Puntos* Puntos_Indice_Vigente(bool aparte) {
    auto& Cache = Indices.Puntos;
    const Trabajo& w = W;
    if (w.NPuntos < Umbral_Indice_Puntos) return nullptr;
    if (copias_vigentes(Cache.X, Cache.Y, Cache.Capa, Cache.n, Cache.ncapas)) return &Cache;
    auto& a = Cache.aparte;
    // A build for arrays that have changed since is dropped (its thread ends on its own).
    if (a && !copias_vigentes(a->X, a->Y, a->Capa, a->n, a->ncapas)) a.reset();
    if (aparte) {
        if (!a) {
            a = obra_de_ahora();
            // The thread holds the build and copies of its own of the arrays.
            a->lista = Construye_Aparte([o = a, x = a->X, y = a->Y, capa = a->Capa] {
                // A build that fails (memory) leaves an empty grid: the picks then scan.
                try {
                    construye(*o, x, y, capa);
                } catch (...) {
                    o->rejilla = Rejilla_Cajas{};
                }
            });
            return nullptr;
        }
        if (a->lista.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    } else if (a) {
        a->lista.wait();
    } else {
        a = obra_de_ahora();
        construye(*a, a->X, a->Y, a->Capa);
    }
    toma(Cache, *a);
    a.reset();
    return &Cache;
}

Cache_Puntos* Puntos_Indice_Sin_Esperar() { return Puntos_Indice_Vigente(true); }

void Puntos_Indice_Espera_Aparte() {
    auto& Cache = Indices.Puntos;
    auto& a = Cache.aparte;
    if (!a) return;
    if (copias_vigentes(Cache.X, Cache.Y, Cache.Capa, Cache.n, Cache.ncapas) ||
        !copias_vigentes(a->X, a->Y, a->Capa, a->n, a->ncapas)) {
        a.reset();
        return;
    }
    a->lista.wait();
    toma(Cache, *a);
    a.reset();
}

} // namespace qlm
