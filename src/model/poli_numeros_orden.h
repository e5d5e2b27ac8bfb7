// The commands that make and edit polylines as typed lists of point numbers.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The list typed the last time, offered again.
struct Poli_Numeros_Estado_Tipo {
    QString Poli_Numeros_Texto;
};
inline Poli_Numeros_Estado_Tipo Poli_Numeros_Estado;
inline const Reinicio_Registrado Poli_Numeros_Estado_reinicio{[] { Poli_Numeros_Estado = Poli_Numeros_Estado_Tipo{}; }};

// Asks for a list of point numbers and appends a polyline through them on layer `capa`; a bad
// list is refused with a message and nothing is created.
void Poli_crea_por_numero(int16_t capa);
// Replaces the vertex list of polyline k by the list in `texto` (the editor's reading).
void Poli_crea_por_numero2(int32_t k, const QString& texto);
// The compact form of polyline k's vertex list ("" beyond NPol or for fewer than two vertices).
QString Poli_Reduce(int32_t k);
// Shows polyline k's vertices as a list and replaces them by the edited list.
void Poli_Editor_Vertices(int32_t k);
// Command 2215: the typed list on the current layer; redrawn when the drawing has 2 or more polylines.
void Poli_crea_por_numero_Orden();

} // namespace qlm
