// KML 2.2 documents for a globe viewer: colours, the one-polyline placemark, the drawing by layers,
// terrain bands or contours, the view's outline; and the placemarks of a KML file read back.
// Documents are UTF-8 with names escaped, lines ending in CRLF.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qlm {

// The KML colour (aabbggrr, upper-case hexadecimal) of a colour at a transparency in percent:
// values 1 to 56 are entries of the 56-colour palette, above that RGB values (red in the low byte).
// A transparency above 100 is brought to 100 (also in the caller's variable). A colour of 0 or
// below gives "".
QString Kml_Color(int32_t color, int16_t& transparencia);

// One vertex in UTM metres.
struct Kml_Vertice {
    double X = 0, Y = 0, Z = 0;
};

// A placemark line: open (LineString) or closed (Polygon), with its number in the drawing.
struct Kml_Linea {
    int32_t Numero = 0;
    bool Cerrada = false;
    std::vector<Kml_Vertice> Vertices;
};

// A layer (or band, or contour) style with its placemarks.
struct Kml_Grupo {
    QString Estilo;                        // style name (layer name, "Tr<i>_", "Cv<i>_")
    QString Color;                         // Kml_Color text
    std::vector<Kml_Linea> Lineas;
};

// What the drawing export writes: 1 polylines by layer, 2 terrain bands, 3 contours.
struct Kml_Documento {
    QString Titulo;
    int Entidad = 1;
    int Grosor = 1;
    int16_t Huso = 30;
    bool Absolutas = false;
    bool Estructura = false;
    double Desplazamiento_Z = 0;
    std::vector<Kml_Grupo> Grupos;
};

// The one-polyline document: the placemark "Pol-<n>" in the style of its layer, a polygon when the
// polyline is closed, a line string when it is open.
QByteArray Kml_Polilinea_Texto(const QString& titulo, const QString& capa, const QString& color, int32_t n,
                               const std::vector<Kml_Vertice>& v, bool cerrada, int16_t huso);
// The drawing's document.
QByteArray Kml_Documento_Texto(const Kml_Documento& d);
// The locate document: the red outline "Localización" through the four corners and back.
QByteArray Kml_Localiza_Texto(const QString& titulo, const std::array<Kml_Vertice, 4>& esquinas, int16_t huso);

// The placemarks of a KML file: the coordinates (longitude, latitude, altitude) of each, read up
// to its end; tuples separated by any run of white space.
struct Kml_Marca {
    QString Nombre;
    std::vector<std::array<double, 3>> Tuplas;
};
struct Kml_Lectura {
    std::vector<Kml_Marca> Marcas;
    QString Error;                         // a file that is not well-formed, or a bad tuple
};
Kml_Lectura Kml_Lee(const QByteArray& bytes);

} // namespace qlm
