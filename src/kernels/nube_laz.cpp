#include "kernels/nube_laz.h"

#include "kernels/laz_aritmetico.h"
#include "kernels/laz_capas.h"
#include "kernels/laz_elementos.h"
#include "kernels/laz_ondas.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qlm {

namespace {

using namespace laz;


// The item kinds of the compression record.
enum Tipo_Elemento : uint16_t { kByte = 0, kPunto10 = 6, kTiempo11 = 7, kColor12 = 8, kOnda13 = 9, kPunto14 = 10, kColor14 = 11,
                                kColorNir14 = 12, kOnda14 = 13, kByte14 = 14 };

struct Elemento_Laz {
    uint16_t Tipo, Largo, Version;
    size_t Desde;                          // offset of the item in the uncompressed record
};

QString nombre_elemento(const Elemento_Laz& e) {
    static const char* const nombres[] = {"BYTE", "SHORT", "INT", "LONG", "FLOAT", "DOUBLE", "POINT10", "GPSTIME11",
                                          "RGB12", "WAVEPACKET13", "POINT14", "RGB14", "RGBNIR14", "WAVEPACKET14", "BYTE14"};
    const QString n = e.Tipo < std::size(nombres) ? QString::fromLatin1(nombres[e.Tipo]) : QStringLiteral("tipo ") + QString::number(e.Tipo);
    return n + QStringLiteral(" v") + QString::number(e.Version);
}

// Bytes read past a chunk's end that a sound stream may still touch: none is needed, but the
// last bits of a chunk do not depend on them, so a writer that pads less is not refused.
constexpr size_t kHolgura_Laz = 4;
// Points handed out at a time.
constexpr size_t kBloque_Laz = 4096;

// The compression record: what it says and the items of a point.
struct Compresion_Laz {
    uint16_t Compresor = 0, Codificador = 0;
    uint32_t Trozo = 0;                    // points per chunk; 0xFFFFFFFF: each chunk says its own
    std::vector<Elemento_Laz> Elementos;
};

QString lee_compresion_lz(const uint8_t* d, size_t n, const Laz_Cabecera& c, Compresion_Laz& z) {
    size_t p = c.Cabecera;
    for (uint32_t i = 0; i < c.Registros; ++i) {
        if (p > n || n - p < 54) return QStringLiteral("los registros de la cabecera están dañados");
        const uint16_t id = Lee_LE<uint16_t>(d + p + 18), largo = Lee_LE<uint16_t>(d + p + 20);
        const bool es = std::memcmp(d + p + 2, "laszip encoded", 14) == 0 && id == 22204;
        p += 54;
        if (n - p < largo) return QStringLiteral("los registros de la cabecera están dañados");
        if (es) {
            const uint8_t* v = d + p;
            if (largo < 34) return QStringLiteral("el registro de compresión está dañado");
            z.Compresor = Lee_LE<uint16_t>(v), z.Codificador = Lee_LE<uint16_t>(v + 2);
            z.Trozo = Lee_LE<uint32_t>(v + 12);
            const uint16_t ne = Lee_LE<uint16_t>(v + 32);
            if (largo < 34 + 6 * size_t(ne)) return QStringLiteral("el registro de compresión está dañado");
            size_t desde = 0;
            for (uint16_t k = 0; k < ne; ++k) {
                const uint8_t* e = v + 34 + 6 * k;
                z.Elementos.push_back({Lee_LE<uint16_t>(e), Lee_LE<uint16_t>(e + 2), Lee_LE<uint16_t>(e + 4), desde});
                desde += z.Elementos.back().Largo;
            }
            if (desde != c.Largo || ne == 0)
                return QStringLiteral("el registro de compresión describe puntos de ") + QString::number(desde) +
                       QStringLiteral(" bytes y la cabecera de ") + QString::number(c.Largo);
            return QString();
        }
        p += largo;
    }
    return QStringLiteral("le falta el registro de compresión («laszip encoded» 22204)");
}

// Refuses the variants this reader does not take, naming them.
QString comprueba_variante_lz(const Compresion_Laz& z) {
    if (z.Codificador != 0) return QStringLiteral("el codificador ") + QString::number(z.Codificador) + QStringLiteral(" no se lee");
    if (z.Compresor < 1 || z.Compresor > 3) return QStringLiteral("el compresor ") + QString::number(z.Compresor) + QStringLiteral(" no se lee");
    const bool capas = z.Compresor == 3;
    if (z.Elementos.front().Tipo != (capas ? kPunto14 : kPunto10)) return QStringLiteral("los puntos no empiezan por su registro básico");
    for (const Elemento_Laz& e : z.Elementos) {
        const bool bien = capas ? (e.Version == 3 || e.Version == 4) &&
                                      ((e.Tipo == kPunto14 && e.Largo == 30) || (e.Tipo == kColor14 && e.Largo == 6) ||
                                       (e.Tipo == kColorNir14 && e.Largo == 8) || (e.Tipo == kOnda14 && e.Largo == 29) ||
                                       (e.Tipo == kByte14 && e.Largo > 0))
                                : (e.Version == 2 && ((e.Tipo == kPunto10 && e.Largo == 20) || (e.Tipo == kTiempo11 && e.Largo == 8) ||
                                                      (e.Tipo == kColor12 && e.Largo == 6) || (e.Tipo == kByte && e.Largo > 0))) ||
                                      (e.Version == 1 && e.Tipo == kOnda13 && e.Largo == 29);
        if (!bien) return QStringLiteral("los puntos comprimidos con ") + nombre_elemento(e) + QStringLiteral(" todavía no se leen; descomprímala a LAS");
    }
    return QString();
}

struct Trozo_Laz {
    size_t Inicio, Fin;                    // bytes of the chunk
    uint64_t Puntos;
    uint64_t Primero = 0;                  // the chunk's first point, counted from the file's first
};

// The chunk table: each chunk's size and, with chunks of their own size, how many points each
// holds; `t` where it starts, which is where the chunks end. Written after the points,
// compressed; the point data starts with its offset.
QString tabla_lz(const uint8_t* d, size_t n, const Laz_Cabecera& c, const Compresion_Laz& z, std::vector<uint32_t>& tam,
                 std::vector<uint32_t>& cuentas, size_t& t) {
    const QString danada = QStringLiteral("la tabla de trozos está dañada");
    if (c.Inicio > n || n - c.Inicio < 8) return QStringLiteral("el fichero está incompleto: no tiene puntos");
    int64_t tabla = Lee_LE<int64_t>(d + c.Inicio);
    if (tabla == -1 && n >= 8) tabla = Lee_LE<int64_t>(d + n - 8);  // a writer that could not go back
    const size_t primero = c.Inicio + 8;
    if (tabla < int64_t(primero) || uint64_t(tabla) > n || n - size_t(tabla) < 8)
        return QStringLiteral("el fichero está incompleto o la tabla de trozos está dañada");
    t = size_t(tabla);
    if (Lee_LE<uint32_t>(d + t) != 0) return danada;
    const uint32_t nt = Lee_LE<uint32_t>(d + t + 4);
    // Each chunk holds at least its raw first point.
    if (nt > (t - primero) / c.Largo) return danada;
    const bool propios = z.Trozo == 0xFFFFFFFFu;
    tam.assign(nt, 0), cuentas.assign(nt, 0);
    if (nt > 0) {
        Decodificador dec;
        dec.Inicia(d + t + 8, d + n);
        Entero_Comprimido ic(32, 2);
        for (uint32_t i = 0; i < nt; ++i) {
            if (propios) cuentas[i] = uint32_t(ic.Lee(dec, i ? int32_t(cuentas[i - 1]) : 0, 0));
            tam[i] = uint32_t(ic.Lee(dec, i ? int32_t(tam[i - 1]) : 0, 1));
        }
        if (dec.Sobrantes() > kHolgura_Laz) return danada;
    }
    return QString();
}

// Where each chunk starts and how many points it holds, the header's count shared out.
QString lee_tabla_lz(const uint8_t* d, size_t n, const Laz_Cabecera& c, const Compresion_Laz& z, std::vector<Trozo_Laz>& trozos) {
    const QString danada = QStringLiteral("la tabla de trozos está dañada");
    std::vector<uint32_t> tam, cuentas;
    size_t t = 0;
    if (QString e = tabla_lz(d, n, c, z, tam, cuentas, t); !e.isEmpty()) return e;
    const bool propios = z.Trozo == 0xFFFFFFFFu;
    uint64_t quedan = c.Cuenta;
    size_t p = c.Inicio + 8;
    trozos.clear();
    for (size_t i = 0; i < tam.size() && quedan > 0; ++i) {
        const uint64_t puntos = propios ? cuentas[i] : std::min<uint64_t>(z.Trozo, quedan);
        if (tam[i] < c.Largo || tam[i] > t - p || puntos == 0 || puntos > quedan) return danada;
        trozos.push_back({p, p + tam[i], puntos, c.Cuenta - quedan});
        p += tam[i];
        quedan -= puntos;
    }
    if (quedan > 0)
        return QStringLiteral("la tabla de trozos no alcanza a los ") + QString::number(c.Cuenta) + QStringLiteral(" puntos que declara la cabecera");
    return QString();
}

// The item decoders of one chunk of formats 0 to 5, fresh for each chunk: one stream after the
// raw first point.
class Trozo_Lector {
public:
    explicit Trozo_Lector(const std::vector<Elemento_Laz>& e) : e_(e) {
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto10) p_.emplace();
            else if (x.Tipo == kTiempo11) t_.emplace();
            else if (x.Tipo == kColor12) c_.emplace();
            else if (x.Tipo == kOnda13) w_.emplace();
            else b_.emplace_back(x.Largo);
        }
    }
    // Starts on the chunk's bytes [p, fin) whose raw first point is in `crudo`.
    bool Inicia(const uint8_t* crudo, const uint8_t* p, const uint8_t* fin) {
        size_t ib = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto10) p_->Inicia(crudo + x.Desde);
            else if (x.Tipo == kTiempo11) t_->Inicia(crudo + x.Desde);
            else if (x.Tipo == kColor12) c_->Inicia(crudo + x.Desde);
            else if (x.Tipo == kOnda13) w_->Inicia(crudo + x.Desde);
            else b_[ib++].Inicia(crudo + x.Desde);
        }
        d_.Inicia(p, fin);
        return true;
    }
    bool Lee(uint8_t* s) {
        size_t ib = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto10) p_->Lee(d_, s + x.Desde);
            else if (x.Tipo == kTiempo11) {
                if (!t_->Lee(d_, s + x.Desde)) return false;
            } else if (x.Tipo == kColor12) c_->Lee(d_, s + x.Desde);
            else if (x.Tipo == kOnda13) w_->Lee(d_, s + x.Desde);
            else b_[ib++].Lee(d_, s + x.Desde);
        }
        return d_.Sobrantes() <= kHolgura_Laz;
    }

