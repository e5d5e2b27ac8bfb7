/*
 * Rebuilds the point items from the corrections an arithmetic decoder delivers and writes them out
 * as LAS bytes. The item classes take the raw first point through Inicia; after that each Lee
 * predicts from the state the previous call left, adds the correction and stores the result, so
 * points must be read in order and none skipped. The sequence of symbol reads is the stream layout
 * itself: moving a read, even between unrelated fields, puts everything after it out of step.
 */
#include "kernels/laz_elementos.h"

#include <cstring>

namespace qlm::laz {

namespace {

// Corrections to bytes wrap modulo 256: 250 plus 10 gives 4.
inline uint8_t pliega8(int32_t v) { return uint8_t(v & 0xFF); }
// Predictions are clamped instead of wrapped: 250 plus 10 gives 255.
inline int32_t satura8(int32_t v) { return v < 0 ? 0 : v > 255 ? 255 : v; }


} // namespace

// Rows: number of returns n; columns: return number r. Files that number their returns from 0
// or give inconsistent pairs still land in a class of their own.
const uint8_t kMapa_Retorno[8][8] = {{15, 14, 13, 12, 11, 10, 9, 8},   {14, 0, 1, 3, 6, 10, 10, 9},
                                     {13, 1, 2, 4, 7, 11, 11, 10},     {12, 3, 4, 5, 8, 12, 12, 11},
                                     {11, 6, 7, 8, 9, 13, 13, 12},     {10, 10, 11, 12, 13, 14, 14, 13},
                                     {9, 10, 11, 12, 13, 14, 15, 14},  {8, 9, 10, 11, 12, 13, 14, 15}};
// The level is the distance between n and r: return 1 of 3 gives 2.
const uint8_t kNivel_Retorno[8][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0, 1, 2, 3, 4, 5, 6}, {2, 1, 0, 1, 2, 3, 4, 5},
                                      {3, 2, 1, 0, 1, 2, 3, 4}, {4, 3, 2, 1, 0, 1, 2, 3}, {5, 4, 3, 2, 1, 0, 1, 2},
                                      {6, 5, 4, 3, 2, 1, 0, 1}, {7, 6, 5, 4, 3, 2, 1, 0}};

// Keeps v sorted and inserts x by dropping an end value, not the oldest one: the largest while
// `alta` holds, the smallest otherwise. From five zeros, adding 5, 7 and 6 leaves 0, 0, 5, 6, 7,
// so Valor gives 5.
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
            // An insertion at or above the median makes the next one drop the smallest value,
            // which keeps the median from drifting to one side.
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

// Sets only the fields of the record. Models, medians and the tables of last values keep their
// state, so a fresh start takes a new object.
void Punto10::Inicia(const uint8_t* c) {
    X = Lee_LE<int32_t>(c), Y = Lee_LE<int32_t>(c + 4), Z = Lee_LE<int32_t>(c + 8);
    Intensidad = 0;                           // the first point's intensity is not a prediction
    Bits = c[14], Clase = c[15], Angulo = c[16], Usuario = c[17];
    Fuente = Lee_LE<uint16_t>(c + 18);
}

// The previous value of a field picks the model for its next one; a model is built when its value
// first turns up.
std::unique_ptr<Modelo_Simbolos>& Punto10::modelo(std::vector<std::unique_ptr<Modelo_Simbolos>>& v, uint8_t i) {
    auto& m = v[i];
    if (!m) m = std::make_unique<Modelo_Simbolos>(256);
    return m;
}

