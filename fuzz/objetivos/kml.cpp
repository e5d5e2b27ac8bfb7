// KML files, read by command 1417: a file either reads (every tuple a longitude and latitude in
// range with a finite altitude) or is refused whole with a reason.
#include "objetivo.h"

#include "exchange/kml.h"

#include <cmath>

using namespace qlm;

QLM_OBJETIVO(kml, 64) {
    const Kml_Lectura l = Kml_Lee(datos);
    if (!l.Error.isEmpty()) {
        QLM_EXIGE(l.Marcas.empty());
        return;
    }
    for (const auto& m : l.Marcas)
        for (const auto& t : m.Tuplas) QLM_EXIGE(std::fabs(t[0]) <= 180 && std::fabs(t[1]) <= 90 && std::isfinite(t[2]));
}
QLM_SEMILLAS(kml) {
    return {QByteArray("<?xml version=\"1.0\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document><Placemark><name>a</name>"
                       "<LineString><coordinates>-3.7,40.4,650 -3.71,40.42</coordinates></LineString></Placemark></Document></kml>"),
            QByteArray("<kml><Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>\n1,2\n3,4\n5,6\n1,2\n</coordinates>"
                       "</LinearRing></outerBoundaryIs><innerBoundaryIs><coordinates>9,9</coordinates></innerBoundaryIs></Polygon>"
                       "</Placemark></kml>")};
}
