#include "core/arreglo.h"

#include <array>
#include <cstring>

namespace qlm {

void Arreglo<QString>::pon_vista(int32_t i, QStringView s) {
    if (s.isEmpty()) {
        pon_entrada(i, kVacio);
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
    if (n > 0x7FFFFFFF || o + cabecera + n >= qsizetype(kVacio)) Lanza_Desbordamiento();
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
        if (o >= kVacio) continue;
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

} // namespace qlm
