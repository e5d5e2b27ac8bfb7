/*
 * Hands one segment between two points to Rotura_Fuerza, asking for the classic diagonal order. A
 * missing model or a point number outside 1..NPuntos ends the call without a message; an ErrorVB
 * is reported with the step reached.
 */
#include "terrain/rotura.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "terrain/rotura_mdt.h"


namespace qlm {

void Calcula_Triang_con_Rotura1(int32_t desde, int32_t hasta, int32_t) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w) || w.NPuntos < 3) return;
    int paso = 0;
    try {
        if (desde < 1 || hasta < 1 || desde > w.NPuntos || hasta > w.NPuntos) return;
        paso = 3;
        Rotura_Fuerza(desde, hasta, true);
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje_Literal(QStringLiteral("Calcula_Triang_con_Rotura1 ") + QString::number(paso) +
                                                QStringLiteral(" Error nº "),
                                            e.numero, e.descripcion),
                      e.fuente);
    }
}

} // namespace qlm
