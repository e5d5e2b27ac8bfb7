// UTM and geographic coordinates on the WGS84 ellipsoid: the transverse Mercator by Krüger's
// series to the sixth order in the third flattening, exact to well under a millimetre inside a
// zone and for several degrees beyond its edges. Kernels: no state. Angles in degrees, longitude
// positive east, latitude positive north.
#pragma once

#include <cstdint>

namespace qlm {

// Easting and northing of zone `huso` (negative: southern hemisphere) to longitude and latitude.
void UTM_a_Geo(double X, double Y, double& longitud, double& latitud, int16_t huso);

// Longitude and latitude to easting and northing; `huso` 0 takes the zone from the longitude
// (its sign is ignored: the hemisphere comes from the latitude).
void Geo_a_UTM(double longitud, double latitud, double& X, double& Y, int16_t huso);

// The zone of a longitude: 1..60 (180 degrees east is zone 60).
int16_t Huso_de_Longitud(double longitud);

} // namespace qlm
