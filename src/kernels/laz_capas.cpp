/*
 * Decodes 30-byte point records, their colours and their extra bytes, coding values against
 * earlier ones of the same channel. Inicia takes a raw record as the starting state, and each Lee
 * decodes the next from it, so records must be read in order. Fields are spread over layers with a
 * decoder each; apart from the first point layer, one whose Hay is false is not read and its field
 * repeats the last value. Punto14 hands out the channel in contexto, the parameter by which the
 * colour and byte readers choose their state.
 */
#include "kernels/laz_capas.h"

#include <cstring>

namespace qlm::laz {

// Rows: number of returns n; columns: return number r.
const uint8_t kMapa_Retorno14[16][16] = {
    {0, 1, 2, 3, 4, 5, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5}, {1, 0, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {2, 1, 2, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3}, {3, 3, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {4, 3, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {5, 3, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {3, 3, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {4, 3, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4},
    {4, 3, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4}, {5, 3, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4},
    {5, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4}, {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4},
    {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4, 4}, {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4},
    {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5}, {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5}};
// The distance between r and n, saturated at 7.
const uint8_t kNivel_Retorno14[16][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7},
    {2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7}, {3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7},
    {4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7}, {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7},
    {6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7}, {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7},
    {7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7}, {7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6},
    {7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}, {7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4},
    {7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3}, {7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2},
    {7, 7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0}};

Registro14 Registro14::De(const uint8_t* c) {
    Registro14 r;
    r.X = Lee_LE<int32_t>(c), r.Y = Lee_LE<int32_t>(c + 4), r.Z = Lee_LE<int32_t>(c + 8);
    r.Intensidad = Lee_LE<uint16_t>(c + 12);
    // Byte 14 packs two nibbles: 0x21 is return 1 of 2. Byte 15 packs four fields: 0x50 is no
    // flags, channel 1, Sentido 1, Borde 0.
    r.Retorno = c[14] & 15, r.Retornos = c[14] >> 4;
    r.Marcas = c[15] & 15, r.Canal = (c[15] >> 4) & 3, r.Sentido = (c[15] >> 6) & 1, r.Borde = c[15] >> 7;
    r.Clase = c[16], r.Usuario = c[17];
    r.Angulo = Lee_LE<int16_t>(c + 18);
    r.Fuente = Lee_LE<uint16_t>(c + 20);
    r.Tiempo = Lee_LE<int64_t>(c + 22);
    return r;
}

// The inverse of De. Nothing is masked here, so each packed field must already fit its bits or it
// would spill into its neighbour.
void Registro14::Pon(uint8_t* s) const {
    Pon_LE(s, X), Pon_LE(s + 4, Y), Pon_LE(s + 8, Z), Pon_LE(s + 12, Intensidad);
    s[14] = uint8_t(Retorno | (Retornos << 4));
    s[15] = uint8_t(Marcas | (Canal << 4) | (Sentido << 6) | (Borde << 7));
    s[16] = Clase, s[17] = Usuario;
    Pon_LE(s + 18, Angulo), Pon_LE(s + 20, Fuente), Pon_LE(s + 22, Tiempo);
}

// Models are created on first use, since many contexts may never occur. The size n counts only on
// that first call.
Modelo_Simbolos& Modelo_En(std::unique_ptr<Modelo_Simbolos>& m, uint32_t n) {
    if (!m) m = std::make_unique<Modelo_Simbolos>(n);
    return *m;
}

Canal14::Canal14(const Registro14& desde)
    : Ult(desde), Cambios{Modelo_Simbolos(128), Modelo_Simbolos(128), Modelo_Simbolos(128), Modelo_Simbolos(128),
                          Modelo_Simbolos(128), Modelo_Simbolos(128), Modelo_Simbolos(128), Modelo_Simbolos(128)} {
    // A new channel starts as if the time had not changed, even when the record copied from
    // another channel says it had.
    Ult.Tiempo_Cambia = false;
    Ult_Z.fill(desde.Z);
    Ult_Intensidad.fill(desde.Intensidad);
    Tiempo.T[0] = desde.Tiempo;
}

// ---- the core record ----

void Punto14::Inicia(const uint8_t* crudo, Capa* capas, uint32_t& contexto) {
    c_ = capas;
    const Registro14 r = Registro14::De(crudo);
    // Channels left from an earlier start are dropped; Lee creates the others when the data first
    // switches to them.
    for (auto& k : canales_) k.reset();
    actual_ = contexto = r.Canal;
    canales_[actual_] = std::make_unique<Canal14>(r);
}

bool Punto14::Lee(uint8_t* s, uint32_t& contexto) {
    Canal14* k = canales_[actual_].get();
    Decodificador& d = c_[0].D;
    // Context 0 to 7 from the previous point of this channel: a single return (1 of 1) whose time
    // changed gives 1 + 2 + 4 = 7.
    const uint32_t lpr = (k->Ult.Retorno == 1 ? 1 : 0) + (k->Ult.Retorno >= k->Ult.Retornos ? 2 : 0) + (k->Ult.Tiempo_Cambia ? 4 : 0);
    const uint32_t cambios = d.Simbolo(k->Cambios[lpr]);
    // Bits of cambios: 64 channel, 32 source, 16 time, 8 angle, 4 number of returns, and the low
    // two how the return number moves.
    if (cambios & 64) {
        // The symbol is the step to another channel less one: from channel 3, symbol 0 gives (3 +
        // 0 + 1) % 4 = 0.
        const uint32_t canal = (actual_ + d.Simbolo(k->Canal) + 1) % 4;
        // A channel met for the first time starts from the last record of the one being left; a
        // known channel goes on from its own.
        if (!canales_[canal]) canales_[canal] = std::make_unique<Canal14>(k->Ult);
        actual_ = contexto = canal;
        k = canales_[canal].get();
        k->Ult.Canal = uint8_t(canal);
    }
    Registro14& u = k->Ult;
    const bool fuente = cambios & 32, tiempo = cambios & 16, angulo = cambios & 8;
    const uint32_t t = tiempo ? 1 : 0;
    uint32_t n = u.Retornos, r = u.Retorno;
    // The model is chosen by the old number of returns, before n takes the new one.
    if (cambios & 4) u.Retornos = uint8_t(n = d.Simbolo(Modelo_En(k->Retornos[n], 16)));
    switch (cambios & 3) {
    case 1: r = (r + 1) % 16; break;
    case 2: r = (r + 15) % 16; break;
    // With the time unchanged, steps of +1 and -1 have their own cases, so the symbol counts from
    // a step of 2: return 1 with symbol 0 becomes 3.
    case 3: r = tiempo ? d.Simbolo(Modelo_En(k->Retorno[r], 16)) : (r + d.Simbolo(k->Retorno_Igual) + 2) % 16; break;
    default: break;
    }
    u.Retorno = uint8_t(r);
    const uint32_t m = kMapa_Retorno14[n][r], l = kNivel_Retorno14[n][r];
    // 3 is a single return, 2 the first of several, 1 the last and 0 one in between.
    const uint32_t cpr = (r == 1 ? 2 : 0) + (r >= n ? 1 : 0);

    // The step is predicted from earlier steps with the same return class and time flag, and the
    // real one is fed back. The sums are unsigned so that overflow wraps instead of being
    // undefined.
    const int32_t dx = k->Dx.Lee(d, k->Mx[(m << 1) | t].Valor(), n == 1);
    u.X = int32_t(uint32_t(u.X) + uint32_t(dx));
    k->Mx[(m << 1) | t].Anade(dx);
    uint32_t kb = k->Dx.K();
    // The size of the x correction steers the context for y: 7 bits round down to 6, and a single
    // return adds 1, giving 7. Large sizes share the context from 20.
    const int32_t dy = k->Dy.Lee(d, k->My[(m << 1) | t].Valor(), (n == 1) + (kb < 20 ? kb & ~1u : 20));
    u.Y = int32_t(uint32_t(u.Y) + uint32_t(dy));
    k->My[(m << 1) | t].Anade(dy);
    if (c_[1].Hay) {
        // Z uses the mean size of both corrections, so x and y must be read first: 9 and 12 bits
        // give 10. Its prediction is the last Z at the same return level, not that of the previous
        // point.
        kb = (k->Dx.K() + k->Dy.K()) / 2;
        u.Z = k->Ult_Z[l] = k->Zc.Lee(c_[1].D, k->Ult_Z[l], (n == 1) + (kb < 18 ? kb & ~1u : 18));
    }
    // The context joins the low five bits of the last class with a single-return bit, 0 to 63.
    if (c_[2].Hay) u.Clase = uint8_t(c_[2].D.Simbolo(Modelo_En(k->Clase[((u.Clase & 0x1F) << 1) + (cpr == 3)], 256)));
    if (c_[3].Hay) {
        const uint32_t f = c_[3].D.Simbolo(Modelo_En(k->Marcas[(u.Borde << 5) | (u.Sentido << 4) | u.Marcas], 64));
        u.Borde = (f >> 5) & 1, u.Sentido = (f >> 4) & 1, u.Marcas = f & 15;
    }
    // Eight last intensities are kept, by return position and time flag, and only the one used is
    // updated.
    if (c_[4].Hay) u.Intensidad = k->Ult_Intensidad[(cpr << 1) | t] = uint16_t(k->Intensidad.Lee(c_[4].D, k->Ult_Intensidad[(cpr << 1) | t], cpr));
    if (c_[5].Hay && angulo) u.Angulo = int16_t(uint16_t(k->Angulo.Lee(c_[5].D, u.Angulo, t)));
    if (c_[6].Hay) u.Usuario = uint8_t(c_[6].D.Simbolo(Modelo_En(k->Usuario[u.Usuario / 4], 256)));
    if (c_[7].Hay && fuente) u.Fuente = uint16_t(k->Fuente.Lee(c_[7].D, u.Fuente));
    if (c_[8].Hay && tiempo) {
        // A failed time read leaves before Pon, so s is not written, though the fields already
        // decoded have changed the channel state.
        if (!k->Tiempo.Lee(c_[8].D)) return false;
        u.Tiempo = k->Tiempo.Valor();
    }
    u.Pon(s);
    // Kept for the context of this channel's next point.
    u.Tiempo_Cambia = tiempo;
    return true;
}

// ---- colour and near infrared ----

void Color14::Inicia(const uint8_t* crudo, Capa* capas, uint32_t contexto) {
    c_ = capas;
    auto k = std::make_unique<Canal>();
    std::memcpy(k->Ult.data(), crudo, nir_ ? 8 : 6);
    canales_.Empieza(contexto, std::move(k));
}

void Color14::Lee(uint8_t* s, uint32_t contexto) {
    std::array<uint16_t, 4>& ult = canales_.Sigue(contexto, v4_, [](const Canal& de) {
        auto k = std::make_unique<Canal>();
        // Only the last colours pass to the new state; its models start afresh.
        k->Ult = de.Ult;
        return k;
    })->Ult;
    Canal& k = canales_.En_Uso();
    std::array<uint16_t, 4> c = ult;
    if (c_[0].Hay) {
        Lee_RGB(c_[0].D, k.Usados, k.Dif, ult.data(), c.data());
        // Three values only: the fourth, near infrared, belongs to the next layer.
        std::copy(c.begin(), c.begin() + 3, ult.begin());
    }
    if (nir_ && c_[1].Hay) {
        Decodificador& d = c_[1].D;
        const uint32_t u = d.Simbolo(k.Nir_Usados);
        const uint16_t v = ult[3];
        // Bit 0 of u says the low byte changed and bit 1 the high one; corrections wrap within
        // their byte. With v = 0x12FF, u = 1 and symbol 2, the low byte becomes 0x01 and x 0x1201.
        uint16_t x = (u & 1) ? uint16_t((d.Simbolo(k.Nir_Dif[0]) + (v & 0xFF)) & 0xFF) : uint16_t(v & 0xFF);
        x |= (u & 2) ? uint16_t(((d.Simbolo(k.Nir_Dif[1]) + (v >> 8)) & 0xFF) << 8) : uint16_t(v & 0xFF00);
        c[3] = ult[3] = x;
    }
    for (int i = 0; i < (nir_ ? 4 : 3); ++i) Pon_LE(s + 2 * i, c[size_t(i)]);
}

// ---- extra bytes ----

void Bytes14::Inicia(const uint8_t* crudo, Capa* capas, uint32_t contexto) {
    c_ = capas;
    canales_.Empieza(contexto, std::make_unique<Canal>(Canal{std::vector<uint8_t>(crudo, crudo + n_),
                                                            std::vector<Modelo_Simbolos>(n_, Modelo_Simbolos(256))}));
}

void Bytes14::Lee(uint8_t* s, uint32_t contexto) {
    const size_t n = n_;
    std::vector<uint8_t>& ult = canales_.Sigue(contexto, v4_, [n](const Canal& de) {
        return std::make_unique<Canal>(Canal{de.Ult, std::vector<Modelo_Simbolos>(n, Modelo_Simbolos(256))});
    })->Ult;
    Canal& k = canales_.En_Uso();
    for (size_t i = 0; i < n_; ++i) {
        // Each extra byte has its own layer and model, and the sum wraps at 256: 250 plus symbol
        // 10 gives 4.
        if (c_[i].Hay) ult[i] = uint8_t(ult[i] + c_[i].D.Simbolo(k.M[i]));
        s[i] = ult[i];
    }
}

} // namespace qlm::laz
