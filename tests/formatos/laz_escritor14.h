// The writers of the LAS 1.4 items for the tests: the mirror of the layered decoder (laz_capas.h),
// every layer coded by an encoder of its own and kept only when its attribute changes in the chunk.
#pragma once

#include "kernels/laz_capas.h"
#include "laz_codificador.h"

namespace qlm::laz_prueba {

// A layer being written and whether its attribute changed in the chunk.
struct Capa_Escrita {
    Codificador E;
    // Once set it stays set for the chunk. The symbols are coded either way, since a later point
    // may still change, and trozo_capas empties the layer at the end if this is still false.
    bool Cambia = false;
};

// Splits each point over nine layers: c[0] takes the change bits, channel, returns, X and Y, then
// come Z, class, flags, intensity, angle, user data, source and time. Inicia must open the first
// channel before Escribe, which then takes the points in file order.
struct Escribe_Punto14 {
    struct Canal {
        explicit Canal(const Registro14& r) : Ult(r) {
            // Matters for the channel opened by Inicia, whose next point picks its change model
            // from this flag; a channel opened in Escribe has it set again when that call ends.
            Ult.Tiempo_Cambia = false;
            ult_z.fill(r.Z), ult_int.fill(r.Intensidad);
            tiempo.t[0] = r.Tiempo;
        }
        Registro14 Ult;
        std::vector<Modelo_Simbolos> cambios = std::vector<Modelo_Simbolos>(8, Modelo_Simbolos(128, true));
        Modelo_Simbolos canal{3, true}, igual{13, true};
        // Empty slots that m() fills at the first use of a context. The sizes match the indices:
        // 16 return values, and 64 contexts each for class, flags and user data.
        std::vector<std::optional<Modelo_Simbolos>> retornos = std::vector<std::optional<Modelo_Simbolos>>(16), retorno = retornos,
                                                     clase = std::vector<std::optional<Modelo_Simbolos>>(64), marcas = clase, usuario = clase;
        Entero_Comprimido dx{32, 2, true}, dy{32, 22, true}, z{32, 20, true}, inten{16, 4, true}, ang{16, 2, true}, fuente{16, 1, true};
        Mediana5 mx[12], my[12];
        std::array<int32_t, 8> ult_z{};
        std::array<uint16_t, 8> ult_int{};
        Escribe_Tiempo tiempo{false};
    };
    static Modelo_Simbolos& m(std::optional<Modelo_Simbolos>& o, uint32_t n) {
        if (!o) o.emplace(n, true);
        return *o;
    }
    std::array<std::unique_ptr<Canal>, 4> canales;
    // Channel of the last point written; its entry in canales must exist before Escribe runs.
    uint32_t actual = 0;
    Capa_Escrita c[9];

