/*
 * Decodes the fields of compressed laser points: the core record, GPS time, colour and extra
 * bytes. Inicia takes a point stored raw as the starting state, and Lee then rebuilds the next
 * point by adding decoded corrections to values predicted from earlier ones, writing it at the
 * offsets Inicia reads. The predictions and the models they select must evolve just as they did
 * when the data was written, so a skipped, repeated or reordered read from the Decodificador
 * garbles what follows. Inicia resets no symbol model, so a run compressed on its own needs newly
 * built objects.
 */
#include "exchange/laz_elementos.h"

#include <cstring>

namespace qlm::laz {

namespace {

// Corrections wrap modulo 256 while predictions are clamped, and the two are not interchangeable:
// 250 + 10 gives 4 here and 255 in satura8.
inline uint8_t pliega8(int32_t v) { return uint8_t(v & 0xFF); }
inline int32_t satura8(int32_t v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// Copying through memcpy allows fields at unaligned offsets; the bytes are taken in the machine's
// own order.
template <class T>
T le_laz(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}
template <class T>
void pon_laz(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof(T));
}

} // namespace

// Rows: number of returns n; columns: return number r. Files that number their returns from 0
// or give inconsistent pairs still land in a class of their own.
const uint8_t kMapa_Retorno[8][8] = {{15, 14, 13, 12, 11, 10, 9, 8},   {14, 0, 1, 3, 6, 10, 10, 9},
                                     {13, 1, 2, 4, 7, 11, 11, 10},     {12, 3, 4, 5, 8, 12, 12, 11},
                                     {11, 6, 7, 8, 9, 13, 13, 12},     {10, 10, 11, 12, 13, 14, 14, 13},
                                     {9, 10, 11, 12, 13, 14, 15, 14},  {8, 9, 10, 11, 12, 13, 14, 15}};
// The distance between the number of returns and the return number, |n - r|: n = 3, r = 1 gives 2.
// It selects which earlier height predicts Z.
const uint8_t kNivel_Retorno[8][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0, 1, 2, 3, 4, 5, 6}, {2, 1, 0, 1, 2, 3, 4, 5},
                                      {3, 2, 1, 0, 1, 2, 3, 4}, {4, 3, 2, 1, 0, 1, 2, 3}, {5, 4, 3, 2, 1, 0, 1, 2},
                                      {6, 5, 4, 3, 2, 1, 0, 1}, {7, 6, 5, 4, 3, 2, 1, 0}};

// Keeps five values sorted with the middle one in v[2], dropping the largest while `alta` holds
// and the smallest otherwise. The side changes when the new value falls in the half being trimmed.
// With `alta`, adding 4 to {1,3,5,7,9} gives {1,3,4,5,7}; adding 6 then gives {1,3,4,5,6} and
// clears `alta`.
void Mediana5::Anade(int32_t x) {
    if (alta) {
        if (x < v[2]) {
            v[4] = v[3], v[3] = v[2];
            if (x < v[0]) v[2] = v[1], v[1] = v[0], v[0] = x;
            else if (x < v[1]) v[2] = v[1], v[1] = x;
            else v[2] = x;
        } else {
            if (x < v[3]) v[4] = v[3], v[3] = x;
            else v[4] = x;
            alta = false;
        }
    } else {
        if (v[2] < x) {
            v[0] = v[1], v[1] = v[2];
            if (v[4] < x) v[2] = v[3], v[3] = v[4], v[4] = x;
            else if (v[3] < x) v[2] = v[3], v[3] = x;
            else v[2] = x;
        } else {
            if (v[1] < x) v[0] = v[1], v[1] = x;
            else v[0] = x;
            alta = true;
        }
    }
}

// ---- the core record ----

Punto10::Punto10() : bits_(256), clase_(256), usuario_(256) {}

