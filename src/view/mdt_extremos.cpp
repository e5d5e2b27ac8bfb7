#include "view/mdt_extremos.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "work/deshacer_paso.h"
#include "work/limpieza.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qlm {

namespace {

// The range of the last scan, with copies of the arrays it was worked out from.
struct Extremos_Guardados {
    Arreglo<double> Z;
    Arreglo<int32_t> T1, T2, T3;
    int32_t NPuntos = -1, NTri = -1;
    double ZMax = 0, ZMin = 0;
    int32_t Primero = -1;                  // the first triangle whose corners are all points
    bool Vale = false;                     // the range is that of the arrays (of the copies, when held)
    bool Siguiendo = false;                // let go by an edit that tells its steps
    bool Pasos = false;                    // the edit told one
    int32_t Abiertas = 0;                  // edits let go and not yet ended
    int64_t Escaneos = 0;
};

Extremos_Guardados& guardados() {
    static Extremos_Guardados g;
    return g;
}
const Reinicio_Registrado Extremos_reinicio{[] {
    const int64_t escaneos = guardados().Escaneos;
    guardados() = Extremos_Guardados{};
    guardados().Escaneos = escaneos;
}};

bool vigente(const Extremos_Guardados& g, const Trabajo& w) {
    return g.Vale && g.NPuntos == w.NPuntos && g.NTri == w.NTri && g.Z.Comparte_Con(w.PtoZ) && g.T1.Comparte_Con(w.Tri1) &&
           g.T2.Comparte_Con(w.Tri2) && g.T3.Comparte_Con(w.Tri3);
}

void suelta_copias(Extremos_Guardados& g) { g.Z = {}, g.T1 = {}, g.T2 = {}, g.T3 = {}; }

// The range over every triangle's corners: the first sound triangle's first corner starts it, as a
// walk of the triangles would; `primero` that triangle (-1 none), `malos` whether one has a corner
// that is not a point.
void escanea(const Trabajo& w, double& zmax, double& zmin, int32_t& primero, bool& malos) {
    zmax = zmin = 0, primero = -1, malos = false;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const int32_t np = std::min(w.NPuntos, w.PtoZ.Limite_Superior());
    if (nt < 1 || np < 2) return;
    ++guardados().Escaneos;
    const auto z = w.PtoZ.Datos();
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
    // The corners are marked in one pass over the triangles and their heights read in one pass over
    // the points: no height fetched in the triangles' order. A large model's by a few threads, each
    // over a part (a mark is the same whoever writes it).
    std::vector<uint8_t> esquina(size_t(np) + 1, 0);
    const size_t partes = nt >= 200000 ? Hilos_Disponibles(8) : 1;
    std::vector<int32_t> primeros(partes, -1);
    std::vector<uint8_t> malas(partes, 0);
    En_Paralelo(partes, [&](size_t h) {
        const int32_t desde = int32_t(h * size_t(nt + 1) / partes), hasta = int32_t((h + 1) * size_t(nt + 1) / partes);
        for (int32_t t = desde; t < hasta; ++t) {
            const int32_t k[3] = {a[size_t(t)], b[size_t(t)], c[size_t(t)]};
            if (k[0] < 1 || k[1] < 1 || k[2] < 1 || k[0] > np || k[1] > np || k[2] > np) {
                malas[h] = 1;
                continue;
            }
            if (primeros[h] < 0) primeros[h] = t;
            for (const int32_t i : k) std::atomic_ref<uint8_t>(esquina[size_t(i)]).store(1, std::memory_order_relaxed);
        }
    });
    malos = std::find(malas.begin(), malas.end(), 1) != malas.end();
    for (const int32_t p : primeros)
        if (p >= 0) {
            primero = p;
            break;
        }
    if (primero < 0) return;
    // Every part starts from the first corner: NaN there stays, as in one walk.
    const double z0 = z[size_t(a[size_t(primero)])];
    const size_t puntos = np >= 200000 ? partes : 1;
    std::vector<double> maximos(puntos, z0), minimos(puntos, z0);
    En_Paralelo(puntos, [&](size_t h) {
        double mx = z0, mn = z0;
        const size_t desde = 1 + h * size_t(np) / puntos, hasta = 1 + (h + 1) * size_t(np) / puntos;
        for (size_t i = desde; i < hasta; ++i) {
            if (!esquina[i]) continue;
            const double zi = z[i];
            mx = std::max(mx, zi), mn = std::min(mn, zi);
        }
        maximos[h] = mx, minimos[h] = mn;
    });
    zmax = z0, zmin = z0;
    for (size_t h = 0; h < puntos; ++h) zmax = std::max(zmax, maximos[h]), zmin = std::min(zmin, minimos[h]);
}

// Whether the range kept stays the range after step `p` applied (the arrays are those after it).
// What leaves the corners (or changes its height) must lie strictly inside the range, so that
// other corners still reach both ends; what comes in must lie within it.
bool sigue_tras_paso(const Extremos_Guardados& g, const Paso_Puntos& p, bool adelante) {
    const Trabajo& w = W;
    const double lo = g.ZMin, hi = g.ZMax;
    if (!std::isfinite(lo) || !std::isfinite(hi) || g.Primero < 0) return false;
    const int32_t np = std::min(w.NPuntos, w.PtoZ.Limite_Superior());
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    if (nt < 1 || np < 2) return false;
    const auto Z = w.PtoZ.Datos();
    const auto sale = [&](double z) { return z > lo && z < hi; };
    const auto entra = [&](double z) { return z >= lo && z <= hi; };
    // Height of point i of the arrays now; false when it is none.
    const auto ahora = [&](int32_t i, double& z) {
        if (i < 1 || i > np) return false;
        z = Z[size_t(i)];
        return true;
    };
    const bool borra = !p.Sin_Borrados();
    const bool cambia = !p.Cambiados.empty() || !p.Anadidos.empty() || !p.Tri_Cambiados.empty() || !p.Tri_Anadidos.empty();
    if (borra && cambia) return false;
    if (borra) {
        // A triangle taken out or put back at or before the first one would start the walk elsewhere.
        for (const int32_t t : p.Triangulos)
            if (t <= g.Primero) return false;
        if (adelante) {
            for (const double z : p.Z)
                if (!sale(z)) return false;
            // The corners of the triangles taken out that stay points may no longer be corners.
            for (const auto& e : p.Esquinas)
                for (const int32_t c : e) {
                    if (std::binary_search(p.Puntos.begin(), p.Puntos.end(), c)) continue;
                    double z;
                    if (!ahora(p.Punto_Tras(c, true), z) || !sale(z)) return false;
                }
        } else {
            // The triangles put back, their corners (those put back among them) with them.
            for (const auto& e : p.Esquinas)
                for (const int32_t c : e) {
                    double z;
                    if (!ahora(c, z) || !entra(z)) return false;
                }
        }
        return true;
    }
    const auto& antes = adelante ? p.Antes : p.Despues;
    const auto& despues = adelante ? p.Despues : p.Antes;
    const auto& tri_antes = adelante ? p.Tri_Antes : p.Tri_Despues;
    const auto& tri_despues = adelante ? p.Tri_Despues : p.Tri_Antes;
    const int32_t quedan = p.NPuntos_Quedan(), tri_quedan = p.NTri_Quedan();
    if (antes.size() < p.Cambiados.size() || despues.size() < p.Cambiados.size()) return false;
    if (tri_antes.size() < p.Tri_Cambiados.size() || tri_despues.size() < p.Tri_Cambiados.size()) return false;
    // Height of point i before the step was applied (this way).
    const auto previa = [&](int32_t i, double& z) {
        const auto k = std::lower_bound(p.Cambiados.begin(), p.Cambiados.end(), i);
        if (k != p.Cambiados.end() && *k == i) {
            z = antes[size_t(k - p.Cambiados.begin())].Z;
            return true;
        }
        if (!adelante && i > quedan && size_t(i - quedan - 1) < p.Anadidos.size()) {
            z = p.Anadidos[size_t(i - quedan - 1)].Z;
            return true;
        }
        return ahora(i, z);
    };
    for (size_t k = 0; k < p.Cambiados.size(); ++k) {
        const double z0 = antes[k].Z, z1 = despues[k].Z;
        if (z0 == z1) continue;
        if (!sale(z0) || !entra(z1)) return false;
    }
    for (const int32_t t : p.Tri_Cambiados)
        if (t <= g.Primero) return false;
    const auto esquinas_salen = [&](const Esquinas_Triangulo& e) {
        for (const int32_t c : e) {
            double z;
            if (!previa(c, z) || !sale(z)) return false;
        }
        return true;
    };
    const auto esquinas_entran = [&](const Esquinas_Triangulo& e) {
        for (const int32_t c : e) {
            double z;
            if (!ahora(c, z) || !entra(z)) return false;
        }
        return true;
    };
    for (size_t k = 0; k < p.Tri_Cambiados.size(); ++k)
        if (!esquinas_salen(tri_antes[k]) || !esquinas_entran(tri_despues[k])) return false;
    if (adelante) {
        for (const auto& v : p.Anadidos)
            if (!entra(v.Z)) return false;
        for (const auto& e : p.Tri_Anadidos)
            if (!esquinas_entran(e)) return false;
    } else {
        if (g.Primero > tri_quedan) return false;
        for (const auto& v : p.Anadidos)
            if (!sale(v.Z)) return false;
        for (const auto& e : p.Tri_Anadidos)
            if (!esquinas_salen(e)) return false;
    }
    return true;
}

} // namespace

