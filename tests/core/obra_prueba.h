// A small work built in memory for the tests of the drawings of a work.
#pragma once

#include "core/empaquetado.h"
#include "core/estado.h"

#include <QString>
#include <utility>
#include <vector>

namespace qlm::prueba {

// A work of the given (kind, name) drawings, drawing `activo` active and unpacked.
inline void Obra(const std::vector<std::pair<QString, QString>>& dibujos, int32_t activo = 1) {
    Doc = Documento{};
    Doc.NDibujos = int32_t(dibujos.size());
    Doc.Dibujos.Redim(Doc.NDibujos);
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        Doc.Dibujos[i].Tipo = dibujos[size_t(i - 1)].first;
        Doc.Dibujos[i].Nombre = dibujos[size_t(i - 1)].second;
    }
    Doc.Dibujo_Actual = activo;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

// Kinds and names of drawings 1..NDibujos, as "KIND:name".
inline QStringList Obra_Lista() {
    QStringList r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) r << Doc.Dibujos[i].Tipo + u':' + Doc.Dibujos[i].Nombre;
    return r;
}

} // namespace qlm::prueba
