/*
 * Keeps one drawing of type Datos1 in the drawings table and remembers its index in
 * Dibujos_Estado. The index is a plain position, so it must be recalculated after drawings are
 * removed or moved.
 */
#include "core/dibujo_datos1.h"

#include "core/puntos_arreglos.h"

#include <algorithm>

namespace qlm {

void Dibujo_DATOS1(const QString& nombre) {
    int32_t k = 0;
    // Drawings count from 1, also in a table never sized.
    const int32_t n = std::max(0, std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()));
    for (int32_t i = 1; i <= n && !k; ++i)
        if (Doc.Dibujos.Datos()[size_t(i)].Tipo == tipos::Datos1) k = i;
    if (!k) {
        // Counted from the clamped n, so the new record follows the last real one: NDibujos 5 with
        // a table ending at 3 gives index 4.
        Doc.NDibujos = n + 1;
        Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
        k = Doc.NDibujos;
        Doc.Dibujos[k].Tipo = tipos::Datos1;
    }
    Dibujos_Estado.Indice_DATOS1 = k;
    // Taken after the resize above, which may move the records.
    Dibujo& d = Doc.Dibujos[k];
    if (!nombre.isEmpty()) d.Nombre = nombre;
    constexpr int32_t kRanuras = 1000;
    Conjunto_Puntos& p = d.Puntos;
    p.NPuntos = kRanuras;
    Puntos_Arreglos_Redim_Preserve(p, kRanuras);
    d.Textos.NTex = kRanuras;
    d.Textos.Texto_Datos.Redim_Preserve(kRanuras);
}

void Indice_DATOS1_Recalcula() {
    Dibujos_Estado.Indice_DATOS1 = 0;
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Datos1) {
            Dibujos_Estado.Indice_DATOS1 = i;
            return;
        }
}

} // namespace qlm
