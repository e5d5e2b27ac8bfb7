/*
 * Keeps computed axes under the exact input that produced them, in one shared list. A request is
 * hashed over its vertices and settings, looked up, and on a miss computed and appended. The list
 * runs from least to most recently used, so the front entry is the one dropped when it is full.
 */
#include "view/eje_cache.h"

#include <QHash>
#include <algorithm>
#include <bit>

namespace qlm {

namespace {

// Enough for every axis of a drawing and the alignments beside it.
constexpr size_t Cache_Maximo = 48;

void mezcla(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
void mezcla(uint64_t& h, double v) { mezcla(h, std::bit_cast<uint64_t>(v)); }
void mezcla(uint64_t& h, const QString& s) { mezcla(h, uint64_t(qHash(s))); }

} // namespace

uint64_t Eje_Huella(const Eje_Entrada& e) {
    uint64_t h = uint64_t(e.Vertices.size());
    for (const Eje_Vertice& v : e.Vertices) {
        mezcla(h, v.X);
        mezcla(h, v.Y);
        // The cast through uint32_t picks the integer overload and keeps the upper half zero: -1
        // is mixed as 4294967295.
        mezcla(h, uint64_t(uint32_t(v.Punto)));
        mezcla(h, v.Codigo);
    }
    mezcla(h, uint64_t(uint32_t(e.Tipo)));
    mezcla(h, uint64_t(uint32_t(e.Eje_Actual)));
    mezcla(h, uint64_t(uint32_t(e.Tipo_Acuerdo)));
    mezcla(h, uint64_t(uint32_t(e.Transv_P_Sing)));
    const Eje_Ajustes_Datos& a = e.Ajustes;
    for (double v : {a.PK_Origen, a.Intervalo, a.Ancho_Izq, a.Ancho_Drc, a.Desplado_Izqu, a.Desplado_Dcha, a.Altura,
                     a.Altura_Esp})
        mezcla(h, v);
    for (const QString* s : {&a.Dibujar_Trans, &a.Etiq_Tras, &a.Etiq_Vert, &a.Etiq_Esp}) mezcla(h, *s);
    for (int32_t c : {a.Color_Eje, a.Color_Espec, a.Colro_Texto, a.Colro_Tex_ESp}) mezcla(h, uint64_t(uint32_t(c)));
    return h;
}

// The hash only sieves; the full comparison decides. With entries A, B, C, D a hit on B leaves A,
// C, D, B. The pointer holds until the next lookup or insertion, which may move the entries.
Eje_Cache_Entrada* Eje_Cache_Busca(const Eje_Entrada& e) {
    const uint64_t h = Eje_Huella(e);
    auto& v = Eje_Cache.Entradas;
    for (size_t i = v.size(); i-- > 0;) {
        if (v[i].Huella != h || !(v[i].Entrada == e)) continue;
        if (i + 1 != v.size()) std::rotate(v.begin() + ptrdiff_t(i), v.begin() + ptrdiff_t(i) + 1, v.end());
        return &v.back();
    }
    return nullptr;
}

Eje_Cache_Entrada& Eje_Cache_Calcula(const Eje_Entrada& e) {
    if (Eje_Cache_Entrada* c = Eje_Cache_Busca(e)) return *c;
    auto& v = Eje_Cache.Entradas;
    if (v.size() >= Cache_Maximo) v.erase(v.begin());
    ++Eje_Cache.Calculos;
    // The result is computed before the append, so a computation that throws stores no entry.
    v.push_back(Eje_Cache_Entrada{Eje_Huella(e), e, std::make_shared<const Eje_Resultado>(Eje_Calcula(e)), false});
    return v.back();
}

} // namespace qlm
