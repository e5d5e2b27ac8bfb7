/*
 * Finds which entities have a box touching a query box, without looking at all of them. Construye
 * sorts the boxes into cells once; later edits leave those cells alone. Cambia marks an entity as
 * changed and keeps its current boxes aside, and renumberings by steps wait in a list that each
 * query applies to its results. Consulta therefore joins the built cells, the pending steps and
 * the boxes aside, in that order. The rest runs builds on a separate thread and shares their parts
 * among threads.
 */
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

// Whether this thread builds grids aside (Construye_Aparte).
thread_local bool construccion_aparte = false;

// Below this many boxes a grid is built on the caller's thread alone.
constexpr size_t Construye_Hilos_Desde = 65536;

bool caja_finita(const Rejilla_Cajas::Caja& c) {
    return std::isfinite(c.x0) && std::isfinite(c.y0) && std::isfinite(c.x1) && std::isfinite(c.y1);
}

} // namespace

// Starts afresh: pending renumberings and boxes aside belong to the previous build and are
// dropped. With `hilos` 0 the thread count follows the number of boxes.
void Rejilla_Cajas::Construye(std::span<const Caja> cajas, double por_celda, size_t hilos) {
    grandes_.clear();
    pendientes_.clear();
    aparte_.clear();
    cambiados_.clear();
    const size_t n = cajas.size();
    if (hilos == 0) hilos = n >= Construye_Hilos_Desde ? Hilos_Disponibles(8) : 1;
    // The finite boxes in their cells; the others handed out by every query.
    std::vector<Caja> finitas;
    // The caller's boxes are used in place; a copy is made only once a box with an infinite or NaN
    // coordinate turns up, as such a box has no cell.
    std::span<const Caja> en_celdas = cajas;
    for (size_t i = 0; i < n; ++i)
        if (!caja_finita(cajas[i])) {
            finitas.reserve(n);
            for (size_t k = 0; k < n; ++k) {
                if (caja_finita(cajas[k])) finitas.push_back(cajas[k]);
                else grandes_.push_back(cajas[k].id);
            }
            en_celdas = finitas;
            break;
        }
    celdas_ = Celdas_Niveles::De_Ids(en_celdas, por_celda, hilos, [](size_t k, const std::function<void(size_t)>& parte) {
        Construccion_Reparte(k, parte);
    });
    construida_ = true;
    // Both lists are empty by now, so this only clears the counts, maps and marks derived from
    // them.
    aparte_rehace();
    std::sort(grandes_.begin(), grandes_.end());
    // An entity with several such boxes was added once per box.
    grandes_.erase(std::unique(grandes_.begin(), grandes_.end()), grandes_.end());
}

// Compares the build only; pending renumberings and boxes aside are not looked at.
bool Rejilla_Cajas::Misma_Construccion(const Rejilla_Cajas& o) const {
    return construida_ == o.construida_ && celdas_ == o.celdas_ && grandes_ == o.grandes_;
}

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
        // For example 5000 ids with a largest of 80000 come here, since 80000 / 16 is 5000, and
        // need 1251 words.
        std::vector<uint64_t> marcas(size_t(mayor) / 64 + 1, 0);
        for (const int32_t id : ids) marcas[uint32_t(id) >> 6] |= uint64_t(1) << (uint32_t(id) & 63);
        ids.clear();
        // Each turn takes the lowest set bit and clears it, so ids come out ascending: bits 0 and
        // 3 of word 2 give 128 and 131.
        for (size_t k = 0; k < marcas.size(); ++k)
            for (uint64_t m = marcas[k]; m != 0; m &= m - 1) ids.push_back(int32_t(k * 64 + size_t(std::countr_zero(m))));
        return;
    } else {
        std::vector<int32_t> otro(n);
        int32_t* de = ids.data();
        int32_t* a = otro.data();
        // One stable pass per 11-bit digit, lowest first, ending when the largest id has no digits
        // left: a largest id of 1000000 needs two passes.
        for (int desplaza = 0; desplaza < 32 && (mayor >> desplaza) != 0; desplaza += 11) {
            // Counts sit one place up, so after the running sum each entry is the first position
            // of its digit.
            size_t cuenta[2049] = {};
            for (size_t i = 0; i < n; ++i) ++cuenta[((uint32_t(de[i]) >> desplaza) & 2047) + 1];
            for (size_t k = 1; k <= 2048; ++k) cuenta[k] += cuenta[k - 1];
            for (size_t i = 0; i < n; ++i) a[cuenta[(uint32_t(de[i]) >> desplaza) & 2047]++] = de[i];
            std::swap(de, a);
        }
        // After an odd number of passes the sorted ids lie in the second buffer.
        if (de != ids.data()) ids.swap(otro);
    }
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

} // namespace

