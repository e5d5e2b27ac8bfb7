#include "view/pinta_franjas.h"

#include <algorithm>
#include <cmath>

namespace qlm::mdt {

std::vector<int> Franjas_Filas(const Posiciones& p, int alto, size_t n) {
    alto = std::max(alto, 0);
    n = std::clamp<size_t>(n, 1, std::min<size_t>(255, size_t(std::max(alto, 1))));
    // The points on each row; the triangles, and their work, lie about as the points do.
    std::vector<int64_t> por_fila(size_t(alto) + 1, 0);
    int64_t total = 0;
    for (size_t k = 1; k < p.E.size(); ++k) {
        const double y = p.Py(p.E[k], k);
        if (y >= 0 && y < alto) ++por_fila[size_t(y)], ++total;
    }
    std::vector<int> f(n + 1, alto);
    f[0] = 0;
    int64_t suma = 0;
    size_t s = 1;
    for (int r = 0; r < alto && s < n; ++r) {
        suma += por_fila[size_t(r)];
        // Strip s starts below the row where the strips before it have their share.
        auto llena = [&] {
            return total > 0 ? suma * int64_t(n) >= total * int64_t(s) : int64_t(r + 1) * int64_t(n) >= int64_t(alto) * int64_t(s);
        };
        while (s < n && llena()) f[s++] = r + 1;
    }
    // Each strip at least a row high.
    for (size_t k = n; k-- > 1;) f[k] = std::min(f[k], f[k + 1] - 1);
    for (size_t k = 1; k <= n; ++k) f[k] = std::max(f[k], f[k - 1] + 1);
    return f;
}

namespace {

constexpr uint8_t sin_posicion = 255;

// The strips a triangle of corners v reaches, from its points' reaches: the first strip alone when
// a corner is not a point with a position.
Franja_Alcance alcance_de(const std::vector<Franja_Alcance>& punto, const int32_t* v) {
    Franja_Alcance a{sin_posicion, 0};
    for (int m = 0; m < 3; ++m) {
        const int32_t k = v[m];
        const Franja_Alcance b = k >= 0 && size_t(k) < punto.size() ? punto[size_t(k)] : Franja_Alcance{sin_posicion, sin_posicion};
        if (b.Desde == sin_posicion) return {0, 0};
        a = {std::min(a.Desde, b.Desde), std::max(a.Hasta, b.Hasta)};
    }
    return a;
}

} // namespace

std::vector<Franja_Alcance> Franjas_Puntos(const Posiciones& p, const std::vector<int>& filas, double margen,
                                           size_t hilos) {
    hilos = std::max<size_t>(hilos, 1);
    // The strip holding row y: the number of strips after the first that start at or above it.
    auto franja = [&](double y) {
        return uint8_t(std::upper_bound(filas.begin() + 1, filas.end() - 1, y) - (filas.begin() + 1));
    };
    const size_t np = p.E.size();
    std::vector<Franja_Alcance> punto(np, {sin_posicion, sin_posicion});
    En_Paralelo(hilos, [&](size_t h) {
        for (size_t k = std::max<size_t>(1, h * np / hilos); k < (h + 1) * np / hilos; ++k) {
            const double y = p.Py(p.E[k], k);
            if (!std::isnan(y)) punto[k] = {franja(y - margen), franja(y + margen)};
        }
    });
    return punto;
}

std::vector<Franja_Alcance> Franjas_Alcances(const Posiciones& p, const std::vector<int>& filas, double margen,
                                            size_t hilos) {
    hilos = std::max<size_t>(hilos, 1);
    // The strip holding row y: the number of strips after the first that start at or above it.
    // Each point's reach first: a small table the triangles' corners are then looked up in.
    const std::vector<Franja_Alcance> punto = Franjas_Puntos(p, filas, margen, hilos);
    const Trabajo& w = W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const size_t nt = size_t(std::max<int64_t>(
        0, std::min<int64_t>({int64_t(w.NTri) + 1, int64_t(t1.size()), int64_t(t2.size()), int64_t(t3.size())})));
    std::vector<Franja_Alcance> r(nt);
    En_Paralelo(hilos, [&](size_t h) {
        for (size_t i = h * nt / hilos; i < (h + 1) * nt / hilos; ++i) {
            const int32_t v[3] = {t1[i], t2[i], t3[i]};
            r[i] = alcance_de(punto, v);
        }
    });
    return r;
}

Franjas_Reparto Franjas_Reparte(const std::vector<int32_t>& tris, const Posiciones& p, const std::vector<int>& filas,
                                double margen, size_t hilos) {
    hilos = std::max<size_t>(hilos, 1);
    const size_t nf = filas.size() - 1, n = tris.size();
    Franjas_Reparto r;
    r.Alcance = Franjas_Alcances(p, filas, margen, hilos);
    r.Partes.assign(hilos, std::vector<std::vector<int32_t>>(nf));
    const std::vector<Franja_Alcance>& alcance = r.Alcance;
    En_Paralelo(hilos, [&](size_t h) {
        const size_t desde = h * n / hilos, hasta = (h + 1) * n / hilos;
        std::vector<std::vector<int32_t>>& mias = r.Partes[h];
        for (auto& l : mias) l.reserve((hasta - desde) / nf + (hasta - desde) / 32);
        for (size_t j = desde; j < hasta; ++j) {
            const int32_t i = tris[j];
            if (i < 0 || size_t(i) >= alcance.size()) continue;
            const Franja_Alcance a = alcance[size_t(i)];
            for (size_t s = a.Desde; s <= a.Hasta && s < nf; ++s) mias[s].push_back(i);
        }
    });
    return r;
}

} // namespace qlm::mdt