void MaxMin_MDT() {
    Trabajo& w = W;
    auto& v = w.Vista_Estado;
    auto& g = guardados();
    // Not while an edit that let go of it has not ended: one left by an error never will.
    if (g.Abiertas == 0 && vigente(g, w)) {
        v.ZMax = g.ZMax, v.ZMin = g.ZMin;
        return;
    }
    double zmax, zmin;
    int32_t primero;
    bool malos;
    escanea(w, zmax, zmin, primero, malos);
    if (malos) Limpieza_Marca(limpieza::Triangulos);
    v.ZMax = zmax;
    v.ZMin = zmin;
    // Kept while the arrays stay these; a model to be repaired is scanned (and marked) every time.
    const int64_t escaneos = g.Escaneos;
    g = Extremos_Guardados{};
    g.Escaneos = escaneos;
    if (malos || primero < 0) return;
    g.Z = w.PtoZ, g.T1 = w.Tri1, g.T2 = w.Tri2, g.T3 = w.Tri3;
    g.NPuntos = w.NPuntos, g.NTri = w.NTri;
    g.ZMax = zmax, g.ZMin = zmin, g.Primero = primero;
    g.Vale = true;
}

void Extremos_MDT_Suelta() {
    auto& g = guardados();
    ++g.Abiertas;
    // An edit made of smaller ones, let go already: the range goes on following their steps.
    if (g.Siguiendo) return;
    g.Siguiendo = g.Vale = vigente(g, W);
    g.Pasos = false;
    suelta_copias(g);
}

