#include "kernels/celdas_niveles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qlm {

namespace {

// Levels of cells; what the last leaves out is looked at by every query that meets its box.
constexpr int Niveles_Max = 4;
// Cells a box may take before it goes down a level, and cells along a side.
constexpr int64_t Celdas_Por_Caja = 64;
constexpr double Celdas_Por_Lado = 4096;

bool finita(const Celdas_Niveles::Caja& c) {
    return std::isfinite(c.x0) && std::isfinite(c.y0) && std::isfinite(c.x1) && std::isfinite(c.y1);
}

// The value at position k of the sorted values, found in place.
double en_orden(std::vector<double>& v, size_t k) {
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

// One axis of the frame: the 5th to the 95th percentile widened by its span each side, within
// the whole extent [a, b]. Of a few dozen values, three at each end are left out all the same
// (a quarter at most): a twentieth of them is not one value, and a point or three far off in a
// small drawing lie beyond the frame as they do in a large one.
std::pair<double, double> grueso(std::vector<double>& v, double a, double b) {
    if (v.empty()) return {a, b};
    const size_t n = v.size() - 1, pocos = std::min<size_t>(3, n / 4);
    const auto en = [&](double q) { return size_t(std::round(q * double(n))); };
    const double p5 = en_orden(v, std::max(en(0.05), pocos)), p95 = en_orden(v, std::min(en(0.95), n - pocos)), s = p95 - p5;
    return {std::max(a, p5 - s), std::min(b, p95 + s)};
}

} // namespace

Marco Marco_Del_Grueso(std::vector<double> x, std::vector<double> y, const Marco& todo) {
    const auto [x0, x1] = grueso(x, todo.x0, todo.x1);
    const auto [y0, y1] = grueso(y, todo.y0, todo.y1);
    return {x0, y0, x1, y1};
}

Celdas_Niveles::Celdas_Niveles(std::span<const Caja> cajas, double por_celda) {
    std::vector<int32_t> resto, sigue;
    for (size_t k = 0; k < cajas.size(); ++k) (finita(cajas[k]) ? resto : siempre_).push_back(int32_t(k));
    for (int nivel = 0; nivel < Niveles_Max && !resto.empty(); ++nivel) {
        const bool ultimo = nivel + 1 == Niveles_Max;
        Marco todo = Marco::Nada();
        for (const int32_t k : resto) {
            const Caja& c = cajas[size_t(k)];
            todo.Abarca(c.x0, c.y0, c.x1, c.y1);
        }
        Nivel n;
        n.marco = ultimo ? todo : Marco_Del_Grueso(resto.size(), [&](size_t i) {
            const Caja& c = cajas[size_t(resto[i])];
            return std::pair{c.x0 / 2 + c.x1 / 2, c.y0 / 2 + c.y1 / 2};
        }, todo);
        // The cells cover the extent of the boxes within that frame (all of them when none lies
        // whole within it: a few boxes, each reaching beyond it).
        size_t cuantas = 0;
        double medida = 0;
        Marco suyo = Marco::Nada();
        for (const int32_t k : resto)
            if (const Caja& c = cajas[size_t(k)]; n.marco.Contiene(c.x0, c.y0, c.x1, c.y1))
                ++cuantas, medida += std::max(c.x1 - c.x0, c.y1 - c.y0), suyo.Abarca(c.x0, c.y0, c.x1, c.y1);
        if (cuantas == 0) {
            suyo = todo;
            for (const int32_t k : resto) {
                const Caja& c = cajas[size_t(k)];
                ++cuantas, medida += std::max(c.x1 - c.x0, c.y1 - c.y0);
            }
        }
        n.marco = suyo;
        const auto dentro = [&](const Caja& c) { return n.marco.Contiene(c.x0, c.y0, c.x1, c.y1); };
        // About por_celda boxes a cell, no smaller than the boxes' mean size; a side of no extent
        // is cut along the other alone.
        const double w = n.marco.x1 - n.marco.x0, h = n.marco.y1 - n.marco.y0, m = double(cuantas) / por_celda;
        double lado = w > 0 && h > 0 ? std::sqrt(w * h / m) : std::max(w, h) / m;
        lado = std::max({lado, medida / double(cuantas), w / Celdas_Por_Lado, h / Celdas_Por_Lado});
        if (!(lado > 0) || !std::isfinite(lado)) lado = std::max({w, h, 1.0});
        n.ox = n.marco.x0, n.oy = n.marco.y0, n.lado = lado;
        n.nx = int32_t(std::min(Celdas_Por_Lado, std::floor(w / lado) + 1));
        n.ny = int32_t(std::min(Celdas_Por_Lado, std::floor(h / lado) + 1));
        // Each box in its cells, or on to the next level (beyond the frame, or over too many
        // cells), or, past the last level, into the list looked at box by box.
        std::vector<int32_t> cuenta(size_t(n.nx) * size_t(n.ny) + 1, 0);
        const auto recorre = [&](const Caja& c, auto&& pon) {
            const int32_t a = n.col(c.x0), b = n.col(c.x1), f0 = n.fil(c.y0), f1 = n.fil(c.y1);
            for (int32_t j = f0; j <= f1; ++j)
                for (int32_t i = a; i <= b; ++i) pon(size_t(j) * size_t(n.nx) + size_t(i));
        };
        std::vector<int32_t> aqui;
        sigue.clear();
        for (const int32_t k : resto) {
            const Caja& c = cajas[size_t(k)];
            if (!dentro(c)) {
                sigue.push_back(k);
                continue;
            }
            const int64_t celdas = int64_t(n.col(c.x1) - n.col(c.x0) + 1) * int64_t(n.fil(c.y1) - n.fil(c.y0) + 1);
            if (celdas > Celdas_Por_Caja) {
                if (ultimo) sueltas_.push_back({k, c});
                else sigue.push_back(k);
                continue;
            }
            aqui.push_back(k);
            recorre(c, [&](size_t celda) { ++cuenta[celda + 1]; });
        }
        for (size_t i = 1; i < cuenta.size(); ++i) cuenta[i] += cuenta[i - 1];
        n.ini = cuenta;
        n.lista.resize(size_t(cuenta.back()));
        for (const int32_t k : aqui) recorre(cajas[size_t(k)], [&](size_t celda) { n.lista[size_t(cuenta[celda]++)] = k; });
        if (!aqui.empty()) niveles_.push_back(std::move(n));
        std::swap(resto, sigue);
    }
}

size_t Celdas_Niveles::Celdas_Visitadas(double x0, double y0, double x1, double y1) const {
    size_t r = 0;
    for (const Nivel& n : niveles_) r += n.Celdas(x0, y0, x1, y1);
    return r;
}

} // namespace qlm
