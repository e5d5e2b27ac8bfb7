// The entropy decoder of compressed LAS clouds: a 32-bit adaptive arithmetic decoder with its
// bit and symbol models, and the integer decompressor that codes a value as a correction of a
// prediction (the number of bits k of the correction first, then the correction within k bits).
// It reads from a span of memory and never past it: bytes beyond the end read as zero and are
// counted, so a truncated chunk is told apart from a sound one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qlm::laz {

// Little-endian values of the file, at any alignment.
template <class T>
T Lee_LE(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}
template <class T>
void Pon_LE(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof(T));
}

constexpr uint32_t kLargo_Min = 0x01000000u;     // renormalise below this interval length
constexpr uint32_t kLargo_Max = 0xFFFFFFFFu;
constexpr int kBit_Desplaza = 13;                  // probability bits of the bit model
constexpr uint32_t kBit_Max = 1u << kBit_Desplaza;
constexpr int kSim_Desplaza = 15;                  // distribution bits of the symbol model
constexpr uint32_t kSim_Max = 1u << kSim_Desplaza;

// An adaptive model of one binary decision.
struct Modelo_Bit {
    uint32_t Prob0 = 1u << (kBit_Desplaza - 1), Cuenta0 = 1, Cuenta = 2, Ciclo = 4, Faltan = 4;
    void Actualiza() {
        if ((Cuenta += Ciclo) > kBit_Max) {
            Cuenta = (Cuenta + 1) >> 1;
            Cuenta0 = (Cuenta0 + 1) >> 1;
            if (Cuenta0 == Cuenta) ++Cuenta;
        }
        const uint32_t escala = 0x80000000u / Cuenta;
        Prob0 = (Cuenta0 * escala) >> (31 - kBit_Desplaza);
        Ciclo = (5 * Ciclo) >> 2;
        if (Ciclo > 64) Ciclo = 64;
        Faltan = Ciclo;
    }
};

// An adaptive model of n symbols (2 to 2048). Models of more than 16 symbols keep a table that
// takes the decoder straight to a narrow range of candidates.
struct Modelo_Simbolos {
    explicit Modelo_Simbolos(uint32_t n = 2, bool codifica = false);
    void Actualiza();

    uint32_t N, Ultimo, Total = 0, Ciclo, Faltan;
    uint32_t Tabla_Max = 0, Tabla_Desplaza = 0;    // the table's last entry and shift
    std::vector<uint32_t> Distribucion, Cuentas, Tabla;
    bool Codifica;
};

class Decodificador {
public:
    // Starts on the bytes [p, fin): the first four bytes are the initial value.
    void Inicia(const uint8_t* p, const uint8_t* fin) {
        p_ = p, fin_ = fin, sobra_ = 0;
        valor_ = (uint32_t(byte()) << 24) | (uint32_t(byte()) << 16) | (uint32_t(byte()) << 8) | byte();
        largo_ = kLargo_Max;
    }
    // Bytes read past the end (zero in a sound stream).
    size_t Sobrantes() const { return sobra_; }
    const uint8_t* Posicion() const { return p_; }

    uint32_t Bit(Modelo_Bit& m) {
        const uint32_t x = m.Prob0 * (largo_ >> kBit_Desplaza);
        uint32_t s;
        if (valor_ < x) {
            s = 0, largo_ = x, ++m.Cuenta0;
        } else {
            s = 1, valor_ -= x, largo_ -= x;
        }
        if (largo_ < kLargo_Min) renormaliza();
        if (--m.Faltan == 0) m.Actualiza();
        return s;
    }

