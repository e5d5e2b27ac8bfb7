/*
 * Turns the compressed points of a LAS file back into plain records and hands them to a callback
 * in blocks. Laz_Recorre drives it: the compression record gives the items of a point, unsupported
 * variants are refused, the chunk table gives the byte range and point count of each chunk, and a
 * Trozo_Lector then decodes each chunk from its raw first point. The order matters, since later
 * steps divide and index by sizes that the earlier ones checked. Failures come back as a text,
 * empty on success.
 */
#include "exchange/nube_laz.h"

#include "exchange/laz_aritmetico.h"
#include "exchange/laz_elementos.h"

#include <cstring>
#include <optional>
#include <vector>

namespace qlm {

namespace {

using namespace laz;

// Copied with memcpy because the fields sit at unaligned offsets. The bytes keep the host's order,
// so the values are right on little-endian machines. The caller checks the range first.
template <class T>
T le_lz(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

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
    // The type indexes the table directly, so the names must stay in the order of the type
    // numbers: type 10, version 3 gives "POINT14 v3", and type 15, past the table, gives "tipo 15
    // v3".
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

// Walks the header's records until it finds the compression one and fills z from it. Each length
// is compared with n - p, never added to p first, so a huge declared length cannot wrap the sum.
QString lee_compresion_lz(const uint8_t* d, size_t n, const Laz_Cabecera& c, Compresion_Laz& z) {
    size_t p = c.Cabecera;
    for (uint32_t i = 0; i < c.Registros; ++i) {
        if (p > n || n - p < 54) return QStringLiteral("los registros de la cabecera están dañados");
        const uint16_t id = le_lz<uint16_t>(d + p + 18), largo = le_lz<uint16_t>(d + p + 20);
        // The name takes 14 of the 16 bytes of its field; the zero after it rules out longer names
        // that merely begin the same.
        const bool es = std::memcmp(d + p + 2, "laszip encoder", 14) == 0 && d[p + 16] == 0 && id == 22204;
        p += 54;
        if (n - p < largo) return QStringLiteral("los registros de la cabecera están dañados");
        if (es) {
            const uint8_t* v = d + p;
            if (largo < 34) return QStringLiteral("el registro de compresión está dañado");
            z.Compresor = le_lz<uint16_t>(v), z.Codificador = le_lz<uint16_t>(v + 2);
            z.Trozo = le_lz<uint32_t>(v + 12);
            const uint16_t ne = le_lz<uint16_t>(v + 32);
            if (largo < 34 + 6 * size_t(ne)) return QStringLiteral("el registro de compresión está dañado");
            size_t desde = 0;
            for (uint16_t k = 0; k < ne; ++k) {
                const uint8_t* e = v + 34 + 6 * k;
                // Each item starts where the previous one ends: lengths 20, 8 and 6 give offsets
                // 0, 20 and 28, and a total of 34.
                z.Elementos.push_back({le_lz<uint16_t>(e), le_lz<uint16_t>(e + 2), le_lz<uint16_t>(e + 4), desde});
                desde += z.Elementos.back().Largo;
            }
            // The total must equal the header's record length, because the decoders write at these
            // offsets into buffers sized by that length. An empty list is refused here, which lets
            // comprueba_variante_lz call front().
            if (desde != c.Largo || ne == 0)
                return QStringLiteral("el registro de compresión describe puntos de ") + QString::number(desde) +
                       QStringLiteral(" bytes y la cabecera de ") + QString::number(c.Largo);
            return QString();
        }
        p += largo;
    }
    return QStringLiteral("le falta el registro de compresión («laszip encoder» 22204)");
}

// Refuses the variants this reader does not take, naming them.
QString comprueba_variante_lz(const Compresion_Laz& z) {
    if (z.Codificador != 0) return QStringLiteral("el codificador ") + QString::number(z.Codificador) + QStringLiteral(" no se lee");
    if (z.Compresor == 3)
        return QStringLiteral("la compresión por capas de LAS 1.4 (formatos de puntos 6 a 10) todavía no se lee; descomprímala a LAS");
    if (z.Compresor != 1 && z.Compresor != 2) return QStringLiteral("el compresor ") + QString::number(z.Compresor) + QStringLiteral(" no se lee");
    if (z.Elementos.front().Tipo != kPunto10) return QStringLiteral("los puntos no empiezan por su registro básico");
    for (const Elemento_Laz& e : z.Elementos) {
        // Types and lengths are checked together: Trozo_Lector chooses a decoder by type alone and
        // treats whatever is left as extra bytes, so an unsupported type must not get past this
        // point.
        const bool bien = e.Version == 2 && ((e.Tipo == kPunto10 && e.Largo == 20) || (e.Tipo == kTiempo11 && e.Largo == 8) ||
                                             (e.Tipo == kColor12 && e.Largo == 6) || (e.Tipo == kByte && e.Largo > 0));
        if (!bien) return QStringLiteral("los puntos comprimidos con ") + nombre_elemento(e) + QStringLiteral(" todavía no se leen; descomprímala a LAS");
    }
    return QString();
}

// Fin is one past the last byte, so the size is Fin - Inicio.
struct Trozo_Laz {
    size_t Inicio, Fin;                    // bytes of the chunk
    uint64_t Puntos;
};

// The chunk table: where each chunk starts and, with chunks of their own size, how many points
// each holds. Written after the points, compressed; the point data starts with its offset.
QString lee_tabla_lz(const uint8_t* d, size_t n, const Laz_Cabecera& c, const Compresion_Laz& z, std::vector<Trozo_Laz>& trozos) {
    const QString danada = QStringLiteral("la tabla de trozos está dañada");
    if (c.Inicio > n || n - c.Inicio < 8) return QStringLiteral("el fichero está incompleto: no tiene puntos");
    int64_t tabla = le_lz<int64_t>(d + c.Inicio);
    if (tabla == -1 && n >= 8) tabla = le_lz<int64_t>(d + n - 8);  // a writer that could not go back
    const size_t primero = c.Inicio + 8;
    // The first test also rejects negative offsets, so the casts to unsigned that follow keep the
    // value. The last one leaves room for the table's own 8-byte header.
    if (tabla < int64_t(primero) || uint64_t(tabla) > n || n - size_t(tabla) < 8)
        return QStringLiteral("el fichero está incompleto o la tabla de trozos está dañada");
    const size_t t = size_t(tabla);
    if (le_lz<uint32_t>(d + t) != 0) return danada;
    const uint32_t nt = le_lz<uint32_t>(d + t + 4);
    // Each chunk holds at least its raw first point.
    if (nt > (t - primero) / c.Largo) return danada;
    const bool propios = z.Trozo == 0xFFFFFFFFu;
    // The check above bounds nt by the bytes present, so a damaged count cannot ask for a huge
    // allocation. c.Largo is not zero there, as the variant check required a 20-byte basic item.
    std::vector<uint32_t> tam(nt), cuentas(nt);
    if (nt > 0) {
        Decodificador dec;
        dec.Inicia(d + t + 8, d + n);
        Entero_Comprimido ic(32, 2);
        for (uint32_t i = 0; i < nt; ++i) {
            // Each value is read against the previous one of its own kind, the first against 0,
            // with context 0 for counts and 1 for sizes. Within an entry the count precedes the
            // size; both come from one stream, so the order cannot change.
            if (propios) cuentas[i] = uint32_t(ic.Lee(dec, i ? int32_t(cuentas[i - 1]) : 0, 0));
            tam[i] = uint32_t(ic.Lee(dec, i ? int32_t(tam[i - 1]) : 0, 1));
        }
        if (dec.Sobrantes() > kHolgura_Laz) return danada;
    }
    uint64_t quedan = c.Cuenta;
    size_t p = primero;
    trozos.clear();
    for (uint32_t i = 0; i < nt && quedan > 0; ++i) {
        // With chunks of fixed size the last one takes what remains: 120000 points in chunks of
        // 50000 give 50000, 50000 and 20000.
        const uint64_t puntos = propios ? cuentas[i] : std::min<uint64_t>(z.Trozo, quedan);
        // Chunks lie end to end and may not run into the table; this keeps p <= t, so t - p never
        // wraps.
        if (tam[i] < c.Largo || tam[i] > t - p || puntos == 0 || puntos > quedan) return danada;
        trozos.push_back({p, p + tam[i], puntos});
        p += tam[i];
        quedan -= puntos;
    }
    if (quedan > 0)
        return QStringLiteral("la tabla de trozos no alcanza a los ") + QString::number(c.Cuenta) + QStringLiteral(" puntos que declara la cabecera");
    return QString();
}

// The item decoders of one chunk, fresh for each chunk.
class Trozo_Lector {
public:
    explicit Trozo_Lector(const std::vector<Elemento_Laz>& e) : e_(e) {
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto10) p_.emplace();
            else if (x.Tipo == kTiempo11) t_.emplace();
            else if (x.Tipo == kColor12) c_.emplace();
            else b_.emplace_back(x.Largo);
        }
    }
    // Seeds each decoder with its part of the chunk's raw first point; must run before Lee. The
    // index ib meets the extra-byte decoders in the order in which the constructor added them.
    void Inicia(const uint8_t* crudo) {
        size_t ib = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto10) p_->Inicia(crudo + x.Desde);
            else if (x.Tipo == kTiempo11) t_->Inicia(crudo + x.Desde);
            else if (x.Tipo == kColor12) c_->Inicia(crudo + x.Desde);
            else b_[ib++].Inicia(crudo + x.Desde);
        }
    }
    // Decodes one point into s. The items share one stream, so they are read in record order;
    // after a false the rest of the record is unwritten.
    bool Lee(Decodificador& d, uint8_t* s) {
        size_t ib = 0;
        for (const Elemento_Laz& x : e_) {
            if (x.Tipo == kPunto10) p_->Lee(d, s + x.Desde);
            else if (x.Tipo == kTiempo11) {
                if (!t_->Lee(d, s + x.Desde)) return false;
            } else if (x.Tipo == kColor12) c_->Lee(d, s + x.Desde);
            else b_[ib++].Lee(d, s + x.Desde);
        }
        return true;
    }

