// Rows of the block commands: blocks of the work and of the library placed by a click, sheet
// formats with their title block, a drawing shown as a reference, and the instances edited, moved
// and deleted; a block drawing's name and base point.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "model/bloques_editar.h"
#include "model/bloques_formato.h"
#include "model/bloques_insertar.h"
#include "model/cajetin.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Bloques(Tabla_Filas& t) {
    t.Codigos({L(Cod::Insertar_bloque)}, [](const QString&) { Bloque_Inserta(); });
    t.Codigos({L(Cod::Formato_de_plano)}, [](const QString&) { Bloque_Inserta_Formato(); });
    t.Codigos({L(Cod::Datos_del_cajetin)}, [](const QString&) {
        QString escala;
        Propiedades_Cajetin(escala, 0);
    });
    t.Codigos({L(Cod::Bloque_de_la_biblioteca_en_planta)}, [](const QString&) { Bloque_Importa(0); });
    t.Codigos({L(Cod::Bloque_de_la_biblioteca_en_alzado)}, [](const QString&) { Bloque_Importa(-1); });
    t.Codigos({L(Cod::Dibujo_de_referencia)}, [](const QString&) { Bloque_Referencia_Orden(); });
    // Inside a block drawing its name and base point; elsewhere the instances' scale and turn.
    t.Codigos({L(Cod::Editar_bloque)}, [](const QString&) {
        const int32_t a = Doc.Dibujo_Actual;
        if (a >= 1 && a <= Doc.NDibujos && Doc.Dibujos[a].Tipo == tipos::Bloque) {
            Propiedades_Insertar();
            return;
        }
        int16_t cancela = 0;
        Iniciar(QStringLiteral("Pun"), QStringLiteral("Insertar_Edita"), QStringLiteral("BLQ"), cancela, 0,
                QStringLiteral("1C"), QString());
    });
    // Move and delete act on the selected instances when there are any; the blocks are redrawn
    // (marked) whether or not the command started.
    for (const char* c : {Cod::Mover_bloque, Cod::Borrar_bloque})
        t.Codigos({L(c)}, [c](const QString&) {
            int16_t cancela = 0;
            Iniciar(QStringLiteral("Pun"),
                    QString::fromLatin1(c) == QLatin1String(Cod::Mover_bloque) ? QStringLiteral("MoverBloque")
                                                                               : QStringLiteral("EliminaBloque"),
                    QStringLiteral("BLQ"), cancela, -1, QStringLiteral("1BQ"), QStringLiteral("2N"));
            Dibuja();
        });
    Fila_Iniciar(t, {L(Cod::Punto_base_del_bloque)}, L("Pun"), L("PuntoInseccion"), L("PUN"), L("1BP"), QString());
    t.Codigos({L(Cod::Borrar_todos_los_bloques)}, [](const QString&) { Bloques_Eliminar(); });
}

} // namespace qlm
