// The plain text files of terrain sections (".tra") and of a longitudinal profile (".lon").
//
// A ".tra" file holds one point per line: the section's key, the offset across the section, the
// elevation and the point code; a section is a run of consecutive lines with the same key. A
// ".lon" file's last line holds pairs of distance and elevation. Values are split at blanks (runs
// of blanks count as one), or at commas when a line holds no blank; a decimal comma reads as a
// point. Tabs are no separators.
//
// Kernels: text in, values out (and back, for the files these readers take).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// The values of one line: trimmed, blanks folded, split at blanks, or at commas when that gives a
// single piece.
QStringList Seccion_Linea_Valores(const QString& linea);

// The lines of a text file: split at CR LF, CR or LF; an end of line at the very end closes the
// last line without opening another.
QStringList Seccion_Lineas(const QString& texto);

struct Tra_Punto {
    double Clave = 0, X = 0, Y = 0;
    QString Codigo;
};

struct Tra_Lectura {
    std::vector<std::vector<Tra_Punto>> Secciones;
    // A line of two or three values: the file is refused; its number (from 1), else 0.
    int32_t Linea_Mala = 0;
};

// Reads a ".tra" text. A line of a single piece (an empty one too) is the point (0, 0, 0) with no
// code; four values or more are key, offset, elevation and code (the rest ignored).
Tra_Lectura Tra_Lee(const QString& texto);
// The text of sections, one point a line ("key offset elevation code", CR LF).
QString Tra_Escribe(const std::vector<std::vector<Tra_Punto>>& secciones);

// The pairs (distance, elevation) of a ".lon" text's last line; an odd last value is ignored. A
// text written by the longitudinal export (each line a TAB, the distance, a TAB, the elevation)
// gives one pair a line instead.
std::vector<std::pair<double, double>> Lon_Lee(const QString& texto);
// The text of a profile: its pairs on one line.
QString Lon_Escribe(const std::vector<std::pair<double, double>>& pares);

} // namespace qlm