    void Inicia(const uint8_t* p, uint32_t& contexto) {
        const Registro14 r = Registro14::De(p);
        actual = contexto = r.Canal;
        canales[actual] = std::make_unique<Canal>(r);
    }
    void Escribe(const uint8_t* p, uint32_t& contexto) {
        const Registro14 it = Registro14::De(p);
        Canal* k = canales[actual].get();
        Codificador& e = c[0].E;
        // The model for the change bits comes from the channel of the previous point, because a
        // reader does not know of a switch yet. A last point with return 1 of 3 and a changed time
        // gives 1 + 0 + 4 = 5.
        const uint32_t lpr = (k->Ult.Retorno == 1 ? 1 : 0) + (k->Ult.Retorno >= k->Ult.Retornos ? 2 : 0) + (k->Ult.Tiempo_Cambia ? 4 : 0);
        Modelo_Simbolos& mc = k->cambios[lpr];
        Canal* nk = k;
        if (it.Canal != actual) {
            // A channel seen for the first time starts from the last point of the channel being
            // left, with fresh models.
            if (!canales[it.Canal]) canales[it.Canal] = std::make_unique<Canal>(k->Ult);
            nk = canales[it.Canal].get();
        }
        // From here on the point is compared with the last one of its own channel, which need not
        // be the previous record.
        const Registro14& u0 = nk->Ult;
        const bool tiempo = it.Tiempo != u0.Tiempo;
        uint32_t cambios = (uint32_t(it.Canal != actual) << 6) | (uint32_t(it.Fuente != u0.Fuente) << 5) | (uint32_t(tiempo) << 4) |
                           (uint32_t(it.Angulo != u0.Angulo) << 3) | (uint32_t(it.Retornos != u0.Retornos) << 2);
        const uint32_t rr = it.Retorno;
        // The two low bits tell how the return number moved, modulo 16: 0 the same, 1 one up, 2
        // one down, 3 anything else. From 15 to 0 counts as one up.
        cambios |= rr == u0.Retorno ? 0 : rr == (u0.Retorno + 1u) % 16 ? 1 : rr == (u0.Retorno + 15u) % 16 ? 2 : 3;
        e.Simbolo(mc, cambios);
        if (cambios & 64) {
            // Coded with the old channel's model, so it must precede the change of k. A switch is
            // never to the same channel, so three symbols suffice: from 1 to 2 gives 0, from 1 to
            // 0 gives 2.
            e.Simbolo(k->canal, (it.Canal + 3u - actual) % 4);
            // Without a switch contexto keeps the value the caller passed in, which trozo_capas
            // sets anew for every point.
            actual = contexto = it.Canal;
            k = nk;
            k->Ult.Canal = it.Canal;
        }
        Registro14& u = k->Ult;
        const uint32_t t = tiempo ? 1 : 0;
        if (cambios & 4) e.Simbolo(m(k->retornos[u.Retornos], 16), it.Retornos), u.Retornos = it.Retornos;
        if ((cambios & 3) == 3) {
            // With a new time the return number is written itself. With the same time, steps of 0,
            // +1 and -1 are already excluded, so 13 symbols remain: from 2 to 5 gives (5 + 14 - 2)
            // % 16 = 1.
            if (tiempo) e.Simbolo(m(k->retorno[u.Retorno], 16), it.Retorno);
            else e.Simbolo(k->igual, (it.Retorno + 14u - u.Retorno) % 16);
        }
        u.Retorno = it.Retorno;
        const uint32_t n = it.Retornos, r = it.Retorno, mm = kMapa_Retorno14[n][r], l = kNivel_Retorno14[n][r];
        const uint32_t cpr = (r == 1 ? 2 : 0) + (r >= n ? 1 : 0);
        // Subtracted as unsigned so that steps across the 32-bit range wrap instead of
        // overflowing.
        const int32_t dx = int32_t(uint32_t(it.X) - uint32_t(u.X)), dy = int32_t(uint32_t(it.Y) - uint32_t(u.Y));
        e.Entero(k->dx, k->mx[(mm << 1) | t].Valor(), dx, n == 1);
        k->mx[(mm << 1) | t].Anade(dx);
        uint32_t kb = k->dx.K();
        // K() of dx, read after dx is coded, picks the context, so X must go before Y and both
        // before Z. It is rounded down to even and capped at 20: K = 7 with a single return gives
        // 1 + 6 = 7, and the highest is 21, within the 22 contexts of dy.
        e.Entero(k->dy, k->my[(mm << 1) | t].Valor(), dy, (n == 1) + (kb < 20 ? kb & ~1u : 20));
        k->my[(mm << 1) | t].Anade(dy);
        kb = (k->dx.K() + k->dy.K()) / 2;
        c[1].E.Entero(k->z, k->ult_z[l], it.Z, (n == 1) + (kb < 18 ? kb & ~1u : 18));
        k->ult_z[l] = it.Z;
        // Z is predicted from the last one at its return level, but the layer is needed only if Z
        // differs from the channel's last point.
        c[1].Cambia |= it.Z != u.Z;
        c[2].E.Simbolo(m(k->clase[((u.Clase & 0x1F) << 1) + (cpr == 3)], 256), it.Clase);
        c[2].Cambia |= it.Clase != u.Clase;
        c[3].E.Simbolo(m(k->marcas[(u.Borde << 5) | (u.Sentido << 4) | u.Marcas], 64), (it.Borde << 5) | (it.Sentido << 4) | it.Marcas);
        c[3].Cambia |= it.Borde != u.Borde || it.Sentido != u.Sentido || it.Marcas != u.Marcas;
        c[4].E.Entero(k->inten, k->ult_int[(cpr << 1) | t], it.Intensidad, cpr);
        k->ult_int[(cpr << 1) | t] = it.Intensidad;
        c[4].Cambia |= it.Intensidad != u.Intensidad;
        // Angle, source and time are coded only when their change bit is set, so reaching the
        // encoder already means a change.
        if (cambios & 8) c[5].E.Entero(k->ang, u.Angulo, it.Angulo, t), c[5].Cambia = true;
        c[6].E.Simbolo(m(k->usuario[u.Usuario / 4], 256), it.Usuario);
        c[6].Cambia |= it.Usuario != u.Usuario;
        if (cambios & 32) c[7].E.Entero(k->fuente, u.Fuente, it.Fuente), c[7].Cambia = true;
        if (tiempo) k->tiempo.Escribe(c[8].E, it.Tiempo), c[8].Cambia = true;
        const uint8_t canal = u.Canal;
        // Must come after all the layers, whose contexts and comparisons read the previous point
        // through u.
        u = it;
        u.Canal = canal;
        u.Tiempo_Cambia = tiempo;
    }
};

// RGB (and near infrared): the same choice of the point predicted from as the reader.
struct Escribe_Color14 {
    struct Canal {
        std::array<uint16_t, 4> Ult{};
        Modelo_Simbolos usados{128, true}, nir_usados{4, true};
        std::vector<Modelo_Simbolos> dif = std::vector<Modelo_Simbolos>(6, Modelo_Simbolos(256, true)),
                                     nir_dif = std::vector<Modelo_Simbolos>(2, Modelo_Simbolos(256, true));
    };
    bool nir, v4;
    Canales<Canal> canales;
    Capa_Escrita c[2];
    Escribe_Color14(bool n, bool v) : nir(n), v4(v) {}