void Extremos_MDT_Suelta_Copias() {
    auto& g = guardados();
    if (!g.Siguiendo) g.Vale = false;
    suelta_copias(g);
}

void Extremos_MDT_Paso(const Paso_Puntos& p, bool adelante) {
    auto& g = guardados();
    if (!g.Siguiendo) return;
    g.Pasos = true;
    if (!g.Vale || !sigue_tras_paso(g, p, adelante)) g.Vale = g.Siguiendo = false;
}

void Extremos_MDT_Toma() {
    auto& g = guardados();
    const Trabajo& w = W;
    if (g.Abiertas > 0) --g.Abiertas;
    if (!g.Siguiendo) return;
    // The smaller edit that ends first takes the arrays: what the larger one writes after it parts
    // them from the copies. The range is trusted once the edit that let go first has ended too; an
    // edit left by an error never ends, and the next redraw works the range out again.
    if (g.Pasos && g.Vale) {
        g.Z = w.PtoZ, g.T1 = w.Tri1, g.T2 = w.Tri2, g.T3 = w.Tri3;
        g.NPuntos = w.NPuntos, g.NTri = w.NTri;
    } else {
        g.Vale = false;
        suelta_copias(g);
    }
    if (g.Abiertas == 0) g.Siguiendo = g.Pasos = false;
}

int64_t Extremos_MDT_Escaneos() { return guardados().Escaneos; }

} // namespace qlm
