// LAS point clouds, read by commands 1421 and 1422: a file either reads whole (finite
// coordinates, one class and at most one colour per point) or is refused with a reason.
#include "nube_exige.h"
#include "objetivo.h"

#include "exchange/nube_las.h"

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
    return {b};
}
