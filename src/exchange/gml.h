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

// The namespaces the file binds its prefixes cp (the parcel) and base (its identifier) to. Parcel
// readers recognise a parcel file by these texts letter for letter, so the writer takes them as
// the install's "Parcela GML.txt" gives them rather than composing them.
struct Gml_Espacios {
    QString parcelas;
    QString tipos_base;
};

// Reads `ruta`: one line "<prefix> <namespace>" for each of cp and base, the namespace's %XX
// escapes decoded; blank lines and lines starting with # are passed over. Both empty when the file
// cannot be read, a prefix is missing or unknown, or a namespace is not a plain URI text once
// decoded (blanks, quotes, <, >, & or %).
Gml_Espacios Gml_Espacios_Lee(const QString& ruta);

// The GML text: coordinates written with 2 decimals (the drawing keeps its own), the ring closed
// when the outline does not repeat its first vertex, the area of the written coordinates in whole
// square metres, the zone as EPSG 258<zone>, the namespaces `ns`; UTF-8 with the identifier
// escaped, CRLF line ends.
QByteArray Gml_Parcela_Texto(const std::vector<double>& x, const std::vector<double>& y, const QString& id_local,
                             const QString& huso, const Gml_Espacios& ns);

// The output path: ".Gml" appended unless it holds ".GML" anywhere (ignoring case).
QString Gml_Ruta(const QString& ruta);

} // namespace qlm