void Punto10::Inicia(const uint8_t* c) {
    X = le_laz<int32_t>(c), Y = le_laz<int32_t>(c + 4), Z = le_laz<int32_t>(c + 8);
    Intensidad = 0;                           // the first point's intensity is not a prediction
    Bits = c[14], Clase = c[15], Angulo = c[16], Usuario = c[17];
    Fuente = le_laz<uint16_t>(c + 18);
}

// Models are built at the first use of their context, since one for each of the 256 possible
// previous values would mostly sit idle.
std::unique_ptr<Modelo_Simbolos>& Punto10::modelo(std::vector<std::unique_ptr<Modelo_Simbolos>>& v, uint8_t i) {
    auto& m = v[i];
    if (!m) m = std::make_unique<Modelo_Simbolos>(256);
    return m;
}

void Punto10::Lee(Decodificador& d, uint8_t* s) {
    const uint32_t cambios = d.Simbolo(cambios_);
    uint32_t r, n;
    if (cambios) {
        // Bits comes first because the return class used for the intensity and the model used for
        // the angle depend on its new value.
        if (cambios & 32) Bits = uint8_t(d.Simbolo(*modelo(bits_, Bits)));
        r = Bits & 7, n = (Bits >> 3) & 7;
        const uint32_t m = kMapa_Retorno[n][r];
        if (cambios & 16) {
            // The prediction is the last intensity of the same return class, not that of the
            // previous point; classes from 3 up share one context.
            Intensidad = uint16_t(intensidad_.Lee(d, ult_intensidad_[m], m < 3 ? m : 3));
            ult_intensidad_[m] = Intensidad;
        } else {
            Intensidad = ult_intensidad_[m];
        }
        if (cambios & 8) Clase = uint8_t(d.Simbolo(*modelo(clase_, Clase)));
        if (cambios & 4) Angulo = pliega8(int32_t(d.Simbolo(angulo_[(Bits >> 6) & 1])) + Angulo);
        if (cambios & 2) Usuario = uint8_t(d.Simbolo(*modelo(usuario_, Usuario)));
        if (cambios & 1) Fuente = uint16_t(fuente_.Lee(d, Fuente));
    } else {
        // With Bits unchanged the return class is the previous point's too, so the intensity
        // already held is still the last one of that class.
        r = Bits & 7, n = (Bits >> 3) & 7;
    }
    const uint32_t m = kMapa_Retorno[n][r], l = kNivel_Retorno[n][r];
    const int32_t ddx = dx_.Lee(d, mx_[m].Valor(), n == 1);
    // The sum is made unsigned so that damaged or extreme data wraps around instead of overflowing
    // a signed integer.
    X = int32_t(uint32_t(X) + uint32_t(ddx));
    mx_[m].Anade(ddx);
    uint32_t k = dx_.K();
    // The context joins the even part of k, capped at 20, with a low bit for single returns: k = 7
    // and n = 1 give 6 + 1 = 7.
    const int32_t ddy = dy_.Lee(d, my_[m].Valor(), (n == 1) + (k < 20 ? k & ~1u : 20));
    Y = int32_t(uint32_t(Y) + uint32_t(ddy));
    my_[m].Anade(ddy);
    k = (dx_.K() + dy_.K()) / 2;
    // Height is predicted from the last Z at the same return distance, not from a median of
    // differences.
    Z = z_.Lee(d, ult_z_[l], (n == 1) + (k < 18 ? k & ~1u : 18));
    ult_z_[l] = Z;

    pon_laz(s, X), pon_laz(s + 4, Y), pon_laz(s + 8, Z), pon_laz(s + 12, Intensidad);
    s[14] = Bits, s[15] = Clase, s[16] = Angulo, s[17] = Usuario;
    pon_laz(s + 18, Fuente);
}

// ---- the GPS time ----

Tiempo11::Tiempo11() = default;

