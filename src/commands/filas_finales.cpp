// The last rows of the chain: photos, the 3D view, the CAD exchange, help and web pages, the
// side panel, delete and undo.
#include "commands/filas.h"
#include "work/ventana.h"
#include "commands/iniciar.h"
#include "commands/lateral_ordenes.h"
#include "commands/ordenes_servicios.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"
#include "view/rotulos.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Finales(Tabla_Filas& t) {
    t.Codigos({L(Cod::Sin_accion_1)}, sin_accion);
    t.Codigos({L(Cod::Sin_accion_2)}, sin_accion);

    // CAD exchange (the product choice, sending and taking are with the DXF rows).
    t.Rango(L(Cod::CAD_conectar_1), L(Cod::CAD_conectar_4), [](const QString&) {
        MsgBox(QStringLiteral("Disponible próximamente"), msg::Informacion, QStringLiteral("Conectar con GstarCAD"));
    });
    t.Codigos({L(Cod::Enviar_polilineas)}, [](const QString&) { Cad_Pol_Pegar_Inicia(); });
    Fila_Iniciar(t, {L(Cod::Deformacion_Y)}, L("Pun"), L("DeformaciónY"), L("PUN"), L("1P"), QString());
    Fila_Iniciar(t, {L(Cod::Punto_2D)}, L("Pun"), L("Punto 2D"), L("PUN"), L("1P"), QString());

    // The point label size, one preset up or down.
    t.Codigos({L(Cod::Escala_mas)}, [](const QString&) { Escala_Paso(QStringLiteral("+")); });
    t.Codigos({L(Cod::Escala_menos)}, [](const QString&) { Escala_Paso(QStringLiteral("-")); });

    // Side panel: every code of the range that no earlier row took.
    t.Rango(L("9100"), L("9900"), [](const QString& c) {
        Lateral_Orden(c);
        Ventana().Lateral_Actualiza(QString());
    });

    // Delete and undo.
    t.Codigos({L(Cod::Eliminar_seleccion)}, [](const QString&) { Orden_Borrar(); });
    t.Codigos({L(Cod::Deshacer_graba)}, [](const QString&) { Orden_Deshacer(0); });
    t.Codigos({L(Cod::Deshacer_revoca)}, [](const QString&) { Orden_Deshacer(1); });
    t.Codigos({L(Cod::Deshacer_invoca)}, [](const QString&) { Orden_Deshacer(2); });
    t.Codigos({L(Cod::Deshacer)}, [](const QString&) { Orden_Deshacer(1); });
    t.Codigos({L(Cod::Rehacer)}, [](const QString&) { Orden_Deshacer(2); });
}

} // namespace qlm
