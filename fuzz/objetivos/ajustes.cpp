// The settings file, read at start-up: the window and panel sizes, colours, switches and the
// recent files come from it, whatever another program or a damaged disk left there.
#include "objetivo.h"
#include "semillas_obras.h"

#include "work/ficheros_recientes.h"
#include "platform/ajustes.h"
#include "view/ajustes_shell.h"

using namespace qlm;

QLM_OBJETIVO(ajustes, 256) {
    fuzz::Fichero_Temporal(Ajustes_Fichero(), datos);
    Ajustes_Reabre();
    QStringList fallos;
    Ajustes_Shell_Lee(&fallos);
    for (int n = 1; n <= 3; ++n) Fichero_Reciente(n);
    Ajustes_Reabre();
}

QLM_SEMILLAS(ajustes) {
    return {QByteArray("[Quiloma%20Inicio]\nQuiloma%202015=1\nTop=1200\nLeft=300\n"
                       "[Quiloma%20Fichero]\nseguridad%201=/obras/a.top\nseguridad%202=/obras/b.top\n"
                       "[Quiloma%20Colores]\nPantalla=16777215\nMDT=255\n"
                       "[Quiloma%20Autoguadado]\nRuta=/tmp/Bak.top\nTiempo=5\n"),
            QByteArray("[General]\nx=\"a,b\"\ny=@ByteArray(\\x01)\n[Quiloma%20Errores]\nCerrado%20Bien=-1\n")};
}
