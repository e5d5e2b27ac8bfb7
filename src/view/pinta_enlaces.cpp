/*
 * Copies the selection lists, the label settings and the label switches out of the selection
 * state, the shell's preferences and the active drawing. Callers get copies by value, so later
 * changes to that state do not reach them.
 */
#include "view/pinta_enlaces.h"

#include "work/seleccion_estado.h"
#include "core/estado.h"
#include "view/ajustes_shell.h"

namespace qlm::pinta {

namespace {
std::vector<int32_t> Lista(int32_t n, const Arreglo<int32_t>& a) {
    std::vector<int32_t> v;
    // Entries are counted from 1, and the lower of the count and the array's upper limit ends the
    // copy: a count of 5 over an array up to 3 gives three entries.
    for (int32_t k = 1; k <= n && k <= a.Limite_Superior(); ++k) v.push_back(a[k]);
    return v;
}
} // namespace

std::vector<int32_t> Sel_Polilineas() { return Lista(Seleccion.NSelPol, Seleccion.SelPol); }
std::vector<int32_t> Sel_Puntos() { return Lista(Seleccion.NSelPto, Seleccion.SelPto); }
std::vector<int32_t> Sel_Textos() { return Lista(Seleccion.NSelTex, Seleccion.SelTex); }

// The user's label settings live with the shell's preferences (read at start, changed by the
// point dialog, written at exit).
Rotulos_Ajustes Rotulos_Lee() {
    const Ajustes_Shell& a = Preferencias;
    Rotulos_Ajustes r;
    r.Color_Numero = a.Color_Atributo_Numero, r.Color_Nombre = a.Color_Atributo_Nombre;
    r.Color_Codigo = a.Color_Atributo_Codigo, r.Color_Cota = a.Color_Atributo_Cota;
    r.Pos_Nombre = a.Pos_Atributo_Nombre, r.Pos_Numero = a.Pos_Atributo_Numero;
    r.Pos_Codigo = a.Pos_Atributo_Codigo, r.Pos_Cota = a.Pos_Atributo_Cota;
    r.Decimales_X = a.Decimales_X, r.Decimales_Y = a.Decimales_Y, r.Decimales_Z = a.Decimales_Z;
    return r;
}
void Rotulos_Decimales_Corrige() {
    // 3 is kept and 4 becomes 2, not 3; Z is left as set.
    if (Preferencias.Decimales_X > 3) Preferencias.Decimales_X = 2;
    if (Preferencias.Decimales_Y > 3) Preferencias.Decimales_Y = 2;
}

// Entity switches #14 labels, #6 number, #7 name, #8 height, #11 code.
Rotulos_Interruptores Rotulos_Ver() {
    const auto& e = W.Ver_Flags.Entidades;
    // Switch #14 is e[13], as the array counts from 0; the order is that of the struct's fields.
    return {e[13] == 1, e[5] == 1, e[6] == 1, e[7] == 1, e[10] == 1};
}

} // namespace qlm::pinta
