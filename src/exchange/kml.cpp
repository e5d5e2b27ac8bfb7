/*
 * Builds KML documents in memory, line by line, and reads placemarks back from KML bytes. The
 * three writers share one helper that appends lines and turns UTM vertices into longitude and
 * latitude; each opens the root and Document, puts the styles ahead of the placemarks that point
 * to them, and closes the tags in reverse. A style and its references must be built from the same
 * text, or the placemark loses its look. The reader is a single pass over the XML that gives back
 * either its placemarks or an error, not both.
 */
#include "exchange/kml.h"

#include "exchange/alcance.h"
#include "exchange/error_xml.h"

#include "core/numeros_texto.h"
#include "core/texto_corto.h"
#include "core/utm.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace qlm {

namespace {

// Entries are 0xRRGGBB, with red in the high byte, the reverse of the direct colours Kml_Color
// takes above 56. The index is the colour number minus one, so the order must not change.
constexpr uint32_t kPaleta_kml[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000,
    0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

const char* const kRaiz_kml = "<kml xmlns=\"http://www.opengis.net/kml/2.2\"  xmlns:gx=\"http://www.google.com/kml/ext/2.2\" "
                          "xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">";

// Collects the output in b, which the writers return once the last tag is in. It does not check
// nesting: each caller must close what it opens.
class Escritor_kml {
public:
    void linea(int blancos, const QString& t) {
        b.append(QByteArray(blancos, ' '));
        b.append(t.toUtf8());
        b.append("\r\n");
    }
    // Longitude goes first, then latitude, as KML asks, with no blank inside the tuple, since
    // white space separates one tuple from the next. dz is added to the height before writing;
    // decimales_z applies to the height alone, and the angles keep 14 decimals.
    void coordenada(const Kml_Vertice& v, int16_t huso, int decimales_z, double dz = 0) {
        double lon = 0, lat = 0;
        UTM_a_Geo(v.X, v.Y, lon, lat, huso);
        linea(25, Formato_Num(lon, 14) + u',' + Formato_Num(lat, 14) + u',' + Formato_Num(v.Z + dz, decimales_z));
    }
    // Writes a StyleMap with id s whose normal and highlight states lead to two styles with the
    // same colours and width. A layer Muros gives the ids Muros, Muros0 and Muros1, and its
    // placemarks refer to #Muros. The flag poligono changes just the indent of the second
    // LineStyle tag.
    void estilo(const QString& s, const QString& c, int w, bool poligono) {
        const QString e = s.toHtmlEscaped();
        // The net effect is one empty line: the call adds a blank and CR LF, the chop takes those
        // three bytes off again, and a bare CR LF goes in.
        linea(0, QStringLiteral(" ").mid(1) + u' ');
        b.chop(3);
        b.append("\r\n");
        linea(10, QStringLiteral("<StyleMap id=\"") + e + QStringLiteral("\">"));
        for (int k = 0; k < 2; ++k) {
            linea(10, QStringLiteral("    <Pair>"));
            linea(10, k == 0 ? QStringLiteral("       <key>normal</key>") : QStringLiteral("       <key>highlight</key>"));
            linea(10, QStringLiteral("       <styleUrl>#") + e + QString::number(k) + QStringLiteral("</styleUrl>"));
            linea(10, QStringLiteral("    </Pair>"));
        }
        linea(10, QStringLiteral("</StyleMap>"));
        for (int k = 0; k < 2; ++k) {
            linea(10, QStringLiteral("<Style id=\"") + e + QString::number(k) + QStringLiteral("\">"));
            linea(10, k == 0 || poligono ? QStringLiteral("   <LineStyle>") : QStringLiteral("<LineStyle>"));
            linea(10, QStringLiteral("       <color>") + c + QStringLiteral("</color>"));
            linea(10, QStringLiteral("       <width>") + QString::number(w) + QStringLiteral("</width>"));
            linea(10, QStringLiteral("   </LineStyle>"));
            linea(10, QStringLiteral("   <PolyStyle>"));
            linea(10, QStringLiteral("       <color>") + c + QStringLiteral("</color>"));
            // No fill: polygons show as outlines, with the line colour and width above.
            linea(10, QStringLiteral("       <fill>0</fill>"));
            linea(10, QStringLiteral("   </PolyStyle>"));
            linea(10, QStringLiteral("</Style>"));
        }
    }
    QByteArray b;
};

} // namespace

// Takes the alpha byte from the transparency and the other three from the colour. The limit of 100
// is applied before the colour is looked at, so the caller's variable is corrected even when the
// answer is empty. A negative transparency counts as 0 but stays as it was in the variable. Colour
// 3 at transparency 0 gives FF0000FF; at 50 the alpha is 128 and the text 800000FF.
QString Kml_Color(int32_t color, int16_t& transparencia) {
    if (transparencia > 100) transparencia = 100;
    if (color <= 0) return QString();
    uint32_t r = 0, g = 0, a = 0;
    if (color > 56) {
        r = uint32_t(color) & 255, g = (uint32_t(color) >> 8) & 255, a = (uint32_t(color) >> 16) & 255;
    } else {
        const uint32_t p = kPaleta_kml[color - 1];
        r = p >> 16, g = (p >> 8) & 255, a = p & 255;
    }
    // The alpha keeps the scale of 256 for every transparency from 1 on; 0 (fully opaque) is
    // brought into the byte.
    const int alfa = std::min(255, int(std::lround((100 - std::max<int>(transparencia, 0)) * 256.0 / 100.0)));
    const auto hex = [](uint32_t v) { return QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper(); };
    return hex(uint32_t(alfa)) + hex(a) + hex(g) + hex(r);
}

// The style is written under the layer's name and the placemark refers to it by the same escaped
// text. Vertices go out as they come: for a closed polyline the list must already end on its first
// vertex, as a LinearRing requires.
QByteArray Kml_Polilinea_Texto(const QString& titulo, const QString& capa, const QString& color, int32_t n,
                               const std::vector<Kml_Vertice>& v, bool cerrada, int16_t huso) {
    Escritor_kml e;
    e.linea(0, QStringLiteral("<?xml version=\"1.0\"  encoding = \"UTF-8\"?>"));
    e.linea(0, QString::fromLatin1(kRaiz_kml));
    e.linea(5, QStringLiteral("<Document>"));
    e.linea(8, QStringLiteral("<name> ") + titulo.toHtmlEscaped() + QStringLiteral("   </name>"));
    e.estilo(capa, color, 1, true);
    e.linea(10, QStringLiteral("<name>") + capa.toHtmlEscaped() + QStringLiteral("</name>"));
    e.linea(15, QStringLiteral("<Placemark>"));
    e.linea(15, QStringLiteral("  <name> Pol-") + QString::number(n) + QStringLiteral("   </name>"));
    e.linea(15, QStringLiteral("  <styleUrl>#") + capa.toHtmlEscaped() + QStringLiteral("</styleUrl>"));
    if (cerrada) {
        e.linea(15, QStringLiteral("  <Polygon>"));
        e.linea(15, QStringLiteral("    <outerBoundaryIs>"));
        e.linea(15, QStringLiteral("       <LinearRing>"));
    } else {
        e.linea(15, QStringLiteral("  <LineString>"));
    }
    e.linea(15, QStringLiteral("          <coordinates>"));
    for (const auto& p : v) e.coordenada(p, huso, 14);
    e.linea(15, QStringLiteral("          </coordinates>"));
    if (cerrada) {
        e.linea(15, QStringLiteral("      </LinearRing>"));
        e.linea(15, QStringLiteral("    </outerBoundaryIs>"));
        e.linea(15, QStringLiteral(" </Polygon>"));
    } else {
        e.linea(15, QStringLiteral("  </LineString>"));
    }
    e.linea(15, QStringLiteral("</Placemark>"));
    e.linea(6, QStringLiteral("</Document>"));
    e.linea(0, QStringLiteral("</kml>"));
    return e.b;
}

// One style per group comes first, then the folders. Terrain bands and contours go into a single
// folder; with any other Entidad each group gets its own, named after its style.
QByteArray Kml_Documento_Texto(const Kml_Documento& d) {
    Escritor_kml e;
    e.linea(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    e.linea(0, QString::fromLatin1(kRaiz_kml));
    e.linea(6, QStringLiteral("<Document> "));
    e.linea(8, QStringLiteral("<name> ") + d.Titulo.toHtmlEscaped() + QStringLiteral("   </name>"));
    for (const Kml_Grupo& g : d.Grupos) e.estilo(g.Estilo, g.Color, d.Grosor, false);
    // Placed inside the geometry and before its coordinates, where KML expects these two. With
    // neither flag set nothing is written, and the viewer falls back on the KML default, heights
    // clamped to the ground.
    const auto extras = [&] {
        if (d.Estructura) e.linea(15, QStringLiteral("  <extrude>1</extrude>"));
        if (d.Absolutas) e.linea(15, QStringLiteral("  <altitudeMode>absolute</altitudeMode>"));
    };
    const auto carpeta = [&](const QString& nombre, auto&& cuerpo) {
        e.linea(10, QStringLiteral("<Folder>"));
        e.linea(10, QStringLiteral("<name>") + nombre.toHtmlEscaped() + QStringLiteral("</name>"));
        cuerpo();
        e.linea(10, QStringLiteral("</Folder>"));
    };
    if (d.Entidad == 2 || d.Entidad == 3) {
        const bool mdt = d.Entidad == 2;
        carpeta(mdt ? QStringLiteral("MDT") : QStringLiteral("Curvado"), [&] {
            for (const Kml_Grupo& g : d.Grupos)
                for (const Kml_Linea& l : g.Lineas) {
                    const QString n = (mdt ? QStringLiteral("Tr") : QStringLiteral("Cv")) + QString::number(l.Numero);
                    e.linea(15, QStringLiteral("<Placemark>"));
                    e.linea(15, QStringLiteral("    <name> ") + n + QStringLiteral("   </name>"));
                    e.linea(15, QStringLiteral("    <styleUrl>#") + n + QStringLiteral("_</styleUrl>"));
                    if (mdt) {
                        e.linea(15, QStringLiteral("    <Polygon>"));
                        extras();
                        e.linea(15, QStringLiteral("        <outerBoundaryIs>"));
                        e.linea(15, QStringLiteral("            <LinearRing>"));
                    } else {
                        e.linea(15, QStringLiteral("  <LineString>"));
                        extras();
                    }
                    e.linea(15, QStringLiteral("                <coordinates>"));
                    for (const auto& v : l.Vertices) e.coordenada(v, d.Huso, 3, d.Desplazamiento_Z);
                    e.linea(15, QStringLiteral("                </coordinates>"));
                    if (mdt) {
                        e.linea(15, QStringLiteral("            </LinearRing>"));
                        e.linea(15, QStringLiteral("        </outerBoundaryIs>"));
                        e.linea(15, QStringLiteral("    </Polygon>  "));
                    } else {
                        e.linea(15, QStringLiteral("  </LineString>"));
                    }
                    e.linea(15, QStringLiteral("</Placemark>"));
                }
        });
    } else {
        for (const Kml_Grupo& g : d.Grupos)
            carpeta(g.Estilo, [&] {
                for (const Kml_Linea& l : g.Lineas) {
                    e.linea(15, QStringLiteral("<Placemark>"));
                    // An open line has a blank before its number, Po 7, and a closed one none,
                    // Po7, which tells them apart in the viewer's list.
                    e.linea(15, QStringLiteral("<name> Po") + (l.Cerrada ? QString() : QStringLiteral(" ")) + QString::number(l.Numero) +
                                    QStringLiteral("   </name>"));
                    e.linea(15, QStringLiteral("<styleUrl>#") + g.Estilo.toHtmlEscaped() + QStringLiteral("</styleUrl>"));
                    if (l.Cerrada) {
                        e.linea(15, QStringLiteral("<Polygon>"));
                        extras();
                        e.linea(15, QStringLiteral("  <outerBoundaryIs>"));
                        e.linea(15, QStringLiteral("    <LinearRing>"));
                        e.linea(15, QStringLiteral("        <coordinates>"));
                        for (const auto& v : l.Vertices) e.coordenada(v, d.Huso, 14, d.Desplazamiento_Z);
                        e.linea(15, QStringLiteral("        </coordinates>"));
                        e.linea(15, QStringLiteral("      </LinearRing>"));
                        e.linea(15, QStringLiteral("   </outerBoundaryIs>"));
                        e.linea(15, QStringLiteral("</Polygon>  "));
                    } else {
                        e.linea(15, QStringLiteral("  <LineString>"));
                        extras();
                        e.linea(15, QStringLiteral("        <coordinates>"));
                        for (const auto& v : l.Vertices) e.coordenada(v, d.Huso, 2, d.Desplazamiento_Z);
                        e.linea(15, QStringLiteral("       </coordinates>"));
                        e.linea(15, QStringLiteral("  </LineString>"));
                    }
                    e.linea(15, QStringLiteral("</Placemark>"));
                }
            });
    }
    e.linea(6, QStringLiteral("</Document>"));
    e.linea(0, QStringLiteral("</kml>"));
    return e.b;
}

// The helper estilo would give line and fill the same colour, so both styles and the map over them
// are written out here.
QByteArray Kml_Localiza_Texto(const QString& titulo, const std::array<Kml_Vertice, 4>& esquinas, int16_t huso) {
    Escritor_kml e;
    e.linea(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    e.linea(0, QString::fromLatin1(kRaiz_kml));
    e.linea(6, QStringLiteral("<Document> "));
    e.linea(8, QStringLiteral("<name> ") + titulo.toHtmlEscaped() + QStringLiteral("(Límites)   </name>"));
    for (int k = 0; k < 2; ++k) {
        e.linea(4, QStringLiteral("<Style id=\"Puntos") + QString::number(k) + QStringLiteral("\">"));
        e.linea(8, QStringLiteral("<LineStyle>"));
        e.linea(12, QStringLiteral("<color>ff0000ff</color>"));
        e.linea(12, QStringLiteral("<width>3</width>"));
        e.linea(8, QStringLiteral("</LineStyle>"));
        e.linea(8, QStringLiteral("<PolyStyle>"));
        // Alpha 00: the fill is fully transparent.
        e.linea(12, QStringLiteral("<color>0000ffff</color>"));
        e.linea(8, QStringLiteral("</PolyStyle>"));
        e.linea(4, QStringLiteral("</Style>"));
    }
    e.linea(4, QStringLiteral("<StyleMap id=\"Puntos\">"));
    for (int k = 0; k < 2; ++k) {
        e.linea(8, QStringLiteral("<Pair>"));
        e.linea(12, k == 0 ? QStringLiteral("<key>normal</key>") : QStringLiteral("<key>highlight</key>"));
        e.linea(12, QStringLiteral("<styleUrl>#Puntos") + QString::number(k) + QStringLiteral("</styleUrl>"));
        e.linea(8, QStringLiteral("</Pair>"));
    }
    e.linea(4, QStringLiteral("</StyleMap>"));
    e.linea(4, QStringLiteral("<Placemark>"));
    e.linea(8, QStringLiteral("<name>Localización</name>"));
    e.linea(8, QStringLiteral("<styleUrl>#Puntos</styleUrl>"));
    e.linea(8, QStringLiteral("<LineString>"));
    e.linea(12, QStringLiteral("<coordinates>"));
    // Five steps over four corners: k % 4 brings the last one back to corner 0 and closes the
    // line.
    for (int k = 0; k < 5; ++k) {
        Kml_Vertice v = esquinas[size_t(k % 4)];
        v.Z = 0;
        e.coordenada(v, huso, 2);
    }
    e.linea(12, QStringLiteral("</coordinates>"));
    e.linea(8, QStringLiteral("</LineString>"));
    e.linea(4, QStringLiteral("</Placemark>"));
    e.linea(6, QStringLiteral("</Document>"));
    e.linea(0, QStringLiteral("</kml>"));
    return e.b;
}

// Walks the file once, element by element. Names are compared in lower case and without prefix, so
// kml:Placemark counts as well. Each error path empties Marcas before returning, so a caller never
// gets half a file; a file without placemarks gives an empty list and no error.
Kml_Lectura Kml_Lee(const QByteArray& bytes) {
    Kml_Lectura r;
    QXmlStreamReader x(bytes);
    int en_marca = 0;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement) {
            const QString n = x.name().toString().toLower();
            if (n == u"placemark") {
                r.Marcas.emplace_back();
                en_marca = 1;
            } else if (en_marca && n == u"name" && r.Marcas.back().Nombre.isEmpty()) {
                // Just the first name with text counts; readElementText also moves the reader on
                // to the closing tag.
                r.Marcas.back().Nombre = x.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (en_marca && n == u"innerboundaryis") {
                // Holes are passed over whole; their coordinates would otherwise be added to the
                // outer ring's tuples.
                x.skipCurrentElement();
            } else if (en_marca && n == u"coordinates") {
                const QString t = x.readElementText(QXmlStreamReader::SkipChildElements);
                for (const QString& g : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                    // Empty parts are kept, so 1,,2 has three values and fails below at the empty
                    // one, instead of shifting the altitude into the latitude.
                    const QStringList v = g.split(u',');
                    if (v.size() < 2) continue;
                    if (v.size() > 3) {
                        r.Error = QStringLiteral("la coordenada ") + Texto_Corto(g, 40) + QStringLiteral(" tiene más de tres valores");
                        r.Marcas.clear();
                        return r;
                    }
                    // The altitude stays 0 when the tuple has two values: -3.7,40.4 becomes -3.7,
                    // 40.4, 0.
                    std::array<double, 3> p{0, 0, 0};
                    bool ok = true;
                    for (qsizetype k = 0; k < v.size() && ok; ++k) {
                        p[size_t(k)] = v[k].toDouble(&ok);
                        ok = ok && std::isfinite(p[size_t(k)]);
                    }
                    if (!ok || std::fabs(p[0]) > 180 || std::fabs(p[1]) > 90) {
                        r.Error = QStringLiteral("la coordenada ") + Texto_Corto(g, 40) + QStringLiteral(" no se puede leer");
                        r.Marcas.clear();
                        return r;
                    }
                    // The altitude, in metres, within the reach of the readers.
                    if (!Dentro_Del_Alcance(p[2])) {
                        r.Error = QStringLiteral("la coordenada ") + Texto_Corto(g, 40) + QStringLiteral(" pasa de ") + Alcance_Texto();
                        r.Marcas.clear();
                        return r;
                    }
                    // A placemark with several geometries gets all their tuples in one list, in
                    // file order.
                    r.Marcas.back().Tuplas.push_back(p);
                }
            }
        } else if (x.isEndElement() && x.name().toString().toLower() == u"placemark") {
            // From here to the next Placemark, names and coordinates are ignored.
            en_marca = 0;
        }
    }
    if (x.hasError()) {
        r.Error = Error_XML(x, bytes);
        r.Marcas.clear();
    }
    return r;
}

} // namespace qlm