private:
    const std::vector<Elemento_Laz>& e_;
    Decodificador d_;
    std::optional<Punto10> p_;
    std::optional<Tiempo11> t_;
    std::optional<Color12> c_;
    std::optional<Onda13> w_;
    std::vector<Bytes_Extra> b_;
};

// The item decoders of one chunk of formats 6 to 8: after the raw first point, the point count,
// the size of every layer of every item, and the layers.
class Trozo_Capas {
public:
    explicit Trozo_Capas(const std::vector<Elemento_Laz>& e) : e_(e), v4_(e.front().Version == 4) {
        size_t n = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto14) n += Punto14::kCapas;
            else if (x.Tipo == kColor14) n += 1, c_.emplace(false, x.Version == 4);
            else if (x.Tipo == kColorNir14) n += 2, c_.emplace(true, x.Version == 4);
            else if (x.Tipo == kOnda14) n += 1, w_.emplace(x.Version == 4);
            else n += x.Largo, b_.emplace_back(x.Largo, x.Version == 4);
        }
        capas_.resize(n);
    }
    bool Inicia(const uint8_t* crudo, const uint8_t* p, const uint8_t* fin) {
        const size_t nc = capas_.size();
        if (size_t(fin - p) < 4 + 4 * nc) return false;
        p += 4;                                // the point count, which the table already gives
        std::vector<uint32_t> tam(nc);
        std::memcpy(tam.data(), p, 4 * nc);
        p += 4 * nc;
        for (size_t i = 0; i < nc; ++i) {
            if (tam[i] > size_t(fin - p)) return false;
            if ((capas_[i].Hay = tam[i] > 0)) capas_[i].D.Inicia(p, p + tam[i]);
            p += tam[i];
        }
        if (!capas_[0].Hay) return false;
        size_t ic = 0, ib = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto14) p_.Inicia(crudo + x.Desde, &capas_[ic], contexto_), ic += Punto14::kCapas;
            else if (x.Tipo == kColor14 || x.Tipo == kColorNir14) c_->Inicia(crudo + x.Desde, &capas_[ic], contexto_), ic += x.Tipo == kColor14 ? 1 : 2;
            else if (x.Tipo == kOnda14) w_->Inicia(crudo + x.Desde, &capas_[ic], contexto_), ic += 1;
            else b_[ib++].Inicia(crudo + x.Desde, &capas_[ic], contexto_), ic += x.Largo;
        }
        return true;
    }
    bool Lee(uint8_t* s) {
        // The channel the other items follow: items of version 4 get the point's channel; items of
        // version 3 get it only at a point that changes channel, and channel 0 at every other point
        // (the habit of their writer, which every reader must share).
        uint32_t contexto = v4_ ? p_.Canal() : 0;
        size_t ib = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto14) {
                if (!p_.Lee(s + x.Desde, contexto)) return false;
            } else if (x.Tipo == kColor14 || x.Tipo == kColorNir14) c_->Lee(s + x.Desde, contexto);
            else if (x.Tipo == kOnda14) w_->Lee(s + x.Desde, contexto);
            else b_[ib++].Lee(s + x.Desde, contexto);
        }
        for (const Capa& c : capas_)
            if (c.Hay && c.D.Sobrantes() > kHolgura_Laz) return false;
        return true;
    }

