// The random-points bar (command 2152): a set of generated points replaces the drawing's content,
// and the terrain model and its contours can be asked for at once.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// Asks before losing points or texts, clears the picture and opens the bar.
void PtosAlea_Inicia();
// What the bar sends: a new set of n points (X, Y, Z and layer arrays indexed from 0).
void PtosAlea_GeneraPtosAleat1(int32_t n, const std::vector<double>& X, const std::vector<double>& Y,
                               const std::vector<double>& Z, const std::vector<int16_t>& capas);
// What the bar asks to compute: "Mdt", "Curv" or "Todo" (exact); any other name does nothing.
void PtosAlea_OpcionElegida(const QString& opcion);
// The bar has closed.
void PtosAlea_BarraDescargada1();

} // namespace qlm
