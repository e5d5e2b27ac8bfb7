// The last rows of the chain: photos, the 3D view, the CAD exchange, help and web pages, the
// side panel, delete and undo.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/lateral_ordenes.h"
#include "commands/ordenes_servicios.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "view/en3d_estado.h"
#include "view/redibujo_servicios.h"
#include "view/rotulos.h"

namespace qlm {

void Filas_Finales(Tabla_Filas& t) {
    t.Codigos({L("6001")}, sin_accion);
    t.Codigos({L("6002")}, sin_accion);

    // CAD exchange (the product choice, sending and taking are with the DXF rows).
    t.Rango(L("7151"), L("7154"), [](const QString&) {
        MsgBox(QStringLiteral("Disponible próximamente"), msg::Informacion, QStringLiteral("Conectar con GstarCAD"));
    });
    t.Codigos({L("7202")}, [](const QString&) { Cad_Pol_Pegar_Inicia(); });
    Fila_Iniciar(t, {L("7309")}, L("Pun"), L("DeformaciónY"), L("PUN"), L("1P"), QString());
    Fila_Iniciar(t, {L("7307")}, L("Pun"), L("Punto 2D"), L("PUN"), L("1P"), QString());

    // The point label size, one preset up or down.
    t.Codigos({L("9123")}, [](const QString&) { Escala_Paso(QStringLiteral("+")); });
    t.Codigos({L("9124")}, [](const QString&) { Escala_Paso(QStringLiteral("-")); });

    // Side panel: every code of the range that no earlier row took.
    t.Rango(L("9100"), L("9900"), [](const QString& c) {
        Lateral_Orden(c);
        if (Servicios_Redibujo.Lateral_Actualiza) Servicios_Redibujo.Lateral_Actualiza(QString());
    });

    // Delete and undo.
    t.Codigos({L("1000")}, [](const QString&) { Orden_Borrar(); });
    t.Codigos({L("1001")}, [](const QString&) { Orden_Deshacer(0); });
    t.Codigos({L("1002")}, [](const QString&) { Orden_Deshacer(1); });
    t.Codigos({L("1003")}, [](const QString&) { Orden_Deshacer(2); });
    t.Codigos({L("1831")}, [](const QString&) { Orden_Deshacer(1); });
    t.Codigos({L("1832")}, [](const QString&) { Orden_Deshacer(2); });
}

} // namespace qlm
