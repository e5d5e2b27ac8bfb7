/*
 * Decodes an E57 point cloud held in memory into the coordinates, classes and colours of
 * Nube_Lectura. E57_Lee checks the header and the checksum of each page first, then copies out the
 * XML section, from which escaneos_e57 builds one Escaneo_e57 per scan. Each scan's binary section
 * is then walked packet by packet: bytes go into one Bits_e57 per field, and whole records are
 * taken out, posed, clipped and stored. Offsets in the file are physical while lengths are
 * logical, so Logico_e57 stands between the two. An error found while decoding a scan discards the
 * points already stored.
 */
#include "exchange/nube_e57.h"

#include "exchange/error_xml.h"
#include "exchange/nube_las.h"

#include "core/texto_corto.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace qlm {

namespace {

// Physical offsets count 1024 bytes a page and logical ones 1020, so the two kinds must not be
// added or compared directly.
constexpr size_t kPagina_e57 = 1024, kUtil_e57 = 1020;

// Copies the value instead of casting the pointer because p may be unaligned. The bytes are taken
// in the machine's own order, and the caller must have made sure that sizeof(T) bytes can be read
// at p.
template <class T>
T le_e57(const uchar* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// One field of a scan's points: where its values come from and how they are packed.
struct Campo_e57 {
    // Compared with the element names of the XML prototype when E57_Lee looks for the fields it
    // uses.
    QString nombre;
    enum Tipo { Flotante, Entero, Escalado } tipo = Flotante;
    // Matters for Flotante alone: 64 bits when true, 32 when false.
    bool doble = true;
    // For the integer types the stream holds the distance from minimo, so these limits fix both
    // the width and the value. Floating fields leave them at 0.
    int64_t minimo = 0, maximo = 0;
    double escala = 1, desplazamiento = 0;
    int bits() const {
        if (tipo == Flotante) return doble ? 64 : 32;
        // In unsigned arithmetic: the whole 64-bit range does not fit a signed difference.
        const uint64_t rango = uint64_t(maximo) - uint64_t(minimo);
        // Counts the bits the widest distance needs. Limits -100 and 100 give a range of 200,
        // hence 8 bits; equal limits give 0 bits, and such a field takes nothing from its stream.
        int b = 0;
        while (b < 64 && (rango >> b) != 0) ++b;
        return b;
    }
};

// One scan as the XML declares it. The order of campos must be kept: position k is also the number
// of the byte stream that holds that field in each data packet.
struct Escaneo_e57 {
    uint64_t desplazamiento = 0;   // physical offset of the compressed vector section
    uint64_t registros = 0;
    std::vector<Campo_e57> campos;
    // The default is the identity turn, so a scan without a pose stays where it is.
    std::array<double, 4> giro{1, 0, 0, 0};   // quaternion w, x, y, z
    // Added after the turn, not before it.
    std::array<double, 3> traslado{0, 0, 0};
    // Set by a field whose name starts with "spherical"; it only chooses the message when the
    // coordinates are incomplete.
    bool esferico = false;
};

// The logical bytes of the file from a physical offset (the last 4 bytes of each page are its CRC).
class Logico_e57 {
public:
    // Keeps the pointer without copying, so the bytes must outlive this object.
    Logico_e57(const uchar* d, size_t n) : d_(d), n_(n) {}
    // Copies `cuantos` logical bytes, stepping over the checksums on the way. From offset 1000, 40
    // bytes are 20 up to 1019 and 20 more from 1024. Returns false when the start falls inside a
    // checksum or the data runs past the last whole page; by then part of `destino` may have been
    // written.
    bool lee(uint64_t fisico, uchar* destino, size_t cuantos) const {
        while (cuantos > 0) {
            const uint64_t pagina = fisico / kPagina_e57, dentro = fisico % kPagina_e57;
            // Page by page count: an offset near 2^64 would wrap a byte count past the check.
            if (dentro >= kUtil_e57 || pagina >= n_ / kPagina_e57) return false;
            const size_t k = std::min<size_t>(cuantos, kUtil_e57 - dentro);
            std::memcpy(destino, d_ + fisico, k);
            destino += k, cuantos -= k;
            fisico += k;
            // The end of a page's data moves on to the next page, so the following turn does not
            // start inside the checksum.
            if (fisico % kPagina_e57 == kUtil_e57) fisico += 4;
        }
        return true;
    }
    // The physical offset `logicos` logical bytes after `fisico`.
    static uint64_t avanza(uint64_t fisico, uint64_t logicos) {
        // Turns the offset into a logical one, adds, and turns it back: 1000 plus 40 is logical
        // 1040, which is page 1, byte 20, physical 1044. That is where lee would stand after
        // reading the same 40 bytes.
        const uint64_t l = fisico / kPagina_e57 * kUtil_e57 + fisico % kPagina_e57 + logicos;
        return l / kUtil_e57 * kPagina_e57 + l % kUtil_e57;
    }

private:
    const uchar* d_;
    size_t n_;
};

// Reads `bits` bits at a time from a bytestream, least significant bit first.
class Bits_e57 {
public:
    void anade(const uchar* p, size_t n) { b_.insert(b_.end(), p, p + n); }
    // Returns false and leaves the position alone when fewer than `bits` bits are left, so the
    // same value can be asked for again once more bytes arrive. `bits` must lie between 0 and 64.
    bool lee(int bits, uint64_t& v) {
        if (bits == 0) {
            v = 0;
            return true;
        }
        if (pos_ + size_t(bits) > b_.size() * 8) return false;
        v = 0;
        for (int k = 0; k < bits;) {
            const size_t byte = pos_ / 8, bit = pos_ % 8;
            const int toma = std::min<int>(bits - k, int(8 - bit));
            // Takes what this byte still holds and puts it above the bits already gathered. With
            // the byte 0xB4, reading 3 bits gives 4 and reading 5 more gives 22.
            const uint64_t trozo = (uint64_t(b_[byte]) >> bit) & ((1u << toma) - 1);
            v |= trozo << k;
            k += toma, pos_ += size_t(toma);
        }
        return true;
    }
    size_t disponibles() const { return b_.size() * 8 - pos_; }
    // Drops what was read, keeping the partial byte.
    void compacta() {
        // With 21 bits read, two bytes go and the position becomes 5, so a value split between two
        // packets still joins up.
        const size_t bytes = pos_ / 8;
        b_.erase(b_.begin(), b_.begin() + qsizetype(bytes));
        pos_ -= bytes * 8;
    }

private:
    std::vector<uchar> b_;
    size_t pos_ = 0;
};

// Turns the raw bits of a field into its value. Floating fields are the bit pattern itself; the
// others are a distance to add to the minimum.
double valor_e57(const Campo_e57& c, uint64_t bruto) {
    if (c.tipo == Campo_e57::Flotante) {
        if (c.doble) {
            double v;
            std::memcpy(&v, &bruto, 8);
            return v;
        }
        const uint32_t b32 = uint32_t(bruto);
        float f;
        std::memcpy(&f, &b32, 4);
        return f;
    }
    // Adds in unsigned arithmetic, the reverse of the subtraction in bits(), so limits that span
    // the 64-bit range do not overflow. A minimum of -100 and raw bits of 30 give -70, and a scale
    // of 0.001 makes that -0.07.
    const int64_t e = int64_t(uint64_t(c.minimo) + bruto);
    return c.tipo == Campo_e57::Escalado ? double(e) * c.escala + c.desplazamiento : double(e);
}

// The scans described by the XML section.
bool escaneos_e57(const QByteArray& xml, std::vector<Escaneo_e57>& r, QString& error) {
    QXmlStreamReader x(xml);
    int en_data3d = 0, en_puntos = 0, en_prototipo = 0, en_pose = 0;
    QString seccion_pose;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QString n = x.name().toString();
            const auto a = x.attributes();
            if (n == u"data3D") en_data3d = 1;
            else if (en_data3d && n == u"pose") en_pose = 1;
            else if (en_pose && (n == u"rotation" || n == u"translation")) seccion_pose = n;
            else if (en_pose && !seccion_pose.isEmpty() && (n == u"w" || n == u"x" || n == u"y" || n == u"z") && !r.empty()) {
                bool ok = false;
                // Reading the text also consumes the closing tag. A component that is missing, or
                // is not a finite number, keeps its default.
                const double v = x.readElementText().trimmed().toDouble(&ok);
                if (ok && std::isfinite(v)) {
                    const int k = n == u"w" ? 0 : n == u"x" ? 1 : n == u"y" ? 2 : 3;
                    // Rotation fills w, x, y, z at 0 to 3; translation has no w, so its x, y, z
                    // move down to 0 to 2.
                    if (seccion_pose == u"rotation") r.back().giro[size_t(k)] = v;
                    else if (k >= 1) r.back().traslado[size_t(k - 1)] = v;
                }
            } else if (en_data3d && n == u"vectorChild" && !en_puntos && !en_pose) {
                // Opens a scan only outside points and pose, so entries of lists inside those do
                // not count as scans.
                r.emplace_back();
            } else if (en_data3d && n == u"points" && !r.empty()) {
                en_puntos = 1;
                if (a.value(QLatin1String("type")) != u"CompressedVector") {
                    error = QStringLiteral("los puntos no están en un vector comprimido");
                    return false;
                }
                // This is a physical offset, used as it stands by Logico_e57::lee.
                r.back().desplazamiento = a.value(QLatin1String("fileOffset")).toULongLong();
                r.back().registros = a.value(QLatin1String("recordCount")).toULongLong();
            } else if (en_puntos && n == u"prototype") {
                en_prototipo = 1;
            } else if (en_prototipo && (n != u"prototype")) {
                // Each direct child of the prototype is a field, whatever its name. Fields with
                // unknown names are kept too, because they have a stream of their own in the
                // packets and dropping one would shift those after it.
                Campo_e57 c;
                c.nombre = n;
                const QStringView tipo = a.value(QLatin1String("type"));
                if (tipo == u"Float") {
                    c.tipo = Campo_e57::Flotante;
                    c.doble = a.value(QLatin1String("precision")) != u"single";
                } else if (tipo == u"Integer" || tipo == u"ScaledInteger") {
                    c.tipo = tipo == u"Integer" ? Campo_e57::Entero : Campo_e57::Escalado;
                    c.minimo = a.value(QLatin1String("minimum")).toLongLong();
                    c.maximo = a.value(QLatin1String("maximum")).toLongLong();
                    if (c.tipo == Campo_e57::Escalado) {
                        bool ok = false;
                        const double e = a.value(QLatin1String("scale")).toDouble(&ok);
                        c.escala = ok ? e : 1;
                        c.desplazamiento = a.value(QLatin1String("offset")).toDouble();
                    }
                    // A reversed interval would wrap to a huge unsigned range in bits(), so it is
                    // refused here.
                    if (c.maximo < c.minimo) {
                        error = QStringLiteral("el campo ") + Texto_Corto(c.nombre, 40) + QStringLiteral(" tiene un intervalo que no vale");
                        return false;
                    }
                } else {
                    error = QStringLiteral("el campo ") + Texto_Corto(c.nombre, 40) + QStringLiteral(" es de un tipo que no se lee");
                    return false;
                }
                if (c.nombre.startsWith(QStringLiteral("spherical"))) r.back().esferico = true;
                r.back().campos.push_back(c);
                // Passes over whatever the field contains, so that nothing nested in it is taken
                // for another field.
                x.skipCurrentElement();
            }
        } else if (t == QXmlStreamReader::EndElement) {
            const QStringView n = x.name();
            if (n == u"prototype") en_prototipo = 0;
            else if (n == u"points") en_puntos = 0;
            else if (n == u"pose") en_pose = 0, seccion_pose.clear();
            else if (n == u"rotation" || n == u"translation") seccion_pose.clear();
            else if (n == u"data3D") en_data3d = 0;
        }
    }
    if (x.hasError()) {
        error = QStringLiteral("la sección XML está dañada: ") + Error_XML(x, xml);
        return false;
    }
    return true;
}

} // namespace

