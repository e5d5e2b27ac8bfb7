// What the profile painters need of the longitudinal profiles and the linear work: the texts of
// one column of a band table, the grade-line switches, and the left-to-right order of a typical
// section's grade.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

class Picture;

struct Perfil_Estado_Datos {
    int16_t Ver_Guitarra = 0;              // -1: band tables under grade lines and section grades
    int32_t Guitarra_Filas = 2;            // rows of the table being drawn
};

inline Perfil_Estado_Datos Perfil_Estado;
inline const Reinicio_Registrado Perfil_Estado_reinicio{[] { Perfil_Estado = Perfil_Estado_Datos{}; }};

// Writes the texts of one column of the band table at picture x: t1, t3, t4, t5 upwards in the
// rows from the bottom, reading upwards; t2 between the previous column and this one (nothing
// when both are at the same x). An empty text writes nothing.
void Texto_perfil_Rasante(Picture& Imagen, int x, int x_previo, const QString& t1, const QString& t2,
                          const QString& t3, const QString& t4, const QString& t5, int desplaza);

// Reverses the stored vertex order of the polyline when its first point lies east of its last.
void Pol_ordena_Izq_Dch(int32_t i);

} // namespace qlm
