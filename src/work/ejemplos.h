// The example works shipped with the program and the work viewer: choosing a work from the
// examples folders (the installed read-only one and the user's own) and opening it.
#pragma once

#include "core/registros.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace qlm {

// The example works: full paths, the installed folder first, then the user's.
QStringList Ejemplos_Lista();

// The examples offered once at start-up, given the command line the program was started with:
// only when it names no work (empty, or "w2") the user picks an example, which is opened. True
// when an example was opened.
bool Ejemplos(const QString& linea_ordenes);
// Command "examples": the user picks an example, which is opened after the save question of
// unsaved work, whatever the command line named.
bool Ejemplos_Orden();
// Opens an example as a new, untitled work: the installed file is only read (its first save asks
// for a name) and the recent files do not list it. -1 when it was opened.
int16_t Ejemplo_Abre(const QString& ruta);
// The example just opened is the work as its file: the undo history begins at it, and what the
// repairs before the next command and its first drawing mend is part of it, so that closing it or
// opening another asks nothing.
void Ejemplo_Sin_Cambios();
// Whether the command line lets the examples be offered (empty, or "w2").
bool Ejemplos_Permitidos(const QString& linea_ordenes);


// A preview of the active drawing of the work at `ruta`: points and polylines fitted into the
// image (a null image when the file is not a readable work).
QImage Obra_Vista_Previa(const QString& ruta, QSize tamano);

// The contour intervals an example keeps (minor and major, metres), in the display settings and
// in the drawing's contour settings: the stored contours are then computed without a dialog.
void Ejemplo_Curvado_Pon(double finas, double maestras);

// Replaces the work in memory with a new one of one plan drawing named `nombre`, with the
// layers given (name, colour), all switched on: where the examples begin.
void Ejemplo_Empieza(const char* nombre, std::initializer_list<std::pair<const char*, int32_t>> capas);

// The small plan survey shipped as an example: terrain points, the edges of a track and a stream
// as breaklines, and their labels. Built with the program's own constructors; replaces the work
// in memory.
Documento Ejemplo_Levantamiento();

} // namespace qlm
