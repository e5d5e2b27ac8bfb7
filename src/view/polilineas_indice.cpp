/*
 * Turns polylines into boxes and keeps a search grid of them that matches the current arrays. The
 * cache in Indices.Polilineas holds copies of the arrays its grid was built from; when these no
 * longer match, a job object takes new copies and is filled either at once or on a worker thread.
 * A finished job is moved into the cache only by a call that finds the arrays still as the job
 * copied them, so a grid built aside comes into use at a later request.
 */
#include "view/polilineas_indice.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "kernels/sel_impacto.h"
#include "work/en3d_estado.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>

namespace qlm {

namespace {

// Above this many polylines the scan goes through the segment grid.
constexpr int32_t Umbral_Indice_Polilineas = 500;

// Whether copies taken of the arrays still hold what the arrays hold.
bool copias_vigentes_pol(Arreglo<double>& x, Arreglo<double>& y, Arreglo<Poli_Datos>& pol, int32_t npol, int32_t npuntos) {
    const Trabajo& w = W;
    return npol == w.NPol && npuntos == w.NPuntos && Copia_Vigente(x, PtoX_Vista()) && Copia_Vigente(y, PtoY_Vista()) &&
           Copia_Vigente(pol, w.Poli_Datos);
}

// The job carries the copies and counts it is built from, so that a later call can tell whether
// its result still applies.
std::shared_ptr<Rejilla_Polilineas_Obra> obra_pol_de_ahora() {
    const Trabajo& w = W;
    auto o = std::make_shared<Rejilla_Polilineas_Obra>();
    o->X = PtoX_Vista(), o->Y = PtoY_Vista(), o->Pol = w.Poli_Datos;
    o->npol = w.NPol, o->npuntos = w.NPuntos;
    return o;
}

// Builds the grid of o from the arrays given (o's copies, or copies of them a worker holds).
void construye_pol(Rejilla_Polilineas_Obra& o, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<Poli_Datos>& Pol) {
    std::vector<Rejilla_Cajas::Caja> cajas;
    // When a polyline is damaged, cajas may already hold the boxes of earlier ones; they are
    // dropped here and the grid is not built.
    o.sana = Pol.Limite_Superior() >= o.npol && Polilineas_Cajas(X.Datos(), Y.Datos(), o.npuntos, Pol, o.npol, cajas);
    if (o.sana) o.rejilla.Construye(cajas);
}

} // namespace

Cache_Polilineas* Polilineas_Indice_Vigente(bool aparte) {
    const Trabajo& w = W;
    if (w.NPol < Umbral_Indice_Polilineas) return nullptr;
    auto& c = Indices.Polilineas;
    // A damaged result is cached too: until the arrays change, each call returns null at once
    // instead of going through the polylines again.
    if (copias_vigentes_pol(c.X, c.Y, c.Pol, c.npol, c.npuntos)) return c.sana ? &c : nullptr;
    auto& a = c.aparte;
    // A build for arrays that have changed since is dropped (its thread ends on its own).
    if (a && !copias_vigentes_pol(a->X, a->Y, a->Pol, a->npol, a->npuntos)) a.reset();
    if (aparte) {
        if (!a) {
            a = obra_pol_de_ahora();
            // The worker shares ownership of the job through o, so resetting `aparte` while it
            // runs does not destroy what it is writing to.
            a->lista = Construye_Aparte([o = a, x = a->X, y = a->Y, pol = a->Pol] {
                // A build that fails (memory) leaves no grid: the picks then scan.
                try {
                    construye_pol(*o, x, y, pol);
                } catch (...) {
                    o->sana = false;
                    o->rejilla = Rejilla_Cajas{};
                }
            });
            return nullptr;
        }
        // A zero wait only asks whether the build has finished, so the caller is never held up by
        // it.
        if (a->lista.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    } else if (a) {
        // This caller wants the grid now, so it waits for the build under way, which is for these
        // same arrays, rather than start a second one.
        a->lista.wait();
    } else {
        a = obra_pol_de_ahora();
        construye_pol(*a, a->X, a->Y, a->Pol);
    }
    ++c.construcciones;
    c.X = a->X, c.Y = a->Y, c.Pol = a->Pol;
    c.npol = a->npol, c.npuntos = a->npuntos;
    c.sana = a->sana;
    c.rejilla = std::move(a->rejilla);
    // The grid has been moved out of the job, so the job is released and the next change of the
    // arrays starts a new one.
    a.reset();
    return c.sana ? &c : nullptr;
}

namespace {

bool cajas_de_polilinea(std::span<const double> X, std::span<const double> Y, int32_t npuntos, const Poli_Datos& pol, int32_t p,
                        std::vector<Rejilla_Cajas::Caja>& cajas) {
    const auto v = pol.Vertices.Datos();
    double x0, y0, x1, y1;
    // Has to come before the loop below, which uses the vertices as indices into X and Y with no
    // range check of its own.
    if (!Caja_Polilinea(pol, X, Y, npuntos, x0, y0, x1, y1)) return false;
    // Kinds 2 to 5 take a single box for the whole shape; another kind with 4 vertices gives 3
    // boxes, all carrying the same p.
    if (v[0] >= 2 && v[0] <= 5) {
        cajas.push_back({p, x0, y0, x1, y1});
        return true;
    }
    for (int32_t i = 2; i <= pol.NVertices; ++i) {
        const int32_t a = v[i - 1], b = v[i];
        cajas.push_back({p, std::min(X[a], X[b]), std::min(Y[a], Y[b]), std::max(X[a], X[b]), std::max(Y[a], Y[b])});
    }
    return true;
}

} // namespace

bool Polilinea_Cajas(const Trabajo& w, int32_t p, std::vector<Rejilla_Cajas::Caja>& cajas) {
    return cajas_de_polilinea(PtoX_Vista().Datos(), PtoY_Vista().Datos(), w.NPuntos, w.Poli_Datos[p], p, cajas);
}

bool Polilineas_Cajas(const Trabajo& w, std::vector<Rejilla_Cajas::Caja>& cajas) {
    return Polilineas_Cajas(PtoX_Vista().Datos(), PtoY_Vista().Datos(), w.NPuntos, w.Poli_Datos, w.NPol, cajas);
}

bool Polilineas_Cajas(std::span<const double> X, std::span<const double> Y, int32_t npuntos, const Arreglo<Poli_Datos>& pol,
                      int32_t n, std::vector<Rejilla_Cajas::Caja>& cajas) {
    if (pol.Limite_Superior() < n) return false;
    const auto polilineas = pol.Datos();
    // Once inside a worker's build this may split the work again among up to 8 threads; with one
    // thread the plain loop is used.
    const size_t hilos = n >= Polilineas_Cajas_Hilos_Desde ? Hilos_Disponibles(8) : 1;
    if (hilos <= 1) {
        for (int32_t p = 1; p <= n; ++p)
            if (!cajas_de_polilinea(X, Y, npuntos, polilineas[size_t(p)], p, cajas)) return false;
        return true;
    }
    // Reading the vertices' coordinates, scattered over the point arrays, is most of the time.
    std::vector<std::vector<Rejilla_Cajas::Caja>> partes(hilos);
    // One char per thread, not vector<bool>, whose packed bits would have threads writing to the
    // same byte.
    std::vector<char> sanas(hilos, 1);
    Construccion_Reparte(hilos, [&](size_t h) {
        // Runs meet without gap or overlap: 10000 polylines on 8 threads give 1 to 1250, 1251 to
        // 2500 and so on. The product is taken in 64 bits so that it cannot overflow.
        const int32_t desde = 1 + int32_t(int64_t(n) * int64_t(h) / int64_t(hilos));
        const int32_t hasta = int32_t(int64_t(n) * int64_t(h + 1) / int64_t(hilos));
        for (int32_t p = desde; p <= hasta && sanas[h]; ++p) sanas[h] = cajas_de_polilinea(X, Y, npuntos, polilineas[size_t(p)], p, partes[h]);
    });
    if (std::find(sanas.begin(), sanas.end(), 0) != sanas.end()) return false;
    size_t total = cajas.size();
    for (const auto& q : partes) total += q.size();
    cajas.reserve(total);
    // Joined in thread order, which gives the same sequence as the single-thread loop.
    for (const auto& q : partes) cajas.insert(cajas.end(), q.begin(), q.end());
    return true;
}

Cache_Polilineas* Polilineas_Indice_Sin_Esperar() { return Polilineas_Indice_Vigente(true); }

} // namespace qlm
