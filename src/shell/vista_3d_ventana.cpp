// What the 3D view changes in the main window: an open drop-down closed, its tab, the open/close
// icon of the bars, the vertical bar and the vertical exaggeration shown in the top bar.
#include "view/interaccion.h"
#include "shell/area_dibujo.h"
#include "shell/barras_iconos.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"
#include "shell/menu_control.h"
#include "commands/menu_datos.h"
#include "shell/menu_estado.h"
#include "shell/menu_iconos.h"
#include "shell/menu_principal.h"
#include "core/codigos_orden.h"

#include <QFrame>

namespace qlm {

void F_qlm::Menu_Barra_Activa(bool activa) {
    // The tabs stay named and choosable while the 3D view is open: another tab's commands are a
    // click away, and the view's own tab is chosen again from them. Only an open drop-down goes.
    if (!activa && Menus_V) Menus_V->QuitaMenu();
}

void F_qlm::Menu_Pestana(int pestana) {
    if (!Menus_V) return;
    // A menu file without that tab: the tab that holds the 3D view's commands.
    const auto& m = Menus.Menu_Datos;
    if (pestana > m.NMenu())
        for (int i = 0; i < m.NMenu(); ++i)
            for (const Menu_Opcion& o : m.Menu[size_t(i)].Opcion)
                if (o.Codigo == QLatin1String(Cod::Vision_3D)) pestana = i + 1;
    if (pestana > m.NMenu()) return;
    Menus_V->Menu011_Clic(pestana, 9880);
}

void F_qlm::Barra_Vertical_Carga() {
    if (Barras_Iconos* b = Barras_Ventana()) b->Carga_IcoV(-1);
}

void F_qlm::Menu_Bloqueo_3D() {
    if (Menus.Barra_H1_Fija != 0)
        if (Barras_Iconos* b = Barras_Ventana()) b->Menu_Bloqueo_3D();
}

void F_qlm::Menu_Pestana_Clic(int pestana) {
    if (Menus_V && pestana >= 1 && pestana <= Menus.Menu_Datos.NMenu()) Menus_V->Menu011_Clic(pestana, 0);
}

void F_qlm::Iconos_Reclave(const QString& de, const QString& a, const QString& texto) {
    // Entering: the user bar's open icons close the view. Leaving: those same icons open it again,
    // so a close icon the user put on the bar stays one. The menu's strip lists both commands and
    // keeps them as they are.
    const bool entra = a == QLatin1String(Cod::Cerrar_3D);
    if (entra) {
        Iconos_3D_Reclavados.clear();
        if (Iconos)
            for (IcoN* b : Iconos->IcoH)
                if (b && b->Infomacion == de) Iconos_3D_Reclavados.emplace_back(b);
    }
    for (const QPointer<IcoN>& b : Iconos_3D_Reclavados)
        if (b && b->Infomacion == de) b->Prop(b->Tipo, a, texto);
    if (!entra) Iconos_3D_Reclavados.clear();
    // The 3D switch beside the bars' switches closes the view while it is open and opens it again
    // once it is closed, whatever key it started with.
    const auto it = Ico2.find(85);
    if (it != Ico2.end() && (entra || a == QLatin1String(Cod::Abrir_3D))) Ico2_Equipa(it->second, a);
}

void F_qlm::Barra_Vertical_Repon() {
    if (!CooBarV1) return;
    Geo.CooBarV1_Visible = true;
    Geo.CooBarV1.Width = 780;
    CooBarV1->setEnabled(true);
    Form_Resize();
}

} // namespace qlm