// `cortes` must be ascending. With cuts 3 and 7, removing turns 5 into 4, 9 into 7, and 7 into
// Quitado; inserting turns 5 into 6 and 7 into 9, as a cut equal to the id also counts.
int32_t Rejilla_Cajas::Escalones::operator()(int32_t id) const {
    if (id == Quitado || id < 0) return Quitado;
    if (quita) {
        const auto q = std::lower_bound(cortes.begin(), cortes.end(), id);
        if (q != cortes.end() && *q == id) return Quitado;
        return id - int32_t(q - cortes.begin());
    }
    return id + int32_t(std::upper_bound(cortes.begin(), cortes.end(), id) - cortes.begin());
}

// Same mapping as operator() for an ascending list, in one walk over ids and cuts together.
// Writing in place is possible because the write position never passes the read position, and the
// result stays ascending for the next step.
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
    return celdas_.Celdas_Visitadas(x0, y0, x1, y1);
}

// A single box falls under the stricter limit of mejor_barrer.
bool Rejilla_Cajas::Consulta(double x0, double y0, double x1, double y1, std::vector<int32_t>& ids) const {
    const Consulta_Caja c{x0, y0, x1, y1};
    return Consulta(std::span<const Consulta_Caja>(&c, 1), ids);
}

bool Rejilla_Cajas::mejor_barrer(std::span<const Consulta_Caja> cajas) const {
    // One box over a quarter of the first level's cells is left to a scan; many boxes, whose
    // candidates are gathered in one pass, only when they add up to all its cells.
    const Reja_Celdas* base = celdas_.Base();
    uint64_t total = 0;
    for (const Consulta_Caja& q : cajas) {
        // Written as negations so that a NaN coordinate, like a reversed box, also sends the
        // caller to a scan.
        if (!(q.x0 <= q.x1) || !(q.y0 <= q.y1)) return true;
        if (base && base->marco.Toca(q.x0, q.y0, q.x1, q.y1))
            total += uint64_t(base->col(q.x1) - base->col(q.x0) + 1) * uint64_t(base->fil(q.y1) - base->fil(q.y0) + 1);
    }
    const uint64_t nc = base ? uint64_t(base->nx) * uint64_t(base->ny) : 1;
    // On 100 by 100 cells one box over 2550 cells gives 10200 and is left to a scan; several boxes
    // must add up to more than 10000. Grids of 16 cells or fewer are not refused on size.
    return total * (cajas.size() == 1 ? 4 : 1) > nc && nc > 16;
}

// May add an id several times, once per cell, box or query it meets; Consulta drops the repeats.
void Rejilla_Cajas::aparte_toca(const Consulta_Caja& q, std::vector<int32_t>& ids) const {
    const auto toca = [&](const Caja& b) {
        if (b.id != Quitado && b.x0 <= q.x1 && q.x0 <= b.x1 && b.y0 <= q.y1 && q.y0 <= b.y1) ids.push_back(b.id);
    };
    const Reja_Celdas* base = celdas_.Base();
    // Few boxes aside, or a query over more cells than there are boxes: each box is looked at;
    // otherwise those of the cells the query meets.
    const int32_t cx0 = base ? base->col(q.x0) : 0, cx1 = base ? base->col(q.x1) : 0;
    const int32_t cy0 = base ? base->fil(q.y0) : 0, cy1 = base ? base->fil(q.y1) : 0;
    // With 200 live boxes, a query over 100 cells looks at each box and one over 99 goes by cells.
    if (!base || aparte_vivas_ <= 64 || uint64_t(cx1 - cx0 + 1) * uint64_t(cy1 - cy0 + 1) * 2 >= aparte_vivas_) {
        for (const Caja& b : aparte_) toca(b);
        return;
    }
    for (int32_t cy = cy0; cy <= cy1; ++cy)
        for (int32_t cx = cx0; cx <= cx1; ++cx)
            if (const auto e = aparte_celdas_.find(uint64_t(cy) * uint64_t(base->nx) + uint64_t(cx)); e != aparte_celdas_.end())
                for (const uint32_t s : e->second) toca(aparte_[s]);
    for (const uint32_t s : aparte_grandes_) toca(aparte_[s]);
}