private:
    const std::vector<Elemento_Laz>& e_;
    bool v4_;
    std::vector<Capa> capas_;
    uint32_t contexto_ = 0;
    Punto14 p_;
    std::optional<Color14> c_;
    std::optional<Onda14> w_;
    std::vector<Bytes14> b_;
};

QString trozo_danado_lz(size_t i, size_t n) {
    return QStringLiteral("el trozo ") + QString::number(i + 1) + QStringLiteral(" de ") + QString::number(n) +
           QStringLiteral(" está truncado o dañado");
}

// Decodes one chunk in blocks of kBloque_Laz points through `buf`, handing each block out as it
// fills; false when the chunk is truncated or damaged.
template <class Lector>
bool decodifica_trozo_lz(const uint8_t* d, size_t largo, const Compresion_Laz& z, const Trozo_Laz& tr, size_t trozo,
                         std::vector<uint8_t>& buf, const Laz_Bloque& bloque) {
    if (tr.Fin - tr.Inicio < largo) return false;
    std::memcpy(buf.data(), d + tr.Inicio, largo);
    Lector lector(z.Elementos);
    if (tr.Puntos > 1 && !lector.Inicia(buf.data(), d + tr.Inicio + largo, d + tr.Fin)) return false;
    size_t en = 1;
    for (uint64_t k = 1; k < tr.Puntos; ++k) {
        if (en == kBloque_Laz) bloque(trozo, tr.Primero + k - en, buf.data(), en), en = 0;
        if (!lector.Lee(buf.data() + en * largo)) return false;
        ++en;
    }
    bloque(trozo, tr.Primero + tr.Puntos - en, buf.data(), en);
    return true;
}

