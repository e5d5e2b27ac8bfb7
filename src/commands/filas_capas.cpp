// Rows of the layer commands: the layer table, its clean-ups, sorting, the main layer's colour
// and width, and the marked block points.
#include "commands/filas.h"

#include "model/capa_crear_dialogo.h"
#include "model/capa_principal.h"
#include "model/capas_agrupar.h"
#include "model/capas_editor.h"
#include "model/capas_ordenes.h"
#include "view/desplazamiento.h"
#include "view/marcas.h"

namespace qlm {

void Filas_Capas(Tabla_Filas& t) {
    const auto L = [](const char* c) { return QString::fromLatin1(c); };
    t.Codigos({L("2441")}, [](const QString&) { Capas_Editor(); });
    t.Codigos({L("2411")}, [](const QString&) { Capa_Crear_Dialogo(); });
    t.Codigos({L("2421")}, [](const QString&) { Capas_Vacias_Elimina(); });
    Fila_Iniciar(t, {L("2422")}, L("POL"), L("Pol_Elimina_por_Capa"), L("Pol"), L("P1"), QString());
    t.Codigos({L("2423")}, [](const QString&) { Capas_Elimina_Desactivadas(); });
    t.Codigos({L("2424")}, [](const QString&) {
        Capa_Principal_Accion();
        Dibuja_Simple();
    });
    t.Codigos({L("2425")}, [](const QString&) {
        Capa_Seleccionada_Accion();
        Dibuja_Simple();
    });
    t.Codigos({L("2451")}, [](const QString&) { Capas_Agrupar_iguales(0); });
    t.Codigos({L("2452")}, [](const QString&) { Capas_Ordenar(); });
    t.Codigos({L("2461")}, [](const QString&) { Capa_color(); });
    t.Codigos({L("2462")}, [](const QString&) { Capas_Invertir(); });
    t.Codigos({L("1822")}, [](const QString&) { GrosorLinea(); });
    t.Codigos({L("9258")}, [](const QString&) { Ptos_Marcados_Dibuja(); });
}

} // namespace qlm
