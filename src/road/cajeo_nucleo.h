// Boxing a road, the numerical part: a typical section ordered and cleared of walls, typical
// sections given equal vertex counts, the slopes of a fitted section cast against its terrain, the
// topsoil stripped between the slope ends, and the earthwork volumes by average end areas with
// their listing.
//
// Section coordinates: X the offset from the axis (negative to the left), Z the elevation. Pure
// functions on the values handed over; the procedures in cajeo_*.cpp move them in and out of the
// drawings.
#pragma once

#include "road/desbroce_nucleo.h"
#include "road/seccion_pto.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// ---- Typical-section polyline checks

// Reverses the vertex list (point indices) when its first vertex lies strictly right of its last.
// Returns true when it was reversed.
bool Orden_Izq_Dch(std::span<int32_t> vertices, std::span<const double> X);

// What a typical section lacks: ends on both sides of the axis, at least 4 vertices.
struct Validacion_Sec_Tipo {
    bool Lados = true;
    bool Cuatro = true;
};
Validacion_Sec_Tipo Valida_Sec_Tipo(std::span<const int32_t> vertices, std::span<const double> X);

// Moves the points of vertical walls (a vertex at the X of the vertex before it) 3 mm towards +X
// per step along the run of equal X, passes repeated until no wall is left. Two consecutive
// vertices on one point cannot be parted and are passed over. Returns the count of moves.
int32_t Quita_Paredes(std::span<const int32_t> vertices, std::span<double> X);

// ---- Equal vertex counts

struct Lados_Cuenta {
    int32_t Izq = 0, Dch = 0;               // vertices with X < 0 and X > 0
};
Lados_Cuenta Cuenta_Lados(std::span<const int32_t> vertices, std::span<const double> X);

// A vertex of an equalised typical section: an existing point (Punto > 0) or a dummy to create at
// (X, Y) with its code "Ins-k".
struct Vertice_Igualado {
    int32_t Punto = 0;
    double X = 0, Y = 0;
    QString Codigo;
};
// The new vertex list giving the section `max_izq` vertices left and `max_dch` right of the axis;
// empty when nothing is to be added. Left dummies lie 1 mm apart right of vertex 2, right dummies
// 1 mm apart left of vertex n-1, each at its reference vertex's elevation.
std::vector<Vertice_Igualado> Iguala_Vertices(std::span<const int32_t> vertices, std::span<const double> X,
                                              std::span<const double> Y, int32_t max_izq, int32_t max_dch);

// ---- Slopes against the terrain

// One slope: run and rise per unit of run (V/H).
struct Talud_Paso {
    double Avance = 1, Subida = 1;
};
// The four slopes by name; their order differs from one store to the next, so never by index.
struct Taludes_Seccion {
    Talud_Paso Desmonte_Izq, Terraplen_Izq, Desmonte_Dch, Terraplen_Dch;
};

// The terrain line without consecutive repeated vertices (same X and Z).
Linea_Sec Terreno_Sin_Repetidos(const Linea_Sec& terreno);

// Lengthens the terrain horizontally to the outer vertex of the typical section on a side whose
// platform edge lies beyond the terrain. `tipo` holds the typical section (at least 4 vertices).
// Returns true when the terrain changed.
bool Comprueba_Anchos(Linea_Sec& terreno, const Linea_Sec& tipo);

// Where a slope of one side met the terrain.
struct Extremo_Talud {
    bool Hallado = false;
    Pto_Sec P;                              // the slope end
    char Letra = 'T';                       // 'D' cut, 'T' fill
    bool Marca = false;                     // found on the vertical through the terrain's end vertex
    double Z_Desbroce = 0;                  // elevation handed to the topsoil stripping
};
// The left side tries fill before cut and searches the terrain from its first vertex inwards; the
// right side cut before fill from its last vertex inwards. Without a crossing the slopes are tried
// against the vertical through the terrain's end vertex.
Extremo_Talud Talud_Izquierdo(const Linea_Sec& terreno, Pto_Sec borde, const Taludes_Seccion& t);
Extremo_Talud Talud_Derecho(const Linea_Sec& terreno, Pto_Sec borde, const Taludes_Seccion& t);

