// Boxing the road in the command chain and the mouse engine: the typical section picked in its
// drawing, the slopes dialog, and the volumes of the linear work.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/poli_tipo_hay.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_compensa.h"
#include "road/cajeo_modificado.h"
#include "road/cajeo_obra_lineal.h"
#include "road/cajeo_orden.h"
#include "road/cajeo_poli.h"
#include "road/peralte_dibujos.h"
#include "road/secciones_tipo_biblioteca.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Cajeo(Tabla_Filas& t) {
    t.Codigos({L(Cod::Definir_seccion_tipo)}, [](const QString&) { Cajeo_Define_Seccion_Orden(); });
    t.Codigos({L(Cod::Taludes_del_cajeo)}, [](const QString&) {
        int16_t cancela = 0, nada = 0;
        Taludes_Propiedades(cancela, nada);
        if (cancela != -1) Dibuja_Simple();
    });
    // A library section added: the tree and the view follow, and there is nothing left to undo.
    t.Codigos({L(Cod::Anadir_seccion_tipo)}, [](const QString&) {
        if (Clo_Seccion_Tipo() != -1) return;
        Arbol_de_Trabajo();
        Vista_Refresca_Doble();
        Deshacer(-1);
    });
    // The volumes of the current axis's linear work; without that axis in the plan the user
    // picks the polyline of the linear work first.
    t.Codigos({L(Cod::Cajear_obra_lineal), L(Cod::Obra_lineal_cubicacion)}, [](const QString&) {
        if (Es_Planta(L("Obra Lineal")) == 0) Orden_Termina(0);
        int32_t hallado = 0;
        if (Poli_Tipo_Hay(-(3000 + Sesion.Eje_Actual), hallado) == -1) {
            Clo_Obra_Lineal_Cubica();
            if (Terreno_Modificado_Pendiente == -1) Clo_Modificado();
            Vista_Refresca_Doble();
            return;
        }
        int16_t cancela = 0;
        Iniciar(L("POL"), L("Obra Lineal_T"), L("Pol"), cancela, 0, L("P1"), QString());
        if (Es_Planta(L("Obra Lineal")) == 0) Orden_Termina(0);
        // The pick waits with its prompt beside the cursor, which is still on the menu: the user
        // is told why the boxing does not start and what the pick is for.
        if (Inter.Orden_Actual == L("Obra Lineal_T"))
            MsgBox(L("No hay Obra Lineal que cajear: señala la polilínea de su eje para crearla («Crear o recalcular "
                     "obra lineal») y cajéala después con «Cajear obra lineal»."),
                   msg::Informacion, L("Cubicar Obra Lineal"));
        Vista_Refresca_Doble();
    });
    // The platform variant of the linear work on a picked polyline.
    Fila_Iniciar(t, {L(Cod::Obra_explanada)}, L("POL"), L("Obra Explanada"), L("Pol"), L("P1"), QString());
    t.Codigos({L(Cod::Compensar_obra_lineal)}, [](const QString&) { Cajeo_Compensa(); });
}

void Pasos_Cajeo(Pasos_Tablas& p) {
    // A plain polyline becomes a platform axis; any other kind goes back to plain.
    p.Cadena.Pon({L("Obra Explanada")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0 && pol <= W.NPol) {
            if (W.Poli_Datos[pol].Vertices[0] == 0) Clo_Obra_Explanada(pol);
            else W.Poli_Datos[pol].Vertices[0] = 0;
            Dibuja(0, 0);
        }
        Orden_Termina(0);
    });
    p.Cadena.Pon({L("Cajeo_Define_Seccion")}, [](Paso_Clic&) {
        int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            Cajeo_Define_Seccion(pol);
            if (pol < 1) Dibuja(0, 0);
            else Peralte_Demo();
        }
        Orden_Termina(0);
    });
}

} // namespace qlm
