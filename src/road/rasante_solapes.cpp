/*
 * Turns the overlapping vertical curves into one text, a line for each, and sends it either to the
 * messages gathered by a running batch or to a message box. An empty text is the signal that there
 * is nothing to tell.
 */
#include "road/rasante_solapes.h"

#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "road/cajeo_estado.h"

#include <cmath>

namespace qlm {

QString Solapes_Texto(const std::vector<Acuerdo_Solapado>& s) {
    if (s.empty()) return QString();
    QString texto = QStringLiteral("Estos acuerdos se salen de sus tramos y la rasante no pasa por sus vértices:");
    // The Kv that fits is rounded down, so 1234.9 reads 1234: rounded up, the figure offered would
    // no longer fit.
    for (const Acuerdo_Solapado& a : s)
        texto += QStringLiteral("\r\n V-") + QString::number(a.Vertice) + QStringLiteral("  PK ") + Formato_PK(a.PK) +
                 QStringLiteral("  Kv= ") + Formato_Num(a.Kv, 0) + QStringLiteral("  (PK ") + Formato_PK(a.PK_Inicio) +
                 QStringLiteral(" a PK ") + Formato_PK(a.PK_Fin) + QStringLiteral(")  ->  Kv que cabe= ") +
                 Formato_Num(std::floor(a.Kv_Cabe), 0);
    return texto;
}

void Rasante_Avisa_Solapes(const std::vector<Acuerdo_Solapado>& s) {
    const QString texto = Solapes_Texto(s);
    if (texto.isEmpty()) return;
    auto& c = Cajeo_Estado;
    if (c.Sin_Avisar == -1) {
        if (!c.Avisos.contains(texto)) c.Avisos += texto + QStringLiteral("\r\n");
        return;
    }
    MsgBox(texto, msg::Ok | msg::Exclamacion, QStringLiteral("Acuerdos Parabólicos:"));
}

} // namespace qlm
