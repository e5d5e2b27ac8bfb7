// The axis of the linear work on the active drawing: finding its polyline, computing it into the
// work's axis tables (Eje_Estado) and drawing it. An axis is a polyline of kind -(3000 + n) (axis
// n of the linear work) or -3200 (an axis in plan that belongs to no linear work) whose vertex
// points carry "R=" radius and "L=" clothoid length codes.
#pragma once

#include "kernels/eje_calculo.h"
#include "view/eje_contexto.h"

#include <cstdint>
#include <memory>

namespace qlm {

class Picture;

// The first polyline of the kind on a layer that is on: 1 with its index, 0 (index unchanged).
int16_t Eje_Poli_Busca(int32_t& indice, int32_t tipo);

// Computes axis polyline `indice` into the axis tables, PK_Final and (with `Completo` -1) the
// copy Eje_Copia; draws it on the drawing picture unless the 3D view is on (`Resaltar` -1 draws
// it thick). A probe point other than (0, 0) sets `Resaltar` to -1 when a station lies within
// five pixels of it. Errors of the elements are reported once per computation.
void Clo_Pinta(int32_t indice, int16_t Completo, int16_t& Resaltar, double Sonda_X = 0, double Sonda_Y = 0);
void Clo_Pinta(int32_t indice, int16_t Completo = 0);

// Axis polyline `indice` computed as Clo_Pinta computes it (settings loaded first, its errors
// reported once), for a reader of an axis that need not be the current one (an export): the
// work's axis tables and their copy, the polyline, its points and the picture stay as they are.
// Null when the polyline is no axis.
std::shared_ptr<const Eje_Resultado> Eje_Calcula_Aparte(int32_t indice);

// The lookups of the linear work.
int16_t Clo_Rasante_Nombre(int32_t dibujo);    // -1: the grade-line drawing of the current axis
int16_t Clo_Pol_Es_Eje(int32_t poli);          // -1: the polyline has the current axis's kind
int16_t Clo_Dib_Es_Replanteo(int32_t dibujo);  // -1: the stake-out drawing of the current axis
int32_t Clo_Eje_Libre();                       // the first axis number no polyline uses

} // namespace qlm
