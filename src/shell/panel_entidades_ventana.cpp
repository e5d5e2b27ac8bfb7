// The entities panel on the main window: placed in its frame of the side column, its clicks sent
// to the panel's runner or to the dispatcher, and its refresh on the window's request.
#include "shell/f_qlm.h"

#include "commands/despachador.h"
#include "commands/lateral_ordenes.h"
#include "shell/panel_entidades.h"

#include <QComboBox>
#include <QFrame>

namespace qlm {

void F_qlm::Enti_Conecta() {
    Enti = new Panel_Entidades(FraEnti);
    Enti->move(0, Twips_Px(300));
    Enti->Pon_Escala(cmbEscala);
    Enti->Pulsado = [this](const QString& codigo, bool directo) {
        if (codigo.isEmpty()) return;
        // The display switches go straight to the panel's runner (no undo step: nothing of the
        // work changes); the other icons are commands like any menu item.
        if (directo) {
            Lateral_Orden(codigo);
            Lateral_Actualiza(QString());
        } else {
            Ejecuta_Orden(codigo);
        }
    };
}

void F_qlm::Lateral_Actualiza(const QString&) {
    if (Enti) Enti->Lateral_Actualiza();
}

} // namespace qlm
