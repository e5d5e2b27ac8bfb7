// The main window's side of the main menu: the tabs, the top strip, the drop-down's closing, the
// sub-item bars of the tool icons and the language button.
#include "shell/f_qlm.h"
#include "shell/panel_textos.h"
#include "model/arbol_trabajo.h"

#include "shell/barras_iconos.h"
#include "shell/disposicion.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "shell/panel_entidades.h"

#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include "shell/icono_boton.h"
#include "shell/iconos_panel.h"
#include "core/codigos_orden.h"

namespace qlm {

void F_qlm::Menu_Principal() { Menus_V->Menu_Principal(); }

void F_qlm::Menu_Tira_Refresca() {
    // The entities panel's tips speak the language of the menus.
    if (Enti) Enti->Iconos_Tabla();
    Iconos_Fijos_Pon();
    if (Menus.Barra_H1_Fija == 1) {
        // The user's bar speaks the language of the menus too.
        if (Iconos) Iconos->Carga_IcoH(-1, QString(), 0);
        Menu011->Repinta();
        Menu011->Marca_Pestana(0);
        return;
    }
    Menu011->Marca_Pestana(Menus.Menu_Fijo);
    Menus_V->Menu_iconos(Menus.Menu_Fijo, 0);
}

void F_qlm::Recientes_Refresca() { Menus_V->Recientes_Refresca(); }

void F_qlm::QuitaMenu() { Menus_V->QuitaMenu(); }

void F_qlm::Sub_menu(int codigo) {
    // Below the tool icon that carries the command: the language button, or the CAD programs'
    // icon, whose list opens leftward.
    IcoN* icono = codigo == 1850 ? Ico2_60 : Ico2_52;
    const QPoint b = icono->mapTo(FraBot, QPoint(0, 0));
    const QRect f = FraBot->geometry();
    int left = int((b.x() + f.left()) * Twips_Por_Pixel);
    const int top = int((b.y() + f.top()) * Twips_Por_Pixel) + 360;
    if (codigo != 1850) left -= 2000;
    Menus_V->Sub_menu(codigo, left, top);
}

void F_qlm::Lateral_Textos_Pon() {
    Lateral_Textos_Refresca(fraLateral);
    Arbol_de_Trabajo();
}

void F_qlm::Idioma_Boton(const QString& codigo, const QString& imagen) {
    // The language's own picture, else its tag written out; the caption keeps the tag.
    const QImage i = QFileInfo(imagen).isFile() ? QImage(imagen) : QImage();
    Ico2_60->Prop(1, QString(Cod::Idioma), codigo, false);
    Ico2_60->ImagHaz(i.isNull() ? Icono_Letras(codigo) : i);
}

} // namespace qlm
