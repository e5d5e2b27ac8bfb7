// E57 point clouds (ASTM E2807): the points of every scan, Cartesian or else spherical, moved by
// the scan's pose, with their colour when the scan has one; points marked invalid are left out.
// The file's pages are checked against their CRC-32C checksums before anything is taken; what the
// reader does not take (compressed vectors with other codecs) is named in the message.
#pragma once

#include "exchange/nube_las.h"

#include <QByteArray>

namespace qlm {

// The points of the E57 file in `datos` (n bytes); with a polygon, only those inside it.
Nube_Lectura E57_Lee(const uchar* datos, size_t n, const Poligono_Recorte* poligono = nullptr);

// A spherical point of a scan's own frame in Cartesian coordinates of that frame: the azimuth
// (radians) turns from +X towards +Y, the elevation (radians) rises from the XY plane towards +Z.
void E57_Esfericas_a_Cartesianas(double rango, double azimut, double elevacion, double& x, double& y, double& z);

// CRC-32C (Castagnoli) of a block, as E57 pages carry it.
uint32_t Crc32c(const uchar* d, size_t n);

} // namespace qlm