// False means no answer, with `ids` empty: the caller has to scan for itself. True gives ascending
// ids without repeats, in the current numbering.
bool Rejilla_Cajas::Consulta(std::span<const Consulta_Caja> cajas, std::vector<int32_t>& ids) const {
    ids.clear();
    if (!construida_ || cajas.empty() || mejor_barrer(cajas)) return false;
    for (const Consulta_Caja& q : cajas)
        celdas_.Listas(q.x0, q.y0, q.x1, q.y1, [&](const int32_t* a, const int32_t* b, const Celdas_Niveles::Caja* c) {
            // A list that comes without boxes is taken whole, with no test per item.
            if (!c) {
                ids.insert(ids.end(), a, b);
                return;
            }
            for (; a != b; ++a, ++c)
                if (!(c->x0 > q.x1 || c->x1 < q.x0 || c->y0 > q.y1 || c->y1 < q.y0)) ids.push_back(*a);
        });
    ids.insert(ids.end(), grandes_.begin(), grandes_.end());
    // Entries of entities gone since the build (renumbered whole) are dropped before sorting.
    std::erase_if(ids, [](int32_t id) { return id < 0; });
    ordena_unicos(ids);
    // Oldest step first, as each one expects the numbering left by the one before, and each needs
    // the ids ascending.
    for (const auto& p : pendientes_) p.Ordenados(ids);
    if (!cambiados_.empty()) {
        // The grid's boxes of changed entities no longer count; their current boxes do.
        std::erase_if(ids, [this](int32_t id) { return cambiado(id); });
        // Ids before this position are already ascending, so only the added tail is sorted and
        // then merged in.
        const size_t antes = ids.size();
        for (const Consulta_Caja& q : cajas) aparte_toca(q, ids);
        if (ids.size() > antes) {
            std::sort(ids.begin() + ptrdiff_t(antes), ids.end());
            std::inplace_merge(ids.begin(), ids.begin() + ptrdiff_t(antes), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        }
    }
    return true;
}

// Keeps a bit per id for quick tests and a list for walking; id 130 is bit 2 of word 2. The early
// return keeps the list free of repeats.
void Rejilla_Cajas::marca(int32_t id) {
    if (id < 0 || cambiado(id)) return;
    if (size_t(id) / 64 >= marcas_.size()) marcas_.resize(size_t(id) / 64 + 1, 0);
    marcas_[size_t(id) / 64] |= uint64_t(1) << (size_t(id) % 64);
    cambiados_.push_back(id);
}

// Gives the range of first-level cells a box covers, or false when there is no such level or the
// box covers too many. aparte_pon and aparte_quita both rely on it, so a box must get the same
// answer when it is taken out as when it was put in.
bool Rejilla_Cajas::celdas_aparte(const Caja& k, int32_t& cx0, int32_t& cy0, int32_t& cx1, int32_t& cy1) const {
    if (!celdas_.Base()) return false;
    const Reja_Celdas& b = *celdas_.Base();
    cx0 = b.col(k.x0), cx1 = b.col(k.x1), cy0 = b.fil(k.y0), cy1 = b.fil(k.y1);
    return int64_t(cx1 - cx0 + 1) * int64_t(cy1 - cy0 + 1) <= Celdas_Niveles::Celdas_Por_Item;
}

// The cells store the box's position in `aparte_`, so boxes there may not move until aparte_rehace
// numbers them again.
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
    const uint64_t nx = uint64_t(celdas_.Base()->nx);
    for (int32_t cy = cy0; cy <= cy1; ++cy)
        for (int32_t cx = cx0; cx <= cx1; ++cx) aparte_celdas_[uint64_t(cy) * nx + uint64_t(cx)].push_back(s);
}