// Decompresses the chunks, each apart from the others, on `hilos` threads (this one among them):
// a thread takes the next chunk nobody has taken, in file order. Once a chunk is found damaged no
// later chunk is started, and the earlier ones are finished, so the error always names the first
// damaged chunk of the file whatever the threads did. What the receiver throws stops the reading
// and is thrown again here once every thread has ended.
template <class Lector>
QString recorre_trozos_lz(const uint8_t* d, size_t largo, const Compresion_Laz& z, const std::vector<Trozo_Laz>& trozos,
                          const Laz_Bloque& bloque, size_t hilos) {
    const size_t n = trozos.size();
    std::atomic<size_t> siguiente{0}, danado{n};
    std::mutex m;
    std::exception_ptr fallo;
    auto marca = [&](size_t i) {
        size_t antes = danado.load();
        while (i < antes && !danado.compare_exchange_weak(antes, i)) {
        }
    };
    auto trabaja = [&] {
        std::vector<uint8_t> buf;
        try {
            buf.resize(kBloque_Laz * largo);
        } catch (...) {
            std::lock_guard<std::mutex> l(m);
            if (!fallo) fallo = std::current_exception();
            marca(0);
            return;
        }
        for (;;) {
            const size_t i = siguiente.fetch_add(1);
            if (i >= n || i > danado.load()) return;
            try {
                if (!decodifica_trozo_lz<Lector>(d, largo, z, trozos[i], i, buf, bloque)) marca(i);
            } catch (...) {
                std::lock_guard<std::mutex> l(m);
                if (!fallo) fallo = std::current_exception();
                marca(0);
            }
        }
    };
    {
        std::vector<std::jthread> obreros;
        for (size_t t = 1; t < hilos; ++t) obreros.emplace_back(trabaja);
        trabaja();
    }   // every thread has ended here
    if (fallo) std::rethrow_exception(fallo);
    return danado < n ? trozo_danado_lz(danado, n) : QString();
}

} // namespace

