#include "work/sel_indices.h"

#include "core/en_paralelo.h"
#include "core/vector_sin_ceros.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <exception>
#include <thread>
#include <utility>

namespace qlm {

namespace {
constexpr int32_t Celdas_Max_Por_Caja = 64;
// Levels of the grid: what the last leaves out is handed out by every query.
constexpr int Niveles_Max = 4;
} // namespace

namespace {

// Whether this thread builds grids aside (Construye_Aparte).
thread_local bool construccion_aparte = false;

// Below this many boxes a grid is built on the caller's thread alone.
constexpr size_t Construye_Hilos_Desde = 65536;
// A box's first and last cell rows (or columns) in one word; a box left out of the cells has none.
constexpr uint64_t Sin_Celdas = UINT64_MAX;

bool caja_finita(const Rejilla_Cajas::Caja& c) {
    return std::isfinite(c.x0) && std::isfinite(c.y0) && std::isfinite(c.x1) && std::isfinite(c.y1);
}

} // namespace

void Rejilla_Cajas::Construye(std::span<const Caja> cajas, double por_celda, size_t hilos) {
    niveles_.clear();
    grandes_.clear();
    pendientes_.clear();
    aparte_.clear();
    cambiados_.clear();
    aparte_rehace();
    const size_t n = cajas.size();
    if (hilos == 0) hilos = n >= Construye_Hilos_Desde ? Hilos_Disponibles(8) : 1;
    std::vector<uint32_t> resto, sigue;
    resto.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (caja_finita(cajas[i])) resto.push_back(uint32_t(i));
        else grandes_.push_back(cajas[i].id);
    }
    if (resto.empty()) {
        // No grid to speak of: one cell, every id handed out by every query.
        niveles_.emplace_back();
        niveles_.back().num.Densa(1, 1);
        niveles_.back().inicio.assign(2, 0);
    }
    for (int nivel = 0; nivel < Niveles_Max && !resto.empty(); ++nivel) {
        llena_nivel(cajas, resto, nivel + 1 == Niveles_Max, por_celda, hilos, sigue);
        std::swap(resto, sigue);
    }
    std::sort(grandes_.begin(), grandes_.end());
    grandes_.erase(std::unique(grandes_.begin(), grandes_.end()), grandes_.end());
}

