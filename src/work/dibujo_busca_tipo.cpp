/*
 * Counts the drawings of one kind by a scan of the whole array.
 */
#include "work/dibujo_busca_tipo.h"

#include "core/estado.h"

#include <algorithm>

namespace qlm {

QString Dibujo_Busca_Tipo(const QString& tipo) {
    int32_t n = 0;
    // The lower of count and array bound, so a count ahead of the array never reads past it.
    const int32_t hasta = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= hasta; ++i)
        if (Doc.Dibujos[i].Tipo.compare(tipo, Qt::CaseInsensitive) == 0) ++n;
    return QString::number(n);
}

} // namespace qlm
