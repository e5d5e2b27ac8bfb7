// The drawings of a work: adding drawings of each kind, the document drawings that keep
// listings, the sheet drawings, counting the drawings per kind and choosing a drawing to merge.
//
// A new drawing is always appended as the last record of the drawings array and, but for the
// hidden DATOS1 drawing, becomes the active drawing. The work tree groups them by kind.
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

// Count and first index (lowest, 0 when none) of the drawings of one kind.
struct Dibujos_Tipo_Cuenta {
    int32_t Numero = 0;
    int32_t Primero = 0;
    bool operator==(const Dibujos_Tipo_Cuenta&) const = default;
};

// Pair order of Dibujos_Por_Tipo.
namespace por_tipo {
inline constexpr int Planta = 0;
inline constexpr int Longitudinal = 1;
inline constexpr int Seccion = 2;
inline constexpr int Perfil = 3;
inline constexpr int Planos = 4;
inline constexpr int Otros = 5;
} // namespace por_tipo

struct Dibujos_Obra_Datos {
    // Recounted by m_Numeros_de_Dibujos (every tree rebuild); read by the drawing navigation.
    std::array<Dibujos_Tipo_Cuenta, 6> Dibujos_Por_Tipo{};
};

inline Dibujos_Obra_Datos Dibujos_Obra;
inline const Reinicio_Registrado Dibujos_Obra_reinicio{[] { Dibujos_Obra = Dibujos_Obra_Datos{}; }};

// Appends one empty record of kind `tipo` named `nombre` (the name only with a kind) and makes
// it active; nothing is packed. A work whose only record is the placeholder "*" keeps it, and
// callers fill that record instead.
void Crear(const QString& tipo, const QString& nombre);

// Makes the last drawing active and packs the working arrays into it.
void Dibujo_Ultimo_Activa();

// Appends a "PLANTA" drawing: a copy of the active drawing when `mantiene` is -1, an empty one
// when 0. The working arrays then belong to the new drawing.
void M_Anade_planta(const QString& nombre, int16_t mantiene);

// The add-a-drawing commands: an empty drawing of one kind with a numbered default name.
void Anade_Planta();
void Anade_Longitudinal();
void Anade_Perfil();
void Anade_Seccion();
void Anade_Planos();
void Anade_Bloques();
void Anade_Otros();

// Appends a sheet drawing named "Plano n" (a blank before the number).
void M_crea_Plano();

// Appends a document drawing holding `texto`; an empty `nombre` comes back as "Documento n".
void M_crea_Otro(const QString& texto, QString& nombre);

// Stores `texto` in the document drawing named `nombre` (the first of that name), creating it
// when missing; either way the document becomes the active drawing.
void M_crea_Doc(const QString& texto, const QString& nombre);

// Recounts Dibujos_Por_Tipo; a work without drawings first gets its one plan.
void m_Numeros_de_Dibujos();

// The chooser of a drawing other than the active one, to merge into it. `elegido` keeps its value
// when cancelled. When `con_mdt` is -1 on entry a check box asks whether to add the terrain model
// and `con_mdt` comes back -1 or 0.
void Dibujo_Anadir(int32_t& elegido, int16_t& con_mdt);

} // namespace qlm