// Angles are in radians, and the elevation is measured from the horizontal plane, not from the
// vertical. A range of 10 with azimuth 0 and elevation π/6 gives x 8.66, y 0 and z 5.
void E57_Esfericas_a_Cartesianas(double rango, double azimut, double elevacion, double& x, double& y, double& z) {
    const double h = rango * std::cos(elevacion);
    x = h * std::cos(azimut);
    y = h * std::sin(azimut);
    z = rango * std::sin(elevacion);
}

uint32_t Crc32c(const uchar* d, size_t n) {
    // The table is built on the first call and shared by later ones. It holds the effect of each
    // byte value on the remainder, so the loop below advances a byte at a time instead of a bit.
    static const auto tabla = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0x82F63B78u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = tabla[(c ^ d[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Runs its checks from the outside in: header, page checksums, XML, declared counts, then the
// packets. The later steps rely on the earlier ones for their bounds. On failure r.Error holds the
// message; a null `poligono` means no clipping.
Nube_Lectura E57_Lee(const uchar* d, size_t n, const Poligono_Recorte* poligono) {
    Nube_Lectura r;
    // The 48 bytes cover the header fields read below, the last being the page size at bytes 40 to
    // 47.
    if (n < 48 || std::memcmp(d, "ASTM-E57", 8) != 0) {
        r.Error = QStringLiteral("no es un fichero E57");
        return r;
    }
    const uint32_t mayor = le_e57<uint32_t>(d + 8), menor = le_e57<uint32_t>(d + 12);
    const uint64_t largo = le_e57<uint64_t>(d + 16), xml_fisico = le_e57<uint64_t>(d + 24), xml_largo = le_e57<uint64_t>(d + 32),
                   pagina = le_e57<uint64_t>(d + 40);
    r.Variante = QStringLiteral("E57 %1.%2").arg(mayor).arg(menor);
    if (mayor != 1 || pagina != kPagina_e57 || largo % kPagina_e57 != 0) {
        r.Error = QStringLiteral("la cabecera está dañada");
        return r;
    }
    // A file shorter than its header says lost its end, as does one whose pages from the first
    // bad one on hold nothing but zeros (a copy cut short into a file of the full size); both
    // read as the other clouds' short files.
    if (largo > n) {
        r.Error = QStringLiteral("fichero truncado");
        return r;
    }
    // Every page carries the CRC-32C of its 1020 bytes, big-endian.
    for (uint64_t p = 0; p < largo; p += kPagina_e57) {
        const uchar* q = d + p;
        const uint32_t esperado = (uint32_t(q[1020]) << 24) | (uint32_t(q[1021]) << 16) | (uint32_t(q[1022]) << 8) | q[1023];
        if (Crc32c(q, kUtil_e57) != esperado) {
            // The search for zeros starts at the checksum, not at the start of the page, because
            // the page where a copy stopped may still begin with real data.
            if (esperado == 0 && std::all_of(q + kUtil_e57, d + largo, [](uchar b) { return b == 0; }))
                r.Error = QStringLiteral("fichero truncado");
            else
                r.Error = QStringLiteral("la página ") + QString::number(p / kPagina_e57) + QStringLiteral(" está dañada (suma CRC-32C)");
            return r;
        }
    }
    // Only the declared length is readable from here on: bytes after it had no checksum verified.
    const Logico_e57 l(d, size_t(largo));
    // Comes before the buffer is reserved, so a false length cannot ask for more memory than the
    // file takes.
    if (xml_largo > largo) {
        r.Error = QStringLiteral("la sección XML no cabe en el fichero");
        return r;
    }
    QByteArray xml(qsizetype(xml_largo), '\0');
    if (!l.lee(xml_fisico, reinterpret_cast<uchar*>(xml.data()), size_t(xml_largo))) {
        r.Error = QStringLiteral("la sección XML no cabe en el fichero");
        return r;
    }
    std::vector<Escaneo_e57> escaneos;
    if (!escaneos_e57(xml, escaneos, r.Error)) return r;
    // One coloured scan is enough to give each kept point of the cloud a colour, which keeps Color
    // in step with X, Y and Z.
    bool con_color = false;
    for (const auto& e : escaneos)
        for (const auto& c : e.campos) con_color = con_color || c.nombre == u"colorRed";
    // Counts are checked before anything is decoded: the declared records must be backed by the
    // bytes of the file (fields whose minimum equals their maximum take no bits, so a few bytes
    // could declare any number of them), and all the scans together must fit in a drawing.
    uint64_t declarados = 0;
    for (const Escaneo_e57& e : escaneos) {
        uint64_t bits = 0;
        for (const auto& c : e.campos) bits += uint64_t(c.bits());
        // Three double fields take 192 bits a record, so a file of 1,048,576 bytes can back at
        // most 43,690 records. When the fields take no bits at all, the limit is one record per
        // byte.
        const uint64_t cabe = bits > 0 ? (uint64_t(largo) * 8) / bits : uint64_t(largo);
        if (e.registros > cabe) {
            r.Error = QStringLiteral("un escaneo declara ") + QString::number(e.registros) +
                      QStringLiteral(" puntos y el fichero no tiene datos para tantos");
            return r;
        }
        declarados += e.registros;
    }
    // With a polygon the declared count does not tell how many points will be kept, so this limit
    // is applied only without one.
    if (!poligono && declarados > kMax_Puntos_Nube) {
        r.Error = Nube_Demasiados_Puntos(declarados);
        return r;
    }
    std::optional<Recorte_Poligono> recorte;
    if (poligono) recorte.emplace(*poligono);
    int64_t escaneo = 0;
    for (const Escaneo_e57& e : escaneos) {
        ++escaneo;
        // Positions of the fields in the record, -1 when the scan lacks them. They index campos,
        // fila and flujos alike.
        int ix = -1, iy = -1, iz = -1, ir = -1, ig = -1, ib = -1, ic = -1;
        int irango = -1, iazimut = -1, ielevacion = -1, inv_cartesiano = -1, inv_esferico = -1;
        for (size_t k = 0; k < e.campos.size(); ++k) {
            const QString& c = e.campos[k].nombre;
            if (c == u"cartesianX") ix = int(k);
            else if (c == u"cartesianY") iy = int(k);
            else if (c == u"cartesianZ") iz = int(k);
            else if (c == u"sphericalRange") irango = int(k);
            else if (c == u"sphericalAzimuth") iazimut = int(k);
            else if (c == u"sphericalElevation") ielevacion = int(k);
            else if (c == u"cartesianInvalidState") inv_cartesiano = int(k);
            else if (c == u"sphericalInvalidState") inv_esferico = int(k);
            else if (c == u"colorRed") ir = int(k);
            else if (c == u"colorGreen") ig = int(k);
            else if (c == u"colorBlue") ib = int(k);
            else if (c == u"classification") ic = int(k);
        }
        // Cartesian coordinates are taken when the scan has them; else range, azimuth and
        // elevation, in the scan's own frame like the Cartesian ones.
        const bool cartesiano = ix >= 0 && iy >= 0 && iz >= 0;
        if (!cartesiano && (irango < 0 || iazimut < 0 || ielevacion < 0)) {
            // Starting again from an empty result drops the points of earlier scans, so an error
            // never comes with part of a cloud.
            r = Nube_Lectura{};
            r.Error = e.esferico ? QStringLiteral("un escaneo tiene coordenadas esféricas incompletas")
                                 : QStringLiteral("un escaneo no tiene coordenadas cartesianas ni esféricas");
            return r;
        }
        // The mark must belong to the coordinates in use: a Cartesian mark says nothing about the
        // spherical values.
        const int invalido = cartesiano ? inv_cartesiano : inv_esferico;
        // Section header: id 1, length, data offset, index offset.
        uchar h[32];
        if (!l.lee(e.desplazamiento, h, 32) || h[0] != 1) {
            r = Nube_Lectura{};
            r.Error = QStringLiteral("la sección de puntos está dañada");
            return r;
        }
        const uint64_t seccion_largo = le_e57<uint64_t>(h + 8);
        uint64_t fisico = le_e57<uint64_t>(h + 16);
        // The section's length is logical, so it is converted to a physical end that can be
        // compared with fisico.
        const uint64_t fin = Logico_e57::avanza(e.desplazamiento, seccion_largo);
        const size_t nc = e.campos.size();
        // These live for the whole scan, not for one packet, because a packet may end in the
        // middle of a value and fields of different widths do not advance evenly.
        std::vector<Bits_e57> flujos(nc);
        std::vector<std::vector<double>> valores(nc);
        uint64_t hechos = 0;
        std::vector<double> fila(nc);
        std::vector<uint64_t> brutos(nc);
        // Runs after each data packet and takes out as many records as the streams allow; what is
        // left waits for the next packet.
        const auto vacia = [&] {
            // Whole records that every stream can give.
            for (;;) {
                // Stops at the declared count, so filler bits at the end of a stream are not read
                // as another record. It is also what ends the loop when no field takes any bits.
                if (hechos >= e.registros) return;
                for (size_t k = 0; k < nc; ++k)
                    if (flujos[k].disponibles() < size_t(e.campos[k].bits())) return;
                // Reading begins only once every stream has passed the test above, so a record is
                // never half taken and the streams stay aligned.
                for (size_t k = 0; k < nc; ++k) {
                    flujos[k].lee(e.campos[k].bits(), brutos[k]);
                    fila[k] = valor_e57(e.campos[k], brutos[k]);
                }
                // Counted before any point is discarded, because the final check compares records
                // read, not points kept. It also makes the record numbers in messages start at 1.
                ++hechos;
                // A point the scanner marked invalid (no return, or a direction without range)
                // has no place to go.
                if (invalido >= 0 && fila[size_t(invalido)] != 0) continue;
                double px = 0, py = 0, pz = 0;
                if (cartesiano) {
                    px = fila[size_t(ix)], py = fila[size_t(iy)], pz = fila[size_t(iz)];
                } else {
                    E57_Esfericas_a_Cartesianas(fila[size_t(irango)], fila[size_t(iazimut)], fila[size_t(ielevacion)], px, py, pz);
                }
                // A point whose coordinate is no finite number, as the file gives it or once the
                // pose turns and moves it, has no place to go either: it is counted and the first
                // few named by their record and that coordinate.
                const auto no_finito = [&](double a, double b, double c) {
                    if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) return false;
                    if (r.No_Finitos++ < 5) {
                        const auto [que, v] = !std::isfinite(a) ? std::pair{'X', a} : !std::isfinite(b) ? std::pair{'Y', b} : std::pair{'Z', c};
                        r.No_Finitos_Nombres.push_back(
                            QStringLiteral("registro %1 del escaneo %2 (%3 %4)").arg(hechos).arg(escaneo).arg(QLatin1Char(que)).arg(v));
                    }
                    return true;
                };
                if (no_finito(px, py, pz)) continue;
                // The pose: the quaternion turns the point, then it is moved.
                const auto& g = e.giro;
                // The quaternion is used as read, without scaling, and the matrix below is a pure
                // turn only when its length is 1. With w and z both √½, a quarter turn about Z,
                // the point (1, 0, 0) goes to (0, 1, 0).
                const double w = g[0], qx = g[1], qy = g[2], qz = g[3];
                const double x = (1 - 2 * (qy * qy + qz * qz)) * px + 2 * (qx * qy - w * qz) * py + 2 * (qx * qz + w * qy) * pz + e.traslado[0];
                const double y = 2 * (qx * qy + w * qz) * px + (1 - 2 * (qx * qx + qz * qz)) * py + 2 * (qy * qz - w * qx) * pz + e.traslado[1];
                const double z = 2 * (qx * qz - w * qy) * px + 2 * (qy * qz + w * qx) * py + (1 - 2 * (qx * qx + qy * qy)) * pz + e.traslado[2];
                if (no_finito(x, y, z)) continue;
                // Clipping comes after the pose, since before it the coordinates are still in the
                // scan's own frame. Height plays no part.
                if (recorte && !recorte->Dentro(x, y)) continue;
                r.X.push_back(x), r.Y.push_back(y), r.Z.push_back(z);
                // Points of a scan without classification get class 1, which keeps Clase the same
                // length as X.
                r.Clase.push_back(ic >= 0 ? uint8_t(std::clamp(fila[size_t(ic)], 0.0, 255.0)) : 1);
                if (con_color) {
                    // Brings a channel to 0..255 by its declared limits: 512 in 0..1023 becomes
                    // 127. Without a range, as in floating fields, the value is only clamped, and
                    // a missing channel counts as 0.
                    const auto c8 = [&](int k) {
                        if (k < 0) return 0;
                        const Campo_e57& c = e.campos[size_t(k)];
                        const double v = fila[size_t(k)] - double(c.minimo), m = double(c.maximo) - double(c.minimo);
                        return int(std::clamp(m > 0 ? v * 255.0 / m : v, 0.0, 255.0));
                    };
                    // Red goes in the lowest byte: red 255, green 128, blue 0 gives 33023.
                    r.Color.push_back(c8(ir) + 256 * c8(ig) + 65536 * c8(ib));
                }
            }
        };
        while (hechos < e.registros && fisico < fin) {
            uchar c[6];
            // A failed read here only leaves the loop; the count after it then reports the missing
            // points.
            if (!l.lee(fisico, c, 4)) break;
            const uint8_t tipo = c[0];
            // The packet stores its length less one, so the result is at least 1 and each turn of
            // the loop moves forward.
            const uint64_t largo_paquete = uint64_t(le_e57<uint16_t>(c + 2)) + 1;
            if (tipo == 1) {
                if (!l.lee(fisico, c, 6)) break;
                const uint16_t cuenta = le_e57<uint16_t>(c + 4);
                // There must be one stream per field, and the packet must at least hold its table
                // of stream lengths.
                if (cuenta != nc || largo_paquete < 6 + 2 * size_t(cuenta)) {
                    r = Nube_Lectura{};
                    r.Error = QStringLiteral("un paquete de datos está dañado");
                    return r;
                }
                std::vector<uchar> paquete(static_cast<size_t>(largo_paquete));
                if (!l.lee(fisico, paquete.data(), paquete.size())) break;
                // The streams follow the table one after another. With three fields the lengths
                // are at 6, 8 and 10, and the first stream starts at 12.
                size_t p = 6 + 2 * size_t(cuenta);
                for (size_t k = 0; k < nc; ++k) {
                    const size_t b = le_e57<uint16_t>(paquete.data() + 6 + 2 * k);
                    if (p + b > paquete.size()) {
                        r = Nube_Lectura{};
                        r.Error = QStringLiteral("un paquete de datos está dañado");
                        return r;
                    }
                    // Dropping the bytes already read before adding more keeps each stream about
                    // the size of a packet plus what is pending, not of the whole scan.
                    flujos[k].compacta();
                    flujos[k].anade(paquete.data() + p, b);
                    p += b;
                }
                vacia();
            } else if (tipo != 0 && tipo != 2) {
                r = Nube_Lectura{};
                r.Error = QStringLiteral("un paquete de tipo ") + QString::number(tipo) + QStringLiteral(" no se lee");
                return r;
            }
            // Packets of types 0 and 2 reach this point unread and are passed over by their
            // length.
            fisico = Logico_e57::avanza(fisico, largo_paquete);
        }
        // Catches every way of ending early: a read that failed, or a section that finished before
        // the declared count.
        if (hechos < e.registros) {
            r = Nube_Lectura{};
            r.Error = QStringLiteral("faltan puntos: el escaneo declara ") + QString::number(e.registros) + QStringLiteral(" y tiene ") +
                      QString::number(hechos);
            return r;
        }
    }
    if (!con_color) r.Color.clear();
    return r;
}

} // namespace qlm
