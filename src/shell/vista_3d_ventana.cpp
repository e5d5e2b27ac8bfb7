// What the 3D view changes in the main window: the main menu off while it is open, its tab, the
// open/close icon of the bars, the vertical bar, and the drawing's pointer.
#include "commands/interaccion.h"
#include "shell/area_dibujo.h"
#include "shell/barras_iconos.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/menu_control.h"
#include "shell/menu_datos.h"
#include "shell/menu_estado.h"
#include "shell/menu_iconos.h"
#include "shell/menu_principal.h"

#include <QCursor>
#include <QFrame>

namespace qlm {

void F_qlm::Menu_Barra_Activa(bool activa) {
    if (!Menu011 || Menu011->isEnabled() == activa) return;
    Menu011->setEnabled(activa);
    if (!activa && Menus_V) Menus_V->QuitaMenu();
}

void F_qlm::Menu_Pestana(int pestana) {
    if (!Menus_V) return;
    // A menu file without that tab: the tab that holds the 3D view's commands.
    const auto& m = Menus.Menu_Datos;
    if (pestana > m.NMenu())
        for (int i = 0; i < m.NMenu(); ++i)
            for (const Menu_Opcion& o : m.Menu[size_t(i)].Opcion)
                if (o.Codigo == u"8801") pestana = i + 1;
    if (pestana > m.NMenu()) return;
    Menus_V->Menu011_Clic(pestana, 9880);
}

void F_qlm::Iconos_Reclave(const QString& de, const QString& a, const QString& texto) {
    auto reclave = [&](const std::vector<IcoN*>& iconos) {
        for (IcoN* b : iconos)
            if (b && b->Infomacion == de) b->Prop(b->Tipo, a, texto);
    };
    if (Iconos) reclave(Iconos->IcoH);
    if (Tira) reclave(Tira->Iconos());
}

void F_qlm::Barra_Vertical_Repon() {
    if (!CooBarV1) return;
    Geo.CooBarV1_Visible = true;
    Geo.CooBarV1.Width = 780;
    CooBarV1->setEnabled(true);
    Form_Resize();
}

// The drawing's pointer as the interaction asks for it: the size-all arrows for rotating the 3D
// view, the ordinary pointer otherwise.
void F_qlm::Puntero_Dibujo_Pon() {
    if (!draw) return;
    if (Inter.Puntero == 5) draw->setCursor(Qt::SizeAllCursor);
    else if (Inter.Puntero == 0) draw->unsetCursor();
}

} // namespace qlm
