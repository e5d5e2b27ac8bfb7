// Compressed LAS point clouds (LAZ), read by commands 1421 and 1422: whatever the chunk table and
// the compressed bytes say, a file either reads whole or is refused with a reason. A compressed
// point can take well under a byte, so the heap allowed per byte of file is that of the points
// a byte can bring.
#include "nube_exige.h"
#include "objetivo.h"

#include "../../tests/formatos/laz_escritor.h"
#include "exchange/nube_las.h"

using namespace qlm;

QLM_OBJETIVO(nube_laz, 4096) {
    fuzz::Nube_Exige(Las_Lee(reinterpret_cast<const uchar*>(datos.constData()), size_t(datos.size())));
}
QLM_SEMILLAS(nube_laz) {
    // A LAS 1.2 file of point format 3 with 40 points on a slope, compressed in chunks of 16.
    QByteArray b(227 + 40 * 34, '\0');
    std::memcpy(b.data(), "LASF", 4);
    b[24] = 1, b[25] = 2, b[94] = char(227), b[96] = char(227), b[104] = 3, b[105] = 34, b[107] = 40;
    const double uno = 0.01;
    for (int k = 0; k < 3; ++k) std::memcpy(b.data() + 131 + 8 * k, &uno, 8);
    for (int i = 0; i < 40; ++i) {
        char* p = b.data() + 227 + 34 * i;
        const int32_t x = 100 * i, y = 7 * i * i, z = 500 + 3 * i;
        const double t = 1000.5 + 0.25 * i;
        std::memcpy(p, &x, 4), std::memcpy(p + 4, &y, 4), std::memcpy(p + 8, &z, 4);
        p[14] = char(9 + (i % 2) * 8), p[15] = char(2 + i % 3);
        std::memcpy(p + 20, &t, 8);
        p[28 + 1] = char(i), p[30 + 1] = char(2 * i), p[32 + 1] = char(200 - i);
    }
    // The same points as LAS 1.4 of point format 7, compressed in layers: two scanner channels.
    QByteArray c(375 + 40 * 36, '\0');
    std::memcpy(c.data(), b.constData(), 227);
    c[25] = 4, c[94] = char(375 & 0xFF), c[95] = char(375 >> 8), c[96] = char(375 & 0xFF), c[97] = char(375 >> 8);
    c[104] = 7, c[105] = 36, c[107] = 0, c[247] = 40;
    for (int i = 0; i < 40; ++i) {
        const char* p = b.constData() + 227 + 34 * i;
        char* q = c.data() + 375 + 36 * i;
        std::memcpy(q, p, 14);
        q[14] = char(0x21 + (i % 2)), q[15] = char((i / 10 % 2) << 4), q[16] = p[15];
        std::memcpy(q + 22, p + 20, 8), std::memcpy(q + 30, p + 28, 6);
    }
    return {b, laz_prueba::Comprime_Las(b, 16), laz_prueba::Comprime_Las(b, 0, {7, 33}), laz_prueba::Comprime_Las(c, 25)};
}
