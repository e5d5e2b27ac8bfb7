// Text point lists: one point a line, with its name or number, X, Y, Z and a code in an order the
// user states or that is recognised line by line. Files come as UTF-8 or Windows-1252, with LF or
// CRLF line ends; a decimal comma is read as a point wherever the separator is not the comma.
// Lines that do not read are skipped and counted, never trusted.
#pragma once

#include "core/estado.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

struct Punto_Texto {
    QString Nombre;
    double X = 0, Y = 0, Z = 0;
    QString Codigo;
};

// How a list is read.
struct Formato_Puntos_Texto {
    // 0 recognised per line (blanks, tabs or semicolons; the comma when a line has none of them),
    // else the one separator: ' ', ',', ';' or '\t' (runs of blanks count as one).
    char16_t Separador = 0;
    // The columns in order: 'N' name, 'X', 'Y', 'Z', 'C' code (the rest of the line), '-' a column
    // skipped. Empty: recognised per line ("N X Y Z C" when the second to fourth fields are numbers,
    // else "X Y Z C").
    QString Columnas;
    // The decimal mark is the comma (read as a point) as well as the point.
    bool Coma_Decimal = true;
};

// The column orders the reader's dialog offers, in its list's order (the first is "recognised").
std::span<const char* const> Columnas_Ofrecidas();

struct Lectura_Puntos {
    std::vector<Punto_Texto> Puntos;
    int64_t Lineas_Saltadas = 0;   // non-empty lines that did not read as a point
    bool Abortada = false;         // stopped by its progress report: nothing kept
};

// The progress of a long read: the bytes read so far and the whole list's; false stops the read.
using Avance_Lectura = std::function<bool(int64_t hecho, int64_t total)>;

// A polygon that clips the points read (vertices in order; closed or not, it is closed here).
struct Poligono_Recorte {
    std::vector<double> X, Y;
};

// The points of a list's bytes; with a polygon, only the points inside it (on the edge counts as
// outside). `avance` hears of the progress every few thousand lines; a read it stops comes back
// marked Abortada and without points.
Lectura_Puntos Puntos_Texto_Lee(const QByteArray& bytes, const Formato_Puntos_Texto& formato,
                                const Poligono_Recorte* poligono = nullptr, const Avance_Lectura& avance = {});
// The same, recognising separators and columns.
std::vector<Punto_Texto> Puntos_Texto_Lee(const QByteArray& bytes);

// The polygon of a polyline's vertices, in order (vertices that name no point are left out).
Poligono_Recorte Poligono_De_Polilinea(const Trabajo& w, int32_t pol);

// Whether (x, y) lies inside the polygon (crossing count).
bool Punto_En_Poligono(double x, double y, const Poligono_Recorte& p);

// A polygon with its box, for clipping many points: a point outside the box is outside the polygon
// without counting crossings. Above or below, no side is crossed at all; to either side, every
// crossing lies on the same side of the point (an even count), as long as the point lies beyond a
// margin far wider than the rounding of where a side is crossed. So the answer is always
// Punto_En_Poligono's own. The polygon must outlive it.
class Recorte_Poligono {
public:
    explicit Recorte_Poligono(const Poligono_Recorte& p);
    bool Dentro(double x, double y) const {
        if (caja_ && (y < y0_ || y >= y1_ || x < x0_ || x > x1_)) return false;
        return Punto_En_Poligono(x, y, *p_);
    }

private:
    const Poligono_Recorte* p_;
    bool caja_;
    double x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
};

} // namespace qlm
