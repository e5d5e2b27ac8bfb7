// The encoder of the tests' LAZ writer (laz_escritor.h): the exact mirror of the reader's
// arithmetic decoder and integer decompressor, and the writers of the point items of formats 0
// to 5, driven by the same state as their readers.
#pragma once

#include "kernels/laz_aritmetico.h"
#include "kernels/laz_elementos.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace qlm::laz_prueba {

using namespace qlm::laz;

// Narrows an interval, starting at base_ and largo_ wide, with each bit, symbol or raw value, and
// sends its top bytes to Sale as they settle. The item writers below each keep the last record and
// their own models: Inicia takes the first record without coding it, then Escribe codes each later
// one against it. Models adapt after each symbol, so values must go out in the order the decoder
// asks for them, through the same models and contexts. One Codificador makes one stream, closed by
// a single call to Fin.
class Codificador {
public:
    // Not final until Fin has run: a later carry can still change bytes already here.
    std::vector<uint8_t> Sale;

    // A 0 keeps the lower x of the interval and a 1 the rest above it, so only a 1 moves base_ and
    // can overflow it.
    void Bit(Modelo_Bit& m, uint32_t s) {
        const uint32_t x = m.Prob0 * (largo_ >> kBit_Desplaza);
        if (s == 0) {
            largo_ = x, ++m.Cuenta0;
        } else {
            const uint32_t b = base_;
            base_ += x, largo_ -= x;
            // base_ wraps at 32 bits; a sum smaller than the old value means a carry into the
            // bytes already sent.
            if (b > base_) acarreo();
        }
        if (largo_ < kLargo_Min) renormaliza();
        if (--m.Faltan == 0) m.Actualiza();
    }
    void Simbolo(Modelo_Simbolos& m, uint32_t s) {
        const uint32_t b = base_;
        // The last symbol has no upper bound in Distribucion, so it takes all that is left of the
        // interval, including what the shift rounds off.
        if (s == m.Ultimo) {
            const uint32_t x = m.Distribucion[s] * (largo_ >> kSim_Desplaza);
            base_ += x, largo_ -= x;
        } else {
            largo_ >>= kSim_Desplaza;
            const uint32_t x = m.Distribucion[s] * largo_;
            base_ += x, largo_ = m.Distribucion[s + 1] * largo_ - x;
        }
        if (b > base_) acarreo();
        if (largo_ < kLargo_Min) renormaliza();
        ++m.Cuentas[s];
        // The model is rebuilt only when its countdown ends, after the symbol is counted; both
        // sides must do it at the same symbol.
        if (--m.Faltan == 0) m.Actualiza();
    }
    // Writes s in n equal-probability bits; s must be below 2^n. Above 19 bits the low 16 go first
    // and the rest after: n = 20 gives 16 and then 4.
    void Bits(int n, uint32_t s) {
        if (n > 19) {
            Bits(16, s & 0xFFFF);
            s >>= 16, n -= 16;
        }
        const uint32_t b = base_;
        base_ += s * (largo_ >>= n);
        if (b > base_) acarreo();
        if (largo_ < kLargo_Min) renormaliza();
    }
    void Entero32(uint32_t s) {
        Bits(16, s & 0xFFFF);
        Bits(16, s >> 16);
    }
    // Codes real as its correction c to the prediction: first k, the size class of c, under the
    // given context, then the place of c within that class.
    void Entero(Entero_Comprimido& ic, int32_t prediccion, int32_t real, uint32_t contexto = 0) {
        int32_t c = int32_t(uint32_t(real) - uint32_t(prediccion));
        // Folds c into the range by one turn. With rango_ 65536 and min_ -32768, prediction 0 and
        // real 65535 give c = -1 instead of 65535.
        if (ic.rango_) {
            const int32_t max = ic.min_ + int32_t(ic.rango_) - 1;
            if (c < ic.min_) c += int32_t(ic.rango_);
            else if (c > max) c -= int32_t(ic.rango_);
        }
        // k is the bit length of -c or c - 1, so class k holds -(2^k - 1) to -2^(k-1) and 2^(k-1)
        // + 1 to 2^k. Both 5 and -5 give k = 3; 0 and 1 share k = 0 and are told apart by one bit.
        // Only c = -2^31 reaches k = 32, which needs nothing more.
        uint32_t c1 = c <= 0 ? 0u - uint32_t(c) : uint32_t(c) - 1, k = 0;
        while (c1) c1 >>= 1, ++k;
        ic.k_ultimo_ = k;
        Simbolo(ic.k_[contexto], k);
        if (k == 0) {
            Bit(ic.corr0_, uint32_t(c));
        } else if (k < 32) {
            // Maps the class onto 0 to 2^k - 1, negatives in the lower half: for k = 3, -7 to -4
            // become 0 to 3, and 5 to 8 become 4 to 7.
            uint32_t v = c < 0 ? uint32_t(c + int32_t((1u << k) - 1)) : uint32_t(c - 1);
            if (k <= Entero_Comprimido::kAlto) {
                Simbolo(ic.corr_[k], v);
            } else {
                // Only the top kAlto bits of v are modelled; the k1 low bits go raw, which keeps
                // the symbol tables small.
                const int k1 = int(k - Entero_Comprimido::kAlto);
                Simbolo(ic.corr_[k], v >> k1);
                Bits(k1, v & ((1u << k1) - 1));
            }
        }
    }
    // Closes the stream with the bytes the decoder reads ahead.
    void Fin() {
        // Picks a final value inside the interval and a width that makes renormaliza send one
        // byte, or two when the interval is narrow. With the zeros pushed after it, both ways add
        // four bytes.
        const uint32_t b = base_;
        bool otro = true;
        if (largo_ > 2 * kLargo_Min) {
            base_ += kLargo_Min, largo_ = kLargo_Min >> 1;
        } else {
            base_ += kLargo_Min >> 1, largo_ = kLargo_Min >> 9, otro = false;
        }
        if (b > base_) acarreo();
        renormaliza();
        Sale.push_back(0), Sale.push_back(0);
        if (otro) Sale.push_back(0);
    }

private:
    // Adds one to the number formed by the bytes sent: 12 FF FF becomes 13 00 00.
    void acarreo() {
        size_t i = Sale.size();
        while (i > 0 && Sale[i - 1] == 0xFF) Sale[--i] = 0;
        if (i > 0) ++Sale[i - 1];
    }
    // Sends at least one byte even if the interval is wide, so callers test largo_ first; Fin has
    // just narrowed it.
    void renormaliza() {
        do {
            Sale.push_back(uint8_t(base_ >> 24));
            base_ <<= 8;
        } while ((largo_ <<= 8) < kLargo_Min);
    }
    uint32_t base_ = 0, largo_ = kLargo_Max;
};