void Rejilla_Cajas::llena_nivel(std::span<const Caja> cajas, const std::vector<uint32_t>& resto, bool ultimo,
                                double por_celda, size_t hilos, std::vector<uint32_t>& sigue) {
    const size_t n = resto.size();
    hilos = std::clamp<size_t>(n >= Construye_Hilos_Desde ? hilos : 1, 1, std::max<size_t>(n, 1));
    const auto tramo = [&](size_t k) { return std::pair{n * k / hilos, n * (k + 1) / hilos}; };
    // The extent of the boxes, by slices (the least and the greatest do not depend on the order
    // they are met in), which the cells cover.
    std::vector<Marco> extensiones(hilos, Marco::Nada());
    Construccion_Reparte(hilos, [&](size_t k) {
        Marco& e = extensiones[k];
        const auto [desde, hasta] = tramo(k);
        for (size_t i = desde; i < hasta; ++i) {
            const Caja& c = cajas[resto[i]];
            e.Abarca(c.x0, c.y0, c.x1, c.y1);
        }
    });
    Nivel& v = niveles_.emplace_back();
    v.marco = Marco::Nada();
    for (const Marco& e : extensiones) v.marco.Abarca(e);
    // Cells sized from the count over the extent, then smaller where the boxes take a small part
    // of it; numbered all, or only those that hold boxes when they would far outnumber them.
    const double w = std::max(v.marco.x1 - v.marco.x0, 1e-9), h = std::max(v.marco.y1 - v.marco.y0, 1e-9);
    const double celdas = std::max(1.0, double(n) / por_celda);
    v.ox = v.marco.x0, v.oy = v.marco.y0;
    v.lado = std::max(std::sqrt(w * h / celdas), std::max(w, h) / 4096.0);
    v.lado = Lado_Adaptado(n, [&](size_t i) {
        const Caja& c = cajas[resto[i]];
        return std::pair{c.x0 / 2 + c.x1 / 2, c.y0 / 2 + c.y1 / 2};
    }, v.ox, v.oy, v.lado, std::max(w, h) / Celdas_Eje_Max, por_celda);
    v.nx = int32_t(std::min(Celdas_Eje_Max, std::floor(w / v.lado) + 1));
    v.ny = int32_t(std::min(Celdas_Eje_Max, std::floor(h / v.lado) + 1));
    const bool dispersa = Numeracion_Dispersa(double(v.nx), double(v.ny), n);
    // Each box's cells (first and last row, and column, in a word), or none for a box over too
    // many cells: those go down a level, or from the last into the ids handed out by every query.
    // Each slice counts besides the entries its boxes make in every row (of a dense numbering) or
    // gathers the cells they take (of a sparse one).
    Vector_Sin_Ceros<uint64_t> filas(n), columnas(n);
    std::vector<std::vector<uint32_t>> fuera(hilos);
    std::vector<std::vector<uint64_t>> por_fila(hilos), claves(hilos);
    Construccion_Reparte(hilos, [&](size_t k) {
        std::vector<uint64_t>& f = por_fila[k];
        if (!dispersa) f.assign(size_t(v.ny), 0);
        const auto [desde, hasta] = tramo(k);
        for (size_t i = desde; i < hasta; ++i) {
            const Caja& c = cajas[resto[i]];
            filas[i] = columnas[i] = Sin_Celdas;
            const int32_t cx0 = v.col(c.x0), cx1 = v.col(c.x1), cy0 = v.fil(c.y0), cy1 = v.fil(c.y1);
            if (int64_t(cx1 - cx0 + 1) * int64_t(cy1 - cy0 + 1) > Celdas_Max_Por_Caja) {
                fuera[k].push_back(resto[i]);
                continue;
            }
            filas[i] = uint64_t(uint32_t(cy0)) | uint64_t(uint32_t(cy1)) << 32;
            columnas[i] = uint64_t(uint32_t(cx0)) | uint64_t(uint32_t(cx1)) << 32;
            if (dispersa) {
                for (int32_t cy = cy0; cy <= cy1; ++cy)
                    for (int32_t cx = cx0; cx <= cx1; ++cx) claves[k].push_back(Numeracion_Celdas::Clave(uint32_t(cy), uint32_t(cx)));
            } else {
                for (int32_t cy = cy0; cy <= cy1; ++cy) f[size_t(cy)] += uint64_t(cx1 - cx0 + 1);
            }
        }
    });
    sigue.clear();
    for (const auto& f : fuera)
        for (const uint32_t i : f) {
            if (ultimo) grandes_.push_back(cajas[i].id);
            else sigue.push_back(i);
        }
    if (dispersa) v.num.Dispersa(Claves_Unicas(claves));
    else v.num.Densa(size_t(v.ny), size_t(v.nx));
    const size_t nc = v.num.Cuantas();
    // The rows are shared out in bands of about as many entries (of a sparse numbering, as many
    // cells) each. A band's cells are its own: its part walks every box in order and puts down the
    // entries that fall in the band, so each cell holds its ids in the order of the boxes, as one
    // pass over them gives.
    const size_t nbandas = std::min(hilos, size_t(v.ny));
    std::vector<uint32_t> bandas{0};
    if (dispersa) {
        for (size_t b = 1; b < nbandas && nc > 0; ++b)
            if (const uint32_t r = v.num.Linea(nc * b / nbandas); r > bandas.back()) bandas.push_back(r);
    } else {
        std::vector<uint64_t> fila(size_t(v.ny), 0);
        uint64_t entradas = 0;
        for (const auto& f : por_fila)
            for (size_t r = 0; r < f.size(); ++r) fila[r] += f[r], entradas += f[r];
        uint64_t hecho = 0;
        for (int32_t r = 0; r < v.ny && bandas.size() < nbandas; ++r) {
            hecho += fila[size_t(r)];
            if (hecho * nbandas >= entradas * bandas.size() && r + 1 < v.ny) bandas.push_back(uint32_t(r + 1));
        }
    }
    bandas.push_back(uint32_t(v.ny));
    const size_t nb = bandas.size() - 1;
    const auto por_banda = [&](size_t b, auto&& pon) {
        const uint32_t r0 = bandas[b], r1 = bandas[b + 1];
        for (size_t i = 0; i < n; ++i) {
            const uint64_t f = filas[i];
            if (f == Sin_Celdas) continue;
            const uint32_t cy0 = std::max(uint32_t(f), r0), cy1 = std::min(uint32_t(f >> 32), r1 - 1);
            if (cy0 > cy1) continue;
            const uint32_t cx0 = uint32_t(columnas[i]), cx1 = uint32_t(columnas[i] >> 32);
            for (uint32_t cy = cy0; cy <= cy1; ++cy)
                for (uint32_t cx = cx0; cx <= cx1; ++cx) pon(v.num.Numero(cy, cx), cajas[resto[i]].id);
        }
    };
    const auto celdas_banda = [&](size_t b) { return std::pair{v.num.Inicio_Linea(bandas[b]), v.num.Inicio_Linea(bandas[b + 1])}; };
    Vector_Sin_Ceros<int32_t> cuenta(nc + 1);
    cuenta[0] = 0;
    std::vector<int32_t> totales(nb, 0);
    Construccion_Reparte(nb, [&](size_t b) {
        const auto [c0, c1] = celdas_banda(b);
        std::fill(cuenta.begin() + ptrdiff_t(c0 + 1), cuenta.begin() + ptrdiff_t(c1 + 1), 0);
        por_banda(b, [&](size_t celda, int32_t) { ++cuenta[celda + 1]; });
        // The running sums within the band; the bands before it are added next.
        for (size_t c = c0 + 2; c <= c1; ++c) cuenta[c] += cuenta[c - 1];
        totales[b] = c1 > c0 ? cuenta[c1] : 0;
    });
    Construccion_Reparte(nb, [&](size_t b) {
        int32_t antes = 0;
        for (size_t k = 0; k < b; ++k) antes += totales[k];
        if (antes == 0) return;
        const auto [c0, c1] = celdas_banda(b);
        for (size_t c = c0 + 1; c <= c1; ++c) cuenta[c] += antes;
    });
    v.inicio.assign(cuenta.begin(), cuenta.end());
    v.ids.resize(size_t(cuenta[nc]));
    Construccion_Reparte(nb, [&](size_t b) { por_banda(b, [&](size_t celda, int32_t id) { v.ids[size_t(cuenta[celda]++)] = id; }); });
}

