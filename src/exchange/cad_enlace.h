// The link to a running CAD program: the product chosen (commands 7111 to 7147) and the
// operations that send to it (7201, 7202; the quick profile's keys "Cad14" to "Cad18" are in
// road/perfil_exporta.h) and take from it (7301 to 7311). Choosing a product works here; talking to it cannot, and those
// operations say so once their own checks have passed.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Cad_Estado_Datos {
    QString Bits;                          // "32" or "64" when a test sets it; else the system's
};
inline Cad_Estado_Datos Cad_Estado;
inline const Reinicio_Registrado Cad_Estado_reinicio{[] { Cad_Estado = Cad_Estado_Datos{}; }};

// The product text chosen (setting "Conectar con la version"), "AutoCad 2010-12" at first.
QString Cad_Producto_Actual();

// Chooses the product of command `codigo` (changed to the 32-bit twin's code where the system
// asks for it), remembers it and tries to connect.
void Cad_Pon(QString& codigo);
// Remembers the product text shown.
void Cad_actualiza(const QString& texto);

// The operations that need the CAD program.
void Exportar_Autocad();
void Cad_Exportar_Pol(int32_t indice);
void Cad_Tomar(const QString& codigo);

// Where an operation would start talking to the CAD program: tells the user it is not available
// here (`titulo` the message's caption).
void Cad_No_Disponible(const QString& titulo);

} // namespace qlm
