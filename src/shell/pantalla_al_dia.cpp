#include "shell/pantalla_al_dia.h"

#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QTimer>

namespace qlm {

void Pantalla_Al_Dia_Conecta(F_qlm& v) {
    auto* reloj = new QTimer(&v);
    reloj->setSingleShot(true);
    reloj->setInterval(0);
    QObject::connect(reloj, &QTimer::timeout, reloj, [] {
        const auto& s = Sesion;
        if (s.Orden_Ocupado == -1 || s.Redibujando == -1 || s.Proceso_Ocupado == -1 || s.Lote_Dibujos == -1) return;
        Capas_Al_Dia();
    });
    v.draw->Al_Cambiar = [reloj] {
        if (!reloj->isActive()) reloj->start();
    };
}

} // namespace qlm
