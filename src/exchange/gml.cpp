#include "exchange/gml.h"

#include "core/numeros_texto.h"

#include <cmath>

namespace qlm {

namespace {

QString dos_gml(double v) { return Formato_Num(v, 2); }

// The values of the file's xmlns:cp and xmlns:base attributes: the URNs that name the cadastral
// parcel schema (3.0) and the base types schema (3.2). Parcel readers, the cadastre's and GDAL's
// among them, recognise a parcel file by these exact texts, so the writer copies them byte for
// byte; the parcel export test compares the first with GDAL's registry.
const char* const Ns_Parcelas = "urn:x-inspire:specification:gmlas:CadastralParcels:3.0";
const char* const Ns_Tipos_Base = "urn:x-inspire:specification:gmlas:BaseTypes:3.2";

} // namespace

double Gml_Area(const std::vector<double>& x, const std::vector<double>& y) {
    const size_t n = std::min(x.size(), y.size());
    if (n < 3) return 0;
    double s = 0;
    for (size_t i = 0, j = n - 1; i < n; j = i++) s += (x[j] - x[i]) * 0.5 * (y[i] + y[j]);
    return std::fabs(s);
}

QByteArray Gml_Parcela_Texto(const std::vector<double>& x0, const std::vector<double>& y0, const QString& id_local,
                             const QString& huso) {
    std::vector<double> x, y;
    const size_t n = std::min(x0.size(), y0.size());
    for (size_t i = 0; i < n; ++i) {
        x.push_back(Val_Punto(dos_gml(x0[i])));
        y.push_back(Val_Punto(dos_gml(y0[i])));
    }
    if (n > 0 && (x.front() != x.back() || y.front() != y.back())) x.push_back(x.front()), y.push_back(y.front());
    QByteArray b;
    const auto linea = [&](int blancos, const QString& t) {
        b.append(QByteArray(blancos, ' '));
        b.append(t.toUtf8());
        b.append("\r\n");
    };
    const QString srs = QStringLiteral("urn:ogc:def:crs:EPSG::258") + huso.toHtmlEscaped();
    linea(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    linea(0, QStringLiteral("<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:gmd=\"http://www.isotc211.org/2005/gmd\" "
                            "xmlns:ogc=\"http://www.opengis.net/ogc\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                            "xmlns:cp=\"") + QLatin1String(Ns_Parcelas) + QStringLiteral("\" "
                            "xmlns:base=\"") + QLatin1String(Ns_Tipos_Base) + QStringLiteral("\" "
                            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                            "xsi:schemaLocation=\"") + QLatin1String(Ns_Parcelas) + QStringLiteral(" "
                            "http://inspire.ec.europa.eu/schemas/cp/3.0/CadastralParcels.xsd\" gml:id=\"ES.LOCAL.CP.1\">"));
    linea(3, QStringLiteral("<gml:featureMember>"));
    linea(6, QStringLiteral("<cp:CadastralParcel gml:id=\"ES.LOCAL.CP.1A\">"));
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

QString Gml_Ruta(const QString& ruta) {
    if (ruta.isEmpty() || ruta.toUpper().contains(QStringLiteral(".GML"))) return ruta;
    return ruta + QStringLiteral(".Gml");
}

} // namespace qlm
