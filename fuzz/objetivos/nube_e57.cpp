// E57 point clouds, read by command 1428: a file either reads whole (finite coordinates, at most
// one colour per point) or is refused with a reason.
#include "nube_exige.h"
#include "objetivo.h"

#include "exchange/nube_e57.h"

using namespace qlm;

namespace {

// The bytes with the checksum of every whole 1024-byte page made right, so that changes inside a
// page reach the header, the XML and the binary sections instead of stopping at the checksum.
QByteArray paginas_sanas_e57(QByteArray b) {
    for (qsizetype p = 0; p + 1024 <= b.size(); p += 1024) {
        const uint32_t c = Crc32c(reinterpret_cast<const uchar*>(b.constData() + p), 1020);
        for (int k = 0; k < 4; ++k) b[p + 1020 + k] = char(c >> (24 - 8 * k));
    }
    return b;
}

} // namespace

QLM_OBJETIVO(nube_e57, 64) {
    fuzz::Nube_Exige(E57_Lee(reinterpret_cast<const uchar*>(datos.constData()), size_t(datos.size())));
    const QByteArray sanas = paginas_sanas_e57(datos);
    if (sanas != datos) fuzz::Nube_Exige(E57_Lee(reinterpret_cast<const uchar*>(sanas.constData()), size_t(sanas.size())));
}
QLM_SEMILLAS(nube_e57) {
    // One page: the header and an XML section without scans, its CRC-32C at the end.
    QByteArray b(1020, '\0');
    const QByteArray xml = "<?xml version=\"1.0\"?><e57Root type=\"Structure\"><data3D type=\"Vector\"/></e57Root>";
    std::memcpy(b.data(), "ASTM-E57", 8);
    const uint32_t uno = 1;
    const uint64_t largo = 1024, xml_en = 48, xml_largo = uint64_t(xml.size()), pagina = 1024;
    std::memcpy(b.data() + 8, &uno, 4);
    std::memcpy(b.data() + 16, &largo, 8);
    std::memcpy(b.data() + 24, &xml_en, 8);
    std::memcpy(b.data() + 32, &xml_largo, 8);
    std::memcpy(b.data() + 40, &pagina, 8);
    std::memcpy(b.data() + 48, xml.constData(), size_t(xml.size()));
    const uint32_t c = Crc32c(reinterpret_cast<const uchar*>(b.constData()), 1020);
    b.append(char(c >> 24)).append(char(c >> 16)).append(char(c >> 8)).append(char(c));
    // Two scans of points, one in X, Y and Z, one in range and angles (tests/data/fuzz/hacer_entradas.py).
    return {b, fuzz::Fichero_Proyecto("tests/data/fuzz/nube_e57/escaneos.e57")};
}
