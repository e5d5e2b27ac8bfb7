// Counting the drawings of a kind, for numbering new drawings.
#pragma once

#include <QString>

namespace qlm {

// The number of drawings 1..NDibujos whose kind equals `tipo` ignoring case, as a plain
// whole-number text.
QString Dibujo_Busca_Tipo(const QString& tipo);

} // namespace qlm
