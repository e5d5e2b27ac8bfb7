/*
 * Cuts decoded text into lines and keeps the values of those with enough pieces.
 */
#include "kernels/aplitop_filas.h"

#include "platform/cp1252.h"

namespace qlm {

std::vector<QStringList> Aplitop_Filas(const QByteArray& bytes, int piezas_minimas, int valores, size_t maximo) {
    std::vector<QStringList> r;
    const QString texto = Cp1252_Decodifica(bytes);
    for (QStringView linea : QStringView(texto).tokenize(u'\n')) {
        if (r.size() >= maximo) break;
        if (linea.endsWith(u'\r')) linea.chop(1);
        const auto piezas = linea.split(u' ');
        // Two blanks between "a" and "b" make 3 pieces, so the line passes a minimum of 3 yet
        // yields one value.
        if (piezas.size() < piezas_minimas) continue;
        QStringList fila;
        for (qsizetype k = 1; k < piezas.size() && fila.size() < valores; ++k)
            if (!piezas[k].isEmpty()) fila << piezas[k].toString();
        if (!fila.isEmpty()) r.push_back(fila);
    }
    return r;
}

} // namespace qlm
