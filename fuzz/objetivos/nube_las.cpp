// LAS point clouds, read by commands 1421 and 1422: a file either reads whole (finite
// coordinates, one class and at most one colour per point) or is refused with a reason.
#include "nube_exige.h"
#include "objetivo.h"

#include "exchange/nube_las.h"

#include <cstdint>
#include <cstring>

using namespace qlm;

QLM_OBJETIVO(nube_las, 64) {
    fuzz::Nube_Exige(Las_Lee(reinterpret_cast<const uchar*>(datos.constData()), size_t(datos.size())));
}
QLM_SEMILLAS(nube_las) {
    // A LAS 1.2 header of point format 3 with one point, built byte by byte.
    QByteArray b(227 + 34, '\0');
    std::memcpy(b.data(), "LASF", 4);
    b[24] = 1, b[25] = 2, b[94] = char(227), b[96] = char(227), b[104] = 3, b[105] = 34, b[107] = 1;
    const double uno = 0.01;
    for (int k = 0; k < 3; ++k) std::memcpy(b.data() + 131 + 8 * k, &uno, 8);
    b[227] = 100, b[231] = 50, b[235] = 7, b[227 + 15] = 2;
    // The same point as LAS 1.4 of point format 6, counted in the 64-bit field, with one extended
    // record after it: where the point records end is the header's to say.
    QByteArray c(375 + 30 + 60 + 16, '\0');
    std::memcpy(c.data(), b.constData(), 227);
    c[25] = 4, c[94] = char(375 & 0xFF), c[95] = char(375 >> 8), c[96] = char(375 & 0xFF), c[97] = char(375 >> 8);
    c[104] = 6, c[105] = 30, c[107] = 0, c[247] = 1;
    const uint64_t evlr = 375 + 30;
    std::memcpy(c.data() + 235, &evlr, 8);
    c[243] = 1;
    c[375] = 100, c[379] = 50, c[383] = 7, c[375 + 16] = 2;
    std::memcpy(c.data() + evlr + 2, "LASF_Projection", 15);
    c[evlr + 18] = char(2112 & 0xFF), c[evlr + 19] = char(2112 >> 8), c[evlr + 20] = 16;
    std::memcpy(c.data() + evlr + 60, "GEOGCS[\"WGS84\"]", 15);
    // The same point as LAS 1.3 of point format 4 with its waveform data in the file after it: the
    // waveform offset ends the records because the format and the encoding announce the data.
    QByteArray w(235 + 57 + 60 + 8, '\0');
    std::memcpy(w.data(), b.constData(), 227);
    w[6] = 2, w[25] = 3, w[94] = char(235), w[96] = char(235), w[104] = 4, w[105] = 57;
    const uint64_t ondas = 235 + 57;
    std::memcpy(w.data() + 227, &ondas, 8);
    w[235] = 100, w[239] = 50, w[243] = 7, w[235 + 15] = 2;
    std::memcpy(w.data() + ondas + 2, "LASF_Spec", 9);
    w[ondas + 18] = char(0xFF), w[ondas + 19] = char(0xFF), w[ondas + 20] = 8;
    return {b, c, w};
}
