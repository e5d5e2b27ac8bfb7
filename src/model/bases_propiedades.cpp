/*
 * Asks for one survey base in a dialog, starting from the layer and colour last used, and fills a
 * Base_Datos from the answers. The caller reads `cancela` to know whether there is a base to add.
 */
#include "model/bases_propiedades.h"

#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"

namespace qlm {

// On cancelling, `b` and the saved settings stay untouched, because the return comes before the
// first assignment. Only X and Y are required; an empty Z does not end the input.
void Bases_propiedades(Base_Datos& b, int16_t& cancela) {
    const QString G = QStringLiteral("Quiloma"), S = QStringLiteral("Puntoss");
    // With 12 points in the drawing the proposed name is "+13".
    const QString siguiente = QLatin1Char('+') + QString::number(W.NPuntos + 1);
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Añadir Bases"));
    d.Anade_Campo(campo::Texto, QStringLiteral("Nombre "), siguiente);
    d.Anade_Campo(campo::Decimal, QStringLiteral("X"));
    d.Anade_Campo(campo::Decimal, QStringLiteral("Y"));
    d.Anade_Campo(campo::Decimal, QStringLiteral("Z"));
    d.Anade_Campo(campo::Texto, QStringLiteral("Código"), QStringLiteral("Base"));
    d.Anade_Campo(campo::Texto, QStringLiteral("Capa"), Ajuste_Lee(G, S, QStringLiteral("Capa"), QStringLiteral("BASES")));
    d.Anade_Campo(campo::Color, QStringLiteral("Color"), Ajuste_Lee(G, S, QStringLiteral("Color"), 255));
    d.Mostrar();
    // A base without X or Y typed ends the input: it would otherwise land at 0, 0.
    if (d.Cancelado() || !d.Aceptado() || d.Lee(2).trimmed().isEmpty() || d.Lee(3).trimmed().isEmpty()) {
        cancela = -1;
        return;
    }
    cancela = 0;
    b.nombre = d.Lee(1).trimmed();
    // Both an empty name and a lone "+" take the proposed one. A "+" anywhere in the name is
    // enough to leave it as typed.
    if (b.nombre.isEmpty() || b.nombre == QLatin1String("+")) b.nombre = siguiente;
    else if (!b.nombre.contains(QLatin1Char('+'))) b.nombre.prepend(QLatin1Char('+'));
    b.x = Val_Punto(d.Lee(2)), b.y = Val_Punto(d.Lee(3)), b.z = Val_Punto(d.Lee(4));
    b.codigo = d.Lee(5), b.capa = d.Lee(6), b.color = int32_t(Val_Punto(d.Lee(7)));
    Ajuste_Guarda(G, S, QStringLiteral("Codigo"), b.codigo);
    Ajuste_Guarda(G, S, QStringLiteral("Capa"), b.capa);
    Ajuste_Guarda(G, S, QStringLiteral("Color"), b.color);
}

} // namespace qlm