    void Inicia(const uint8_t* p, uint32_t contexto) {
        auto k = std::make_unique<Canal>();
        std::memcpy(k->Ult.data(), p, nir ? 8 : 6);
        canales.Empieza(contexto, std::move(k));
    }
    void Escribe(const uint8_t* p, uint32_t contexto) {
        // A new channel inherits only the last colours; its models start afresh.
        std::array<uint16_t, 4>& ult = canales.Sigue(contexto, v4, [](const Canal& de) {
            auto k = std::make_unique<Canal>();
            k->Ult = de.Ult;
            return k;
        })->Ult;
        // The models are those of the channel in use, asked for after Sigue, while the last values
        // remain the ones Sigue returned.
        Canal& k = canales.En_Uso();
        std::array<uint16_t, 4> it{};
        std::memcpy(it.data(), p, nir ? 8 : 6);
        Escribe_RGB(c[0].E, k.usados, k.dif, ult.data(), it.data());
        c[0].Cambia |= !std::equal(it.begin(), it.begin() + 3, ult.begin());
        std::copy(it.begin(), it.begin() + 3, ult.begin());
        if (nir) {
            const uint16_t v = ult[3], x = it[3];
            // Bit 0 marks a changed low byte, bit 1 a changed high byte, and only marked bytes are
            // coded. From 0x1234 to 0x1240 gives 1 and a single difference of 12.
            const uint32_t s = uint32_t((v & 0xFF) != (x & 0xFF)) | uint32_t((v & 0xFF00) != (x & 0xFF00)) << 1;
            c[1].E.Simbolo(k.nir_usados, s);
            if (s & 1) c[1].E.Simbolo(k.nir_dif[0], pliega((x & 0xFF) - (v & 0xFF)));
            if (s & 2) c[1].E.Simbolo(k.nir_dif[1], pliega((x >> 8) - (v >> 8)));
            c[1].Cambia |= s != 0;
            ult[3] = x;
        }
    }
};

// Gives every extra byte a layer of its own, with one model per byte and channel, so a byte that
// stays still drops out alone.
struct Escribe_Bytes14 {
    struct Canal {
        std::vector<uint8_t> Ult;
        std::vector<Modelo_Simbolos> M;
    };
    size_t n;
    bool v4;
    Canales<Canal> canales;
    std::vector<Capa_Escrita> c;
    Escribe_Bytes14(size_t nn, bool v) : n(nn), v4(v), c(nn) {}

    std::unique_ptr<Canal> nuevo(const std::vector<uint8_t>& ult) const {
        return std::make_unique<Canal>(Canal{ult, std::vector<Modelo_Simbolos>(n, Modelo_Simbolos(256, true))});
    }
    void Inicia(const uint8_t* p, uint32_t contexto) { canales.Empieza(contexto, nuevo(std::vector<uint8_t>(p, p + n))); }
    void Escribe(const uint8_t* p, uint32_t contexto) {
        std::vector<uint8_t>& ult = canales.Sigue(contexto, v4, [this](const Canal& de) { return nuevo(de.Ult); })->Ult;
        Canal& k = canales.En_Uso();
        for (size_t i = 0; i < n; ++i) {
            c[i].E.Simbolo(k.M[i], pliega(int32_t(p[i]) - int32_t(ult[i])));
            c[i].Cambia |= p[i] != ult[i];
            ult[i] = p[i];
        }
    }
};

// The waveform descriptor per channel, as the reader follows the channels.
struct Escribe_Onda14 {
    struct Canal {
        std::array<uint8_t, 29> Ult{};
        Modelos_Onda_Escritos M;
    };
    bool v4;
    Canales<Canal> canales;
    Capa_Escrita c[1];
    explicit Escribe_Onda14(bool v) : v4(v) {}

    void Inicia(const uint8_t* p, uint32_t contexto) {
        auto k = std::make_unique<Canal>();
        std::memcpy(k->Ult.data(), p, 29);
        canales.Empieza(contexto, std::move(k));
    }
    void Escribe(const uint8_t* p, uint32_t contexto) {
        std::array<uint8_t, 29>& ult = canales.Sigue(contexto, v4, [](const Canal& de) {
            auto k = std::make_unique<Canal>();
            k->Ult = de.Ult;
            return k;
        })->Ult;
        // The last descriptor is passed from its second byte on, the new one from its first. The
        // comparison and copy below take all 29 bytes, and the copy must stay last.
        Escribe_Onda(c[0].E, canales.En_Uso().M, ult.data() + 1, p);
        c[0].Cambia |= std::memcmp(ult.data(), p, 29) != 0;
        std::memcpy(ult.data(), p, 29);
    }
};

} // namespace qlm::laz_prueba
