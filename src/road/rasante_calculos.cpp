/*
 * Looks up a grade line by its whole input and computes it only when no equal input is kept.
 */
#include "road/rasante_calculos.h"

#include <algorithm>

namespace qlm {

std::shared_ptr<const Rasante_Calculo> Rasante_Calculada(const Rasante_Entrada& e) {
    auto& v = Rasante_Calculos.Entradas;
    for (size_t i = v.size(); i-- > 0;) {
        if (!(v[i].Entrada_ == e)) continue;
        // A hit moves to the back, so erasing the front drops the entry unused longest.
        if (i + 1 != v.size()) std::rotate(v.begin() + std::ptrdiff_t(i), v.begin() + std::ptrdiff_t(i) + 1, v.end());
        return v.back().Calculo;
    }
    auto c = std::make_shared<const Rasante_Calculo>(Rasante_Calcula(e));
    ++Rasante_Calculos.Calculos;
    constexpr size_t Guardados = 6;
    if (v.size() >= Guardados) v.erase(v.begin());
    v.push_back({e, c});
    return c;
}

} // namespace qlm
