// A LAZ writer for the tests and benchmarks: the exact mirror of the reader's decoder (the same
// models, driven by the same state), so that a plain LAS file made here can be compressed and
// decompressed back. Point formats 0 to 5 are written point by point, formats 6 to 10 in layers;
// in chunks with a chunk table of fixed or variable chunk sizes. It never enters the program.
#pragma once

#include "laz_codificador.h"
#include "laz_escritor14.h"

#include <QByteArray>

namespace qlm::laz_prueba {

namespace detalle {

inline void pon32(QByteArray& b, uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); }

// Where the items of a point format lie in its record (-1: not in the format).
struct Disposicion {
    int tiempo = -1, color = -1, onda = -1, base = 0;    // base: the record without extra bytes
    bool nir = false;
    explicit Disposicion(int f) {
        if (f < 6) {
            tiempo = f == 1 || f >= 3 ? 20 : -1;
            color = f == 2 ? 20 : f == 3 || f == 5 ? 28 : -1;
            onda = f == 4 ? 28 : f == 5 ? 34 : -1;
            static const int bases[] = {20, 28, 26, 34, 57, 63};
            base = bases[f];
        } else {
            color = f == 7 || f == 8 || f == 10 ? 30 : -1;
            nir = f == 8 || f == 10;
            onda = f == 9 ? 30 : f == 10 ? 38 : -1;
            static const int bases[] = {30, 36, 38, 59, 67};
            base = bases[f - 6];
        }
    }
};

// One chunk of formats 0 to 5: the raw first point, then one stream for every item.
inline QByteArray trozo_puntual(const uint8_t* p, uint32_t nc, int formato, uint16_t largo) {
    const Disposicion o(formato);
    const size_t extra = largo - size_t(o.base);
    Codificador e;
    Escribe_Punto10 p10;
    Escribe_Tiempo t11(true);
    Escribe_Color12 c12;
    Escribe_Onda13 w13;
    Escribe_Bytes eb(extra);
    p10.Inicia(p);
    if (o.tiempo >= 0) t11.Inicia(p + o.tiempo);
    if (o.color >= 0) c12.Inicia(p + o.color);
    if (o.onda >= 0) w13.Inicia(p + o.onda);
    if (extra) eb.Inicia(p + o.base);
    QByteArray b(reinterpret_cast<const char*>(p), largo);
    for (uint32_t k = 1; k < nc; ++k) {
        p += largo;
        p10.Escribe(e, p);
        if (o.tiempo >= 0) t11.Escribe(e, p + o.tiempo);
        if (o.color >= 0) c12.Escribe(e, p + o.color);
        if (o.onda >= 0) w13.Escribe(e, p + o.onda);
        if (extra) eb.Escribe(e, p + o.base);
    }
    e.Fin();
    return b.append(reinterpret_cast<const char*>(e.Sale.data()), qsizetype(e.Sale.size()));
}

// One chunk of formats 6 to 10: the raw first point, the count, every layer's size, the layers.
inline QByteArray trozo_capas(const uint8_t* p, uint32_t nc, int formato, uint16_t largo, bool v4) {
    const Disposicion o(formato);
    const size_t extra = largo - size_t(o.base);
    Escribe_Punto14 p14;
    Escribe_Color14 c14(o.nir, v4);
    Escribe_Onda14 w14(v4);
    Escribe_Bytes14 b14(extra, v4);
    uint32_t contexto = 0;
    p14.Inicia(p, contexto);
    if (o.color >= 0) c14.Inicia(p + o.color, contexto);
    if (o.onda >= 0) w14.Inicia(p + o.onda, contexto);
    if (extra) b14.Inicia(p + o.base, contexto);
    QByteArray b(reinterpret_cast<const char*>(p), largo);
    if (nc < 2) return b;
    for (uint32_t k = 1; k < nc; ++k) {
        p += largo;
        contexto = v4 ? p14.actual : 0;   // the channel the other items follow, as the reader has it
        p14.Escribe(p, contexto);
        if (o.color >= 0) c14.Escribe(p + o.color, contexto);
        if (o.onda >= 0) w14.Escribe(p + o.onda, contexto);
        if (extra) b14.Escribe(p + o.base, contexto);
    }
    std::vector<Capa_Escrita*> capas;
    for (auto& c : p14.c) capas.push_back(&c);
    if (o.color >= 0) capas.push_back(&c14.c[0]);
    if (o.nir) capas.push_back(&c14.c[1]);
    if (o.onda >= 0) capas.push_back(&w14.c[0]);
    for (auto& c : b14.c) capas.push_back(&c);
    pon32(b, nc);
    for (size_t i = 0; i < capas.size(); ++i) {
        capas[i]->E.Fin();
        if (i > 0 && !capas[i]->Cambia) capas[i]->E.Sale.clear();   // the coordinates always go
        pon32(b, uint32_t(capas[i]->E.Sale.size()));
    }
    for (Capa_Escrita* c : capas) b.append(reinterpret_cast<const char*>(c->E.Sale.data()), qsizetype(c->E.Sale.size()));
    return b;
}

} // namespace detalle

