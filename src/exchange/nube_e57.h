// E57 point clouds (ASTM E2807): the Cartesian points of every scan, moved by the scan's pose,
// with their colour when the scan has one. The file's pages are checked against their CRC-32C
// checksums before anything is taken; what the reader does not take (spherical coordinates only,
// compressed vectors with other codecs) is named in the message.
#pragma once

#include "exchange/nube_las.h"

#include <QByteArray>

namespace qlm {

// The points of the E57 file in `datos` (n bytes); with a polygon, only those inside it.
Nube_Lectura E57_Lee(const uchar* datos, size_t n, const Poligono_Recorte* poligono = nullptr);

// CRC-32C (Castagnoli) of a block, as E57 pages carry it.
uint32_t Crc32c(const uchar* d, size_t n);

} // namespace qlm