private:
    // Held by reference: the item list must outlive the reader.
    const std::vector<Elemento_Laz>& e_;
    std::optional<Punto10> p_;
    std::optional<Tiempo11> t_;
    std::optional<Color12> c_;
    std::vector<Bytes_Extra> b_;
};

} // namespace

// The callback gets a pointer into a buffer that is reused, so it must take what it needs before
// returning. An error in a later chunk comes after earlier blocks were already delivered.
QString Laz_Recorre(const uint8_t* d, size_t n, const Laz_Cabecera& c, const std::function<void(const uint8_t*, size_t)>& bloque) {
    Compresion_Laz z;
    if (QString e = lee_compresion_lz(d, n, c, z); !e.isEmpty()) return e;
    if (QString e = comprueba_variante_lz(z); !e.isEmpty()) return e;
    if (c.Cuenta == 0) return QString();
    std::vector<Trozo_Laz> trozos;
    if (z.Compresor == 2) {
        if (QString e = lee_tabla_lz(d, n, c, z, trozos); !e.isEmpty()) return e;
    } else {
        if (c.Inicio > n || n - c.Inicio < c.Largo) return QStringLiteral("el fichero está incompleto: no tiene puntos");
        // Compressor 1 has no chunk table: the points start right at c.Inicio, without the 8-byte
        // offset, and form one chunk up to the end of the data.
        trozos.push_back({c.Inicio, n, c.Cuenta});
    }
    const size_t largo = c.Largo;
    std::vector<uint8_t> buf(kBloque_Laz * largo);
    for (size_t i = 0; i < trozos.size(); ++i) {
        const Trozo_Laz& tr = trozos[i];
        const auto truncado = [&] {
            return QStringLiteral("el trozo ") + QString::number(i + 1) + QStringLiteral(" de ") + QString::number(trozos.size()) +
                   QStringLiteral(" está truncado o dañado");
        };
        if (tr.Fin - tr.Inicio < largo) return truncado();
        Trozo_Lector lector(z.Elementos);
        std::memcpy(buf.data(), d + tr.Inicio, largo);
        lector.Inicia(buf.data());
        Decodificador dec;
        dec.Inicia(d + tr.Inicio + largo, d + tr.Fin);
        size_t en = 1;
        for (uint64_t k = 1; k < tr.Puntos; ++k) {
            // Flushed only when another point is coming, so the call after the loop has at least
            // one point: a chunk of 5000 goes out as 4096 and 904.
            if (en == kBloque_Laz) {
                bloque(buf.data(), en);
                en = 0;
            }
            // Checked after every point, so a truncated chunk stops at once and its unfinished
            // block is not delivered.
            if (!lector.Lee(dec, buf.data() + en * largo) || dec.Sobrantes() > kHolgura_Laz) return truncado();
            ++en;
        }
        bloque(buf.data(), en);
    }
    return QString();
}

} // namespace qlm