// Copies instead of casting, since record fields may lie at unaligned addresses.
template <class T>
T le_prueba(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}
// Differences of bytes travel modulo 256: -1 is sent as 255.
inline uint32_t pliega(int32_t v) { return uint32_t(v) & 0xFF; }
inline int32_t satura(int32_t v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// The core record.
struct Escribe_Punto10 {
    Modelo_Simbolos m_cambios{64, true}, angulo[2]{Modelo_Simbolos(256, true), Modelo_Simbolos(256, true)};
    // One model for each previous value of the byte, built by m() on first use, as few of the 256
    // tend to occur.
    std::vector<std::optional<Modelo_Simbolos>> bits = std::vector<std::optional<Modelo_Simbolos>>(256), clase = bits, usuario = bits;
    Entero_Comprimido intensidad{16, 4, true}, fuente{16, 1, true}, dx{32, 2, true}, dy{32, 22, true}, z{32, 20, true};
    // Intensity is predicted from the last one with the same return map, and z from the last one
    // at the same return level, not from the previous point.
    uint16_t ult_int[16]{};
    Mediana5 mx[16], my[16];
    int32_t ult_z[8]{};
    uint8_t u[20]{};

    static Modelo_Simbolos& m(std::vector<std::optional<Modelo_Simbolos>>& v, uint8_t i) {
        if (!v[i]) v[i].emplace(256, true);
        return *v[i];
    }
    void Inicia(const uint8_t* c) {
        std::memcpy(u, c, 20);
        u[12] = u[13] = 0;
    }
    void Escribe(Codificador& e, const uint8_t* p) {
        const uint32_t r = p[14] & 7, n = (p[14] >> 3) & 7, mm = kMapa_Retorno[n][r], l = kNivel_Retorno[n][r];
        const uint16_t inten = le_prueba<uint16_t>(p + 12);
        // One bit for each field that changed, from 32 for byte 14 down to 1 for the source in
        // bytes 18 and 19. Only the fields marked are written, in that order.
        const uint32_t cambios = (uint32_t(u[14] != p[14]) << 5) | (uint32_t(ult_int[mm] != inten) << 4) | (uint32_t(u[15] != p[15]) << 3) |
                                 (uint32_t(u[16] != p[16]) << 2) | (uint32_t(u[17] != p[17]) << 1) |
                                 uint32_t(le_prueba<uint16_t>(u + 18) != le_prueba<uint16_t>(p + 18));
        e.Simbolo(m_cambios, cambios);
        if (cambios & 32) e.Simbolo(m(bits, u[14]), p[14]);
        if (cambios & 16) {
            e.Entero(intensidad, ult_int[mm], inten, mm < 3 ? mm : 3);
            ult_int[mm] = inten;
        }
        if (cambios & 8) e.Simbolo(m(clase, u[15]), p[15]);
        // Bit 6 of the new byte 14 picks the model; that byte has gone out before, so the decoder
        // knows it already.
        if (cambios & 4) e.Simbolo(angulo[(p[14] >> 6) & 1], pliega(int32_t(p[16]) - int32_t(u[16])));
        if (cambios & 2) e.Simbolo(m(usuario, u[17]), p[17]);
        if (cambios & 1) e.Entero(fuente, le_prueba<uint16_t>(u + 18), le_prueba<uint16_t>(p + 18));
        // Subtracts unsigned so that a jump across the whole 32-bit range wraps instead of
        // overflowing.
        const int32_t ddx = int32_t(uint32_t(le_prueba<int32_t>(p)) - uint32_t(le_prueba<int32_t>(u)));
        // Predicts the step in x by the median kept for this return map, which takes the new step
        // only after it is coded.
        e.Entero(dx, mx[mm].Valor(), ddx, n == 1);
        mx[mm].Anade(ddx);
        uint32_t k = dx.K();
        const int32_t ddy = int32_t(uint32_t(le_prueba<int32_t>(p + 4)) - uint32_t(le_prueba<int32_t>(u + 4)));
        // The size class of the x correction just written picks the context for y, so x must go
        // first. k is rounded down to even and capped at 20, and n == 1 adds one: k = 7 with a
        // single return gives 7, and the contexts run from 0 to 21.
        e.Entero(dy, my[mm].Valor(), ddy, (n == 1) + (k < 20 ? k & ~1u : 20));
        my[mm].Anade(ddy);
        // z takes its context from the mean class of x and y, capped at 18, which gives contexts 0
        // to 19.
        k = (dx.K() + dy.K()) / 2;
        const int32_t zz = le_prueba<int32_t>(p + 8);
        e.Entero(z, ult_z[l], zz, (n == 1) + (k < 18 ? k & ~1u : 18));
        ult_z[l] = zz;
        // Comes last, because the fields above are compared with the previous record.
        std::memcpy(u, p, 20);
    }
};

// The GPS time: a writer that uses every code (same difference, multiples, negative and extreme
// multiples, zero, unchanged, a switch to another of the four sequences, and the full 64-bit
// restart), numbered as the items of version 2 (`con_igual`) or as later items.
struct Escribe_Tiempo {
    static constexpr int32_t kMulti = Tiempo_Gps::kMulti, kMenos = Tiempo_Gps::kMenos, kCompleto = Tiempo_Gps::kCompleto;
    bool con_igual;
    // cero serves a sequence that has no difference yet (dif is 0), multi one that has.
    Modelo_Simbolos multi, cero;
    Entero_Comprimido ic{32, 9, true};
    // ult is the sequence in use; sig is the one started last, so new ones take 1, 2, 3, 0 in turn
    // and overwrite the oldest.
    uint32_t ult = 0, sig = 0;
    std::array<int64_t, 4> t{};
    std::array<int32_t, 4> dif{}, extremos{};
    explicit Escribe_Tiempo(bool igual)
        : con_igual(igual), multi(uint32_t(kMulti - kMenos + (igual ? 6 : 5)), true), cero(igual ? 6 : 5, true) {}

    // The codes of later items, renumbered for version 2.
    void codigo0(Codificador& e, uint32_t c) { e.Simbolo(cero, con_igual ? c + 1 : c); }
    // With con_igual the symbol kCompleto means an unchanged time, so the codes from there on move
    // up by one; in cero the same meaning takes symbol 0.
    void codigo(Codificador& e, uint32_t c) { e.Simbolo(multi, con_igual && c >= uint32_t(kCompleto) ? c + 1 : c); }
    // The fourth extreme multiple makes d the new reference difference. They need not be
    // consecutive: ordinary multiples leave the count alone, while a multiple of 1 resets it.
    void extremo(int32_t d) {
        if (++extremos[ult] > 3) dif[ult] = d, extremos[ult] = 0;
    }
    // True when a - b, taken modulo 2^64, fits in a signed 32-bit integer.
    static bool cabe(int64_t a, int64_t b) {
        const int64_t d = int64_t(uint64_t(a) - uint64_t(b));
        return d == int64_t(int32_t(d));
    }
    void Inicia(const uint8_t* c) { t = {le_prueba<int64_t>(c), 0, 0, 0}, dif = {}, extremos = {}, ult = sig = 0; }
    void Escribe(Codificador& e, const uint8_t* p) { Escribe(e, le_prueba<int64_t>(p)); }
    void Escribe(Codificador& e, int64_t nuevo) {
        const bool sin_dif = dif[ult] == 0;
        if (con_igual && nuevo == t[ult]) {   // later items say so in the core record
            if (sin_dif) e.Simbolo(cero, 0);
            else e.Simbolo(multi, uint32_t(kCompleto));
            return;
        }
        if (!cabe(nuevo, t[ult])) {
            // Another sequence within 32 bits, else a new one from the full 64 bits.
            for (uint32_t i = 1; i < 4; ++i)
                if (cabe(nuevo, t[(ult + i) & 3])) {
                    if (sin_dif) codigo0(e, i + 1);
                    else codigo(e, uint32_t(kCompleto) + i);
                    ult = (ult + i) & 3;
                    // The time now fits the chosen sequence, so this second call codes it there
                    // and cannot switch again.
                    return Escribe(e, nuevo);
                }
            if (sin_dif) codigo0(e, 1);
            else codigo(e, uint32_t(kCompleto));
            // The high half is predicted from the sequence being left, so ult may change only
            // after this; the low half goes raw.
            e.Entero(ic, int32_t(uint64_t(t[ult]) >> 32), int32_t(uint64_t(nuevo) >> 32), 8);
            e.Entero32(uint32_t(uint64_t(nuevo)));
            sig = (sig + 1) & 3;
            ult = sig;
            t[ult] = nuevo, dif[ult] = 0, extremos[ult] = 0;
            return;
        }
        const int32_t d = int32_t(uint64_t(nuevo) - uint64_t(t[ult]));
        if (sin_dif) {
            codigo0(e, 0);
            e.Entero(ic, 0, d, 0);
            // A zero difference leaves dif at 0, and the next time still goes through cero.
            dif[ult] = d, extremos[ult] = 0, t[ult] = nuevo;
            return;
        }
        // Codes d as a rounded multiple of the last difference plus a correction: with dif 1000
        // and d 2100, mult is 2, the prediction 2000 and the correction 100. dif is not 0 here.
        const int32_t mult = int32_t(std::lround(double(d) / double(dif[ult])));
        const uint32_t u = uint32_t(dif[ult]);
        if (mult == 1) {
            codigo(e, 1);
            e.Entero(ic, dif[ult], d, 1);
            extremos[ult] = 0;
        } else if (mult > 1 && mult < kMulti) {
            codigo(e, uint32_t(mult));
            e.Entero(ic, int32_t(uint32_t(mult) * u), d, mult < 10 ? 2 : 3);
        } else if (mult >= kMulti) {
            codigo(e, uint32_t(kMulti));
            e.Entero(ic, int32_t(uint32_t(kMulti) * u), d, 4);
            extremo(d);
        } else if (mult < 0 && mult > kMenos) {
            // Negative multiples follow the positive ones: -3 is code kMulti + 3. kMenos is
            // negative, so its own code, kMulti - kMenos, is the last of them.
            codigo(e, uint32_t(kMulti - mult));
            e.Entero(ic, int32_t(uint32_t(mult) * u), d, 5);
        } else if (mult <= kMenos) {
            codigo(e, uint32_t(kMulti - kMenos));
            e.Entero(ic, int32_t(uint32_t(kMenos) * u), d, 6);
            extremo(d);
        } else {
            // Rounds to 0 when d is under half the last difference; it is predicted from 0 and
            // counts as extreme.
            codigo(e, 0);
            e.Entero(ic, 0, d, 7);
            extremo(d);
        }
        t[ult] = nuevo;
    }
};

// The RGB of one point against the last one (the mirror of Lee_RGB).
inline void Escribe_RGB(Codificador& e, Modelo_Simbolos& usados, std::vector<Modelo_Simbolos>& dif, const uint16_t* u, const uint16_t* c) {
    // Bits 0 to 5 mark the low and high bytes that changed in each of the three channels.
    uint32_t s = uint32_t((u[0] & 0xFF) != (c[0] & 0xFF)) | uint32_t((u[0] & 0xFF00) != (c[0] & 0xFF00)) << 1 |
                 uint32_t((u[1] & 0xFF) != (c[1] & 0xFF)) << 2 | uint32_t((u[1] & 0xFF00) != (c[1] & 0xFF00)) << 3 |
                 uint32_t((u[2] & 0xFF) != (c[2] & 0xFF)) << 4 | uint32_t((u[2] & 0xFF00) != (c[2] & 0xFF00)) << 5;
    // Bit 6 says the channels differ. When it is clear, only the first channel's bytes are
    // written, since the other two equal it.
    s |= uint32_t(c[0] != c[1] || c[0] != c[2]) << 6;
    e.Simbolo(usados, s);
    int32_t dl = 0, dh = 0;
    if (s & 1) dl = (c[0] & 0xFF) - (u[0] & 0xFF), e.Simbolo(dif[0], pliega(dl));
    if (s & 2) dh = (c[0] >> 8) - (u[0] >> 8), e.Simbolo(dif[1], pliega(dh));
    if (s & 64) {
        // The first channel's change predicts the second's, and the mean of both the third's. Low
        // bytes 10, 20, 30 turning into 14, 25, 36 send 4, then 25 - 24 = 1, then, with dl = (4 +
        // 5) / 2 = 4, 36 - 34 = 2.
        if (s & 4) e.Simbolo(dif[2], pliega((c[1] & 0xFF) - satura(dl + (u[1] & 0xFF))));
        if (s & 16) {
            dl = (dl + (c[1] & 0xFF) - (u[1] & 0xFF)) / 2;
            e.Simbolo(dif[4], pliega((c[2] & 0xFF) - satura(dl + (u[2] & 0xFF))));
        }
        // The third channel's low byte goes before the second's high byte, so the models are used
        // in the order 0, 1, 2, 4, 3, 5.
        if (s & 8) e.Simbolo(dif[3], pliega((c[1] >> 8) - satura(dh + (u[1] >> 8))));
        if (s & 32) {
            dh = (dh + (c[1] >> 8) - (u[1] >> 8)) / 2;
            e.Simbolo(dif[5], pliega((c[2] >> 8) - satura(dh + (u[2] >> 8))));
        }
    }
}

struct Escribe_Color12 {
    Modelo_Simbolos usados{128, true};
    std::vector<Modelo_Simbolos> dif = std::vector<Modelo_Simbolos>(6, Modelo_Simbolos(256, true));
    uint16_t u[3]{};

    void Inicia(const uint8_t* c) { std::memcpy(u, c, 6); }
    void Escribe(Codificador& e, const uint8_t* p) {
        uint16_t c[3];
        std::memcpy(c, p, 6);
        Escribe_RGB(e, usados, dif, u, c);
        std::memcpy(u, c, 6);
    }
};

// Each byte position has its own model, fed with the difference from the same byte of the last
// point.
struct Escribe_Bytes {
    std::vector<Modelo_Simbolos> m;
    std::vector<uint8_t> u;
    explicit Escribe_Bytes(size_t n) : m(n, Modelo_Simbolos(256, true)), u(n) {}
    void Inicia(const uint8_t* c) { std::memcpy(u.data(), c, u.size()); }
    void Escribe(Codificador& e, const uint8_t* p) {
        for (size_t i = 0; i < u.size(); ++i) e.Simbolo(m[i], pliega(int32_t(p[i]) - int32_t(u[i]))), u[i] = p[i];
    }
};

// The waveform descriptor: the models of the reader's Modelos_Onda, for writing.
struct Modelos_Onda_Escritos {
    Modelo_Simbolos indice{256, true};
    std::vector<Modelo_Simbolos> salto = std::vector<Modelo_Simbolos>(4, Modelo_Simbolos(4, true));
    Entero_Comprimido ic_salto{32, 1, true}, ic_tamano{32, 1, true}, ic_retorno{32, 1, true}, ic_xyz{32, 3, true};
    // Last jump written in 32 bits; the other cases leave it as it is.
    int32_t ult_salto = 0;
    uint32_t ult_simbolo = 0;
};

// The 29 bytes `p` of a waveform descriptor against the last point's 28 bytes after its index.
inline void Escribe_Onda(Codificador& e, Modelos_Onda_Escritos& m, const uint8_t* u, const uint8_t* p) {
    e.Simbolo(m.indice, p[0]);
    const uint64_t ult_desde = le_prueba<uint64_t>(u), desde = le_prueba<uint64_t>(p + 1);
    const uint32_t ult_tamano = le_prueba<uint32_t>(u + 8);
    const int64_t salto = int64_t(desde - ult_desde);
    // 0 is the same offset, 1 the packet right after the last, 2 a jump of 32 bits, 3 a full
    // offset. After offset 1000 and size 256, offset 1256 gives 1 and no offset is written.
    const uint32_t s = salto == 0 ? 0 : desde == ult_desde + ult_tamano ? 1 : salto == int64_t(int32_t(salto)) ? 2 : 3;
    // The previous case picks the model, so runs of consecutive packets become cheap.
    e.Simbolo(m.salto[m.ult_simbolo], s);
    m.ult_simbolo = s;
    if (s == 2) e.Entero(m.ic_salto, m.ult_salto, int32_t(salto)), m.ult_salto = int32_t(salto);
    if (s == 3) e.Entero32(uint32_t(desde)), e.Entero32(uint32_t(desde >> 32));
    // u has no index byte, so its field at 8 matches the one at 9 in p.
    e.Entero(m.ic_tamano, int32_t(ult_tamano), le_prueba<int32_t>(p + 9));
    e.Entero(m.ic_retorno, le_prueba<int32_t>(u + 12), le_prueba<int32_t>(p + 13));
    for (uint32_t k = 0; k < 3; ++k) e.Entero(m.ic_xyz, le_prueba<int32_t>(u + 16 + 4 * k), le_prueba<int32_t>(p + 17 + 4 * k), k);
}

struct Escribe_Onda13 {
    Modelos_Onda_Escritos m;
    uint8_t u[28]{};
    // Skips the index, which is coded whole and not against the last one.
    void Inicia(const uint8_t* c) { std::memcpy(u, c + 1, 28); }
    void Escribe(Codificador& e, const uint8_t* p) {
        Escribe_Onda(e, m, u, p);
        std::memcpy(u, p + 1, 28);
    }
};

} // namespace qlm::laz_prueba
