#include "core/arreglo.h"
#include "core/en_paralelo.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <bit>
#include <new>
#include <cstring>
#include <vector>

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

void Arreglo<QString>::Llena_Por_Claves(std::span<const int32_t> claves, qsizetype (*texto)(int32_t, char16_t*)) {
    const size_t n = claves.size();
    if (n >= size_t(INT32_MAX)) Lanza_Desbordamiento();
    constexpr size_t kPalabras = size_t(kClaves_Texto) / 64;
    const size_t partes = n >= 200000 ? Hilos_Disponibles(8) : 1;
    // The keys met, a bit each, and before each word of bits the keys met below it: a key's rank
    // among the keys met is where its text's entry is listed.
    const std::unique_ptr<std::atomic<uint64_t>[]> bits(new std::atomic<uint64_t>[kPalabras]);
    for (size_t k = 0; k < kPalabras; ++k) bits[k].store(0, std::memory_order_relaxed);
    std::atomic<bool> fuera{false};
    En_Paralelo(partes, [&](size_t k) {
        for (size_t j = k * n / partes; j < (k + 1) * n / partes; ++j) {
            const int32_t c = claves[j];
            if (c < 0 || c >= kClaves_Texto) {
                fuera = true;
                return;
            }
            const uint64_t b = uint64_t(1) << (c & 63);
            if (!(bits[size_t(c) >> 6].load(std::memory_order_relaxed) & b)) bits[size_t(c) >> 6].fetch_or(b, std::memory_order_relaxed);
        }
    });
    if (fuera) Lanza_Subindice();
    bits[0].fetch_and(~uint64_t(1));  // key 0 is the null text, no entry
    std::vector<uint32_t> antes(kPalabras + 1, 0);
    for (size_t k = 0; k < kPalabras; ++k) antes[k + 1] = antes[k] + uint32_t(std::popcount(bits[k].load(std::memory_order_relaxed)));
    const size_t distintas = antes[kPalabras];
    // Each key's text once, in key order: every range of words writes its own characters, at
    // offsets from 0; the buffers are then laid one after the other and the offsets moved.
    std::vector<uint32_t> entrada(distintas);
    std::vector<uint8_t> largo(distintas);
    const size_t tramos = distintas >= 20000 ? partes : 1;
    std::vector<std::vector<char16_t>> buffers(tramos);
    En_Paralelo(tramos, [&](size_t t) {
        std::vector<char16_t>& car = buffers[t];
        const size_t desde = t * kPalabras / tramos, hasta = (t + 1) * kPalabras / tramos;
        car.reserve((antes[hasta] - antes[desde]) * 10);
        char16_t b[24];
        for (size_t k = desde; k < hasta; ++k) {
            uint32_t r = antes[k];
            for (uint64_t w = bits[k].load(std::memory_order_relaxed); w; w &= w - 1, ++r) {
                const int32_t c = int32_t(k * 64 + size_t(std::countr_zero(w)));
                const qsizetype l = std::clamp<qsizetype>(texto(c, b), 0, 16);
                uint32_t e = l == 0 ? kVacio : entero_de(b, l);
                if (!e) {
                    e = uint32_t(car.size());
                    car.push_back(char16_t(l));
                    car.insert(car.end(), b, b + l);
                }
                entrada[r] = e;
                largo[r] = uint8_t(es_entrada(e) ? 1 + l : 0);
            }
        }
    });
    std::vector<uint32_t> base(tramos, 0);
    qsizetype total = 0;
    for (size_t t = 0; t < tramos; ++t) {
        base[t] = uint32_t(total);
        total += qsizetype(buffers[t].size());
    }
    if (total >= qsizetype(kEntero)) Lanza_Desbordamiento();
    QList<char16_t> car(total);
    En_Paralelo(tramos, [&](size_t t) {
        std::copy(buffers[t].begin(), buffers[t].end(), car.data() + base[t]);
        const size_t desde = antes[t * kPalabras / tramos], hasta = antes[(t + 1) * kPalabras / tramos];
        if (base[t] > 0)
            for (size_t r = desde; r < hasta; ++r)
                if (es_entrada(entrada[r])) entrada[r] += base[t];
    });
    // Every slot points at its key's entry (the slots not cleared first: every one is written).
    auto bloque = QTypedArrayData<uint32_t>::allocate(qsizetype(n) + 1);
    if (!bloque.second) throw std::bad_alloc();
    QList<uint32_t> ini(QArrayDataPointer<uint32_t>(bloque, qsizetype(n) + 1));
    uint32_t* casillas = ini.data();
    casillas[0] = kNulo;
    std::vector<qsizetype> cargas(partes, 0);
    En_Paralelo(partes, [&](size_t k) {
        qsizetype carga = 0;
        for (size_t j = k * n / partes; j < (k + 1) * n / partes; ++j) {
            const uint32_t c = uint32_t(claves[j]);
            if (c == 0) {
                casillas[j + 1] = kNulo;
                continue;
            }
            const uint64_t w = bits[c >> 6].load(std::memory_order_relaxed);
            const uint32_t r = antes[c >> 6] + uint32_t(std::popcount(w & ((uint64_t(1) << (c & 63)) - 1)));
            casillas[j + 1] = entrada[r];
            carga += largo[r];
        }
        cargas[k] = carga;
    });
    qsizetype carga = 0;
    for (const qsizetype c : cargas) carga += c;
    ini_ = std::move(ini);
    car_ = std::move(car);
    carga_ = carga;
    nulos_ = 0;
    dimensionado_ = true;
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
    if (nulos_ > 0) return;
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

Arreglo<QString>::Lectura::Lectura(Arreglo& a, int32_t cuenta) : a_(a), cuenta_(std::max(0, cuenta)) {
    a_.Erase();
    a_.dimensionado_ = true;
}

uint32_t* Arreglo<QString>::Lectura::casillas() {
    if (!slot_) {
        // The slots are written in order from here on: sized without filling them first, but
        // for the null texts read so far.
        auto bloque = QTypedArrayData<uint32_t>::allocate(cuenta_);
        if (!bloque.second) throw std::bad_alloc();
        a_.ini_ = QList<uint32_t>(QArrayDataPointer<uint32_t>(bloque, cuenta_));
        slot_ = a_.ini_.data();
        std::fill(slot_, slot_ + i_, kNulo);
    }
    return slot_;
}

void Arreglo<QString>::Lectura::Termina() {
    if (terminada_) return;
    terminada_ = true;
    if (!slot_) {
        // Every text null (or none read): the array keeps their count alone.
        a_.nulos(cuenta_);
        i_ = cuenta_;
        return;
    }
    for (; i_ < cuenta_; ++i_) slot_[i_] = kNulo;
    a_.car_ = QList<char16_t>(car_);
    car_ = QArrayDataPointer<char16_t>();
    a_.carga_ = carga_;
}

// A text's slot: a number, the entry of the same short text met lately, or a new entry. The
// bytes of a short text are compared a word at a time, read past its end where the bytes up to
// fin may be read and masked off.
inline uint32_t Arreglo<QString>::Lectura::entrada(const char* p, qsizetype n, const char* fin) {
    if (n <= 8 && fin - p >= 8) {
        // Up to eight digits at once: the text's bytes moved to the top of a word and led by
        // '0's, checked to be digits and turned into their number.
        if (p[0] != '0' || n == 1) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            const int vacios = int(8 - n) * 8;
            w = vacios ? (w << vacios) | (0x3030303030303030ull >> (64 - vacios)) : w;
            if (((w & 0xF0F0F0F0F0F0F0F0ull) | (((w + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) ==
                0x3333333333333333ull) {
                w -= 0x3030303030303030ull;
                w = ((w * 10) + (w >> 8)) & 0x00FF00FF00FF00FFull;
                w = ((w * 100) + (w >> 16)) & 0x0000FFFF0000FFFFull;
                w = (w * 10000) + (w >> 32);
                return kEntero + uint32_t(w & 0xFFFFFFFFull);
            }
        }
    } else if (n <= kCifras) {
        if (const uint32_t e = entero_de(reinterpret_cast<const unsigned char*>(p), n)) return e;
    }
    if (n > kClave) return nueva(p, n);
    uint64_t w0 = 0, w1 = 0, w2 = 0;
    if (fin - p >= kClave) {
        std::memcpy(&w0, p, 8);
        std::memcpy(&w1, p + 8, 8);
        std::memcpy(&w2, p + 16, 8);
    } else {
        char b[kClave] = {};
        std::memcpy(b, p, size_t(n));
        std::memcpy(&w0, b, 8);
        std::memcpy(&w1, b + 8, 8);
        std::memcpy(&w2, b + 16, 8);
    }
    const auto mascara = [](qsizetype bits) {
        return bits >= 64 ? ~uint64_t(0) : bits <= 0 ? uint64_t(0) : ~uint64_t(0) >> (64 - bits);
    };
    w0 &= mascara(n * 8);
    w1 &= mascara(n * 8 - 64);
    w2 &= mascara(n * 8 - 128);
    uint64_t h = (w0 * 0x9E3779B97F4A7C15ull) ^ (w1 * 0xC2B2AE3D27D4EB4Full) ^ (w2 * 0x165667B19E3779F9ull) ^
                 uint64_t(n);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    Reciente& r = recientes_[size_t(h >> (64 - kBitsRecientes))];
    if (r.n == uint32_t(n) && r.w[0] == w0 && r.w[1] == w1 && r.w[2] == w2) {
        carga_ += n + 1;
        return r.o;
    }
    const uint32_t o = nueva(p, n);
    r.w[0] = w0;
    r.w[1] = w1;
    r.w[2] = w2;
    r.n = uint32_t(n);
    r.o = o;
    return o;
}

const char* Arreglo<QString>::Lectura::Lee(const char* p, const char* fin) {
    const int32_t cuenta = cuenta_;
    int32_t i = i_;
    if (!slot_) {
        // No text but null texts so far: they are counted, not written.
        while (i < cuenta && fin - p >= 2) {
            if (cuenta - i >= 4 && fin - p >= 8) {
                uint64_t w;
                std::memcpy(&w, p, 8);
                if (!w) {
                    i += 4, p += 8;
                    continue;
                }
            }
            uint16_t n;
            std::memcpy(&n, p, 2);
            if (n != 0) break;
            ++i, p += 2;
        }
        i_ = i;
        if (i == cuenta || fin - p < 2) return p;
        casillas();
    }
    uint32_t* const slot = slot_;
    while (i < cuenta && fin - p >= 2) {
        uint16_t n;
        std::memcpy(&n, p, 2);
        if (n == 0) {
            // A run of null texts (the labels of a survey are mostly none): four at a time.
            slot[i++] = kNulo;
            p += 2;
            for (uint64_t w; cuenta - i >= 4 && fin - p >= 8; i += 4, p += 8) {
                std::memcpy(&w, p, 8);
                if (w) break;
                slot[i] = slot[i + 1] = slot[i + 2] = slot[i + 3] = kNulo;
            }
            continue;
        }
        if (fin - p - 2 < n) break;
        p += 2;
        slot[i++] = entrada(p, n, fin);
        p += n;
    }
    i_ = i;
    return p;
}

void Arreglo<QString>::Lectura::Anade(const char* p, qsizetype n) {
    if (i_ >= cuenta_) Lanza_Subindice();
    if (n == 0) {
        if (slot_) slot_[i_] = kNulo;
        ++i_;
        return;
    }
    const uint32_t e = entrada(p, n, p + n);
    casillas()[i_++] = e;
}

// A new entry at the end of the characters: its length, then its text decoded.
uint32_t Arreglo<QString>::Lectura::nueva(const char* p, qsizetype n) {
    const qsizetype cabecera = n < qsizetype(kLargoCorto) ? 1 : 2;
    const qsizetype o = car_.size;
    if (o + cabecera + n >= qsizetype(kEntero)) Lanza_Desbordamiento();
    if (car_.freeSpaceAtEnd() < cabecera + n) car_.reallocateAndGrow(QArrayData::GrowsAtEnd, cabecera + n);
    char16_t* d = car_.data() + o;
    if (cabecera == 1) {
        *d++ = char16_t(n);
    } else {
        *d++ = char16_t(kLargoCorto | uint32_t(n >> 16));
        *d++ = char16_t(n & 0xFFFF);
    }
    Cp1252_Decodifica_En(p, n, d);
    car_.size = o + cabecera + n;
    carga_ += cabecera + n;
    return uint32_t(o);
}

} // namespace qlm
