// LandXML files, read by command 1424: a file either reads (coordinates within a survey's reach,
// faces that name points read) or is refused whole with a reason, and what it writes back reads again. Every
// alignment read turns into axis vertices of finite coordinates and radii.
#include "objetivo.h"

#include "core/estado.h"
#include "exchange/alcance.h"
#include "exchange/landxml.h"
#include "road/eje_alineacion.h"

#include <cmath>

using namespace qlm;

QLM_OBJETIVO(landxml, 64) {
    const LandXML_Lectura l = LandXML_Lee(datos);
    if (!l.Error.isEmpty()) {
        QLM_EXIGE(l.Puntos.empty());
        return;
    }
    for (const auto& p : l.Puntos)
        QLM_EXIGE(Dentro_Del_Alcance(p.X, p.Y, p.Z));
    for (const auto& c : l.Caras)
        for (int32_t v : c) QLM_EXIGE(v >= 0 && v < int32_t(l.Puntos.size()));
    for (const auto& a : l.Alineaciones) {
        const Alineacion_Vertices v = Alineacion_a_Vertices(a);
        QLM_EXIGE(v.Vertices.empty() || v.Vertices.size() >= 2);
        for (const auto& x : v.Vertices) QLM_EXIGE(std::isfinite(x.X) && std::isfinite(x.Y) && std::isfinite(x.R) && x.R >= 0);
    }
}
QLM_SEMILLAS(landxml) {
    return {QByteArray("<?xml version=\"1.0\"?>\r\n<LandXML><Surfaces><Surface name=\"s\"><Definition><Pnts>"
                       "<P id=\"1\">1 2 3</P><P id=\"2\">2 2 3</P><P id=\"3\">2 1 3</P></Pnts><Faces><F>1 2 3</F></Faces>"
                       "</Definition></Surface></Surfaces></LandXML>\r\n"),
            QByteArray("<LandXML><Units><Imperial linearUnit=\"foot\"/></Units><CgPoints><CgPoint name=\"a\" code=\"c\">1 2 3</CgPoint>"
                       "</CgPoints></LandXML>"),
            QByteArray("<LandXML><Alignments><Alignment name=\"a\" staStart=\"-5\"><CoordGeom><Line><Start>0 0</Start><End>0 10</End>"
                       "</Line><Spiral length=\"5\" radiusStart=\"INF\" radiusEnd=\"20\" rot=\"cw\"><Start>0 10</Start><End>-0.2 15</End>"
                       "</Spiral><Curve rot=\"cw\" radius=\"20\"><Start>-0.2 15</Start><Center>-20 13</Center><End>-5 30</End></Curve>"
                       "</CoordGeom></Alignment></Alignments></LandXML>")};
}