// Compresses a plain LAS file (point formats 0 to 10) into LAZ: chunks of `trozo` points, or, with
// `propios`, the chunk sizes given there (each chunk then states its own count); for formats 0
// to 5, `trozo` 0 without `propios` writes the older layout, one stream without chunks or table.
// Formats 6 to 10 are written with items of version 3, or 4 with `v4`.
inline QByteArray Comprime_Las(const QByteArray& las, uint32_t trozo, const std::vector<uint32_t>& propios = {}, bool v4 = false) {
    const auto* d = reinterpret_cast<const uint8_t*>(las.constData());
    const uint16_t cab = le_prueba<uint16_t>(d + 94);
    const uint32_t inicio = le_prueba<uint32_t>(d + 96);
    const int formato = d[104];
    const uint16_t largo = le_prueba<uint16_t>(d + 105);
    uint64_t cuenta = le_prueba<uint32_t>(d + 107);
    if (d[25] >= 4 && cab >= 375) cuenta = std::max<uint64_t>(cuenta, le_prueba<uint64_t>(d + 247));
    const bool capas = formato >= 6;
    // The items: type, size, version.
    const detalle::Disposicion o(formato);
    std::vector<uint16_t> el;
    if (capas) {
        const uint16_t v = v4 ? 4 : 3;
        el = {10, 30, v};
        if (o.color >= 0) el.insert(el.end(), {uint16_t(o.nir ? 12 : 11), uint16_t(o.nir ? 8 : 6), v});
        if (o.onda >= 0) el.insert(el.end(), {13, 29, v});
        if (largo > o.base) el.insert(el.end(), {14, uint16_t(largo - o.base), v});
    } else {
        el = {6, 20, 2};
        if (o.tiempo >= 0) el.insert(el.end(), {7, 8, 2});
        if (o.color >= 0) el.insert(el.end(), {8, 6, 2});
        if (o.onda >= 0) el.insert(el.end(), {9, 29, 1});
        if (largo > o.base) el.insert(el.end(), {0, uint16_t(largo - o.base), 2});
    }
    const size_t ne = el.size() / 3, largo_vlr = 34 + 6 * ne;
    const bool sin_trozos = !capas && trozo == 0 && propios.empty();

    QByteArray s = las.left(cab);
    auto* h = reinterpret_cast<uint8_t*>(s.data());
    h[104] = uint8_t(formato | 0x80);
    const uint32_t uno = 1, nuevo_inicio = uint32_t(cab + 54 + largo_vlr);
    std::memcpy(h + 100, &uno, 4);
    std::memcpy(h + 96, &nuevo_inicio, 4);
    QByteArray vlr(int(54 + largo_vlr), '\0');
    auto* v = reinterpret_cast<uint8_t*>(vlr.data());
    std::memcpy(v + 2, "laszip encoded", 14);
    const uint16_t id = 22204, lv = uint16_t(largo_vlr);
    std::memcpy(v + 18, &id, 2), std::memcpy(v + 20, &lv, 2);
    uint8_t* z = v + 54;
    const uint16_t compresor = capas ? 3 : sin_trozos ? 1 : 2;
    std::memcpy(z, &compresor, 2);
    z[4] = 3, z[5] = 4;
    const uint32_t ts = propios.empty() ? trozo : 0xFFFFFFFFu;
    std::memcpy(z + 12, &ts, 4);
    const int64_t menos = -1;
    std::memcpy(z + 16, &menos, 8), std::memcpy(z + 24, &menos, 8);
    const uint16_t ne16 = uint16_t(ne);
    std::memcpy(z + 32, &ne16, 2);
    std::memcpy(z + 34, el.data(), 6 * ne);
    s += vlr;

    std::vector<uint32_t> cuentas = propios;
    if (sin_trozos) cuentas.push_back(uint32_t(cuenta));
    if (cuentas.empty())
        for (uint64_t q = 0; q < cuenta; q += trozo) cuentas.push_back(uint32_t(std::min<uint64_t>(trozo, cuenta - q)));
    QByteArray puntos;
    std::vector<uint32_t> tams;
    const uint8_t* p = d + inicio;
    for (const uint32_t nc : cuentas) {
        const QByteArray t = capas ? detalle::trozo_capas(p, nc, formato, largo, v4) : detalle::trozo_puntual(p, nc, formato, largo);
        tams.push_back(uint32_t(t.size()));
        puntos += t;
        p += size_t(nc) * largo;
    }
    if (sin_trozos) return s + puntos;
    const int64_t tabla = int64_t(s.size()) + 8 + puntos.size();
    s.append(reinterpret_cast<const char*>(&tabla), 8);
    s += puntos;
    // The chunk table.
    detalle::pon32(s, 0);
    detalle::pon32(s, uint32_t(tams.size()));
    Codificador e;
    Entero_Comprimido ic(32, 2, true);
    for (size_t i = 0; i < tams.size(); ++i) {
        if (!propios.empty()) e.Entero(ic, i ? int32_t(cuentas[i - 1]) : 0, int32_t(cuentas[i]), 0);
        e.Entero(ic, i ? int32_t(tams[i - 1]) : 0, int32_t(tams[i]), 1);
    }
    e.Fin();
    s.append(reinterpret_cast<const char*>(e.Sale.data()), qsizetype(e.Sale.size()));
    return s;
}

} // namespace qlm::laz_prueba
