// The seven parallel point arrays, whichever set holds them: a drawing's record
// (Conjunto_Puntos) or the working arrays of the active drawing (Trabajo).
#pragma once

#include <cstdint>

namespace qlm {

// Resizes the seven point arrays to 0..ub together, keeping their content. The count is the
// caller's to set.
template <class Puntos>
void Puntos_Arreglos_Redim_Preserve(Puntos& p, int32_t ub) {
    p.PtoNum.Redim_Preserve(ub);
    p.PtoX.Redim_Preserve(ub);
    p.PtoY.Redim_Preserve(ub);
    p.PtoZ.Redim_Preserve(ub);
    p.PtoCod.Redim_Preserve(ub);
    p.PtoTxt.Redim_Preserve(ub);
    p.PtoCapa.Redim_Preserve(ub);
}

// The count and the seven point arrays of `de` into `a` (the arrays shared until one side
// writes).
template <class De, class A>
void Puntos_Arreglos_Copia(const De& de, A& a) {
    a.NPuntos = de.NPuntos;
    a.PtoNum = de.PtoNum;
    a.PtoX = de.PtoX;
    a.PtoY = de.PtoY;
    a.PtoZ = de.PtoZ;
    a.PtoCod = de.PtoCod;
    a.PtoTxt = de.PtoTxt;
    a.PtoCapa = de.PtoCapa;
}

} // namespace qlm
