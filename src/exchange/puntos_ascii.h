// Text point lists: one point a line, its name or number, X, Y, Z and an optional code, the
// fields separated by blanks, tabs or semicolons (a decimal comma is read as a point). A line of
// three numbers is a point without a name; lines that do not read are skipped.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qlm {

struct Punto_Texto {
    QString Nombre;
    double X = 0, Y = 0, Z = 0;
    QString Codigo;
};

// The points of a list's bytes (UTF-8, else Windows-1252).
std::vector<Punto_Texto> Puntos_Texto_Lee(const QByteArray& bytes);

// Imports the text point file at `ruta` into the active drawing: with the drawing empty its
// points make a drawing of their own named after the file (one layer "Puntos", no terrain model,
// the view fitted); with points already there a new plan drawing holds them. A file that cannot
// be read, or holds no point, gives a message and changes nothing. The first argument is unused.
void Ascii_Importa(int16_t bandera, const QString& ruta);

// Turns the working arrays into a drawing of `n` points: one yellow layer "Puntos", no terrain
// model, polylines or contours, an empty undo history, the view fitted and redrawn.
void Haz_dibujo(int32_t n);

} // namespace qlm