void Tiempo11::Inicia(const uint8_t* c) {
    ult_ = sig_ = 0;
    // Times are handled as 64-bit integers holding the raw bits, in four sequences; the first
    // point fills sequence 0.
    tiempo_ = {le_laz<int64_t>(c), 0, 0, 0};
    dif_ = {}, extremos_ = {};
}

bool Tiempo11::Lee(Decodificador& d, uint8_t* s) {
    // A sound writer switches sequence at most once per point; more is damage.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        // Without a reference difference there is nothing to multiply, so a smaller symbol set is
        // used; symbol 0 repeats the time.
        if (dif_[ult_] == 0) {
            const int32_t multi = int32_t(d.Simbolo(cero_));
            if (multi == 1) {
                dif_[ult_] = ic_.Lee(d, 0, 0);
                tiempo_[ult_] = int64_t(uint64_t(tiempo_[ult_]) + uint64_t(int64_t(dif_[ult_])));
                extremos_[ult_] = 0;
            } else if (multi == 2) {
                sig_ = (sig_ + 1) & 3;
                // A new sequence takes the next slot of the ring, overwriting what it held. Its
                // upper half is predicted from the current sequence, so `ult_` may only move
                // afterwards.
                const uint32_t alto = uint32_t(ic_.Lee(d, int32_t(uint64_t(tiempo_[ult_]) >> 32), 8));
                tiempo_[sig_] = int64_t((uint64_t(alto) << 32) | d.Entero32());
                ult_ = sig_;
                dif_[ult_] = 0, extremos_[ult_] = 0;
            } else if (multi > 2) {
                // Symbol 3 means the next sequence, wrapping from 3 to 0. No time has been read
                // yet, so the loop decodes again in that sequence.
                ult_ = (ult_ + uint32_t(multi) - 2) & 3;
                continue;
            }
        } else {
            int32_t multi = int32_t(d.Simbolo(multi_));
            auto cuenta_extremo = [&](int32_t dif) {
                // An isolated jump must not replace the reference difference: it takes the fourth
                // extreme since the count was last cleared.
                if (++extremos_[ult_] > 3) dif_[ult_] = dif, extremos_[ult_] = 0;
            };
            const uint32_t ultima = uint32_t(dif_[ult_]);
            if (multi == 1) {
                tiempo_[ult_] = int64_t(uint64_t(tiempo_[ult_]) + uint64_t(int64_t(ic_.Lee(d, dif_[ult_], 1))));
                extremos_[ult_] = 0;
            } else if (multi < kIgual) {
                int32_t dif;
                if (multi == 0) {
                    dif = ic_.Lee(d, 0, 7);
                    cuenta_extremo(dif);
                } else if (multi < kMulti) {
                    // The symbol is a multiple of the reference difference: 3 with a difference of
                    // 500 predicts 1500, and the correction is added to that.
                    dif = ic_.Lee(d, int32_t(uint32_t(multi) * ultima), multi < 10 ? 2 : 3);
                } else if (multi == kMulti) {
                    dif = ic_.Lee(d, int32_t(uint32_t(kMulti) * ultima), 4);
                    cuenta_extremo(dif);
                } else {
                    // Symbols above kMulti stand for multipliers of 0 and below: kMulti + 2
                    // becomes -2.
                    multi = kMulti - multi;
                    if (multi > kMenos) {
                        dif = ic_.Lee(d, int32_t(uint32_t(multi) * ultima), 5);
                    } else {
                        dif = ic_.Lee(d, int32_t(uint32_t(kMenos) * ultima), 6);
                        cuenta_extremo(dif);
                    }
                }
                tiempo_[ult_] = int64_t(uint64_t(tiempo_[ult_]) + uint64_t(int64_t(dif)));
            } else if (multi == kCompleto) {
                sig_ = (sig_ + 1) & 3;
                const uint32_t alto = uint32_t(ic_.Lee(d, int32_t(uint64_t(tiempo_[ult_]) >> 32), 8));
                tiempo_[sig_] = int64_t((uint64_t(alto) << 32) | d.Entero32());
                ult_ = sig_;
                dif_[ult_] = 0, extremos_[ult_] = 0;
            } else if (multi > kCompleto) {
                ult_ = (ult_ + uint32_t(multi - kCompleto)) & 3;
                continue;
            }
        }
        // Symbols that matched no branch arrive here with the time untouched, which is how a
        // repeated time is written.
        pon_laz(s, tiempo_[ult_]);
        return true;
    }
    // Nothing has been written to `s` in this case, so the caller has to check the result.
    return false;
}

