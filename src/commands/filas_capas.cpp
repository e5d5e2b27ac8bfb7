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
#include "core/codigos_orden.h"

namespace qlm {

// Registers the layer rows. They call their operation directly, except the deletion by layer,
// which goes through Fila_Iniciar and so starts an interactive command.
void Filas_Capas(Tabla_Filas& t) {
    // Hides the namespace's L inside this function and reads bytes as Latin-1 instead of UTF-8.
    // ASCII text comes out the same, but an accented letter stored as two UTF-8 bytes would become
    // two characters.
    const auto L = [](const char* c) { return QString::fromLatin1(c); };
    t.Codigos({L(Cod::Editor_de_capas)}, [](const QString&) { Capas_Editor(); });
    t.Codigos({L(Cod::Nueva_capa)}, [](const QString&) { Capa_Crear_Dialogo(); });
    t.Codigos({L(Cod::Borrar_capas_vacias)}, [](const QString&) { Capas_Vacias_Elimina(); });
    // No despues or antes is given, so the row does nothing more once Iniciar returns; the empty
    // last string means there is no second step code.
    Fila_Iniciar(t, {L(Cod::Polilineas_eliminar_por_capa)}, L("POL"), L("Pol_Elimina_por_Capa"), L("Pol"), L("P1"),
                 QString());
    t.Codigos({L(Cod::Borrar_capas_apagadas)}, [](const QString&) { Capas_Elimina_Desactivadas(); });
    // The redraw belongs to the row and follows the action unconditionally, even when the action
    // changed nothing.
    t.Codigos({L(Cod::Capa_principal_accion)}, [](const QString&) {
        Capa_Principal_Accion();
        Dibuja_Simple();
    });
    t.Codigos({L(Cod::Capas_eliminar_aislando)}, [](const QString&) {
        Capa_Seleccionada_Accion();
        Dibuja_Simple();
    });
    t.Codigos({L(Cod::Agrupar_capas_iguales)}, [](const QString&) { Capas_Agrupar_iguales(0); });
    t.Codigos({L(Cod::Ordenar_capas)}, [](const QString&) { Capas_Ordenar(); });
    t.Codigos({L(Cod::Color_de_la_capa)}, [](const QString&) { Capa_color(); });
    t.Codigos({L(Cod::Invertir_capas)}, [](const QString&) { Capas_Invertir(); });
    t.Codigos({L(Cod::Grosor_de_linea)}, [](const QString&) { GrosorLinea(); });
    t.Codigos({L(Cod::Senalar_bloques)}, [](const QString&) { Ptos_Marcados_Dibuja(); });
}

} // namespace qlm
