// The menu file ("Menu 2021.txt"): read at start-up by the menu control into the menu
// definition, from which the tabs and the command table are built.
#include "objetivo.h"
#include "semillas_obras.h"

#include "commands/comandos_tabla.h"
#include "shell/menu_control.h"
#include "shell/menu_fichero.h"

using namespace qlm;

QLM_OBJETIVO(menu, 256) {
    Menu01 control;
    QLM_EXIGE(control.Lee_Fichero(fuzz::Fichero_Temporal(QStringLiteral("Menu 2021.txt"), datos)));
    Menu_Datos menu;
    control.Pasa_Datos(menu);
    QLM_EXIGE(control.Pestanas() == menu.NMenu());
    for (const Menu_Titulo& t : menu.Menu) {
        QLM_EXIGE(t.Ancho_Menu != 0 && t.Alto_Menu != 0);
        for (const Menu_Opcion& o : t.Opcion) QLM_EXIGE(o.Tipo != Menu_Tipo_Submenu || o.NSub() > 0);
    }
    Menu_Etiquetas(menu, 0);
}

QLM_SEMILLAS(menu) { return {fuzz::Fichero_Proyecto("resources/Menu 2021.txt")}; }
