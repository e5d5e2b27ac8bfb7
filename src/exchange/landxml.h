// LandXML 1.2 exchange: the points and the first TIN surface of a file, and the writer of the
// active drawing's axes, breaklines, points and triangles in the layout other programs read.
#pragma once

#include "core/estado.h"
#include "kernels/eje_calculo.h"
#include "kernels/eje_tablas.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qlm {

struct LandXML_Punto {
    QString Nombre;
    double X = 0, Y = 0, Z = 0;
    QString Codigo;
};

// One element of a horizontal alignment: 'L' line, 'C' circular curve, 'S' clothoid spiral; the
// points as X, Y (the file gives them northing first). A curve without its centre or its point
// of intersection gets them worked out from its ends, radius and turn. An element holding a value
// no survey holds (a coordinate that is no finite number or lies beyond Coordenadas_Alcance, a
// radius not above 0, a negative length or one past Lx_Largo_Veces what the file spans) is kept
// with that value named in `Rechazo`, for the import to leave it out and name it; the coordinate
// is then no number (NaN) and the length or radius 0.
struct LandXML_Elemento {
    char Tipo = 'L';
    double X_Ini = 0, Y_Ini = 0, X_Fin = 0, Y_Fin = 0;
    double X_PI = 0, Y_PI = 0, X_Centro = 0, Y_Centro = 0;
    bool Hay_PI = false, Hay_Centro = false;
    double Longitud = 0;
    double Radio = 0;                      // a spiral's finite radius, a curve's radius
    double Radio_Ini = 0, Radio_Fin = 0;   // a spiral's radius at its start and at its end, 0 for "INF"
    bool Horario = false;                  // rot="cw"
    bool Tras_Omitido = false;             // an element the reader left out lies between it and the previous one
    bool Centro_Calculado = false;         // a curve's centre worked out from its radius, not written
    QString Rechazo;                       // its values refused, each with its attribute and text as
                                           // written ("radius \"-5\" no es mayor que 0"); "" for none
    double Paso = 0;                       // the finest step its coordinates are written to, metres
                                           // (0.001 for three decimals); written in whole numbers
                                           // alone, its alignment's finest with decimals; 0 unknown
};

struct LandXML_Alineacion {
    QString Nombre;
    double PK_Inicio = 0;                  // staStart: the chainage of the first element's start
    std::vector<LandXML_Elemento> Elementos;
    // The geometry left out, by element name: kinds the axis has no place for (an irregular
    // line, a chain) and elements without the points they need.
    std::vector<std::pair<QString, int32_t>> Omitidos;
    QString Rechazo;                       // a start chainage refused ("staStart \"1e308\" pasa de
                                           // 100000 km"): the alignment is not read
};

// A further TIN surface of the file, with its own points and faces (indices into its `Puntos`).
struct LandXML_Superficie {
    QString Nombre;
    std::vector<LandXML_Punto> Puntos;
    std::vector<std::array<int32_t, 3>> Caras;
};

// What a file holds that the import takes: the survey points (CgPoints) followed by the points
// of the first surface, and that surface's faces as indices into `Puntos` (0-based).
struct LandXML_Lectura {
    std::vector<LandXML_Punto> Puntos;
    std::vector<std::array<int32_t, 3>> Caras;
    QString Superficie;                    // the surface's name
    std::vector<LandXML_Superficie> Otras_Superficies; // the file's second and further surfaces
    std::vector<LandXML_Alineacion> Alineaciones;
    double Factor = 1;                     // metres per file unit
    // Points refused for a coordinate no survey holds: how many, and the first one named with its
    // text as written ("P \"7\" de la superficie \"Terreno\": \"nan 2 3\" no es un número finito").
    int32_t Puntos_Rechazados = 0;
    QString Primer_Punto_Rechazado;
    // The names the reader compared to tally the kinds of the elements it left out (Omitidos):
    // what the tally cost, one or two a kind however many kinds there are.
    int64_t Omitidos_Comparados = 0;
    QString Error;                         // why the file was refused ("" when it read)
    bool Abortada = false;                 // the progress callback stopped the read: nothing kept
};

// Progress of a read: phase 0 the surface's points, 1 its faces; `hecho` of them read so far out
// of about `total` (the closing tags counted in the file). Returning false stops the read.
using LandXML_Avance = std::function<bool(int fase, int32_t hecho, int32_t total)>;

// A length more than so many times what the file's coordinates span, and a kilometre, is past the
// file: a clothoid that winds to a small radius is a few dozen times the ground it covers.
inline constexpr double Lx_Largo_Veces = 100;

// The stations the axes of a file's alignments may take all together (Eje_Estaciones_Previstas of
// each): room for two axes of the most stations, and one more station per byte of the file. A few
// bytes describe an alignment of any length, so that the axes past it are left out and named
// rather than computed and drawn in memory no file size explains.
inline constexpr int64_t LandXML_Estaciones_Fijas = 2 * int64_t(Eje_Max_Estaciones);
inline int64_t LandXML_Estaciones(int64_t bytes) { return LandXML_Estaciones_Fijas + bytes; }

// Reads the bytes of a LandXML file with an XML parser: elements on one or several lines,
// attributes in any order, coordinates northing first, feet turned into metres. A face whose
// id no point has, or an invisible face, is left out. A file that is not well-formed XML, or
// not LandXML, comes back with `Error` set and nothing else.
LandXML_Lectura LandXML_Lee(const QByteArray& bytes, const LandXML_Avance& avance = {});

// One axis as the writer takes it: its element table, name, start chainage and length.
struct LandXML_Eje {
    Tabla_Elementos_Datos Elementos;
    QString Nombre;                        // "" writes "Eje n"
    double PK_Inicio = 0;
    double Longitud = 0;
};

// The file of the active drawing: the axes given, the breaklines (the polylines on layers that are
// on whose first vertex has a height), the points under their index and the triangles. Points at
// height 0 that only draw an alignment (vertices of axes, points on the layers of the alignments
// and their construction) and that no triangle uses are not surface points and stay out. The
// header carries `momento` (now when it is not valid). UTF-8, names escaped, CRLF line ends.
QByteArray LandXML_Escribe(const Trabajo& w, const QString& nombre, const std::vector<LandXML_Eje>& ejes,
                           const QDateTime& momento = QDateTime());

} // namespace qlm
