// E57 point clouds, read by command 1428: a file either reads whole (finite coordinates, at most
// one colour per point) or is refused with a reason.
#include "nube_exige.h"
#include "objetivo.h"

#include "exchange/nube_e57.h"

using namespace qlm;

QLM_OBJETIVO(nube_e57, 64) {
    fuzz::Nube_Exige(E57_Lee(reinterpret_cast<const uchar*>(datos.constData()), size_t(datos.size())));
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
    return {b};
}