bool Rejilla_Cajas::Misma_Construccion(const Rejilla_Cajas& o) const { return niveles_ == o.niveles_ && grandes_ == o.grandes_; }

namespace {

// Sorts ids (none negative) ascending and drops repeats. Large lists, as a query over a few
// hundred cells of a model gives, go by their digits: far quicker than comparing. A large list
// of ids that fill much of their range (a strip of a large model, each triangle in a few cells)
// is marked in a bit per id and read back in order, repeats gone: one pass instead of three.
void ordena_unicos(std::vector<int32_t>& ids) {
    const size_t n = ids.size();
    if (n < 4096) {
        std::sort(ids.begin(), ids.end());
    } else if (const uint32_t mayor = uint32_t(*std::max_element(ids.begin(), ids.end())); mayor / 16 <= n) {
        std::vector<uint64_t> marcas(size_t(mayor) / 64 + 1, 0);
        for (const int32_t id : ids) marcas[uint32_t(id) >> 6] |= uint64_t(1) << (uint32_t(id) & 63);
        ids.clear();
        for (size_t k = 0; k < marcas.size(); ++k)
            for (uint64_t m = marcas[k]; m != 0; m &= m - 1) ids.push_back(int32_t(k * 64 + size_t(std::countr_zero(m))));
        return;
    } else {
        std::vector<int32_t> otro(n);
        int32_t* de = ids.data();
        int32_t* a = otro.data();
        for (int desplaza = 0; desplaza < 32 && (mayor >> desplaza) != 0; desplaza += 11) {
            size_t cuenta[2049] = {};
            for (size_t i = 0; i < n; ++i) ++cuenta[((uint32_t(de[i]) >> desplaza) & 2047) + 1];
            for (size_t k = 1; k <= 2048; ++k) cuenta[k] += cuenta[k - 1];
            for (size_t i = 0; i < n; ++i) a[cuenta[(uint32_t(de[i]) >> desplaza) & 2047]++] = de[i];
            std::swap(de, a);
        }
        if (de != ids.data()) ids.swap(otro);
    }
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

} // namespace

int32_t Rejilla_Cajas::Escalones::operator()(int32_t id) const {
    if (id == Quitado || id < 0) return Quitado;
    if (quita) {
        const auto q = std::lower_bound(cortes.begin(), cortes.end(), id);
        if (q != cortes.end() && *q == id) return Quitado;
        return id - int32_t(q - cortes.begin());
    }
    return id + int32_t(std::upper_bound(cortes.begin(), cortes.end(), id) - cortes.begin());
}

void Rejilla_Cajas::Escalones::Ordenados(std::vector<int32_t>& ids) const {
    size_t k = 0, o = 0;
    const size_t m = cortes.size();
    for (const int32_t id : ids) {
        if (id == Quitado || id < 0) continue;
        if (quita) {
            while (k < m && cortes[k] < id) ++k;
            if (k < m && cortes[k] == id) continue;
        } else {
            while (k < m && cortes[k] <= id) ++k;
        }
        ids[o++] = quita ? id - int32_t(k) : id + int32_t(k);
    }
    ids.resize(o);
}

size_t Rejilla_Cajas::Celdas_Consulta(double x0, double y0, double x1, double y1) const {
    size_t r = 0;
    for (const Nivel& v : niveles_)
        if (v.marco.Toca(x0, y0, x1, y1))
            v.num.Tramos(uint32_t(v.fil(y0)), uint32_t(v.fil(y1)), uint32_t(v.col(x0)), uint32_t(v.col(x1)),
                         [&](size_t a, size_t b) { r += b - a; });
    return r;
}

bool Rejilla_Cajas::Consulta(double x0, double y0, double x1, double y1, std::vector<int32_t>& ids) const {
    const Consulta_Caja c{x0, y0, x1, y1};
    return Consulta(std::span<const Consulta_Caja>(&c, 1), ids);
}

bool Rejilla_Cajas::Consulta(std::span<const Consulta_Caja> cajas, std::vector<int32_t>& ids) const {
    ids.clear();
    if (niveles_.empty() || cajas.empty()) return false;
    struct Celdas {
        int32_t cx0, cy0, cx1, cy1;
        uint64_t n() const { return uint64_t(cx1 - cx0 + 1) * uint64_t(cy1 - cy0 + 1); }
    };
    const auto celdas = [](const Nivel& v, const Consulta_Caja& q) {
        return Celdas{v.col(q.x0), v.fil(q.y0), v.col(q.x1), v.fil(q.y1)};
    };
    // The cells of the first level each box meets (those of the boxes aside too, which are found
    // by them however far they lie).
    const Nivel& base = niveles_[0];
    std::vector<Celdas> cs;
    cs.reserve(cajas.size());
    uint64_t total = 0;
    for (const Consulta_Caja& q : cajas) {
        if (!(q.x0 <= q.x1) || !(q.y0 <= q.y1)) return false;
        cs.push_back(celdas(base, q));
        if (base.marco.Toca(q.x0, q.y0, q.x1, q.y1)) total += cs.back().n();
    }
    // One box over a quarter of the grid is left to a scan; many boxes, whose candidates are
    // gathered in one pass, only when they add up to the whole grid. Of a grid that numbers only
    // the cells holding boxes, the cells counted are those.
    const uint64_t nc = base.num.Cuantas();
    const uint64_t parte = cajas.size() == 1 ? 4 : 1;
    if (total * parte > nc && nc > 16 && base.num.Es_Dispersa()) {
        total = 0;
        for (size_t k = 0; k < cajas.size() && total * parte <= nc; ++k)
            if (base.marco.Toca(cajas[k].x0, cajas[k].y0, cajas[k].x1, cajas[k].y1))
                base.num.Tramos(uint32_t(cs[k].cy0), uint32_t(cs[k].cy1), uint32_t(cs[k].cx0), uint32_t(cs[k].cx1),
                                [&](size_t a, size_t b) { total += b - a; });
    }
    if (total * parte > nc && nc > 16) return false;
    for (const Nivel& v : niveles_)
        for (size_t k = 0; k < cajas.size(); ++k) {
            const Consulta_Caja& q = cajas[k];
            if (!v.marco.Toca(q.x0, q.y0, q.x1, q.y1)) continue;
            const Celdas c = &v == &base ? cs[k] : celdas(v, q);
            v.num.Tramos(uint32_t(c.cy0), uint32_t(c.cy1), uint32_t(c.cx0), uint32_t(c.cx1), [&](size_t a, size_t b) {
                ids.insert(ids.end(), v.ids.begin() + v.inicio[a], v.ids.begin() + v.inicio[b]);
            });
        }
    ids.insert(ids.end(), grandes_.begin(), grandes_.end());
    // Entries of entities gone since the build (renumbered whole) are dropped before sorting.
    std::erase_if(ids, [](int32_t id) { return id < 0; });
    ordena_unicos(ids);
    for (const auto& p : pendientes_) p.Ordenados(ids);
    if (!cambiados_.empty()) {
        // The grid's boxes of changed entities no longer count; their current boxes do.
        std::erase_if(ids, [this](int32_t id) { return cambiado(id); });
        const size_t antes = ids.size();
        for (size_t k = 0; k < cajas.size(); ++k) {
            const Consulta_Caja& q = cajas[k];
            const Celdas& c = cs[k];
            const auto toca = [&](const Caja& b) {
                if (b.id != Quitado && b.x0 <= q.x1 && q.x0 <= b.x1 && b.y0 <= q.y1 && q.y0 <= b.y1) ids.push_back(b.id);
            };
            // Few boxes aside, or a query over more cells than there are boxes: each box is looked
            // at; otherwise those of the cells the query meets.
            if (aparte_vivas_ <= 64 || c.n() * 2 >= aparte_vivas_) {
                for (const Caja& b : aparte_) toca(b);
                continue;
            }
            for (int32_t cy = c.cy0; cy <= c.cy1; ++cy)
                for (int32_t cx = c.cx0; cx <= c.cx1; ++cx)
                    if (const auto e = aparte_celdas_.find(uint64_t(cy) * uint64_t(base.nx) + uint64_t(cx)); e != aparte_celdas_.end())
                        for (const uint32_t s : e->second) toca(aparte_[s]);
            for (const uint32_t s : aparte_grandes_) toca(aparte_[s]);
        }
        if (ids.size() > antes) {
            std::sort(ids.begin() + ptrdiff_t(antes), ids.end());
            std::inplace_merge(ids.begin(), ids.begin() + ptrdiff_t(antes), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        }
    }
    return true;
}

void Rejilla_Cajas::marca(int32_t id) {
    if (id < 0 || cambiado(id)) return;
    if (size_t(id) / 64 >= marcas_.size()) marcas_.resize(size_t(id) / 64 + 1, 0);
    marcas_[size_t(id) / 64] |= uint64_t(1) << (size_t(id) % 64);
    cambiados_.push_back(id);
}

bool Rejilla_Cajas::celdas_aparte(const Caja& k, int32_t& cx0, int32_t& cy0, int32_t& cx1, int32_t& cy1) const {
    if (niveles_.empty()) return false;
    const Nivel& b = niveles_[0];
    cx0 = b.col(k.x0), cx1 = b.col(k.x1), cy0 = b.fil(k.y0), cy1 = b.fil(k.y1);
    return int64_t(cx1 - cx0 + 1) * int64_t(cy1 - cy0 + 1) <= Celdas_Max_Por_Caja;
}

void Rejilla_Cajas::aparte_pon(const Caja& k) {
    const uint32_t s = uint32_t(aparte_.size());
    aparte_.push_back(k);
    ++aparte_vivas_;
    aparte_de_.emplace(k.id, s);
    int32_t cx0, cy0, cx1, cy1;
    if (!celdas_aparte(k, cx0, cy0, cx1, cy1)) {
        aparte_grandes_.push_back(s);
        return;
    }
    const uint64_t nx = uint64_t(niveles_[0].nx);
    for (int32_t cy = cy0; cy <= cy1; ++cy)
        for (int32_t cx = cx0; cx <= cx1; ++cx) aparte_celdas_[uint64_t(cy) * nx + uint64_t(cx)].push_back(s);
}

void Rejilla_Cajas::aparte_quita(uint32_t s) {
    const auto fuera = [s](std::vector<uint32_t>& v) {
        if (const auto k = std::find(v.begin(), v.end(), s); k != v.end()) *k = v.back(), v.pop_back();
    };
    Caja& k = aparte_[s];
    if (k.id == Quitado) return;
    int32_t cx0, cy0, cx1, cy1;
    if (!celdas_aparte(k, cx0, cy0, cx1, cy1)) {
        fuera(aparte_grandes_);
    } else {
        const uint64_t nx = uint64_t(niveles_[0].nx);
        for (int32_t cy = cy0; cy <= cy1; ++cy)
            for (int32_t cx = cx0; cx <= cx1; ++cx)
                if (const auto c = aparte_celdas_.find(uint64_t(cy) * nx + uint64_t(cx)); c != aparte_celdas_.end()) {
                    fuera(c->second);
                    if (c->second.empty()) aparte_celdas_.erase(c);
                }
    }
    k.id = Quitado;
    --aparte_vivas_;
}

void Rejilla_Cajas::aparte_rehace() {
    std::erase_if(aparte_, [](const Caja& k) { return k.id == Quitado; });
    std::vector<Caja> cajas;
    cajas.swap(aparte_);
    aparte_vivas_ = 0;
    aparte_de_.clear();
    aparte_celdas_.clear();
    aparte_grandes_.clear();
    for (const Caja& k : cajas) aparte_pon(k);
    std::vector<int32_t> ids;
    ids.swap(cambiados_);
    marcas_.clear();
    for (const int32_t id : ids) marca(id);
}

void Rejilla_Cajas::Cambia(int32_t id, std::span<const Caja> cajas) {
    marca(id);
    const auto [a, b] = aparte_de_.equal_range(id);
    for (auto k = a; k != b; ++k) aparte_quita(k->second);
    aparte_de_.erase(a, b);
    for (const Caja& k : cajas)
        if (std::isfinite(k.x0) && std::isfinite(k.y0) && std::isfinite(k.x1) && std::isfinite(k.y1)) aparte_pon(k);
    // Slots let go of are taken back once they outnumber those in use.
    if (aparte_.size() > 2 * aparte_vivas_ + 1024) aparte_rehace();
}

void Rejilla_Cajas::Renumera(std::span<const int32_t> nuevo, int32_t ninguno) {
    toma_pendientes();
    const auto mapa = [&](int32_t id) {
        if (id == Quitado || id < 0 || size_t(id) >= nuevo.size() || nuevo[size_t(id)] == ninguno) return Quitado;
        return nuevo[size_t(id)];
    };
    for (Nivel& v : niveles_)
        for (int32_t& id : v.ids) id = mapa(id);
    for (int32_t& id : grandes_) id = mapa(id);
    std::erase(grandes_, Quitado);
    ajusta_resto(mapa);
}

void Rejilla_Cajas::Renumera_Escalones(std::vector<int32_t> cortes, bool quita) {
    Escalones e{std::move(cortes), quita};
    ajusta_resto(e);
    pendientes_.push_back(std::move(e));
    if (pendientes_.size() > 16) toma_pendientes();
}

void Rejilla_Cajas::toma_pendientes() {
    if (pendientes_.empty()) return;
    const auto todas = [&](int32_t id) {
        for (const auto& f : pendientes_) id = f(id);
        return id;
    };
    for (Nivel& v : niveles_) {
        const size_t n = v.ids.size(), hilos = n < 200000 ? 1 : Hilos_Disponibles(4);
        En_Paralelo(hilos, [&](size_t k) {
            const size_t hasta = n * (k + 1) / hilos;
            for (size_t i = n * k / hilos; i < hasta; ++i) v.ids[i] = todas(v.ids[i]);
        });
    }
    for (int32_t& id : grandes_) id = todas(id);
    std::erase(grandes_, Quitado);
    pendientes_.clear();
}

namespace {
std::mutex retencion_m;
std::condition_variable retencion_cv;
bool retenidas = false;
} // namespace

void Construye_Aparte_Retiene(bool retener) {
    {
        std::lock_guard l(retencion_m);
        retenidas = retener;
    }
    retencion_cv.notify_all();
}

void Construccion_Reparte(size_t n, const std::function<void(size_t)>& parte) {
    if (n <= 1 || !construccion_aparte) return En_Paralelo(n, parte);
    std::vector<std::exception_ptr> fallos(n);
    const auto corre = [&](size_t k) {
        try {
            parte(k);
        } catch (...) {
            fallos[k] = std::current_exception();
        }
    };
    std::vector<std::thread> hilos;
    hilos.reserve(n - 1);
    // Parts whose thread could not be started run here after part 0.
    try {
        for (size_t k = 1; k < n; ++k) hilos.emplace_back(corre, k);
    } catch (...) {
    }
    corre(0);
    for (size_t k = hilos.size() + 1; k < n; ++k) corre(k);
    for (std::thread& h : hilos) h.join();
    for (const std::exception_ptr& f : fallos)
        if (f) std::rethrow_exception(f);
}

std::shared_future<void> Construye_Aparte(std::function<void()> construye) {
    std::promise<void> hecho;
    std::shared_future<void> lista = hecho.get_future().share();
    std::thread([f = std::move(construye), h = std::move(hecho)]() mutable {
        {
            std::unique_lock l(retencion_m);
            retencion_cv.wait(l, [] { return !retenidas; });
        }
        construccion_aparte = true;
        try {
            f();
        } catch (...) {
        }
        h.set_value();
    }).detach();
    return lista;
}

void Rejilla_De_Puntos(Rejilla_Cajas& r, std::span<const double> X, std::span<const double> Y, int32_t n) {
    n = std::max(std::min<int32_t>(n, int32_t(std::min(X.size(), Y.size())) - 1), 0);
    Vector_Sin_Ceros<Rejilla_Cajas::Caja> cajas(static_cast<size_t>(n));
    const size_t hilos = size_t(n) >= Construye_Hilos_Desde ? Hilos_Disponibles(8) : 1;
    Construccion_Reparte(hilos, [&](size_t k) {
        const size_t hasta = size_t(n) * (k + 1) / hilos;
        for (size_t i = size_t(n) * k / hilos; i < hasta; ++i) cajas[i] = {int32_t(i + 1), X[i + 1], Y[i + 1], X[i + 1], Y[i + 1]};
    });
    r.Construye(cajas);
}

} // namespace qlm
