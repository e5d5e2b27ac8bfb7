/*
 * Decodes waveform descriptors of 29 bytes, each from the one before. Lee_Onda does the reading
 * for both classes; Onda13 keeps one history, while Onda14 keeps one per scanner channel and holds
 * on to the caller's layers, which must outlive its reads.
 */
#include "kernels/laz_ondas.h"

#include <cstring>

namespace qlm::laz {

void Lee_Onda(Decodificador& d, Modelos_Onda& m, const uint8_t* u, uint8_t* s) {
    s[0] = uint8_t(d.Simbolo(m.Indice));
    const uint64_t ult_desde = Lee_LE<uint64_t>(u);
    const uint32_t ult_tamano = Lee_LE<uint32_t>(u + 8);
    // The previous symbol picks the model for this one.
    m.Ult_Simbolo = d.Simbolo(m.Salto[m.Ult_Simbolo]);
    uint64_t desde;
    switch (m.Ult_Simbolo) {
    case 0: desde = ult_desde; break;
    // The packet follows the last: offset 1000 and size 256 give 1256.
    case 1: desde = ult_desde + ult_tamano; break;
    case 2:
        m.Ult_Salto = m.Ic_Salto.Lee(d, m.Ult_Salto);
        desde = ult_desde + uint64_t(int64_t(m.Ult_Salto));
        break;
    default: {
        // The low word comes first, hence the separate statement.
        const uint64_t bajo = d.Entero32();
        desde = (uint64_t(d.Entero32()) << 32) | bajo;
    }
    }
    Pon_LE(s + 1, desde);
    Pon_LE(s + 9, m.Ic_Tamano.Lee(d, int32_t(ult_tamano)));
    Pon_LE(s + 13, m.Ic_Retorno.Lee(d, Lee_LE<int32_t>(u + 12)));
    for (uint32_t k = 0; k < 3; ++k) Pon_LE(s + 17 + 4 * k, m.Ic_Xyz.Lee(d, Lee_LE<int32_t>(u + 16 + 4 * k), k));
}

void Onda13::Inicia(const uint8_t* c) { std::memcpy(ult_.data(), c + 1, 28); }

void Onda13::Lee(Decodificador& d, uint8_t* s) {
    Lee_Onda(d, m_, ult_.data(), s);
    std::memcpy(ult_.data(), s + 1, 28);
}

void Onda14::Inicia(const uint8_t* crudo, Capa* capas, uint32_t contexto) {
    c_ = capas;
    auto k = std::make_unique<Canal>();
    std::memcpy(k->Ult.data(), crudo, 29);
    canales_.Empieza(contexto, std::move(k));
}

void Onda14::Lee(uint8_t* s, uint32_t contexto) {
    // A new channel inherits the last descriptor but starts with fresh models.
    std::array<uint8_t, 29>& ult = canales_.Sigue(contexto, v4_, [](const Canal& de) {
        auto k = std::make_unique<Canal>();
        k->Ult = de.Ult;
        return k;
    })->Ult;
    if (c_[0].Hay) {
        Lee_Onda(c_[0].D, canales_.En_Uso().M, ult.data() + 1, s);
        std::memcpy(ult.data(), s, 29);
    } else {
        // Without a layer the prediction itself is the point.
        std::memcpy(s, ult.data(), 29);
    }
}

} // namespace qlm::laz
