// The printers a print job can go to: the program's own PDF writer, which every job uses until
// the user chooses a printer of the system in the printer dialog, and the system's printers
// (through Qt's print support). The choice is kept in the settings, as a system keeps its default
// printer.
#pragma once

#include "core/estado.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace qlm {

// The name the PDF writer goes by (it contains "PDF", so the check for a PDF printer passes).
QString Impresora_Pdf();

// The printer jobs go to: the chosen system printer while the system still has it, otherwise the
// PDF writer.
QString Impresora_Predeterminada();
void Impresora_Predeterminada_Pon(const QString& nombre);

// The system's printers by name (none on a machine without a print service).
QStringList Impresoras_Sistema();

// Resolution at which every page is drawn, on the PDF writer and on a printer alike, so that the
// fixed decoration of a page lands where it is meant to.
inline constexpr int Impresora_Resolucion = 600;

// Test seam: the list of system printers (empty function: ask the print service).
struct Impresoras_Datos {
    std::function<QStringList()> Lista;
};
inline Impresoras_Datos Impresoras;
inline const Reinicio_Registrado Impresoras_reinicio{[] { Impresoras = Impresoras_Datos{}; }};

// The printer dialog: the user chooses the printer jobs go to. Without any system printer it
// says so and keeps the PDF writer.
void Show_Printer0();

} // namespace qlm
