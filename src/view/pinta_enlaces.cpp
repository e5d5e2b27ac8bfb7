#include "view/pinta_enlaces.h"

#include "commands/seleccion_estado.h"
#include "core/estado.h"

namespace qlm::pinta {

namespace {
std::vector<int32_t> Lista(int32_t n, const Arreglo<int32_t>& a) {
    std::vector<int32_t> v;
    for (int32_t k = 1; k <= n && k <= a.Limite_Superior(); ++k) v.push_back(a[k]);
    return v;
}
} // namespace

std::vector<int32_t> Sel_Polilineas() { return Lista(Seleccion.NSelPol, Seleccion.SelPol); }
std::vector<int32_t> Sel_Puntos() { return Lista(Seleccion.NSelPto, Seleccion.SelPto); }
std::vector<int32_t> Sel_Textos() { return Lista(Seleccion.NSelTex, Seleccion.SelTex); }

// The user's label settings live with the shell's preferences; until those are kept the
// defaults of a new installation apply.
Rotulos_Ajustes Rotulos_Lee() { return Rotulos_Ajustes{}; }
void Rotulos_Decimales_Corrige() {}

// Entity switches #14 labels, #6 number, #7 name, #8 height, #11 code.
Rotulos_Interruptores Rotulos_Ver() {
    const auto& e = W.Ver_Flags.Entidades;
    return {e[13] == 1, e[5] == 1, e[6] == 1, e[7] == 1, e[10] == 1};
}

} // namespace qlm::pinta
