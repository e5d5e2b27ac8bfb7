/*
 * Writes one parcel's outline as a GML text in memory, reads the namespaces that text needs from a
 * small settings file, and settles the output path. The writer rounds the vertices first and takes
 * both the ring and the area from the rounded values, so the file agrees with itself. The
 * namespaces must be read and found non-empty before the writer is called, since it puts them into
 * the root element as they are.
 */
#include "exchange/gml.h"

#include "core/numeros_texto.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace qlm {

namespace {

QString dos_gml(double v) { return Formato_Num(v, 2); }

} // namespace

// Sums the signed trapezia between each edge and the X axis; j trails i and starts at the last
// vertex, so the closing edge is counted too. A repeated first vertex only adds an edge of no
// width. The square (0,0), (10,0), (10,10), (0,10) gets its 100 from the edge at y = 10; the final
// fabs makes the turning sense irrelevant.
double Gml_Area(const std::vector<double>& x, const std::vector<double>& y) {
    const size_t n = std::min(x.size(), y.size());
    if (n < 3) return 0;
    double s = 0;
    for (size_t i = 0, j = n - 1; i < n; j = i++) s += (x[j] - x[i]) * 0.5 * (y[i] + y[j]);
    return std::fabs(s);
}

QByteArray Gml_Parcela_Texto(const std::vector<double>& x0, const std::vector<double>& y0, const QString& id_local,
                             const QString& huso, const Gml_Espacios& ns) {
    // Each coordinate goes through its written text and back, so the closing test and the area
    // work on what a reader of the file will see.
    std::vector<double> x, y;
    const size_t n = std::min(x0.size(), y0.size());
    for (size_t i = 0; i < n; ++i) {
        x.push_back(Val_Punto(dos_gml(x0[i])));
        y.push_back(Val_Punto(dos_gml(y0[i])));
    }
    // Exact comparison is enough because both ends passed through the same rounding: 100.001 and
    // 100.004 both become 100.00 and count as closed.
    if (n > 0 && (x.front() != x.back() || y.front() != y.back())) x.push_back(x.front()), y.push_back(y.front());
    QByteArray b;
    const auto linea = [&](int blancos, const QString& t) {
        b.append(QByteArray(blancos, ' '));
        b.append(t.toUtf8());
        b.append("\r\n");
    };
    const QString srs = QStringLiteral("urn:ogc:def:crs:EPSG::258") + huso.toHtmlEscaped();
    linea(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    // The namespaces go in unescaped, because Gml_Espacios_Lee has already refused quotes, blanks
    // and markup signs; ones from elsewhere must keep to the same rule.
    linea(0, QStringLiteral("<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:gmd=\"http://www.isotc211.org/2005/gmd\" "
                            "xmlns:ogc=\"http://www.opengis.net/ogc\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                            "xmlns:cp=\"") + ns.parcelas + QStringLiteral("\" "
                            "xmlns:base=\"") + ns.tipos_base + QStringLiteral("\" "
                            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                            "xsi:schemaLocation=\"") + ns.parcelas + QStringLiteral(" "
                            "http://inspire.ec.europa.eu/schemas/cp/3.0/CadastralParcels.xsd\" gml:id=\"ES.LOCAL.CP.1\">"));
    linea(3, QStringLiteral("<gml:featureMember>"));
    linea(6, QStringLiteral("<cp:CadastralParcel gml:id=\"ES.LOCAL.CP.1A\">"));
    // The area is cut down, not rounded: 1234.9 is written as 1234.
    linea(9, QStringLiteral("<cp:areaValue uom=\"m2\">") + Formato_Num(std::floor(Gml_Area(x, y)), 0) + QStringLiteral("</cp:areaValue>"));
    linea(9, QStringLiteral("<cp:beginLifespanVersion xsi:nil=\"true\" nilReason=\"other:unpopulated\"></cp:beginLifespanVersion>"));
    linea(9, QStringLiteral("<cp:geometry>"));
    linea(11, QStringLiteral("<gml:MultiSurface gml:id=\"MultiSurface_ES.LOCAL.CP.1A\" srsName=\"") + srs + QStringLiteral("\">"));
    linea(13, QStringLiteral("<gml:surfaceMember>"));
    linea(15, QStringLiteral("<gml:Surface gml:id=\"Surface_ES.LOCAL.CP.1A\" srsName=\"") + srs + QStringLiteral("\">"));
    linea(18, QStringLiteral("<gml:patches>"));
    linea(20, QStringLiteral("<gml:PolygonPatch>"));
    linea(22, QStringLiteral("<gml:exterior>"));
    linea(24, QStringLiteral("<gml:LinearRing>"));
    linea(26, QStringLiteral("<gml:posList srsDimension=\"2\">"));
    for (size_t i = 0; i < x.size(); ++i) linea(0, dos_gml(x[i]) + u' ' + dos_gml(y[i]));
    linea(26, QStringLiteral("</gml:posList>"));
    linea(24, QStringLiteral("</gml:LinearRing>"));
    linea(22, QStringLiteral("</gml:exterior>"));
    linea(20, QStringLiteral("</gml:PolygonPatch>"));
    linea(18, QStringLiteral("</gml:patches>"));
    linea(16, QStringLiteral("</gml:Surface>"));
    linea(14, QStringLiteral("</gml:surfaceMember>"));
    linea(12, QStringLiteral("</gml:MultiSurface>"));
    linea(9, QStringLiteral("</cp:geometry>"));
    linea(9, QStringLiteral("<cp:inspireId>"));
    linea(11, QStringLiteral("<base:Identifier>"));
    linea(13, QStringLiteral("<base:localId>") + id_local.toHtmlEscaped() + QStringLiteral("</base:localId>"));
    linea(13, QStringLiteral("<base:namespace>ES.LOCAL.CP</base:namespace>"));
    linea(11, QStringLiteral("</base:Identifier>"));
    linea(9, QStringLiteral("</cp:inspireId>"));
    linea(9, QStringLiteral("<cp:label/>"));
    linea(9, QStringLiteral("<cp:nationalCadastralReference/>"));
    linea(6, QStringLiteral("</cp:CadastralParcel>"));
    linea(3, QStringLiteral("</gml:featureMember>"));
    linea(0, QStringLiteral("</gml:FeatureCollection>"));
    return b;
}

Gml_Espacios Gml_Espacios_Lee(const QString& ruta) {
    QFile f(ruta);
    // A few lines: anything much longer is not the file the install put there.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 65536) return {};
    Gml_Espacios ns;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString t = l.trimmed();
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        const QStringList p = t.split(u' ', Qt::SkipEmptyParts);
        // %XX escapes (two hex digits) stand for the characters they encode; the value then goes
        // between double quotes in an attribute: only a plain URI text will do.
        if (p.size() != 2 || p[1].contains(QRegularExpression(QStringLiteral("%(?![0-9A-Fa-f]{2})")))) return {};
        // Decoded only once: %2F gives a slash, but %2541 gives %41, whose remaining percent sign
        // the next test refuses.
        const QString valor = QString::fromUtf8(QByteArray::fromPercentEncoding(p[1].toUtf8()));
        if (valor.contains(QRegularExpression(QStringLiteral("[\"'<>&\\s%]")))) return {};
        // A prefix given twice keeps its last namespace.
        if (p[0] == QLatin1String("cp")) ns.parcelas = valor;
        else if (p[0] == QLatin1String("base")) ns.tipos_base = valor;
        else return {};
    }
    if (ns.parcelas.isEmpty() || ns.tipos_base.isEmpty()) return {};
    return ns;
}

// An empty path stays empty, so no file named just by its extension comes out; parcela becomes
// parcela.Gml, while a.gml.bak is left alone.
QString Gml_Ruta(const QString& ruta) {
    if (ruta.isEmpty() || ruta.toUpper().contains(QStringLiteral(".GML"))) return ruta;
    return ruta + QStringLiteral(".Gml");
}

} // namespace qlm