// ---- One section fitted

struct Encaje_Seccion {
    Linea_Sec Terreno;                      // the terrain as cast against (lengthened when needed)
    bool Alargado = false;
    Linea_Sec Tipo;                         // the typical section, absolute, slope ends moved
    Extremo_Talud Izq, Dch;
    QString Estado = QStringLiteral("SeccionTT");
    std::vector<Pto_Desbroce> Desbrozado;   // the stripped terrain line
    std::vector<Pto_Desbroce> Natural;      // the natural ground over the stripping
};
// Fits the typical section `tipo` (X, height above the grade) at grade elevation `cota` onto the
// terrain: slopes cast from vertices 2 and n-1, outer vertices moved to the slope ends, topsoil
// stripped at depth `e`. A section of fewer than 4 vertices is returned unfitted.
Encaje_Seccion Encaja_Seccion(const Linea_Sec& terreno, const Linea_Sec& tipo, double cota, const Taludes_Seccion& t,
                              double e, double s_izq, double s_dch);

// ---- Polyline order

// Moves element `origen` of a 1-based list to position `destino`, the ones between shifting by
// one. Nothing happens unless both lie in 1..n and differ.
template <class T>
void Mueve_Posicion(std::span<T> a, int32_t n, int32_t origen, int32_t destino) {
    if (origen == destino || origen < 1 || destino < 1 || origen > n || destino > n || n + 1 > int32_t(a.size()))
        return;
    if (origen < destino)
        std::rotate(a.begin() + origen, a.begin() + origen + 1, a.begin() + destino + 1);
    else
        std::rotate(a.begin() + destino, a.begin() + origen, a.begin() + origen + 1);
}

// ---- Volumes

// The areas of one counted section (m2) at its PK.
struct Areas_Seccion {
    double PK = 0;
    double Terr = 0, Desm = 0, TVeg = 0;
};
struct Fila_Volumen {
    int32_t N = 0;
    double PK = 0, D = 0;
    double Af = 0, Ac = 0, Av = 0;          // areas as counted (2 decimals)
    double Vf = 0, Vc = 0, Vv = 0;          // partial volumes (3 decimals)
    double Tot_F = 0, Tot_C = 0, Tot_V = 0; // running totals
};
// Average end areas from one counted section to the next: areas rounded to 2 decimals, partial
// volumes to 3, the distance from the previous counted section's PK.
std::vector<Fila_Volumen> Volumenes_Areas_Medias(std::span<const Areas_Seccion> s);

// The slope description: one slope when both sides agree, else "izq= " left " dch= " right.
QString Texto_Taludes_Lados(const QString& izq, const QString& dch);

struct Listado_Volumenes_Datos {
    int32_t Eje = 1;
    double Longitud = 0;
    QString Desmonte, Terraplen;            // slope descriptions
    bool Desbroce = false;                  // topsoil columns
    bool Sin_Cubicar = false;               // no section holds a boxing: the summary says so
    int32_t Secciones = 0;                  // the axis's sections, which the summary of a work not boxed counts
};
// The earthworks listing "VOLÚMENES DE TIERRA" and the short summary, CR LF line ends.
QString Listado_Volumenes(const Listado_Volumenes_Datos& d, std::span<const Fila_Volumen> filas);
// A text cut at line ends into parts of at most `maximo` characters (a longer line is cut
// where it must); one empty part for an empty text.
QStringList Partes_De_Texto(const QString& texto, int maximo);
// The short summary the plan's panel shows: the totals over the sections counted, or "Sin cubicar"
// for a work none of whose sections is boxed (all of them counted).
QString Resumen_Volumenes(const Listado_Volumenes_Datos& d, std::span<const Fila_Volumen> filas);

} // namespace qlm
