// The typical-section library: the works of the data folder "Secciones Tipo" (the ones shipped
// are made by this program: a two-lane road with shoulders, a track and a dual carriageway), one
// added to the work from the gallery, the work's typical sections replaced by a chosen one, and
// the one chosen last added again without asking.
#pragma once

#include "core/estado.h"
#include "core/registros.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

inline const QString Carpeta_Secciones_Tipo = QStringLiteral("Secciones Tipo");

struct Secciones_Tipo_Estado_Datos {
    QString Sec_Tipo_Ruta;                 // the library file to add
    QString Sec_Tipo_Nombre;               // its file name, as the linear work shows it
    QString Sec_Tipo_Ruta_Elegida;         // the file chosen last for the linear work
    int32_t Dibujo_Guardado = 0;           // the drawing to show again afterwards
};
inline Secciones_Tipo_Estado_Datos Secciones_Tipo_Estado;
inline const Reinicio_Registrado Secciones_Tipo_Estado_reinicio{[] { Secciones_Tipo_Estado = Secciones_Tipo_Estado_Datos{}; }};

// The shipped library works, by file name (without folder), as their typical-section drawing and
// as documents; the work in memory is not touched.
QStringList Secciones_Tipo_Propias();
Dibujo Seccion_Tipo_Propia_Dibujo(const QString& fichero);
Documento Seccion_Tipo_Propia(const QString& fichero);

// Command 5114: a library section added after the work's drawings and shown; -1 when added.
int16_t Clo_Seccion_Tipo();
// The work's typical sections replaced by the chosen library file's; the drawing shown before is
// shown again. The file is read first: a cancel or a missing file changes nothing. -1 when done.
int16_t Clo_Elige_Una_Secc();
// The section of Sec_Tipo_Ruta added without asking (the work stays on the drawing it showed).
void Clo_Crea_Seccion_Tipo();
// Removes every typical-section drawing; Dibujo_Guardado follows the drawing that was active.
void Clo_Secciones_Elimina();

} // namespace qlm
