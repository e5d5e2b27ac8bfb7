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
// of intersection gets them worked out from its ends, radius and turn. A coordinate that is no
// finite number ("NaN", "INF", 1e999) is kept as read, for the import to name the element.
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
};

struct LandXML_Alineacion {
    QString Nombre;
    double PK_Inicio = 0;                  // staStart: the chainage of the first element's start
    std::vector<LandXML_Elemento> Elementos;
    // The geometry left out, by element name: kinds the axis has no place for (an irregular
    // line, a chain) and elements without the points they need.
    std::vector<std::pair<QString, int32_t>> Omitidos;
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
    QString Error;                         // why the file was refused ("" when it read)
    bool Abortada = false;                 // the progress callback stopped the read: nothing kept
};

// Progress of a read: phase 0 the surface's points, 1 its faces; `hecho` of them read so far out
// of about `total` (the closing tags counted in the file). Returning false stops the read.
using LandXML_Avance = std::function<bool(int fase, int32_t hecho, int32_t total)>;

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