// The slot stays in place, marked Quitado, because other lists hold positions. The entry in
// `aparte_de_` is left for the caller to erase.
void Rejilla_Cajas::aparte_quita(uint32_t s) {
    const auto fuera = [s](std::vector<uint32_t>& v) {
        // Order within a list does not matter, so the last element fills the gap.
        if (const auto k = std::find(v.begin(), v.end(), s); k != v.end()) *k = v.back(), v.pop_back();
    };
    Caja& k = aparte_[s];
    // A slot already let go must not lower the live count twice.
    if (k.id == Quitado) return;
    int32_t cx0, cy0, cx1, cy1;
    if (!celdas_aparte(k, cx0, cy0, cx1, cy1)) {
        fuera(aparte_grandes_);
    } else {
        const uint64_t nx = uint64_t(celdas_.Base()->nx);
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

// Closes the gaps by putting the live boxes back one by one, which gives them new positions and
// rebuilds the maps.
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
    // The marks must be empty before marca runs, or it would take each id as already listed and
    // lose it.
    marcas_.clear();
    for (const int32_t id : ids) marca(id);
}

// Replaces all of the entity's boxes. With no boxes given, the mark alone remains and queries stop
// returning the entity.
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

// `nuevo` is indexed by the current id. With {0, -1, 1} and `ninguno` -1, id 1 goes and id 2
// becomes 1; ids beyond the table go too.
void Rejilla_Cajas::Renumera(std::span<const int32_t> nuevo, int32_t ninguno) {
    // The stored ids must first reach the current numbering, which is the one `nuevo` starts from.
    toma_pendientes();
    const auto mapa = [&](int32_t id) {
        if (id == Quitado || id < 0 || size_t(id) >= nuevo.size() || nuevo[size_t(id)] == ninguno) return Quitado;
        return nuevo[size_t(id)];
    };
    // The lists stay ascending when the new ids keep the order of the old.
    int32_t antes = INT32_MIN;
    bool creciente = true;
    for (const int32_t v : nuevo)
        if (v != ninguno) creciente = creciente && v > antes, antes = v;
    // Ids that are gone stay in their cells as Quitado; Consulta filters them out.
    for (int32_t& id : celdas_.Valores()) id = mapa(id);
    celdas_.Ascendentes(celdas_.Ascendentes() && creciente);
    for (int32_t& id : grandes_) id = mapa(id);
    std::sort(grandes_.begin(), grandes_.end());
    std::erase(grandes_, Quitado);
    ajusta_resto(mapa);
}

// Puts off rewriting the grid: only the cuts are stored, and queries translate their results. The
// cost of a query grows with each stored step, so the seventeenth makes toma_pendientes write them
// all in.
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
    // The threads write disjoint ranges: 300001 ids over 4 threads split at 75000, 150000 and
    // 225000.
    const std::span<int32_t> ids = celdas_.Valores();
    const size_t n = ids.size(), hilos = n < 200000 ? 1 : Hilos_Disponibles(4);
    En_Paralelo(hilos, [&](size_t k) {
        const size_t hasta = n * (k + 1) / hilos;
        for (size_t i = n * k / hilos; i < hasta; ++i) ids[i] = todas(ids[i]);
    });
    for (int32_t& id : grandes_) id = todas(id);
    // The steps keep the order of ids, so the list stays ascending without a new sort.
    std::erase(grandes_, Quitado);
    pendientes_.clear();
}

namespace {
std::mutex retencion_m;
std::condition_variable retencion_cv;
bool retenidas = false;
} // namespace

// Holds back builds that have not yet begun; one already past its wait runs on.
void Construye_Aparte_Retiene(bool retener) {
    {
        std::lock_guard l(retencion_m);
        retenidas = retener;
    }
    retencion_cv.notify_all();
}

// Threads of its own are used only on a thread started by Construye_Aparte. The call returns after
// all parts have ended, and the failure of the lowest-numbered part is then thrown again.
void Construccion_Reparte(size_t n, const std::function<void(size_t)>& parte) {
    if (n <= 1 || !construccion_aparte) return En_Paralelo(n, parte);
    std::vector<std::exception_ptr> fallos(n);
    const auto corre = [&](size_t k) {
        // An exception leaving a thread's function would end the program, so it is kept for the
        // caller's thread.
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
    // The number of threads started tells where to go on: with n = 4 and two started, part 3 runs
    // here.
    for (size_t k = hilos.size() + 1; k < n; ++k) corre(k);
    // The threads use local variables by reference, so they are joined before anything is thrown.
    for (std::thread& h : hilos) h.join();
    for (const std::exception_ptr& f : fallos)
        if (f) std::rethrow_exception(f);
}

// The thread is detached, so whatever `construye` refers to must live until the future is ready.
std::shared_future<void> Construye_Aparte(std::function<void()> construye) {
    std::promise<void> hecho;
    std::shared_future<void> lista = hecho.get_future().share();
    std::thread([f = std::move(construye), h = std::move(hecho)]() mutable {
        {
            std::unique_lock l(retencion_m);
            retencion_cv.wait(l, [] { return !retenidas; });
        }
        construccion_aparte = true;
        // A failure is not passed on: the future becomes ready either way, and who waits must
        // check the result itself.
        try {
            f();
        } catch (...) {
        }
        h.set_value();
    }).detach();
    return lista;
}

// Points count from 1 and element 0 is skipped, so ids match array positions. With arrays of 101
// elements and n = 500, n becomes 100; empty arrays give 0.
void Rejilla_De_Puntos(Rejilla_Cajas& r, std::span<const double> X, std::span<const double> Y, int32_t n) {
    n = std::max(std::min<int32_t>(n, int32_t(std::min(X.size(), Y.size())) - 1), 0);
    Vector_Sin_Ceros<Rejilla_Cajas::Caja> cajas(static_cast<size_t>(n));
    const size_t hilos = size_t(n) >= Construye_Hilos_Desde ? Hilos_Disponibles(8) : 1;
    Construccion_Reparte(hilos, [&](size_t k) {
        const size_t hasta = size_t(n) * (k + 1) / hilos;
        // Each point is a box of no size, and each element is written by exactly one part.
        for (size_t i = size_t(n) * k / hilos; i < hasta; ++i) cajas[i] = {int32_t(i + 1), X[i + 1], Y[i + 1], X[i + 1], Y[i + 1]};
    });
    r.Construye(cajas);
}

} // namespace qlm
