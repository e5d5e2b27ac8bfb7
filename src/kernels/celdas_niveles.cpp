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

Celdas_Niveles::Celdas_Niveles(std::span<const Segmento> segmentos, double por_celda) {
    std::vector<Caja> cajas;
    std::vector<uint8_t> baja;
    cajas.reserve(segmentos.size()), baja.reserve(segmentos.size());
    for (const Segmento& g : segmentos) {
        cajas.push_back({std::min(g.ax, g.bx), std::min(g.ay, g.by), std::max(g.ax, g.bx), std::max(g.ay, g.by)});
        baja.push_back((g.bx - g.ax) * (g.by - g.ay) < 0);
    }
    construye(cajas, por_celda, baja, true);
}

void Celdas_Niveles::construye(std::span<const Caja> cajas, double por_celda, std::span<const uint8_t> baja, bool segmentos) {
    std::vector<int32_t> resto, sigue;
    for (size_t k = 0; k < cajas.size(); ++k) (finita(cajas[k]) ? resto : siempre_).push_back(int32_t(k));
    for (int nivel = 0; nivel < Niveles_Max && !resto.empty(); ++nivel) {
        const bool ultimo = nivel + 1 == Niveles_Max;
        Nivel n;
        n.marco = Marco::Nada();
        for (const int32_t k : resto) {
            const Caja& c = cajas[size_t(k)];
            n.marco.Abarca(c.x0, c.y0, c.x1, c.y1);
        }
        // The boxes' mean size, leaving out those across a good part of the extent (a line to a
        // far point), which the cells are not for.
        const size_t cuantas = resto.size();
        const double grande = std::max(n.marco.x1 - n.marco.x0, n.marco.y1 - n.marco.y0) / 64;
        double medida = 0, todas = 0;
        size_t medidas = 0;
        for (const int32_t k : resto) {
            const Caja& c = cajas[size_t(k)];
            const double t = std::max(c.x1 - c.x0, c.y1 - c.y0);
            todas += t;
            if (t <= grande) medida += t, ++medidas;
        }
        medida = medidas ? medida / double(medidas) : todas / double(cuantas);
        // About por_celda boxes a cell over the extent, no smaller than the boxes' mean size; a
        // side of no extent is cut along the other alone. Then smaller where the boxes take a
        // small part of the extent.
        const double w = n.marco.x1 - n.marco.x0, h = n.marco.y1 - n.marco.y0, m = double(cuantas) / por_celda;
        double lado = w > 0 && h > 0 ? std::sqrt(w * h / m) : std::max(w, h) / m;
        lado = std::max({lado, medida, w / Celdas_Por_Lado, h / Celdas_Por_Lado});
        if (!(lado > 0) || !std::isfinite(lado)) lado = std::max({w, h, 1.0});
        const double minimo = std::max({medida, w / Celdas_Eje_Max, h / Celdas_Eje_Max});
        lado = Lado_Adaptado(cuantas, [&](size_t i) {
            const Caja& c = cajas[size_t(resto[i])];
            return std::pair{c.x0 / 2 + c.x1 / 2, c.y0 / 2 + c.y1 / 2};
        }, n.marco.x0, n.marco.y0, lado, minimo, por_celda);
        n.ox = n.marco.x0, n.oy = n.marco.y0, n.lado = lado;
        const double cx = std::floor(w / lado) + 1, cy = std::floor(h / lado) + 1;
        n.nx = int32_t(std::min(Celdas_Eje_Max, cx));
        n.ny = int32_t(std::min(Celdas_Eje_Max, cy));
        const bool dispersa = Numeracion_Dispersa(double(n.nx), double(n.ny), cuantas);
        // Each box in its cells, or, over too many cells, on to the next level or, past the last
        // level, into the list looked at box by box.
        // A segment's cells, column by column: the rows its stretch over the column (widened a
        // little, so that rounding at a cell side loses neither cell) meets.
        const double margen = lado * 1e-6;
        const auto recorre_segmento = [&](size_t k, auto&& pon) {
            const Caja& c = cajas[k];
            const double ya = baja[k] ? c.y1 : c.y0, yb = baja[k] ? c.y0 : c.y1, w = c.x1 - c.x0;
            const int32_t a = n.col(c.x0), b = n.col(c.x1);
            for (int32_t i = a; i <= b; ++i) {
                double p = ya, q = yb;
                if (a < b && w > 0) {
                    const double u0 = std::max(c.x0, n.ox + i * lado - margen), u1 = std::min(c.x1, n.ox + (i + 1) * lado + margen);
                    p = ya + (yb - ya) * std::clamp((u0 - c.x0) / w, 0.0, 1.0);
                    q = ya + (yb - ya) * std::clamp((u1 - c.x0) / w, 0.0, 1.0);
                }
                for (int32_t j = n.fil(std::min(p, q) - margen), f1 = n.fil(std::max(p, q) + margen); j <= f1; ++j) pon(uint32_t(j), uint32_t(i));
            }
        };
        const auto recorre_k = [&](size_t k, auto&& pon) {
            if (segmentos) return recorre_segmento(k, pon);
            const Caja& c = cajas[k];
            const int32_t a = n.col(c.x0), b = n.col(c.x1), f0 = n.fil(c.y0), f1 = n.fil(c.y1);
            for (int32_t j = f0; j <= f1; ++j)
                for (int32_t i = a; i <= b; ++i) pon(uint32_t(j), uint32_t(i));
        };
        // The boxes of a dense numbering are counted in their cells as they are sorted out; those
        // of a sparse one first give the cells that hold something.
        if (!dispersa) n.num.Densa(size_t(n.ny), size_t(n.nx));
        std::vector<int32_t> cuenta(dispersa ? 0 : n.num.Cuantas() + 1, 0);
        std::vector<std::vector<uint64_t>> claves(1);
        std::vector<int32_t> aqui;
        sigue.clear();
        for (const int32_t k : resto) {
            const Caja& c = cajas[size_t(k)];
            const int64_t columnas = n.col(c.x1) - n.col(c.x0) + 1, filas = n.fil(c.y1) - n.fil(c.y0) + 1;
            const int64_t celdas = segmentos ? columnas + filas : columnas * filas;
            if (celdas > Celdas_Por_Caja) {
                if (ultimo) sueltas_.push_back({k, c});
                else sigue.push_back(k);
                continue;
            }
            aqui.push_back(k);
            if (dispersa) recorre_k(size_t(k), [&](uint32_t f, uint32_t c) { claves[0].push_back(Numeracion_Celdas::Clave(f, c)); });
            else recorre_k(size_t(k), [&](uint32_t f, uint32_t c) { ++cuenta[n.num.Numero(f, c) + 1]; });
        }
        if (dispersa) {
            n.num.Dispersa(Claves_Unicas(claves));
            cuenta.assign(n.num.Cuantas() + 1, 0);
            for (const int32_t k : aqui) recorre_k(size_t(k), [&](uint32_t f, uint32_t c) { ++cuenta[n.num.Numero(f, c) + 1]; });
        }
        for (size_t i = 1; i < cuenta.size(); ++i) cuenta[i] += cuenta[i - 1];
        n.ini = cuenta;
        n.lista.resize(size_t(cuenta.back()));
        for (const int32_t k : aqui)
            recorre_k(size_t(k), [&](uint32_t f, uint32_t c) { n.lista[size_t(cuenta[n.num.Numero(f, c)]++)] = k; });
        if (nivel > 0) {
            n.cajas.reserve(n.lista.size());
            for (const int32_t k : n.lista) n.cajas.push_back(cajas[size_t(k)]);
        }
        if (!aqui.empty()) niveles_.push_back(std::move(n));
        std::swap(resto, sigue);
    }
}

size_t Celdas_Niveles::Celdas_Visitadas(double x0, double y0, double x1, double y1) const {
    size_t r = 0;
    for (const Nivel& n : niveles_)
        if (n.marco.Toca(x0, y0, x1, y1))
            n.num.Tramos(uint32_t(n.fil(y0)), uint32_t(n.fil(y1)), uint32_t(n.col(x0)), uint32_t(n.col(x1)),
                         [&](size_t a, size_t b) { r += b - a; });
    return r;
}

} // namespace qlm
