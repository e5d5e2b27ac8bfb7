#include "core/arreglo.h"
#include "platform/cp1252.h"

#include <array>
#include <cstring>

namespace qlm {

void Arreglo<QString>::pon_vista(int32_t i, QStringView s) {
    if (s.isEmpty()) {
        pon_entrada(i, kVacio);
        return;
    }
    if (const uint32_t e = entero_de(s.utf16(), s.size())) {
        pon_entrada(i, e);
        return;
    }
    // Characters of this very buffer (a slot written from another's view) move when it grows.
    const char16_t* d = s.utf16();
    if (d >= car_.constData() && d < car_.constData() + car_.size()) {
        const QString copia = s.toString();
        pon_vista(i, QStringView(copia));
        return;
    }
    const qsizetype n = s.size();
    const qsizetype cabecera = n < qsizetype(kLargoCorto) ? 1 : 2;
    const qsizetype o = car_.size();
    if (o + cabecera + n >= qsizetype(kEntero)) Lanza_Desbordamiento();
    car_.resize(o + cabecera + n);
    char16_t* p = car_.data() + o;
    if (cabecera == 1) {
        *p++ = char16_t(n);
    } else {
        *p++ = char16_t(kLargoCorto | uint32_t(n >> 16));
        *p++ = char16_t(n & 0xFFFF);
    }
    std::memcpy(p, d, size_t(n) * sizeof(char16_t));
    pon_entrada(i, uint32_t(o));
    compacta_si_conviene();
}

// Copies the entries still pointed at into a new buffer. Slots that shared an entry share its
// copy as long as a small table of recent entries remembers it (a repeated code always does).
void Arreglo<QString>::compacta() {
    QList<char16_t> nuevo;
    nuevo.reserve(carga_);
    struct Visto {
        uint32_t viejo = kNulo, nuevo = 0;
    };
    std::array<Visto, 4096> vistos{};
    uint32_t* slot = ini_.data();
    for (qsizetype i = 0; i < ini_.size(); ++i) {
        const uint32_t o = slot[i];
        if (!es_entrada(o)) continue;
        Visto& v = vistos[(o * 2654435761u) >> 20];
        if (v.viejo == o) {
            slot[i] = v.nuevo;
            continue;
        }
        const qsizetype largo = largo_entrada(o);
        const uint32_t destino = uint32_t(nuevo.size());
        nuevo.append(car_.cbegin() + o, car_.cbegin() + o + largo);
        v = {o, destino};
        slot[i] = destino;
    }
    car_ = std::move(nuevo);
}

Arreglo<QString>::Lectura::Lectura(Arreglo& a, int32_t cuenta) : a_(a) {
    a_.Erase();
    a_.dimensionado_ = true;
    a_.ini_.reserve(cuenta);
}

void Arreglo<QString>::Lectura::Anade(const char* p, qsizetype n) {
    Arreglo& a = a_;
    if (n == 0) {
        a.ini_.append(kNulo);
        return;
    }
    if (const uint32_t e = entero_de(reinterpret_cast<const unsigned char*>(p), n)) {
        a.ini_.append(e);
        return;
    }
    Reciente* r = nullptr;
    uint64_t h = 0;
    if (n <= kClave) {
        h = uint64_t(n) * 0x9E3779B97F4A7C15ull;
        for (qsizetype k = 0; k < n; ++k) h = (h ^ uint8_t(p[k])) * 0x100000001B3ull;
        h = (h ^ (h >> 29)) | 1; // never 0, the mark of an unused entry
        r = &recientes_[size_t(h >> 32) & (recientes_.size() - 1)];
        if (r->h == h && a.largo_entrada(r->o) == n + 1 && std::memcmp(r->bytes, p, size_t(n)) == 0) {
            a.ini_.append(r->o);
            a.carga_ += n + 1;
            return;
        }
    }
    const qsizetype cabecera = n < qsizetype(kLargoCorto) ? 1 : 2;
    const qsizetype o = a.car_.size();
    if (o + cabecera + n >= qsizetype(kEntero)) Lanza_Desbordamiento();
    a.car_.resize(o + cabecera + n);
    char16_t* d = a.car_.data() + o;
    if (cabecera == 1) {
        *d++ = char16_t(n);
    } else {
        *d++ = char16_t(kLargoCorto | uint32_t(n >> 16));
        *d++ = char16_t(n & 0xFFFF);
    }
    Cp1252_Decodifica_En(p, n, d);
    a.ini_.append(uint32_t(o));
    a.carga_ += cabecera + n;
    if (r) {
        r->h = h;
        r->o = uint32_t(o);
        std::memcpy(r->bytes, p, size_t(n));
    }
}

} // namespace qlm
