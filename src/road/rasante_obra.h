// The grade line of the road axis in the work: the polyline of kind -400 in the longitudinal
// drawing "Rasante Eje n" of the current axis n, whose vertices give station (X) and elevation
// (Y) and whose vertex codes carry the Kv of each vertical curve ("Kv= 2500"). Finding it,
// testing what the design needs, noticing that it changed since the last regeneration, and
// computing it for the other subsystems.
#pragma once

#include "core/estado.h"
#include "road/rasante_calculo.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qlm {

inline constexpr int32_t Tipo_Rasante_Pol = -400;         // the grade line of a longitudinal drawing
inline constexpr int32_t Tipo_Acuerdos_Pol = -2;          // a polyline drawn with its vertical curves
inline constexpr int32_t Tipo_Alineacion_Rasante = -401;  // the grade alignment kept by the user
inline constexpr int32_t Tipo_Seccion_Tipo_Pol = -500;    // the grade of a typical section

// The copy of the grade polyline the change detector compared last (vertices 1..N).
struct Rasante_Cache_Datos {
    int32_t N = 0;
    Arreglo<double> X, Y;
    Arreglo<QString> Codigos;
};
inline Rasante_Cache_Datos Rasante_Cache;
inline const Reinicio_Registrado Rasante_Cache_reinicio{[] { Rasante_Cache = Rasante_Cache_Datos{}; }};

// The name of the grade-line drawing of axis n.
QString Rasante_Nombre(int32_t eje);

// The input of the grade-line computation from polyline `pol` of the active drawing: its vertex
// stations and elevations and, when `kv_de_codigos`, the Kv of its vertex codes with none at the
// first and last vertex (mode 1, step 1 m).
Rasante_Entrada Rasante_Entrada_Poli(int32_t pol, bool kv_de_codigos);
// The same from polyline `pol` of a stored drawing.
Rasante_Entrada Rasante_Entrada_Dibujo(const Dibujo& d, int32_t pol);

// The grade-line drawing of the current axis among the stored drawings (0 when none; a drawing
// still named "Rasante Obra Lineal" is renamed on the way). When it holds a polyline of kind -400
// with at least two vertices: `p` its index, `largo` the station span of its ends, and `hay_kv`
// -1 when a vertex code holds "Kv" (any letter case). Outputs not found keep the caller's values.
int32_t Clo_Rasante_Busca(int32_t& p, double& largo, int16_t& hay_kv);
int32_t Clo_Rasante_Busca();

// The typical-section grades of the work: polylines of kind -500 with more than three vertices
// in the SECCION drawings. A stored polyline whose vertex array disagrees with its count asks
// for the repair at the end of the command.
int32_t Clo_Secc_Hay();

// -1 when the current axis has its stake-out plan, its grade-line drawing and a typical section,
// and the active drawing is not that stake-out plan.
int16_t Clo_Rasante_Hay();

// The change detector of the regeneration: `sin_cambio` -1 when the grade polyline of the current
// axis has the same stations and elevations as at the last call, 0 when it changed or is not
// there; untouched while no axis has been computed. The codes are copied, never compared.
void Clo_Rasante_Comprueba(int16_t& sin_cambio);

// The grade line computed from its input as the sections read it: with the vertical curves of its
// Kv, or on its own vertices when no vertex holds a Kv. Kept per input: computing it again for an
// unchanged line costs a comparison. May raise the computation's run-time errors.
std::shared_ptr<const Rasante_Calculo> Rasante_Linea(Rasante_Entrada e);

// The grade line of axis `eje` as the boxing projects it onto the sections: the first polyline of
// kind -400 in the first longitudinal drawing named Rasante_Nombre(eje) that holds one, as stored.
// Null when there is none, when it has fewer than two vertices or when it cannot be read. Changes
// nothing in the work.
std::shared_ptr<const Rasante_Calculo> Rasante_De_Eje(int32_t eje);

} // namespace qlm