// ---- the RGB colour ----

Color12::Color12() : dif_{Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256),
                          Modelo_Simbolos(256), Modelo_Simbolos(256)} {}

void Color12::Inicia(const uint8_t* c) {
    for (int i = 0; i < 3; ++i) ult_[size_t(i)] = le_laz<uint16_t>(c + 2 * i);
}

void Color12::Lee(Decodificador& d, uint8_t* s) {
    // Bits 1 to 32 flag the changed bytes, low before high in each channel; 64 says the channels
    // differ. Low bytes of all channels are decoded before the high bytes of the second and third.
    const uint32_t u = d.Simbolo(usados_);
    std::array<uint16_t, 3> c{};
    auto corr = [&](int i) { return int32_t(uint8_t(d.Simbolo(dif_[size_t(i)]))); };
    c[0] = (u & 1) ? pliega8(corr(0) + (ult_[0] & 0xFF)) : (ult_[0] & 0xFF);
    c[0] |= (u & 2) ? uint16_t(pliega8(corr(1) + (ult_[0] >> 8)) << 8) : (ult_[0] & 0xFF00);
    if (u & 64) {
        int32_t dif = (c[0] & 0xFF) - (ult_[0] & 0xFF);
        c[1] = (u & 4) ? pliega8(corr(2) + satura8(dif + (ult_[1] & 0xFF))) : (ult_[1] & 0xFF);
        if (u & 16) {
            // The third channel follows the mean change of the other two: +10 and +14 predict +12,
            // so a previous 250 is clamped to 255 before the correction.
            dif = (dif + ((c[1] & 0xFF) - (ult_[1] & 0xFF))) / 2;
            c[2] = pliega8(corr(4) + satura8(dif + (ult_[2] & 0xFF)));
        } else {
            c[2] = ult_[2] & 0xFF;
        }
        dif = (c[0] >> 8) - (ult_[0] >> 8);
        c[1] |= (u & 8) ? uint16_t(pliega8(corr(3) + satura8(dif + (ult_[1] >> 8))) << 8) : (ult_[1] & 0xFF00);
        if (u & 32) {
            dif = (dif + ((c[1] >> 8) - (ult_[1] >> 8))) / 2;
            c[2] |= uint16_t(pliega8(corr(5) + satura8(dif + (ult_[2] >> 8))) << 8);
        } else {
            c[2] |= ult_[2] & 0xFF00;
        }
    } else {
        // A grey point stores one channel only, so no corrections are read for the others.
        c[1] = c[2] = c[0];
    }
    ult_ = c;
    for (int i = 0; i < 3; ++i) pon_laz(s + 2 * i, c[size_t(i)]);
}

// ---- extra bytes ----

Bytes_Extra::Bytes_Extra(size_t n) : m_(n, Modelo_Simbolos(256)), ult_(n, 0) {}

void Bytes_Extra::Inicia(const uint8_t* c) { std::memcpy(ult_.data(), c, ult_.size()); }

void Bytes_Extra::Lee(Decodificador& d, uint8_t* s) {
    // Every extra byte has its own model and is a difference modulo 256 from the same byte of the
    // previous point; with no extra bytes nothing is read.
    for (size_t i = 0; i < ult_.size(); ++i) s[i] = ult_[i] = pliega8(int32_t(ult_[i]) + int32_t(d.Simbolo(m_[i])));
}

} // namespace qlm::laz