// The first symbol is a mask of six bits telling which fields changed. The return bits come first
// because r and n select the contexts of the intensity and the coordinates.
void Punto10::Lee(Decodificador& d, uint8_t* s) {
    const uint32_t cambios = d.Simbolo(cambios_);
    uint32_t r, n;
    if (cambios) {
        if (cambios & 32) Bits = uint8_t(d.Simbolo(*modelo(bits_, Bits)));
        r = Bits & 7, n = (Bits >> 3) & 7;
        const uint32_t m = kMapa_Retorno[n][r];
        if (cambios & 16) {
            Intensidad = uint16_t(intensidad_.Lee(d, ult_intensidad_[m], m < 3 ? m : 3));
            ult_intensidad_[m] = Intensidad;
        } else {
            // Unchanged means equal to the last intensity of this return class, which may differ
            // from the previous point's.
            Intensidad = ult_intensidad_[m];
        }
        if (cambios & 8) Clase = uint8_t(d.Simbolo(*modelo(clase_, Clase)));
        if (cambios & 4) Angulo = pliega8(int32_t(d.Simbolo(angulo_[(Bits >> 6) & 1])) + Angulo);
        if (cambios & 2) Usuario = uint8_t(d.Simbolo(*modelo(usuario_, Usuario)));
        if (cambios & 1) Fuente = uint16_t(fuente_.Lee(d, Fuente));
    } else {
        r = Bits & 7, n = (Bits >> 3) & 7;
    }
    const uint32_t m = kMapa_Retorno[n][r], l = kNivel_Retorno[n][r];
    const int32_t ddx = dx_.Lee(d, mx_[m].Valor(), n == 1);
    // Unsigned addition lets the coordinate wrap where signed overflow would be undefined.
    X = int32_t(uint32_t(X) + uint32_t(ddx));
    mx_[m].Anade(ddx);
    uint32_t k = dx_.K();
    // Clearing the low bit of k leaves room for the single-return flag: k = 7 with n = 1 gives
    // context 7, and the cap of 20 keeps the result within the 22 contexts of dy_.
    const int32_t ddy = dy_.Lee(d, my_[m].Valor(), (n == 1) + (k < 20 ? k & ~1u : 20));
    Y = int32_t(uint32_t(Y) + uint32_t(ddy));
    my_[m].Anade(ddy);
    k = (dx_.K() + dy_.K()) / 2;
    // Z is predicted from the last Z of the same level, not through a median of differences as X
    // and Y are. The cap of 18 keeps the context below 20.
    Z = z_.Lee(d, ult_z_[l], (n == 1) + (k < 18 ? k & ~1u : 18));
    ult_z_[l] = Z;

    Pon_LE(s, X), Pon_LE(s + 4, Y), Pon_LE(s + 8, Z), Pon_LE(s + 12, Intensidad);
    s[14] = Bits, s[15] = Clase, s[16] = Angulo, s[17] = Usuario;
    Pon_LE(s + 18, Fuente);
}

// ---- the GPS time ----

Tiempo_Gps::Tiempo_Gps(bool con_igual, int64_t inicial)
    : Con_Igual(con_igual), Multi(uint32_t(kMulti - kMenos + (con_igual ? 6 : 5))), Cero(con_igual ? 6 : 5) {
    T[0] = inicial;
}

// Decodes one time. A symbol either settles the time of the current sequence, opens a new sequence
// or switches to another one, and after a switch the loop reads again for the sequence chosen.
bool Tiempo_Gps::Lee(Decodificador& d) {
    auto suma = [&](int32_t dif) { T[Ult] = int64_t(uint64_t(T[Ult]) + uint64_t(int64_t(dif))); };
    auto extremo = [&](int32_t dif) {
        // The fourth extreme difference since the count was last cleared becomes the new base
        // difference.
        if (++Extremos[Ult] > 3) Dif[Ult] = dif, Extremos[Ult] = 0;
    };
    // Opens the next of the four slots in rotation, overwriting what it held. The high word is
    // predicted from the current sequence, so it must be read before Ult moves; the low word comes
    // raw.
    auto completo = [&] {
        Sig = (Sig + 1) & 3;
        const uint32_t alto = uint32_t(Ic.Lee(d, int32_t(uint64_t(T[Ult]) >> 32), 8));
        T[Sig] = int64_t((uint64_t(alto) << 32) | d.Entero32());
        Ult = Sig;
        Dif[Ult] = 0, Extremos[Ult] = 0;
    };
    // A sound writer switches sequence at most once per point; more is damage.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        // With no difference yet, multiples would mean nothing, so a smaller model is used.
        if (Dif[Ult] == 0) {
            int32_t multi = int32_t(d.Simbolo(Cero));
            // The decrement brings both numberings to the same codes for the tests below.
            if (Con_Igual && multi-- == 0) return true;
            if (multi == 0) {
                Dif[Ult] = Ic.Lee(d, 0, 0);
                suma(Dif[Ult]);
                Extremos[Ult] = 0;
            } else if (multi == 1) {
                completo();
            } else {
                // Codes 2 to 4 move 1 to 3 slots ahead: from slot 3, code 2 leads to slot 0.
                Ult = (Ult + uint32_t(multi) - 1) & 3;
                continue;
            }
            return true;
        }
        int32_t multi = int32_t(d.Simbolo(Multi));
        if (Con_Igual && multi >= kCompleto && multi-- == kCompleto) return true;
        const uint32_t ultima = uint32_t(Dif[Ult]);
        if (multi == 1) {
            suma(Ic.Lee(d, Dif[Ult], 1));
            Extremos[Ult] = 0;
        } else if (multi < kCompleto) {
            int32_t dif;
            if (multi == 0) {
                dif = Ic.Lee(d, 0, 7);
                extremo(dif);
            } else if (multi < kMulti) {
                // The prediction is the multiple times the stored difference: 40 with code 3
                // predicts 120.
                dif = Ic.Lee(d, int32_t(uint32_t(multi) * ultima), multi < 10 ? 2 : 3);
            } else if (multi == kMulti) {
                dif = Ic.Lee(d, int32_t(uint32_t(kMulti) * ultima), 4);
                extremo(dif);
            } else if (kMulti - multi > kMenos) {
                // Codes above kMulti stand for negative multiples: 503 means -3.
                dif = Ic.Lee(d, int32_t(uint32_t(kMulti - multi) * ultima), 5);
            } else {
                dif = Ic.Lee(d, int32_t(uint32_t(kMenos) * ultima), 6);
                extremo(dif);
            }
            suma(dif);
        } else if (multi == kCompleto) {
            completo();
        } else {
            Ult = (Ult + uint32_t(multi - kCompleto)) & 3;
            continue;
        }
        return true;
    }
    // Four switches in a row settle no time, and Tiempo11 then writes nothing.
    return false;
}

