// Cadastral parcels in GML 3.2 (INSPIRE cadastral parcels 3.0): one parcel's outline in an ETRS89
// UTM zone, its area and its local identifier.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qlm {

// The parcel's area from its outline (closed by its first vertex whether the outline repeats it
// or not), in square metres.
double Gml_Area(const std::vector<double>& x, const std::vector<double>& y);

// The GML text: coordinates written with 2 decimals (the drawing keeps its own), the ring closed
// when the outline does not repeat its first vertex, the area of the written coordinates in whole
// square metres, the zone as EPSG 258<zone>; UTF-8 with the identifier escaped, CRLF line ends.
QByteArray Gml_Parcela_Texto(const std::vector<double>& x, const std::vector<double>& y, const QString& id_local,
                             const QString& huso);

// The output path: ".Gml" appended unless it holds ".GML" anywhere (ignoring case).
QString Gml_Ruta(const QString& ruta);

} // namespace qlm
