/*
 * Hooks the drawing area's paint callback to refill an outdated layer list or entities panel from
 * the event queue, never inside the paint itself.
 */
#include "shell/pantalla_al_dia.h"

#include "commands/lateral_ordenes.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QMetaObject>
#include <memory>

namespace qlm {

void Pantalla_Al_Dia_Conecta(F_qlm& v) {
    // Painting changes nothing: the refill waits in the event queue, one at a time.
    auto pendiente = std::make_shared<bool>(false);
    v.draw->Al_Pintado = [&v, pendiente] {
        if (*pendiente || (Capas_Lista_Al_Dia() && Lateral_Al_Dia())) return;
        *pendiente = true;
        // With the window as context object, Qt drops the queued call if the window is destroyed
        // first.
        QMetaObject::invokeMethod(
            &v,
            [&v, pendiente] {
                *pendiente = false;
                // The pending flag is already cleared, so giving up here still lets a later paint
                // queue another try.
                const auto& s = Sesion;
                if (s.Orden_Ocupado == -1 || s.Redibujando == -1 || s.Proceso_Ocupado == -1 || s.Lote_Dibujos == -1)
                    return;
                Capas_Al_Dia();
                if (!Lateral_Al_Dia()) v.Lateral_Actualiza(QString());
            },
            Qt::QueuedConnection);
    };
}

} // namespace qlm
