#include "view/en3d_llanuras.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "core/registros.h"
#include "view/colores_mdt.h"
#include "work/en3d_estado.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace qlm {

namespace {

// Four lanes over the words of the arrays, folded at the end: a pass at memory speed.
struct Huella_Llanuras {
    uint64_t h[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};

    static uint64_t mezcla(uint64_t h, uint64_t v) {
        h ^= v;
        h *= 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
    void Anade(const void* datos, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(datos);
        size_t i = 0;
        for (; i + 32 <= bytes; i += 32) {
            uint64_t v[4];
            std::memcpy(v, p + i, 32);
            for (int k = 0; k < 4; ++k) h[k] = mezcla(h[k], v[k]);
        }
        uint64_t resto = bytes;
        for (; i < bytes; ++i) resto = resto * 257 + p[i];
        h[0] = mezcla(h[0], resto);
    }
    template <class T>
    void Anade(std::span<const T> s, int64_t n) {
        const size_t k = size_t(std::clamp<int64_t>(n, 0, int64_t(s.size())));
        Anade(s.data(), k * sizeof(T));
        h[1] = mezcla(h[1], uint64_t(k));
    }
    uint64_t Valor() const {
        uint64_t r = 0;
        for (uint64_t v : h) r = mezcla(r ^ (r << 7), v);
        return r;
    }
};

struct Llanuras_Guardadas {
    std::vector<float> Valores;
    uint64_t Sello = 0;
    bool Hechas = false;
};
Llanuras_Guardadas Llanuras_3D;
const Reinicio_Registrado Llanuras_3D_reinicio{[] { Llanuras_3D = Llanuras_Guardadas{}; }};

} // namespace

uint64_t En3D_Llanuras_Sello() {
    const Trabajo& w = W;
    const int64_t nt = int64_t(w.NTri) + 1, np = int64_t(w.NPuntos) + 1;
    // Each array marked on its own, by a few threads on a large model, the marks then folded in
    // turn: the same mark however many threads made it.
    Huella_Llanuras h[6];
    auto marca = [&](size_t k) {
        switch (k) {
        case 0: h[k].Anade(w.Tri1.Datos(), nt); break;
        case 1: h[k].Anade(w.Tri2.Datos(), nt); break;
        case 2: h[k].Anade(w.Tri3.Datos(), nt); break;
        case 3: h[k].Anade(w.PtoX.Datos(), np); break;
        case 4: h[k].Anade(w.PtoY.Datos(), np); break;
        default: h[k].Anade(w.PtoZ.Datos(), np); break;
        }
    };
    const size_t hilos = std::max(nt, np) >= 200000 ? Hilos_Disponibles(6) : 1;
    En_Paralelo(hilos, [&](size_t parte) {
        for (size_t k = parte; k < 6; k += hilos) marca(k);
    });
    Huella_Llanuras r;
    for (const Huella_Llanuras& a : h) {
        const uint64_t v = a.Valor();
        r.Anade(&v, sizeof v);
    }
    const uint64_t cuenta[4] = {uint64_t(uint32_t(w.NTri)), uint64_t(uint32_t(w.NPuntos)),
                                std::bit_cast<uint64_t>(En3D_Estado.Exageracion), 0};
    r.Anade(cuenta, sizeof cuenta);
    return r.Valor();
}

const std::vector<float>* En3D_Llanuras() {
    const Trabajo& w = W;
    if (En3D_Estado.Activa != -1 || !Hay_Triangulos(w)) return nullptr;
    // The exaggeration as the shades see it (0 stands for 1).
    if (En3D_Estado.Exageracion == 0) En3D_Estado.Exageracion = 1;
    auto& g = Llanuras_3D;
    const uint64_t sello = En3D_Llanuras_Sello();
    if (g.Hechas && g.Sello == sello && g.Valores.size() == size_t(w.NTri) + 1) return &g.Valores;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const int64_t n = std::min<int64_t>({int64_t(w.NTri) + 1, int64_t(t1.size()), int64_t(t2.size()), int64_t(t3.size())});
    const int32_t tope = std::min({w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoZ.Limite_Superior()});
    g.Valores.assign(size_t(w.NTri) + 1, -1.0f);
    // Tri_Llanura of a triangle whose corners are all points, read straight from the arrays: the
    // true coordinates and the exaggeration. Each shade is its triangle's alone, so a large model
    // is cut into as many runs of triangles as threads.
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos(), Z = w.PtoZ.Datos();
    const double e = En3D_Estado.Exageracion;
    float* valores = g.Valores.data();
    const size_t hilos = n >= 100000 ? Hilos_Disponibles(8) : 1;
    En_Paralelo(hilos, [&](size_t parte) {
        const int64_t desde = n * int64_t(parte) / int64_t(hilos), hasta = n * int64_t(parte + 1) / int64_t(hilos);
        for (int64_t i = desde; i < hasta; ++i) {
            const int32_t a = t1[size_t(i)], b = t2[size_t(i)], c = t3[size_t(i)];
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) > tope) continue;
            const size_t pa = size_t(a), pb = size_t(b), pc = size_t(c);
            valores[i] = float(Sombra_Llanura(X[pa], Y[pa], Z[pa], X[pb], Y[pb], Z[pb], X[pc], Y[pc], Z[pc], e, 0));
        }
    });
    g.Sello = sello;
    g.Hechas = true;
    return &g.Valores;
}

} // namespace qlm