// Replaces the whole state, models included.
void Tiempo11::Inicia(const uint8_t* c) { t_ = Tiempo_Gps(true, Lee_LE<int64_t>(c)); }

bool Tiempo11::Lee(Decodificador& d, uint8_t* s) {
    if (!t_.Lee(d)) return false;
    Pon_LE(s, t_.Valor());
    return true;
}

// ---- the RGB colour ----

Color12::Color12() : dif_{Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256),
                          Modelo_Simbolos(256), Modelo_Simbolos(256)} {}

void Color12::Inicia(const uint8_t* c) {
    for (int i = 0; i < 3; ++i) ult_[size_t(i)] = Lee_LE<uint16_t>(c + 2 * i);
}

// Bits 0 to 5 of the mask mark the changed low and high bytes of red, green and blue; bit 6 clear
// means green and blue equal red. Both low bytes are read before the high ones.
void Lee_RGB(Decodificador& d, Modelo_Simbolos& usados, std::array<Modelo_Simbolos, 6>& dif, const uint16_t* u, uint16_t* c) {
    const uint32_t s = d.Simbolo(usados);
    auto corr = [&](int i) { return int32_t(uint8_t(d.Simbolo(dif[size_t(i)]))); };
    c[0] = (s & 1) ? pliega8(corr(0) + (u[0] & 0xFF)) : (u[0] & 0xFF);
    c[0] |= (s & 2) ? uint16_t(pliega8(corr(1) + (u[0] >> 8)) << 8) : (u[0] & 0xFF00);
    if (s & 64) {
        int32_t dif_ = (c[0] & 0xFF) - (u[0] & 0xFF);
        c[1] = (s & 4) ? pliega8(corr(2) + satura8(dif_ + (u[1] & 0xFF))) : (u[1] & 0xFF);
        if (s & 16) {
            // Blue follows the mean change of red and green: changes of 10 and 12 move a blue byte
            // of 20 to a prediction of 31.
            dif_ = (dif_ + ((c[1] & 0xFF) - (u[1] & 0xFF))) / 2;
            c[2] = pliega8(corr(4) + satura8(dif_ + (u[2] & 0xFF)));
        } else {
            c[2] = u[2] & 0xFF;
        }
        dif_ = (c[0] >> 8) - (u[0] >> 8);
        c[1] |= (s & 8) ? uint16_t(pliega8(corr(3) + satura8(dif_ + (u[1] >> 8))) << 8) : (u[1] & 0xFF00);
        if (s & 32) {
            dif_ = (dif_ + ((c[1] >> 8) - (u[1] >> 8))) / 2;
            c[2] |= uint16_t(pliega8(corr(5) + satura8(dif_ + (u[2] >> 8))) << 8);
        } else {
            c[2] |= u[2] & 0xFF00;
        }
    } else {
        c[1] = c[2] = c[0];
    }
}

void Color12::Lee(Decodificador& d, uint8_t* s) {
    std::array<uint16_t, 3> c{};
    Lee_RGB(d, usados_, dif_, ult_.data(), c.data());
    // Stored only now, since Lee_RGB compares old and new red while it decodes the rest.
    ult_ = c;
    for (int i = 0; i < 3; ++i) Pon_LE(s + 2 * i, c[size_t(i)]);
}

// ---- extra bytes ----

Bytes_Extra::Bytes_Extra(size_t n) : m_(n, Modelo_Simbolos(256)), ult_(n, 0) {}

void Bytes_Extra::Inicia(const uint8_t* c) { std::memcpy(ult_.data(), c, ult_.size()); }

// Each byte has its own model, and its sum wraps modulo 256.
void Bytes_Extra::Lee(Decodificador& d, uint8_t* s) {
    for (size_t i = 0; i < ult_.size(); ++i) s[i] = ult_[i] = pliega8(int32_t(ult_[i]) + int32_t(d.Simbolo(m_[i])));
}

} // namespace qlm::laz
