// The main window's side of the main menu: the tabs, the top strip, the drop-down's closing, the
// sub-item bars of the tool icons and the language button.
#include "shell/f_qlm.h"

#include "shell/barras_iconos.h"
#include "shell/disposicion.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "shell/panel_entidades.h"

#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QToolButton>

namespace qlm {

void F_qlm::Menu_Principal() { Menus_V->Menu_Principal(); }

void F_qlm::Menu_Tira_Refresca() {
    // The entities panel's tips speak the language of the menus.
    if (Enti) Enti->Iconos_Tabla();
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

void F_qlm::QuitaMenu() { Menus_V->QuitaMenu(); }

void F_qlm::Sub_menu(int codigo) {
    // Beside the tool icon that carries the command: the language button, or the frame of the
    // bottom tool icons for the CAD list.
    const QRect b = Ico2_60->geometry();
    const QRect f = FraBot->geometry();
    int left = 0, top = 0;
    if (codigo == 1850) {
        left = int((b.left() + f.left()) * Twips_Por_Pixel);
        top = int((b.top() + f.top()) * Twips_Por_Pixel) + 360;
    } else {
        left = int(f.left() * Twips_Por_Pixel) - 2000;
        top = int(f.top() * Twips_Por_Pixel) + 360;
    }
    Menus_V->Sub_menu(codigo, left, top);
}

void F_qlm::Idioma_Boton(const QString& codigo, const QString& imagen) {
    const QImage i = QFileInfo(imagen).isFile() ? QImage(imagen) : QImage();
    if (i.isNull()) {
        Ico2_60->setIcon(QIcon());
        Ico2_60->setText(codigo);
        Ico2_60->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        Ico2_60->setIcon(QIcon(QPixmap::fromImage(i)));
        Ico2_60->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

} // namespace qlm
