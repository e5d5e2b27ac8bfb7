// Block instance codes and what the block painter needs of the blocks: reading a code
// ("**name/scale/rotation", "***" for sheet formats), finding a drawing by name, and scaling
// and turning the auxiliary set about a base point.
#pragma once

#include "core/estado.h"

#include <QString>

namespace qlm {

struct Bloques_Estado_Datos {
    double Bloque_Escala = 1;
    double Bloque_Giro = 0;                // gons
};

inline Bloques_Estado_Datos Bloques_Estado;
inline const Reinicio_Registrado Bloques_Estado_reinicio{[] { Bloques_Estado = Bloques_Estado_Datos{}; }};

// Name, rotation (gons) and scale (1 when missing or not above 0) of a block code; text from the
// first "," on is ignored.
void Bloque_Lee_Codigo(const QString& codigo, QString& nombre, double& giro, double& escala);

// Index 1..NDibujos of the first drawing (not DATOS1) of that exact name, else 0.
int32_t Dibujo_Busca_Nombre(const QString& nombre);

// Scales by Bloque_Escala (turns by Bloque_Giro) every auxiliary point and each auxiliary text's
// three points about (x0, y0); texts also get their height scaled (orientation turned).
void Bloque_Escalar(double x0, double y0);
void Bloque_Girar(double x0, double y0);

} // namespace qlm