    uint32_t Simbolo(Modelo_Simbolos& m) {
        uint32_t s, x, y = largo_;
        if (!m.Tabla.empty()) {
            largo_ >>= kSim_Desplaza;
            const uint32_t dv = valor_ / largo_;
            uint32_t t = dv >> m.Tabla_Desplaza;
            if (t > m.Tabla_Max) t = m.Tabla_Max;     // only damaged data reaches past the table
            s = m.Tabla[t];
            uint32_t n = m.Tabla[t + 1] + 1;
            while (n > s + 1) {
                const uint32_t k = (s + n) >> 1;
                if (m.Distribucion[k] > dv) n = k;
                else s = k;
            }
            x = m.Distribucion[s] * largo_;
            if (s != m.Ultimo) y = m.Distribucion[s + 1] * largo_;
        } else {
            x = s = 0;
            largo_ >>= kSim_Desplaza;
            uint32_t n = m.N, k = n >> 1;
            do {
                const uint32_t z = largo_ * m.Distribucion[k];
                if (z > valor_) n = k, y = z;
                else s = k, x = z;
            } while ((k = (s + n) >> 1) != s);
        }
        valor_ -= x;
        largo_ = y - x;
        if (largo_ < kLargo_Min) renormaliza();
        ++m.Cuentas[s];
        if (--m.Faltan == 0) m.Actualiza();
        return s;
    }

    // Raw bits without a model (up to 32).
    uint32_t Bits(int n) {
        if (n > 19) {
            const uint32_t bajo = Bits(16);
            return (Bits(n - 16) << 16) | bajo;
        }
        largo_ >>= n;
        uint32_t s = valor_ / largo_;
        if (s >> n) s = (1u << n) - 1;                 // damaged data: stay inside the interval
        valor_ -= largo_ * s;
        if (largo_ < kLargo_Min) renormaliza();
        return s;
    }
    uint32_t Entero32() {
        const uint32_t bajo = Bits(16);
        return (Bits(16) << 16) | bajo;
    }

private:
    uint8_t byte() {
        if (p_ < fin_) return *p_++;
        ++sobra_;
        return 0;
    }
    void renormaliza() {
        do {
            valor_ = (valor_ << 8) | byte();
        } while ((largo_ <<= 8) < kLargo_Min);
    }

    const uint8_t* p_ = nullptr;
    const uint8_t* fin_ = nullptr;
    size_t sobra_ = 0;
    uint32_t valor_ = 0, largo_ = kLargo_Max;
};

// A value coded as a correction of a prediction, in `bits` bits (32: any 32-bit value), with
// `contextos` separate models for the number k of bits of the correction.
struct Entero_Comprimido {
    explicit Entero_Comprimido(uint32_t bits = 16, uint32_t contextos = 1, bool codifica = false);

    int32_t Lee(Decodificador& d, int32_t prediccion, uint32_t contexto = 0) {
        uint32_t real = uint32_t(prediccion) + uint32_t(corrector(d, k_[contexto]));
        if (rango_) {
            if (int32_t(real) < 0) real += rango_;
            else if (real >= rango_) real -= rango_;
        }
        return int32_t(real);
    }
    // The bit count of the last correction read (steers the contexts of the next values).
    uint32_t K() const { return k_ultimo_; }

    std::vector<Modelo_Simbolos> k_;          // the number of bits of the correction, per context
    std::vector<Modelo_Simbolos> corr_;       // the correction of k bits (index k; 0 unused)
    Modelo_Bit corr0_;                        // a correction of 0 or 1
    uint32_t bits_, rango_;
    int32_t min_;
    static constexpr uint32_t kAlto = 8;       // bits coded by a model; the rest are raw
    uint32_t k_ultimo_ = 0;

private:
    int32_t corrector(Decodificador& d, Modelo_Simbolos& mk) {
        const uint32_t k = d.Simbolo(mk);
        k_ultimo_ = k;
        if (k == 0) return int32_t(d.Bit(corr0_));
        if (k >= 32) return min_;
        uint32_t c = d.Simbolo(corr_[k]);
        if (k > kAlto) {
            const int k1 = int(k - kAlto);
            c = (c << k1) | d.Bits(k1);
        }
        // [0, 2^(k-1)) are the negative corrections, [2^(k-1), 2^k) the positive ones.
        return c >= (1u << (k - 1)) ? int32_t(c + 1) : int32_t(c - ((1u << k) - 1));
    }
};

} // namespace qlm::laz
