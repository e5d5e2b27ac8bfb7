// The input of an axis computation as the work holds it: the linear-work settings it reads and
// the vertices of an axis polyline of the active drawing, with their points' codes. The painters
// read them without writing anything; the axis commands take the settings as the load left them.
#pragma once

#include "core/registros.h"
#include "kernels/eje_calculo.h"

#include <cstdint>

namespace qlm {

// What the computation of an axis reads besides its polyline.
struct Eje_Contexto {
    Eje_Ajustes_Datos Ajustes;
    int32_t Tipo_Acuerdo = 1;
    int32_t Transv_P_Sing = 1;
};
// The settings as the load leaves them in memory (Clo_Propiedades_Taludes must have run).
Eje_Contexto Eje_Contexto_Cargado();
// The settings read without writing anything (for the painters).
Eje_Contexto Eje_Contexto_Vigente();

// The computation input of polyline `indice` of the active drawing (true coordinates while the 3D
// view is on). A displayed axis in plan (kind -3200, `Completo` 0) reaches only as far as its
// text height or its offset lines. False when the polyline is no axis or has fewer than two
// vertices.
bool Eje_Entrada_Poli(int32_t indice, int16_t Completo, const Eje_Contexto& c, Eje_Entrada& e);
// The same for polyline `indice` of a stored drawing (its true coordinates).
bool Eje_Entrada_Poli(const Dibujo& d, int32_t indice, int16_t Completo, const Eje_Contexto& c, Eje_Entrada& e);

} // namespace qlm
