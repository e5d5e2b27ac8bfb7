// The menu file ("Menu 2021.txt"): read at start-up into the menu tabs, their command buttons and
// the keyboard shortcuts.
#include "objetivo.h"
#include "semillas_obras.h"

#include "shell/menu_control.h"
#include "shell/menu_fichero.h"

#include <QWidget>

using namespace qlm;

QLM_OBJETIVO(menu, 256) {
    Menu_Definicion menu;
    QStringList avisos;
    QLM_EXIGE(Menu_Fichero_Lee(fuzz::Fichero_Temporal(QStringLiteral("Menu 2021.txt"), datos), menu, &avisos));
    QStringList teclas, codigos;
    Atajos_Construye(menu, teclas, codigos);
    QLM_EXIGE(teclas.size() == codigos.size());
    QWidget barra;
    Menu_Control control(&barra);
    control.Carga(menu);
}

QLM_SEMILLAS(menu) { return {fuzz::Fichero_Proyecto("resources/Menu 2021.txt")}; }