QString Laz_Cuenta_Sin_Cabecera(const uint8_t* d, size_t n, const Laz_Cabecera& c, uint64_t& cuenta) {
    cuenta = 0;
    Compresion_Laz z;
    if (QString e = lee_compresion_lz(d, n, c, z); !e.isEmpty()) return e;
    if (QString e = comprueba_variante_lz(z); !e.isEmpty()) return e;
    const QString cero = QStringLiteral("la cabecera declara 0 puntos, pero ");
    if (z.Compresor == 1) {
        if (c.Inicio <= n && n - c.Inicio >= c.Largo)
            return cero + QStringLiteral("el fichero tiene puntos comprimidos uno tras otro, sin tabla de trozos que diga cuántos son: "
                                         "no se ha leído ninguno");
        return QString();
    }
    // A file of no points may end where its points would start.
    if (c.Inicio > n || n - c.Inicio < 8) return QString();
    std::vector<uint32_t> tam, cuentas;
    size_t t = 0;
    if (QString e = tabla_lz(d, n, c, z, tam, cuentas, t); !e.isEmpty()) return e;
    if (tam.empty()) return QString();
    if (z.Trozo != 0xFFFFFFFFu)
        return cero + QStringLiteral("el fichero tiene ") + QString::number(tam.size()) +
               (tam.size() == 1 ? QStringLiteral(" trozo") : QStringLiteral(" trozos")) + QStringLiteral(" de hasta ") +
               QString::number(z.Trozo) + QStringLiteral(" puntos comprimidos: sin la cuenta no se sabe cuántos guarda el último, "
                                                         "y no se ha leído ninguno");
    for (const uint32_t k : cuentas) cuenta += k;
    return QString();
}

QString Laz_Recorre(const uint8_t* d, size_t n, const Laz_Cabecera& c, const std::function<void(size_t)>& prepara,
                    const Laz_Bloque& bloque, size_t hilos) {
    Compresion_Laz z;
    if (QString e = lee_compresion_lz(d, n, c, z); !e.isEmpty()) return e;
    if (QString e = comprueba_variante_lz(z); !e.isEmpty()) return e;
    if (c.Cuenta == 0) return QString();
    std::vector<Trozo_Laz> trozos;
    if (z.Compresor != 1) {
        if (QString e = lee_tabla_lz(d, n, c, z, trozos); !e.isEmpty()) return e;
    } else {
        if (c.Inicio > n || n - c.Inicio < c.Largo) return QStringLiteral("el fichero está incompleto: no tiene puntos");
        trozos.push_back({c.Inicio, n, c.Cuenta});
    }
    if (hilos == 0) hilos = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), 8);
    hilos = std::min(hilos, trozos.size());
    prepara(trozos.size());
    return z.Compresor == 3 ? recorre_trozos_lz<Trozo_Capas>(d, c.Largo, z, trozos, bloque, hilos)
                            : recorre_trozos_lz<Trozo_Lector>(d, c.Largo, z, trozos, bloque, hilos);
}

} // namespace qlm
