// Start-up of the program: the ordered, named steps of the main window's load, the command-line
// rule, the fonts list and the UTM zone list.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qlm {

// One start-up step. A step with its own guard reports its error under `informe` (which may
// carry a stage label read at the moment of failure) and start-up goes on; a step without one is
// a statement of the load handler itself, whose error stops the remaining steps.
struct Paso_Arranque {
    QString nombre;                        // the step's name in the start-up log
    std::function<void()> hacer;
    std::function<QString()> informe;      // report name; empty: an own statement of the load
};

// Runs the steps in order, appending each name to `registro` as it starts (and, when given, the
// seconds each step took to `segundos`, one for each name). Returns false when an own statement
// failed (reported as "Iniciando Quiloma en 1") and the rest did not run; a step stops the
// sequence when `parar` says so (the program is ending).
bool Pasos_Ejecuta(const std::vector<Paso_Arranque>& pasos, QStringList* registro,
                  const std::function<bool()>& parar = {}, std::vector<double>* segundos = nullptr);

// What the command line asks of start-up.
struct Linea_Ordenes_Plan {
    QString ruta;                          // a .top work to open, or empty
    bool recuperar = false;                // offer to recover the autosave
    bool ejemplos = false;                 // offer the example works
};

// The command-line rule: longer than 4 characters and ending in "TOP" (any case, quoted or not)
// names a work; a longer one that does not opens nothing; 4 characters or fewer makes the
// recovery offer, and an empty one or "w2" also the example offer. A crashed run's autosave is
// offered whatever the command line holds (`hay_autoguardado`), so it is never lost to a
// double-click on a file.
Linea_Ordenes_Plan Linea_Ordenes_Interpreta(const QString& linea, bool hay_autoguardado);

// The raw command line from the program's arguments (without the program itself).
QString Linea_Ordenes_De(const QStringList& argumentos);

// A work of 4 MB or more named on the command line `linea` starts being read on a thread of its
// own (Lectura_Adelantada_Empieza), so that it is read while the window is built. The program
// calls it as early as it can; the window's load calls it again, which keeps a read already begun.
void Obra_Adelantada_Empieza(const QString& linea);

// Reads font names from the fonts file's text: comma or line break separate fields, surrounding
// quotes are removed (a quoted field keeps its commas), trailing blanks trimmed. Fills 1..116;
// a 117th name raises the subscript error with the first 116 kept in `lista`.
void Fuentes_Lee_Texto(const QString& texto, Arreglo<QString>& lista);

// The UTM zone list: "Huso 0 N" .. "Huso 60 N", then "Huso 0 S" .. "Huso 60 S" (122 items).
QStringList Husos_Lista();

// The version text "MAJOR.MINOR.REVISION".
QString Version_Numeros();

} // namespace qlm
